/*
 * Builds the side panel for placing brackets on the teeth of the active scene and turns each
 * control change into a call on the scene, its bracket part or the active bracket. UpdateFromStudy
 * is the way back: it reads the scene and writes the controls, with the updating flag raised so
 * that slots which test it do not take the refill for a user edit. The library and number choosers
 * are tied by position to libraryIds and listedNumbers, so each list has to be filled in step with
 * its combo box. Selecting a tooth makes its bracket the active one, and the editing slots then
 * act on that bracket. Tooth indices run from 0 to 31, with 0 to 15 the upper jaw and 16 to 31 the
 * lower.
 */
#include "components/tabwidgets/bracketstabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/wirecatalog.h"
#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketscenepart.h"
#include "components/brackets/bracketmesurementsfloatingwindow.h"
#include "components/brackets/bracketpositionhelper.h"
#include "components/dialogs/savefiledialog.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/toothedit.h"
#include "components/tabwidgets/appliancepanels.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "reports/geometryjobsavebracketsxml.h"
#include "reports/textprintouts.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

ApplicationSettings::ApplicationSettings& BracketsSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Decodes catalogue text with the system's 8-bit encoding, whatever the name suggests. A null
// pointer gives a null QString, so a missing catalogue entry adds nothing when texts are joined.
QString BracketsLatin(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

// A bracket that counts for acceptance, the used list and the send button.
bool IsUsable(const Brackets::Bracket* bracket)
{
    // Library id 0 stands for no bracket: PutOffBrackets applies library 0 to the teeth. An id of
    // 0 therefore fails here even if the bracket object exists and is marked as used.
    return bracket && bracket->IsComplete() && bracket->IsUsed() && bracket->GetLibraryID() > 0;
}

// Creates a button owned by its Qt parent. With a group given, the pointer is also appended there,
// without ownership, so that UpdateFromStudy can enable the group's members in one pass.
QPushButton* BracketsTabWidgetMakeButton(const QString& text, QWidget* parent,
                                         QList<QWidget*>* group = nullptr)
{
    auto* button = new QPushButton(text, parent);
    if (group)
        group->append(button);
    return button;
}

DoubleSpinBox* MakeEdit(QWidget* parent, double low, double high, double step, int decimals)
{
    auto* edit = new DoubleSpinBox(parent);
    edit->setRange(low, high);
    edit->setSingleStep(step);
    edit->setDecimals(decimals);
    return edit;
}

} // namespace

