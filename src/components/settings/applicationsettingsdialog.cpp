/*
 * Builds the tabbed settings dialog and moves values between its controls and the shared settings
 * object. The constructor creates the pages and then calls FillControlsFromSettings;
 * OkButtonClickedSlot copies the controls back and saves. Colors, thicknesses and plane sizes are
 * edited in local copies that reach the settings on OK, while the arch check boxes and the reset
 * button change the shared object at once. Grid edits are previewed in the open study's scene,
 * except while the filling flag says that the controls are being loaded. Edits that need a restart
 * set restartNeeded, which makes OK show a message.
 */
#include "components/settings/applicationsettingsdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/archshape.h"
#include "arches/wirecatalog.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "net/apiutils.h"
#include "studies/study.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Hands out the shared settings object by reference, so a write through it is live at once, before
// Save is called in OkButtonClickedSlot.
ApplicationSettings::ApplicationSettings& StoredSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Labels of the color list in row order. Row n belongs to kColorRowIndices[n], so the two tables
// have to be changed together and keep the 36 entries that the loop in BuildColorsPage counts on.
// The macro only marks the texts for translation; tr() looks them up when the page is built, under
// the context named here.
const char* const kColorRowTexts[36] = {
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Background color"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Grid color"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Maxilla arch"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Maxilla arch measurements"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Mandible arch"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Mandible arch measurements"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Measurements"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Active measurement"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Symetry axis"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Maxilla symetry left"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Maxilla symetry right"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Mandible symetry left"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Mandible symetry right"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Horizontal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Active horizontal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Sagittal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Active sagittal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Frontal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Active frontal plane"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Tooth contour points"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Not finished tooth contours"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Tooth contours"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Tooth axis"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Maxilla arch 3D"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Mandible arch 3D"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Arch 3D points 1"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Arch 3D points 2"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Yellow Brackets Arch"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Blue Brackets Arch"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Red Brackets Arch"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Attachment"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Point of pressure"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Other elements"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Basic model"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Teeth"),
    QT_TRANSLATE_NOOP("Mivo::Components::ApplicationSettingsDialog", "Gingiva"),
};

// Reads a decimal text with a point separator; a text that does not parse gives 0.
double ReadDecimal(const QString& text)
{
    // The C locale fixes the point as separator whatever language the system uses. An empty field
    // does not parse and so gives 0.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : 0.0;
}

// Always writes a point, whatever the system locale, so that ReadDecimal can read the text back.
// The value is rounded for display: 7.456 becomes "7.46".
QString TwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// The box has no parent yet; the caller must add it to a layout, which gives it one. Values set
// later are clamped to the range instead of being refused.
QSpinBox* IntField(int minimum, int maximum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    return box;
}

// Like IntField, returns a box without a parent that the caller must put in a layout. The decimals
// come before the range because the limits are rounded to the number of decimals in force.
DoubleSpinBox* DecimalField(double minimum, double maximum, double step)
{
    auto* box = new DoubleSpinBox(nullptr);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

} // namespace

// Key of each list row in the color, thickness and plane size maps. Up to row 26 the key equals
// the row, then they part: row 27 has key 28, row 33 has key 34 and row 34 has key 33. Look a row
// up through CurrentColorIndex instead of using its number.
const int32_t ApplicationSettingsDialog::kColorRowIndices[36] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
    18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 30, 31, 32, 34, 33, 29};

// The pages must be built before the object names are given and before the controls are filled, as
// both steps use the fields without a null check. openStudy may be null, which only turns the grid
// preview off; the pointer is kept but not owned.
ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent, Studies::Study* openStudy)
    : QDialog(parent), study(openStudy)
{
    setWindowTitle(tr("Settings"));
    setWindowModality(Qt::WindowModal);
    // No upper bound: the pages' own layouts decide, so a longer translation or a page with
    // more fields (the laboratory's) is never cut at the dialog's edge.
    setMinimumWidth(450);
    // The height stays between 650 and 750; a page that needs more is scrolled inside scrollArea.
    setMinimumHeight(650);
    setMaximumHeight(750);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    scrollArea = new QScrollArea(this);
    // Lets the content follow the size of the scroll area instead of keeping its own size hint.
    scrollArea->setWidgetResizable(true);
    mainWidget = new QWidget;
    mainWidget->setObjectName(QStringLiteral("ApplicationSettingsMainWidget"));
    mainWidget->setAccessibleName(QStringLiteral("ApplicationSettingsMainWidget"));
    auto* mainLayout = new QVBoxLayout(mainWidget);
    tabWidget = new QTabWidget(mainWidget);
    tabWidget->tabBar()->setObjectName(QStringLiteral("ApplicationSettingsTabWidget"));
    tabWidget->tabBar()->setAccessibleName(QStringLiteral("ApplicationSettingsTabWidget"));
    tabWidget->tabBar()->setDrawBase(false);
    mainLayout->addWidget(tabWidget);
    scrollArea->setWidget(mainWidget);
    layout->addWidget(scrollArea);

    // The order of these calls is the order of the tabs, since the first six methods each add
    // their own. The last two only build a panel, which is added as a tab further down.
    BuildGeneralPage();
    BuildColorsPage();
    BuildPathsPage();
    BuildGridPage();
    BuildPicturesPage();
    BuildLaboratoryPage();
    BuildToothValuesPanel();
    BuildArchesPanel();
    // The two tables that have no other editor: the tooth values and which arch forms are
    // offered.
    LoadArchForms();
    // The panel was hidden explicitly while it was a bare child of the dialog; this takes that
    // back before the tab widget adopts it.
    toothValuesPanel->show();
    tabWidget->addTab(toothValuesPanel, tr("Tooth values"));
    tabWidget->addTab(archesPanel, tr("Arch forms"));

    // The preference keys name the fields, so that scripts and tests find them.
    const std::pair<QWidget*, const char*> keys[] = {
        {maxPicturesWidthSpinBox, "MaxPicturesWidth"},
        {maxPicturesHeightSpinBox, "MaxPicturesHeight"},
        {eyesDistanceSpinBox, "EyesDistanceInStereoMode"},
        {maximumRedSpinBox, "MaximumRedColorInStereoMode"},
        {maximumCyanSpinBox, "MaximumCyanColorInStereoMode"},
        {initialSagitalRotationSpinBox, "InitialSagitalViewRotation"},
        {offsetStepSpinBox, "OffsetStep"},
        {rotationStepSpinBox, "RotationStep"},
        {translationStepSpinBox, "TranslationStep"},
        {softTissueMultiplierSpinBox, "SoftTissueMovementMultiplier"},
        {measurementPlaneSizeSpinBox, "MeasureementPlaneSize"},
        {measurementOpacitySpinBox, "MeasureementOpacity"},
        {measurementDotSizeSpinBox, "MeasureementDotSize"},
        {positionSpinBox[0], "XPosGrid"},
        {positionSpinBox[1], "YPosGrid"},
        {positionSpinBox[2], "ZPosGrid"},
        {rotationSpinBox[0], "XRotGrid"},
        {rotationSpinBox[1], "YRotGrid"},
        {rotationSpinBox[2], "ZRotGrid"},
        {openPathLineEdit, "OpenPath"},
        {updatePathLineEdit, "UpdatePath"},
        {colorsList, "Colors"},
        {colorSwatch, "ColorSwatch"},
        {thicknessComboBox, "Thickness"},
        {planeSizeComboBox, "PlanesSize"},
        {labFtpHostLineEdit, "LabFtpHost"},
        {labFtpPortSpinBox, "LabFtpPort"},
        {labFtpUserLineEdit, "LabFtpUser"},
        {labFtpPasswordLineEdit, "LabFtpPassword"},
        {labApiHostLineEdit, "LabApiHost"},
        {labSmtpHostLineEdit, "LabSmtpHost"},
        {labSmtpUserLineEdit, "LabSmtpUser"},
        {labSmtpPasswordLineEdit, "LabSmtpPassword"},
        {labOrderMailboxLineEdit, "LabOrderMailbox"},
        {updateHostLineEdit, "UpdateHost"},
        {feedbackMailboxLineEdit, "FeedbackMailbox"},
        {feedbackSmtpHostLineEdit, "FeedbackSmtpHost"},
        {feedbackSmtpPasswordLineEdit, "FeedbackSmtpPassword"},
        {boneLineEdit, "BoneThickness"},
    };
    // Each pointer in the table is dereferenced, so a field may be listed only if one of the Build
    // methods above has created it.
    for (const auto& key : keys)
        key.first->setObjectName(QLatin1String(key.second));
    // The arrays count from 0 but the names from 1: index 0 is "UserPictureTag1", in step with the
    // numbers in the icon file names.
    for (int tag = 0; tag < 5; ++tag) {
        tagNameLineEdit[tag]->setObjectName(QStringLiteral("UserPictureTag%1").arg(tag + 1));
        tagIconLabel[tag]->setObjectName(QStringLiteral("PictureTagIcon%1").arg(tag + 1));
    }

    // The buttons go into the dialog's own layout, below the scroll area, so they stay in view
    // while a page is scrolled.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral(" %1 ").arg(tr(" Ok ")), this);
    cancelButton = new QPushButton(QStringLiteral(" %1 ").arg(tr(" Cancel ")), this);
    resetButton = new QPushButton(QStringLiteral(" %1 ").arg(tr(" Reset to defaults ")), this);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(resetButton);
    layout->addLayout(buttons);
    connect(okButton, SIGNAL(clicked()), this, SLOT(OkButtonClickedSlot()));
    connect(cancelButton, SIGNAL(clicked()), this, SLOT(CancelButtonClickedSlot()));
    connect(resetButton, SIGNAL(clicked()), this, SLOT(ResetToDefaultClickedSlot()));

    // A row has to be current before the fill below, which shows the color of the current row;
    // without one CurrentColorIndex returns -1. The maps are loaded afterwards, and the fill then
    // refreshes the color controls from them.
    colorsList->setCurrentRow(0);
    restartNeeded = false;
    LoadMapsFromSettings();
    FillControlsFromSettings();
}

