// The grid, surgery and selection side panels driven through their controls and slots
// against a real study.
#include "components/tabwidgets/gridtabwidget.h"
#include "components/tabwidgets/selectiontabwidget.h"
#include "components/tabwidgets/surgerytabwidget.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "geometry/selection.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::DoubleSpinBox;
using Mivo::Components::GridTabWidget;
using Mivo::Components::SelectionTabWidget;
using Mivo::Components::SurgeryTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Drives the grid, surgery and selection panels through their buttons, boxes and public slots,
// then checks what reached the scene, the report or the undo history. A shared fixture builds a
// study with one scene and adds unit boxes and groups to it, and the tests hand that study to a
// panel with SetStudy or UpdateTab. The undo history is one shared instance, so it has to be
// emptied around each test for the CanUndo checks to mean anything. Tool mode and face flags live
// in the scene, not in the test, which is why they are read back from there after each click.
Mivo::History::HistoryManager& UndoHistory()
{
    return Mivo::History::HistoryManager::Instance();
}

// Each test gets a fresh study and an empty history. The study owns the scene; boxes and groups
// are created with new, handed to the scene, and not deleted here.
class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoHistory().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        scene = study->GetActiveGeometry();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use scene
        // without checking it again.
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override
    {
        // The history is emptied before the study goes, so that no recorded step outlives the
        // scene it was made on.
        UndoHistory().Clear();
        study.reset();
    }
    // A closed box of 12 faces, named, in the scene.
    GeometryObject* AddBox(int code, const wchar_t* name, int group = -1)
    {
        auto* object = new GeometryObject(scene, false);
        object->SetTypeCode(code);
        object->CreateVertices(8);
        // The bits of the index are the coordinates: bit 0 is x, bit 1 is y, bit 2 is z. Vertex 5
        // (binary 101) therefore sits at (1, 0, 1).
        for (int i = 0; i < 8; ++i)
            object->GetVertices()[i].position = Point((i & 1) ? 1 : 0, (i & 2) ? 1 : 0, (i & 4) ? 1 : 0);
        // Two triangles per side, in the order z=0, z=1, y=0, y=1, x=0, x=1. The choice of
        // diagonals matters: corner 0 belongs to exactly three triangles (faces 0, 4 and 8), and
        // the brush test counts on that number.
        static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6},
                                              {0, 1, 4}, {1, 5, 4}, {2, 6, 3}, {3, 6, 7},
                                              {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        object->CreateFaces(12);
        for (int i = 0; i < 12; ++i) {
            object->GetFaces()[i].a = faces[i][0];
            object->GetFaces()[i].b = faces[i][1];
            object->GetFaces()[i].c = faces[i][2];
        }
        // Has to follow the vertex writes, since the bounds are taken from the positions.
        object->UpdateBoundBox();
        // Naming the box without history keeps the undo stack empty, so tests that expect no undo
        // step can add boxes first.
        object->SetNameWithoutHistory(name);
        // The default of -1 puts the box in no group; other values have to match the id given to
        // AddGroup.
        object->AccessParameters().groupId = group;
        scene->AppendGeometryObject(object);
        return object;
    }
    // A parent of -1 makes a top-level group. Nesting is by id only: the child stores its parent's
    // id in groupId, just as a box does.
    GeometryGroup* AddGroup(int id, const wchar_t* name, int parent = -1)
    {
        auto* group = new GeometryGroup(scene);
        group->SetId(id);
        group->SetName(name);
        group->AccessParameters().groupId = parent;
        scene->groups.push_back(group);
        return group;
    }
    std::unique_ptr<Mivo::Studies::Study> study;
    // Borrowed from study and valid only until TearDown resets it.
    Geometry* scene = nullptr;
};

// --- Grid panel ---------------------------------------------------------------------

