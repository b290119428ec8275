// The cephalometry panel: its controls, its refresh from the study, the landmark list, the
// floating help picture and live table, its visibility and its two settings boxes.
#include "components/tabwidgets/cephalometrytabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/measurements/harmonyboxwidget.h"
#include "components/pictures/custompicturewidget.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "history/historyset.h"
#include "images/externalimagelist.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <list>

namespace Mivo {
namespace Components {

namespace {

// Gives the panel one way to the shared application settings. It returns a reference, so an
// assignment through it changes the settings at once, but the slots below must still call Save to
// keep the change.
ApplicationSettings::ApplicationSettings& CephalometrySettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

// Builds a horizontal slider whose object name lets it be found from outside. All five adjustment
// sliders of the tracing page come from here.
QSlider* CephalometryTabWidgetMakeSlider(int minimum, int maximum, int value, const QString& name, QWidget* parent)
{
    // The range has to be set before the value, because QSlider clamps a value to its current
    // range. With the default range of 0 to 99, a start value of 100 would become 99 if the two
    // calls were swapped.
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setObjectName(name);
    return slider;
}

} // namespace

// Only builds and connects the controls. The lists, ticks and enabled states come from Update,
// which has to run before the panel shows anything about a study.
CephalometryTabWidget::CephalometryTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("CephalometryTabWidget"));
    CreateControls();
}

// Frees what no Qt parent owns. Controls made with the panel or one of its pages as parent are
// left to Qt, and deleting a window that was never opened is harmless because its pointer is null.
CephalometryTabWidget::~CephalometryTabWidget()
{
    // The floating windows have no parent: they go with the panel.
    delete pictureWindow;
    delete helpPictureWindow;
    delete liveTable;
    delete harmonyBox;
    delete pendingSet;
    // The loop variable is a reference to the pointer, so the null is written back into the member
    // array and not into a copy.
    for (Images::ExternalImageList*& list : externalLists) {
        delete list;
        list = nullptr;
    }
}