// Frees what Qt's parent and child tree does not own: the arch forms that LoadArchForms created
// with new, and three check boxes without a parent. The other widgets go with the dialog.
ApplicationSettingsDialog::~ApplicationSettingsDialog()
{
    for (Arches::ArchShape* form : maxillaArchForms)
        delete form;
    for (Arches::ArchShape* form : mandibleArchForms)
        delete form;
    delete showImplantsOutlineOnlyCheckBox;
    delete moveAndRotateImplantsCheckBox;
    delete showImportDICOMInformationCheckBox;
}

// Builds the first tab and the three parentless check boxes at its end. Fields created without a
// parent get one when they are added to a layout of the page, so a field left out of the layouts
// has to be deleted by hand.
void ApplicationSettingsDialog::BuildGeneralPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* separatorGroup = new QGroupBox(tr("Decimal separator"), page);
    auto* separatorLayout = new QVBoxLayout(separatorGroup);
    separatorLayout->setSpacing(2);
    systemSeparatorRadio = new QRadioButton(tr("From operating system"), separatorGroup);
    dotSeparatorRadio = new QRadioButton(tr("Dot"), separatorGroup);
    separatorLayout->addWidget(systemSeparatorRadio);
    separatorLayout->addWidget(dotSeparatorRadio);

    auto* picturesGroup = new QGroupBox(tr("Maximum size of added pictures (in pixels)"), page);
    picturesGroup->setMinimumWidth(240);
    auto* picturesLayout = new QGridLayout(picturesGroup);
    // The limits also act on stored values: a stored width of 20 is shown as 50, and OK then
    // stores 50.
    maxPicturesWidthSpinBox = IntField(50, 9999);
    maxPicturesHeightSpinBox = IntField(50, 9999);
    doNotCropPicturesCheckBox = new QCheckBox(tr("Do not crop pictures"));
    doNotApplyForRTGCheckBox = new QCheckBox(tr("Do not apply to RTG"));
    picturesLayout->addWidget(new QLabel(tr("Width")), 0, 0);
    picturesLayout->addWidget(maxPicturesWidthSpinBox, 0, 1);
    picturesLayout->addWidget(new QLabel(tr("Height")), 1, 0);
    picturesLayout->addWidget(maxPicturesHeightSpinBox, 1, 1);
    picturesLayout->addWidget(doNotCropPicturesCheckBox, 2, 1);
    picturesLayout->addWidget(doNotApplyForRTGCheckBox, 3, 1);

    // One above the other: side by side, the pictures group's title and check boxes did not
    // fit the dialog's fixed width in languages with longer words than English.
    auto* groups = new QVBoxLayout;
    groups->addWidget(separatorGroup);
    groups->addWidget(picturesGroup);
    layout->addLayout(groups);

    auto* numbering = new QHBoxLayout;
    toothNumberingComboBox = new QComboBox;
    // The position in this list is the stored value: FillControlsFromSettings sets the index from
    // GetToothNumbering and OK passes it back. FDI is 0, PALMER 1 and UNIVERSAL 2, so new entries
    // belong at the end.
    toothNumberingComboBox->addItems(
        {QStringLiteral("FDI"), QStringLiteral("PALMER"), QStringLiteral("UNIVERSAL")});
    numbering->addWidget(new QLabel(tr("Tooth description format:")));
    numbering->addWidget(toothNumberingComboBox);
    numbering->addStretch();
    layout->addLayout(numbering);

    eyesDistanceSpinBox = IntField(10, 150);
    // The two color limits stop at 255 because OK casts the values to uint8_t; a larger number
    // would wrap around.
    maximumRedSpinBox = IntField(0, 255);
    maximumCyanSpinBox = IntField(0, 255);
    initialSagitalRotationSpinBox = IntField(0, 90);
    // A plain QDoubleSpinBox, unlike the step fields further down. It is not connected to
    // DoubleValueChangedSlot, so changing it does not ask for a restart.
    offsetStepSpinBox = new QDoubleSpinBox;
    offsetStepSpinBox->setDecimals(2);
    offsetStepSpinBox->setRange(0.0, 1.0);
    offsetStepSpinBox->setSingleStep(0.01);
    const std::pair<QWidget*, QString> fieldRows[] = {
        {eyesDistanceSpinBox, tr("Eyes distance in stereo mode (in mm)")},
        {maximumRedSpinBox, tr("Maximum red color value in stereo mode")},
        {maximumCyanSpinBox, tr("Maximum cyan color value in stereo mode")},
        {initialSagitalRotationSpinBox, tr("Initial sagittal views rotation (in agles)")},
        {offsetStepSpinBox, tr("Offset step in after positioning mode")},
    };
    // The field stands left of its text here, in the order of the table, while the form further
    // down puts the label first.
    for (const auto& row : fieldRows) {
        auto* line = new QHBoxLayout;
        line->addWidget(row.first);
        line->addWidget(new QLabel(row.second));
        line->addStretch();
        layout->addLayout(line);
    }

    // Creates a check box in the page and adds it below the previous one, so the order of the
    // calls is the order on screen.
    auto box = [&](const QString& text) {
        auto* check = new QCheckBox(text, page);
        layout->addWidget(check);
        return check;
    };
    allowOnly1CopyCheckBox = box(tr("Allow only one copy of application running"));
    showRulerCheckBox = box(tr("Show ruler"));
    showCoordinateCheckBox = box(tr("Show co-ordinate system"));
    exportToXmlCheckBox = box(tr("Export measurements and analysis to XML file"));
    exportOcclusionToXmlCheckBox = box(tr("Force export occlusion statistics to XML file"));
    displayPlanesCheckBox = box(tr("Display planes at the end of the measurements"));
    createParIndexCheckBox = box(tr("Create Par-index segments from teeth measurements"));
    showShiningModelCheckBox = box(tr("Show shinning models"));
    showTipsCheckBox = box(tr("Show tips"));
    startCustomWidgetCheckBox = box(tr("Set custom widget at startup"));
    allowModCustomWidgetCheckBox = box(tr("Enable mod custom widget"));
    allowEditTabsCheckBox = box(tr("Enable mod tabs"));
    showInfoAboutNewVersionCheckBox = box(tr("Show information about new version at startup"));
    doFrontMeasurementCheckBox = box(tr("The height of the incisors"));
    // clicked() comes from the user and not from setChecked, so filling the boxes leaves
    // restartNeeded alone. On this page three boxes lead to the restart message: these two and the
    // XML export, whose slot sets the flag itself.
    connect(allowOnly1CopyCheckBox, SIGNAL(clicked()), this, SLOT(GeneralCheckButtonsCheckState()));
    connect(createParIndexCheckBox, SIGNAL(clicked()), this, SLOT(GeneralCheckButtonsCheckState()));
    connect(exportToXmlCheckBox, SIGNAL(clicked()), this, SLOT(ExportToXmlCheckBoxClicked()));

    rotationStepSpinBox = DecimalField(0.0, 99.99, 0.1);
    translationStepSpinBox = DecimalField(0.0, 99.99, 0.1);
    // The multiplier starts at 0.5, so unlike the neighbouring fields it cannot be set to zero.
    softTissueMultiplierSpinBox = DecimalField(0.5, 3.0, 0.1);
    measurementPlaneSizeSpinBox = DecimalField(0.0, 20.0, 0.1);
    measurementOpacitySpinBox = DecimalField(0.0, 1.0, 0.01);
    measurementDotSizeSpinBox = DecimalField(0.0, 20.0, 0.1);
    auto* form = new QFormLayout;
    form->addRow(tr("Rotation single step (in degrees)"), rotationStepSpinBox);
    form->addRow(tr("Translation single step (in mm)"), translationStepSpinBox);
    form->addRow(tr("Soft tissue movement multiplier"), softTissueMultiplierSpinBox);
    form->addRow(tr("Measurement plane size"), measurementPlaneSizeSpinBox);
    form->addRow(tr("Measurement plane transparency"), measurementOpacitySpinBox);
    form->addRow(tr("Measurement dot size"), measurementDotSizeSpinBox);
    layout->addLayout(form);
    // The two-argument signal is the one DoubleSpinBox adds to Qt's own valueChanged(double).
    // String-based connections are matched at run time, so a changed signature on either side
    // still compiles and only gives a warning when the dialog opens.
    for (DoubleSpinBox* field :
         {rotationStepSpinBox, translationStepSpinBox, softTissueMultiplierSpinBox,
          measurementPlaneSizeSpinBox, measurementOpacitySpinBox, measurementDotSizeSpinBox})
        connect(field, SIGNAL(valueChanged(double, bool)), this, SLOT(DoubleValueChangedSlot(double, bool)));
    layout->addStretch();

    // These three are put in no layout and so are not on the page. They take part in the round
    // trip all the same: the fill ticks them from the settings and OK writes them back, which
    // keeps the stored values. Having no parent, they are deleted in the destructor.
    showImplantsOutlineOnlyCheckBox = new QCheckBox(tr("Show implant outline only"));
    moveAndRotateImplantsCheckBox = new QCheckBox(tr("Move and rotate implants in 3D view"));
    showImportDICOMInformationCheckBox = new QCheckBox(tr("Show import DICOM information dialog"));

    tabWidget->addTab(page, tr("General"));
}

