#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QToolButton;
class QWidget;

namespace Mivo {
namespace Implants {
class GuidingLayer;
class Implant;
class ImplantLayer;
class ImplantSettings;
} // namespace Implants
namespace Studies {
class Study;
}

namespace Components {

class ImplantsCreatorDialog;
class ImplantsLibraryDialog;
class Slider;

// Edits the implant selected in the active scene of the open study: its library model,
// its abutment, its guiding sleeve, its lock and its removal, and asks the scene for the
// leading abutment, the abutment alignment and the guide-part export. It keeps no implant
// between calls: every slot looks the selected implant up again and does nothing without
// one. Every value is drawn into the picture of its button; the sliders and the distance
// box open from those buttons.
class ImplantPropertiesToolbar : public QObject
{
    Q_OBJECT

public:
    // parentWidget: the parent of the message boxes. The controls live in GetWidget(),
    // which the owner places (in a tool bar); without a parent it is deleted with us.
    explicit ImplantPropertiesToolbar(QWidget* parentWidget);
    ~ImplantPropertiesToolbar() override;

    void SetStudy(Studies::Study* value) { study = value; }
    Studies::Study* GetStudy() const { return study; }

    QWidget* GetWidget() const { return toolbarWidget; }

    // Fills every control from the implant; the sliders and the box are set with their
    // signals blocked, so filling never changes anything.
    void UpdateFromImplant(Implants::Implant* implant);
    // The empty state: disabled, every implant value shown as "-".
    void Clear();
    void UpdateGuidingControls(Implants::GuidingLayer* sleeve);
    // The picture with the text centred in its lower half, on "#DDDEE0". A missing picture
    // gives a toolbar-sized plain background, so the value still shows.
    static QPixmap MakeValueIcon(const QString& text, const QString& picture);
    // The upright variant of the body length.
    static QPixmap MakeUprightValueIcon(const QString& text, const QString& picture);
    // One undo step holding the selected implant's present settings; the implant then
    // works on a fresh copy.
    void RecordSelectedImplantState();

    // What the user is told (icon, title, text) and asked (title, text; true for Yes). By
    // default message boxes with the parent widget; tests answer instead.
    std::function<void(QMessageBox::Icon, const QString&, const QString&)> messageSink;
    std::function<bool(const QString&, const QString&)> questionSink;

    // The controls, for the owner and for tests.
    QToolButton* GetProducerButton() const { return producerButton; }
    QToolButton* GetLineButton() const { return lineButton; }
    QToolButton* GetDiameterButton() const { return diameterButton; }
    QToolButton* GetLengthButton() const { return lengthButton; }
    QAction* GetAbutmentAction() const { return abutmentAction; }
    QToolButton* GetAbutmentAngleButton() const { return abutmentAngleButton; }
    QToolButton* GetAbutmentRotationButton() const { return abutmentRotationButton; }
    QToolButton* GetGingivalButton() const { return gingivalButton; }
    QToolButton* GetCrownButton() const { return crownButton; }
    Slider* GetAbutmentAngleSlider() const { return abutmentAngleSlider; }
    Slider* GetAbutmentRotationSlider() const { return abutmentRotationSlider; }
    Slider* GetGingivalSlider() const { return gingivalSlider; }
    Slider* GetCrownSlider() const { return crownSlider; }
    QCheckBox* GetSleeveTypeBox() const { return sleeveTypeBox; }
    QToolButton* GetDistanceButton() const { return distanceButton; }
    QComboBox* GetDistanceComboBox() const { return distanceComboBox; }
    QToolButton* GetSleeveDiameterButton() const { return sleeveDiameterButton; }
    QToolButton* GetSleeveLengthButton() const { return sleeveLengthButton; }
    QToolButton* GetSleeveRotationButton() const { return sleeveRotationButton; }
    QToolButton* GetHeightAboveButton() const { return heightAboveButton; }
    Slider* GetSleeveDiameterSlider() const { return sleeveDiameterSlider; }
    Slider* GetSleeveLengthSlider() const { return sleeveLengthSlider; }
    Slider* GetSleeveRotationSlider() const { return sleeveRotationSlider; }
    Slider* GetHeightAboveSlider() const { return heightAboveSlider; }
    QAction* GetLockAction() const { return lockAction; }
    QAction* GetRemoveAction() const { return removeAction; }
    QAction* GetExportAction() const { return exportAction; }
    QAction* GetLeadingAbutmentAction() const { return leadingAbutmentAction; }
    QAction* GetAlignAbutmentAction() const { return alignAbutmentAction; }
    ImplantsLibraryDialog* GetLibraryDialog() const { return libraryDialog; }
    ImplantsCreatorDialog* GetCreatorDialog() const { return creatorDialog; }
    // The text last drawn into a value button's picture ("-" for none).
    static QString ValueText(const QToolButton* button);
    // The picture file of the lock action's present icon.
    QString GetLockIconFile() const { return lockIconFile; }

public slots:
    // Opens the library dialog to choose a model; the dialog takes the reference (may be
    // null), which filters its list.
    void ChangeImplantProperty(Implants::ImplantSettings* reference);
    void ChangeImplantBrand();
    void ChangeImplantType();
    void ChangeImplantDiameter();
    void ChangeImplantLength();
    void ImplantsLibraryDialogAccepted();
    void ImplantsCreatorDialogTriggered();
    void AbutmentPropertyClicked();
    void AbutmentAngleChanged(int value, bool record);
    void AbutmentRotationChanged(int value, bool record);
    void GingivalLengthChanged(int value, bool record);
    void CrownLengthChanged(int value, bool record);
    void GuidingTypeChanged(bool twoCylinders);
    void GuidingCylinderDistanceChanged(int index);
    void GuidingInnerDiameterChanged(int value, bool record);
    void GuidingLengthChanged(int value, bool record);
    void GuidingRotationChanged(int value, bool record);
    void GuidingHeightAboveImplantChanged(int value, bool record);
    void LockSelectedImplantTriggered();
    void WasteSelectedImplantTriggered();
    void ExportGuidingTriggered();
    void SetLeadingAbutmentTriggered();
    void AlignAbutmentTriggered();

private:
    void CreateControls();
    QToolButton* AddValueButton(const QString& toolTip, QWidget* popup);
    Slider* AddSliderButton(QToolButton*& button, const QString& toolTip, int minimum, int maximum);
    QAction* AddAction(const QString& text, void (ImplantPropertiesToolbar::*slot)());
    void SetValue(QToolButton* button, const QString& text, const char* picture);
    void SetUprightValue(QToolButton* button, const QString& text, const char* picture);
    void SetLockIcon(bool locked);