// Builds the three pages and then makes the connections. The page order matters: Update compares
// the tool box index with 1 for the tracing and 2 for the comparison, so a page inserted before
// them would break those tests.
void CephalometryTabWidget::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    toolBox = new QToolBox(this);
    toolBox->setObjectName(QStringLiteral("CephalometryToolBox"));
    layout->addWidget(toolBox);

    // Page 0: the choice of analysis.
    auto* choicePage = new QWidget(toolBox);
    auto* choice = new QVBoxLayout(choicePage);
    definitionComboBox = new QComboBox(choicePage);
    definitionComboBox->setObjectName(QStringLiteral("CephalometryDefinitionComboBox"));
    choice->addWidget(definitionComboBox);
    createAction = new QAction(tr("Create"), this);
    createAction->setObjectName(QStringLiteral("CreateCephalometryAction"));
    editAction = new QAction(tr("Edit"), this);
    editAction->setObjectName(QStringLiteral("EditCephalometryAction"));
    auto* editRow = new QHBoxLayout();
    // A tool button with a default action takes its text and its enabled state from that action.
    // Update therefore enables only createAction and editAction, and the two buttons follow.
    createButton = new QToolButton(choicePage);
    createButton->setDefaultAction(createAction);
    editButton = new QToolButton(choicePage);
    editButton->setDefaultAction(editAction);
    editRow->addWidget(createButton);
    editRow->addWidget(editButton);
    editRow->addStretch(1);
    choice->addLayout(editRow);
    startButton = new QPushButton(tr("Start"), choicePage);
    startButton->setObjectName(QStringLiteral("StartCephalometryButton"));
    choice->addWidget(startButton);
    choice->addStretch(1);
    toolBox->addItem(choicePage, tr("Analysis"));

    // Page 1: the tracing.
    auto* tracingPage = new QWidget(toolBox);
    auto* tracing = new QVBoxLayout(tracingPage);
    analysisNameLabel = new QLabel(tracingPage);
    analysisNameLabel->setObjectName(QStringLiteral("CephalometryAnalysisNameLabel"));
    tracing->addWidget(analysisNameLabel);
    landmarkList = new QListWidget(tracingPage);
    landmarkList->setObjectName(QStringLiteral("CephalometryLandmarkList"));
    tracing->addWidget(landmarkList, 1);
    auto* steps = new QHBoxLayout();
    previousButton = new QPushButton(tr("Previous"), tracingPage);
    previousButton->setObjectName(QStringLiteral("CephalometryPreviousButton"));
    nextButton = new QPushButton(tr("Next"), tracingPage);
    nextButton->setObjectName(QStringLiteral("CephalometryNextButton"));
    steps->addWidget(previousButton);
    steps->addWidget(nextButton);
    tracing->addLayout(steps);
    auto* finishing = new QHBoxLayout();
    finishButton = new QPushButton(tr("Finish"), tracingPage);
    finishButton->setObjectName(QStringLiteral("CephalometryFinishButton"));
    resultsFileButton = new QPushButton(tr("Results to file"), tracingPage);
    resultsFileButton->setObjectName(QStringLiteral("CephalometryResultsFileButton"));
    // Starts disabled, and Update leaves its enabled state alone, unlike that of the other buttons
    // in this part of the page.
    resultsFileButton->setEnabled(false);
    finishing->addWidget(finishButton);
    finishing->addWidget(resultsFileButton);
    tracing->addLayout(finishing);
    resetAllButton = new QPushButton(tr("Reset all points"), tracingPage);
    resetAllButton->setObjectName(QStringLiteral("CephalometryResetAllButton"));
    tracing->addWidget(resetAllButton);
    namesCheckBox = new QCheckBox(tr("Show point names"), tracingPage);
    namesCheckBox->setObjectName(QStringLiteral("CephalometryNamesCheckBox"));
    helpPictureCheckBox = new QCheckBox(tr("Show help picture"), tracingPage);
    helpPictureCheckBox->setObjectName(QStringLiteral("CephalometryHelpPictureCheckBox"));
    tracing->addWidget(namesCheckBox);
    tracing->addWidget(helpPictureCheckBox);

    auto* tools = new QToolBar(tracingPage);
    calibratePictureAction = tools->addAction(tr("Calibrate"));
    calibratePictureAction->setObjectName(QStringLiteral("CalibrateCephalometryPictureAction"));
    drawSoftTissueAction = tools->addAction(tr("Draw soft tissue"));
    drawSoftTissueAction->setObjectName(QStringLiteral("DrawSoftTissueAction"));
    // Checkable, as are the two actions that follow, so that Update can show which drawing mode
    // the scene is in.
    drawSoftTissueAction->setCheckable(true);
    eraseSoftTissueAction = tools->addAction(tr("Erase soft tissue"));
    eraseSoftTissueAction->setObjectName(QStringLiteral("EraseSoftTissueAction"));
    eraseSoftTissueAction->setCheckable(true);
    drawHelpLineAction = tools->addAction(tr("Help line"));
    drawHelpLineAction->setObjectName(QStringLiteral("DrawHelpLineAction"));
    drawHelpLineAction->setCheckable(true);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tracing->addWidget(tools);

    auto* adjustments = new QGridLayout();
    // Entry i names sliders[i], and the loop below puts both in grid row i. A new slider needs the
    // same position in both arrays, and Update also addresses the sliders by these numbers.
    const QString sliderNames[5] = {tr("Brightness"), tr("Contrast"), tr("Gamma"), tr("Point size"),
                                    tr("Label size")};
    sliders[0] = CephalometryTabWidgetMakeSlider(-75, 75, 0, QStringLiteral("CephalometryBrightnessSlider"), tracingPage);
    sliders[1] = CephalometryTabWidgetMakeSlider(0, 260, 100, QStringLiteral("CephalometryContrastSlider"), tracingPage);
    // A gamma of 0 would raise to an infinite power.
    sliders[2] = CephalometryTabWidgetMakeSlider(1, 260, 100, QStringLiteral("CephalometryGammaSlider"), tracingPage);
    sliders[3] = CephalometryTabWidgetMakeSlider(10, 1000, 100, QStringLiteral("CephalometryPointSizeSlider"), tracingPage);
    sliders[4] = CephalometryTabWidgetMakeSlider(10, 500, 100, QStringLiteral("CephalometryLabelSizeSlider"), tracingPage);
    for (int i = 0; i < 5; ++i) {
        adjustments->addWidget(new QLabel(sliderNames[i], tracingPage), i, 0);
        adjustments->addWidget(sliders[i], i, 1);
    }
    tracing->addLayout(adjustments);
    resetAdjustmentsButton = new QPushButton(tr("Reset adjustments"), tracingPage);
    resetAdjustmentsButton->setObjectName(QStringLiteral("CephalometryResetAdjustmentsButton"));
    tracing->addWidget(resetAdjustmentsButton);

    tracing->addWidget(new QLabel(tr("Help lines"), tracingPage));
    helpLinesList = new QListWidget(tracingPage);
    helpLinesList->setObjectName(QStringLiteral("CephalometryHelpLinesList"));
    // Without this policy the list would not emit customContextMenuRequested, and the slot
    // connected to it at the end of this method would not run.
    helpLinesList->setContextMenuPolicy(Qt::CustomContextMenu);
    helpLinesList->setMaximumHeight(90);
    tracing->addWidget(helpLinesList);
    moveAlongCheckBox = new QCheckBox(tr("Move along help line"), tracingPage);
    moveAlongCheckBox->setObjectName(QStringLiteral("CephalometryMoveAlongCheckBox"));
    tracing->addWidget(moveAlongCheckBox);
    // The rename and remove actions belong to the panel and sit on no toolbar. They are connected
    // below like the others.
    renameHelpLineAction = new QAction(tr("Rename"), this);
    renameHelpLineAction->setObjectName(QStringLiteral("RenameHelpLineAction"));
    removeHelpLineAction = new QAction(tr("Remove"), this);
    removeHelpLineAction->setObjectName(QStringLiteral("RemoveHelpLineAction"));
    toolBox->addItem(tracingPage, tr("Tracing"));

    // Page 2: the comparison.
    auto* comparePage = new QWidget(toolBox);
    auto* compare = new QGridLayout(comparePage);
    compare->addWidget(new QLabel(tr("Current"), comparePage), 0, 0);
    compare->addWidget(new QLabel(tr("To compare"), comparePage), 0, 1);
    currentPictureList = new PictureListView(comparePage);
    currentPictureList->setObjectName(QStringLiteral("CephalometryCurrentPictureList"));
    comparedPictureList = new PictureListView(comparePage);
    comparedPictureList->setObjectName(QStringLiteral("CephalometryComparedPictureList"));
    compare->addWidget(currentPictureList, 1, 0);
    compare->addWidget(comparedPictureList, 1, 1);
    auto* shows = new QToolBar(comparePage);
    shows->setToolButtonStyle(Qt::ToolButtonTextOnly);
    showPointsAction = shows->addAction(tr("Points"));
    showPointsAction->setObjectName(QStringLiteral("ShowCephalometryPointsAction"));
    showLinesAction = shows->addAction(tr("Lines"));
    showLinesAction->setObjectName(QStringLiteral("ShowCephalometryLinesAction"));
    showSoftTissuesAction = shows->addAction(tr("Soft tissues"));
    showSoftTissuesAction->setObjectName(QStringLiteral("ShowCephalometrySoftTissuesAction"));
    // The three show actions are switches whose ticks Update takes from the scene's own flags when
    // the comparison page is open.
    for (QAction* action : {showPointsAction, showLinesAction, showSoftTissuesAction})
        action->setCheckable(true);
    compare->addWidget(shows, 2, 0, 1, 2);
    auto* comparing = new QToolBar(comparePage);
    comparing->setToolButtonStyle(Qt::ToolButtonTextOnly);
    compareAction = comparing->addAction(tr("Compare"));
    compareAction->setObjectName(QStringLiteral("CompareCephalometryAction"));
    compareValuesAction = comparing->addAction(tr("Compare values"));
    compareValuesAction->setObjectName(QStringLiteral("CompareCephalometryValuesAction"));
    printSurgeryReportAction = comparing->addAction(tr("Surgery report"));
    printSurgeryReportAction->setObjectName(QStringLiteral("PrintCephalometrySurgeryReportAction"));
    compare->addWidget(comparing, 3, 0, 1, 2);
    compare->setRowStretch(1, 1);
    toolBox->addItem(comparePage, tr("Comparison"));

    // The connections come last so that the signals sent while the controls are built, such as the
    // tool box's change to its first page or a slider's first value, reach no slot.
    connect(createAction, &QAction::triggered, this, &CephalometryTabWidget::CreateCephalometryClickedSlot);
    connect(editAction, &QAction::triggered, this, &CephalometryTabWidget::EditCephalometryClickedSlot);
    connect(startButton, &QPushButton::clicked, this, &CephalometryTabWidget::StartCephalometryClickedSlot);
    // QOverload picks the int form of the signal, since Qt 5 also has a currentIndexChanged that
    // carries the text.
    connect(definitionComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CephalometryTabWidget::CephalometriesIndexChange);
    connect(toolBox, &QToolBox::currentChanged, this,
            &CephalometryTabWidget::CephalometryWidgetCurrentChanged);
    connect(nextButton, &QPushButton::clicked, this, &CephalometryTabWidget::NextStepClickedSlot);
    connect(previousButton, &QPushButton::clicked, this, &CephalometryTabWidget::PrevStepClickedSlot);
    connect(finishButton, &QPushButton::clicked, this, &CephalometryTabWidget::FinshCephalometryClickedSlot);
    connect(resultsFileButton, &QPushButton::clicked, this,
            &CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked);
    connect(resetAllButton, &QPushButton::clicked, this, &CephalometryTabWidget::ResetAllClickedSlot);
    connect(resetAdjustmentsButton, &QPushButton::clicked, this,
            &CephalometryTabWidget::ResetAdjustmentsClickedSLot);
    // stateChanged is also sent when code changes the tick, as Update does. The slots for the
    // names and the help picture therefore test the refreshing flag before they store anything.
    connect(namesCheckBox, &QCheckBox::stateChanged, this,
            &CephalometryTabWidget::ShowCephalometryNamesChangedSlot);
    connect(helpPictureCheckBox, &QCheckBox::stateChanged, this,
            &CephalometryTabWidget::ShowHelpPictureChangedSlot);
    // valueChanged comes for each new value, including those set by Update, while sliderReleased
    // comes only when the user lets go of the handle.
    for (QSlider* slider : sliders) {
        connect(slider, &QSlider::valueChanged, this, &CephalometryTabWidget::ValueSliderChanged);
        connect(slider, &QSlider::sliderReleased, this, &CephalometryTabWidget::SliderRelased);
    }
    connect(calibratePictureAction, &QAction::triggered, this,
            &CephalometryTabWidget::CalibratePictureActionTriggered);
    // These actions use triggered, which setChecked does not send. Update can thus match their
    // ticks to the scene's tool mode without starting or stopping a tool.
    connect(drawSoftTissueAction, &QAction::triggered, this,
            &CephalometryTabWidget::DrawSoftTisueActionTriggered);
    connect(eraseSoftTissueAction, &QAction::triggered, this,
            &CephalometryTabWidget::EraseSoftTisueActionTriggered);
    connect(drawHelpLineAction, &QAction::triggered, this,
            &CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot);
    connect(showPointsAction, &QAction::triggered, this, &CephalometryTabWidget::ShowPointsActionTriggered);
    connect(showLinesAction, &QAction::triggered, this, &CephalometryTabWidget::ShowLinesActionTriggered);
    connect(showSoftTissuesAction, &QAction::triggered, this,
            &CephalometryTabWidget::ShowSoftTisuesActionTriggered);
    connect(compareAction, &QAction::triggered, this, &CephalometryTabWidget::CompareActionTriggered);
    connect(compareValuesAction, &QAction::triggered, this,
            &CephalometryTabWidget::CompareValuesActionTriggered);
    connect(printSurgeryReportAction, &QAction::triggered, this,
            &CephalometryTabWidget::PrintSurgeryReportActionClickedSlot);
    connect(renameHelpLineAction, &QAction::triggered, this,
            &CephalometryTabWidget::RenameHelpLineActionTriggered);
    connect(removeHelpLineAction, &QAction::triggered, this,
            &CephalometryTabWidget::RemoveHelpLineActionTriggered);
    connect(helpLinesList, &QListWidget::currentRowChanged, this,
            &CephalometryTabWidget::LinesListRowChangedSlot);
    connect(helpLinesList, &QListWidget::customContextMenuRequested, this,
            &CephalometryTabWidget::customContextMenuRequestedLinesListSlot);
    connect(moveAlongCheckBox, &QCheckBox::stateChanged, this,
            &CephalometryTabWidget::CephalometryMoveAlongLine);
}