// Puts the list of colored elements on the left and the editors for the current one on the right.
// The editors have no value of their own; ColorsListItemClickedSlot loads them from the local maps
// at each change of row.
void ApplicationSettingsDialog::BuildColorsPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    colorsList = new QListWidget(page);
    colorsList->setMinimumHeight(450);
    // rowIndices grows in step with the list, so the row number of an item is also the position of
    // its key.
    for (int row = 0; row < 36; ++row) {
        colorsList->addItem(tr(kColorRowTexts[row]));
        rowIndices.push_back(kColorRowIndices[row]);
    }
    layout->addWidget(colorsList);

    auto* right = new QVBoxLayout;
    auto* colorGroup = new QGroupBox(tr("Color"), page);
    auto* colorLayout = new QVBoxLayout(colorGroup);
    colorSwatch = new QWidget(colorGroup);
    colorSwatch->setMinimumSize(70, 20);
    // Makes the plain widget paint the background that SetSwatch sets through the style sheet.
    colorSwatch->setAttribute(Qt::WA_StyledBackground, true);
    pickColorButton = new QPushButton(tr("Pick"), colorGroup);
    colorLayout->addWidget(colorSwatch, 0, Qt::AlignHCenter);
    colorLayout->addWidget(pickColorButton);
    right->addWidget(colorGroup);

    auto* thicknessGroup = new QGroupBox(tr("Thickness"), page);
    auto* thicknessLayout = new QVBoxLayout(thicknessGroup);
    thicknessComboBox = new QComboBox(thicknessGroup);
    // The item texts are the values themselves, "1" to "5". They are read and looked up as text,
    // so the combo index, which is one less, is not what gets stored.
    thicknessComboBox->setMaxCount(5);
    for (int i = 1; i <= 5; ++i)
        thicknessComboBox->addItem(QString::number(i));
    thicknessLayout->addWidget(thicknessComboBox);
    right->addWidget(thicknessGroup);

    auto* planeGroup = new QGroupBox(tr("Plane size"), page);
    auto* planeLayout = new QVBoxLayout(planeGroup);
    planeSizeComboBox = new QComboBox(planeGroup);
    // As with the thickness, the text is the value; here it runs from "1" to "8".
    planeSizeComboBox->setMaxCount(8);
    for (int i = 1; i <= 8; ++i)
        planeSizeComboBox->addItem(QString::number(i));
    planeLayout->addWidget(planeSizeComboBox);
    right->addWidget(planeGroup);
    right->addStretch();
    layout->addLayout(right);

    // currentRowChanged also follows the keyboard, so moving through the list with the arrow keys
    // updates the editors too.
    connect(colorsList, SIGNAL(currentRowChanged(int)), this, SLOT(ColorsListItemClickedSlot(int)));
    connect(pickColorButton, SIGNAL(clicked()), this, SLOT(PickColorPushButtonClickedSlot()));
    // activated() fires for a choice made by the user and not for setCurrentIndex. Showing another
    // row therefore does not write the shown value back into the maps.
    connect(thicknessComboBox, SIGNAL(activated(int)), this, SLOT(ThicknessComboBoxActivated(int)));
    connect(planeSizeComboBox, SIGNAL(activated(int)), this, SLOT(PlaneSizeComboBoxActivated(int)));
    tabWidget->addTab(page, tr("Colors"));
}

// The check boxes and the line edits are independent: a path can be typed while its box is
// unticked, and OK stores flag and text separately.
void ApplicationSettingsDialog::BuildPathsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    openPathCheckBox = new QCheckBox(tr("Always open models from following path"), page);
    openPathLineEdit = new QLineEdit(page);
    openPathLineEdit->setMaximumWidth(340);
    selectPathButton = new QPushButton(tr("  Select  "), page);
    updatePathCheckBox = new QCheckBox(tr("Use update address location"), page);
    updatePathLineEdit = new QLineEdit(page);
    updatePathLineEdit->setMaximumWidth(248);
    layout->addWidget(openPathCheckBox, 0, Qt::AlignTop);
    auto* line = new QHBoxLayout;
    line->addWidget(openPathLineEdit);
    line->addWidget(selectPathButton);
    line->addStretch();
    layout->addLayout(line);
    layout->addWidget(updatePathCheckBox, 0, Qt::AlignTop);
    layout->addWidget(updatePathLineEdit, 0, Qt::AlignTop);
    layout->addStretch();
    // Ticking either box asks for a restart; editing the path texts does not.
    connect(openPathCheckBox, SIGNAL(clicked()), this, SLOT(GeneralCheckButtonsCheckState()));
    connect(updatePathCheckBox, SIGNAL(clicked()), this, SLOT(GeneralCheckButtonsCheckState()));
    connect(selectPathButton, SIGNAL(clicked()), this, SLOT(SelectPathPushButtonClickedSlot()));
    tabWidget->addTab(page, tr("Paths"));
}

void ApplicationSettingsDialog::BuildGridPage()
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    gridXYCheckBox = new QCheckBox(tr("XY-plane grid"), page);
    gridYZCheckBox = new QCheckBox(tr("YZ-plane grid"), page);
    gridZXCheckBox = new QCheckBox(tr("ZX-plane grid"), page);
    grid->addWidget(gridXYCheckBox, 0, 0);
    grid->addWidget(gridYZCheckBox, 1, 0);
    grid->addWidget(gridZXCheckBox, 2, 0);
    // The letters are only marked for translation here; tr() translates them when the rows are
    // added below.
    const char* axes[3] = {QT_TR_NOOP("x"), QT_TR_NOOP("y"), QT_TR_NOOP("z")};
    auto* positionGroup = new QGroupBox(tr("Position"), page);
    auto* positionForm = new QFormLayout(positionGroup);
    auto* rotationGroup = new QGroupBox(tr("Rotation"), page);
    auto* rotationForm = new QFormLayout(rotationGroup);
    // Index 0 is x, 1 is y and 2 is z, the same numbers that PreviewPosition and PreviewRotation
    // take. Positions run from -50 to 50 and rotations from -360 to 360, both in steps of 1.
    for (int axis = 0; axis < 3; ++axis) {
        positionSpinBox[axis] = DecimalField(-50.0, 50.0, 1.0);
        rotationSpinBox[axis] = DecimalField(-360.0, 360.0, 1.0);
        positionForm->addRow(tr(axes[axis]), positionSpinBox[axis]);
        rotationForm->addRow(tr(axes[axis]), rotationSpinBox[axis]);
    }
    grid->addWidget(positionGroup, 3, 0);
    grid->addWidget(rotationGroup, 3, 1);
    showGridAtStartupCheckBox = new QCheckBox(tr("Show grid at startup"), page);
    grid->addWidget(showGridAtStartupCheckBox, 4, 0);
    outer->addLayout(grid);
    outer->addStretch();

    // stateChanged also fires when the fill sets a box, unlike clicked(). The slots rely on
    // PreviewGrid returning null during the fill, otherwise loading the settings would change the
    // grid in the open scene.
    connect(gridXYCheckBox, SIGNAL(stateChanged(int)), this, SLOT(XYGridCheckBoxChangedSlot(int)));
    connect(gridYZCheckBox, SIGNAL(stateChanged(int)), this, SLOT(YZGridCheckBoxChangedSlot(int)));
    connect(gridZXCheckBox, SIGNAL(stateChanged(int)), this, SLOT(ZXGridCheckBoxChangedSlot(int)));
    // Each axis has a slot of its own because the signal carries the value but not which box sent
    // it.
    connect(positionSpinBox[0], SIGNAL(valueChanged(double, bool)), this,
            SLOT(PositionXChangedSlot(double, bool)));
    connect(positionSpinBox[1], SIGNAL(valueChanged(double, bool)), this,
            SLOT(PositionYChangedSlot(double, bool)));
    connect(positionSpinBox[2], SIGNAL(valueChanged(double, bool)), this,
            SLOT(PositionZChangedSlot(double, bool)));
    connect(rotationSpinBox[0], SIGNAL(valueChanged(double, bool)), this,
            SLOT(RotationXChangedSlot(double, bool)));
    connect(rotationSpinBox[1], SIGNAL(valueChanged(double, bool)), this,
            SLOT(RotationYChangedSlot(double, bool)));
    connect(rotationSpinBox[2], SIGNAL(valueChanged(double, bool)), this,
            SLOT(RotationZChangedSlot(double, bool)));
    // Showing the grid at startup is no part of the preview; it is stored on OK and asks for a
    // restart.
    connect(showGridAtStartupCheckBox, SIGNAL(clicked()), this, SLOT(GeneralCheckButtonsCheckState()));
    tabWidget->addTab(page, tr("Grid"));
}

