// The set-up page of the contour panel: its construction, the refill from the scene, the
// choice of the initial and final position, scrubbing between them, the positions the scene
// makes from the arches and brackets, and the set-up options.
#include "components/tabwidgets/contourtabwidget.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "arches/archscenepart.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenedisplay.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/scenetoothrelations.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Mivo {
namespace Components {

using Geometry::GeometryObjectTypes;

namespace {

// Angles of the statistics are shown with this value of pi, as the aligner figures are.
double AngleOfCosine(double cosine)
{
    // Rounding can leave a cosine a hair outside -1 to 1, and acos would then return NaN. The
    // clamp turns 1.0000001 into 1, an angle of 0, and a cosine of 0 comes out as about 90.003
    // degrees, shown as 90.00.
    return std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / 3.1415;
}

// The two positions lists stand side by side in the side dock: they ask for half its width.
class PositionsList : public QListWidget
{
public:
    explicit PositionsList(QWidget* parent) : QListWidget(parent) {}
    QSize sizeHint() const override { return QSize(150, 120); }
    // This is only a hint. BuildPositionsTab also sets an explicit minimum height of 90, which the
    // layout takes in place of the 60 here, while the width of 80 still counts.
    QSize minimumSizeHint() const override { return QSize(80, 60); }
};

// The name becomes the object name, by which the edit can be found or styled; it is plain Latin-1
// and not translated. The parent owns the returned edit.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    edit->setMinimumWidth(40);
    return edit;
}

} // namespace

// ------------------------------------------------------------------ construction

void ContourTabWidget::BuildSetupPage(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    setupStepGroup = new QGroupBox(tr("Setup"), page);
    setupStepGroup->setObjectName(QStringLiteral("setupStepGroup"));
    auto* groupColumn = new QVBoxLayout(setupStepGroup);
    selectedToothLabel = new QLabel(tr("Selected : NONE"), setupStepGroup);
    selectedToothLabel->setObjectName(QStringLiteral("selectedToothLabel"));
    groupColumn->addWidget(selectedToothLabel);
    setupTabs = new QTabWidget(setupStepGroup);
    setupTabs->setObjectName(QStringLiteral("setupTabs"));
    // The three pages are built without a parent, and addTab makes the tab widget their owner.
    // UpdateSetupPage writes to widgets on these pages without testing that they exist, so it must
    // not run before they are built.
    setupTabs->addTab(BuildPositionsTab(), tr("Positions"));
    setupTabs->addTab(BuildMovementTab(), tr("Movement"));
    setupTabs->addTab(BuildPictureTab(), tr("Picture"));
    groupColumn->addWidget(setupTabs);
    column->addWidget(setupStepGroup);
}

