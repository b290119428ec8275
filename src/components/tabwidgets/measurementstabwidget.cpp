/*
 * Shows the planes, measurements, guide lines and macro programs of a study's active scene in
 * lists, and turns clicks, check boxes and menu entries into calls on that scene. Update carries
 * state from the scene to the panel; the slots carry it back, and the panel shows their result at
 * the next Update. Everything reaches the scene through Scene, which reads the study pointer
 * Update stored. While lists are rewritten, the refilling flag stops the current-row signals from
 * selecting things in the scene. Where a dialog has run its own event loop, the scene and the
 * record are looked up again before anything is written.
 */
#include "components/tabwidgets/measurementstabwidget.h"

#include "components/widgets/keptsourcetexts.h"

#include "applicationsettings/applicationsettings.h"
#include "components/measurements/macroprogramitemdialog.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/widgets/createicon.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "geometry/scenesections.h"
#include "geometry/scenetoolmodes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/vector.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/measurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "studies/study.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QEvent>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace Mivo {
namespace Components {

namespace {

// The tools: text, slot, icon file (empty: none), whether it is checkable (its tool mode).
struct ToolRow
{
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools
    // under this class's context; MakeAction does the translating when the action is made.
    const char* text;
    // A member pointer, so that MakeAction can connect the action straight to its slot without a
    // lookup by name.
    void (MeasurementsTabWidget::*slot)();
    const char* icon;
    // Compared in Update with the scene's GetToolMode to decide whether the action is checked.
    // Zero marks a tool that acts at once: its action is made without a check state and Update
    // skips it there.
    int mode;
};

// The rows stand in the order of the Tool enumerators: the constructor fills toolActions by the
// same index, and Update switches on that index. Moving a row without moving its enumerator would
// put the enabling rules and object names on the wrong tool.
const ToolRow kTools[MeasurementsTabWidget::ToolCount] = {
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Sagittal plane"),
     &MeasurementsTabWidget::SagittalPlaneButtonClickedSlot, "", 12},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Frontal plane"),
     &MeasurementsTabWidget::FrontalPlaneButtonClickedSlot, "", 13},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Horizontal plane"),
     &MeasurementsTabWidget::HorizontalPlaneButtonClickedSlot, "", 14},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Section by current plane"),
     &MeasurementsTabWidget::SectionByPlaneClickedSlot, "toolbar/planesection.png", 0},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Inverse section"),
     &MeasurementsTabWidget::InverseSectionClickedSlot, "toolbar/planesectioninverse.png", 0},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Reset section"),
     &MeasurementsTabWidget::ResetSectionClickedSlot, "toolbar/planesectionreset.png", 0},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Point to point measurement"),
     &MeasurementsTabWidget::PointToPointMeasurementButtonClickedSlot, "toolbar/pointtopoint.png", 7},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Segment measurement"),
     &MeasurementsTabWidget::SegmentMeasurementButtonClickedSlot, "toolbar/segment.png", 8},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Segment area measurement"),
     &MeasurementsTabWidget::SegmentAreaMeasurementButtonClickedSlot, "toolbar/area.png", 9},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Point to plane measurement"),
     &MeasurementsTabWidget::PointToPlaneMeasurementButtonClickedSlot, "", 11},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Plane to plane measurement"),
     &MeasurementsTabWidget::PlaneToPlaneMeasurementButtonClickedSlot, "", 0},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Angle measurement"),
     &MeasurementsTabWidget::AngleMeasurementButtonButtonClickedSlot, "toolbar/angle.png", 10},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Overjet"),
     &MeasurementsTabWidget::OverjetMeasurementButtonClickedSlot, "toolbar/overjet.png", 18},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Overbite"),
     &MeasurementsTabWidget::OverbiteMeasurementButtonClickedSlot, "toolbar/overbite.png", 17},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Reference point measurement"),
     &MeasurementsTabWidget::ReferencePointMeasurementButtonClickedSlot, "toolbar/referencepoint.png", 25},
    {QT_TRANSLATE_NOOP("Mivo::Components::MeasurementsTabWidget", "Guide line"),
     &MeasurementsTabWidget::AddGuideClickedSlot, "", 22},
};

// All five lists are made here so that they behave alike. The custom policy is what makes Qt emit
// customContextMenuRequested, on which the panel's menus depend, and single selection matches the
// one current row each list passes on.
QListWidget* MeasurementsTabWidgetMakeList(QWidget* parent, const QString& name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// The row of item, walking the rows and the vector together; -1 when not found.
template <class T> int RowOf(QListWidget* list, QListWidgetItem* item, const std::vector<T*>& vector)
{
    if (!item)
        return -1;
    // Both lengths bound the walk, because a list and the scene's vector can differ in length
    // until the next Update. With three rows and two records, the item on row 2 gives -1 and not
    // an index past the vector's end. The record at a row found may still be null, so callers test
    // it.
    for (int row = 0; row < list->count() && size_t(row) < vector.size(); ++row)
        if (list->item(row) == item)
            return row;
    return -1;
}

// A null item and a partly checked one both count as unchecked.
bool MeasurementsTabWidgetChecked(const QListWidgetItem* item)
{
    return item && item->checkState() == Qt::Checked;
}

} // namespace