// Builds five alike groups, one per additional tag. Name and check box are stored on OK, while a
// picked icon is written to its file straight away by ApplyTagIcon.
void ApplicationSettingsDialog::BuildPicturesPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    const QString titles[5] = {tr("First additional picture tag"), tr("Second additional picture tag"),
                               tr("Third additional picture tag"), tr("Fourth additional picture tag"),
                               tr("Fifth additional picture tag")};
    // SLOT() gives a plain string, so the loop can pick a slot by index. The numbers in the slot
    // names count from 1: index 0 leads to tag 1.
    const char* iconSlots[5] = {
        SLOT(AdditionalPictureTagSelectIcon1Clicked()), SLOT(AdditionalPictureTagSelectIcon2Clicked()),
        SLOT(AdditionalPictureTagSelectIcon3Clicked()), SLOT(AdditionalPictureTagSelectIcon4Clicked()),
        SLOT(AdditionalPictureTagSelectIcon5Clicked())};
    for (int tag = 0; tag < 5; ++tag) {
        auto* group = new QGroupBox(titles[tag], page);
        auto* grid = new QGridLayout(group);
        useTagCheckBox[tag] = new QCheckBox(tr("Use this tag"), group);
        tagNameLineEdit[tag] = new QLineEdit(group);
        tagIconLabel[tag] = new QLabel(group);
        // The same 75 by 100 pixels that ApplyTagIcon scales an icon to, so the layout does not
        // jump when one is picked.
        tagIconLabel[tag]->setMinimumSize(75, 100);
        auto* pick = new QPushButton(tr("Pick icon"), group);
        grid->addWidget(useTagCheckBox[tag], 0, 0);
        grid->addWidget(tagNameLineEdit[tag], 1, 0);
        grid->addWidget(tagIconLabel[tag], 0, 1);
        grid->addWidget(pick, 1, 1);
        connect(pick, SIGNAL(clicked()), this, iconSlots[tag]);
        layout->addWidget(group);
    }
    layout->addStretch();
    tabWidget->addTab(page, tr("Pictures"));
}

void ApplicationSettingsDialog::BuildLaboratoryPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // Adds one labelled text row and returns its field. With password set the typed characters are
    // masked on screen; the field's text() still holds them in clear, which is what the fill and
    // OK work with.
    auto line = [&](const QString& label, bool password) {
        auto* edit = new QLineEdit(page);
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        form->addRow(label, edit);
        return edit;
    };
    labFtpHostLineEdit = line(tr("FTP host"), false);
    // The range holds the usable TCP port numbers; 0 is left out.
    labFtpPortSpinBox = IntField(1, 65535);
    form->addRow(tr("FTP port"), labFtpPortSpinBox);
    labFtpUserLineEdit = line(tr("FTP user"), false);
    labFtpPasswordLineEdit = line(tr("FTP password"), true);
    labFtpAllowPlainCheckBox = new QCheckBox(tr("Allow unencrypted FTP when the server offers no TLS"), page);
    form->addRow(labFtpAllowPlainCheckBox);
    labFtpPlainWarningLabel =
        new QLabel(tr("Warning: without TLS the FTP password, patient names and studies travel unencrypted "
                      "and can be read on the way."),
                   page);
    labFtpPlainWarningLabel->setWordWrap(true);
    labFtpPlainWarningLabel->setStyleSheet(QStringLiteral("color: #c00000;"));
    form->addRow(labFtpPlainWarningLabel);
    // The warning stands beside the box while it is ticked.
    connect(labFtpAllowPlainCheckBox, &QCheckBox::toggled, labFtpPlainWarningLabel, &QWidget::setVisible);
    // toggled is sent on a change only, and a new check box starts unticked, so the matching first
    // state of the warning has to be set by hand.
    labFtpPlainWarningLabel->setVisible(false);
    labFtpManagementCheckBox = new QCheckBox(tr("Manage laboratory FTP folders"), page);
    form->addRow(labFtpManagementCheckBox);
    labApiHostLineEdit = line(tr("Laboratory service host"), false);
    labSmtpHostLineEdit = line(tr("SMTP host"), false);
    labSmtpUserLineEdit = line(tr("SMTP user"), false);
    labSmtpPasswordLineEdit = line(tr("SMTP password"), true);
    labOrderMailboxLineEdit = line(tr("Order mailbox"), false);
    updateHostLineEdit = line(tr("Update host"), false);
    feedbackMailboxLineEdit = line(tr("Feedback mailbox"), false);
    feedbackSmtpHostLineEdit = line(tr("Feedback SMTP host"), false);
    feedbackSmtpPasswordLineEdit = line(tr("Feedback SMTP password"), true);

    // The laboratory's own certificate authority, trusted besides the system's for its HTTPS,
    // mail and FTP servers.
    auto* caRow = new QHBoxLayout;
    labCaFileLineEdit = new QLineEdit(page);
    labCaFileLineEdit->setObjectName(QStringLiteral("LabCaFile"));
    labCaFileLineEdit->setPlaceholderText(tr("System certificates only"));
    auto* caBrowse = new QPushButton(tr("Browse..."), page);
    caBrowse->setObjectName(QStringLiteral("LabCaFileBrowse"));
    caRow->addWidget(labCaFileLineEdit);
    caRow->addWidget(caBrowse);
    form->addRow(tr("Laboratory certificate authority"), caRow);
    labCaFileStateLabel = new QLabel(page);
    labCaFileStateLabel->setObjectName(QStringLiteral("LabCaFileState"));
    labCaFileStateLabel->setWordWrap(true);
    form->addRow(labCaFileStateLabel);
    // The dialog starts from the path already in the field. Cancelling returns an empty path and
    // leaves the field as it was; a chosen file goes through setText, which also triggers the
    // check below.
    connect(caBrowse, &QPushButton::clicked, this, [this]() {
        const QString start = labCaFileLineEdit->text().trimmed();
        const QString path = QFileDialog::getOpenFileName(this, tr("Laboratory certificate authority"), start,
                                                          tr("Certificates (*.pem *.crt *.cer)"));
        if (!path.isEmpty())
            labCaFileLineEdit->setText(QDir::toNativeSeparators(path));
    });
    // textChanged also comes from setText, so a stored path is judged as soon as the settings are
    // loaded. The result is shown as text only: OK stores the path whatever the count is.
    connect(labCaFileLineEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString path = text.trimmed();
        // Checked at every key: a path typed halfway must not walk its folder's tree.
        const int count = path.isEmpty() ? 0 : Utils::APIUtils::PemFileCertificates(path).size();
        // Three outcomes: an empty field clears the label, a count of 0 gives the warning, and a
        // count of 2 puts that number in place of %n. Passing the count to tr() also lets a
        // translation choose its plural form.
        if (path.isEmpty())
            labCaFileStateLabel->clear();
        else if (count == 0)
            labCaFileStateLabel->setText(
                tr("No certificate can be read from this file; it will not be trusted."));
        else
            labCaFileStateLabel->setText(
                tr("%n certificate(s) trusted in addition to the system's.", nullptr, count));
    });
    tabWidget->addTab(page, tr("Laboratory"));
}

// Creates one text field for each tooth number plus one for the bone and remembers the tooth
// fields in toothEdits, keyed by number. The fill and OK find a tooth's field through that map.
void ApplicationSettingsDialog::BuildToothValuesPanel()
{
    // Made as a child of the dialog and hidden, so that it does not lie over the other widgets
    // until the constructor puts it in a tab.
    toothValuesPanel = new QWidget(this);
    toothValuesPanel->hide();
    auto* form = new QFormLayout(toothValuesPanel);
    // The tens digit is the quadrant and the units digit the tooth, from 1 to 7. That gives 11 to
    // 17, 21 to 27, 31 to 37 and 41 to 47, 28 fields in all; quadrant 30 with unit 6 is tooth 36.
    for (int quadrant = 10; quadrant <= 40; quadrant += 10) {
        for (int unit = 1; unit <= 7; ++unit) {
            const int tooth = quadrant + unit;
            auto* edit = new QLineEdit(toothValuesPanel);
            // The validator belongs to its field and goes with it. It allows two decimals at most,
            // which fits the two that TwoDecimals writes.
            auto* validator = new QDoubleValidator(0.0, 1000.0, 2, edit);
            // Standard notation rules out an exponent; the default would let "1e2" through.
            validator->setNotation(QDoubleValidator::StandardNotation);
            edit->setValidator(validator);
            // Only a starting text: the fill replaces it for each tooth that has an entry in the
            // stored table.
            edit->setText(QString::number(tooth));
            edit->setObjectName(QStringLiteral("Tooth%1").arg(tooth));
            toothEdits.insert(tooth, edit);
            form->addRow(tr("Tooth %1").arg(tooth), edit);
        }
    }
    boneLineEdit = new QLineEdit(toothValuesPanel);
    boneLineEdit->setValidator(new QDoubleValidator(0.0, 1000.0, 2, boneLineEdit));
    form->addRow(tr("Bone "), boneLineEdit);
}

