/*
 * Lets the user edit settings through controls and local maps that stand between the stored values
 * and the screen. The Build methods create the controls, whose pointers start null, so they have
 * to run before FillControlsFromSettings can load values into them. Colours, line thicknesses and
 * plane sizes are too many for one control each, so they sit in maps and a single set of controls
 * shows the current row. The grid slots work differently: they pass a changed value through the
 * Preview methods to the open study at once, before OK is pressed.
 */
#pragma once
// The "Settings" dialog: every preference of the settings singleton on its pages, a live
// preview of the grid on the open scene, and OK writing everything back and saving.
#include <QDialog>
#include <QMap>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "utils/colorrgba.h"

// Forward declarations suffice for widgets handled by pointer. ColorRGBA is stored by value in a
// map, so its full definition has to be included.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace Mivo {
namespace Arches {
class ArchShape;
}
namespace Geometry {
class GridSettings;
}
namespace Studies {
class Study;
}
namespace Components {

// A separate type from QDoubleSpinBox despite the name; offsetStepSpinBox and safetyZoneSpinBox
// use the Qt class, the other decimal fields this one.
class DoubleSpinBox;

class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    ApplicationSettingsDialog(QWidget* parent, Studies::Study* study);
    // Qt deletes child widgets together with the dialog, but a control built without a parent
    // falls outside that ownership.
    ~ApplicationSettingsDialog() override;

    void FillControlsFromSettings();
    void LoadMapsFromSettings();

    // Starts false and lives in the dialog, so the caller has to ask before destroying the object.
    bool IsRestartNeeded() const { return restartNeeded; }
    QTabWidget* GetTabWidget() const { return tabWidget; }
    QWidget* GetToothValuesPanel() const { return toothValuesPanel; }

    // The colour index behind each row of the colour list.
    static const int32_t kColorRowIndices[36];

public slots:
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();
    void ResetToDefaultClickedSlot();
    void ColorsListItemClickedSlot(int row);
    void PickColorPushButtonClickedSlot();
    void ThicknessComboBoxActivated(int index);
    void PlaneSizeComboBoxActivated(int index);
    void SelectPathPushButtonClickedSlot();
    void GeneralCheckButtonsCheckState();
    void ExportToXmlCheckBoxClicked();
    void DoubleValueChangedSlot(double value, bool first);
    void ArchesMandibleListItemClickedSlot(QListWidgetItem* item);
    void ArchesMaxillaListItemClickedSlot(QListWidgetItem* item);
    void RotationXChangedSlot(double value, bool first);
    void RotationYChangedSlot(double value, bool first);
    void RotationZChangedSlot(double value, bool first);
    void PositionXChangedSlot(double value, bool first);
    void PositionYChangedSlot(double value, bool first);
    void PositionZChangedSlot(double value, bool first);
    // QCheckBox::stateChanged sends 0 for unchecked, 1 for partial and 2 for checked, so a ticked
    // box arrives as 2, not 1.
    void XYGridCheckBoxChangedSlot(int state);
    void YZGridCheckBoxChangedSlot(int state);
    void ZXGridCheckBoxChangedSlot(int state);
    // Its combo box is one of the optional controls that stay null, so that control sends nothing
    // here.
    void SharpenFactorComboBoxChangedSlot(int index);
    void AdditionalPictureTagSelectIcon1Clicked();
    void AdditionalPictureTagSelectIcon2Clicked();
    void AdditionalPictureTagSelectIcon3Clicked();
    void AdditionalPictureTagSelectIcon4Clicked();
    void AdditionalPictureTagSelectIcon5Clicked();
    void SmsServicePageSlot();

