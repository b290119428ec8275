#pragma once

#include "components/settings/tabvisibility.h"

class QCheckBox;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}

namespace Components {

class DoubleSpinBox;

// The side panel that makes a drill guide on the active scene: the guide's region is
// picked on the model, its heights and thickness and the implants' insert values are set,
// and the guide is created after the nerve, implant and safety-zone checks. Every value
// lives in the scene; SetStudy refreshes the controls from it.
class DrillGuideTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit DrillGuideTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override;

    // The question asked before creating, or empty when nothing is to be asked: what is
    // missing (no nerves, hidden nerves, hidden implants).
    static QString GetCreateQuestion(const Geometry::Geometry& scene);
    // The scene checks of the question.
    static bool HasNerves(const Geometry::Geometry& scene);
    static bool AreNervesVisible(const Geometry::Geometry& scene);
    // Tool mode 26 with a fresh region, as one undo step.
    static void StartDrillGuideRegion(Geometry::Geometry& scene);
    // The first and third region points exchanged (one undo step); nothing below three points.
    static void InverseDrillGuideRegion(Geometry::Geometry& scene);
    // The outline can be closed: the guide can be made.
    static bool IsDrillGuideRegionComplete(const Geometry::Geometry& scene);
    // Back to tool mode 0 with an empty region (one undo step); nothing when already there.
    static void CancelDrillGuide(Geometry::Geometry& scene);

    QPushButton* GetPickButton() const { return pickButton; }
    QPushButton* GetCreateButton() const { return createButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetInverseButton() const { return inverseButton; }
    DoubleSpinBox* GetHeightBox() const { return heightBox; }
    DoubleSpinBox* GetAdditionalHeightBox() const { return additionalHeightBox; }
    DoubleSpinBox* GetThicknessBox() const { return thicknessBox; }
    DoubleSpinBox* GetInsertDiameterBox() const { return insertDiameterBox; }
    DoubleSpinBox* GetInsertHeightBox() const { return insertHeightBox; }
    QCheckBox* GetSleevesOption() const { return sleevesOption; }
    QCheckBox* GetSecondOption() const { return secondOption; }
    QCheckBox* GetShowBox(int which) const { return showBoxes[which & 3]; }

public slots:
    void visibilityChangedSlot(bool value);
    void PickDrillGuideRegionClickSlot();
    void CreateDrillGuidesClickSlot();
    void CancelCreateDrillGuidesClickSlot();
    void InverseDrillGuidesClickSlot();
    void HeightValueChangedSlot(double value, bool record);
    void AdditionalHeightValueChangedSlot(double value, bool record);
    void ThicknessValueChangedSlot(double value, bool record);
    void InsertDiameterValueChangedSlot(double value, bool record);
    void InsertHeightToStopperValueChangedSlot(double value, bool record);
    void ShowImplantsCheckBoxStateChangedSlot(int state);
    void ShowAbutmentsCheckBoxStateChangedSlot(int state);
    void ShowInsertsCheckBoxStateChangedSlot(int state);
    void ShowSleevesCheckBoxStateChangedSlot(int state);

private:
    Geometry::Geometry* Scene() const;
    int Ask(int icon, QWidget* parent, const QString& title, const QString& text, int buttons);

    Studies::Study* study;
    bool updating;
    bool visible;
    QPushButton* pickButton;
    QPushButton* createButton;
    QPushButton* cancelButton;
    QPushButton* inverseButton;
    DoubleSpinBox* heightBox;
    DoubleSpinBox* additionalHeightBox;
    DoubleSpinBox* thicknessBox;
    DoubleSpinBox* insertDiameterBox;
    DoubleSpinBox* insertHeightBox;
    QCheckBox* sleevesOption;
    QCheckBox* secondOption;
    QCheckBox* showBoxes[4];
};

} // namespace Components
} // namespace Mivo