// Builds two empty check lists, one per jaw. FillArchList supplies the items, once LoadArchForms
// has collected the forms. The panel has no parent until the constructor adds it as a tab.
void ApplicationSettingsDialog::BuildArchesPanel()
{
    archesPanel = new QWidget;
    auto* layout = new QVBoxLayout(archesPanel);
    auto* maxillaGroup = new QGroupBox(tr("Maxilla arches"), archesPanel);
    auto* maxillaLayout = new QVBoxLayout(maxillaGroup);
    archesMaxillaList = new QListWidget(maxillaGroup);
    archesMaxillaList->setObjectName(QStringLiteral("Cephalometry"));
    maxillaLayout->addWidget(archesMaxillaList);
    auto* mandibleGroup = new QGroupBox(tr("Mandible arches"), archesPanel);
    auto* mandibleLayout = new QVBoxLayout(mandibleGroup);
    archesMandibleList = new QListWidget(mandibleGroup);
    archesMandibleList->setObjectName(QStringLiteral("Cephalometry"));
    mandibleLayout->addWidget(archesMandibleList);
    layout->addWidget(maxillaGroup);
    layout->addWidget(mandibleGroup);
    // itemChanged reports any change of an item, not just its tick. FillArchList therefore blocks
    // the list's signals while it builds the items.
    connect(archesMaxillaList, SIGNAL(itemChanged(QListWidgetItem*)), this,
            SLOT(ArchesMaxillaListItemClickedSlot(QListWidgetItem*)));
    connect(archesMandibleList, SIGNAL(itemChanged(QListWidgetItem*)), this,
            SLOT(ArchesMandibleListItemClickedSlot(QListWidgetItem*)));
}

// Takes fresh copies, so picks on the color page leave the shared settings untouched until OK.
// Calling it again replaces the local edits with the stored values.
void ApplicationSettingsDialog::LoadMapsFromSettings()
{
    localColors = StoredSettings().colors;
    localThickness = StoredSettings().thickness;
    localPlanesSize = StoredSettings().planesSize;
}

void ApplicationSettingsDialog::LoadArchForms()
{
    // The forms of every wire library, as the arches offer them.
    for (int i = 0; i < Arches::GetNumberOfWiresLibrary(); ++i) {
        // i is a position in the catalog, while the calls below want the library's ID; the two
        // need not be equal.
        const int library = Arches::GetWireLibraryID(i);
        // Pass 0 collects the upper jaw (maxilla) and pass 1 the lower one, each into its own
        // vector.
        for (int jaw = 0; jaw < 2; ++jaw) {
            const bool upper = jaw == 0;
            const int count =
                upper ? Arches::GetMaxillaWiresSize(library) : Arches::GetMandibleWiresSize(library);
            for (int j = 0; j < count; ++j) {
                // The dialog owns the form through a bare pointer and deletes it in its
                // destructor. The vectors are not cleared first, so this method is meant to run
                // once; a second run would list each form twice.
                auto* form = new Arches::ArchShape;
                form->m_nWireID =
                    upper ? Arches::GetMaxillaWireID(library, j) : Arches::GetMandibleWireID(library, j);
                // The name is looked up by the wire ID just read, not by the loop position j.
                const char* name = upper ? Arches::GetMaxillaWireName(library, form->m_nWireID)
                                         : Arches::GetMandibleWireName(library, form->m_nWireID);
                // A missing name becomes an empty text instead of a null pointer being read; the
                // form stays in the list.
                form->m_strName = name ? QString::fromLatin1(name).toStdWString() : std::wstring();
                (upper ? maxillaArchForms : mandibleArchForms).push_back(form);
            }
        }
    }
}