// Returns null both without a study and when the study has no active scene, so each caller has to
// test the result before using it.
Geometry::Geometry* CephalometryTabWidget::ActiveScene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// Does nothing without a study, as do the two methods after it, so slots can call them without a
// test of their own.
void CephalometryTabWidget::NotifyViews()
{
    if (study)
        study->NotifyViewsChanged();
}

void CephalometryTabWidget::NotifyActions()
{
    if (study)
        study->NotifyActionsChanged();
}

void CephalometryTabWidget::NotifyPictures()
{
    if (study)
        study->OnContentsChanged();
}

void CephalometryTabWidget::SetTabActive(bool value)
{
    // visibilityChangedSlot stores the new value in visible, so a second call with the same value
    // ends after this assignment.
    active = value;
    // The main window tells every other panel at each switch: only a change reaches the
    // study (which shows or hides the jaws of every scene).
    if (value != visible)
        visibilityChangedSlot(value);
}

void CephalometryTabWidget::PointSelectClickedSlot() {}

// Activates the window that holds this panel. ShowCephalometryHelpPicture calls it through a
// timer, so that the keyboard goes back to the main window after the help picture opens.
void CephalometryTabWidget::TryFocusMainWindow()
{
    if (QWidget* top = window())
        top->activateWindow();
}