// Makes the actions first, then the two pages whose buttons and lists use them, and ends in the
// state without a study. Real content comes only with Update.
MeasurementsTabWidget::MeasurementsTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), visible(false), page(0), refilling(false), toolBox(nullptr),
      buttonGrid(nullptr), nextRow(0)
{
    setObjectName(QStringLiteral("MeasurementsTabWidget"));
    for (int i = 0; i < ToolCount; ++i) {
        // QT_TR_NOOP around a table entry changes nothing at run time; the text was already marked
        // for translation in kTools.
        toolActions[i] = MakeAction(QT_TR_NOOP(kTools[i].text), kTools[i].slot);
        // Only tools with a mode stay pressed. Qt flips a checkable action by itself on a click,
        // and the next Update sets it to what the scene really has.
        toolActions[i]->setCheckable(kTools[i].mode != 0);
    }
    toolActions[SagittalPlaneTool]->setObjectName(QStringLiteral("PanelSagittalPlaneAction"));
    toolActions[SegmentAreaTool]->setObjectName(QStringLiteral("PanelSegmentAreaAction"));
    toolActions[GuideLineTool]->setObjectName(QStringLiteral("PanelGuideLineAction"));

    renameMeasurementAction =
        MakeAction(QT_TR_NOOP("Change name"), &MeasurementsTabWidget::ChangeMeasurementNameActionTriggered);
    removeMeasurementAction =
        MakeAction(QT_TR_NOOP("Remove measurement"), &MeasurementsTabWidget::RemoveMeasurementActionTriggered);
    continueSelectionAction = MakeAction(
        QT_TR_NOOP("Continue selection"), &MeasurementsTabWidget::ContinueSelectionSegmentMeasurementActionTriggered);
    finishSelectionAction = MakeAction(
        QT_TR_NOOP("Finish selection"), &MeasurementsTabWidget::FinishSelectionSegmentMeasurementActionTriggered);
    showSectionAction =
        MakeAction(QT_TR_NOOP("Show section"), &MeasurementsTabWidget::ShowMeasurementSectionActionTriggered);
    removeVisibleMeasurementsAction = MakeAction(
        QT_TR_NOOP("Remove visible measurements"), &MeasurementsTabWidget::RemoveVisibleMeasurementActionTriggered);
    projectSelectedAction = MakeAction(QT_TR_NOOP("Project selected measurement"),
                                       &MeasurementsTabWidget::ProjectSelectedMeasurementToPlane);
    projectAllAction =
        MakeAction(QT_TR_NOOP("Project all measurements"), &MeasurementsTabWidget::ProjectAllMeasurementToPlane);
    projectNoneAction =
        MakeAction(QT_TR_NOOP("Project no measurement"), &MeasurementsTabWidget::ProjectNoneMeasurementToPlane);
    renamePlaneAction = MakeAction(QT_TR_NOOP("Change name"), &MeasurementsTabWidget::ChangePlaneNameActionTriggered);
    removePlaneAction = MakeAction(QT_TR_NOOP("Remove plane"), &MeasurementsTabWidget::RemovePlaneActionTriggered);
    removeVisiblePlanesAction =
        MakeAction(QT_TR_NOOP("Remove visible planes"), &MeasurementsTabWidget::RemoveVisiblePlanesActionTriggered);
    setViewOnPlaneAction =
        MakeAction(QT_TR_NOOP("Set view on plane"), &MeasurementsTabWidget::SetViewOnPlaneActionTriggered);
    renameGuideAction = MakeAction(QT_TR_NOOP("Change name"), &MeasurementsTabWidget::ChangeGuideNameActionTriggered);
    removeGuideAction =
        MakeAction(QT_TR_NOOP("Remove guide line"), &MeasurementsTabWidget::RemoveGuideActionTriggered);
    removeVisibleGuidesAction = MakeAction(QT_TR_NOOP("Remove visible guide lines"),
                                           &MeasurementsTabWidget::RemoveVisibleGuidesActionTriggered);

    // The macro actions are made before BuildMacroPage runs, as four of them become the default
    // actions of its buttons.
    addMacroProgramAction =
        MakeAction(QT_TR_NOOP("Add macro"), &MeasurementsTabWidget::AddMacroProgramActionTriggered);
    importMacroProgramAction =
        MakeAction(QT_TR_NOOP("Import macro"), &MeasurementsTabWidget::ImportMacroProgramActionTriggered);
    exportMacroProgramAction =
        MakeAction(QT_TR_NOOP("Export macro"), &MeasurementsTabWidget::ExportMacroProgramActionTriggered);
    renameMacroProgramAction =
        MakeAction(QT_TR_NOOP("Change name"), &MeasurementsTabWidget::ChangeMacroProgramNameActionTriggered);
    removeMacroProgramAction =
        MakeAction(QT_TR_NOOP("Remove macro"), &MeasurementsTabWidget::RemoveMacroProgramActionTriggered);
    addMacroProgramItemAction =
        MakeAction(QT_TR_NOOP("Add measurement"), &MeasurementsTabWidget::AddMacroProgramItemActionTriggered);
    doMacroProgramItemAction =
        MakeAction(QT_TR_NOOP("Measure"), &MeasurementsTabWidget::DoMacroProgramItemActionTriggered);
    updateMacroProgramItemAction = MakeAction(
        QT_TR_NOOP("Change name and type"), &MeasurementsTabWidget::UpdateMacroProgramItemNameAndTypeActionTriggered);
    updateMacroProgramItemPositionAction = MakeAction(
        QT_TR_NOOP("Update position"), &MeasurementsTabWidget::UpdateMacroProgramItemPositionActionTriggered);
    clearMacroProgramItemPointsAction = MakeAction(
        QT_TR_NOOP("Clear points"), &MeasurementsTabWidget::ClearMacroProgramItemMeasurementPointsActionTriggered);
    removeMacroProgramItemAction =
        MakeAction(QT_TR_NOOP("Remove measurement"), &MeasurementsTabWidget::RemoveMacroProgramItemActionTriggered);
    addMacroProgramAction->setObjectName(QStringLiteral("AddMacroProgramAction"));
    importMacroProgramAction->setObjectName(QStringLiteral("ImportMacroProgramAction"));
    addMacroProgramItemAction->setObjectName(QStringLiteral("AddMacroProgramItemAction"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    toolBox = new QToolBox(this);
    toolBox->setObjectName(QStringLiteral("MeasurementsToolBox"));
    auto* measurementsPage = new QWidget(toolBox);
    auto* macroPage = new QWidget(toolBox);
    BuildMeasurementsPage(measurementsPage);
    BuildMacroPage(macroPage);
    // Each title is kept in a variable because the same source text is needed twice: translated
    // for the page now, and untranslated for a later language switch.
    const char* const measurementsTitle = QT_TR_NOOP("Planes, sections and measurements");
    const char* const macroTitle = QT_TR_NOOP("Macro programs");
    toolBox->addItem(measurementsPage, tr(measurementsTitle));
    toolBox->addItem(macroPage, tr(macroTitle));
    KeepSourceText(measurementsPage, staticMetaObject.className(), measurementsTitle);
    KeepSourceText(macroPage, staticMetaObject.className(), macroTitle);
    layout->addWidget(toolBox);
    // ButtonColumns measures the tool box, so its resize events, and not the panel's own, decide
    // when the buttons are laid out again. The filter is set once both grids exist, since
    // ReflowButtons uses them.
    toolBox->installEventFilter(this);
    // Connected after both pages were added: adding the first page already changes the current
    // index, and the slot should hear only later changes.
    connect(toolBox, &QToolBox::currentChanged, this,
            &MeasurementsTabWidget::MeasurementsWidgetCurrentChanged);

    LoadIcons();
    // Needs both pages built, as it empties and disables the lists of each.
    Clear();
}

// Creates an action owned by the panel, remembers its source text for changeEvent and connects its
// slot. The connection uses triggered, which Qt emits for a user's choice but not for setChecked,
// so Update can set check marks without starting a tool.
QAction* MeasurementsTabWidget::MakeAction(const char* source, void (MeasurementsTabWidget::*slot)())
{
    auto* action = new QAction(tr(source), this);
    KeepSourceText(action, staticMetaObject.className(), source);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Makes a label whose source text is kept in the same way as that of an action, so that a language
// switch reaches it. Text set without KeepSourceText would stay in the old language.
QLabel* MeasurementsTabWidget::KeptLabel(const char* source, QWidget* parent)
{
    auto* label = new QLabel(tr(source), parent);
    KeepSourceText(label, staticMetaObject.className(), source);
    return label;
}

void MeasurementsTabWidget::changeEvent(QEvent* event)
{
    // A live language switch: every text the panel made is translated again.
    if (event && event->type() == QEvent::LanguageChange) {
        // Runs before the reflow, because the new texts change the size hints from which the
        // column count is worked out.
        RetranslateKeptTexts(this);
        // ButtonColumns returns 1 or 2, so zero never matches and ReflowButtons cannot take its
        // early return. The buttons are placed again even when the column count stays the same.
        placedColumns = 0;
        ReflowButtons();
    }
    TabVisibility::changeEvent(event);
}

// Builds, from top to bottom, the grid that AddToolActions fills later, a second grid of fixed
// buttons, and the three lists with their labels. The stretch factors 1, 2 and 1 give the
// measurements list twice the spare height of each of the other two.
void MeasurementsTabWidget::BuildMeasurementsPage(QWidget* pageWidget)
{
    auto* layout = new QVBoxLayout(pageWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LayoutSpacing());
    // Starts empty. It must be part of the page's layout before AddToolActions is called, because
    // that method takes the parent of its new buttons from this grid.
    buttonGrid = new QGridLayout();
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    buttonGrid->setSpacing(LayoutSpacing());
    layout->addLayout(buttonGrid);

    // The tools that the main window has no action of, the brackets display and the
    // coordinate planes.
    auto* extra = new QGridLayout();
    extraGrid = extra;
    extra->setContentsMargins(0, 0, 0, 0);
    extra->setSpacing(LayoutSpacing());
    int column = 0;
    for (Tool tool : {SegmentAreaTool, GuideLineTool}) {
        auto* button = new QToolButton(pageWidget);
        button->setDefaultAction(toolActions[tool]);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(24, 24));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        extra->addWidget(button, 0, column++);
        // Entered in buttons, so AddToolActions skips these two actions if they turn up in one of
        // its groups and no second button is made.
        buttons.insert(toolActions[tool], button);
        // The order in which buttons join extraButtons is their order on screen: ReflowButtons
        // places them by index. In two columns, indices 0 to 3 give the same cells as the ones set
        // here.
        extraButtons << button;
    }
    showBracketsButton = new QToolButton(pageWidget);
    showBracketsButton->setObjectName(QStringLiteral("ShowBracketsButton"));
    showBracketsButton->setText(tr("Show brackets"));
    KeepSourceText(showBracketsButton, staticMetaObject.className(), QT_TR_NOOP("Show brackets"));
    showBracketsButton->setCheckable(true);
    showBracketsButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Uses clicked and not toggled, because Update calls setChecked on this button and must not
    // write the value back to the scene.
    connect(showBracketsButton, &QToolButton::clicked, this,
            &MeasurementsTabWidget::ShowBracketsActionTriggered);
    gridPlaneButton = new QPushButton(tr("Coordinate planes"), pageWidget);
    KeepSourceText(gridPlaneButton, staticMetaObject.className(), QT_TR_NOOP("Coordinate planes"));
    gridPlaneButton->setObjectName(QStringLiteral("GridPlaneButton"));
    connect(gridPlaneButton, &QPushButton::clicked, this, &MeasurementsTabWidget::GridPlaneButtonClickedSlot);
    extra->addWidget(showBracketsButton, 1, 0);
    extra->addWidget(gridPlaneButton, 1, 1);
    extraButtons << showBracketsButton << gridPlaneButton;
    layout->addLayout(extra);

    planesList = MeasurementsTabWidgetMakeList(pageWidget, QStringLiteral("PlanesList"));
    measurementsList = MeasurementsTabWidgetMakeList(pageWidget, QStringLiteral("MeasurementsList"));
    guidesList = MeasurementsTabWidgetMakeList(pageWidget, QStringLiteral("GuidesList"));
    layout->addWidget(KeptLabel(QT_TR_NOOP("Planes"), pageWidget));
    layout->addWidget(planesList, 1);
    layout->addWidget(KeptLabel(QT_TR_NOOP("Measurements"), pageWidget));
    layout->addWidget(measurementsList, 2);
    layout->addWidget(KeptLabel(QT_TR_NOOP("Guide lines"), pageWidget));
    layout->addWidget(guidesList, 1);

    // itemChanged comes for a changed text as well as for a changed check box, and for changes
    // made by code too. The handlers therefore only copy the check state and must bear being
    // called when nothing new was ticked.
    connect(planesList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::PlanesItemChanged);
    connect(measurementsList, &QListWidget::itemChanged, this,
            &MeasurementsTabWidget::MeasurementsItemChanged);
    connect(guidesList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::GuidesItemChanged);
    // Planes and measurements have a selection in the scene that follows the list. Guide lines
    // have none, so guidesList gets no such connection and its current row is read when an action
    // needs it.
    connect(planesList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::PlanesCurrentRowChanged);
    connect(measurementsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MeasurementsCurrentRowChanged);
    connect(planesList, &QListWidget::itemDoubleClicked, this,
            &MeasurementsTabWidget::PlanesItemDoubleClickedSlot);
    connect(measurementsList, &QListWidget::itemDoubleClicked, this,
            &MeasurementsTabWidget::MeasurementsItemDoubleClickedSlot);
    connect(guidesList, &QListWidget::itemDoubleClicked, this,
            &MeasurementsTabWidget::GuidesItemDoubleClickedSlot);
    connect(planesList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::PlanesContextMenuRequested);
    connect(measurementsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MeasurementsContextMenuRequested);
    connect(guidesList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::GuidesContextMenuRequested);
}

// Builds the macro page: four buttons in a fixed grid of two by two, then the programs and the
// steps of the current program. These buttons are in neither buttonGroups nor extraButtons, so
// ReflowButtons does not move them and WidestButton does not count them.
void MeasurementsTabWidget::BuildMacroPage(QWidget* pageWidget)
{
    auto* layout = new QVBoxLayout(pageWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LayoutSpacing());
    auto* row = new QGridLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(LayoutSpacing());
    int i = 0;
    for (QAction* action : {addMacroProgramAction, importMacroProgramAction, exportMacroProgramAction,
                            addMacroProgramItemAction}) {
        auto* button = new QToolButton(pageWidget);
        button->setDefaultAction(action);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button, i / 2, i % 2);
        buttons.insert(action, button);
        ++i;
    }
    layout->addLayout(row);
    macroProgramsList = MeasurementsTabWidgetMakeList(pageWidget, QStringLiteral("MacroProgramsList"));
    macroItemsList = MeasurementsTabWidgetMakeList(pageWidget, QStringLiteral("MacroItemsList"));
    layout->addWidget(KeptLabel(QT_TR_NOOP("Macro programs"), pageWidget));
    layout->addWidget(macroProgramsList, 1);
    layout->addWidget(KeptLabel(QT_TR_NOOP("Macro measurements"), pageWidget));
    layout->addWidget(macroItemsList, 2);

    connect(macroItemsList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::MacroItemsListChanged);
    connect(macroProgramsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MacroProgramCurrentRowChanged);
    connect(macroItemsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MacroProgramItemCurrentRowChanged);
    // Connected besides currentRowChanged because a click on the row that is already current
    // changes no row and would otherwise go unnoticed.
    connect(macroProgramsList, &QListWidget::itemClicked, this,
            &MeasurementsTabWidget::MacroProgramItemClicked);
    connect(macroProgramsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MacroProgramsContextMenuRequested);
    connect(macroItemsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MacroItemsContextMenuRequested);
}

// Adds one button for each action that has none yet, group by group, with a line between groups.
// It may be called again with more groups: nextRow remembers where the grid ends, and actions
// already in buttons are left out.
void MeasurementsTabWidget::AddToolActions(const QList<QList<QAction*>>& groups)
{
    for (const QList<QAction*>& group : groups) {
        QList<QAction*> present;
        for (QAction* action : group)
            if (action && !buttons.contains(action))
                present << action;
        // Without this, a group whose actions are all null or already placed would still leave a
        // separating line behind.
        if (present.isEmpty())
            continue;
        QWidget* parentWidget = buttonGrid->parentWidget();
        QFrame* line = nullptr;
        // The first group starts at row 0 and gets no line above it. A later group's line takes a
        // row of its own and spans both columns.
        if (nextRow > 0) {
            line = new QFrame(parentWidget);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            buttonGrid->addWidget(line, nextRow++, 0, 1, 2);
        }
        // A tool button shows its action's text, icon and states but not whether it is
        // hidden: a hidden action's button goes with it, and a group without a shown
        // button loses its line.
        const auto follow = [line, present, this]() {
            bool any = false;
            for (QAction* action : present) {
                buttons.value(action)->setVisible(action->isVisible());
                any = any || action->isVisible();
            }
            if (line)
                line->setVisible(any);
        };
        // The buttons must be entered in the map before follow runs for the first time, since
        // follow looks each of them up there and uses the result unchecked.
        for (int i = 0; i < present.size(); ++i) {
            QAction* action = present[i];
            auto* button = new QToolButton(parentWidget);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setIconSize(QSize(24, 24));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            buttonGrid->addWidget(button, nextRow + i / 2, i % 2);
            buttons.insert(action, button);
        }
        // Keeps the line and the buttons in their order, so that ReflowButtons can rebuild the
        // grid without going back to the actions.
        ButtonGroup placed{line, {}};
        for (QAction* action : present)
            placed.buttons << buttons.value(action);
        buttonGroups.push_back(placed);
        // The lambda is copied into each connection and outlives this call, which is why it holds
        // line and present by value. With this as the context object, the connections end when the
        // panel is destroyed.
        for (QAction* action : present)
            connect(action, &QAction::changed, this, follow);
        // Actions that are hidden already send no change signal now, so their buttons are brought
        // into line once by hand.
        follow();
        // Rounds up, so a last single button still takes a whole row: five buttons give (5 + 1) /
        // 2 = 3 rows.
        nextRow += (present.size() + 1) / 2;
    }
    ReflowButtons();
}

int MeasurementsTabWidget::ButtonColumns() const
{
    // Two buttons a row where the widest two fit side by side in the width the tool box
    // gives its pages, else one: a long translation is never cut at the dock's edge.
    const int widest = WidestButton();
    // With a widest button of 140 and a spacing of 6, two columns need 2 * 140 + 6 = 286. A room
    // of 286 still gives two columns, 285 gives one.
    const int room = toolBox->width() - PageChrome();
    return 2 * widest + buttonGrid->spacing() <= room ? 2 : 1;
}

int MeasurementsTabWidget::PageChrome() const
{
    // What the tool box takes across beside a page: its frame, the page's scroll area with its
    // vertical bar (always counted, so that the bar showing up never cuts a column).
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // An estimate that works before any page has been laid out. The measured value below can only
    // raise it, never lower it.
    int chrome = 2 * toolBox->frameWidth() + scrollBar + 4;
    // Here page is the current page's widget and hides the member of the same name, which is an
    // index. QToolBox puts each page in a scroll area, so the page's parent is the viewport and
    // the viewport's parent the scroll area; the cast skips the measuring if that is not so.
    if (QWidget* page = toolBox->currentWidget())
        if (QWidget* viewport = page->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(viewport->parentWidget())) {
                // A visible bar has already narrowed the viewport, so it is added only while
                // hidden. With a tool box of 320 and a bar of 16, a viewport of 300 without the
                // bar gives 20 + 16 + 2 = 38, and one of 284 with it gives 36 + 0 + 2 = 38. The
                // result stays the same when the bar appears, which keeps the layout from jumping
                // between one and two columns.
                const int bar = area->verticalScrollBar()->isVisible() ? 0 : scrollBar;
                chrome = std::max(chrome, toolBox->width() - viewport->width() + bar + 2);
            }
    return chrome;
}

// Hidden buttons are measured as well, so showing or hiding an action does not change the column
// count. Gives 0 while there are no buttons.
int MeasurementsTabWidget::WidestButton() const
{
    int widest = 0;
    for (const ButtonGroup& group : buttonGroups)
        for (QToolButton* button : group.buttons)
            widest = std::max(widest, button->sizeHint().width());
    for (QWidget* button : extraButtons)
        widest = std::max(widest, button->sizeHint().width());
    return widest;
}

// Moves the existing buttons into one or two columns. It runs at every resize of the tool box, so
// it returns at once unless the column count has changed.
void MeasurementsTabWidget::ReflowButtons()
{
    const int columns = ButtonColumns();
    if (columns == placedColumns)
        return;
    placedColumns = columns;
    int row = 0;
    for (const ButtonGroup& group : buttonGroups) {
        // The line keeps its span of two columns even in the layout with one column; the second
        // column is then simply empty.
        if (group.line) {
            buttonGrid->removeWidget(group.line);
            buttonGrid->addWidget(group.line, row++, 0, 1, 2);
        }
        for (int i = 0; i < group.buttons.size(); ++i) {
            // Taking a widget out of the grid neither deletes nor hides it. It only frees the old
            // cell, so visibility set by the follow lambda survives the move.
            buttonGrid->removeWidget(group.buttons[i]);
            buttonGrid->addWidget(group.buttons[i], row + i / columns, i % columns);
        }
        // The number of rows, rounded up for the column count: five buttons take (5 + 2 - 1) / 2 =
        // 3 rows in two columns and 5 rows in one.
        row += (group.buttons.size() + columns - 1) / columns;
    }
    // Another column count means another number of rows, so the place where AddToolActions goes on
    // must move too. An old, smaller value would put the next group on top of placed buttons.
    nextRow = row;
    for (int i = 0; i < extraButtons.size(); ++i) {
        extraGrid->removeWidget(extraButtons[i]);
        extraGrid->addWidget(extraButtons[i], i / columns, i % columns);
    }
}

// Only looks on: the event goes to the base class and its answer is returned, so the tool box
// still handles its own resize.
bool MeasurementsTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == toolBox && event->type() == QEvent::Resize)
        ReflowButtons();
    return TabVisibility::eventFilter(watched, event);
}