// Builds the lists, the sliders and the buttons that make positions, and wires them to their
// slots. Nothing is filled here: names, slider values and the enabled state come from
// UpdateSetupPage.
QWidget* ContourTabWidget::BuildPositionsTab()
{
    auto* tab = new QWidget();
    auto* column = new QVBoxLayout(tab);

    auto* lists = new QGridLayout();
    lists->addWidget(new QLabel(tr("Initial position"), tab), 0, 0);
    lists->addWidget(new QLabel(tr("Final position"), tab), 0, 1);
    initialMatrixList = new PositionsList(tab);
    initialMatrixList->setObjectName(QStringLiteral("initialMatrixList"));
    finalMatrixList = new PositionsList(tab);
    finalMatrixList->setObjectName(QStringLiteral("finalMatrixList"));
    for (QListWidget* list : {initialMatrixList, finalMatrixList}) {
        // With this policy a right click emits customContextMenuRequested, which is connected
        // below, and the list does not open a menu of its own.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        list->setMinimumHeight(90);
    }
    lists->addWidget(initialMatrixList, 1, 0);
    lists->addWidget(finalMatrixList, 1, 1);
    column->addLayout(lists);
    // currentItemChanged comes for keyboard moves as well as clicks, and it passes a null item
    // when the list loses its current one. The handlers therefore test the item before they read
    // its id.
    connect(initialMatrixList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { InitialItemChanged(item); });
    connect(finalMatrixList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item, QListWidgetItem*) { FinalItemChanged(item); });
    connect(initialMatrixList, &QListWidget::customContextMenuRequested, this,
            &ContourTabWidget::InitialMatrixListContextMenuRequestedSlot);
    connect(finalMatrixList, &QListWidget::customContextMenuRequested, this,
            &ContourTabWidget::FinalMatrixListContextMenuRequestedSlot);

    // The entries of the two context menus: rename, copy, remove, move up, move down.
    const QString texts[5] = {tr("Rename"), tr("Copy"), tr("Remove"), tr("Move up"), tr("Move down")};
    // These untranslated names pair by index with the translated texts above, so both arrays must
    // keep the same order. For i = 3 the text is "Move up" and the object names are
    // initialMoveUpAction and finalMoveUpAction.
    const char* names[5] = {"Rename", "Copy", "Remove", "MoveUp", "MoveDown"};
    for (int i = 0; i < 5; ++i) {
        initialListActions[i] = new QAction(texts[i], this);
        initialListActions[i]->setObjectName(QStringLiteral("initial%1Action").arg(QLatin1String(names[i])));
        finalListActions[i] = new QAction(texts[i], this);
        finalListActions[i]->setObjectName(QStringLiteral("final%1Action").arg(QLatin1String(names[i])));
    }
    // The connections rely on the index order of the two arrays: 0 rename, 1 copy, 2 remove, 3
    // move up, 4 move down. A new entry in the middle would shift the later actions onto the wrong
    // slots.
    connect(initialListActions[0], &QAction::triggered, this,
            &ContourTabWidget::RenameInitialMatrixActionTriggered);
    connect(initialListActions[1], &QAction::triggered, this,
            &ContourTabWidget::CopyInitialMatrixActionTriggered);
    connect(initialListActions[2], &QAction::triggered, this,
            &ContourTabWidget::RemoveInitialMatrixActionTriggered);
    connect(initialListActions[3], &QAction::triggered, this,
            &ContourTabWidget::MoveUpInitialMatrixActionTriggered);
    connect(initialListActions[4], &QAction::triggered, this,
            &ContourTabWidget::MoveDownInitialMatrixActionTriggered);
    connect(finalListActions[0], &QAction::triggered, this,
            &ContourTabWidget::RenameFinalMatrixActionTriggered);
    connect(finalListActions[1], &QAction::triggered, this,
            &ContourTabWidget::CopyFinalMatrixActionTriggered);
    connect(finalListActions[2], &QAction::triggered, this,
            &ContourTabWidget::RemoveFinalMatrixActionTriggered);
    connect(finalListActions[3], &QAction::triggered, this,
            &ContourTabWidget::MoveUpFinalMatrixActionTriggered);
    connect(finalListActions[4], &QAction::triggered, this,
            &ContourTabWidget::MoveDownFinalMatrixActionTriggered);

    column->addWidget(new QLabel(tr("Step"), tab));
    auto* stepSlider = new QSlider(Qt::Horizontal, tab);
    stepSlider->setObjectName(QStringLiteral("setupStepSlider"));
    // The slider position goes to the scene unscaled, so this range is also the range of values
    // that SetInitialNamedMatrix can receive from the slider.
    stepSlider->setRange(0, 1000);
    stepSlider->setPageStep(100);
    setupStepSlider = stepSlider;
    column->addWidget(stepSlider);
    // Dragging changes the teeth live; the released (or clicked) value is the undo step and
    // cuts and checks the teeth anew.
    connect(stepSlider, &QSlider::valueChanged, this, [this](int value) {
        // isSliderDown is true only while the handle is being dragged. Clicks in the groove, arrow
        // keys, the wheel and setValue from code arrive with the handle up and take the other
        // branch.
        if (setupStepSlider->isSliderDown()) {
            SetupStepSliderValueChangedSlot(value, false);
        } else {
            // No sliderReleased follows a change made without dragging, so the final value and the
            // release work are done here. The updating test is needed because
            // SetupStepSliderReleasedSlot has none of its own: without it every refill that moves
            // the slider would add a history step.
            SetupStepSliderValueChangedSlot(value, true);
            if (!updating)
                SetupStepSliderReleasedSlot();
        }
    });
    // During the drag the values were sent as not final. On release the last one is sent again as
    // final: a drag from 200 to 650 ends with 650 sent once more, and only then are the teeth cut
    // and checked.
    connect(stepSlider, &QSlider::sliderReleased, this, [this]() {
        SetupStepSliderValueChangedSlot(setupStepSlider->value(), true);
        SetupStepSliderReleasedSlot();
    });

    setupToothSliderBox = new QLabel(tr("Selected tooth step"), tab);
    column->addWidget(setupToothSliderBox);
    auto* toothSlider = new QSlider(Qt::Horizontal, tab);
    toothSlider->setObjectName(QStringLiteral("setupToothSlider"));
    toothSlider->setRange(0, 1000);
    setupToothSlider = toothSlider;
    column->addWidget(toothSlider);
    // This slider follows the same scheme as the step slider, not final while dragging and final
    // otherwise, but it has no release work: it adds no history set of its own here.
    connect(toothSlider, &QSlider::valueChanged, this, [this](int value) {
        SetupToothSliderValueChangedSlot(value, !setupToothSlider->isSliderDown());
    });
    connect(toothSlider, &QSlider::sliderReleased, this,
            [this]() { SetupToothSliderValueChangedSlot(setupToothSlider->value(), true); });

    positionsSelectedToothLabel = new QLabel(tr("Selected : NONE"), tab);
    positionsSelectedToothLabel->setObjectName(QStringLiteral("positionsSelectedToothLabel"));
    column->addWidget(positionsSelectedToothLabel);

    auto* make = new QGridLayout();
    auto* addButton = new QPushButton(tr("Add position"), tab);
    addButton->setObjectName(QStringLiteral("addIntermediateMatrixButton"));
    addButton->setToolTip(tr("A new position from the teeth as they stand now"));
    connect(addButton, &QPushButton::clicked, this, &ContourTabWidget::AddIntermediateMatrix);
    make->addWidget(addButton, 0, 0);

    // The wire set-up: only while the brackets sit on the wires.
    wireSetupWidget = new QWidget(tab);
    wireSetupWidget->setObjectName(QStringLiteral("wireSetupWidget"));
    auto* wireRow = new QVBoxLayout(wireSetupWidget);
    wireRow->setContentsMargins(0, 0, 0, 0);
    auto* fromArch = new QPushButton(tr("Setup from arch"), wireSetupWidget);
    fromArch->setObjectName(QStringLiteral("copyFromArchButton"));
    auto* fromBrackets = new QPushButton(tr("Setup from brackets"), wireSetupWidget);
    fromBrackets->setObjectName(QStringLiteral("copyFromBracketsButton"));
    wireRow->addWidget(fromArch);
    wireRow->addWidget(fromBrackets);
    connect(fromArch, &QPushButton::clicked, this, &ContourTabWidget::CopyFromArchButtonClickedSlot);
    connect(fromBrackets, &QPushButton::clicked, this, &ContourTabWidget::CopyFromBracketsButtonClickedSlot);
    make->addWidget(wireSetupWidget, 1, 0, 1, 2);

    // The 3D arch: its set-up while it is built, the teeth distances otherwise.
    fiorelliArchWidget = new QWidget(tab);
    fiorelliArchWidget->setObjectName(QStringLiteral("fiorelliArchWidget"));
    auto* archRow = new QHBoxLayout(fiorelliArchWidget);
    archRow->setContentsMargins(0, 0, 0, 0);
    auto* from3D = new QPushButton(tr("Setup from 3D arch"), fiorelliArchWidget);
    from3D->setObjectName(QStringLiteral("copyFrom3DArchButton"));
    archRow->addWidget(from3D);
    connect(from3D, &QPushButton::clicked, this, &ContourTabWidget::CopyFrom3DArchButtonClickedSlot);
    make->addWidget(fiorelliArchWidget, 2, 0, 1, 2);
    // This widget and the 3D arch one have a grid row each, but UpdateSetupPage shows exactly one
    // of them at a time, so they appear to share one place.
    noFiorelliArchWidget = new QWidget(tab);
    noFiorelliArchWidget->setObjectName(QStringLiteral("noFiorelliArchWidget"));
    auto* noArchRow = new QHBoxLayout(noFiorelliArchWidget);
    noArchRow->setContentsMargins(0, 0, 0, 0);
    auto* distances = new QPushButton(tr("Teeth distances"), noFiorelliArchWidget);
    distances->setObjectName(QStringLiteral("calculateTeethDistancesButton"));
    noArchRow->addWidget(distances);
    connect(distances, &QPushButton::clicked, this,
            &ContourTabWidget::CalculateTeethDistancesButtonClickedSlot);
    make->addWidget(noFiorelliArchWidget, 3, 0, 1, 2);
    column->addLayout(make);
    column->addStretch(1);
    return tab;
}