    // Picks a colour for the current row as "Pick" does, without the colour dialog.
    void ApplyPickedColor(const QColor& color);
    // Stores the image as the icon of tag 1..5, as "Pick icon" does after the chooser.
    void ApplyTagIcon(int tag, const QString& file);

private:
    void BuildGeneralPage();
    void BuildColorsPage();
    void BuildPathsPage();
    void BuildGridPage();
    void BuildPicturesPage();
    void BuildLaboratoryPage();
    void BuildToothValuesPanel();
    void BuildArchesPanel();
    // The arch forms of the wire libraries, for the two lists.
    void LoadArchForms();
    // The ids vector is passed by non-const reference and filled along with the list, while forms
    // is read only. Both jaws share this method, each with its own list and vector.
    void FillArchList(QListWidget* list, std::vector<int32_t>& ids,
                      const std::vector<Arches::ArchShape*>& forms);
    // Tags count from 1 but the tag arrays end at index 4, so tag 5 cannot serve directly as an
    // index.
    void SelectTagIcon(int tag);
    void ShowTagIcon(int tag);
    void SetSwatch(int red, int green, int blue);
    int32_t CurrentColorIndex() const;
    // Being const protects the dialog's own members only; the grid it returns can still be
    // changed, which the preview relies on.
    Geometry::GridSettings* PreviewGrid() const;
    void PreviewPosition(int axis, double value);
    void PreviewRotation(int axis, double value);

    // Setting a control from code emits the same change signals as a user's edit. This flag lets
    // slots tell loading apart from real input.
    bool filling = false;
    // A plain pointer used by later slot calls, so the study has to outlive the dialog's use of
    // it.
    Studies::Study* study = nullptr;

    QScrollArea* scrollArea = nullptr;
    QWidget* mainWidget = nullptr;
    QTabWidget* tabWidget = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* resetButton = nullptr;

    // General
    QRadioButton* systemSeparatorRadio = nullptr;
    QRadioButton* dotSeparatorRadio = nullptr;
    // A QSpinBox starts with the range 0 to 99 and clamps to it, so the range must be widened
    // before the value is set: 1920 set too early would become 99.
    QSpinBox* maxPicturesWidthSpinBox = nullptr;
    QSpinBox* maxPicturesHeightSpinBox = nullptr;
    QCheckBox* doNotCropPicturesCheckBox = nullptr;
    QCheckBox* doNotApplyForRTGCheckBox = nullptr;
    QComboBox* toothNumberingComboBox = nullptr;
    QSpinBox* eyesDistanceSpinBox = nullptr;
    QSpinBox* maximumRedSpinBox = nullptr;
    QSpinBox* maximumCyanSpinBox = nullptr;
    QSpinBox* initialSagitalRotationSpinBox = nullptr;
    // QDoubleSpinBox keeps two decimals by default, so a step of 0.001 would round to 0.00 unless
    // more are set.
    QDoubleSpinBox* offsetStepSpinBox = nullptr;
    QCheckBox* allowOnly1CopyCheckBox = nullptr;
    QCheckBox* showRulerCheckBox = nullptr;
    QCheckBox* showCoordinateCheckBox = nullptr;
    QCheckBox* exportToXmlCheckBox = nullptr;
    QCheckBox* exportOcclusionToXmlCheckBox = nullptr;
    QCheckBox* displayPlanesCheckBox = nullptr;
    QCheckBox* createParIndexCheckBox = nullptr;
    QCheckBox* showShiningModelCheckBox = nullptr;
    QCheckBox* showTipsCheckBox = nullptr;
    QCheckBox* startCustomWidgetCheckBox = nullptr;
    QCheckBox* allowModCustomWidgetCheckBox = nullptr;
    QCheckBox* allowEditTabsCheckBox = nullptr;
    QCheckBox* showInfoAboutNewVersionCheckBox = nullptr;
    QCheckBox* doFrontMeasurementCheckBox = nullptr;
    DoubleSpinBox* rotationStepSpinBox = nullptr;
    DoubleSpinBox* translationStepSpinBox = nullptr;
    DoubleSpinBox* softTissueMultiplierSpinBox = nullptr;
    DoubleSpinBox* measurementPlaneSizeSpinBox = nullptr;
    DoubleSpinBox* measurementOpacitySpinBox = nullptr;
    DoubleSpinBox* measurementDotSizeSpinBox = nullptr;
    // Built without a parent and placed on no page.
    QCheckBox* showImplantsOutlineOnlyCheckBox = nullptr;
    QCheckBox* moveAndRotateImplantsCheckBox = nullptr;
    QCheckBox* showImportDICOMInformationCheckBox = nullptr;
    // Optional controls: no page shows them, so they stay null and their preferences unchanged.
    QDoubleSpinBox* safetyZoneSpinBox = nullptr;
    // Code that reads or fills these has to test for null first.
    QComboBox* sharpenFactorComboBox = nullptr;
    QCheckBox* show3DObjectsOutlineCheckBox = nullptr;
    QCheckBox* mpiVisualizationCheckBox = nullptr;
    QCheckBox* disableUpdateCheckBox = nullptr;