// Rebuilds one jaw's list and, in step with it, the vector of wire IDs, so that position i means
// the same form in the list, in ids and in forms. The item slots depend on that agreement.
void ApplicationSettingsDialog::FillArchList(QListWidget* list, std::vector<int32_t>& ids,
                                             const std::vector<Arches::ArchShape*>& forms)
{
    // Without the blocker, setting a check state would emit itemChanged. The slot would store the
    // flag and call FillControlsFromSettings, which comes back here while the list is half built.
    const QSignalBlocker blocker(list);
    list->clear();
    ids.clear();
    for (size_t i = 0; i < forms.size(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdWString(forms[i]->GetName()), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item carries its position so that the slot can find the wire ID without comparing
        // names, which may be equal or empty.
        item->setData(Qt::UserRole, static_cast<int>(i));
        // A form without an entry in the table counts as enabled.
        const auto& flags = StoredSettings().arches;
        const auto flag = flags.find(forms[i]->m_nWireID);
        item->setCheckState(flag == flags.end() || flag->second ? Qt::Checked : Qt::Unchecked);
        ids.push_back(forms[i]->m_nWireID);
    }
}

// Loads the shared settings into the controls; the constructor, the reset button and the arch
// slots call it. It overwrites what the controls held, the local color maps included. A new
// setting needs a line here and its counterpart in OkButtonClickedSlot.
void ApplicationSettingsDialog::FillControlsFromSettings()
{
    ApplicationSettings::ApplicationSettings& s = StoredSettings();
    // Makes PreviewGrid return null until the end of the method. There must be no return before
    // the flag is cleared, or the grid preview would stay off.
    filling = true;

    {
        // A value other than 0 or 1 checks neither button.
        systemSeparatorRadio->setAutoExclusive(false);
        // Qt does not let the checked button of an exclusive group be unchecked by itself. With
        // the exclusion off, each button takes exactly the state given and neither can stay
        // checked from before; it is switched on again afterwards.
        dotSeparatorRadio->setAutoExclusive(false);
        dotSeparatorRadio->setChecked(s.decimalSeparator == 1);
        systemSeparatorRadio->setChecked(s.decimalSeparator == 0);
        systemSeparatorRadio->setAutoExclusive(true);
        dotSeparatorRadio->setAutoExclusive(true);
    }
    maxPicturesWidthSpinBox->setValue(s.maxPicturesWidth);
    maxPicturesHeightSpinBox->setValue(s.maxPicturesHeight);
    doNotCropPicturesCheckBox->setChecked(s.doNotCropPictures);
    doNotApplyForRTGCheckBox->setChecked(s.doNotApplyForRTG);
    eyesDistanceSpinBox->setValue(s.eyesDistanceInStereoMode);
    initialSagitalRotationSpinBox->setValue(s.initialSagitalViewRotation);
    maximumRedSpinBox->setValue(s.maximumRedColorInStereoMode);
    maximumCyanSpinBox->setValue(s.maximumCyanColorInStereoMode);
    offsetStepSpinBox->setValue(s.offsetStep);

    // The null tests in this method belong to fields that a dialog may lack. Without the field
    // nothing is shown, and OK has the same test, so the stored value is kept.
    if (allowOnly1CopyCheckBox)
        allowOnly1CopyCheckBox->setChecked(s.allowOnly1Copy);
    showRulerCheckBox->setChecked(s.showRuler);
    showCoordinateCheckBox->setChecked(s.showCoordinate);
    exportToXmlCheckBox->setChecked(s.exportToXml);
    exportOcclusionToXmlCheckBox->setChecked(s.exportOcclusionToXml);
    // The occlusion export depends on the XML export. setChecked sends no clicked(), so
    // ExportToXmlCheckBoxClicked does not run here and the enabled state has to be set directly.
    exportOcclusionToXmlCheckBox->setEnabled(s.exportToXml);
    displayPlanesCheckBox->setChecked(s.displayPlanesAtTheEndOfTheMeasurements);
    createParIndexCheckBox->setChecked(s.createParIndexSegments);
    if (disableUpdateCheckBox)
        disableUpdateCheckBox->setChecked(s.disableUpdate);
    showShiningModelCheckBox->setChecked(s.showShiningModel);
    showTipsCheckBox->setChecked(s.showTips);
    startCustomWidgetCheckBox->setChecked(s.startCustomWidget);
    allowModCustomWidgetCheckBox->setChecked(s.allowModCustomWidget);
    allowEditTabsCheckBox->setChecked(s.GetAllowEditTabs());
    showInfoAboutNewVersionCheckBox->setChecked(s.GetShowInfoAboutNewVersion());
    showGridAtStartupCheckBox->setChecked(s.showGridAtStartup);
    showImplantsOutlineOnlyCheckBox->setChecked(s.showImplantsOutlineOnly);
    moveAndRotateImplantsCheckBox->setChecked(s.moveAndRotateImplantsIn3DView);
    showImportDICOMInformationCheckBox->setChecked(s.showImportDICOMInformationDialog);

    openPathCheckBox->setChecked(s.openPathFlag);
    openPathLineEdit->setText(s.openPath);
    updatePathCheckBox->setChecked(s.updatePathFlag);
    updatePathLineEdit->setText(s.updatePath);
    toothNumberingComboBox->setCurrentIndex(s.GetToothNumbering());
    doFrontMeasurementCheckBox->setChecked(s.doFrontMeasurement);

    // The maps must be reloaded before the row is shown, because the slot reads the local copies.
    // Calling it directly is needed, since the current row does not change and so no signal comes.
    LoadMapsFromSettings();
    ColorsListItemClickedSlot(colorsList->currentRow());

    FillArchList(archesMaxillaList, maxillaArchIds, maxillaArchForms);
    FillArchList(archesMandibleList, mandibleArchIds, mandibleArchForms);

    gridXYCheckBox->setChecked(s.gridXY);
    gridYZCheckBox->setChecked(s.gridYZ);
    gridZXCheckBox->setChecked(s.gridZX);
    // Index 0 to 2 is x, y, z, as in the arrays of boxes. Changes reported by these boxes do not
    // reach the scene while filling is set.
    const float positions[3] = {s.xPosGrid, s.yPosGrid, s.zPosGrid};
    const float rotations[3] = {s.xRotGrid, s.yRotGrid, s.zRotGrid};
    for (int axis = 0; axis < 3; ++axis) {
        positionSpinBox[axis]->SetValue(positions[axis]);
        rotationSpinBox[axis]->SetValue(rotations[axis]);
    }
    rotationStepSpinBox->SetValue(s.rotationStep);
    translationStepSpinBox->SetValue(s.translationStep);
    softTissueMultiplierSpinBox->SetValue(s.softTissueMovementMultiplier);
    measurementPlaneSizeSpinBox->SetValue(s.measureementPlaneSize);
    measurementOpacitySpinBox->SetValue(s.measureementOpacity);
    measurementDotSizeSpinBox->SetValue(s.measureementDotSize);
    if (safetyZoneSpinBox)
        safetyZoneSpinBox->setValue(s.safetyZoneSize);
    if (sharpenFactorComboBox)
        sharpenFactorComboBox->setCurrentIndex(s.sharpenFactor);
    if (show3DObjectsOutlineCheckBox)
        show3DObjectsOutlineCheckBox->setChecked(s.show3DObjectsOutlineAnd2DProjection);
    if (mpiVisualizationCheckBox)
        mpiVisualizationCheckBox->setChecked(s.mpiVisualizationEnabled);

    // The settings keep the five tags as separate members; these arrays let the loops below use an
    // index. Their order has to match the pointer arrays in OkButtonClickedSlot.
    const bool useTags[5] = {s.useUserPictureTag1, s.useUserPictureTag2, s.useUserPictureTag3,
                             s.useUserPictureTag4, s.useUserPictureTag5};
    const QString tagNames[5] = {s.userPictureTag1, s.userPictureTag2, s.userPictureTag3, s.userPictureTag4,
                                 s.userPictureTag5};
    for (int tag = 0; tag < 5; ++tag)
        useTagCheckBox[tag]->setChecked(useTags[tag]);
    // The icons come from files in the images folder, not from the settings, and are numbered from
    // 1.
    for (int tag = 0; tag < 5; ++tag)
        ShowTagIcon(tag + 1);
    for (int tag = 0; tag < 5; ++tag)
        tagNameLineEdit[tag]->setText(tagNames[tag]);

    labFtpHostLineEdit->setText(s.labFtpHost);
    labFtpPortSpinBox->setValue(s.labFtpPort);
    labFtpUserLineEdit->setText(s.labFtpUser);
    labFtpPasswordLineEdit->setText(s.labFtpPassword);
    labFtpAllowPlainCheckBox->setChecked(s.labFtpAllowPlain);
    // Set in addition to the toggled connection, which stays silent when the box already had the
    // stored state.
    labFtpPlainWarningLabel->setVisible(s.labFtpAllowPlain);
    labCaFileLineEdit->setText(s.labCaFile);
    labFtpManagementCheckBox->setChecked(s.labFtpManagement);
    labApiHostLineEdit->setText(s.labApiHost);
    labSmtpHostLineEdit->setText(s.labSmtpHost);
    labSmtpUserLineEdit->setText(s.labSmtpUser);
    labSmtpPasswordLineEdit->setText(s.labSmtpPassword);
    labOrderMailboxLineEdit->setText(s.labOrderMailbox);
    updateHostLineEdit->setText(s.updateHost);
    feedbackMailboxLineEdit->setText(s.feedbackMailbox);
    feedbackSmtpHostLineEdit->setText(s.feedbackSmtpHost);
    feedbackSmtpPasswordLineEdit->setText(s.feedbackSmtpPassword);

    // A tooth that has no stored entry keeps the text its field had before.
    for (auto it = toothEdits.begin(); it != toothEdits.end(); ++it) {
        const auto entry = s.teeth.find(it.key());
        if (entry != s.teeth.end())
            it.value()->setText(TwoDecimals(entry->second));
    }
    boneLineEdit->setText(TwoDecimals(s.GetBoneThickness()));

    // From here on, changes in the grid controls come from the user and are previewed.
    filling = false;
}

// Turns the current list row into its key in the local maps. With no current row it returns -1;
// the callers look the result up with find, so a key without an entry changes nothing in the maps.
int32_t ApplicationSettingsDialog::CurrentColorIndex() const
{
    const int row = colorsList->currentRow();
    if (row < 0 || row >= static_cast<int>(rowIndices.size()))
        return -1;
    return rowIndices[static_cast<size_t>(row)];
}

// Paints the swatch only and takes channels from 0 to 255. Changing localColors is left to the
// caller.
void ApplicationSettingsDialog::SetSwatch(int red, int green, int blue)
{
    colorSwatch->setStyleSheet(
        QStringLiteral("background-color: rgb(%1, %2, %3);background-image: url(none);")
            .arg(red)
            .arg(green)
            .arg(blue));
}

// Shows the stored values of the current row. The argument is ignored and the row read from the
// list, so the fill can call this directly. An element need not appear in all three maps; the
// editor of a map that lacks the key is disabled.
void ApplicationSettingsDialog::ColorsListItemClickedSlot(int)
{
    const int32_t index = CurrentColorIndex();
    const auto color = localColors.find(index);
    pickColorButton->setEnabled(color != localColors.end());
    // The maps hold channels from 0 to 1. The cast cuts the fraction off: 0.5 gives 127.5 and so
    // 127.
    if (color != localColors.end())
        SetSwatch(static_cast<int>(color->second.red * 255.0f),
                  static_cast<int>(color->second.green * 255.0f),
                  static_cast<int>(color->second.blue * 255.0f));

    // Selects the entry whose text equals the stored number. A number outside the list, such as a
    // thickness of 9 with choices 1 to 5, makes findText return -1, which leaves the combo box
    // without a selection.
    auto showChoice = [](QComboBox* choice, const std::map<int32_t, int32_t>& map, int32_t key) {
        const auto entry = map.find(key);
        choice->setEnabled(entry != map.end());
        if (entry != map.end())
            choice->setCurrentIndex(choice->findText(QString::number(entry->second), Qt::MatchFixedString));
    };
    showChoice(thicknessComboBox, localThickness, index);
    showChoice(planeSizeComboBox, localPlanesSize, index);
}

// Only asks for the color; what happens with it is in ApplyPickedColor, which can run without a
// dialog. Cancelling changes nothing.
void ApplicationSettingsDialog::PickColorPushButtonClickedSlot()
{
    QColorDialog dialog;
    // Only red, green and blue are kept, so the dialog offers no transparency.
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    if (ModalRunner::Run(dialog) == QDialog::Accepted)
        ApplyPickedColor(dialog.selectedColor());
}

// Updates the swatch and the local copy; the shared settings follow on OK. If the current row has
// no color entry, none is created.
void ApplicationSettingsDialog::ApplyPickedColor(const QColor& color)
{
    SetSwatch(color.red(), color.green(), color.blue());
    const auto entry = localColors.find(CurrentColorIndex());
    if (entry == localColors.end())
        return;
    // Back to the 0 to 1 scale of the map: a channel of 51 is stored as 0.2.
    entry->second.red = color.red() / 255.0f;
    entry->second.green = color.green() / 255.0f;
    entry->second.blue = color.blue() / 255.0f;
}

// Stores the number shown, not the combo index: the third entry has index 2 but means thickness 3.
// An element without an entry is left without one.
void ApplicationSettingsDialog::ThicknessComboBoxActivated(int)
{
    const auto entry = localThickness.find(CurrentColorIndex());
    if (entry != localThickness.end())
        entry->second = thicknessComboBox->currentText().toInt();
}

// Works like the thickness slot, on the plane size map: the entry at index 7 stores 8.
void ApplicationSettingsDialog::PlaneSizeComboBoxActivated(int)
{
    const auto entry = localPlanesSize.find(CurrentColorIndex());
    if (entry != localPlanesSize.end())
        entry->second = planeSizeComboBox->currentText().toInt();
}

// Puts the chosen folder in the text field; the setting itself changes on OK. Cancelling keeps the
// present text.
void ApplicationSettingsDialog::SelectPathPushButtonClickedSlot()
{
    QFileDialog chooser;
    chooser.setFileMode(QFileDialog::Directory);
    if (ModalRunner::Run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        openPathLineEdit->setText(chooser.selectedFiles().first());
}

// Looks at no check box, in spite of its name: any click connected to it, on the General, Paths or
// Grid page, marks a restart as needed. Clicking a box back to its old state does not clear the
// mark.
void ApplicationSettingsDialog::GeneralCheckButtonsCheckState()
{
    restartNeeded = true;
}

void ApplicationSettingsDialog::ExportToXmlCheckBoxClicked()
{
    restartNeeded = true;
    // Clicking the export box off greys out the occlusion box but keeps its tick, so it is there
    // again when export is switched back on. OK ignores the tick while the box is disabled.
    exportOcclusionToXmlCheckBox->setEnabled(exportToXmlCheckBox->isChecked());
}

// The new value and the flag do not matter here; OK reads the boxes itself. Any change reported by
// the step, size and opacity fields asks for a restart.
void ApplicationSettingsDialog::DoubleValueChangedSlot(double, bool)
{
    restartNeeded = true;
}

void ApplicationSettingsDialog::SharpenFactorComboBoxChangedSlot(int)
{
    restartNeeded = true;
}

// Writes the tick straight into the shared settings, without waiting for OK, and then reloads the
// controls. The position stored in the item selects the wire ID; a null item or a position outside
// the vector is ignored.
void ApplicationSettingsDialog::ArchesMaxillaListItemClickedSlot(QListWidgetItem* item)
{
    const int position = item ? item->data(Qt::UserRole).toInt() : -1;
    if (position < 0 || position >= static_cast<int>(maxillaArchIds.size()))
        return;
    StoredSettings().SetArchesItem(maxillaArchIds[static_cast<size_t>(position)],
                                   item->checkState() == Qt::Checked);
    FillControlsFromSettings();
}

// The lower jaw's counterpart, with mandibleArchIds. Each list needs its own slot because
// positions start at 0 in both.
void ApplicationSettingsDialog::ArchesMandibleListItemClickedSlot(QListWidgetItem* item)
{
    const int position = item ? item->data(Qt::UserRole).toInt() : -1;
    if (position < 0 || position >= static_cast<int>(mandibleArchIds.size()))
        return;
    StoredSettings().SetArchesItem(mandibleArchIds[static_cast<size_t>(position)],
                                   item->checkState() == Qt::Checked);
    FillControlsFromSettings();
}

// Finds the grid to preview on. It returns null during a fill, without a study or without an
// active scene, and the callers then do nothing. A non-null result also proves that study is set,
// which is why they may call NotifyViewsChanged without testing it.
Geometry::GridSettings* ApplicationSettingsDialog::PreviewGrid() const
{
    if (filling || !study)
        return nullptr;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    return scene ? scene->Placement().GetGridSettings() : nullptr;
}

// The grid stands in the scene's axes: the stored x moves along -X, y along Z and z
// along -Y; the rotation turns about X, -Z and Y.
void ApplicationSettingsDialog::PreviewPosition(int axis, double value)
{
    Geometry::GridSettings* grid = PreviewGrid();
    if (!grid)
        return;
    // The present position is read first so that the two other coordinates survive the change of
    // one.
    Math::Point position = grid->GetGridPosition();
    // Worked through for a value of 5: x gives scene x = -5, y gives scene z = 5 and z gives scene
    // y = -5.
    if (axis == 0)
        position.x = -value;
    else if (axis == 1)
        position.z = value;
    else
        position.y = -value;
    grid->SetGridPosition(position, false);
    study->NotifyViewsChanged();
}

// Turns the grid in the scene about one axis and leaves the other two angles as they are. The
// result is visible at once, while the stored angles change on OK.
void ApplicationSettingsDialog::PreviewRotation(int axis, double value)
{
    Geometry::GridSettings* grid = PreviewGrid();
    if (!grid)
        return;
    Math::Point rotation = grid->GetGridRotation();
    // For a value of 90, x gives scene x = 90, y gives scene z = -90 and z gives scene y = 90. The
    // signs differ from those in PreviewPosition, so the two cannot share one mapping.
    if (axis == 0)
        rotation.x = value;
    else if (axis == 1)
        rotation.z = -value;
    else
        rotation.y = value;
    grid->SetGridRotation(rotation, false);
    study->NotifyViewsChanged();
}

// The position slots add the axis number that the signal does not carry; the flag of the signal is
// not used.
void ApplicationSettingsDialog::PositionXChangedSlot(double value, bool)
{
    PreviewPosition(0, value);
}

void ApplicationSettingsDialog::PositionYChangedSlot(double value, bool)
{
    PreviewPosition(1, value);
}

void ApplicationSettingsDialog::PositionZChangedSlot(double value, bool)
{
    PreviewPosition(2, value);
}

// The rotation slots do the same for the angles, with the same axis numbers 0 to 2.
void ApplicationSettingsDialog::RotationXChangedSlot(double value, bool)
{
    PreviewRotation(0, value);
}

void ApplicationSettingsDialog::RotationYChangedSlot(double value, bool)
{
    PreviewRotation(1, value);
}

void ApplicationSettingsDialog::RotationZChangedSlot(double value, bool)
{
    PreviewRotation(2, value);
}

// Shows or hides one grid plane in the scene as a preview; the setting follows on OK. The views
// are told only when there was a grid to change. The next two slots do this for the other planes.
void ApplicationSettingsDialog::XYGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = PreviewGrid()) {
        grid->SetGridXYVisible(state == Qt::Checked);
        study->NotifyViewsChanged();
    }
}

