#include "components/views/glwidget.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/geometrygroup.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "opengl/scenefixture.h"
#include "opengl/testlayout.h"
#include "support/viewdriver.h"

using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Three teeth side by side in front of a view that looks at them from the front.
class InteractionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        scene = study->GetActiveGeometry();
        for (int i = 0; i < 3; ++i)
            teeth[i] = SceneFixture::AddBox(scene, Point(-15.0f + 10.0f * i, -4, -4),
                                            Point(-9.0f + 10.0f * i, 4, 4), kTeeth[i], {1, 1, 1, 1});
        layout.reset(new TestLayout(1, 1.0f, 0));
        layout->SetPerspectiveFlag(false);
        view = layout->views[0];
        view->resize(400, 300);
        view->SetStudyPointer(study.get());
    }
    void TearDown() override
    {
        view->SetStudyPointer(nullptr);
        layout.reset();
        HistoryManager::Instance().Clear();
    }

    Matrix FullView() const
    {
        Matrix m;
        view->GetViewMatrix(&m, true, true, true);
        return m;
    }
    QPoint PixelOf(const Point& p) const { return ViewDriver::PixelOf(view, p); }
    QPoint PixelOfTooth(int i) const { return PixelOf(Point(-12.0f + 10.0f * i, 0, 0)); }
    bool Click(int i, Qt::KeyboardModifiers modifiers)
    {
        const QPoint p = PixelOfTooth(i);
        const bool consumed = view->ScenePressPick(p.x(), p.y(), modifiers);
        Release();
        return consumed;
    }
    void Release()
    {
        view->dragActive = false;
        view->toolDragActive = false;
        view->pickActive = false;
        view->SceneRelease();
    }

    static constexpr int kTeeth[3] = {0x0B00, 0x0C00, 0x0D00};
    std::unique_ptr<Mivo::Studies::Study> study;
    Geometry* scene = nullptr;
    GeometryObject* teeth[3] = {};
    std::unique_ptr<TestLayout> layout;
    GLWidget* view = nullptr;
};

constexpr int InteractionTest::kTeeth[3];

} // namespace

TEST_F(InteractionTest, ControlClicksBuildAndEndAMultipleSelection)
{
    scene->Picking().SelectObject(kTeeth[0]);
    // Control-click on a second tooth groups it with the selected one.
    Click(1, Qt::ControlModifier);
    auto* group = scene->Picking().GetTemporarySelectionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(scene->GetSelectedGeometryGroup(), group);
    EXPECT_TRUE(teeth[0]->IsInTemporaryGroup());
    EXPECT_TRUE(teeth[1]->IsInTemporaryGroup());
    // A third joins.
    Click(2, Qt::ControlModifier);
    EXPECT_TRUE(teeth[2]->IsInTemporaryGroup());
    // Control-clicking members in turn lets them leave; the last one ends the selection.
    Click(2, Qt::ControlModifier);
    EXPECT_FALSE(teeth[2]->IsInGroup());
    ASSERT_NE(scene->Picking().GetTemporarySelectionGroup(), nullptr);
    Click(1, Qt::ControlModifier);
    EXPECT_EQ(scene->Picking().GetTemporarySelectionGroup(), nullptr);
    EXPECT_FALSE(teeth[0]->IsInGroup());
    EXPECT_FALSE(teeth[1]->IsInGroup());

    // A plain click dissolves a multiple selection. (Ending a multiple selection selects
    // another item; selecting the selected object would deselect it.)
    if (scene->GetSelectedGeometryObject() != teeth[0])
        scene->Picking().SelectObject(kTeeth[0]);
    Click(1, Qt::ControlModifier);
    ASSERT_NE(scene->Picking().GetTemporarySelectionGroup(), nullptr);
    Click(2, Qt::NoModifier);
    EXPECT_EQ(scene->Picking().GetTemporarySelectionGroup(), nullptr);
}

