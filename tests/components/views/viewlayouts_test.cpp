// The one-view and double-view layouts and the view-state commands they drive.
#include "components/views/doubleviewwidget.h"
#include "components/views/oneviewwidget.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "components/views/glwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "opengl/scenefixture.h"
#include "support/testutil.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::DoubleViewWidget;
using Mivo::Components::GLWidget;
using Mivo::Components::OneViewWidget;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Builds one-view and double-view layouts and checks how commands travel from a layout to its
// focused or indexed view, into that view's state, and on to the undo history. History lives in a
// process-wide HistoryManager, so the fixture clears it before and after each test, and UndoCount
// starts from zero. Commands given a null history set are expected to make their own undo entry,
// while those given a set only add to it. Later expectations in a test build on counts and view
// state left by earlier steps, so inserting or reordering commands shifts the numbers.
class ViewLayoutsTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
};

// A one-view layout whose view is locked, as a custom cell can be.
class LockedOneView : public OneViewWidget
{
public:
    // The argument is ignored, so the lock holds for whichever view is asked about.
    bool IsViewLocked(GLWidget*) override { return true; }
};

// Builds the expected rotation with the widget's own ComputeDirectionTurns. The tests therefore
// check which direction and tilt a view was given, not the matrix arithmetic itself. The two null
// outputs are results not needed here.
Matrix Turns(int direction, float sideTilt)
{
    Matrix m;
    GLWidget::ComputeDirectionTurns(direction, 0.0f, sideTilt, &m, nullptr, nullptr);
    return m;
}

} // namespace

TEST_F(ViewLayoutsTest, ConstructionOfBothLayouts)
{
    OneViewWidget one;
    GLWidget* view = one.GetView();
    EXPECT_EQ(one.GetFocusedGLWidget(), view);
    EXPECT_EQ(view->GetDefaultViewDirection(), 0);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, 0.6f);
    EXPECT_EQ(view->GetViewIndex(), -1);
    EXPECT_EQ(view->minimumSize(), QSize(200, 200));
    EXPECT_TRUE(view->showOrientationMarks && view->showOrientationPoints && view->showCondylePrompts &&
                view->showTransformText && view->showSceneOverlays && view->showViewIcons);
    EXPECT_FALSE(one.GetViewState().volumeShown);
    EXPECT_FALSE(one.GetViewState().planesShown);
    EXPECT_TRUE(one.GetViewState().objectsShown);
    EXPECT_TRUE(one.CanDragInSingleView());
    EXPECT_FALSE(one.CanShowPlanes());
    EXPECT_FALSE(one.CanShowOutline());

    DoubleViewWidget two;
    GLWidget* first = two.GetFirstView();
    GLWidget* second = two.GetSecondView();
    // The right-hand view starts with the focus.
    EXPECT_EQ(two.GetFocusedGLWidget(), second);
    EXPECT_EQ(two.GetSplitter()->handleWidth(), 1);
    EXPECT_EQ(two.GetSplitter()->widget(0), first);
    EXPECT_EQ(two.GetSplitter()->widget(1), second);
    EXPECT_EQ(first->GetDefaultViewDirection(), 2);
    EXPECT_EQ(second->GetDefaultViewDirection(), 3);
    EXPECT_FLOAT_EQ(first->GetViewState().zoom, 0.7f);
    EXPECT_TRUE(first->showOrientationMarks && first->showCondylePrompts && first->showOrientationPoints);
    // Joined with "or", so this passes only when all three flags are off; a single one left on
    // fails it.
    EXPECT_FALSE(first->showTransformText || first->showSceneOverlays || first->showViewIcons);
    EXPECT_TRUE(second->showTransformText && second->showSceneOverlays);
    EXPECT_FALSE(two.CanDragInSingleView());
    EXPECT_FALSE(two.CanShowPlanes());

    const auto& registered = Mivo::OpenGL::GetOpenGLFunctions()->GetRegisteredGLWidgets();
    for (GLWidget* v : {view, first, second})
        EXPECT_NE(std::find(registered.begin(), registered.end(), v), registered.end());

    // Only the layout's state reaches its views.
    two.SetActive(false);
    EXPECT_FALSE(first->IsSceneEnabled());
    EXPECT_FALSE(second->IsSceneEnabled());
    EXPECT_TRUE(view->IsSceneEnabled());
}