// Sets the icon on the action and not on a button, so whatever shows the action gets it. The file
// names in kTools are relative; GetLayoutPath turns them into the path that is loaded.
void MeasurementsTabWidget::LoadIcons()
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    for (int i = 0; i < ToolCount; ++i) {
        if (!*kTools[i].icon)
            continue;
        const std::wstring path = settings.GetLayoutPath(QString::fromLatin1(kTools[i].icon).toStdWString());
        toolActions[i]->setIcon(CreateIcon(QString::fromStdWString(path)));
    }
}

// The single way from the panel to the scene. Null without a study or without an active scene, so
// each caller tests it; a result that is not null also means that study is not null. Call it again
// after a dialog, as the active scene may be another one by then.
Geometry::Geometry* MeasurementsTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// Null when there is no scene or the scene has no macro record; the macro handlers test only this
// one result.
Measurements::Macro* MeasurementsTabWidget::SceneMacro() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? Measurements::PartOf(scene).GetMacroRecord() : nullptr;
}

// ---------------------------------------------------------------------------- refill

bool MeasurementsTabWidget::Refill(QListWidget* list, const QStringList& texts, const QList<bool>* checks,
                                   int current)
{
    // Set before the first change, because clearing the list and setting its current row both emit
    // currentRowChanged. Without the flag, a refill would select rows in the scene it is reading
    // from.
    refilling = true;
    list->setUpdatesEnabled(false);
    // With an equal number of rows the items are kept and only rewritten, so item pointers and the
    // scroll position survive an ordinary Update. If checks is given, it must be as long as texts.
    const bool rebuild = list->count() != texts.size();
    if (!rebuild) {
        for (int row = 0; row < texts.size(); ++row) {
            // The check state is written before the text on purpose. Each write emits itemChanged,
            // and the handlers of planes, measurements and guide lines copy the item's check state
            // to the scene even during a refill. With the text first, they would send the old
            // state back over the new one.
            QListWidgetItem* item = list->item(row);
            if (checks)
                item->setCheckState(checks->at(row) ? Qt::Checked : Qt::Unchecked);
            if (item->text() != texts[row])
                item->setText(texts[row]);
        }
    } else {
        list->clear();
        for (int row = 0; row < texts.size(); ++row) {
            // Flags and check state are set before the item joins the list, so no itemChanged is
            // sent for them. Lists filled without checks, such as the macro programs, show no
            // boxes.
            auto* item = new QListWidgetItem(texts[row]);
            if (checks) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(checks->at(row) ? Qt::Checked : Qt::Unchecked);
            }
            list->addItem(item);
        }
    }
    // A row outside the list becomes -1, which means no current row: with three rows, both 3 and
    // -1 end up as -1. This happens before refilling is reset, so the scene does not hear of it.
    list->setCurrentRow(current >= 0 && current < list->count() ? current : -1);
    refilling = false;
    list->setUpdatesEnabled(true);
    return rebuild;
}