// Refills the panel from the study, or from nothing when the study or its scene is null. It first
// sets the enabled states, then the definition list, then only the contents of the open page, and
// last the help lines. It is also the way other methods refresh the panel, so it has to cope with
// being called again for the same study.
void CephalometryTabWidget::Update(Studies::Study* value)
{
    // The study has to be stored before ActiveScene is called, as that method reads this member.
    study = value;
    // Setting values and refilling the combo box send the same signals as the user does. The flag
    // makes CephalometriesIndexChange and the check box slots return, which prevents endless
    // recursion and needless saving. Each way out of this method has to clear it again.
    refreshing = true;
    Geometry::Geometry* scene = ActiveScene();
    const bool hasScene = scene != nullptr;

    // Choosing and creating an analysis works without a scene, so these controls stay enabled.
    // Starting one needs both a scene and a chosen row, which is settled after the definition list
    // is filled.
    toolBox->setEnabled(true);
    definitionComboBox->setEnabled(true);
    createAction->setEnabled(true);
    if (!hasScene)
        startButton->setEnabled(false);
    // This is a first setting only. With the tracing page open, FillLandmarkList may disable Next
    // at the end of the landmarks and Previous at the start.
    nextButton->setEnabled(hasScene);
    previousButton->setEnabled(hasScene);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             finishButton, resetAllButton, resetAdjustmentsButton, namesCheckBox, helpPictureCheckBox,
             helpLinesList, moveAlongCheckBox, currentPictureList, comparedPictureList})
        widget->setEnabled(hasScene);
    for (QSlider* slider : sliders)
        slider->setEnabled(hasScene);
    for (QAction* action : {drawSoftTissueAction, eraseSoftTissueAction, drawHelpLineAction, showPointsAction,
                            showLinesAction, showSoftTissuesAction, calibratePictureAction, compareAction})
        action->setEnabled(hasScene);
    if (!hasScene) {
        landmarkList->clear();
    } else {
        drawSoftTissueAction->setChecked(scene->ToolModes().IsToolMode33());
        eraseSoftTissueAction->setChecked(scene->ToolModes().IsToolMode34());
        drawHelpLineAction->setChecked(scene->ToolModes().IsToolMode32());
    }

    // Runs before the return for a missing scene, because the definitions come from a folder and
    // not from the study. The row has to be read afterwards, since the refill can change it.
    FillDefinitionList();
    const bool hasRow = definitionComboBox->currentIndex() >= 0;
    editAction->setEnabled(hasRow);
    if (hasScene)
        startButton->setEnabled(hasRow);

    if (!hasScene) {
        // Without a scene there is nothing more to read. The flag is cleared here because the end
        // of the method is not reached.
        helpLinesList->clear();
        refreshing = false;
        return;
    }

    // Null when the scene has no tracing yet. The page blocks below handle that case separately.
    Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry();
    if (toolBox->currentIndex() == 1) {
        // The slider numbers follow the order on the page, in which contrast is 1 and gamma is 2,
        // so the calls here are not in index order.
        sliders[0]->setValue(Cephalometry::ItemsOf(scene).GetBrightness());
        sliders[2]->setValue(Cephalometry::ItemsOf(scene).GetGamma());
        sliders[1]->setValue(Cephalometry::ItemsOf(scene).GetContrast());
        sliders[3]->setValue(Cephalometry::ItemsOf(scene).GetCephalometryPointSize());
        sliders[4]->setValue(Cephalometry::ItemsOf(scene).GetCephalometryLabelSize());
        namesCheckBox->setChecked(CephalometrySettings().showNameCephalometryPoint);
        helpPictureCheckBox->setChecked(CephalometrySettings().showHelpCephalometryPicture);
        // FillLandmarkList only appends rows, so the old ones have to go first. Without a tracing
        // the page has nothing to show, and the tool box goes back to the choice of analysis.
        landmarkList->clear();
        if (tracing)
            FillLandmarkList(tracing);
        else
            toolBox->setCurrentIndex(0);
    }
    // The index is read anew because the block above may just have changed the page.
    if (toolBox->currentIndex() == 2) {
        showPointsAction->setChecked(Cephalometry::ItemsOf(scene).cephalometryShowLandmarks);
        showLinesAction->setChecked(Cephalometry::ItemsOf(scene).cephalometryShowLines);
        showSoftTissuesAction->setChecked(Cephalometry::ItemsOf(scene).cephalometryShowSoftTissues);
        currentPictureList->RepaintPictures();
        comparedPictureList->RepaintPictures();
    }

    helpLinesList->clear();
    // A null line still gets an empty row, so row i stays helpLines[i]. The current row can be set
    // only once the rows exist.
    if (tracing) {
        for (const Cephalometry::CephalometryHelpLine* line : tracing->helpLines)
            helpLinesList->addItem(line ? QString::fromStdWString(line->GetName()) : QString());
        helpLinesList->setCurrentRow(tracing->currentHelpLineIndex);
        moveAlongCheckBox->setChecked(tracing->moveAlongHelpLine);
    }
    refreshing = false;
}