// Assigning a study is a reset, not an edit: it turns the views and restores their modes, yet the
// undo count is still 0 at the end.
TEST_F(ViewLayoutsTest, SetStudyTurnsEachViewToItsDefaultAndSplitsEvenly)
{
    auto study = SceneFixture::MakeStudy();
    DoubleViewWidget two;
    two.resize(1001, 400);
    two.show();
    // The splitter sizes read below depend on the window having really been laid out at 1001
    // pixels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&two, TestUtil::kWindowWaitMs));
    // A mode other than the expected 1, so that the check after SetStudy proves a reset and not
    // just an untouched value.
    two.GetFirstView()->GetViewState().mouseMode = 3;
    two.SetStudy(study.get());
    EXPECT_EQ(two.GetStudy(), study.get());
    for (GLWidget* view : {two.GetFirstView(), two.GetSecondView()}) {
        EXPECT_EQ(view->GetStudy(), study.get());
        EXPECT_EQ(view->GetViewState().rotation,
                  Turns(view->GetDefaultViewDirection(), view->GetSideViewTilt()));
        EXPECT_EQ(view->GetViewState().mouseMode, 1);
        EXPECT_EQ(view->GetViewState().objectMouseMode, 1);
    }
    // 1001 pixels less the one-pixel handle: the two halves differ by at most a pixel.
    const QList<int> sizes = two.GetSplitter()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_LE(std::abs(sizes[0] - sizes[1]), 1);
    // 1001 - 1 leaves 1000, so 500 and 500; were there an odd pixel, it would have to go to the
    // right-hand view.
    EXPECT_LE(sizes[0], sizes[1]);

    // The view command with an explicit direction.
    GLWidget* view = two.GetFirstView();
    // The first view's default direction is 2, so ending at 3 shows that the explicit argument
    // wins.
    view->SetStudy(study.get(), 3);
    EXPECT_EQ(view->GetViewState().rotation, Turns(3, view->GetSideViewTilt()));
    two.SetStudy(nullptr);
    EXPECT_EQ(view->GetStudy(), nullptr);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(ViewLayoutsTest, ForwardingToFocusedAndIndexedViews)
{
    OneViewWidget one;
    DoubleViewWidget two;
    GLWidget* second = two.GetSecondView();

    // The fourth argument picks the view: 0 is the first, 1 the second. Each call has no set and
    // so adds one undo entry, two in all.
    two.SetViewCamera(Point(1, 2, 3), Point(0, 0, 0), 2.0f, 0, nullptr);
    EXPECT_FLOAT_EQ(two.GetFirstView()->GetViewState().zoom, 2.0f);
    two.SetViewCamera(Point(1, 2, 3), Point(0, 0, 0), 3.0f, 1, nullptr);
    EXPECT_FLOAT_EQ(second->GetViewState().zoom, 3.0f);
    EXPECT_EQ(UndoCount(), 2);
    // Indexes past the list do nothing.
    two.SetViewCamera(Point(), Point(), 4.0f, 2, nullptr);
    // A one-view layout has index 0 only, so 1 is already past its end. The unchanged zoom of 0.6
    // below shows that the call does not fall back to the single view.
    one.SetViewCamera(Point(), Point(), 4.0f, 1, nullptr);
    two.SetViewJawsShown(false, true, 5, nullptr);
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_FLOAT_EQ(one.GetView()->GetViewState().zoom, 0.6f);

    // The focused view gets the camera and the jaws; the queries read it.
    two.SetJawsShown(false, true, nullptr);
    // The focus starts on the second view, so that is where the upper jaw goes off. GetCamera
    // reads the same view, hence the zoom of 3 and not the first view's 2.
    EXPECT_FALSE(second->GetViewState().showUpperJaw);
    EXPECT_FALSE(two.IsUpperJawShown());
    EXPECT_TRUE(two.IsLowerJawShown());
    two.SetGridShown(false, nullptr);
    EXPECT_FALSE(two.IsGridShown());
    float zoom = 0.0f;
    Point centre, angles;
    two.GetCamera(&centre, &angles, &zoom);
    EXPECT_FLOAT_EQ(zoom, 3.0f);
    EXPECT_FLOAT_EQ(centre.y, 2.0f);

    // With the focus in another layout's view the queries answer true and commands do nothing.
    two.SetFocusedGLWidgetQuietly(one.GetView());
    EXPECT_TRUE(two.IsUpperJawShown());
    EXPECT_TRUE(two.IsGridShown());
    EXPECT_FALSE(two.IsPickingInProgress());
    // Taken afresh because the jaw and grid commands above have added entries of their own.
    const int undo = UndoCount();
    two.SetJawsShown(true, false, nullptr);
    EXPECT_EQ(UndoCount(), undo);
    // The ignored command asked for the lower jaw to be hidden; it must not leak into the focused
    // view of the other layout.
    EXPECT_TRUE(one.GetView()->GetViewState().showLowerJaw);
}

// The order matters: the one-view repaint has to come first, while the scene flag is still 0,
// because the double view's repaint sets it again from its focused view, whose upper jaw is shown.
TEST_F(ViewLayoutsTest, RepaintAppliesTheFocusedJawsOnlyInTheDoubleView)
{
    auto study = SceneFixture::MakeStudy();
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    OneViewWidget one;
    DoubleViewWidget two;
    one.SetStudy(study.get());
    two.SetStudy(study.get());

    scene->upperVisible = 0;
    one.RepaintViews();
    EXPECT_FALSE(scene->IsUpperVisible());
    two.RepaintViews();
    EXPECT_TRUE(scene->IsUpperVisible());
}

TEST_F(ViewLayoutsTest, CopyViewTakesTheSourceStateInOneUndoStep)
{
    auto study = SceneFixture::MakeStudy();
    OneViewWidget one;
    DoubleViewWidget two;
    one.SetStudy(study.get());
    two.SetStudy(study.get());
    GLWidget* source = two.GetFirstView(); // turned to the left preset
    source->GetViewState().zoom = 1.7f;
    // Passing false keeps the setup out of the history, so the single entry counted later can only
    // be the copy.
    source->SetMouseMode(3, false);
    source->SetObjectMouseMode(4, false);

    HistorySet* set = new HistorySet;
    one.CopyView(source, set);
    HistoryManager::Instance().AddSet(set);
    const auto& copied = one.GetView()->GetViewState();
    EXPECT_EQ(copied.rotation, Turns(2, source->GetSideViewTilt()));
    EXPECT_FLOAT_EQ(copied.zoom, 1.7f);
    EXPECT_EQ(copied.mouseMode, 3);
    EXPECT_EQ(copied.objectMouseMode, 4);
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Undo brings back the target's own default direction, 0, not the source's direction 2.
    EXPECT_EQ(one.GetView()->GetViewState().rotation, Turns(0, 0.0f));
}

TEST_F(ViewLayoutsTest, DoubleClickIsPassedOnAndEndsThePress)
{
    // The signal spy stores arguments as QVariant, so the pointer type must be known to the
    // meta-object system before the spy can record it.
    qRegisterMetaType<GLWidget*>();
    DoubleViewWidget two;
    QSignalSpy clicks(&two, &DoubleViewWidget::ViewDoubleClick);
    GLWidget* first = two.GetFirstView();
    // Both flags are set by hand to stand for a press in progress, which the double click has to
    // end.
    first->dragActive = true;
    first->pickActive = true;
    emit first->DoubleClick(first);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<GLWidget*>(), first);
    EXPECT_FALSE(first->IsDragActive());
    EXPECT_FALSE(first->IsPickActive());
    // Picks without a study change nothing and do not fail.
    emit first->GeometryObjectPointPicked(first, Mivo::Math::GeometryObjectPoint());
    emit first->ViewPointPicked(first, Point(), Mivo::Math::Vector());
    EXPECT_FALSE(two.CanPickViewLine(first));
}

