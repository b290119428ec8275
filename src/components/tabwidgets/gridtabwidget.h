#pragma once

#include "components/settings/tabvisibility.h"

class QCheckBox;
class QGroupBox;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class GridSettings;
}

namespace Components {

class DoubleSpinBox;

// The side panel that edits the measuring grid of the active scene: its position and
// rotation in the panel's own axes, and which of its three planes are shown. It keeps no
// grid values: every change goes straight to the scene's grid, and SetStudy refreshes
// the controls from it.
class GridTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit GridTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* study);
    void SetTabActive(bool value) override { active = value; }

    QCheckBox* GetXYCheckBox() const { return xyCheckBox; }
    QCheckBox* GetYZCheckBox() const { return yzCheckBox; }
    QCheckBox* GetZXCheckBox() const { return zxCheckBox; }
    DoubleSpinBox* GetPositionSpinBox(int axis) const { return positionSpinBoxes[axis % 3]; }
    DoubleSpinBox* GetRotationSpinBox(int axis) const { return rotationSpinBoxes[axis % 3]; }

public slots:
    void PositionXChangedSlot(double value, bool first);
    void PositionYChangedSlot(double value, bool first);
    void PositionZChangedSlot(double value, bool first);
    void RotationXChangedSlot(double value, bool first);
    void RotationYChangedSlot(double value, bool first);
    void RotationZChangedSlot(double value, bool first);
    void XYGridCheckBoxChangedSlot(int state);
    void YZGridCheckBoxChangedSlot(int state);
    void ZXGridCheckBoxChangedSlot(int state);
    void visibilityChangedSlot(bool value);

protected:
    // A change of language puts the translated titles and labels back.
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    // The active scene's grid, or null (also while the panel fills its controls).
    Geometry::GridSettings* EditedGrid() const;
    void ChangePosition(int axis, double value, bool record);
    void ChangeRotation(int axis, double value, bool record);

    bool visible;
    Studies::Study* study;
    bool updating;
    QGroupBox* planesBox;
    QGroupBox* positionBox;
    QGroupBox* rotationBox;
    QCheckBox* xyCheckBox;
    QCheckBox* yzCheckBox;
    QCheckBox* zxCheckBox;
    DoubleSpinBox* positionSpinBoxes[3];
    DoubleSpinBox* rotationSpinBoxes[3];
};

} // namespace Components
} // namespace Mivo