TEST_F(InteractionTest, ClickResetsCollisionColoursOfTeethOnly)
{
    teeth[1]->GetParameters().color = {1, 0, 0, 1};
    auto* gingiva = SceneFixture::AddBox(scene, Point(100, 100, 100), Point(101, 101, 101), 0x700);
    gingiva->GetParameters().color = {1, 0.5f, 0.5f, 1};
    Click(0, Qt::NoModifier);
    EXPECT_FALSE(teeth[1]->GetParameters().color.ColorDiffers({1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(gingiva->GetParameters().color.green, 0.5f);
    // A click beside the models changes nothing either.
    teeth[1]->GetParameters().color = {1, 0, 0, 1};
    EXPECT_FALSE(view->ScenePressPick(2, 2, Qt::NoModifier));
    EXPECT_TRUE(teeth[1]->GetParameters().color.ColorDiffers({1, 1, 1, 1}));
}

TEST_F(InteractionTest, ControlShiftDragMovesTheSelectionWithTheMouse)
{
    auto* lower = SceneFixture::AddBox(scene, Point(100, 100, 100), Point(101, 101, 101), 0x10700);
    auto* upper = SceneFixture::AddBox(scene, Point(104, 104, 104), Point(105, 105, 105), 0x700);
    upper->GetParameters().color.alpha = 0.75f;
    GeometryObject* tooth = teeth[1];
    tooth->GetParameters().centerPoints[0] = Point(-2, 0, 0);
    tooth->sagittalAxis = Mivo::Math::Vector(20, 0, 0);
    tooth->axialAxis = Mivo::Math::Vector(0, 20, 0);
    tooth->coronalAxis = Mivo::Math::Vector(0, 0, 20);
    scene->Picking().SelectObject(kTeeth[1]);
    scene->GetParameters().moveEnabled = true;
    scene->Placement().objectsMoveEnabled = 1;
    // Only the models of a later model set move, and teeth only while no set-up position
    // is shown; the fixture's scene stands for such a set.
    scene->owner = nullptr;
    scene->study = nullptr;
    scene->initialNamedMatrix = 1000;
    scene->finalNamedMatrix = 1000;
    HistoryManager::Instance().Clear();

    // A press on the tooth's arrow along X that armed a camera drag, then moves with Control
    // and Shift held: the tooth follows the pointer along the arrow.
    const QPoint start = PixelOf(Point(8, 0, 0));
    ASSERT_FALSE(view->ScenePressPointDrags(start.x(), start.y()));
    view->lastMouseX = start.x();
    view->lastMouseY = start.y();
    view->dragActive = true;
    view->historyPending = true;
    view->dragKind = 1;
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    ASSERT_TRUE(view->SceneMoveDrags(start.x() + 10, start.y(), both));
    ASSERT_TRUE(view->SceneMoveDrags(start.x() + 30, start.y() - 20, both));
    EXPECT_FALSE(view->historyPending);
    EXPECT_EQ(view->lastMouseX, start.x() + 30);

    // The arrow's point moved with the pointer along X only, and the gingiva is half
    // transparent.
    const QPoint now = PixelOf(Point(8, 0, 0).Transform(teeth[1]->GetMatrix()));
    EXPECT_EQ(now, QPoint(start.x() + 30, start.y()));
    EXPECT_FLOAT_EQ(lower->GetParameters().color.alpha, 0.5f);
    EXPECT_FLOAT_EQ(upper->GetParameters().color.alpha, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The release gives the gingiva its alphas back; one undo puts the tooth back.
    Release();
    EXPECT_FLOAT_EQ(lower->GetParameters().color.alpha, 1.0f);
    EXPECT_FLOAT_EQ(upper->GetParameters().color.alpha, 0.75f);
    EXPECT_FALSE(teeth[1]->translating);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(teeth[1]->GetMatrix(), Matrix());

    // Without the keys a camera drag stays with the camera.
    view->dragActive = true;
    EXPECT_FALSE(view->SceneMoveDrags(start.x() + 5, start.y(), Qt::ControlModifier));
    view->dragActive = false;
}

TEST_F(InteractionTest, ReleaseWithoutAPressKeepsTheGingivaAsItIs)
{
    auto* lower = SceneFixture::AddBox(scene, Point(100, 100, 100), Point(101, 101, 101), 0x10700);
    lower->GetParameters().color.alpha = 0.3f;
    Release();
    EXPECT_FLOAT_EQ(lower->GetParameters().color.alpha, 0.3f);
}

TEST_F(InteractionTest, HoverCursorsAndHotSpots)
{
    view->showOrientationLetters = true;
    view->hotSpots[GLWidget::LetterP] = QRect(10, 10, 20, 20);
    view->SceneHoverCursor(15, 15, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), -1);
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);
    view->SceneHoverCursor(100, 100, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), 0);
    view->showOrientationLetters = false;
    view->SceneHoverCursor(15, 15, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), 0);
    // The layout icons answer on their own switch.
    view->showLayoutIcons = true;
    view->hotSpots[GLWidget::Layout2x2] = QRect(50, 50, 10, 10);
    view->SceneHoverCursor(55, 55, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), -1);
    // While a pick runs only the hot spots count, also without a study.
    view->pickActive = true;
    view->SceneHoverCursor(55, 55, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), -1);
    view->pickActive = false;
    view->SetStudyPointer(nullptr);
    view->SceneHoverCursor(100, 100, Qt::NoModifier);
    EXPECT_EQ(view->GetHoverCursor(), 0);
}