// Builds the groups from top to bottom, then makes the connections, then runs one refresh without
// a study. The connections come after the combo boxes are filled because the first addItem already
// changes the current index and would otherwise call slots on a half-built panel.
BracketsTabWidget::BracketsTabWidget(QWidget* parent) : ApplianceTabWidget(parent)
{
    setObjectName(QStringLiteral("BracketsTabWidget"));
    // Keeps the ids in catalogue order. Both library combo boxes are filled from this vector, so
    // an index in them can be turned back into an id.
    const int count = Brackets::GetNumberOfLibrary();
    for (int k = 0; k < count; ++k)
        libraryIds.push_back(Brackets::GetLibraryID(k));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(LayoutMargins());
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(LayoutSpacing());

    // Whole set.
    auto* setGroup = new QGroupBox(tr("Brackets set"), content);
    auto* setLayout = new QGridLayout(setGroup);
    setChooser = new QComboBox(setGroup);
    // The placeholder takes index 0, so in this box a set sits one place after its id in
    // libraryIds: item 3 is libraryIds[2]. The library chooser below has no placeholder and its
    // index matches directly.
    setChooser->addItem(tr("Select brackets set"));
    libraryChooser = new QComboBox(content);
    for (int id : libraryIds) {
        const QString name = BracketsLatin(Brackets::GetLibraryName(id)) + QLatin1Char(' ') +
                             BracketsLatin(Brackets::GetLibraryVersion(id));
        setChooser->addItem(name, id);
        libraryChooser->addItem(name, id);
    }
    // Kept out of setControls because its state depends on the chosen item: UpdateFromStudy
    // enables it when a real set, not the placeholder, is selected.
    applySetButton = BracketsTabWidgetMakeButton(tr("Apply"), setGroup);
    putOffButton = BracketsTabWidgetMakeButton(tr("Put off brackets"), setGroup, &setControls);
    copyButton = BracketsTabWidgetMakeButton(tr("Copy positions from..."), setGroup, &setControls);
    autoRotateCheckBox = new QCheckBox(tr("Auto rotate model"), setGroup);
    setControls << setChooser << autoRotateCheckBox;
    setLayout->addWidget(setChooser, 0, 0);
    setLayout->addWidget(applySetButton, 0, 1);
    setLayout->addWidget(putOffButton, 1, 0);
    setLayout->addWidget(copyButton, 1, 1);
    setLayout->addWidget(autoRotateCheckBox, 2, 0, 1, 2);
    layout->addWidget(setGroup);

    // Teeth.
    auto* teethGroup = new QGroupBox(tr("Teeth"), content);
    BuildTeethGrid(teethGroup, tr("Tooth %1"), QStringLiteral("ToothField"), 22, 34);
    layout->addWidget(teethGroup);

    // The active bracket.
    auto* bracketGroup = new QGroupBox(tr("Bracket"), content);
    auto* grid = new QGridLayout(bracketGroup);
    int row = 0;
    grid->addWidget(new QLabel(tr("Library:"), bracketGroup), row, 0);
    grid->addWidget(libraryChooser, row++, 1, 1, 2);
    numberChooser = new QComboBox(bracketGroup);
    grid->addWidget(new QLabel(tr("Bracket:"), bracketGroup), row, 0);
    grid->addWidget(numberChooser, row++, 1, 1, 2);
    torkChooser = new QComboBox(bracketGroup);
    grid->addWidget(new QLabel(tr("Torque:"), bracketGroup), row, 0);
    grid->addWidget(torkChooser, row++, 1, 1, 2);
    useCheckBox = new QCheckBox(tr("Use bracket"), bracketGroup);
    grid->addWidget(useCheckBox, row++, 0, 1, 3);
    distanceEdit = MakeEdit(bracketGroup, 0.0, 20.0, 0.1, 2);
    distanceEdit->setSuffix(tr(" mm"));
    grid->addWidget(new QLabel(tr("Distance to edge:"), bracketGroup), row, 0);
    grid->addWidget(distanceEdit, row++, 1, 1, 2);
    angulationEdit = MakeEdit(bracketGroup, -90.0, 90.0, 1.0, 1);
    angulationEdit->setSuffix(tr(" deg"));
    grid->addWidget(new QLabel(tr("Angulation:"), bracketGroup), row, 0);
    grid->addWidget(angulationEdit, row++, 1, 1, 2);
    distanceToPreviousEdit = MakeEdit(bracketGroup, -1.0, 30.0, 0.1, 2);
    distanceToPreviousEdit->setSuffix(tr(" mm"));
    grid->addWidget(new QLabel(tr("Distance to previous:"), bracketGroup), row, 0);
    grid->addWidget(distanceToPreviousEdit, row++, 1, 1, 2);
    // The order fixes the meaning of axisCheckBoxes: index 0 is X, 1 is Y and 2 is Z. The
    // connections and UpdateFromStudy rely on it.
    const char* const axisNames[3] = {"X", "Y", "Z"};
    auto* axes = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        axisCheckBoxes[i] = new QCheckBox(QLatin1String(axisNames[i]), bracketGroup);
        axes->addWidget(axisCheckBoxes[i]);
    }
    grid->addLayout(axes, row++, 0, 1, 3);
    acceptButton = BracketsTabWidgetMakeButton(tr("Accept"), bracketGroup);
    resetButton = BracketsTabWidgetMakeButton(tr("Reset"), bracketGroup);
    refineButton = BracketsTabWidgetMakeButton(tr("On refine"), bracketGroup);
    grid->addWidget(acceptButton, row, 0);
    grid->addWidget(resetButton, row, 1);
    grid->addWidget(refineButton, row++, 2);

    // The refined placement: the section position and the edge distance, and the offset.
    param2Edit = MakeEdit(bracketGroup, 0.01, 0.99, 0.01, 2);
    param3Edit = MakeEdit(bracketGroup, 1.0, 20.0, 0.1, 2);
    param3Edit->setSuffix(tr(" mm"));
    // The refinement fields and the offset buttons each get a container widget, so that
    // UpdateFromStudy can show, hide or disable them together with their labels through
    // refineControls.
    auto* refineValues = new QWidget(bracketGroup);
    auto* refineValuesLayout = new QGridLayout(refineValues);
    refineValuesLayout->setContentsMargins(0, 0, 0, 0);
    refineValuesLayout->addWidget(new QLabel(tr("Section position:"), refineValues), 0, 0);
    refineValuesLayout->addWidget(param2Edit, 0, 1);
    refineValuesLayout->addWidget(new QLabel(tr("Edge distance:"), refineValues), 1, 0);
    refineValuesLayout->addWidget(param3Edit, 1, 1);
    auto* offsetButtons = new QWidget(bracketGroup);
    auto* offsetLayout = new QHBoxLayout(offsetButtons);
    offsetLayout->setContentsMargins(0, 0, 0, 0);
    moveInButton = BracketsTabWidgetMakeButton(tr("In"), offsetButtons);
    moveOutButton = BracketsTabWidgetMakeButton(tr("Out"), offsetButtons);
    moveLeftButton = BracketsTabWidgetMakeButton(tr("Left"), offsetButtons);
    offsetLayout->addWidget(moveInButton);
    offsetLayout->addWidget(moveOutButton);
    offsetLayout->addWidget(moveLeftButton);
    refineControls[0] = refineValues;
    refineControls[1] = offsetButtons;
    grid->addWidget(refineValues, row++, 0, 1, 3);
    grid->addWidget(offsetButtons, row++, 0, 1, 3);
    catalogueBox = new QTextEdit(bracketGroup);
    catalogueBox->setReadOnly(true);
    catalogueBox->setMaximumHeight(48);
    grid->addWidget(catalogueBox, row++, 0, 1, 3);
    measurementsButton = BracketsTabWidgetMakeButton(tr("Bracket measurements"), bracketGroup);
    // Being checkable, the button holds the open or closed state of the measurements window; the
    // toggled handler at the end of the constructor shows or hides the window to match.
    measurementsButton->setCheckable(true);
    grid->addWidget(measurementsButton, row++, 0, 1, 3);
    layout->addWidget(bracketGroup);

    // Acceptance and the wires.
    auto* finishGroup = new QGroupBox(tr("Accept and wires"), content);
    auto* finish = new QGridLayout(finishGroup);
    // Accept all belongs to setControls, while the two jaw buttons do not: those are enabled at
    // the end of UpdateFromStudy according to what each jaw holds.
    acceptAllButton = BracketsTabWidgetMakeButton(tr("Accept all"), finishGroup, &setControls);
    acceptUpperButton = BracketsTabWidgetMakeButton(tr("Accept upper brakcets"), finishGroup);
    acceptLowerButton = BracketsTabWidgetMakeButton(tr("Accept lower brakcets"), finishGroup);
    onWireCheckBox = new QCheckBox(tr("Brackets on wires"), finishGroup);
    putOnWireButtons[0] = BracketsTabWidgetMakeButton(tr("Put on wire, check collisions"), finishGroup);
    putOnWireButtons[1] = BracketsTabWidgetMakeButton(tr("Put on wire, reset positions"), finishGroup);
    usedListButton = BracketsTabWidgetMakeButton(tr("Used bracket list"), finishGroup, &setControls);
    catalogueListButton = BracketsTabWidgetMakeButton(tr("Catalogue listing"), finishGroup, &setControls);
    sendButton = BracketsTabWidgetMakeButton(tr("Send model to server!"), finishGroup);
    xmlButton = BracketsTabWidgetMakeButton(tr("Generate XML"), finishGroup);
    finish->addWidget(acceptAllButton, 0, 0, 1, 2);
    finish->addWidget(acceptUpperButton, 1, 0);
    finish->addWidget(acceptLowerButton, 1, 1);
    finish->addWidget(onWireCheckBox, 2, 0, 1, 2);
    // The two long wire commands a row each: side by side their translations need more
    // than the dock's width.
    finish->addWidget(putOnWireButtons[0], 3, 0, 1, 2);
    finish->addWidget(putOnWireButtons[1], 4, 0, 1, 2);
    finish->addWidget(usedListButton, 5, 0);
    finish->addWidget(catalogueListButton, 5, 1);
    finish->addWidget(sendButton, 6, 0, 1, 2);
    finish->addWidget(xmlButton, 7, 0, 1, 2);
    // Shown by the window only while a laboratory is configured to receive the model.
    sendButton->hide();
    layout->addWidget(finishGroup);
    layout->addStretch(1);

    // The helper starts hidden. SelectTooth shows it when a tooth mark is picked, and its Rotate
    // and Move signals come back to this tab as steps for the active bracket.
    positionWidget = new BracketPositionHelper(this);
    positionWidget->hide();
    measurementsWindow = new BracketMesurementsFloatingWindow(this);
    // Qt::Tool turns the child into a floating window of its own, while this tab remains its
    // parent and still deletes it.
    measurementsWindow->setWindowFlags(Qt::Tool);
    measurementsWindow->hide();

    // EditFocusInSlot has two overloads, so each connection names the one it wants. A number field
    // ends in SelectTooth with fromMark false, a tooth mark with fromMark true.
    for (MeasurementEdit* field : toothFields)
        connect(field, &MeasurementEdit::FocusIn, this,
                qOverload<MeasurementEdit*>(&BracketsTabWidget::EditFocusInSlot));
    for (ToothEdit* mark : toothMarks)
        connect(mark, &ToothEdit::FocusIn, this, qOverload<ToothEdit*>(&BracketsTabWidget::EditFocusInSlot));
    connect(setChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::ApplyBracketSetChangedSlot);
    connect(applySetButton, &QPushButton::clicked, this, &BracketsTabWidget::OnSelectedSetChangedSlot);
    connect(libraryChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketSetChangedSlot);
    connect(numberChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketNrChangedSlot);
    connect(torkChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketTorkChangedSlot);
    connect(useCheckBox, &QCheckBox::stateChanged, this, &BracketsTabWidget::UseBracketChangedSlot);
    connect(axisCheckBoxes[0], &QCheckBox::stateChanged, this, &BracketsTabWidget::XAxisChangedSlot);
    connect(axisCheckBoxes[1], &QCheckBox::stateChanged, this, &BracketsTabWidget::YAxisChangedSlot);
    connect(axisCheckBoxes[2], &QCheckBox::stateChanged, this, &BracketsTabWidget::ZAxisChangedSlot);
    connect(autoRotateCheckBox, &QCheckBox::stateChanged, this,
            &BracketsTabWidget::AutoRotateModelChangedSlot);
    connect(onWireCheckBox, &QCheckBox::stateChanged, this, &BracketsTabWidget::ShowBracketOnWireChangedSlot);
    // The numeric fields are connected through the two-argument valueChanged. Its second value,
    // record, is passed on to the scene call by each slot, so the scene learns how the change is
    // to be treated.
    connect(distanceEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::DistanseEditChangedSlot);
    connect(param2Edit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::Param2EditValueChangedSlot);
    connect(param3Edit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::Param3EditValueChangedSlot);
    connect(angulationEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::AngulationEditValueChangedSlot);
    connect(distanceToPreviousEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::DistanseToPreviousEditValueChangedSlot);
    connect(acceptButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptBracketButtonClickedSlot);
    connect(resetButton, &QPushButton::clicked, this, &BracketsTabWidget::ResetBracketButtonClickedSlot);
    connect(refineButton, &QPushButton::clicked, this, &BracketsTabWidget::AfterPositionModeClickedSlot);
    connect(moveInButton, &QPushButton::clicked, this, &BracketsTabWidget::MoveInClickedSlot);
    connect(moveOutButton, &QPushButton::clicked, this, &BracketsTabWidget::MoveOutClickedSlot);
    connect(moveLeftButton, &QPushButton::clicked, this, &BracketsTabWidget::MoveLeftClickedSlot);
    connect(putOnWireButtons[0], &QPushButton::clicked, this,
            &BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot);
    connect(putOnWireButtons[1], &QPushButton::clicked, this,
            &BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot);
    connect(acceptAllButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptAllClickedSlot);
    connect(acceptUpperButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptUpperClickedSlot);
    connect(acceptLowerButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptLowerClickedSlot);
    connect(usedListButton, &QPushButton::clicked, this, &BracketsTabWidget::UsedBracketListClickedSlot);
    connect(catalogueListButton, &QPushButton::clicked, this, &BracketsTabWidget::PrepareJuxtaposition);
    connect(sendButton, &QPushButton::clicked, this,
            &BracketsTabWidget::OnSendModelOnServerPushButtonClicked);
    connect(xmlButton, &QPushButton::clicked, this, &BracketsTabWidget::GenerateXMLClickedSlot);
    connect(copyButton, &QPushButton::clicked, this, &BracketsTabWidget::CopyPoistionFrom);
    connect(putOffButton, &QPushButton::clicked, this, &BracketsTabWidget::PutOffBrackets);
    connect(positionWidget, &BracketPositionHelper::Rotate, this, &BracketsTabWidget::BracketRotate);
    connect(positionWidget, &BracketPositionHelper::MoveUpDown, this, &BracketsTabWidget::BracketMoveUpDown);
    connect(positionWidget, &BracketPositionHelper::MoveLeftRight, this,
            &BracketsTabWidget::BracketMoveLeftRight);
    // The scene is looked up when the window opens, not when the tab is built, because the active
    // scene can change between two openings.
    connect(measurementsButton, &QPushButton::toggled, this, [this](bool on) {
        if (on) {
            measurementsWindow->SetGeometry(Scene());
            measurementsWindow->show();
            measurementsWindow->raise();
        } else {
            measurementsWindow->hide();
        }
    });

    // Must stay last: it touches nearly every control made above. Without a study there is no
    // scene, so the panel starts disabled.
    UpdateFromStudy(nullptr);
}