// Builds the movement figures, the aligner limits and the options. The limits feed
// FillMovementStatistics, which writes the step estimates into the texts of the three jaw buttons.
QWidget* ContourTabWidget::BuildMovementTab()
{
    auto* tab = new QWidget();
    auto* column = new QVBoxLayout(tab);

    auto* statistics = new QGroupBox(tr("Movement"), tab);
    auto* grid = new QGridLayout(statistics);
    grid->addWidget(new QLabel(tr("Selected"), statistics), 0, 1);
    grid->addWidget(new QLabel(tr("Jaws"), statistics), 0, 2);
    grid->addWidget(new QLabel(tr("Min. [mm]"), statistics), 1, 0);
    grid->addWidget(new QLabel(tr("Max. [mm]"), statistics), 2, 0);
    grid->addWidget(new QLabel(tr("Rotation [deg]"), statistics), 3, 0);
    selectedMinMoveEdit = ReadOnlyEdit(statistics, "selectedMinMoveEdit");
    selectedMaxMoveEdit = ReadOnlyEdit(statistics, "selectedMaxMoveEdit");
    selectedMaxRotationEdit = ReadOnlyEdit(statistics, "selectedMaxRotationEdit");
    jawsMinMoveEdit = ReadOnlyEdit(statistics, "jawsMinMoveEdit");
    jawsMaxMoveEdit = ReadOnlyEdit(statistics, "jawsMaxMoveEdit");
    jawsMaxRotationEdit = ReadOnlyEdit(statistics, "jawsMaxRotationEdit");
    grid->addWidget(selectedMinMoveEdit, 1, 1);
    grid->addWidget(selectedMaxMoveEdit, 2, 1);
    grid->addWidget(selectedMaxRotationEdit, 3, 1);
    grid->addWidget(jawsMinMoveEdit, 1, 2);
    grid->addWidget(jawsMaxMoveEdit, 2, 2);
    grid->addWidget(jawsMaxRotationEdit, 3, 2);
    column->addWidget(statistics);

    // The step estimates per jaw for the largest movement of one aligner.
    auto* aligners = new QGroupBox(tr("Aligner steps"), tab);
    auto* alignerColumn = new QVBoxLayout(aligners);
    auto* limits = new QFormLayout();
    alignerMaxDistanceSpinBox = new QDoubleSpinBox(aligners);
    alignerMaxDistanceSpinBox->setObjectName(QStringLiteral("alignerMaxDistanceSpinBox"));
    alignerMaxDistanceSpinBox->setRange(0.0, 10.0);
    alignerMaxDistanceSpinBox->setSingleStep(0.05);
    // The start values are set before valueChanged is connected. The other way round, setValue
    // would call UpdateSetupPage during construction, when widgets it fills further down do not
    // exist yet.
    alignerMaxDistanceSpinBox->setValue(0.25);
    alignerMaxRotationSpinBox = new QDoubleSpinBox(aligners);
    alignerMaxRotationSpinBox->setObjectName(QStringLiteral("alignerMaxRotationSpinBox"));
    alignerMaxRotationSpinBox->setRange(0.0, 45.0);
    alignerMaxRotationSpinBox->setSingleStep(0.5);
    alignerMaxRotationSpinBox->setValue(2.0);
    limits->addRow(tr("Max. movement [mm]"), alignerMaxDistanceSpinBox);
    limits->addRow(tr("Max. rotation [deg]"), alignerMaxRotationSpinBox);
    alignerColumn->addLayout(limits);
    // A change of either limit refills the whole page, since both limits enter the step count of
    // each jaw.
    for (QDoubleSpinBox* box : {alignerMaxDistanceSpinBox, alignerMaxRotationSpinBox})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this](double value) { valueChangedSetupSpinBox(value, true); });
    alignersBothJawsButton = new QRadioButton(tr("Both"), aligners);
    alignersUpperJawButton = new QRadioButton(tr("Only upper jaw"), aligners);
    alignersLowerJawButton = new QRadioButton(tr("Only lower jaw"), aligners);
    alignersBothJawsButton->setObjectName(QStringLiteral("alignersBothJawsButton"));
    alignersUpperJawButton->setObjectName(QStringLiteral("alignersUpperJawButton"));
    alignersLowerJawButton->setObjectName(QStringLiteral("alignersLowerJawButton"));
    // The three radio buttons exclude each other because they share the parent widget; no button
    // group is needed for that here.
    alignersBothJawsButton->setChecked(true);
    for (QRadioButton* button : {alignersBothJawsButton, alignersUpperJawButton, alignersLowerJawButton})
        alignerColumn->addWidget(button);
    BuildAlignerControls(aligners, alignerColumn);
    column->addWidget(aligners);

    auto* options = new QGroupBox(tr("Options"), tab);
    auto* optionColumn = new QVBoxLayout(options);
    showCurvesCheckBox = new QCheckBox(tr("Show curves"), options);
    curvesGlobalScopeCheckBox = new QCheckBox(tr("Curves in global scope"), options);
    simulateSoftTissueCheckBox = new QCheckBox(tr("Simulate soft tissue"), options);
    simulateSoftTissueCheckBox->setObjectName(QStringLiteral("simulateSoftTissueCheckBox"));
    optionColumn->addWidget(showCurvesCheckBox);
    optionColumn->addWidget(curvesGlobalScopeCheckBox);
    optionColumn->addWidget(simulateSoftTissueCheckBox);
    connect(showCurvesCheckBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ShowCurvesSlot);
    connect(curvesGlobalScopeCheckBox, &QCheckBox::stateChanged, this,
            &ContourTabWidget::ShowCurvesInGlobalScopeSlot);
    connect(simulateSoftTissueCheckBox, &QCheckBox::stateChanged, this,
            &ContourTabWidget::SimulateSoftTissueMovement);
    // Where the tooth positions are taken from: stored with the scene.
    auto* positionFrom = new QButtonGroup(options);
    toothPositionFromButton = new QRadioButton(tr("Tooth position from set-up"), options);
    toothPositionOtherButton = new QRadioButton(tr("Tooth position from model"), options);
    toothPositionFromButton->setObjectName(QStringLiteral("toothPositionFromButton"));
    toothPositionOtherButton->setObjectName(QStringLiteral("toothPositionOtherButton"));
    positionFrom->addButton(toothPositionFromButton);
    positionFrom->addButton(toothPositionOtherButton);
    // This is only the state before the first refill; UpdateSetupPage then sets both buttons from
    // the scene's flag.
    toothPositionOtherButton->setChecked(true);
    optionColumn->addWidget(toothPositionFromButton);
    optionColumn->addWidget(toothPositionOtherButton);
    // clicked is emitted for user clicks but not for setChecked, so a refill does not write the
    // flag back to the scene. Both buttons share one slot, which looks only at the first button to
    // tell which was chosen.
    connect(toothPositionFromButton, &QRadioButton::clicked, this,
            &ContourTabWidget::ToothPositionFromClickedSlot);
    connect(toothPositionOtherButton, &QRadioButton::clicked, this,
            &ContourTabWidget::ToothPositionFromClickedSlot);
    column->addWidget(options);
    column->addStretch(1);
    return tab;
}