TEST_F(InteractionTest, PressTestsWithoutActiveToolsFallThrough)
{
    const QPoint p = PixelOfTooth(0);
    EXPECT_FALSE(view->ScenePressPointDrags(p.x(), p.y()));
    EXPECT_FALSE(view->ScenePressObjectDrags(p.x(), p.y()));
    EXPECT_EQ(view->dragKind, 0);
    EXPECT_FALSE(view->IsDragActive());
    EXPECT_FALSE(view->SceneMovePointDrags(p.x(), p.y()));
    EXPECT_FALSE(view->SceneWheelHandles(p.x(), p.y(), 3));
    view->SetStudyPointer(nullptr);
    EXPECT_FALSE(view->ScenePressPointDrags(p.x(), p.y()));
    EXPECT_FALSE(view->ScenePressPick(p.x(), p.y(), Qt::NoModifier));
    EXPECT_TRUE(view->IsPickActive());
    view->pickActive = false;
}

TEST_F(InteractionTest, AltWheelStepsTheSelectionOverItsHandles)
{
    GeometryObject* tooth = teeth[1];
    tooth->GetParameters().centerPoints[0] = Point(-2, 0, 0);
    tooth->sagittalAxis = Mivo::Math::Vector(20, 0, 0);
    tooth->axialAxis = Mivo::Math::Vector(0, 20, 0);
    tooth->coronalAxis = Mivo::Math::Vector(0, 0, 20);
    scene->Picking().SelectObject(kTeeth[1]);
    scene->GetParameters().moveEnabled = true;
    scene->Placement().objectsMoveEnabled = 1;
    // Only the models of a later model set move, and teeth only while no set-up position
    // is shown; the fixture's scene stands for such a set.
    scene->owner = nullptr;
    scene->study = nullptr;
    scene->initialNamedMatrix = 1000;
    scene->finalNamedMatrix = 1000;
    HistoryManager::Instance().Clear();

    // Over the arrow along X: two notches (240 wheel units) move the tooth -4.8 mm along
    // it, in both modes, and record nothing.
    const QPoint arrow = PixelOf(Point(8, 0, 0));
    for (int mode : {1, 2}) {
        view->GetViewState().objectMouseMode = mode;
        const float before = Point(0, 0, 0).Transform(tooth->GetMatrix()).x;
        ASSERT_TRUE(view->SceneWheelHandles(arrow.x(), arrow.y(), 2)) << mode;
        EXPECT_NEAR(Point(0, 0, 0).Transform(tooth->GetMatrix()).x - before, -4.8f, 1e-4);
        // The arrow moved along with the tooth.
        tooth->GetParameters().centerPoints[0].x -= 4.8f;
    }
    const int entries = HistoryManager::Instance().GetUndoCount();
    EXPECT_EQ(entries, 0);

    // Over the ring about X, seen from the side: rotate-object mode turns the tooth,
    // translate-object mode leaves the event to the zoom.
    view->SetViewDirection(2, false);
    const Point pivot = tooth->GetParameters().centerPoints[0];
    const QPoint ring = PixelOf(pivot + Point(0, 14.142f, 14.142f));
    view->GetViewState().objectMouseMode = 2;
    EXPECT_FALSE(view->SceneWheelHandles(ring.x(), ring.y(), 1));
    view->GetViewState().objectMouseMode = 1;
    const Matrix before = tooth->GetMatrix();
    ASSERT_TRUE(view->SceneWheelHandles(ring.x(), ring.y(), 1));
    EXPECT_EQ(tooth->activeHandle, 8);
    EXPECT_NE(tooth->GetMatrix(), before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), entries);

    // Other object modes and a non-tooth selection leave the wheel to the zoom.
    view->GetViewState().objectMouseMode = 3;
    EXPECT_FALSE(view->SceneWheelHandles(arrow.x(), arrow.y(), 1));
    view->GetViewState().objectMouseMode = 1;
    SceneFixture::AddBox(scene, Point(100, 100, 100), Point(101, 101, 101), 0x700);
    scene->Picking().SelectObject(0x700);
    EXPECT_FALSE(view->SceneWheelHandles(arrow.x(), arrow.y(), 1));
}