    // Colors
    QListWidget* colorsList = nullptr;
    QWidget* colorSwatch = nullptr;
    QPushButton* pickColorButton = nullptr;
    QComboBox* thicknessComboBox = nullptr;
    QComboBox* planeSizeComboBox = nullptr;

    // Paths
    QCheckBox* openPathCheckBox = nullptr;
    QLineEdit* openPathLineEdit = nullptr;
    QPushButton* selectPathButton = nullptr;
    QCheckBox* updatePathCheckBox = nullptr;
    QLineEdit* updatePathLineEdit = nullptr;

    // Grid
    QCheckBox* gridXYCheckBox = nullptr;
    QCheckBox* gridYZCheckBox = nullptr;
    QCheckBox* gridZXCheckBox = nullptr;
    DoubleSpinBox* positionSpinBox[3] = {nullptr, nullptr, nullptr};
    DoubleSpinBox* rotationSpinBox[3] = {nullptr, nullptr, nullptr};
    QCheckBox* showGridAtStartupCheckBox = nullptr;

    // Pictures
    QCheckBox* useTagCheckBox[5] = {};
    // The empty braces set all five pointers to null.
    QLineEdit* tagNameLineEdit[5] = {};
    QLabel* tagIconLabel[5] = {};

    // Laboratory
    QLineEdit* labFtpHostLineEdit = nullptr;
    QSpinBox* labFtpPortSpinBox = nullptr;
    QLineEdit* labFtpUserLineEdit = nullptr;
    QLineEdit* labFtpPasswordLineEdit = nullptr;
    QCheckBox* labFtpAllowPlainCheckBox = nullptr;
    QLabel* labFtpPlainWarningLabel = nullptr;
    QLineEdit* labCaFileLineEdit = nullptr;
    QLabel* labCaFileStateLabel = nullptr;
    QCheckBox* labFtpManagementCheckBox = nullptr;
    QLineEdit* labApiHostLineEdit = nullptr;
    QLineEdit* labSmtpHostLineEdit = nullptr;
    QLineEdit* labSmtpUserLineEdit = nullptr;
    QLineEdit* labSmtpPasswordLineEdit = nullptr;
    QLineEdit* labOrderMailboxLineEdit = nullptr;
    QLineEdit* updateHostLineEdit = nullptr;
    QLineEdit* feedbackMailboxLineEdit = nullptr;
    QLineEdit* feedbackSmtpHostLineEdit = nullptr;
    QLineEdit* feedbackSmtpPasswordLineEdit = nullptr;

    // Tooth values and arch forms: built, placed on no page.
    QWidget* toothValuesPanel = nullptr;
    // Reading a missing key with the non-const operator[] inserts a null pointer, so lookups are
    // better made with value() or find().
    QMap<int32_t, QLineEdit*> toothEdits;
    QLineEdit* boneLineEdit = nullptr;
    QWidget* archesPanel = nullptr;
    QListWidget* archesMaxillaList = nullptr;
    QListWidget* archesMandibleList = nullptr;

    // Edits collect here, apart from the settings, so closing without OK can drop them.
    std::map<int32_t, Geometry::ColorRGBA> localColors;
    std::map<int32_t, int32_t> localThickness;
    std::map<int32_t, int32_t> localPlanesSize;
    std::vector<int32_t> rowIndices;
    std::vector<int32_t> maxillaArchIds;
    std::vector<int32_t> mandibleArchIds;
    bool restartNeeded = false;
    // The vectors hold raw pointers, so clearing them does not delete the shapes.
    std::vector<Arches::ArchShape*> maxillaArchForms;
    std::vector<Arches::ArchShape*> mandibleArchForms;
};

} // namespace Components
} // namespace Mivo