TEST_F(PanelTest, GridPanelWritesThroughItsAxesAndIgnoresItsOwnFilling)
{
    GridTabWidget panel(nullptr);
    Mivo::Geometry::GridSettings* grid = scene->Placement().GetGridSettings();
    // The tests write grid->state directly to set a starting point; this bypasses the panel and
    // leaves no undo step.
    ASSERT_NE(grid, nullptr);
    grid->state.position = Point(1, 2, 3);
    grid->state.rotation = Point(10, 20, 30);

    // Without a study, or with the grid hidden, all nine controls are disabled.
    panel.SetStudy(nullptr);
    EXPECT_FALSE(panel.GetPositionSpinBox(0)->isEnabled());
    scene->Placement().SetShowGrid(false);
    panel.SetStudy(study.get());
    EXPECT_FALSE(panel.GetXYCheckBox()->isEnabled());
    EXPECT_FALSE(panel.GetRotationSpinBox(2)->isEnabled());

    // Filling the controls changes nothing in the grid (the check boxes' signals run).
    grid->state.planeYZ = true;
    scene->Placement().SetShowGrid(true);
    panel.SetStudy(study.get());
    EXPECT_TRUE(panel.GetPositionSpinBox(1)->isEnabled());
    EXPECT_TRUE(panel.GetYZCheckBox()->isChecked());
    // The panel shows other axes than the grid stores: position boxes hold -x, z, -y and rotation
    // boxes hold x, -z, y. Position (1, 2, 3) reads -1, 3, -2 and rotation (10, 20, 30) reads 10,
    // -30, 20.
    const double shown[6] = {-1, 3, -2, 10, -30, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(panel.GetPositionSpinBox(i)->value(), shown[i]) << i;
        EXPECT_DOUBLE_EQ(panel.GetRotationSpinBox(i)->value(), shown[3 + i]) << i;
    }
    EXPECT_EQ(grid->GetGridPosition(), Point(1, 2, 3));
    EXPECT_EQ(grid->GetGridRotation(), Point(10, 20, 30));
    EXPECT_FALSE(UndoHistory().CanUndo());

    // Each control writes its one coordinate.
    const struct
    {
        // The bool tells the slot that this is the first change of an edit, which is what makes it
        // record an undo step.
        void (GridTabWidget::*slot)(double, bool);
        Point position;
        Point rotation;
    } cases[] = {
        {&GridTabWidget::PositionXChangedSlot, {-5, 2, 3}, {10, 20, 30}},
        {&GridTabWidget::PositionYChangedSlot, {1, 2, 5}, {10, 20, 30}},
        {&GridTabWidget::PositionZChangedSlot, {1, -5, 3}, {10, 20, 30}},
        {&GridTabWidget::RotationXChangedSlot, {1, 2, 3}, {5, 20, 30}},
        {&GridTabWidget::RotationYChangedSlot, {1, 2, 3}, {10, 20, -5}},
        {&GridTabWidget::RotationZChangedSlot, {1, 2, 3}, {10, 5, 30}},
    };
    // The undo at the end of each round restores the start values, so the rows are independent.
    // Both vectors are compared whole, so a write to a wrong axis or a wrong sign fails. Typing 5
    // into position Z, for example, has to give y = -5 and leave the rest alone.
    for (const auto& c : cases) {
        (panel.*c.slot)(5.0, true);
        EXPECT_EQ(grid->GetGridPosition(), c.position);
        EXPECT_EQ(grid->GetGridRotation(), c.rotation);
        UndoHistory().Undo();
        EXPECT_EQ(grid->GetGridPosition(), Point(1, 2, 3));
        EXPECT_EQ(grid->GetGridRotation(), Point(10, 20, 30));
    }

    // The plane boxes switch the planes.
    panel.GetZXCheckBox()->setChecked(true);
    EXPECT_TRUE(grid->IsGridZXVisible());
    panel.GetXYCheckBox()->setChecked(false);
    EXPECT_FALSE(grid->IsGridXYVisible());
}

TEST_F(PanelTest, GridPanelEditOfSeveralArrowStepsIsOneUndoStep)
{
    Mivo::Geometry::GridSettings* grid = scene->Placement().GetGridSettings();
    grid->state.position = Point(0, 0, 0);
    scene->Placement().SetShowGrid(true);
    GridTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    panel.show();
    // The window is activated and the box focused before any key is sent, and the pending events
    // are processed, so the arrow keys arrive as one edit in a focused box.
    QApplication::setActiveWindow(&panel);
    DoubleSpinBox* box = panel.GetPositionSpinBox(1);
    box->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    // Box 1 shows the grid's z unchanged in sign, so three steps of 1 give 3. One undo goes back
    // to 0 and leaves nothing more to undo, which proves the steps were merged.
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 3.0f);
    ASSERT_TRUE(UndoHistory().CanUndo());
    UndoHistory().Undo();
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 0.0f);
    EXPECT_FALSE(UndoHistory().CanUndo());

    // A change not flagged as the first of an edit moves the grid without a step.
    panel.PositionXChangedSlot(5.0, false);
    EXPECT_FLOAT_EQ(grid->GetGridPosition().x, -5.0f);
    EXPECT_FALSE(UndoHistory().CanUndo());
}

// --- Surgery panel ------------------------------------------------------------------