// The active tooth is kept in the scene's parameters and not in the tab, so changing the scene
// also changes which bracket the controls edit.
int BracketsTabWidget::ActiveToothOf(const Geometry::Geometry& scene) const
{
    return scene.GetParameters().activeBracketTooth;
}

// Gives null without a scene or when the active tooth has no bracket. A non-null result therefore
// also proves that Scene() is not null, which the offset slots rely on.
Brackets::Bracket* BracketsTabWidget::ActiveBracket() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? Brackets::PartOf(scene).GetToothBracketByIndex(ActiveToothOf(*scene)) : nullptr;
}

void BracketsTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

void BracketsTabWidget::HidePositionWidget()
{
    positionWidget->hide();
}

// Used by UpdateFromStudy in two cases: when there is no usable scene or no library, and when the
// first model set is active. It changes the enabled state and leaves the values in the fields.
void BracketsTabWidget::DisableEverything()
{
    DisableTeeth();
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a braced list could not deduce one common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             setChooser,         applySetButton,    libraryChooser,         numberChooser,
             torkChooser,        useCheckBox,       acceptButton,           resetButton,
             refineButton,       axisCheckBoxes[0], axisCheckBoxes[1],      axisCheckBoxes[2],
             autoRotateCheckBox, onWireCheckBox,    putOnWireButtons[0],    putOnWireButtons[1],
             distanceEdit,       angulationEdit,    distanceToPreviousEdit, param2Edit,
             param3Edit,         refineControls[0], refineControls[1],      catalogueBox,
             sendButton,         acceptUpperButton, acceptLowerButton,      acceptAllButton,
             copyButton,         putOffButton,      usedListButton,         catalogueListButton,
             measurementsButton})
        widget->setEnabled(false);
    // Disabling alone would leave the refinement rows on screen, so they are hidden too. They come
    // back once a refined, unaccepted bracket is active.
    refineControls[0]->hide();
    refineControls[1]->hide();
}

