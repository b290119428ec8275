#pragma once

#include "components/settings/tabvisibility.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBox;

namespace Mivo {
namespace Arches {
class Arch;
}
namespace Studies {
class Study;
}

namespace Components {

class DoubleSpinBox;

// The side panel of the active scene's two dental arches: per jaw the arch form, its lock,
// clippings, scale, rotation, position, Bolton display and middle offset, the lengths and
// widths measured along it, and the scene-wide arch and bracket switches. It keeps no arch
// values: every edit goes through the arch's own setters and Update refills the controls.
class ArchesTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // The controls of one jaw's page.
    struct JawPage
    {
        QWidget* page = nullptr;
        QComboBox* formComboBox = nullptr;
        QCheckBox* lockCheckBox = nullptr;
        DoubleSpinBox* beginClippingSpinBox = nullptr;
        DoubleSpinBox* endClippingSpinBox = nullptr;
        DoubleSpinBox* scaleSpinBoxes[2] = {}; // X, Z
        DoubleSpinBox* rotationSpinBoxes[3] = {};
        DoubleSpinBox* positionSpinBoxes[3] = {};
        DoubleSpinBox* middlePointOffsetSpinBox = nullptr;
        QCheckBox* showBoltonCheckBox = nullptr;
        QRadioButton* boltonButtons[3] = {}; // numbers, measurements, nothing
        QButtonGroup* boltonGroup = nullptr;
        QLineEdit* lengthEdit = nullptr;
        QLineEdit* teethWidthEdit = nullptr;
        QLineEdit* width33Edit = nullptr;
        QLineEdit* width66Edit = nullptr;
        QCheckBox* width33CheckBox = nullptr;
        QCheckBox* width66CheckBox = nullptr;
    };

    explicit ArchesTabWidget(QWidget* parent);

    // Refills every control from the study's active scene; nothing without one.
    void Update(Studies::Study* study);
    // The main window's panel switch: the panel's visibility follows it.
    void SetTabActive(bool value) override;

    const JawPage& GetMaxillaPage() const { return pages[0]; }
    const JawPage& GetMandiblePage() const { return pages[1]; }
    QToolBox* GetJawPages() const { return jawPages; }
    QCheckBox* GetShowBracketsCheckBox() const { return showBracketsCheckBox; }
    QCheckBox* GetShowArchesCheckBox() const { return showArchesCheckBox; }
    QPushButton* GetCalculateBeginEndShapeButton() const { return calculateBeginEndShapeButton; }

public slots:
    void visibilityChangedSlot(bool value);
    void ArchesIndexChangedSlot(int page);
    void MandibleArchIndexChangedSlot(int index);
    void MandibleArchLockChangedSlot(int state);
    void MandibleBeginClipingChangedSlot(double value, bool record);
    void MandibleEndClipingChangedSlot(double value, bool record);
    void MandibleScaleXChangedSlot(double value, bool record);
    void MandibleScaleZChangedSlot(double value, bool record);
    void MandibleRotationXChangedSlot(double value, bool record);
    void MandibleRotationYChangedSlot(double value, bool record);
    void MandibleRotationZChangedSlot(double value, bool record);
    void MandiblePositionXChangedSlot(double value, bool record);
    void MandiblePositionYChangedSlot(double value, bool record);
    void MandiblePositionZChangedSlot(double value, bool record);
    void MandibleShowBoltonChangedSlot(int state);
    void MandibleMiddlePointOffsetChangedSlot(double value, bool record);
    void MandibleBoltonNumbersClickedSlot(bool checked);
    void MandibleBoltonMeasurementsClickedSlot(bool checked);
    void MandibleBoltonNothingClickedSlot(bool checked);
    void MaxillaArchIndexChangedSlot(int index);
    void MaxillaArchLockChangedSlot(int state);
    void MaxillaBeginClipingChangedSlot(double value, bool record);
    void MaxillaEndClipingChangedSlot(double value, bool record);
    void MaxillaScaleXChangedSlot(double value, bool record);
    void MaxillaScaleZChangedSlot(double value, bool record);
    void MaxillaRotationXChangedSlot(double value, bool record);
    void MaxillaRotationYChangedSlot(double value, bool record);
    void MaxillaRotationZChangedSlot(double value, bool record);
    void MaxillaPositionXChangedSlot(double value, bool record);
    void MaxillaPositionYChangedSlot(double value, bool record);
    void MaxillaPositionZChangedSlot(double value, bool record);
    void MaxillaShowBoltonChangedSlot(int state);
    void MaxillaMiddlePointOffsetChangedSlot(double value, bool record);
    void MaxillaBoltonNumbersClickedSlot(bool checked);
    void MaxillaBoltonMeasurementsClickedSlot(bool checked);
    void MaxillaBoltonNothingClickedSlot(bool checked);
    void SetShowBrackets(int state);
    void CopyToRusianMeasureClicked();
    // Clips both arch wires to the teeth that carry brackets.
    void CalculateBeginEndShapeClicked();
    void MaxillaArch33WidthCB_Changed(int state);
    void MaxillaArch66WidthCB_Changed(int state);
    void MandibleArch33WidthCB_Changed(int state);
    void MandibleArch66WidthCB_Changed(int state);
    void SetShowArchesGlobal(int state);

private:
    // The upper (page 0) or lower arch of the active scene; null while refreshing, without a
    // study, scene or arch.
    Arches::Arch* EditedArch(int page) const;
    void BuildPage(int page);
    void ConnectPage(int page);
    void FillPage(int page, Arches::Arch* arch, bool jawShown);
    void FillForms(QComboBox* combo, Arches::Arch* arch);
    void FillMeasurements();

    void ChangeForm(int page, int index);
    void ChangeScale(int page, int axis, double value, bool record);
    void ChangeRotation(int page, int axis, double value, bool record);
    void ChangePosition(int page, int axis, double value, bool record);
    void ChangeBoltonMode(int page, int mode, bool checked);
    void ChangeWidthFlag(int page, bool width33);

    Studies::Study* study;
    bool visible;
    bool refreshing;
    QToolBox* jawPages;
    JawPage pages[2];
    QCheckBox* showBracketsCheckBox;
    QCheckBox* showArchesCheckBox;
    // Computing the clippings from the brackets belongs to the brackets; the button shows
    // once the scene can do it.
    QPushButton* calculateBeginEndShapeButton;
};

} // namespace Components
} // namespace Mivo