// Lists the analysis files of the settings folder in the combo box and keeps the chosen row where
// it can. Update calls it at each refresh, so files added or removed in the folder show up then.
void CephalometryTabWidget::FillDefinitionList()
{
    const std::wstring folder = CephalometrySettings().GetCephalometryFolder();
    std::list<std::wstring> names;
    Utils::ListDirectory(names, folder, L"*.xml", true, false);
    // Sorted by name, so that row i is the same file on every machine.
    names.sort([](const std::wstring& a, const std::wstring& b) {
        // The comparison ignores case, so "b.xml" comes after "A.xml" and before "C.xml".
        return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) < 0;
    });
    definitionPaths.clear();
    // Has to be read before clear, which sets the index to -1. The choice is kept as a row number
    // and not as a file name.
    const int remembered = definitionComboBox->currentIndex();
    definitionComboBox->clear();
    for (const std::wstring& name : names) {
        definitionComboBox->addItem(QString::fromStdWString(Utils::ExtractFileName(name)));
        // definitionPaths gets one entry for each combo box row, in the same order, so the row
        // number finds the file. The parts are joined without a separator, so the folder has to
        // end with one.
        definitionPaths.push_back(folder + Utils::ExtractFileName(name));
    }
    // With no earlier choice the first row is taken, if there is one. An earlier row 3 is kept
    // while at least four files exist, becomes row 0 when one file is left, and otherwise becomes
    // no choice, which disables Edit and Start in Update.
    if (remembered < 0)
        definitionComboBox->setCurrentIndex(definitionComboBox->count() > 0 ? 0 : -1);
    else if (remembered < definitionComboBox->count())
        definitionComboBox->setCurrentIndex(remembered);
    else if (definitionComboBox->count() == 1)
        definitionComboBox->setCurrentIndex(0);
    else
        definitionComboBox->setCurrentIndex(-1);
}