// Switches the macro actions as one block. Update calls it with true and afterwards disables two
// of them again where they make no sense, so the order of those calls matters.
void MeasurementsTabWidget::SetMacroActionsEnabled(bool enabled)
{
    for (QAction* action :
         {addMacroProgramAction, importMacroProgramAction, exportMacroProgramAction, renameMacroProgramAction,
          removeMacroProgramAction, addMacroProgramItemAction, doMacroProgramItemAction,
          updateMacroProgramItemAction, updateMacroProgramItemPositionAction,
          clearMacroProgramItemPointsAction, removeMacroProgramItemAction})
        action->setEnabled(enabled);
}

// Puts the panel in its state without a scene: lists empty, everything disabled, no tool checked.
// The stored study is left alone, as it may still hold scenes although none is active.
void MeasurementsTabWidget::Clear()
{
    // Clearing a list that has a current row emits currentRowChanged with -1; the flag keeps that
    // from being taken for a user's deselection.
    refilling = true;
    for (QListWidget* list : {planesList, measurementsList, guidesList, macroProgramsList, macroItemsList}) {
        list->clear();
        list->setEnabled(false);
    }
    refilling = false;
    for (QAction* action : toolActions) {
        action->setEnabled(false);
        action->setChecked(false);
    }
    for (QAction* action :
         {renameMeasurementAction, removeMeasurementAction, continueSelectionAction, finishSelectionAction,
          showSectionAction, removeVisibleMeasurementsAction, projectSelectedAction, projectAllAction,
          projectNoneAction, renamePlaneAction, removePlaneAction, removeVisiblePlanesAction,
          setViewOnPlaneAction, renameGuideAction, removeGuideAction, removeVisibleGuidesAction})
        action->setEnabled(false);
    SetMacroActionsEnabled(false);
    showBracketsButton->setEnabled(false);
    gridPlaneButton->setEnabled(false);
}