// Reloads the panel from the given study, which may be null, and remembers it for later calls.
// Other slots call it with the current study simply to refresh. The order matters: values and
// enabled states first, then the tooth numbering, then the override for the first model set, and
// last the jaw buttons, which depend on acceptance.
void BracketsTabWidget::UpdateFromStudy(Studies::Study* value)
{
    study = value;
    if (!study)
        positionWidget->hide();
    Geometry::Geometry* scene = Scene();
    // Two entries mean the placeholder plus at least one library. With no library installed there
    // is nothing to place, and the panel is disabled even though a scene exists.
    const bool usable = scene && setChooser->count() >= 2;
    if (usable) {
        // From here on, setting a value emits the same signals as a user edit. The flag lets slots
        // such as UseBracketNrChangedSlot return at once instead of writing the value back into
        // the bracket.
        updating = true;
        bool activeShown = false;
        bool firstEnabled = true;
        const int activeTooth = ActiveToothOf(*scene);
        // The callback decides per tooth whether it is enabled. On the first enabled tooth it also
        // enables the set-wide controls, once per refresh, and brings the send button up to date.
        const bool activeFound = ShowTeeth(activeTooth, [&](int tooth) {
            Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
            // While teeth are being measured every tooth counts as enabled, since brackets may not
            // be complete at that point.
            const bool enabled =
                (bracket && bracket->IsComplete()) || Brackets::PartOf(scene).IsToothMeasuringMode();
            if (enabled && firstEnabled) {
                firstEnabled = false;
                for (QWidget* widget : setControls)
                    widget->setEnabled(true);
                UpdateSendModelButton();
            }
            return enabled;
        });
        Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(activeTooth);
        // A bracket can exist on a tooth that the grid did not report as the active one.
        // Angulation and the use box are then left alone, and the use box is disabled further down
        // because activeShown stays false.
        if (bracket && activeFound) {
            angulationEdit->SetValue(bracket->GetSettings().GetAngulation());
            useCheckBox->setChecked(bracket->IsUsed());
            activeShown = true;
        }
        applySetButton->setEnabled(setChooser->currentIndex() > 0);
        autoRotateCheckBox->setChecked(BracketsSettings().autoRotateModelBracket);
        onWireCheckBox->setChecked(scene->AreBracketsShownOnWires());
        onWireCheckBox->setEnabled(scene->Picking().IsSegmentationFinished());
        // Both wire commands follow the box that was set two lines earlier, so they are available
        // only while brackets are shown on the wires. The box has to be set before it is read
        // here.
        putOnWireButtons[0]->setEnabled(onWireCheckBox->isChecked());
        putOnWireButtons[1]->setEnabled(onWireCheckBox->isChecked());

        // Three states govern the locks. An unused bracket locks the edits, acceptance and reset.
        // An accepted one locks the edits but keeps Accept and Reset. A refined one locks library,
        // number, torque, edge distance and the X and Y boxes, but leaves angulation, the Z box
        // and the refinement fields open. For a used, refined, unaccepted bracket, for example,
        // the angulation field is enabled and the library chooser is not.
        if (bracket) {
            const bool used = bracket->IsUsed();
            const bool accepted = bracket->IsAccepted();
            const bool refined = bracket->IsRefined();
            distanceToPreviousEdit->SetValue(bracket->GetSettings().GetWireValue());
            acceptButton->setText(accepted ? tr("Unaccept") : tr("Accept"));
            refineButton->setText(refined ? tr("Off refine") : tr("On refine"));
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{libraryChooser, numberChooser, torkChooser, distanceEdit,
                                                 axisCheckBoxes[0], axisCheckBoxes[1]})
                widget->setEnabled(used && !accepted && !refined);
            for (QWidget* widget : std::initializer_list<QWidget*>{angulationEdit, axisCheckBoxes[2],
                                                                   refineButton, refineControls[0],
                                                                   refineControls[1], param2Edit, param3Edit})
                widget->setEnabled(used && !accepted);
            // These depend on use alone, so that an accepted bracket can still be unaccepted,
            // reset or measured.
            acceptButton->setEnabled(used);
            resetButton->setEnabled(used);
            measurementsButton->setEnabled(used);
            catalogueBox->setEnabled(true);
            // Besides a used bracket this field needs the brackets to be shown on the wires,
            // because its value is the bracket's wire value.
            distanceToPreviousEdit->setEnabled(used && scene->AreBracketsShownOnWires());
            refineControls[0]->setVisible(refined && !accepted);
            refineControls[1]->setVisible(refined && !accepted);
            param2Edit->SetValue(bracket->GetSettings().GetSectionPosition());
            param3Edit->SetValue(bracket->GetSettings().GetEdgeDistance());
            // Compared in double precision with the float 0.1.
            if (std::abs(distanceEdit->value() - static_cast<double>(bracket->GetContourHeight())) >
                static_cast<double>(0.1f))
                distanceEdit->SetValue(bracket->GetContourHeight());
            // A bracket whose library is not in the list, such as one with id 0, falls back to the
            // first entry.
            const auto library = std::find(libraryIds.begin(), libraryIds.end(), bracket->GetLibraryID());
            // If the index changes, the signal reaches UseBracketSetChangedSlot even during a
            // refresh, and that slot refills the bracket numbers before doing anything else. By
            // the next step listedNumbers already belongs to this library.
            libraryChooser->setCurrentIndex(
                library == libraryIds.end() ? 0 : static_cast<int>(library - libraryIds.begin()));
            // The greatest listed number not above the bracket's number.
            int item = 0;
            if (!listedNumbers.empty()) {
                // Starts from the last entry, which is right when no listed number is above the
                // bracket's number.
                item = static_cast<int>(listedNumbers.size()) - 1;
                for (size_t i = 0; i < listedNumbers.size(); ++i)
                    if (listedNumbers[i] > bracket->GetBracketNr()) {
                        // The first number above the wanted one has been reached, so the entry
                        // before it is taken. With 0, 1, 2, 4 listed and bracket number 3, the
                        // loop stops at 4 and picks 2. A number below the first entry gives entry
                        // 0. This needs listedNumbers in ascending order, as FillBracketNumbers
                        // builds it.
                        item = i == 0 ? 0 : static_cast<int>(i) - 1;
                        break;
                    }
            }
            numberChooser->setCurrentIndex(item);
            // The number slot returns early during a refresh, so the torques have to be filled
            // here. It must happen after both choosers are set, since FillTorks reads them, and
            // before the torque index is selected, since filling clears the list.
            FillTorks();
            torkChooser->setCurrentIndex(bracket->GetTorkIndex());
            axisCheckBoxes[0]->setChecked(bracket->IsXAxis());
            axisCheckBoxes[1]->setChecked(bracket->IsYAxis());
            axisCheckBoxes[2]->setChecked(bracket->IsZAxis());
            // Two lines: the catalogue number and, below it, the additional information.
            catalogueBox->setPlainText(QString::fromStdString(bracket->GetCatalogNr()) + QLatin1Char('\n') +
                                       QString::fromStdString(bracket->GetCatalogNrAdditonalInfo()));
        } else {
            for (QWidget* widget : std::initializer_list<QWidget*>{
                     libraryChooser, numberChooser, torkChooser, distanceEdit, axisCheckBoxes[0],
                     axisCheckBoxes[1], angulationEdit, axisCheckBoxes[2], refineButton, refineControls[0],
                     refineControls[1], acceptButton, resetButton, distanceToPreviousEdit,
                     measurementsButton})
                widget->setEnabled(false);
            refineControls[0]->hide();
            refineControls[1]->hide();
        }
        // Independent of the used state, unlike the other bracket controls, so that a bracket that
        // was switched off can be switched on again.
        useCheckBox->setEnabled(activeShown);
    } else {
        DisableEverything();
    }

    // Tooth numbers by the chosen numbering system; every tooth can carry a bracket.
    updating = true;
    // Runs on both paths, so the tooth numbers are right even when the panel is disabled. The flag
    // is raised again just before it because the disabled path never set it.
    ShowNumbering([](int) { return true; });
    // Brackets are edited only on a later model set.
    if (study && study->GetActiveGeometryIndex() == 0)
        DisableEverything();
    // What follows only changes button texts and enabled states, which no slot of this tab listens
    // to.
    updating = false;

    // Read after the refill so the captions match the current brackets. A jaw without a usable
    // bracket also reports true, which is why the loop below separately looks for usable ones
    // before enabling the buttons.
    const bool upper = AreUpperBracketsAccepted();
    const bool lower = AreLowerBracketsAccepted();
    acceptUpperButton->setText(upper ? tr("Unaccept upper brakcets") : tr("Accept upper brakcets"));
    acceptLowerButton->setText(lower ? tr("Unaccept lower brakcets") : tr("Accept lower brakcets"));
    bool anyUpper = false;
    bool anyLower = false;
    if (Geometry::Geometry* scene2 = Scene())
        for (int tooth = 0; tooth < 32; ++tooth)
            if (IsUsable(Brackets::PartOf(scene2).GetToothBracketByIndex(tooth)))
                (tooth < 16 ? anyUpper : anyLower) = true;
    // Repeats the condition of the first model set, because the two jaw buttons are enabled after
    // DisableEverything has run and would otherwise come back to life there.
    const bool editable = usable && study && study->GetActiveGeometryIndex() != 0;
    acceptUpperButton->setEnabled(editable && anyUpper);
    acceptLowerButton->setEnabled(editable && anyLower);
}

// Enables the send button as soon as one usable bracket is accepted and returns that same answer.
// It has to be called after a change of acceptance, since accepting or unaccepting a single
// bracket can tip the result. Without a scene it returns false and leaves the button as it is.
bool BracketsTabWidget::UpdateSendModelButton()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    bool any = false;
    // The search ends at the first match, as one accepted bracket is enough.
    for (int tooth = 0; tooth < 32 && !any; ++tooth) {
        Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
        any = IsUsable(bracket) && bracket->IsAccepted();
    }
    sendButton->setEnabled(any);
    sendButton->setText(tr("Send model to server!"));
    return any;
}