// Appends a row for each landmark whose function is below 1 and sets the Next and Previous buttons
// to suit the current position. The tracing must not be null, and Update empties the list
// beforehand.
void CephalometryTabWidget::FillLandmarkList(Cephalometry::Cephalometry* tracing)
{
    const int n = static_cast<int>(tracing->landmarks.size());
    // The current index can equal n, which means that the step after the last landmark has been
    // reached. It is then no valid index into landmarks.
    const int c = tracing->GetCurrentPointIndex();
    for (int i = 0; i < n; ++i) {
        const Cephalometry::CephalometryPoint* point = tracing->landmarks[static_cast<size_t>(i)];
        if (!point || point->function >= 1)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdWString(point->name + L" [ " + point->sign + L" ]"));
        item->setToolTip(QString::fromStdWString(point->description));
        // Placed is tested first, so the current landmark is green if it already has a position
        // and red only while it still waits for one.
        if (point->placed)
            item->setForeground(QColor(0, 180, 0));
        else if (i == c)
            item->setForeground(QColor(Qt::red));
        else
            item->setForeground(QColor(Qt::black));
        landmarkList->addItem(item);
    }
    // With 20 landmarks this holds when the index is 20 and landmark 19 is placed. There is no
    // further step, so Next is disabled and the help picture is closed.
    if (c == n && n > 0 && tracing->IsPointPlaced(n - 1)) {
        nextButton->setEnabled(false);
        ShowCephalometryHelpPicture(false);
    } else {
        nextButton->setEnabled(true);
    }
    // The row is compared with the landmark position directly, as rows exist only for
    // the landmarks placed by hand.
    if (c > 0 && c < n) {
        if (QListWidgetItem* item = landmarkList->item(c))
            landmarkList->scrollToItem(item);
    } else if (c >= n && n > 0) {
        landmarkList->scrollToBottom();
    } else if (c <= 0) {
        landmarkList->scrollToTop();
    }
    // Only the disabling is done here, as Update has already enabled the button for a scene.
    if (c < 1)
        previousButton->setEnabled(false);
}