// Reads the whole panel state anew from the scene, so it can be called after any change. The study
// is kept as a plain pointer that most slots read through Scene, so Update must be called with
// another study or null before the study is destroyed.
void MeasurementsTabWidget::Update(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = Scene();
    // The panel as a whole (and with it the main window's tool buttons on it) follows
    // whether there is a scene to measure.
    setEnabled(scene != nullptr);
    // Sent before the return below, because the flags go to every scene of the study, also when
    // none of them is active.
    SendPageFlags();
    if (!scene) {
        Clear();
        return;
    }
    for (QListWidget* list : {planesList, measurementsList, guidesList})
        list->setEnabled(true);
    showBracketsButton->setEnabled(true);
    gridPlaneButton->setEnabled(true);
    for (QAction* action :
         {renameMeasurementAction, removeMeasurementAction, continueSelectionAction, finishSelectionAction,
          showSectionAction, removeVisibleMeasurementsAction, projectSelectedAction, projectAllAction,
          projectNoneAction, renamePlaneAction, removePlaneAction, removeVisiblePlanesAction,
          setViewOnPlaneAction, renameGuideAction, removeGuideAction, removeVisibleGuidesAction})
        action->setEnabled(true);
    showBracketsButton->setChecked(scene->AreBracketsShown());

    // What the scene holds decides which tools can work. With one plane and no cut, the section
    // and point-to-plane tools are enabled, while plane-to-plane, inverse section and reset
    // section are not.
    const size_t planeCount = Measurements::PartOf(scene).planes.size();
    const bool cut = scene->HasAlternativeGeometryObjects();
    const int mode = scene->GetToolMode();
    for (int i = 0; i < ToolCount; ++i) {
        bool enabled = true;
        switch (i) {
        case SectionByPlaneTool:
        case PointToPlaneTool:
            enabled = planeCount >= 1;
            break;
        case PlaneToPlaneTool:
            enabled = planeCount >= 2;
            break;
        case InverseSectionTool:
        case ResetSectionTool:
            enabled = cut;
            break;
        default:
            break;
        }
        toolActions[i]->setEnabled(enabled);
        // The check marks follow the scene's mode. A tool that the scene ended or refused loses
        // its mark here, even though Qt had set it on the click.
        if (toolActions[i]->isCheckable())
            toolActions[i]->setChecked(mode == kTools[i].mode);
    }

    QStringList texts;
    QList<bool> checks;
    for (const Measurements::CustomPlane* plane : Measurements::PartOf(scene).planes) {
        // A null record still gets a row, empty and unchecked. Leaving it out would shift the rows
        // after it, and the item handlers use the row as an index into the scene's vector.
        texts << (plane ? QString::fromStdWString(plane->GetName()) : QString());
        checks << (plane && plane->IsVisible());
    }
    Refill(planesList, texts, &checks, scene->GetParameters().selectedPlane);

    texts.clear();
    checks.clear();
    for (const Measurements::Measurement* measurement : Measurements::PartOf(scene).measurements) {
        // Shows the label, whereas ChangeMeasurementNameActionTriggered edits the name; the text
        // in the row and the text in the dialog need not be equal.
        texts << (measurement ? QString::fromStdWString(measurement->GetLabel()) : QString());
        checks << (measurement && measurement->IsVisible());
    }
    Refill(measurementsList, texts, &checks, scene->GetParameters().selectedMeasurement);

    texts.clear();
    checks.clear();
    for (const Measurements::GuideLine* guide : Measurements::PartOf(scene).guideLines) {
        texts << (guide ? QString::fromStdWString(guide->GetDescription()) : QString());
        checks << (guide && guide->IsVisible());
    }
    // The scene keeps no current guide line: the list's own row is kept.
    const int guideRow = guidesList->count() == 0 ? 0 : guidesList->currentRow();
    // When the number changes, the former row is asked for again, or row 0 if the list was empty,
    // so the first guide line becomes current at once. If row 2 of three was current and one guide
    // line goes, row 2 no longer exists and Refill leaves no current row.
    if (guidesList->count() != texts.size())
        Refill(guidesList, texts, &checks, texts.isEmpty() ? -1 : guideRow);
    else
        Refill(guidesList, texts, &checks, guidesList->currentRow());

    Measurements::Macro* macro = Measurements::PartOf(scene).GetMacroRecord();
    if (!macro) {
        // A scene without a macro record clears only the macro page; the lists filled above stay
        // usable.
        refilling = true;
        macroProgramsList->clear();
        macroItemsList->clear();
        refilling = false;
        macroProgramsList->setEnabled(false);
        macroItemsList->setEnabled(false);
        SetMacroActionsEnabled(false);
        return;
    }
    macroProgramsList->setEnabled(true);
    macroItemsList->setEnabled(true);
    texts.clear();
    for (const Measurements::MacroProgram* program : macro->programs)
        texts << (program ? QString::fromStdWString(program->name) : QString());
    Refill(macroProgramsList, texts, nullptr, macro->currentProgram);
    texts.clear();
    checks.clear();
    // Without a current program the texts stay empty, and Refill empties the list of steps.
    if (const Measurements::MacroProgram* program = macro->GetCurrentProgram()) {
        for (const Measurements::MacroStep* item : program->steps) {
            const Measurements::Measurement* measurement = item ? item->measurement : nullptr;
            texts << (measurement ? QString::fromStdWString(measurement->GetLabel()) : QString());
            checks << (measurement && measurement->IsVisible());
        }
    }
    Refill(macroItemsList, texts, &checks, macro->currentItem);
    SetMacroActionsEnabled(true);
    // Narrows the general enabling above: a step can be added only when there is a program, and
    // only a current program can be exported.
    addMacroProgramItemAction->setEnabled(!macro->programs.empty());
    exportMacroProgramAction->setEnabled(macro->GetCurrentProgram() != nullptr);
}

