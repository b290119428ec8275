#pragma once

#include "components/settings/tabvisibility.h"

#include <QVector>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Brackets {
class Motion;
}
namespace Components {

class DoubleSpinBox;
class MeasurementEdit;
class ToothEdit;

// The motion appliances panel: fits appliances of the motion catalogue to the first molars
// of the active model set and edits the appliance of one tooth at a time. Like the brackets
// panel it keeps no appliance data and refills its controls under the updating flag.
class MotionTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit MotionTabWidget(QWidget* parent);

    void UpdateFromStudy(Studies::Study* study);
    static bool HasMotionLibraries();
    void SetTabActive(bool value) override;

    QComboBox* GetSetChooser() const { return setChooser; }
    QPushButton* GetApplySetButton() const { return applySetButton; }
    QComboBox* GetLibraryChooser() const { return libraryChooser; }
    QComboBox* GetLengthChooser() const { return lengthChooser; }
    QCheckBox* GetUseCheckBox() const { return useCheckBox; }
    QPushButton* GetAcceptButton() const { return acceptButton; }
    QPushButton* GetResetButton() const { return resetButton; }
    QCheckBox* GetAxisCheckBox(int axis) const { return axisCheckBoxes[axis]; }
    QCheckBox* GetAutoRotateCheckBox() const { return autoRotateCheckBox; }
    DoubleSpinBox* GetDistanceFromEdgeEdit() const { return distanceFromEdgeEdit; }
    DoubleSpinBox* GetDistanceToPreviousEdit() const { return distanceToPreviousEdit; }
    DoubleSpinBox* GetAngulationEdit() const { return angulationEdit; }
    QLabel* GetActiveToothLabel() const { return activeToothLabel; }
    QTextEdit* GetCatalogueBox() const { return catalogueBox; }
    MeasurementEdit* GetToothField(int index) const { return toothFields.value(index); }
    ToothEdit* GetToothMark(int index) const { return toothMarks.value(index); }
    const std::vector<int32_t>& GetLengths(int combination) const { return lengths[combination]; }

public slots:
    void ApplyMotionSetChangedSlot(int index);
    void EditFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void visibilityChangedSlot(bool shown);
    void UseMotionSetChangedSlot(int index);
    void XAxisChangedSlot(int state);
    void YAxisChangedSlot(int state);
    void ZAxisChangedSlot(int state);
    void AutoRotateModelChangedSlot(int state);
    void DistanseFromEdgeEditChangedSlot(double value, bool record);
    void AngulationEditValueChangedSlot(double value, bool record);
    void DistanseToPreviousEditValueChangedSlot(double value, bool record);
    void AcceptMotionButtonClickedSlot();
    void ResetMotionButtonClickedSlot();
    void GenerateJigsClickedSlot();
    QString GetToothName(int tooth);
    void EditFocusInSlot(Mivo::Components::ToothEdit* edit);
    void UseMotionChangedSlot(int state);
    void PrepareMotionsType();
    void ApplySelectedSetClickedSlot();
    void UseMotionTypeChangedSlot(int index);

private:
    Geometry::Geometry* Scene() const;
    Brackets::Motion* ActiveMotion() const;
    void SelectTooth(int tooth);

    Studies::Study* study = nullptr;
    bool visible = false;
    bool updating = false;
    std::vector<int32_t> libraryIds;
    // Upper right, upper left, lower right, lower left.
    std::vector<int32_t> lengths[4];
    QVector<MeasurementEdit*> toothFields;
    QVector<ToothEdit*> toothMarks;

    QComboBox* setChooser = nullptr;
    QPushButton* applySetButton = nullptr;
    QComboBox* libraryChooser = nullptr;
    QComboBox* lengthChooser = nullptr;
    QCheckBox* useCheckBox = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* resetButton = nullptr;
    QCheckBox* axisCheckBoxes[3] = {};
    QCheckBox* autoRotateCheckBox = nullptr;
    DoubleSpinBox* distanceFromEdgeEdit = nullptr;
    DoubleSpinBox* distanceToPreviousEdit = nullptr;
    DoubleSpinBox* angulationEdit = nullptr;
    QLabel* activeToothLabel = nullptr;
    QTextEdit* catalogueBox = nullptr;
};

} // namespace Components
} // namespace Mivo