// Checks the half-open range from firstTooth up to but not including endTooth. Teeth without a
// usable bracket are passed over, so a jaw with none counts as accepted; callers that care must
// test for usable brackets themselves.
bool BracketsTabWidget::AreJawBracketsAccepted(int firstTooth, int endTooth)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return false;
    for (int tooth = firstTooth; tooth < endTooth; ++tooth) {
        Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
        if (IsUsable(bracket) && !bracket->IsAccepted())
            return false;
    }
    return true;
}

bool BracketsTabWidget::AreUpperBracketsAccepted()
{
    return AreJawBracketsAccepted(0, 16);
}

bool BracketsTabWidget::AreLowerBracketsAccepted()
{
    return AreJawBracketsAccepted(16, 32);
}

// Rebuilds the number chooser and listedNumbers together for the chosen library, so that position
// i in one is position i in the other. Both are left empty if no library is selected. Teeth are
// visited in ascending order, which the search in UpdateFromStudy depends on.
void BracketsTabWidget::FillBracketNumbers()
{
    // The earlier flag value is saved and restored rather than cleared, because this can run
    // inside a refresh that still needs the flag raised.
    const bool previous = updating;
    updating = true;
    numberChooser->clear();
    listedNumbers.clear();
    const int index = libraryChooser->currentIndex();
    if (!libraryIds.empty() && index >= 0 && index < static_cast<int>(libraryIds.size())) {
        const int library = libraryIds[static_cast<size_t>(index)];
        for (int tooth = 0; tooth < 32; ++tooth) {
            // Each quadrant takes eight consecutive indices, so this skips 7, 15, 23 and 31.
            if (tooth % 8 == 7)
                continue; // third molars are never offered
            // Torque 0 serves as the test: a tooth is offered when the library has at least that
            // first variant for it.
            if (!Brackets::IsBracketAvalible(library, tooth, 0))
                continue;
            // Indices 0 to 7 and 24 to 31 are on the right side, 8 to 23 on the left. The side is
            // added to the tooth name in the list.
            const bool right = tooth < 8 || tooth >= 24;
            numberChooser->addItem(AppliancePanels::FdiName(tooth) + (right ? tr(" (right)") : tr(" (left)")),
                                   tooth);
            listedNumbers.push_back(tooth);
        }
    }
    updating = previous;
}

// Lists the torques for the library and number now selected, so both choosers must be set first.
// The list stays empty when either has no valid selection. The flag is saved and restored as in
// FillBracketNumbers, which keeps clearing and filling from changing the bracket's torque.
void BracketsTabWidget::FillTorks()
{
    const bool previous = updating;
    updating = true;
    torkChooser->clear();
    // An empty combo box reports -1, hence the lower bound checks on both indices before they are
    // used in the vectors.
    const int libraryIndex = libraryChooser->currentIndex();
    const int numberIndex = numberChooser->currentIndex();
    if (!libraryIds.empty() && !listedNumbers.empty() && libraryIndex >= 0 &&
        libraryIndex < static_cast<int>(libraryIds.size()) && numberIndex >= 0 &&
        numberIndex < static_cast<int>(listedNumbers.size())) {
        const int library = libraryIds[static_cast<size_t>(libraryIndex)];
        const int number = listedNumbers[static_cast<size_t>(numberIndex)];
        const int count = Brackets::GetNumberOfAvalibleTorks(library, number);
        for (int i = 0; i < count; ++i)
            torkChooser->addItem(BracketsLatin(Brackets::GetNameOfTork(library, number, i)));
    }
    updating = previous;
}

// Makes a tooth's bracket the active one and shows the brackets. It does nothing during a refresh
// or while the tab is hidden, so focus moving between fields at those moments cannot change the
// selection.
void BracketsTabWidget::SelectTooth(int tooth, bool fromMark)
{
    if (updating || !visible || !Scene())
        return;
    Geometry::Geometry* scene = Scene();
    // The keyboard is read at the moment of the click and passed on before the bracket is
    // activated. Only a tooth mark does this; focus in a number field leaves the state alone.
    if (fromMark)
        scene->Picking().SetShiftPressed(QApplication::keyboardModifiers() & Qt::ShiftModifier);
    scene->SetMode(1);
    Brackets::PartOf(scene).SetActiveBracket(tooth);
    scene->Display().SetShowBrackets(true, false, nullptr);
    // An empty list means the numbers have not been loaded yet. They are filled before the
    // refresh, because the refresh looks the bracket's number up in that list.
    if (listedNumbers.empty()) {
        FillBracketNumbers();
        UpdateFromStudy(study);
        FillTorks();
    }
    if (fromMark)
        positionWidget->show();
    else
        UpdateFromStudy(study);
}

void BracketsTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (edit)
        SelectTooth(edit->GetCode(), false);
}

void BracketsTabWidget::EditFocusInSlot(ToothEdit* edit)
{
    if (edit)
        SelectTooth(edit->GetToothIndex(), true);
}

// Follows the tab being shown or hidden and tells the scene through the callback. Hiding always
// closes the position helper, even if the visibility did not change, since it is a separate aid
// that makes no sense without the tab. The warnings come only when the tab has just become
// visible, not on repeated calls.
void BracketsTabWidget::visibilityChangedSlot(bool shown)
{
    const bool changed =
        ChangeVisibility(shown, [shown](Geometry::Geometry& scene) { scene.Panels().ShowIPATab(shown); });
    if (!shown) {
        positionWidget->hide();
        return;
    }
    if (!changed)
        return;
    // The callback defines what a prepared tooth means for this tab: it has a bracket and that
    // bracket is complete.
    WarnIfUnusable(tr("Warning!"),
                   tr("Tooth brackets libraries are not installed. IPA will not work from this reason."),
                   tr("Teeth do not have a measurements. IPA will not work from this reason."),
                   [](Geometry::Geometry& scene, int tooth) {
                       Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
                       return bracket && bracket->IsComplete();
                   });
}

// The new state is read from the box itself, so the signal's argument is not needed. The axis
// slots below work the same way.
void BracketsTabWidget::UseBracketChangedSlot(int)
{
    EditAppliance(ActiveBracket(), [this](Brackets::Bracket& bracket) {
        bracket.SetUseBracket(useCheckBox->isChecked(), nullptr, true);
    });
}

// Handles a new choice in the library chooser. The numbers are refilled first and without testing
// the updating flag, because UpdateFromStudy counts on that when it selects a library. The two
// callbacks given to ReplaceSet cover a change of one tooth's bracket and a change across the
// chosen jaws.
void BracketsTabWidget::UseBracketSetChangedSlot(int index)
{
    FillBracketNumbers();
    ReplaceSet(
        index, tr("Select brackets set to:"), tr("Replace bracket on:"), tr("Bracket position: "),
        [](Geometry::Geometry& scene, int library, int tooth, bool defaultPosition) {
            // The library goes to the scene's active bracket, and the placement is reset
            // afterwards, so that the reset works on the new bracket.
            Brackets::PartOf(scene).SetActiveBracketLibrary(library);
            if (defaultPosition)
                if (Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth))
                    bracket->ResetPlacement(scene.GetToothObject(tooth));
        },
        [](Geometry::Geometry& scene, int library, bool upper, bool lower, bool defaultPosition) {
            Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(library, upper, lower, defaultPosition,
                                                                  nullptr);
        });
}