    Implants::Implant* SelectedImplant() const;
    Implants::ImplantLayer* SelectedLayer(uint32_t kind) const;
    Implants::GuidingLayer* SelectedSleeve() const;
    // The copy of the selected implant's record that the library dialog filters by.
    Implants::ImplantSettings* SelectedSettingsCopy() const;
    // The views redraw.
    void ShowChange();
    void Tell(QMessageBox::Icon icon, const QString& title, const QString& text, bool withParent);

    Studies::Study* study = nullptr;
    QWidget* parentWidget = nullptr;
    QPointer<QWidget> toolbarWidget;
    ImplantsLibraryDialog* libraryDialog = nullptr;
    ImplantsCreatorDialog* creatorDialog = nullptr;
    // The creator dialog edits this record (it does not own it).
    std::unique_ptr<Implants::ImplantSettings> creatorSettings;

    QToolButton* producerButton = nullptr;
    QToolButton* lineButton = nullptr;
    QToolButton* diameterButton = nullptr;
    QToolButton* lengthButton = nullptr;
    QAction* abutmentAction = nullptr;
    QToolButton* abutmentAngleButton = nullptr;
    QToolButton* abutmentRotationButton = nullptr;
    QToolButton* gingivalButton = nullptr;
    QToolButton* crownButton = nullptr;
    Slider* abutmentAngleSlider = nullptr;
    Slider* abutmentRotationSlider = nullptr;
    Slider* gingivalSlider = nullptr;
    Slider* crownSlider = nullptr;
    QCheckBox* sleeveTypeBox = nullptr;
    QToolButton* distanceButton = nullptr;
    QComboBox* distanceComboBox = nullptr;
    QToolButton* sleeveDiameterButton = nullptr;
    QToolButton* sleeveLengthButton = nullptr;
    QToolButton* sleeveRotationButton = nullptr;
    QToolButton* heightAboveButton = nullptr;
    Slider* sleeveDiameterSlider = nullptr;
    Slider* sleeveLengthSlider = nullptr;
    Slider* sleeveRotationSlider = nullptr;
    Slider* heightAboveSlider = nullptr;
    QAction* lockAction = nullptr;
    QAction* removeAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* leadingAbutmentAction = nullptr;
    QAction* alignAbutmentAction = nullptr;
    QString lockIconFile;
};

} // namespace Components
} // namespace Mivo