// The six figure edits as one group, so that UpdateSetupPage can enable or disable them together.
// A new figure edit has to be added here to follow the wires state.
std::vector<QLineEdit*> ContourTabWidget::GetStatisticsEdits() const
{
    return {selectedMinMoveEdit, selectedMaxMoveEdit,     jawsMinMoveEdit,
            jawsMaxMoveEdit,     selectedMaxRotationEdit, jawsMaxRotationEdit};
}

// ------------------------------------------------------------------ refill

void ContourTabWidget::UpdateSetupPage(Studies::Study* s)
{
    // The study is kept for the slots, which test it or the scene before they act. It may be null:
    // the page then hides its groups and returns early.
    study = s;
    // The segmentation page's tools have no place on the set-up page.
    ShowRemoveTools(false);
    ShowContourTools(false);
    ShowAcceptTools(false);
    ResetToothEdits(false);
    ShowConeTools(false);
    ShowStepProgress(0, false);
    ShowStepControls(-1);
    createContourButton->hide();
    // The refresh never makes the set-up scene; showing the panel or a step does.
    Geometry::Geometry* scene = study ? ExistingSetupScene() : nullptr;
    // Without a scene there is nothing to read, so everything is hidden and the fill steps below
    // are skipped. The lists and edits keep their former contents until a later refill finds a
    // scene.
    if (!scene) {
        ShowSetupGroup(false);
        setupBox->hide();
        segmentationBox->hide();
        selectedToothLabel->hide();
        stepProgressFrame->hide();
        stepBox->hide();
        ShowConeTools(false);
        ShowViewActions(false, false);
        return;
    }
    // The active geometry can differ from the set-up scene or be null. It serves only the picture
    // controls further down, which fall back to the set-up scene.
    Geometry::Geometry* active = study->GetActiveGeometry();

    setupBox->show();
    ShowSetupGroup(true);
    segmentationBox->hide();
    stepProgressFrame->hide();
    stepBox->hide();
    ShowConeTools(false);
    selectedToothLabel->show();
    ShowViewActions(true, false);

    Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject();
    // Attachments count as teeth here. With any other kind of object selected both labels read
    // NONE, and the action that shows only the selected tooth is disabled.
    const bool tooth = selected && GeometryObjectTypes::IsToothOrAttachment(selected->GetType());
    const QString selectedText =
        tooth ? tr("Selected : ") + QString::fromStdWString(selected->GetName()) : tr("Selected : NONE");
    selectedToothLabel->setText(selectedText);
    positionsSelectedToothLabel->setText(selectedText);

    const bool wires = scene->AreBracketsShownOnWires();
    const bool archBuilt = Arches::PartOf(scene).GetFiorelliArch().IsValid();
    fiorelliArchWidget->setVisible(archBuilt);
    noFiorelliArchWidget->setVisible(!archBuilt);
    // The distances need two things: the brackets are not on the wires, and the scene's curves are
    // shown. Visibility is a separate matter, decided by the 3D arch above.
    noFiorelliArchWidget->setEnabled(!wires && scene->curvesShown != 0);
    wireSetupWidget->setEnabled(wires);
    // While the brackets sit on the wires, the step slider, the figures and the arch and bracket
    // actions are locked, and the wire set-up is enabled in their place. The tooth slider is left
    // as it is.
    setupStepSlider->setEnabled(!wires);
    for (QLineEdit* edit : GetStatisticsEdits())
        edit->setEnabled(!wires);
    useSecondPivotPointAction->setEnabled(!wires);
    showArchesAction->setEnabled(!wires);
    showBracketsAction->setEnabled(!wires);
    useSecondPivotPointAction->setChecked(scene->IsSecondPivotPointUsed());
    movementRestrictionAction->setEnabled(true);
    movementRestrictionAction->setChecked(scene->Segmentation().GetMovementRestriction());
    automaticallyUpdateOcclusionAction->setChecked(scene->GetParameters().autoUpdateOcclusion);
    showBracketsOnWiresAction->setChecked(wires);
    if (wires) {
        // The brackets on their wires are what the wire set-up works on: show them.
        if (!scene->AreBracketsShown())
            scene->Display().SetShowBrackets(true, false, nullptr);
        if (!scene->Segmentation().IsArchesTabShown())
            scene->Display().SetShowArches(true);
    }
    // These two checks are read after the wires block because that block may just have switched
    // the arches and brackets on. Read earlier, they could show the old state.
    showArchesAction->setChecked(scene->showArches != 0);
    showBracketsAction->setChecked(scene->AreBracketsShown());
    {
        // Without the blocker setChecked would emit the box's signals, and a connected slot would
        // take the refill for a user's change.
        const QSignalBlocker blocker(tiltCheckBox);
        tiltCheckBox->setChecked(scene->GetTiltFlag());
    }
    showOnlySelectedToothAction->setEnabled(tooth);

    {
        // Both sliders take the scene's values; their slots do nothing while the panel fills.
        const bool wasUpdating = updating;
        updating = true;
        // The pairing matches the slots: the step slider stands for the initial named matrix and
        // the tooth slider for the final one. setValue limits the value to the slider's range, so
        // a number above 1000 would show as 1000.
        setupStepSlider->setValue(scene->GetInitialNamedMatrix());
        setupToothSlider->setValue(scene->GetFinalNamedMatrix());
        updating = wasUpdating;
    }

    FillMovementStatistics(scene);
    FillAlignerControls(scene);

    {
        const QSignalBlocker fromBlocker(toothPositionFromButton);
        const QSignalBlocker otherBlocker(toothPositionOtherButton);
        const bool from = scene->Segmentation().GetToothPositionFromFlag();
        toothPositionFromButton->setChecked(from);
        toothPositionOtherButton->setChecked(!from);
    }
    FillSetupPictureControls(active ? active : scene);
    {
        const QSignalBlocker comboBlocker(setupPictureComboBox);
        const QSignalBlocker rotationBlocker(setupPictureRotationSlider);
        const QSignalBlocker alphaBlocker(setupPictureAlphaSlider);
        // The left list marks the scene's initial id. The right list marks its active id, which is
        // what ApplyFinalId sets: the final position and the active id are the same thing in this
        // panel.
        FillMatrixList(initialMatrixList, scene, int(scene->GetInitialId()));
        FillMatrixList(finalMatrixList, scene, int(scene->GetActiveId()));
    }
}