// One running undo count goes through the whole test: 2 after the two cameras, 3 after the fit,
// still 3 after the set, then 5 and 6.
TEST_F(ViewLayoutsTest, CameraCommandsRecordIntoASetOrAsTheirOwnEntry)
{
    auto study = SceneFixture::MakeStudy();
    // Gives the scene an extent of 40 x 30 x 20 about the origin, which the zoom fit below needs
    // something to measure.
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-20, -15, -10), Point(20, 15, 10), 0);
    OneViewWidget one;
    one.resize(400, 400);
    one.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&one, TestUtil::kWindowWaitMs));
    one.SetStudy(study.get());
    GLWidget* view = one.GetView();

    // Z, Y, X against X, Y, Z order.
    view->SetCameraZYX(Point(1, 2, 3), Point(30, 40, 0), 2.0f, nullptr);
    const Matrix zyx = view->GetViewState().rotation;
    view->SetCamera(Point(1, 2, 3), Point(30, 40, 0), 2.0f, nullptr);
    EXPECT_NE(view->GetViewState().rotation, zyx);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, 2.0f);
    EXPECT_EQ(UndoCount(), 2);
    // A zoom of 0 fits the box into the view instead.
    view->SetCamera(Point(0, 0, 0), Point(0, 0, 0), 0.0f, nullptr);
    EXPECT_GT(view->GetViewState().zoom, 0.1f);
    EXPECT_NE(view->GetViewState().zoom, 2.0f);

    // With a set the commands go into it, make no entry and signal nothing.
    QSignalSpy updates(&one, &BaseViewWidget::UpdateComponentsSignal);
    // This set is never handed to the HistoryManager, so its four commands change the view but
    // can't be undone from there.
    HistorySet set;
    view->SetCameraZYX(Point(), Point(), 1.0f, &set);
    view->SetJawsShown(false, true, &set);
    view->SetShowGrid(true, &set);
    view->SetVolumeClipSide(2, &set);
    EXPECT_EQ(set.GetCount(), 4);
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_EQ(updates.count(), 0);

    // Without a set: one entry each, and the jaw and grid commands refresh the actions.
    view->SetJawsShown(true, true, nullptr);
    view->SetShowGrid(false, nullptr);
    EXPECT_EQ(UndoCount(), 5);
    EXPECT_EQ(updates.count(), 2);
    // The current clip side again records nothing.
    view->SetVolumeClipSide(2, nullptr);
    EXPECT_EQ(UndoCount(), 5);
    view->SetVolumeClipSide(1, nullptr);
    EXPECT_EQ(UndoCount(), 6);
    EXPECT_EQ(view->GetViewState().volumeClipSide, 1);
    // Undo of a view command refreshes the actions.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(view->GetViewState().volumeClipSide, 2);
    // Two refreshes came from the jaw and grid commands and the third from the undo; changing the
    // clip side itself signals nothing.
    EXPECT_EQ(updates.count(), 3);
}

