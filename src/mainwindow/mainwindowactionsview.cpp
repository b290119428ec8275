// The display and view-layout actions of the main window, with the layout group.
#include "mainwindow/mainwindowactionrow.h"

#include "geometry/geometry.h"
#include "geometry/scenedisplay.h"
#include "studies/study.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>

using Row = MainWindow::ActionRow;

// Creates the actions that switch what the scene shows, pick a view layout and turn the view to a
// fixed side. A single constant table describes all 36, and CreateActionsFromTable sets the
// members that the rest of the method reads, so the steps after it cannot be moved above it. Those
// steps add what the rows do not hold: the shortcut for updating the occlusion, the handler for
// collision detection, and the group that ties the layouts together. The group is kept in a member
// of the window, while the remaining actions stay independent of each other here.
void MainWindow::CreateDisplayActions()
{
    // Short names for two flag values, held as unsigned so that rows can combine them with others
    // by bitwise or: HideLeftAction has checked | Row::Disabled | Row::Hidden and so carries all
    // three. The lambda for collision detection has a bool parameter that is also called checked;
    // inside it that name means the state of the action, not this flag.
    const unsigned checked = Row::Checked;
    // Not the same as leaving the flag out: rows such as FrontViewAction, which turn the view once
    // and hold no state, use Row::Plain instead.
    const unsigned unchecked = Row::Unchecked;
    // Nine rows, from ShowGridAction to LowerJawAction, start disabled, so other code has to
    // enable them before they can be used; HideLeftAction and HideRightAction are hidden as well.
    // A disabled row can still have a check state: of the three jaw actions BothJawAction starts
    // checked and the other two unchecked. DetectCollisionsAction has no slot in its row, because
    // its handler is connected further down.
    static const Row rows[] = {
        {&MainWindow::ShowVolumeAction, "ShowVolumeAction", QT_TRANSLATE_NOOP("MainWindow", "Show volume"),
         nullptr, Row::Themed, "toolbar/volume.png", Row::Checkable, 87, "ShowVolumeActionTriggered()",
         false},
        {&MainWindow::ShowOutlineAction, "ShowOutlineAction", QT_TRANSLATE_NOOP("MainWindow", "Show outline"),
         nullptr, Row::Themed, "toolbar/outline.png", Row::Checkable, 88, "ShowOutlineActionTriggered()",
         false},
        {&MainWindow::ShowPlanesAction, "ShowPlanesAction", QT_TRANSLATE_NOOP("MainWindow", "Show planes"),
         nullptr, Row::Themed, "toolbar/planes.png", checked, 89, "ShowPlanesActionTriggered()", false},
        {&MainWindow::ShowMIPVolumeQualityAction, "ShowMIPVolumeQualityAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show MPI"), nullptr, Row::Themed, "toolbar/mip.png", Row::Checkable,
         108, "ShowMIPVolumeQualityActionTriggered()", false},
        {&MainWindow::ShowGoodVolumeQualityAction, "ShowGoodVolumeQualityAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show good volume quality"), nullptr, Row::Themed,
         "toolbar/quality.png", Row::Checkable, 90, "ShowGoodVolumeQualityActionTriggered()", false},
        {&MainWindow::Show3DObjectsAction, "Show3DObjectsAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show 3D objects"), nullptr, Row::Themed, "toolbar/model.png",
         checked, 91, "Show3DObjectsActionTriggered()", false},
        {&MainWindow::ShowOclussionAction, "ShowOclussionAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show occlusion"), nullptr, Row::ThemePass, "toolbar/occlusion.png",
         unchecked, 97, "ShowOclussionActionTriggered()", false},
        {&MainWindow::UpdateOclussionAction, "UpdateOclussionAction",
         QT_TRANSLATE_NOOP("MainWindow", "Update occlusion"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "UpdateOclussionActionTriggered()", false},
        {&MainWindow::ShowOclussionOnlyContactAction, "ShowOclussionOnlyContactAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show occlusion contact"), nullptr, Row::NoIcon, nullptr, unchecked,
         -1, "ShowOclussionOnlyContactActionTriggered()", false},
        {&MainWindow::ShowCollisionAction, "ShowCollisionAction",
         QT_TRANSLATE_NOOP("MainWindow", "Show collisions"), nullptr, Row::Themed, "toolbar/collision.png",
         unchecked, 92, "ShowCollisionActionTriggered()", false},
        {&MainWindow::DetectCollisionsAction, "DetectCollisionsAction",
         QT_TRANSLATE_NOOP("MainWindow", "Detect collisions"), nullptr, Row::Themed, "toolbar/detect.png",
         unchecked, -1, nullptr, true},
        {&MainWindow::DicomViewAction, "DicomViewAction", QT_TRANSLATE_NOOP("MainWindow", "DICOM view"),
         nullptr, Row::Themed, "toolbar/dicomview.png", checked, 34, "DicomViewActionTriggered()", false},
        {&MainWindow::PanoramicViewAction, "PanoramicViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Panoramic view"), nullptr, Row::Themed, "toolbar/panoramicview.png",
         checked, -1, "PanoramicViewActionTriggered()", false},
        {&MainWindow::SixViewAction, "SixViewAction", QT_TRANSLATE_NOOP("MainWindow", "Six views"), nullptr,
         Row::ThemePass, "toolbar/sixview.png", checked, 36, "SixViewActionTriggered()", false},
        {&MainWindow::CustomViewAction, "CustomViewAction", QT_TRANSLATE_NOOP("MainWindow", "Custom views"),
         nullptr, Row::ThemePass, "toolbar/customview.png", checked, 114, "CustomViewActionTriggered()",
         false},
        {&MainWindow::SuperimpositionViewAction, "SuperimpositionViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Superimposition view"), nullptr, Row::Themed,
         "toolbar/superimpositionviewmvdm.png", unchecked, 35, "SuperimpositionViewActionTriggered()", false},
        {&MainWindow::OneViewAction, "OneViewAction", QT_TRANSLATE_NOOP("MainWindow", "One view"), nullptr,
         Row::ThemePass, "toolbar/oneview.png", unchecked, 38, "OneViewActionTriggered()", false},
        {&MainWindow::FourViewAction, "FourViewAction", QT_TRANSLATE_NOOP("MainWindow", "Four views"),
         nullptr, Row::ThemePass, "toolbar/fourview.png", unchecked, 37, "FourViewActionTriggered()", false},
        {&MainWindow::DoubleViewAction, "DoubleViewAction", QT_TRANSLATE_NOOP("MainWindow", "Two views"),
         nullptr, Row::ThemePass, "toolbar/two_views.png", unchecked, 113, "DoubleViewActionTriggered()",
         false},
        {&MainWindow::OcclusionViewAction, "OcclusionViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Occlusion view"), nullptr, Row::ThemePass,
         "toolbar/occlusionview.png", unchecked, 39, "OcclusionViewActionTriggered()", false},
        // Its icon is set here and again by the theme pass.
        {&MainWindow::ShowGridAction, "ShowGridAction", QT_TRANSLATE_NOOP("MainWindow", "Show Grid"), nullptr,
         Row::Themed, "toolbar/showgrid.png", Row::Checkable | Row::Disabled, 47, "ShowGridActionTriggered()",
         false},
        {&MainWindow::HideBasesAction, "HideBasesAction", QT_TRANSLATE_NOOP("MainWindow", "Hide bases"),
         nullptr, Row::ThemePass, "toolbar/hidebases.png", checked | Row::Disabled, 50,
         "HideBasesActionTriggered()", false},
        {&MainWindow::HideLeftAction, "HideLeftAction", QT_TRANSLATE_NOOP("MainWindow", "Hide left side"),
         nullptr, Row::ThemePass, "toolbar/leftside.png", checked | Row::Disabled | Row::Hidden, -1,
         "HideLeftActionTriggered()", false},
        {&MainWindow::HideRightAction, "HideRightAction", QT_TRANSLATE_NOOP("MainWindow", "Hide right side"),
         nullptr, Row::ThemePass, "toolbar/rightside.png", checked | Row::Disabled | Row::Hidden, -1,
         "HideRightActionTriggered()", false},
        {&MainWindow::PerspectiveOrIsometricViewAction, "PerspectiveOrIsometricViewAction",
         QT_TRANSLATE_NOOP("MainWindow", "Perspective view"), nullptr, Row::ThemePass,
         "toolbar/perspective.png", checked | Row::Disabled, 100,
         "PerspectiveOrIsometricViewActionTriggered()", false},
        {&MainWindow::StereoViewAction, "StereoViewAction", QT_TRANSLATE_NOOP("MainWindow", "Stereo view"),
         nullptr, Row::ThemePass, "toolbar/stereo.png", checked | Row::Disabled, 106,
         "StereoViewActionTriggered()", false},
        {&MainWindow::UpperJawAction, "UpperJawAction", QT_TRANSLATE_NOOP("MainWindow", "Show Maxilla"),
         nullptr, Row::ThemePass, "toolbar/upperjaw.png", unchecked | Row::Disabled, 48,
         "UpperJawActionTriggered()", false},
        {&MainWindow::BothJawAction, "BothJawAction", QT_TRANSLATE_NOOP("MainWindow", "Show both jaws"),
         nullptr, Row::ThemePass, "toolbar/bothjaw.png", checked | Row::Disabled, -1,
         "BothJawActionTriggered()", false},
        {&MainWindow::LowerJawAction, "LowerJawAction", QT_TRANSLATE_NOOP("MainWindow", "Show Mandible"),
         nullptr, Row::ThemePass, "toolbar/lowerjaw.png", unchecked | Row::Disabled, 49,
         "LowerJawActionTriggered()", false},
        {&MainWindow::FrontViewAction, "FrontViewAction", QT_TRANSLATE_NOOP("MainWindow", "Front view"),
         nullptr, Row::Themed, "toolbar/frontview.png", Row::Plain, 41, "FrontViewActionTriggered()", false},
        {&MainWindow::BackViewAction, "BackViewAction", QT_TRANSLATE_NOOP("MainWindow", "Back view"), nullptr,
         Row::Themed, "toolbar/backview.png", Row::Plain, 42, "BackViewActionTriggered()", false},
        {&MainWindow::LeftViewAction, "LeftViewAction", QT_TRANSLATE_NOOP("MainWindow", "Left view"), nullptr,
         Row::Themed, "toolbar/leftview.png", Row::Plain, 43, "LeftViewActionTriggered()", false},
        {&MainWindow::RightViewAction, "RightViewAction", QT_TRANSLATE_NOOP("MainWindow", "Right view"),
         nullptr, Row::Themed, "toolbar/rightview.png", Row::Plain, 44, "RightViewActionTriggered()", false},
        {&MainWindow::TopViewAction, "TopViewAction", QT_TRANSLATE_NOOP("MainWindow", "Top view"), nullptr,
         Row::Themed, "toolbar/topview.png", Row::Plain, 45, "TopViewActionTriggered()", false},
        {&MainWindow::BottomViewAction, "BottomViewAction", QT_TRANSLATE_NOOP("MainWindow", "Bottom view"),
         nullptr, Row::Themed, "toolbar/bottomview.png", Row::Plain, 46, "BottomViewActionTriggered()",
         false},
        {&MainWindow::ResetViewAction, "ResetViewAction", QT_TRANSLATE_NOOP("MainWindow", "Reset view"),
         nullptr, Row::ThemePass, "toolbar/resetview.png", Row::Plain, 40, "ResetViewActionTriggered()",
         false},
    };
    // Sets the members used from here on. UpdateOclussionAction has -1 as key number in its row,
    // so the shortcut given to it next does not replace one from the table.
    CreateActionsFromTable(rows, static_cast<int>(sizeof(rows) / sizeof(rows[0])));

    // The only key that does not come from the settings: O alone updates the occlusion.
    UpdateOclussionAction->setShortcut(QKeySequence(QStringLiteral("o"), QKeySequence::NativeText));

    // Collision detection is a switch of the active scene; without one only the check
    // mark changes.
    connect(DetectCollisionsAction, &QAction::triggered, this, [this](bool checked) {
        // The study and its active scene are looked up at every trigger and not captured when the
        // connection is made, so the switch acts on whatever is open at that moment. The flag is
        // written to that one scene only; a scene opened later does not receive it from here. Qt
        // emits triggered for a user's action or a call to trigger(), but not for setChecked(), so
        // setting the check mark from code does not reach the scene.
        Mivo::Studies::Study* open = GetStudy();
        if (Mivo::Geometry::Geometry* scene = open ? open->GetActiveGeometry() : nullptr)
            scene->Display().SetTeethFlag(checked);
    });

    // The window is the parent and deletes the group with itself. Adding an action to the group
    // does not make the group its owner.
    viewLayoutActionGroup = new QActionGroup(this);
    // Only the seven layouts that replace one another belong here. DicomViewAction and
    // PanoramicViewAction are left out although they too are called views, so choosing a layout
    // does not clear their check marks. A new layout action has to be added to this list, or it
    // will stay checked next to the others.
    for (QAction* action : {SuperimpositionViewAction, SixViewAction, CustomViewAction, FourViewAction,
                            OneViewAction, OcclusionViewAction, DoubleViewAction})
        viewLayoutActionGroup->addAction(action);
    // Choosing one layout now unchecks the one chosen before, and clicking the current layout
    // again does not uncheck it. The group handles check marks only; switching the views remains
    // the task of the slot named in each row.
    viewLayoutActionGroup->setExclusive(true);
}