// Asks the scene for the movement between the positions, writes the figures, and derives from them
// how many aligner steps each jaw needs under the two limits.
void ContourTabWidget::FillMovementStatistics(Geometry::Geometry* scene)
{
    float selectedMin = 0, selectedMax = 0, lowerMin = 0, upperMin = 0, lowerMax = 0, upperMax = 0;
    // A cosine of 1 means no rotation, so a value the scene leaves untouched shows as 0 degrees.
    float selectedCosine = 1, lowerCosine = 1, upperCosine = 1;
    // The results come back through pointers, and within each pair the lower jaw stands before the
    // upper one. All of them are floats, so the compiler would not notice a swap.
    scene->SetupSteps().GetSetupMovementStatistics(&selectedMin, &selectedMax, &lowerMin, &upperMin,
                                                   &lowerMax, &upperMax, &selectedCosine, &lowerCosine,
                                                   &upperCosine);
    const double selectedAngle = AngleOfCosine(selectedCosine);
    const double upperAngle = AngleOfCosine(upperCosine);
    const double lowerAngle = AngleOfCosine(lowerCosine);
    const QLocale locale = QLocale::system();
    selectedMinMoveEdit->setText(locale.toString(double(selectedMin), 'f', 2));
    selectedMaxMoveEdit->setText(locale.toString(double(selectedMax), 'f', 2));
    jawsMinMoveEdit->setText(locale.toString(double(std::max(lowerMin, upperMin)), 'f', 2));
    jawsMaxMoveEdit->setText(locale.toString(double(std::max(lowerMax, upperMax)), 'f', 2));
    selectedMaxRotationEdit->setText(QString::number(selectedAngle, 'f', 2));
    jawsMaxRotationEdit->setText(QString::number(std::max(upperAngle, lowerAngle), 'f', 2));

    const double distance = alignerMaxDistanceSpinBox->value();
    const double rotation = alignerMaxRotationSpinBox->value();
    // Both spin boxes can be set to 0, which would divide by zero below. In that case the buttons
    // fall back to their plain texts without a step count.
    if (distance > 0.0 && rotation > 0.0) {
        // A jaw needs enough steps for both its largest movement and its largest rotation, each
        // rounded up. With limits 0.25 mm and 2 degrees, 1.3 mm gives 5.2, so 6, and 9 degrees
        // gives 4.5, so 5; the jaw takes 6 steps.
        const double upper = std::max(std::ceil(upperMax / distance), std::ceil(upperAngle / rotation));
        const double lower = std::max(std::ceil(lowerMax / distance), std::ceil(lowerAngle / rotation));
        alignersUpperJawButton->setText(tr("Only upper jaw : %1 steps").arg(upper, 0, 'g', 6));
        alignersLowerJawButton->setText(tr("Only lower jaw : %1 steps").arg(lower, 0, 'g', 6));
        // The jaws are added, not taken side by side: 6 upper and 2 lower steps show as 8.
        alignersBothJawsButton->setText(tr("Both : %1 steps").arg(upper + lower, 0, 'g', 6));
    } else {
        alignersBothJawsButton->setText(tr("Both"));
        alignersUpperJawButton->setText(tr("Only upper jaw"));
        alignersLowerJawButton->setText(tr("Only lower jaw"));
    }
}