// ---------------------------------------------------------------------------- visibility

void MeasurementsTabWidget::SetTabActive(bool value)
{
    // The base class leaves it to the panel what being active means. Here the call goes through
    // visibilityChangedSlot, so the scenes are told in the same way as when the panel is shown or
    // hidden.
    active = value;
    visibilityChangedSlot(value);
}

void MeasurementsTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    active = value;
    SendPageFlags();
}

void MeasurementsTabWidget::MeasurementsIndexChangedSlot(int index)
{
    // Goes through the tool box, whose currentChanged signal then updates page and the flags.
    // Asking for the index that is already current emits nothing and changes nothing.
    toolBox->setCurrentIndex(index);
}

// Reads the index from the tool box and not from the argument. Another index than 0 or 1, such as
// -1, leaves page as it was. The call at the end passes the present visibility on, only to send
// the flags again for the new page.
void MeasurementsTabWidget::MeasurementsWidgetCurrentChanged(int)
{
    const int current = toolBox->currentIndex();
    if (current == 0 || current == 1)
        page = current;
    visibilityChangedSlot(visible);
}

void MeasurementsTabWidget::SendPageFlags()
{
    if (!study)
        return;
    // Every scene of the study: the flags decide which measurement points a click adds,
    // which can be grabbed and whether the running macro is drawn, whichever model set is
    // active.
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::Geometry* scene = study->GetGeometry(i))
            scene->Panels().ShowMeasurementsTab(IsMeasurementsPageShown(), IsMacroPageShown());
}

// ---------------------------------------------------------------------------- tools

void MeasurementsTabWidget::SagittalPlaneButtonClickedSlot()
{
    // The slot asks the scene to toggle and does not look at the action's own check mark, so the
    // scene alone decides whether the mode ends up on or off. The other mode tools work alike.
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleSagittalPlaneMode();
}

void MeasurementsTabWidget::FrontalPlaneButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleFrontalPlaneMode();
}

void MeasurementsTabWidget::HorizontalPlaneButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleHorizontalPlaneMode();
}

void MeasurementsTabWidget::SectionByPlaneClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->Sections().SectionByActivePlane();
}

void MeasurementsTabWidget::InverseSectionClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // One set collects both steps, so the swap of the objects and the turned section side form one
    // history entry. It is handed over only when both have written to it; the notifications follow
    // when the scene is complete.
    auto* set = new (std::nothrow) History::HistorySet();
    scene->SwapAlternativeGeometryObjects(set);
    scene->ToggleLastSectionSide(set);
    History::HistoryManager::Instance().AddSet(set);
    scene->Changed0();
    scene->Changed1();
}

void MeasurementsTabWidget::ResetSectionClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // As with the inverse section, restoring the objects and resetting the planes share one set
    // and are added to the history together.
    auto* set = new (std::nothrow) History::HistorySet();
    scene->ReplaceModifiedGeometryObjects(set, true);
    scene->Sections().ResetPlanes(set, true);
    History::HistoryManager::Instance().AddSet(set);
    scene->Changed0();
    scene->Changed1();
}

void MeasurementsTabWidget::PointToPointMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().TogglePointToPointMode();
}

void MeasurementsTabWidget::SegmentMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleSegmentMode();
}

void MeasurementsTabWidget::SegmentAreaMeasurementButtonClickedSlot()
{
    // This tool, like the guide line, is toggled by the scene's measurement part and not by
    // ToolModes.
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).ToggleSegmentAreaTool();
}

void MeasurementsTabWidget::PointToPlaneMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().TogglePointToPlaneMode();
}

void MeasurementsTabWidget::PlaneToPlaneMeasurementButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The dialog is a child of the panel, so it dies with it. A guarded pointer that has become
    // null therefore also warns that the panel itself may be gone, and nothing of it may be used
    // any more.
    QPointer<PlaneToPlaneMeasurementWidget> dialog(new PlaneToPlaneMeasurementWidget(this));
    dialog->SetGeometry(scene);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The dialog's event loop may have taken the panel (and the dialog) or the study away.
    if (!dialog)
        return;
    // Both rows are read before the dialog is deleted, and the delete comes before the test so
    // that a cancelled dialog is freed as well. The sign is tested before the cast, since -1 as
    // unsigned would be 4294967295.
    const int first = dialog->GetFirstPlane();
    const int second = dialog->GetSecondPlane();
    delete dialog;
    // The scene refuses a row outside its planes.
    if (accepted && Scene() == scene && first >= 0 && second >= 0)
        Measurements::PartOf(scene).AddPlaneToPlaneMeasurement(unsigned(first), unsigned(second));
}

void MeasurementsTabWidget::AngleMeasurementButtonButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleAngleMeasurementMode();
}

void MeasurementsTabWidget::OverjetMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleOverjetMode();
}

void MeasurementsTabWidget::OverbiteMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleOverbiteMode();
}

void MeasurementsTabWidget::ReferencePointMeasurementButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        scene->ToolModes().ToggleReferencePointMode();
}

void MeasurementsTabWidget::AddGuideClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).ToggleGuideLineTool();
}

// ---------------------------------------------------------------------------- lists

void MeasurementsTabWidget::PlanesItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The row is found from the item itself and not from the current row, so a box can be ticked
    // without its plane being selected. During a refill this writes back the value just read from
    // the scene.
    const int row = RowOf(planesList, item, Measurements::PartOf(scene).planes);
    if (row >= 0 && Measurements::PartOf(scene).planes[size_t(row)])
        Measurements::PartOf(scene).planes[size_t(row)]->SetVisible(MeasurementsTabWidgetChecked(item));
}

void MeasurementsTabWidget::MeasurementsItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Works by row, as PlanesItemChanged does. The check box only shows or hides the measurement;
    // it does not select it.
    const int row = RowOf(measurementsList, item, Measurements::PartOf(scene).measurements);
    if (row >= 0 && Measurements::PartOf(scene).measurements[size_t(row)])
        Measurements::PartOf(scene).measurements[size_t(row)]->SetVisible(MeasurementsTabWidgetChecked(item));
}

void MeasurementsTabWidget::GuidesItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const int row = RowOf(guidesList, item, Measurements::PartOf(scene).guideLines);
    if (row >= 0 && Measurements::PartOf(scene).guideLines[size_t(row)])
        Measurements::PartOf(scene).guideLines[size_t(row)]->SetVisible(MeasurementsTabWidgetChecked(item));
}

