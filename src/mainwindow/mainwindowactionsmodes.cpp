// The mouse-mode actions with the zoom and pan menus, and the plane, section and
// measurement actions (made only when the measurements panel exists).
#include "mainwindow/mainwindowactionrow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/measurementstabwidget.h"
#include "utils/log.h"

#include <QAction>
#include <QMenu>

using Row = MainWindow::ActionRow;

// Builds the mouse-mode actions, the zoom and pan menus, and the plane, section and measurement
// actions from constant tables. CreateModeActions makes its actions unconditionally, and its two
// menus can be filled only after the table call that creates their entries.
// CreatePlaneAndMeasurementActions stops early in a window without the measurements panel;
// otherwise it creates its actions and then has AddMeasurementToolButtons hand them to the panel's
// page. The action members of the window are the shared state: a table call sets them, and the
// menus and the panel read them afterwards.
void MainWindow::CreateModeActions()
{
    // Used by the first and third tables. Of the eight modes in them only RotateViewAction has
    // Row::Checked. No QActionGroup ties the modes together here, so keeping a single mode checked
    // is not the work of this method.
    const unsigned unchecked = Row::Unchecked;
    // The key numbers do not follow the row order, 28, 27 and 29 here. Each belongs to its own
    // action, so moving a row must not renumber it.
    static const Row views[] = {
        {&MainWindow::RotateViewAction, "RotateViewAction", QT_TRANSLATE_NOOP("MainWindow", "Rotate"),
         nullptr, Row::Themed, "toolbar/rotateview.png", Row::Checked, 28, "RotateViewActionTriggered()",
         false},
        {&MainWindow::TranslateViewAction, "TranslateViewAction", QT_TRANSLATE_NOOP("MainWindow", "Pan"),
         nullptr, Row::Themed, "toolbar/translateview.png", unchecked, 27, "TranslateViewActionTriggered()",
         false},
        {&MainWindow::ScaleViewAction, "ScaleViewAction", QT_TRANSLATE_NOOP("MainWindow", "Zoom"), nullptr,
         Row::Themed, "toolbar/scaleview.png", unchecked, 29, "ScaleViewActionTriggered()", false},
    };
    CreateActionsFromTable(views, static_cast<int>(sizeof(views) / sizeof(views[0])));

    // Menus without a parent: the window deletes them.
    ScaleViewMenu = new QMenu();
    // The title is translated at this moment, so a later change of language does not reach it
    // unless it is set again.
    ScaleViewMenu->setTitle(tr("Zoom"));
    // Like the zoom menu it has no parent, so the member is the only handle on it. Running this
    // method twice would overwrite both pointers and lose the first pair of menus.
    TranslateViewMenu = new QMenu();
    TranslateViewMenu->setTitle(tr("Pan"));

    // The labels Single and All each occur twice; only the menu an action is put in, and its slot,
    // tell zoom from pan. With -1 as key number, none of the four has a key.
    static const Row menus[] = {
        {&MainWindow::ScaleSingleViewAction, "ScaleSingleViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Single"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "ScaleSingleViewActionTriggered()", false},
        {&MainWindow::ScaleAllViewsAction, "ScaleAllViewsAction", QT_TRANSLATE_NOOP("MainWindow", "All"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, -1, "ScaleAllViewsActionTriggered()", false},
        {&MainWindow::TranslateSingleViewAction, "TranslateSingleViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Single"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "TranslateSingleViewActionTriggered()", false},
        {&MainWindow::TranslateAllViewsAction, "TranslateAllViewsAction",
         QT_TRANSLATE_NOOP("MainWindow", "All"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "TranslateAllViewsActionTriggered()", false},
    };
    // Has to run before the addAction calls below, which read the four members this call sets.
    CreateActionsFromTable(menus, static_cast<int>(sizeof(menus) / sizeof(menus[0])));
    // QMenu shows actions in the order they are added, so Single stands above All. Adding does not
    // pass ownership: deleting the menu leaves the action alive.
    ScaleViewMenu->addAction(ScaleSingleViewAction);
    ScaleViewMenu->addAction(ScaleAllViewsAction);
    TranslateViewMenu->addAction(TranslateSingleViewAction);
    TranslateViewMenu->addAction(TranslateAllViewsAction);

    // Writes the resolved path of the scale-object icon to the log; nothing below uses the result.
    // The temporary UTF-8 bytes live until the end of the whole statement, so the pointer is valid
    // during the call, and the fixed "%s" keeps a percent sign in the path from being read as a
    // format.
    Mivo::Utils::Log("%s", QString::fromStdWString(
                               Mivo::ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(
                                   L"toolbar/scaleobject.png"))
                               .toUtf8()
                               .constData());
    // All five start unchecked. ScaleObjectAction is the one without a key, its number being -1,
    // while the others use 30 to 33 in a different order from the rows.
    static const Row objects[] = {
        {&MainWindow::RotateObjectAction, "RotateObjectAction",
         QT_TRANSLATE_NOOP("MainWindow", "Rotate object"), nullptr, Row::Themed, "toolbar/rotateobject.png",
         unchecked, 32, "RotateObjectActionTriggered()", false},
        {&MainWindow::TranslateObjectAction, "TranslateObjectAction",
         QT_TRANSLATE_NOOP("MainWindow", "Pan object"), nullptr, Row::Themed, "toolbar/translateobject.png",
         unchecked, 31, "TranslateObjectActionTriggered()", false},
        {&MainWindow::ScaleObjectAction, "ScaleObjectAction", QT_TRANSLATE_NOOP("MainWindow", "Scale object"),
         nullptr, Row::Themed, "toolbar/scaleobject.png", unchecked, -1, "ScaleObjectActionTriggered()",
         false},
        {&MainWindow::TranslatePivotAction, "TranslatePivotAction",
         QT_TRANSLATE_NOOP("MainWindow", "Pan pivot"), nullptr, Row::Themed, "toolbar/translatepivot.png",
         unchecked, 33, "TranslatePivotActionTriggered()", false},
        {&MainWindow::PickPointAction, "PickPointAction", QT_TRANSLATE_NOOP("MainWindow", "Pick point"),
         nullptr, Row::Themed, "toolbar/pickpoint.png", unchecked, 30, "PickPointActionTriggered()", false},
    };
    CreateActionsFromTable(objects, static_cast<int>(sizeof(objects) / sizeof(objects[0])));
}

// Without the measurements panel this returns before any action is made and leaves all twenty
// members as they were, so code that uses them has to allow for a window that lacks them.
void MainWindow::CreatePlaneAndMeasurementActions()
{
    // The check flags differ on purpose of use: PlaneToPlaneMeasurementAction is the one row
    // marked NotCheckable among measurements that are Checkable. The four plane moves and
    // PrintMeasurementsAction start disabled and need enabling by other code. The steps +1 and
    // +0.1 are label text only; no distance is passed to the slots, so changing a label does not
    // change a step.
    static const Row rows[] = {
        {&MainWindow::HorizontalPlaneAction, "HorizontalPlaneAction",
         QT_TRANSLATE_NOOP("MainWindow", "Horizontal plane"), nullptr, Row::Themed,
         "toolbar/horizontalplane.png", Row::Checkable, 69, "HorizontalPlaneButtonClickedSlot()", false},
        {&MainWindow::SagittalPlaneAction, "SagittalPlaneAction",
         QT_TRANSLATE_NOOP("MainWindow", "Sagittal plane"), nullptr, Row::Themed, "toolbar/sagittalplane.png",
         Row::Checkable, 70, "SagittalPlaneButtonClickedSlot()", false},
        {&MainWindow::FrontalPlaneAction, "FrontalPlaneAction",
         QT_TRANSLATE_NOOP("MainWindow", "Frontal plane"), nullptr, Row::Themed, "toolbar/frontalplane.png",
         Row::Checkable, 71, "FrontalPlaneButtonClickedSlot()", false},
        {&MainWindow::MovePlaneAnteriorlyAction, "MovePlaneAnteriorlyAction",
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+1)"), nullptr, Row::NoIcon, nullptr,
         Row::Disabled, 101, "MovePlaneAnteriorlyActionTriggered()", false},
        {&MainWindow::MovePlaneAnteriorlySmallAction, "MovePlaneAnteriorlySmallAction",
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane anteriorly (+0.1)"), nullptr, Row::NoIcon,
         nullptr, Row::Disabled, 102, "MovePlaneAnteriorlySmallActionTriggered()", false},
        {&MainWindow::MovePlanePosteriorlyAction, "MovePlanePosteriorlyAction",
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+1)"), nullptr, Row::NoIcon,
         nullptr, Row::Disabled, 103, "MovePlanePosteriorlyActionTriggered()", false},
        {&MainWindow::MovePlanePosteriorlySmallAction, "MovePlanePosteriorlySmallAction",
         QT_TRANSLATE_NOOP("MainWindow", "Move current plane posteriorly (+0.1)"), nullptr, Row::NoIcon,
         nullptr, Row::Disabled, 104, "MovePlanePosteriorlySmallActionTriggered()", false},
        {&MainWindow::SectionByPlaneAction, "SectionByPlaneAction",
         QT_TRANSLATE_NOOP("MainWindow", "Section by current plane"), nullptr, Row::Themed,
         "toolbar/planesection.png", Row::Plain, 72, "SectionByPlaneClickedSlot()", false},
        {&MainWindow::InverseSectionAction, "InverseSectionAction",
         QT_TRANSLATE_NOOP("MainWindow", "Inverse section"), nullptr, Row::Themed,
         "toolbar/planesectioninverse.png", Row::Plain, 73, "InverseSectionClickedSlot()", false},
        {&MainWindow::ResetSectionAction, "ResetSectionAction",
         QT_TRANSLATE_NOOP("MainWindow", "Reset section"), nullptr, Row::Themed,
         "toolbar/planesectionreset.png", Row::Plain, 74, "ResetSectionClickedSlot()", false},
        {&MainWindow::PointToPointMeasurementAction, "PointToPointMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Point to point measurement"), nullptr, Row::Themed,
         "toolbar/pointtopoint.png", Row::Checkable, 75, "PointToPointMeasurementButtonClickedSlot()", false},
        {&MainWindow::PointToPlaneMeasurementAction, "PointToPlaneMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Point to plane measurement"), nullptr, Row::Themed,
         "toolbar/pointtoplane.png", Row::Checkable, 76, "PointToPlaneMeasurementButtonClickedSlot()", false},
        {&MainWindow::AngleMeasurementAction, "AngleMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Angle measurement"), nullptr, Row::Themed, "toolbar/angle.png",
         Row::Checkable, 77, "AngleMeasurementButtonButtonClickedSlot()", false},
        {&MainWindow::SegmentMeasurementAction, "SegmentMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Segment measurement"), nullptr, Row::Themed, "toolbar/segment.png",
         Row::Checkable, 109, "SegmentMeasurementButtonButtonClickedSlot()", false},
        {&MainWindow::ReferencePointMeasurementAction, "ReferencePointMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Reference point measurement"), nullptr, Row::Themed,
         "toolbar/referencepoint.png", Row::Checkable, 110,
         "ReferencePointMeasurementButtonButtonClickedSlot()", false},
        {&MainWindow::PlaneToPlaneMeasurementAction, "PlaneToPlaneMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Plane to plane measurement"), nullptr, Row::Themed,
         "toolbar/planetoplane.png", Row::NotCheckable, 78, "PlaneToPlaneMeasurementButtonClickedSlot()",
         false},
        {&MainWindow::OverjetMeasurementAction, "OverjetMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Overjet"), nullptr, Row::Themed, "toolbar/overjet.png",
         Row::Checkable, 80, "OverjetMeasurementButtonClickedSlot()", false},
        {&MainWindow::OverbiteMeasurementAction, "OverbiteMeasurementAction",
         QT_TRANSLATE_NOOP("MainWindow", "Overbite"), nullptr, Row::Themed, "toolbar/overbite.png",
         Row::Checkable, 79, "OverbiteMeasurementButtonClickedSlot()", false},
        {&MainWindow::ProjectOnPlaneAction, "ProjectOnPlaneAction",
         QT_TRANSLATE_NOOP("MainWindow", "Project on plane"), nullptr, Row::NoIcon, nullptr, Row::Plain, 94,
         "ProjectOnPlaneActionTriggered()", false},
        {&MainWindow::PrintMeasurementsAction, "PrintMeasurementsAction",
         QT_TRANSLATE_NOOP("MainWindow", "Print measurements"), nullptr, Row::NoIcon, nullptr, Row::Disabled,
         81, "PrintMeasurementsActionTriggered()", false},
    };
    // Whether these exist is decided once, by whether the window has the panel (made now or
    // registered to be made when first shown): a panel registered later does not bring them.
    if (!HasSidePanel(MeasurementsPanel))
        return;
    // Stays below the panel check: the table above is only constant data, and it is this call that
    // brings the actions into being.
    CreateActionsFromTable(rows, static_cast<int>(sizeof(rows) / sizeof(rows[0])));
    // Comes after the table call because it passes on the action pointers that call has just set.
    AddMeasurementToolButtons();
}