// Brings a list in line with the scene's names, one row per entry in ascending id order, as the
// map keeps them. The list is rebuilt only when the count, a text or the marked row differs, so an
// ordinary refill leaves it alone.
void ContourTabWidget::FillMatrixList(QListWidget* list, Geometry::Geometry* scene, int selectedId)
{
    if (!list || !scene)
        return;
    const std::map<uint32_t, std::wstring>& names = scene->GetNames();
    if (list->count() == int(names.size())) {
        bool same = true;
        int row = 0;
        for (const auto& entry : names) {
            QListWidgetItem* item = list->item(row);
            if (!item || item->text() != QString::fromStdWString(entry.second)) {
                same = false;
                break;
            }
            // The texts may all match while another position has become the chosen one; that also
            // calls for a rebuild. An id that is not among the names never meets this test.
            if (int(entry.first) == selectedId && list->currentRow() != row) {
                same = false;
                break;
            }
            ++row;
        }
        if (same)
            return;
    }
    list->setUpdatesEnabled(false);
    // clear and setCurrentItem would emit currentItemChanged, and the handlers would apply a
    // position to the scene in the middle of a refill. The former blocking state is kept and put
    // back at the end.
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const auto& entry : names) {
        // Constructing the item with the list as its parent appends it and makes the list its
        // owner; clear deletes it again.
        auto* item = new QListWidgetItem(QString::fromStdWString(entry.second), list);
        // The row cannot stand in for the id, since ids may have gaps: with ids 0, 1 and 4 the
        // third row, row 2, carries id 4. The handlers read the id back from this role.
        item->setData(Qt::UserRole, QVariant::fromValue<uint>(entry.first));
        if (int(entry.first) == selectedId)
            list->setCurrentItem(item);
    }
    list->setUpdatesEnabled(true);
    list->blockSignals(blocked);
}