void MeasurementsTabWidget::MacroItemsListChanged(QListWidgetItem* item)
{
    // Must not run during a refill: the value goes to the macro's current measurement, whatever
    // row item is on, so a refill would give that one measurement the state of each changed row in
    // turn. A mouse press makes a row current before its box is toggled, so for a click the two
    // are the same.
    if (refilling || !item)
        return;
    if (Measurements::Macro* macro = SceneMacro())
        if (Measurements::Measurement* measurement = macro->GetCurrentMeasurement())
            measurement->SetVisible(MeasurementsTabWidgetChecked(item));
}

void MeasurementsTabWidget::PlanesCurrentRowChanged(int row)
{
    // Lets only changes by the user through; a row set by Refill came from the scene in the first
    // place. Row -1, for no current row, is passed on as it is.
    if (refilling)
        return;
    if (Geometry::Geometry* scene = Scene())
        scene->SelectPlane(row);
}

void MeasurementsTabWidget::MeasurementsCurrentRowChanged(int row)
{
    if (refilling)
        return;
    if (Geometry::Geometry* scene = Scene())
        scene->SelectMeasurement(row);
}

void MeasurementsTabWidget::MacroProgramCurrentRowChanged(int row)
{
    if (refilling)
        return;
    // Changing the program changes which steps belong in macroItemsList; that list is not touched
    // here but filled by Update.
    if (Measurements::Macro* macro = SceneMacro())
        macro->SetCurrentProgram(row);
}

void MeasurementsTabWidget::MacroProgramItemCurrentRowChanged(int row)
{
    if (refilling)
        return;
    if (Measurements::Macro* macro = SceneMacro())
        macro->SetCurrentItem(row);
}

void MeasurementsTabWidget::MacroProgramItemClicked(QListWidgetItem*)
{
    if (refilling)
        return;
    // A click on another row has already gone through currentRowChanged, so the same program is
    // then set twice. Only on the row that was current already does this call do the work alone.
    if (Measurements::Macro* macro = SceneMacro())
        macro->SetCurrentProgram(macroProgramsList->currentRow());
}

void MeasurementsTabWidget::PlanesItemDoubleClickedSlot(QListWidgetItem*)
{
    // The item is not needed: the first press of the double click has made its row current, and
    // the rename works on the current plane.
    ChangePlaneNameActionTriggered();
}

void MeasurementsTabWidget::MeasurementsItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeMeasurementNameActionTriggered();
}

void MeasurementsTabWidget::GuidesItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeGuideNameActionTriggered();
}

// ---------------------------------------------------------------------------- context menus

void MeasurementsTabWidget::ShowMenu(QMenu* menu, QListWidget* list, const QPoint& point)
{
    // Null is how the Make methods say that there is nothing to offer, so no empty menu pops up.
    // Otherwise this method takes the menu over and blocks until it is closed.
    if (!menu)
        return;
    menu->exec(list->mapToGlobal(point));
    // The actions are owned by the panel and not by the menu, so they outlive it and go into the
    // next one. Each request builds a new menu, which is why the entries always fit the present
    // selection.
    delete menu;
}

// Returns a new menu for the caller to delete, or null when the scene has no measurements. Without
// a selected measurement both casts give null, and only the general entries are offered.
QMenu* MeasurementsTabWidget::MakeMeasurementsMenu()
{
    Geometry::Geometry* scene = Scene();
    if (!scene || Measurements::PartOf(scene).measurements.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(renameMeasurementAction);
    menu->addAction(removeMeasurementAction);
    Measurements::Measurement* current = Measurements::PartOf(scene).GetSelectedMeasurement();
    if (auto* segment = dynamic_cast<Measurements::SegmentMeasurement*>(current)) {
        // A segment area measurement is offered neither entry.
        if (!dynamic_cast<Measurements::SegmentAreaMeasurement*>(current)) {
            menu->addSeparator();
            // Offers the one of the two that would change something: a finished selection can be
            // continued, an open one finished.
            menu->addAction(segment->IsFinished() ? continueSelectionAction : finishSelectionAction);
        }
    }
    if (dynamic_cast<Measurements::OverjetMeasurement*>(current) ||
        dynamic_cast<Measurements::OverbiteMeasurement*>(current)) {
        menu->addSeparator();
        menu->addAction(showSectionAction);
    }
    menu->addSeparator();
    menu->addAction(removeVisibleMeasurementsAction);
    menu->addSeparator();
    menu->addAction(projectSelectedAction);
    menu->addAction(projectAllAction);
    menu->addAction(projectNoneAction);
    return menu;
}

QMenu* MeasurementsTabWidget::MakePlanesMenu()
{
    Geometry::Geometry* scene = Scene();
    if (!scene || Measurements::PartOf(scene).planes.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(renamePlaneAction);
    menu->addAction(removePlaneAction);
    menu->addSeparator();
    menu->addAction(removeVisiblePlanesAction);
    menu->addSeparator();
    menu->addAction(setViewOnPlaneAction);
    return menu;
}

QMenu* MeasurementsTabWidget::MakeGuidesMenu()
{
    Geometry::Geometry* scene = Scene();
    // The current row is tested as well, because the guide actions work on that row and the scene
    // has no selected guide line to fall back on.
    if (!scene || Measurements::PartOf(scene).guideLines.empty() || guidesList->currentRow() < 0)
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(renameGuideAction);
    menu->addAction(removeGuideAction);
    menu->addSeparator();
    menu->addAction(removeVisibleGuidesAction);
    return menu;
}

QMenu* MeasurementsTabWidget::MakeMacroProgramsMenu()
{
    Measurements::Macro* macro = SceneMacro();
    if (!macro || macro->programs.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(renameMacroProgramAction);
    menu->addAction(removeMacroProgramAction);
    menu->addSeparator();
    menu->addAction(exportMacroProgramAction);
    return menu;
}

// Tied to the current program and not to the macro as a whole: the menu appears only if that
// program has at least one step.
QMenu* MeasurementsTabWidget::MakeMacroItemsMenu()
{
    Measurements::Macro* macro = SceneMacro();
    const Measurements::MacroProgram* program = macro ? macro->GetCurrentProgram() : nullptr;
    if (!program || program->steps.empty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->addAction(doMacroProgramItemAction);
    menu->addAction(updateMacroProgramItemAction);
    menu->addAction(updateMacroProgramItemPositionAction);
    menu->addAction(clearMacroProgramItemPointsAction);
    menu->addSeparator();
    menu->addAction(removeMacroProgramItemAction);
    return menu;
}

void MeasurementsTabWidget::MeasurementsContextMenuRequested(const QPoint& point)
{
    ShowMenu(MakeMeasurementsMenu(), measurementsList, point);
}

void MeasurementsTabWidget::PlanesContextMenuRequested(const QPoint& point)
{
    ShowMenu(MakePlanesMenu(), planesList, point);
}

void MeasurementsTabWidget::GuidesContextMenuRequested(const QPoint& point)
{
    ShowMenu(MakeGuidesMenu(), guidesList, point);
}

void MeasurementsTabWidget::MacroProgramsContextMenuRequested(const QPoint& point)
{
    ShowMenu(MakeMacroProgramsMenu(), macroProgramsList, point);
}

void MeasurementsTabWidget::MacroItemsContextMenuRequested(const QPoint& point)
{
    ShowMenu(MakeMacroItemsMenu(), macroItemsList, point);
}

// ---------------------------------------------------------------------------- menu entries

bool MeasurementsTabWidget::AskName(const QString& present, QString* name)
{
    // A dialog object is used instead of the static QInputDialog call so that it can be guarded
    // and carries an object name. The panel may be destroyed while it is open.
    QPointer<QInputDialog> dialog(new QInputDialog(this));
    dialog->setObjectName(QStringLiteral("ChangeNameDialog"));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(tr("Change name"));
    dialog->setLabelText(tr("New name:"));
    dialog->setTextEchoMode(QLineEdit::Normal);
    dialog->setTextValue(present);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // If the dialog is gone, the panel may be gone too. False makes the callers return at once
    // without touching a member.
    if (!dialog)
        return false;
    *name = dialog->textValue();
    // The text was copied out before this. It is written to name on a cancel as well, so callers
    // must go by the return value. An accepted empty text is passed on like any other.
    delete dialog;
    return accepted;
}

void MeasurementsTabWidget::RemoveMeasurementActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveCurrentMeasurement();
}

void MeasurementsTabWidget::RemoveVisibleMeasurementActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveVisibleMeasurements();
}

void MeasurementsTabWidget::ContinueSelectionSegmentMeasurementActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // A segment area measurement is a segment measurement as well.
    if (auto* segment = dynamic_cast<Measurements::SegmentMeasurement*>(
            Measurements::PartOf(scene).GetSelectedMeasurement()))
        segment->SetFinished(false);
}

void MeasurementsTabWidget::FinishSelectionSegmentMeasurementActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The counterpart of continuing: the cast gives null for any other kind of measurement and for
    // no selection, and then nothing happens.
    if (auto* segment = dynamic_cast<Measurements::SegmentMeasurement*>(
            Measurements::PartOf(scene).GetSelectedMeasurement()))
        segment->SetFinished(true);
}

