// The object, attachment and export actions of the main window.
#include "mainwindow/mainwindowactionrow.h"

#include <QAction>

using Row = MainWindow::ActionRow;

// Creates the superimposition, export, merge and object actions together with the menu entries
// that load an attachment of a given shape and size. Two constant tables are turned into actions
// by CreateActionsFromTable. Most rows name their slot as text, but the four merge rows have a
// null slot and are wired by hand at the end, which is possible only once the first table has been
// processed. Nothing else is connected here, so for any other action the row is the place to look
// for what it runs.
void MainWindow::CreateObjectActions()
{
    // Of these thirteen rows only ExportAction has a key, number 9. ShowAllObjectsMenuAction is
    // the exception in its text: a bare literal with the Untranslated flag, where the others wrap
    // theirs in MW_TEXT. Turning it into a translated entry means changing both the literal and
    // the flag.
    static const Row rows[] = {
        {&MainWindow::SuperImposeModelsAction, "SuperImposeModelsAction", MW_TEXT("Superimpose models"),
         nullptr, Row::Themed, "toolbar/superimpose.png", Row::Plain, -1,
         "SuperImposeModelsActionTriggered()", false},
        {&MainWindow::CancelSuperImposeModelsAction, "CancelSuperImposeModelsAction",
         MW_TEXT("Cancel superimposition"), nullptr, Row::Themed, "toolbar/cancel.png", Row::Plain, -1,
         "CancelSuperImposeModelsActionTriggered()", false},
        {&MainWindow::ExportAction, "ExportAction", MW_TEXT("Export"), nullptr, Row::NoIcon, nullptr,
         Row::Plain, 9, "ExportActionTriggered()", false},
        {&MainWindow::ExportVisibleObjectsSeperatelyAction, "ExportVisibleObjectsSeperatelyAction",
         MW_TEXT("Export visible objects seperately"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "ExportVisibleObjectsSeperatelyTriggered()", false},
        {&MainWindow::RevertSoftTissueObjectTypeAction, "RevertSoftTissueObjectTypeAction",
         MW_TEXT("Revert soft tissue object types"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1,
         "RevertSoftTissueObjectType()", false},
        {&MainWindow::ExportAttachementsAction, "ExportAttachementsAction", MW_TEXT("Export attachements"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, -1, "CopyAttachementSTL_MacOS()", false},
        {&MainWindow::ShowAllObjectsMenuAction, "ShowAllObjectsMenuAction", "Show all", nullptr, Row::NoIcon,
         nullptr, Row::Untranslated, -1, "ShowAllObjectsAction()", false},
        {&MainWindow::LoadAttachmentAction, "LoadAttachmentAction", MW_TEXT("Load attachement"), nullptr,
         Row::Themed, "toolbar/attachment.png", Row::Plain, -1, "LoadAttachmentActionTriggered()", false},
        {&MainWindow::MergeUpperObjectsAction, "MergeUpperObjectsAction", MW_TEXT("Merge upper objects"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, -1, nullptr, true},
        {&MainWindow::MergeUpperObjectsFromViewAction, "MergeUpperObjectsFromViewAction",
         MW_TEXT("Merge upper objects from view"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1, nullptr,
         true},
        {&MainWindow::MergeLowerObjectsFromViewAction, "MergeLowerObjectsFromViewAction",
         MW_TEXT("Merge lower objects from view"), nullptr, Row::NoIcon, nullptr, Row::Plain, -1, nullptr,
         true},
        {&MainWindow::MergeLowerObjectsAction, "MergeLowerObjectsAction", MW_TEXT("Merge lower objects"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, -1, nullptr, true},
        {&MainWindow::ReplaceGeometryObjectAction, "ReplaceGeometryObjectAction", MW_TEXT("Replace object"),
         nullptr, Row::NoIcon, nullptr, Row::Plain, -1, "ReplaceGeometryObjectActionTriggered()", false},
    };
    // The attachment sizes: the shape's stem is translated, the size stays as written.
    static const Row sizes[] = {
        {&MainWindow::LoadAttachementCube05Action, "LoadAttachementCube05Action", MW_TEXT("Load cube"),
         " 0.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube05()", false},
        {&MainWindow::LoadAttachementCube10Action, "LoadAttachementCube10Action", MW_TEXT("Load cube"),
         " 1.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube10()", false},
        {&MainWindow::LoadAttachementCube15Action, "LoadAttachementCube15Action", MW_TEXT("Load cube"),
         " 1.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube15()", false},
        {&MainWindow::LoadAttachementCube20Action, "LoadAttachementCube20Action", MW_TEXT("Load cube"),
         " 2.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube20()", false},
        {&MainWindow::LoadAttachementCube25Action, "LoadAttachementCube25Action", MW_TEXT("Load cube"),
         " 2.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube25()", false},
        {&MainWindow::LoadAttachementCube30Action, "LoadAttachementCube30Action", MW_TEXT("Load cube"),
         " 3.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube30()", false},
        {&MainWindow::LoadAttachementCube35Action, "LoadAttachementCube35Action", MW_TEXT("Load cube"),
         " 3.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube35()", false},
        {&MainWindow::LoadAttachementCube40Action, "LoadAttachementCube40Action", MW_TEXT("Load cube"),
         " 4.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementCube40()", false},
        {&MainWindow::LoadAttachementBall05Action, "LoadAttachementBall05Action", MW_TEXT("Load ball"),
         " 0.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall05()", false},
        {&MainWindow::LoadAttachementBall10Action, "LoadAttachementBall10Action", MW_TEXT("Load ball"),
         " 1.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall10()", false},
        {&MainWindow::LoadAttachementBall15Action, "LoadAttachementBall15Action", MW_TEXT("Load ball"),
         " 1.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall15()", false},
        {&MainWindow::LoadAttachementBall20Action, "LoadAttachementBall20Action", MW_TEXT("Load ball"),
         " 2.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall20()", false},
        {&MainWindow::LoadAttachementBall25Action, "LoadAttachementBall25Action", MW_TEXT("Load ball"),
         " 2.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall25()", false},
        {&MainWindow::LoadAttachementBall30Action, "LoadAttachementBall30Action", MW_TEXT("Load ball"),
         " 3.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall30()", false},
        {&MainWindow::LoadAttachementBall35Action, "LoadAttachementBall35Action", MW_TEXT("Load ball"),
         " 3.5 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall35()", false},
        {&MainWindow::LoadAttachementBall40Action, "LoadAttachementBall40Action", MW_TEXT("Load ball"),
         " 4.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachementBall40()", false},
        {&MainWindow::LoadAttachmentOval20Action, "LoadAttachmentOval20Action", MW_TEXT("Load oval"),
         " 3.0 mm x 2.0 mm", Row::NoIcon, nullptr, Row::Plain, -1, "LoadAttachmentOval20()", false},
        {&MainWindow::LoadAttachmentTrapezoid30Action, "LoadAttachmentTrapezoid30Action",
         MW_TEXT("Load trapezoid"), " 3.0 mm", Row::NoIcon, nullptr, Row::Plain, -1,
         "LoadAttachmentTrapezoid30()", false},
        {&MainWindow::LoadAttachmentTrapezoid40Action, "LoadAttachmentTrapezoid40Action",
         MW_TEXT("Load trapezoid"), " 4.0 mm", Row::NoIcon, nullptr, Row::Plain, -1,
         "LoadAttachmentTrapezoid40()", false},
        {&MainWindow::LoadAttachmentTrapezoid50Action, "LoadAttachmentTrapezoid50Action",
         MW_TEXT("Load trapezoid"), " 5.0 mm", Row::NoIcon, nullptr, Row::Plain, -1,
         "LoadAttachmentTrapezoid50()", false},
    };
    // Must come before the connect calls below: they use the four merge actions as senders, and
    // QObject::connect refuses a null sender with no more than a warning at run time.
    CreateActionsFromTable(rows, static_cast<int>(sizeof(rows) / sizeof(rows[0])));
    // A label is the stem followed by the size, and the size brings its own leading space: "Load
    // cube" and " 0.5 mm" give "Load cube 0.5 mm". In the cube, ball and trapezoid names the
    // digits are tenths of a millimetre, so Cube05 is 0.5 mm and Trapezoid30 is 3.0 mm; Oval20
    // matches the second figure of 3.0 mm x 2.0 mm. The slots take no argument, so a new size
    // needs its own member, row and slot.
    CreateActionsFromTable(sizes, static_cast<int>(sizeof(sizes) / sizeof(sizes[0])));

    // The merges call their slot with a fixed argument; the check state never reaches it.
    connect(MergeUpperObjectsAction, &QAction::triggered, this, [this](bool) { MergeTeethForSetup(true); });
    // Despite the word objects in the action's name and label, this runs the handler for the upper
    // attachments, while MergeUpperObjectsAction goes to MergeTeethForSetup. Passing the window as
    // context object makes Qt drop the connection when the window is destroyed, so the captured
    // pointer is not used after that.
    connect(MergeUpperObjectsFromViewAction, &QAction::triggered, this,
            [this](bool) { MergeUpperAttachmentsActionTriggered(); });
    // The lower counterpart of the connection above, again to the attachment handler. The two
    // handlers take no side as argument, so upper and lower are told apart only by which one is
    // called.
    connect(MergeLowerObjectsFromViewAction, &QAction::triggered, this,
            [this](bool) { MergeLowerAttachmentsActionTriggered(); });
    // False selects the lower jaw and true, in the first connection, the upper. The lambda
    // matters: an action that is not checkable emits triggered(false), so if the signal's value
    // were passed straight on, the upper merge would also arrive as false and act on the lower
    // teeth.
    connect(MergeLowerObjectsAction, &QAction::triggered, this, [this](bool) { MergeTeethForSetup(false); });
}