TEST_F(PanelTest, SurgeryReportListsMovedObjectsAndTopGroups)
{
    SurgeryTabWidget panel(nullptr);
    GeometryObject* tooth = AddBox(0x0B11, L"Tooth 11");
    Matrix moved;
    moved.Translate(0.0f, 1.5f, 0.0f);
    moved.RotateX(5.0f);
    tooth->SetMatrix(moved);
    GeometryObject* nudged = AddBox(0x0B12, L"Tooth 12");
    // A shift of 0.005 is too small for the report: Tooth 12 must be missing from the expected
    // text, just like the unmoved Tooth 13.
    Matrix tiny;
    tiny.Translate(0.005f, 0.0f, 0.0f);
    nudged->SetMatrix(tiny);
    AddBox(0x0B13, L"Tooth 13"); // not moved

    // A group inside another: only the outer one is listed, with its members' common move.
    GeometryGroup* outer = AddGroup(1, L"Outer");
    GeometryGroup* inner = AddGroup(2, L"Inner", 1);
    Matrix groupMove;
    groupMove.Translate(2.0f, 0.0f, 0.0f);
    // Both groups carry the same move as the teeth inside, so Inner is missing from the report
    // because it is nested, not because it stands still.
    outer->SetMatrix(groupMove);
    inner->SetMatrix(groupMove);
    GeometryObject* a = AddBox(0x0B21, L"Tooth 21", 2);
    GeometryObject* b = AddBox(0x0B22, L"Tooth 22", 2);
    a->SetMatrix(groupMove);
    b->SetMatrix(groupMove);
    // Members moved unlike each other are left out.
    AddGroup(3, L"Split");
    GeometryObject* c = AddBox(0x0B31, L"Tooth 31", 3);
    GeometryObject* d = AddBox(0x0B32, L"Tooth 32", 3);
    c->SetMatrix(groupMove);
    // Tooth 32 gets a different matrix from Tooth 31. The expected text then has neither the Split
    // group nor its two teeth.
    d->SetMatrix(moved);

    panel.UpdateTab(study.get());
    // The whole text is compared, so order and wording count: objects come first with "Rot" and
    // "Trans", then groups with "Rotation" and "Panning", all with two decimals.
    EXPECT_EQ(panel.GetReportBox()->toPlainText(), QStringLiteral("Tooth 11:\n"
                                                                  "  Rot (5.00,0.00,0.00)\n"
                                                                  "  Trans (0.00,1.50,0.00)\n"
                                                                  "Tooth 21:\n"
                                                                  "  Rot (0.00,0.00,0.00)\n"
                                                                  "  Trans (2.00,0.00,0.00)\n"
                                                                  "Tooth 22:\n"
                                                                  "  Rot (0.00,0.00,0.00)\n"
                                                                  "  Trans (2.00,0.00,0.00)\n"
                                                                  "Outer:\n"
                                                                  "  Rotation (0.00,0.00,0.00)\n"
                                                                  "  Panning (2.00,0.00,0.00)\n"));
}

TEST_F(PanelTest, SurgeryButtonsFollowToolModeAndOutlinePoints)
{
    SurgeryTabWidget panel(nullptr);
    // Mode 1 is the outline tool here: Cancel is on, the plane cuts need one or two points, and
    // the two outline cuts need at least three. In modes 0 and 31 only Pick is on, even with three
    // points left in the list.
    const struct
    {
        int mode;
        int points;
        bool cancel, cut, plane, pick;
    } cases[] = {
        {0, 0, false, false, false, true},  {1, 0, true, false, false, false},
        {1, 1, true, false, true, false},   {1, 2, true, false, true, false},
        {1, 3, true, true, false, false},   {1, 4, true, true, false, false},
        {31, 3, false, false, false, true},
    };
    // One panel serves all rows, so each update also has to undo the button states left by the row
    // before, as in the last row, where the cut buttons go from on to off.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.points << " points");
        scene->GetParameters().toolMode = c.mode;
        scene->GetParameters().viewLinePoints.assign(c.points, Point(1, 2, 3));
        panel.UpdateTab(study.get());
        EXPECT_EQ(panel.GetCancelButton()->isEnabled(), c.cancel);
        EXPECT_EQ(panel.GetCutButton()->isEnabled(), c.cut);
        EXPECT_EQ(panel.GetCutOutsideButton()->isEnabled(), c.cut);
        EXPECT_EQ(panel.GetCutUpperPlaneButton()->isEnabled(), c.plane);
        EXPECT_EQ(panel.GetCutLowerPlaneButton()->isEnabled(), c.plane);
        EXPECT_EQ(panel.GetPickButton()->isEnabled(), c.pick);
    }

    // Without a study: Cancel and Pick off, report empty, the cut buttons as they were.
    scene->GetParameters().toolMode = 1;
    scene->GetParameters().viewLinePoints.assign(3, Point(1, 2, 3));
    AddBox(0x0B11, L"Tooth 11")->SetMatrix([] {
        Matrix m;
        m.Translate(1, 0, 0);
        return m;
    }());
    // Puts the panel in a state where Cut is on and the report has text; otherwise the checks
    // after UpdateTab(nullptr) could pass without anything having been cleared or kept.
    panel.UpdateTab(study.get());
    EXPECT_FALSE(panel.GetReportBox()->toPlainText().isEmpty());
    panel.UpdateTab(nullptr);
    EXPECT_FALSE(panel.GetCancelButton()->isEnabled());
    EXPECT_FALSE(panel.GetPickButton()->isEnabled());
    EXPECT_TRUE(panel.GetCutButton()->isEnabled());
    EXPECT_TRUE(panel.GetReportBox()->toPlainText().isEmpty());
}