// Both arguments go unused, because FillMovementStatistics reads the two limits from the spin
// boxes themselves.
void ContourTabWidget::valueChangedSetupSpinBox(double, bool)
{
    UpdateSetupPage(study);
}

// ------------------------------------------------------------------ positions and stepping

void ContourTabWidget::ApplyInitialId(uint32_t id, bool collisions)
{
    // Shared end of the ways to choose an initial position. The id is set first, so that the
    // collision check and the soft tissue that follow work with the new choice, and the scene is
    // told of the change last.
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    scene->SetInitialId(id, nullptr);
    if (collisions)
        scene->ToothRelations().DetectCollisionsOfSelectedObject();
    // The argument has no effect; the check box decides whether the tissue is simulated. While the
    // panel is updating, the call returns without doing anything.
    SimulateSoftTissueMovement(1);
    scene->Changed0();
}

// The counterpart of ApplyInitialId with the same order of steps, but it sets the scene's active
// id.
void ContourTabWidget::ApplyFinalId(uint32_t id, bool collisions)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    scene->SetActiveId(id, nullptr);
    if (collisions)
        scene->ToothRelations().DetectCollisionsOfSelectedObject();
    SimulateSoftTissueMovement(1);
    scene->Changed0();
}

// Applies a row given by number, without a collision check. A row outside the list, such as -1 for
// no row, yields no item and changes nothing.
void ContourTabWidget::InitialRowChanged(int row)
{
    if (updating || !ActiveScene())
        return;
    if (QListWidgetItem* item = initialMatrixList->item(row))
        ApplyInitialId(item->data(Qt::UserRole).toUInt(), false);
}

void ContourTabWidget::FinalRowChanged(int row)
{
    if (updating || !ActiveScene())
        return;
    if (QListWidgetItem* item = finalMatrixList->item(row))
        ApplyFinalId(item->data(Qt::UserRole).toUInt(), false);
}

void ContourTabWidget::InitialItemChanged(QListWidgetItem* item)
{
    if (updating || !item || !ActiveScene())
        return;
    // clearSelection removes the highlight in the other list but leaves its current item, so
    // FinalItemChanged is not called and the scene's active id stays as it was.
    if (!initialMatrixList->selectedItems().isEmpty() && !finalMatrixList->selectedItems().isEmpty())
        finalMatrixList->clearSelection();
    ApplyInitialId(item->data(Qt::UserRole).toUInt(), false);
}

void ContourTabWidget::FinalItemChanged(QListWidgetItem* item)
{
    if (updating || !item || !ActiveScene())
        return;
    ApplyFinalId(item->data(Qt::UserRole).toUInt(), false);
}