// A choice made by the user runs the whole refresh, so that Edit and Start match the new row. The
// refill in Update sends this signal too, and the flag stops it from calling Update again.
void CephalometryTabWidget::CephalometriesIndexChange(int)
{
    if (!refreshing)
        Update(study);
}

// Shows the help picture for the current landmark, or hides it. It is shown only when the setting
// is on, the caller asks for it and the panel is visible; passing false closes it whatever the
// setting says.
void CephalometryTabWidget::ShowCephalometryHelpPicture(bool show)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    // The window is made on first use and then reused. It has no parent, so it floats on its own
    // and has to be deleted by this class.
    if (!helpPictureWindow) {
        helpPictureWindow = new CustomPictureWidget(nullptr, 0, false);
        helpPictureWindow->setObjectName(QStringLiteral("CephalometryHelpPictureWindow"));
        helpPictureWindow->resize(200, 300);
        helpPictureWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
        helpPictureWindow->move(100, 100);
    }
    if (CephalometrySettings().showHelpCephalometryPicture && show && visible) {
        Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry();
        if (!tracing)
            return;
        const int c = tracing->GetCurrentPointIndex();
        const int n = static_cast<int>(tracing->landmarks.size());
        // Once the index is past the last landmark there is no point to explain, and control falls
        // through to the hiding below.
        if (c >= 0 && c < n && tracing->landmarks[static_cast<size_t>(c)]) {
            helpPictureWindow->hide();
            const Cephalometry::CephalometryPoint* point = tracing->landmarks[static_cast<size_t>(c)];
            QImage* picture = tracing->GetHelpPicture(point->helpPictureId);
            // The marker uses the landmark's position within the help picture, not its position in
            // the traced image.
            helpPictureWindow->marker =
                Math::Point(static_cast<float>(point->pictureX), static_cast<float>(point->pictureY), 0.0f);
            if (picture)
                helpPictureWindow->SetImage(*picture);
            helpPictureWindow->show();
            // Showing the window can take the focus away from the main window, so it is given back
            // half a second later. The timer is tied to this panel and does not fire once the
            // panel is gone.
            QTimer::singleShot(500, this, &CephalometryTabWidget::TryFocusMainWindow);
            return;
        }
    }
    helpPictureWindow->hide();
    helpPictureWindow->close();
}