void ApplicationSettingsDialog::YZGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = PreviewGrid()) {
        grid->SetGridYZVisible(state == Qt::Checked);
        study->NotifyViewsChanged();
    }
}

void ApplicationSettingsDialog::ZXGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = PreviewGrid()) {
        grid->SetGridZXVisible(state == Qt::Checked);
        study->NotifyViewsChanged();
    }
}

// Loads the icon of tag 1 to 5 from the images folder. Folder and file name are joined as they
// are, so the folder text has to end with its separator. A missing or unreadable file gives a null
// image, which empties the label.
void ApplicationSettingsDialog::ShowTagIcon(int tag)
{
    const QString path =
        QString::fromStdWString(StoredSettings().GetImagesFolder()) + QStringLiteral("tag%1.png").arg(tag);
    const QImage image(path);
    tagIconLabel[tag - 1]->setPixmap(QPixmap::fromImage(image));
}

// Asks for a picture and passes it to ApplyTagIcon. The mode allows several files to be marked;
// the first one is taken.
void ApplicationSettingsDialog::SelectTagIcon(int tag)
{
    QFileDialog chooser(nullptr, tr("Select icon to tag"), QString(),
                        tr("Image files (*.jpg *.jpeg *.jpe *.jfif *.png *.bmp *.tif *.tiff)"));
    chooser.setFileMode(QFileDialog::ExistingFiles);
    if (ModalRunner::Run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        ApplyTagIcon(tag, chooser.selectedFiles().first());
}

// Makes a picture file the icon of tag 1 to 5. It is written to disk at once and does not wait for
// OK. The label changes only after the file is in place, so a picture that cannot be read or
// written leaves the old icon on show.
void ApplicationSettingsDialog::ApplyTagIcon(int tag, const QString& file)
{
    const QImage image(file);
    if (image.isNull())
        return;
    // The aspect ratio is dropped so that the icon fills the label: a picture of 400 by 400
    // becomes 75 by 100.
    const QImage icon = image.scaled(75, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target =
        QString::fromStdWString(StoredSettings().GetImagesFolder()) + QStringLiteral("tag%1.png").arg(tag);
    // Written under a temporary name first so that a failed write keeps the old icon.
    const QString temporary = target + QStringLiteral(".save");
    QDir().mkpath(QFileInfo(target).absolutePath());
    // The format has to be named, because Qt would otherwise take it from the suffix, and ".save"
    // stands for none.
    if (!icon.save(temporary, "PNG"))
        return;
    // QFile::rename does not replace an existing file, so the old icon has to go first. The new
    // one is complete on disk by then.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        // Clears the temporary file away, so that none is left in the images folder.
        QFile::remove(temporary);
        return;
    }
    tagIconLabel[tag - 1]->setPixmap(QPixmap::fromImage(icon));
}

// The five slots differ only in the number of their tag, which a clicked() signal cannot carry.
void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon1Clicked()
{
    SelectTagIcon(1);
}

void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon2Clicked()
{
    SelectTagIcon(2);
}

void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon3Clicked()
{
    SelectTagIcon(3);
}

void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon4Clicked()
{
    SelectTagIcon(4);
}

void ApplicationSettingsDialog::AdditionalPictureTagSelectIcon5Clicked()
{
    SelectTagIcon(5);
}

void ApplicationSettingsDialog::SmsServicePageSlot()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.smsapi.com/")));
}

// Closes the dialog without copying the controls or the local maps back, so edits held only there
// do not reach the settings.
void ApplicationSettingsDialog::CancelButtonClickedSlot()
{
    reject();
}

// The defaults go into the shared settings at once and the controls are then loaded from them.
// Save is not called here; that happens on OK.
void ApplicationSettingsDialog::ResetToDefaultClickedSlot()
{
    StoredSettings().SetDefaults();
    FillControlsFromSettings();
}