// Translates the list position into a tooth index before passing it on. If a library offers every
// tooth, position 7 is index 8, since 7 is skipped. The bounds check covers the -1 an emptied
// combo box reports.
void BracketsTabWidget::UseBracketNrChangedSlot(int index)
{
    if (updating || !Scene() || index < 0 || index >= static_cast<int>(listedNumbers.size()))
        return;
    Brackets::PartOf(Scene()).SetActiveBracketNr(listedNumbers[static_cast<size_t>(index)]);
    // The torques on offer depend on the number as well as the library, so they are listed again
    // for the new choice.
    FillTorks();
}

// Index -1 comes from an emptied list and is no choice, so it is dropped before the scene is
// touched.
void BracketsTabWidget::UseBracketTorkChangedSlot(int index)
{
    if (index < 0)
        return;
    EditScene([&](Geometry::Geometry& scene) {
        const int tooth = ActiveToothOf(scene);
        if (Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth))
            bracket->SetTorkIndex(index, scene.GetToothObject(tooth), true);
    });
}

// Applies the set chosen at the top to both jaws with default positions. Valid indices run from 1
// to the number of libraries because of the placeholder; with 3 libraries, index 3 uses
// libraryIds[2].
void BracketsTabWidget::OnSelectedSetChangedSlot()
{
    Geometry::Geometry* scene = Scene();
    const int index = setChooser->currentIndex();
    if (!scene || index < 1 || index > static_cast<int>(libraryIds.size()))
        return;
    Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(libraryIds[static_cast<size_t>(index - 1)], true,
                                                          true, true, nullptr);
    // Returning to the placeholder fires ApplyBracketSetChangedSlot, which refreshes the panel
    // from the changed brackets and disables Apply until another set is chosen.
    setChooser->setCurrentIndex(0);
    scene->Display().SetShowBrackets(true, false, nullptr);
}

void BracketsTabWidget::XAxisChangedSlot(int)
{
    EditAppliance(ActiveBracket(),
                  [this](Brackets::Bracket& bracket) { bracket.SetXAxis(axisCheckBoxes[0]->isChecked()); });
}

void BracketsTabWidget::YAxisChangedSlot(int)
{
    EditAppliance(ActiveBracket(),
                  [this](Brackets::Bracket& bracket) { bracket.SetYAxis(axisCheckBoxes[1]->isChecked()); });
}

void BracketsTabWidget::ZAxisChangedSlot(int)
{
    EditAppliance(ActiveBracket(),
                  [this](Brackets::Bracket& bracket) { bracket.SetZAxis(axisCheckBoxes[2]->isChecked()); });
}

void BracketsTabWidget::AutoRotateModelChangedSlot(int)
{
    StoreAutoRotate();
}

// Passes the typed distance for the active tooth to RepositionBracket, which takes the record flag
// as 1 or 0 instead of a bool.
void BracketsTabWidget::DistanseEditChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).RepositionBracket(ActiveToothOf(scene), value, record ? 1 : 0);
    });
}

// This field holds the section position: UpdateFromStudy fills it from GetSectionPosition,
// although the call here speaks of a height.
void BracketsTabWidget::Param2EditValueChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).SetActiveBracketHeight(static_cast<float>(value), record);
    });
}

// The counterpart for the edge distance, which UpdateFromStudy reads back with GetEdgeDistance.
void BracketsTabWidget::Param3EditValueChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).SetActiveBracketParam3(static_cast<float>(value), record);
    });
}

void BracketsTabWidget::AngulationEditValueChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).SetActiveBracketAngulation(static_cast<float>(value), record);
    });
}

// UpdateFromStudy reads this value back with GetWireValue, and enables the field only while
// brackets are shown on the wires.
void BracketsTabWidget::DistanseToPreviousEditValueChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).SetActiveBracketDistanceToPrevious(static_cast<float>(value), record);
    });
}

// Flips the acceptance of the active bracket. The send button is checked afterwards because this
// may have been the first or the last accepted bracket.
void BracketsTabWidget::AcceptBracketButtonClickedSlot()
{
    if (!Scene())
        return;
    if (Brackets::Bracket* bracket = ActiveBracket())
        bracket->SetAccepted(!bracket->IsAccepted());
    UpdateSendModelButton();
}

// Places the active bracket anew on its own tooth object, then checks the send button again.
void BracketsTabWidget::ResetBracketButtonClickedSlot()
{
    if (!Scene())
        return;
    const int tooth = Scene()->GetParameters().activeBracketTooth;
    if (Brackets::Bracket* bracket = Brackets::PartOf(Scene()).GetToothBracketByIndex(tooth))
        bracket->ResetPlacement(Scene()->GetToothObject(tooth));
    UpdateSendModelButton();
}

// Proposes a file name taken from the opened study, asks for the target and writes the scene's
// brackets there. A cancelled dialog gives an empty name, and then nothing is written.
void BracketsTabWidget::GenerateXMLClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    QString name = QString::fromStdWString(study->openedFileName);
    // Accepts both kinds of separator and takes the later one. If there is none the result is -1
    // and mid(0) keeps the whole name.
    const int slash = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    name = name.mid(slash + 1);
    // The last dot starts the suffix, so "C:\cases\case.1.stl" becomes "case.1.xml". A name
    // without a dot simply gets the suffix added.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    name = (dot >= 0 ? name.left(dot) : name) + QStringLiteral(".xml");
    const QString start = QString::fromStdWString(BracketsSettings().GetOpenPath()) + name;
    const QString chosen = GetSaveFileNameWithSuffix(this, tr("Save brackets XML as"), start,
                                                     tr("XML files (*.xml)"), QStringLiteral("xml"));
    // The separator is kept at the end of the stored folder: "C:\out\x.xml" stores "C:\out\".
    const int end = std::max(chosen.lastIndexOf(QLatin1Char('\\')), chosen.lastIndexOf(QLatin1Char('/')));
    BracketsSettings().openPath = end >= 0 ? chosen.left(end + 1) : QString();
    // A file that cannot be written is said so; an old file there is left as it was.
    if (!chosen.isEmpty() && !Geometry::GeometryJobSaveBracketsXml::Save(*scene, chosen.toStdWString()))
        QMessageBox::warning(this, tr("Warning!"),
                             tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(chosen)));
}

void BracketsTabWidget::GeneratePDFClickedSlot() {}

void BracketsTabWidget::GenerateJigsClickedSlot() {}

// Choosing a set changes nothing in the scene yet. The refresh is there to enable or disable the
// Apply button for the new index.
void BracketsTabWidget::ApplyBracketSetChangedSlot(int)
{
    if (updating)
        return;
    UpdateFromStudy(study);
}

// Hiding brackets from the wires needs no condition, while showing them needs both wires to permit
// it. If either does not, the scene stays unchanged and a message names the wire at fault.
void BracketsTabWidget::ShowBracketOnWireChangedSlot(int)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene)
        return;
    if (!onWireCheckBox->isChecked()) {
        Arches::PartOf(scene).ShowBracketsOnWires(false, nullptr);
        return;
    }
    Arches::Arch* upperArch = scene->GetArchMaxilla();
    Arches::Arch* lowerArch = scene->GetArchMandible();
    // A missing arch counts as no permission, just like a wire whose library entry returns 0.
    const bool upper = upperArch && Arches::GetAcceptWireByWireLibrary(upperArch->GetCurrentWireID()) != 0;
    const bool lower = lowerArch && Arches::GetAcceptWireByWireLibrary(lowerArch->GetCurrentWireID()) != 0;
    if (upper && lower) {
        Arches::PartOf(scene).ShowBracketsOnWires(true, nullptr);
        return;
    }
    // The flags say which wire is permitted, so the message names the other one: with upper true
    // and lower false it is about the lower wire. If both are false it speaks of the wires
    // together.
    const QString text = upper   ? tr("Can not put brackets on lower wire because this wire has no permision")
                         : lower ? tr("Can not put brackets on upper wire because this wire has no permision")
                                 : tr("Can not put brackets on wires because this wires has no permision");
    QMessageBox::critical(nullptr, tr("Can not put brackets on wire"), text);
}