void MeasurementsTabWidget::ChangeMeasurementNameActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    // The pointer is kept across the dialog but afterwards only compared, not followed, until the
    // scene is found to have the same measurement selected.
    Measurements::Measurement* measurement =
        scene ? Measurements::PartOf(scene).GetSelectedMeasurement() : nullptr;
    if (!measurement)
        return;
    QString name;
    if (!AskName(QString::fromStdWString(measurement->GetName()), &name))
        return;
    // The dialog ran the event loop: the measurement may have gone meanwhile.
    if (Scene() == scene && Measurements::PartOf(scene).GetSelectedMeasurement() == measurement)
        measurement->SetName(name.toStdWString());
}

void MeasurementsTabWidget::ShowMeasurementSectionActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).ShowMeasurementSection();
}

void MeasurementsTabWidget::ProjectAllMeasurementToPlane()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Sets the field directly, null entries skipped, so the scene does not notice by itself. The
    // two calls after the loop tell the study's observers once, and not once for each measurement.
    for (Measurements::Measurement* measurement : Measurements::PartOf(scene).measurements)
        if (measurement)
            measurement->projected = true;
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void MeasurementsTabWidget::ProjectNoneMeasurementToPlane()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    for (Measurements::Measurement* measurement : Measurements::PartOf(scene).measurements)
        if (measurement)
            measurement->projected = false;
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void MeasurementsTabWidget::ProjectSelectedMeasurementToPlane()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Measurements::Measurement* measurement = Measurements::PartOf(scene).GetSelectedMeasurement();
    if (!measurement)
        return;
    // Toggles, unlike the entries for all and for none, which set a fixed value; choosing it twice
    // restores the former state.
    measurement->projected = !measurement->projected;
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void MeasurementsTabWidget::RemovePlaneActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveCurrentCustomPlane();
}

void MeasurementsTabWidget::RemoveVisiblePlanesActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveVisibleCustomPlanes();
}

void MeasurementsTabWidget::ChangePlaneNameActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Measurements::CustomPlane* plane = scene ? Measurements::PartOf(scene).GetSelectedPlane() : nullptr;
    if (!plane)
        return;
    QString name;
    if (!AskName(QString::fromStdWString(plane->GetName()), &name))
        return;
    // The same test as for measurements: the new name is dropped if another scene or plane is
    // selected after the dialog.
    if (Scene() == scene && Measurements::PartOf(scene).GetSelectedPlane() == plane)
        plane->SetName(name.toStdWString());
}

// Turns the camera to the selected plane: the look-at point is the middle of its three points, and
// the rotation comes from a direction within the plane and the plane's normal.
void MeasurementsTabWidget::SetViewOnPlaneActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    Measurements::CustomPlane* plane = scene ? Measurements::PartOf(scene).GetSelectedPlane() : nullptr;
    if (!plane)
        return;
    Math::Plane through;
    Math::Point p[3];
    // A plane that cannot yet give its equation or one of its points leaves the view as it is.
    if (!plane->GetPlane(through) || !plane->GetPlanePoint(0, p[0]) || !plane->GetPlanePoint(1, p[1]) ||
        !plane->GetPlanePoint(2, p[2]))
        return;
    // The mean of the three points, with a rounded third: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give
    // about (1, 1, 0).
    const Math::Point centre = (p[0] + p[1] + p[2]) * 0.33333f;
    // Runs from the second point to the first, so it lies in the plane and fixes the turn about
    // the normal. For the points above it is (-3, 0, 0), or (-1, 0, 0) once normalized.
    Math::Vector u(p[0].x - p[1].x, p[0].y - p[1].y, p[0].z - p[1].z);
    u.Normalize();
    Math::Vector n(through.normal.x, through.normal.y, through.normal.z);
    n.Normalize();
    Math::Matrix rotation;
    rotation.SetFromAxes(u, n);
    Math::Point angles;
    rotation.GetRotationAngles(angles);
    scene->SetActiveViewCamera(centre, Math::Point(angles.x, angles.y, angles.z + 90.0f), 1.0f, nullptr);
    scene->Changed0();
}

void MeasurementsTabWidget::RemoveGuideActionTriggered()
{
    // Passes the list's row, as the scene knows no current guide line. The removal for planes and
    // measurements needs no row, because the scene has their selection.
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveGuideLine(guidesList->currentRow());
}

void MeasurementsTabWidget::RemoveVisibleGuidesActionTriggered()
{
    if (Geometry::Geometry* scene = Scene())
        Measurements::PartOf(scene).RemoveVisibleGuideLines();
}

void MeasurementsTabWidget::ChangeGuideNameActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    // Found by the list's row, which must match the scene's vector. The same lookup is made again
    // after the dialog and has to give the same guide line, so a changed row or list drops the new
    // name.
    Measurements::GuideLine* guide =
        scene ? Measurements::PartOf(scene).GetGuideLine(guidesList->currentRow()) : nullptr;
    if (!guide)
        return;
    QString name;
    if (!AskName(QString::fromStdWString(guide->GetName()), &name))
        return;
    if (Scene() == scene && Measurements::PartOf(scene).GetGuideLine(guidesList->currentRow()) == guide)
        guide->SetName(name.toStdWString());
}

void MeasurementsTabWidget::GridPlaneButtonClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The planes are added to the scene's own, so the notifications matter beyond the views: the
    // list and the tools that need one or two planes depend on the new count.
    Measurements::PartOf(scene).AddCoordinatePlanes();
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

void MeasurementsTabWidget::ShowBracketsActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The button has already flipped when clicked arrives, so isChecked is the new state. The
    // field is written directly and the scene is told by the two calls after it; Update later
    // reads the state back into the button.
    scene->bracketsShown = showBracketsButton->isChecked() ? 1 : 0;
    scene->Changed1();
    scene->Changed2();
}

} // namespace Components
} // namespace Mivo