// Copies the controls into the shared settings, tells the open scene about changed tooth values,
// saves and closes with Accepted. Its counterpart is FillControlsFromSettings: a setting handled
// in just one of the two is either not shown or not stored.
void ApplicationSettingsDialog::OkButtonClickedSlot()
{
    ApplicationSettings::ApplicationSettings& s = StoredSettings();
    // Comes before the first write, so answering No leaves the settings as they were and the
    // dialog open. The limit sits a little under 1.0 so that rounding does not catch a value of
    // exactly 1: 0.99 asks, 1.0 does not.
    if (safetyZoneSpinBox && safetyZoneSpinBox->value() <= 0.999) {
        const QString text = tr("Safety zone is set bellow secure value (%1 mm). We do not recommend to use "
                                "it. Are you still want to "
                                "continue?")
                                 .arg(QLocale().toString(1.0, 'f', 2));
        if (QMessageBox::warning(nullptr, tr("Warning"), text, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
            return;
    }

    // If neither button is checked, which is how another stored value is shown, that value is
    // kept.
    if (dotSeparatorRadio->isChecked())
        s.decimalSeparator = 1;
    else if (systemSeparatorRadio->isChecked())
        s.decimalSeparator = 0;

    s.SetOffsetStep(static_cast<float>(offsetStepSpinBox->value()));
    s.maxPicturesWidth = maxPicturesWidthSpinBox->value();
    s.doNotCropPictures = doNotCropPicturesCheckBox->isChecked();
    s.doNotApplyForRTG = doNotApplyForRTGCheckBox->isChecked();
    s.maxPicturesHeight = maxPicturesHeightSpinBox->value();
    s.eyesDistanceInStereoMode = eyesDistanceSpinBox->value();
    // The cast loses nothing, as both boxes are limited to 0 to 255.
    s.maximumRedColorInStereoMode = static_cast<uint8_t>(maximumRedSpinBox->value());
    s.maximumCyanColorInStereoMode = static_cast<uint8_t>(maximumCyanSpinBox->value());
    s.initialSagitalViewRotation = initialSagitalRotationSpinBox->value();
    if (allowOnly1CopyCheckBox)
        s.allowOnly1Copy = allowOnly1CopyCheckBox->isChecked();
    s.showGridAtStartup = showGridAtStartupCheckBox->isChecked();
    s.showRuler = showRulerCheckBox->isChecked();
    s.showCoordinate = showCoordinateCheckBox->isChecked();
    s.exportToXml = exportToXmlCheckBox->isChecked();
    // Stored as true only if the box is ticked and usable. With the XML export off, a tick left in
    // the disabled box is stored as false.
    s.exportOcclusionToXml =
        exportOcclusionToXmlCheckBox->isChecked() && exportOcclusionToXmlCheckBox->isEnabled();
    s.displayPlanesAtTheEndOfTheMeasurements = displayPlanesCheckBox->isChecked();
    s.createParIndexSegments = createParIndexCheckBox->isChecked();
    if (disableUpdateCheckBox)
        s.disableUpdate = disableUpdateCheckBox->isChecked();
    s.showShiningModel = showShiningModelCheckBox->isChecked();
    s.showImplantsOutlineOnly = showImplantsOutlineOnlyCheckBox->isChecked();
    s.moveAndRotateImplantsIn3DView = moveAndRotateImplantsCheckBox->isChecked();
    s.showImportDICOMInformationDialog = showImportDICOMInformationCheckBox->isChecked();
    s.showTips = showTipsCheckBox->isChecked();
    s.openPathFlag = openPathCheckBox->isChecked();
    s.SetToothNumbering(toothNumberingComboBox->currentIndex());

    // An empty field does not overwrite the stored path; the flag above is stored in any case. The
    // update path is treated the same way.
    if (!openPathLineEdit->text().isEmpty())
        s.openPath = openPathLineEdit->text();
    s.updatePathFlag = updatePathCheckBox->isChecked();
    if (!updatePathLineEdit->text().isEmpty())
        s.updatePath = updatePathLineEdit->text();

    // The edited copies replace the stored maps as a whole. This is the step that makes the picks
    // of the color page take effect.
    s.colors = localColors;
    s.thickness = localThickness;
    s.planesSize = localPlanesSize;

    // The message only informs: it has no choice to cancel, and the remaining settings are written
    // after it.
    if (restartNeeded) {
        QMessageBox box(QMessageBox::Information, tr("Warning"),
                        tr("To apply settings please restart application"), QMessageBox::Ok, this);
        ModalRunner::Run(box);
    }

    s.allowModCustomWidget = allowModCustomWidgetCheckBox->isChecked();
    s.SetAllowEditTabs(allowEditTabsCheckBox->isChecked());
    s.SetShowInfoAboutNewVersion(showInfoAboutNewVersionCheckBox->isChecked());
    s.startCustomWidget = startCustomWidgetCheckBox->isChecked();
    s.gridXY = gridXYCheckBox->isChecked();
    s.gridYZ = gridYZCheckBox->isChecked();
    s.gridZX = gridZXCheckBox->isChecked();
    // The angles and positions are stored as typed. The change of axes and signs made by
    // PreviewPosition and PreviewRotation concerns the scene alone and must not be applied here.
    s.xRotGrid = static_cast<float>(rotationSpinBox[0]->value());
    s.yRotGrid = static_cast<float>(rotationSpinBox[1]->value());
    s.zRotGrid = static_cast<float>(rotationSpinBox[2]->value());
    s.xPosGrid = static_cast<float>(positionSpinBox[0]->value());
    s.yPosGrid = static_cast<float>(positionSpinBox[1]->value());
    s.zPosGrid = static_cast<float>(positionSpinBox[2]->value());
    s.rotationStep = static_cast<float>(rotationStepSpinBox->value());
    s.translationStep = static_cast<float>(translationStepSpinBox->value());
    s.softTissueMovementMultiplier = static_cast<float>(softTissueMultiplierSpinBox->value());
    if (safetyZoneSpinBox)
        s.safetyZoneSize = static_cast<float>(safetyZoneSpinBox->value());
    if (sharpenFactorComboBox)
        s.SetSharpenFactor(sharpenFactorComboBox->currentIndex());
    if (show3DObjectsOutlineCheckBox)
        s.show3DObjectsOutlineAnd2DProjection = show3DObjectsOutlineCheckBox->isChecked();
    if (mpiVisualizationCheckBox)
        s.mpiVisualizationEnabled = mpiVisualizationCheckBox->isChecked();
    s.doFrontMeasurement = doFrontMeasurementCheckBox->isChecked();

    // Pointers to the separate members, so that one loop can write the five tags. The order must
    // be the same as in the fill, or names would move from one tag to another.
    bool* const useTags[5] = {&s.useUserPictureTag1, &s.useUserPictureTag2, &s.useUserPictureTag3,
                              &s.useUserPictureTag4, &s.useUserPictureTag5};
    QString* const tagNames[5] = {&s.userPictureTag1, &s.userPictureTag2, &s.userPictureTag3,
                                  &s.userPictureTag4, &s.userPictureTag5};
    for (int tag = 0; tag < 5; ++tag) {
        *useTags[tag] = useTagCheckBox[tag]->isChecked();
        *tagNames[tag] = tagNameLineEdit[tag]->text();
    }

    // Hosts, mailboxes and the certificate path lose blanks at their ends, which copying often
    // brings along. User names and passwords are taken exactly as typed, since a blank can be part
    // of them.
    s.labFtpHost = labFtpHostLineEdit->text().trimmed();
    s.labFtpPort = labFtpPortSpinBox->value();
    s.labFtpUser = labFtpUserLineEdit->text();
    s.labFtpPassword = labFtpPasswordLineEdit->text();
    s.labFtpAllowPlain = labFtpAllowPlainCheckBox->isChecked();
    s.labCaFile = labCaFileLineEdit->text().trimmed();
    s.labFtpManagement = labFtpManagementCheckBox->isChecked();
    s.labApiHost = labApiHostLineEdit->text().trimmed();
    s.labSmtpHost = labSmtpHostLineEdit->text().trimmed();
    s.labSmtpUser = labSmtpUserLineEdit->text();
    s.labSmtpPassword = labSmtpPasswordLineEdit->text();
    s.labOrderMailbox = labOrderMailboxLineEdit->text().trimmed();
    s.updateHost = updateHostLineEdit->text().trimmed();
    s.feedbackMailbox = feedbackMailboxLineEdit->text().trimmed();
    s.feedbackSmtpHost = feedbackSmtpHostLineEdit->text().trimmed();
    s.feedbackSmtpPassword = feedbackSmtpPasswordLineEdit->text();

    // Runs over the stored table and not over the fields, so no entries are added, and an entry
    // without a field keeps its value. An emptied field counts as 0; "7,5" is read as 7.5.
    for (auto& entry : s.teeth) {
        const auto field = toothEdits.find(entry.first);
        if (field == toothEdits.end())
            continue;
        // A decimal comma typed by the user counts as a point.
        const double value = ReadDecimal(field.value()->text().replace(QLatin1Char(','), QLatin1Char('.')));
        // Only a value that differs is stored and reported, so the scene does no work for
        // untouched teeth. Without a study or an active scene the value is just stored.
        if (value != entry.second) {
            entry.second = value;
            // The open scene hears of every changed value.
            if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
                scene->ToothValueChanged(entry.first, value);
        }
    }
    s.SetBoneThickness(static_cast<float>(ReadDecimal(boneLineEdit->text())));

    s.measureementPlaneSize = static_cast<float>(measurementPlaneSizeSpinBox->value());
    s.measureementOpacity = static_cast<float>(measurementOpacitySpinBox->value());
    s.measureementDotSize = static_cast<float>(measurementDotSizeSpinBox->value());

    // Save comes after the last assignment so that it covers the whole set; accept then closes the
    // dialog.
    s.Save();
    accept();
}

} // namespace Components
} // namespace Mivo