// Serves both lists through one flag and, unlike the row and item handlers above, asks for the
// collision check as well.
void ContourTabWidget::CurrentRowChanged(int row, bool initial)
{
    if (updating || !ActiveScene())
        return;
    QListWidgetItem* item = MatrixList(initial)->item(row);
    if (!item)
        return;
    if (initial)
        ApplyInitialId(item->data(Qt::UserRole).toUInt(), true);
    else
        ApplyFinalId(item->data(Qt::UserRole).toUInt(), true);
}

// Passes a slider value on to the scene; final tells a settled value from one in the middle of a
// drag. During a refill it does nothing, because the value has just come from the scene.
void ContourTabWidget::SetupStepSliderValueChangedSlot(int value, bool final)
{
    if (updating || !study)
        return;
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    scene->NamedMatrixSets().SetInitialNamedMatrix(value, final);
    scene->SetSetupSliderValue(value);
    // The tooth slider follows the step slider, so moving the step to 400 puts both at 400. The
    // blocker keeps this from reaching SetupToothSliderValueChangedSlot, which would set the final
    // named matrix too.
    const QSignalBlocker blocker(setupToothSlider);
    setupToothSlider->setValue(setupStepSlider->value());
}

// Sets only the final named matrix; the step slider does not follow. The two sliders therefore
// part when this one is moved, until the next move of the step slider brings them together.
void ContourTabWidget::SetupToothSliderValueChangedSlot(int value, bool final)
{
    if (updating || !study)
        return;
    if (Geometry::Geometry* scene = SetupScene())
        scene->NamedMatrixSets().SetFinalNamedMatrix(value, final);
}

// Finishes a step once its value has settled: cuts the planes, checks collisions, records the
// history set and announces the change. It does not test updating, so callers must not reach it
// during a refill.
void ContourTabWidget::SetupStepSliderReleasedSlot()
{
    if (!study)
        return;
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    // The nothrow form of new returns null when memory runs out. The slot then leaves before
    // cutting, so no cut is made that the history could not record.
    if (!set)
        return;
    scene->ApplyCuttingPlanes(set);
    // The object and the group are tested independently, so both checks run when the scene has
    // both selected.
    if (Geometry::GeometryObject* selected = scene->GetSelectedGeometryObject())
        scene->Picking().DetectCollisionsOfObject(selected);
    if (Geometry::GeometryGroup* group = scene->GetSelectedGeometryGroup())
        scene->Picking().DetectCollisionsOfGroup(group);
    // The set is handed over only after ApplyCuttingPlanes has received it, so the cuts of one
    // release belong to a single history set.
    History::HistoryManager::Instance().AddSet(set);
    scene->Changed0();
}

// ------------------------------------------------------------------ positions the scene makes

void ContourTabWidget::CopyFromBracketsButtonClickedSlot()
{
    if (!study)
        return;
    if (Geometry::Geometry* scene = SetupScene())
        Arches::PartOf(scene).SetSetupFromBrackets();
}

void ContourTabWidget::CopyFrom3DArchButtonClickedSlot()
{
    if (Geometry::Geometry* scene = ActiveScene())
        Arches::PartOf(scene).SetSetupFromToothArch();
}

void ContourTabWidget::CopyFromArchButtonClickedSlot()
{
    if (Geometry::Geometry* scene = ActiveScene())
        Arches::PartOf(scene).SetSetupFromWireArch();
}

void ContourTabWidget::CalculateTeethDistancesButtonClickedSlot()
{
    if (Geometry::Geometry* scene = ActiveScene())
        scene->ToothRelations().CalculateTeethDistances();
}

// ------------------------------------------------------------------ options

void ContourTabWidget::SimulateSoftTissueMovement(int)
{
    // The state argument is ignored and the check box is read instead, which lets the check box
    // signal and the two Apply methods share this slot.
    if (updating)
        return;
    if (Geometry::Geometry* scene = ActiveScene())
        scene->SimulateSoftTissueMovement(simulateSoftTissueCheckBox->isChecked());
}

void ContourTabWidget::UseSecondPivotPointActionTriggered()
{
    if (updating || !study)
        return;
    if (Geometry::Geometry* scene = SetupScene())
        scene->SetUseSecondPivotPoint(useSecondPivotPointAction->isChecked());
}

// The argument is ignored; the state comes from the action itself. The restriction is set before
// the two change calls, so whoever reacts to them finds the new value.
void ContourTabWidget::SetMovementRestriction(bool)
{
    if (!study)
        return;
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    scene->SetMovementRestriction(movementRestrictionAction->isChecked());
    scene->Changed1();
    scene->Changed2();
}

void ContourTabWidget::ToothPositionFromClickedSlot()
{
    if (updating)
        return;
    // The buttons exclude each other and clicked comes after the state has changed, so one button
    // answers for both: checked means the set-up, unchecked means the model. Clicking the button
    // already chosen writes the same value again.
    if (Geometry::Geometry* scene = ActiveScene())
        scene->Display().SetToothPositionFromFlag(toothPositionFromButton->isChecked());
}

} // namespace Components
} // namespace Mivo