// Needs the twenty actions to exist already. If the page is not built, or is of another type,
// qobject_cast gives null and no buttons are added, without any error. The method keeps no record
// of earlier calls, so a second call hands the panel the same groups again. The lists are written
// out separately from the table, in groups of 3, 4, 3, 8 and 2, and plane to plane comes third
// among the measurements here but sixth there; a new row gets no button until it is listed here
// too.
void MainWindow::AddMeasurementToolButtons()
{
    // The panel's page carries the actions as buttons, grouped as in the Analysis menu.
    if (auto* panel = qobject_cast<Mivo::Components::MeasurementsTabWidget*>(GetBuiltSidePanel(MeasurementsPanel)))
        panel->AddToolActions(
            {{HorizontalPlaneAction, SagittalPlaneAction, FrontalPlaneAction},
             {MovePlaneAnteriorlyAction, MovePlaneAnteriorlySmallAction, MovePlanePosteriorlyAction,
              MovePlanePosteriorlySmallAction},
             {SectionByPlaneAction, InverseSectionAction, ResetSectionAction},
             {PointToPointMeasurementAction, PointToPlaneMeasurementAction, PlaneToPlaneMeasurementAction,
              AngleMeasurementAction, SegmentMeasurementAction, ReferencePointMeasurementAction,
              OverjetMeasurementAction, OverbiteMeasurementAction},
             {ProjectOnPlaneAction, PrintMeasurementsAction}});
}
