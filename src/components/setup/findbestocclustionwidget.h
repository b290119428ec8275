#pragma once
// The modal dialog of the best-occlusion search: which object or group moves, along and
// about which axes, how many positions per axis and how far apart.
#include "geometry/findbestocclusionparameters.h"

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

class DoubleSpinBox;

class FindBestOcclustionWidget : public QDialog
{
    Q_OBJECT

public:
    explicit FindBestOcclustionWidget(QWidget* parent);

    // Lists the scene's top-level groups that hold objects of the study, then the study's
    // ungrouped objects; nothing more for a null scene.
    void FillTargets(Geometry::Geometry* scene);
    Geometry::FindBestOcclusionParameters GetParameters() const;
    // Enables each side's controls with its "use" box, shows the number of positions the
    // search will try and enables "Calculate" when there is something to try.
    void UpdateSteps();

    // The controls, for the panel's tests.
    QComboBox* GetTargetComboBox() const { return targetComboBox; }
    QCheckBox* GetUseCheckBox(bool rotation) const { return rotation ? useRotation : useTranslation; }
    // Axis 0 X, 1 Y, 2 Z.
    QCheckBox* GetAxisCheckBox(bool rotation, int axis) const
    {
        return rotation ? rotateAxes[axis % 3] : translateAxes[axis % 3];
    }
    QSpinBox* GetStepsSpinBox(bool rotation) const { return rotation ? rotationSteps : translationSteps; }
    DoubleSpinBox* GetStepSizeSpinBox(bool rotation) const
    {
        return rotation ? rotationStep : translationStep;
    }
    QLabel* GetStepsLabel() const { return stepsLabel; }
    QPushButton* GetCalculateButton() const { return calculateButton; }

public slots:
    void stateChangedSlot(int state);
    void valueChangedSlot(int value);
    void CalculateClickSlot();

private:
    // One combo-box row's target.
    struct Target
    {
        bool isGroup = false;
        int32_t id = 0;
    };

    std::vector<Target> targets;
    QComboBox* targetComboBox;
    QCheckBox* useTranslation;
    QCheckBox* translateAxes[3];
    QSpinBox* translationSteps;
    DoubleSpinBox* translationStep;
    QCheckBox* useRotation;
    QCheckBox* rotateAxes[3];
    QSpinBox* rotationSteps;
    DoubleSpinBox* rotationStep;
    QLabel* stepsLabel;
    QPushButton* calculateButton;
};

} // namespace Components
} // namespace Mivo
