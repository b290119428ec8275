#pragma once

#include "components/tabwidgets/appliancetabwidget.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Brackets {
class Motion;
}
namespace Components {

// The motion appliances panel: fits appliances of the motion catalogue to the first molars
// of the active model set and edits the appliance of one tooth at a time. Like the brackets
// panel it keeps no appliance data and refills its controls under the updating flag.
class MotionTabWidget : public ApplianceTabWidget
{
    Q_OBJECT

public:
    explicit MotionTabWidget(QWidget* parent);

    void UpdateFromStudy(Studies::Study* study);
    static bool HasMotionLibraries();
    void SetTabActive(bool value) override;

    QComboBox* GetLengthChooser() const { return lengthChooser; }
    DoubleSpinBox* GetDistanceFromEdgeEdit() const { return distanceFromEdgeEdit; }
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
    int ActiveToothOf(const Geometry::Geometry& scene) const override;
    Brackets::Motion* ActiveMotion() const;
    void SelectTooth(int tooth);

    // Upper right, upper left, lower right, lower left.
    std::vector<int32_t> lengths[4];

    QComboBox* lengthChooser = nullptr;
    DoubleSpinBox* distanceFromEdgeEdit = nullptr;
};

} // namespace Components
} // namespace Mivo