QString BracketsTabWidget::GetToothName(int tooth)
{
    return AppliancePanels::FdiName(tooth);
}

// Switches the active bracket between normal and refined placement. The tooth object goes along
// because the placement refers to that tooth.
void BracketsTabWidget::AfterPositionModeClickedSlot()
{
    if (!Scene())
        return;
    const int tooth = Scene()->GetParameters().activeBracketTooth;
    if (Brackets::Bracket* bracket = Brackets::PartOf(Scene()).GetToothBracketByIndex(tooth))
        bracket->SetAfterMode(!bracket->IsRefined(), Scene()->GetToothObject(tooth));
}

// In and Out change the offset by one step from the settings, subtracting here and adding in
// MoveOutClickedSlot. With no active bracket nothing happens.
void BracketsTabWidget::MoveInClickedSlot()
{
    if (Brackets::Bracket* bracket = ActiveBracket())
        Brackets::PartOf(Scene()).SetActiveBracketOffset(
            bracket->GetOffset() - BracketsSettings().GetOffsetStep(), false);
}

void BracketsTabWidget::MoveOutClickedSlot()
{
    if (Brackets::Bracket* bracket = ActiveBracket())
        Brackets::PartOf(Scene()).SetActiveBracketOffset(
            bracket->GetOffset() + BracketsSettings().GetOffsetStep(), true);
}

void BracketsTabWidget::MoveLeftClickedSlot()
{
    MoveInClickedSlot();
}

void BracketsTabWidget::MoveRightClickedSlot() {}

void BracketsTabWidget::MoveUpClickedSlot() {}

void BracketsTabWidget::MoveDownClickedSlot() {}

// Shared by the two wire commands, which differ only in whether the positions are reset. The
// placement itself is done by the arch part of the scene.
void BracketsTabWidget::PutOnWire(bool resetPositions)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Only the title is meant to change, so the current progress is read and handed back
    // unchanged.
    scene->SetProgressAndTitle(scene->GetProgress(), tr("Checking collisions between teeth").toStdWString());
    Arches::PartOf(scene).PlaceBracketsOnArch(true, resetPositions, nullptr);
}

void BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot()
{
    PutOnWire(false);
}

void BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot()
{
    PutOnWire(true);
}

// Shows the list in a modal print preview. The printer is declared before the preview and so
// outlives it. The preview asks for its pages through paintRequested, possibly more than once, and
// paintList builds the text anew on each request.
void BracketsTabWidget::UsedBracketListClickedSlot()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Used bracket list"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    preview.resize(900, 600);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BracketsTabWidget::paintList);
    preview.exec();
}

// The tab only announces the wish to send; whoever is connected to the signal does the sending.
void BracketsTabWidget::OnSendModelOnServerPushButtonClicked()
{
    emit SendModelOnServer();
}

// Writes a heading and then one line per tooth, 32 in all. A tooth without a counted bracket gets
// a line of dashes, so a line's place always tells the tooth index. Without a scene the text is
// empty.
QString BracketsTabWidget::UsedBracketListText()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return QString();
    const QLocale locale = QLocale::system();
    QString text = tr("Bracket used in this case:") + QLatin1Char('\n');
    for (int tooth = 0; tooth < 32; ++tooth) {
        Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
        if (bracket && bracket->GetLibraryID() > 0 && bracket->GetBracketNr() != -1 &&
            bracket->IsComplete() && bracket->IsUsed()) {
            // Done before the contour height is read further down, so that the printed distance
            // belongs to the bracket as it now sits on its tooth.
            if (Geometry::GeometryObject* object = scene->GetToothObject(tooth))
                bracket->GlueBracket(object, false);
            text += GetToothName(tooth) + QLatin1Char(' ') + QString::fromStdString(bracket->GetCatalogNr()) +
                    QLatin1Char(' ') + QString::fromStdString(bracket->GetCatalogNrAdditonalInfo()) +
                    QLatin1Char(' ') + QStringLiteral("Angulation=") +
                    locale.toString(bracket->GetSettings().GetAngulation(), 'f', 2) + QLatin1Char(' ') +
                    QStringLiteral("DistanceToEdge=") + locale.toString(bracket->GetContourHeight(), 'f', 2) +
                    QLatin1Char('\n');
        } else {
            text += QStringLiteral("------\n");
        }
    }
    return text;
}

void BracketsTabWidget::paintList(QPrinter* printer)
{
    if (!printer || !Scene())
        return;
    // The text ends with a line break, so the split yields a final empty entry: 1 heading, 32
    // teeth and 1 empty string make 34 entries.
    Reports::PaintBracketListPrintout(*printer, UsedBracketListText().split(QLatin1Char('\n')));
}

// Switches tooth measuring on or off. Switching it on ends early; switching it off writes the
// plane and tooth points of the existing brackets to the log. The actions are notified in both
// cases, before the early return.
void BracketsTabWidget::DoToothMeasurement()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Brackets::PartOf(scene).SetToothMeasuringMode(!Brackets::PartOf(scene).IsToothMeasuringMode());
    scene->NotifyActionsChanged();
    if (Brackets::PartOf(scene).IsToothMeasuringMode())
        return;
    // Returns a byte array whose data pointer is used directly in the log calls. The temporaries
    // live until the end of each call, so the pointers stay valid that long; they must not be
    // stored.
    auto text = [](const Math::Point& p) {
        return QStringLiteral("%1 %2 %3").arg(p.x).arg(p.y).arg(p.z).toUtf8();
    };
    for (int tooth = 0; tooth <= 30; ++tooth)
        if (Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth)) {
            Utils::Log("Zab %d", tooth);
            Utils::Log("%s %s %s %s", text(bracket->GetPlanePoint(0)).constData(),
                       text(bracket->GetPlanePoint(1)).constData(),
                       text(bracket->GetPlanePoint(2)).constData(),
                       text(bracket->GetPlanePoint(3)).constData());
            Utils::Log("%s %s", text(bracket->GetToothPoint(0)).constData(),
                       text(bracket->GetToothPoint(1)).constData());
        }
}

// Builds a plain text table of the catalogue: a header per library, then one tab-separated row per
// torque with tooth, torque, catalogue number and additional information. A tooth with no torques
// in a library adds no row.
QString BracketsTabWidget::CatalogueListingText()
{
    const int count = Brackets::GetNumberOfLibrary();
    QString text = QStringLiteral("Ilosc bibliotek:") + QString::number(count);
    for (int k = 0; k < count; ++k) {
        const int id = Brackets::GetLibraryID(k);
        text += QStringLiteral("Biblioteka:") + QString::number(id) +
                BracketsLatin(Brackets::GetLibraryName(id)) + QLatin1Char('\n');
        for (int tooth = 0; tooth <= 30; ++tooth)
            for (int tork = 0; tork < Brackets::GetNumberOfAvalibleTorks(id, tooth); ++tork)
                text += AppliancePanels::FdiName(tooth) + QLatin1Char('\t') +
                        BracketsLatin(Brackets::GetNameOfTork(id, tooth, tork)) + QLatin1Char('\t') +
                        BracketsLatin(Brackets::GetCatalogNr(id, tooth, tork)) + QLatin1Char('\t') +
                        BracketsLatin(Brackets::GetCatalogNrAdditonalInfo(id, tooth, tork)) +
                        QLatin1Char('\t') + QLatin1Char('\n');
    }
    return text;
}