// Shows the live table of results once the tracing is complete. In the other cases, such as a
// hidden panel or an unfinished tracing, it hides a table that was already made.
void CephalometryTabWidget::ShowCephalometryTable(bool show)
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry();
    if (show && visible && tracing) {
        if (!liveTable) {
            liveTable = new CephalometryLiveTable(tracing, nullptr);
            liveTable->setObjectName(QStringLiteral("CephalometryLiveTable"));
        }
        if (tracing->IsComplete()) {
            // One table serves every scene, so it has to be given the current tracing before its
            // values are refreshed.
            liveTable->SetCephalometry(tracing);
            liveTable->UpdateTable();
            liveTable->show();
            return;
        }
    }
    if (liveTable) {
        liveTable->hide();
        liveTable->close();
    }
}

// Hides the windows but keeps them, so they can be shown again with their contents.
// DeleteFloatingWindows is the one that destroys.
void CephalometryTabWidget::HideWindows()
{
    if (pictureWindow)
        pictureWindow->hide();
    if (pictureViewer)
        pictureViewer->hide();
    if (helpPictureWindow)
        helpPictureWindow->hide();
    if (liveTable)
        liveTable->hide();
}

// The pointers have to be set to null because the show methods create a window only when its
// pointer is null, and the destructor deletes them again.
void CephalometryTabWidget::DeleteFloatingWindows()
{
    delete helpPictureWindow;
    helpPictureWindow = nullptr;
    delete liveTable;
    liveTable = nullptr;
}

void CephalometryTabWidget::visibilityChangedSlot(bool value)
{
    // Stored before anything else, even without a study, because the methods that show the help
    // picture and the table refuse to do so while this is false.
    visible = value;
    if (study) {
        // While the study is in comparison, neither its panel state nor the floating windows are
        // touched.
        if (study->comparison)
            return;
        study->SetCephalometryPanelVisible(value);
        Geometry::Geometry* scene = study->GetActiveGeometry();
        if (!scene)
            return;
        // A panel that comes into view with a tracing keeps its floating windows as they are. One
        // that is hidden, or has no tracing, goes on to hide them.
        if (Cephalometry::ItemsOf(scene).GetCephalometry() && value)
            return;
    }
    if (helpPictureWindow)
        helpPictureWindow->hide();
    if (liveTable)
        liveTable->hide();
}

// Stores the tick as an application setting, so it applies to every study. The flag test keeps
// Update, which sets the tick from this same setting, from saving it back and notifying the views.
void CephalometryTabWidget::ShowCephalometryNamesChangedSlot(int)
{
    if (refreshing || !ActiveScene())
        return;
    CephalometrySettings().showNameCephalometryPoint = namesCheckBox->isChecked();
    CephalometrySettings().Save();
    NotifyViews();
    NotifyActions();
}

void CephalometryTabWidget::ShowHelpPictureChangedSlot(int)
{
    Geometry::Geometry* scene = ActiveScene();
    if (refreshing || !scene)
        return;
    // The setting is stored before the tracing is notified, because ShowCephalometryHelpPicture
    // reads it to decide whether the window may appear.
    CephalometrySettings().showHelpCephalometryPicture = helpPictureCheckBox->isChecked();
    CephalometrySettings().Save();
    if (Cephalometry::Cephalometry* tracing = Cephalometry::ItemsOf(scene).GetCephalometry()) {
        // Switching the picture on is announced as a change of the current point, switching it off
        // as a general change of the tracing.
        if (helpPictureCheckBox->isChecked())
            tracing->NotifyCurrentPointChanged();
        else
            tracing->NotifyChanged();
    }
    NotifyViews();
    NotifyActions();
}

} // namespace Components
} // namespace Mivo