// --- Selection panel ----------------------------------------------------------------

int SelectedFaces(const GeometryObject* object)
{
    int n = 0;
    // Bit 4 of a face's flags marks it as selected; the other bits are ignored.
    for (uint32_t i = 0; i < object->GetFaceCount(); ++i)
        n += (object->GetFaces()[i].flags & 4) ? 1 : 0;
    return n;
}

TEST_F(PanelTest, SelectionPanelStartsInvertsClearsAndStops)
{
    GeometryObject* box = AddBox(0x0100, L"Upper jaw");
    SelectionTabWidget panel(nullptr);

    // Without a study nothing happens.
    panel.StartClicked();
    panel.InvertClicked();
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_EQ(SelectedFaces(box), 0);
    EXPECT_FALSE(UndoHistory().CanUndo());

    panel.SetStudy(study.get());
    panel.GetStartButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 31);
    EXPECT_TRUE(scene->GetFaceSelection()->IsActive());
    // A brush dab at corner 0 marks the three faces that meet there.
    Mivo::Math::GeometryObjectPoint dab;
    // The type code names the object under the brush and has to equal the code given to AddBox.
    // The point itself stays at its default position.
    dab.typeCode = 0x0100;
    // Half the edge length of the box, so the dab at corner 0 does not reach the neighbouring
    // corners, which are 1 away.
    scene->GetFaceSelection()->SetRadius(0.5f);
    ASSERT_TRUE(scene->GetFaceSelection()->SelectAround(dab, false));
    scene->GetFaceSelection()->CommitSelection();
    ASSERT_EQ(SelectedFaces(box), 3);

    panel.GetInvertButton()->click();
    // 12 faces less the 3 marked ones leaves 9; face 0 touches corner 0, so it is checked as one
    // of those that flip.
    EXPECT_EQ(SelectedFaces(box), 9);
    EXPECT_FALSE(box->GetFaces()[0].flags & 4);
    panel.GetInvertButton()->click();
    EXPECT_EQ(SelectedFaces(box), 3);
    EXPECT_TRUE(box->GetFaces()[0].flags & 4);

    panel.GetClearButton()->click();
    EXPECT_EQ(SelectedFaces(box), 0);
    // The counts so far went 3, 9, 3, 0. The first undo takes back the clear (3), the second takes
    // back the second invert (9), and the redo applies that invert again (3), so each button press
    // is its own step.
    UndoHistory().Undo();
    EXPECT_EQ(SelectedFaces(box), 3);
    UndoHistory().Undo();
    EXPECT_EQ(SelectedFaces(box), 9);
    UndoHistory().Redo();
    EXPECT_EQ(SelectedFaces(box), 3);

    panel.GetBrushSizeSpinBox()->setValue(4.0);
    EXPECT_FLOAT_EQ(scene->GetFaceSelection()->GetRadius(), 4.0f);

    // Three faces are still selected at this point, so the count of 0 shows that Stop clears the
    // selection as well as leaving the mode.
    panel.GetStopButton()->click();
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_EQ(SelectedFaces(box), 0);
    EXPECT_FALSE(scene->GetFaceSelection()->IsActive());

    // Stop without a Start still clears and leaves the mode at 0.
    box->GetFaces()[3].flags |= 4;
    panel.StopClicked();
    EXPECT_EQ(SelectedFaces(box), 0);
    EXPECT_EQ(scene->GetToolMode(), 0);
}

TEST_F(PanelTest, LeavingTheSelectionPanelStopsARunningBrush)
{
    GeometryObject* box = AddBox(0x0100, L"Upper jaw");
    SelectionTabWidget panel(nullptr);
    panel.SetStudy(study.get());
    // The panel has to be the active tab first, so that the later SetTabActive(false) is a real
    // change from active to inactive.
    panel.SetTabActive(true);
    panel.StartClicked();
    box->GetFaces()[1].flags |= 4;
    panel.SetTabActive(false);
    EXPECT_EQ(scene->GetToolMode(), 0);
    EXPECT_EQ(SelectedFaces(box), 0);

    // Switching away without a running brush records nothing.
    UndoHistory().Clear();
    panel.SetTabActive(true);
    panel.SetTabActive(false);
    EXPECT_FALSE(UndoHistory().CanUndo());
}

} // namespace