void BracketsTabWidget::PrepareJuxtaposition()
{
    // Written whole or not at all; a file that cannot be written is not reported.
    QSaveFile file(CatalogueListingName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream << CatalogueListingText();
    // The stream buffers its text, so it has to be flushed before commit replaces the target file;
    // otherwise the end of the listing could be missing.
    stream.flush();
    file.commit();
}

void BracketsTabWidget::AcceptAllClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    for (int tooth = 0; tooth < 32; ++tooth)
        if (Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth))
            bracket->SetAccepted(!bracket->IsAccepted());
}

// Gives the used brackets of one jaw a common state. If two are accepted and a third is not, the
// first call accepts all three and the next one unaccepts them.
void BracketsTabWidget::ToggleJawAcceptance(int firstTooth, int endTooth)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Read once before the loop. Asking again inside it would let the brackets already changed
    // influence the rest.
    const bool accepted = AreJawBracketsAccepted(firstTooth, endTooth);
    for (int tooth = firstTooth; tooth < endTooth; ++tooth) {
        Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
        if (bracket && bracket->IsUsed())
            bracket->SetAccepted(!accepted);
    }
}

void BracketsTabWidget::AcceptUpperClickedSlot()
{
    ToggleJawAcceptance(0, 16);
}

void BracketsTabWidget::AcceptLowerClickedSlot()
{
    ToggleJawAcceptance(16, 32);
}

// Common start of the helper's movements: finds the active tooth, its bracket and its tooth
// object, and runs the given step only if they exist. The callbacks can therefore take references
// and need no checks of their own.
void BracketsTabWidget::MoveActiveBracket(
    const std::function<void(Geometry::Geometry& scene, int tooth, Brackets::Bracket& bracket,
                             Geometry::GeometryObject& object)>& move)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const int tooth = ActiveToothOf(*scene);
    Brackets::Bracket* bracket = Brackets::PartOf(scene).GetToothBracketByIndex(tooth);
    Geometry::GeometryObject* object = scene->GetToothObject(tooth);
    if (!bracket || !object)
        return;
    move(*scene, tooth, *bracket, *object);
}

void BracketsTabWidget::BracketRotate(float step)
{
    MoveActiveBracket([step](Geometry::Geometry& scene, int tooth, Brackets::Bracket& bracket,
                             Geometry::GeometryObject& object) {
        // The step is relative, so it is added to the current angulation. The bracket is then
        // repositioned, which has to follow the new angle and not precede it.
        bracket.SetAngulation(&object, bracket.GetSettings().GetAngulation() + step, true);
        Brackets::PartOf(scene).RepositionBracket(tooth, 0.0, 1);
    });
}

void BracketsTabWidget::BracketMoveUpDown(float step)
{
    MoveActiveBracket(
        [step](Geometry::Geometry& scene, int tooth, Brackets::Bracket& bracket, Geometry::GeometryObject&) {
            // The biting edges of the two jaws face each other, so the same direction means a
            // growing distance in one jaw and a shrinking one in the other. A step of 0.1 from 4.0
            // gives 4.1 for an upper tooth and 3.9 for a lower one.
            const float height = bracket.GetContourHeight() + (tooth < 16 ? step : -step);
            Brackets::PartOf(scene).RepositionBracket(tooth, height, 1);
        });
}

void BracketsTabWidget::BracketMoveLeftRight(float step)
{
    MoveActiveBracket(
        [step](Geometry::Geometry&, int tooth, Brackets::Bracket& bracket, Geometry::GeometryObject& object) {
            // The distance between the two tooth points is the length that the section position
            // divides, so it converts a step in length into a fraction.
            const float d = Math::Vector(bracket.GetToothPoint(0) - bracket.GetToothPoint(1)).Length();
            // Coinciding points give no direction to move in and would cause a division by zero.
            if (d <= 0.0f)
                return;
            // With points 8 apart, a step of 0.2 is 0.025 of the way: from 0.5 an upper bracket
            // goes to 0.525 and a lower one to 0.475.
            const float position =
                bracket.GetSettings().GetSectionPosition() + (tooth < 16 ? step / d : -step / d);
            bracket.SetSectionPosition(&object, position, true);
        });
}

// Lets the user pick another model set and copies its brackets onto the active one. Teeth without
// a bracket in the source keep what the target has. The source is only read.
void BracketsTabWidget::CopyPoistionFrom()
{
    if (!study)
        return;
    Geometry::Geometry* target = Scene();
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Copy positions"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Copy from:"), &dialog));
    auto* sets = new QComboBox(&dialog);
    // The active set is left out, so list positions and geometry indices can differ; each item
    // therefore carries its index as data. With three sets and the first active, list item 0 is
    // geometry 1, shown with the letter B.
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (i != study->GetActiveGeometryIndex())
            if (Geometry::Geometry* scene = study->GetGeometry(i))
                sets->addItem(QString(QChar('A' + i)) + QLatin1Char(' ') +
                                  QString::fromStdWString(scene->GetName()),
                              i);
    layout->addWidget(sets);
    auto* copy = new QPushButton(tr("Copy"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    copy->setObjectName(QStringLiteral("Copy"));
    connect(copy, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout->addWidget(copy);
    layout->addWidget(cancel);
    // The index is -1 when the study has no other set to offer, and then accepting the dialog
    // copies nothing.
    if (dialog.exec() == QDialog::Accepted && target && sets->currentIndex() >= 0) {
        Geometry::Geometry* source = study->GetGeometry(sets->currentData().toInt());
        bool copied = false;
        for (int tooth = 0; tooth < 32 && source && source != target; ++tooth) {
            Brackets::Bracket* from = Brackets::PartOf(source).GetToothBracketByIndex(tooth);
            if (!from)
                continue;
            Brackets::Bracket* to = Brackets::PartOf(target).GetToothBracketByIndex(tooth);
            // A tooth without a bracket in the target gets a new one, which is handed to the
            // bracket part before it is filled.
            if (!to) {
                to = new Brackets::Bracket(target, tooth, 0);
                Brackets::PartOf(target).AdoptToothBracket(tooth, to);
            }
            *to = *from;
            // The assignment takes over the source's state, so the bracket is tied to the target
            // scene again and then glued to the target's own tooth, whose shape and position may
            // differ.
            to->SetGeometry(target);
            if (Geometry::GeometryObject* object = target->GetToothObject(tooth))
                to->GlueBracket(object, false);
            copied = true;
        }
        // Every bracket of the set was rewritten: the study must ask before it is closed.
        if (copied)
            study->SetModified();
    }
    study->NotifyActionsChanged();
    study->NotifyViewsChanged();
}

// Takes the brackets off both jaws by applying library 0, the id that stands for no bracket, then
// returns the set chooser to its placeholder and turns the display of brackets off.
void BracketsTabWidget::PutOffBrackets()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(0, true, true, true, nullptr);
    setChooser->setCurrentIndex(0);
    scene->Display().SetShowBrackets(false, false, nullptr);
}

} // namespace Components
} // namespace Mivo