TEST_F(ViewLayoutsTest, ModeSettersAndLockedDirections)
{
    OneViewWidget one;
    GLWidget* view = one.GetView();
    // The object mode toggles to 0 when set again; quietly nothing is recorded.
    view->SetObjectMouseMode(2, false);
    view->SetObjectMouseMode(2, false);
    EXPECT_EQ(view->GetViewState().objectMouseMode, 0);
    EXPECT_EQ(UndoCount(), 0);
    // Picking set twice returns to 0; rotate set twice stays 1.
    view->SetMouseMode(6, true);
    view->SetMouseMode(6, true);
    // Both calls are recorded, the second as the step from 6 back to 0, which makes two entries.
    EXPECT_EQ(view->GetViewState().mouseMode, 0);
    EXPECT_EQ(UndoCount(), 2);
    view->SetMouseMode(1, true);
    view->SetMouseMode(1, true);
    EXPECT_EQ(view->GetViewState().mouseMode, 1);
    // Only the first call adds an entry, since the second finds mode 1 already set.
    EXPECT_EQ(UndoCount(), 3);

    view->SetViewDirectionRecorded(5, nullptr);
    // Direction 5 also hides the lower jaw, and the turn and the jaw change together cost one
    // entry, 3 to 4.
    EXPECT_FALSE(view->GetViewState().showLowerJaw);
    EXPECT_EQ(UndoCount(), 4);

    LockedOneView locked;
    GLWidget* fixed = locked.GetView();
    const Matrix before = fixed->GetViewState().rotation;
    // Three routes to a turn are tried: the recorded command, the direct turn and the layout's own
    // call. The lock must stop each one, including the jaw change that direction 5 brings, and
    // leave the count at 4.
    fixed->SetViewDirectionRecorded(5, nullptr);
    fixed->TurnToDirection(4, true);
    locked.SetViewDirection(4, true);
    EXPECT_EQ(fixed->GetViewState().rotation, before);
    EXPECT_TRUE(fixed->GetViewState().showLowerJaw);
    EXPECT_EQ(UndoCount(), 4);
}
