/*
 * Drives GLWidget directly and checks the view matrix, the direction turns, the fit to the scene
 * and the history of view states, without grabbing a picture. TestLayout plays the owner: it holds
 * the views and the perspective flag and sends the update signal that the history tests count.
 * Geometric checks go through Device, which maps a model point with the full view matrix, so that
 * -1 to 1 is the visible range. A view state is recorded before it is edited, and undo and redo
 * exchange it with the current one. History, print flags and the drawing switch outlive a test and
 * have to be reset.
 */
#include "components/views/glwidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "opengl/printrenderflags.h"
#include "opengl/scenequeries.h"
#include "opengl/tilerendering.h"
#include "scenefixture.h"
#include "testlayout.h"

using Mivo::Components::GLWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::OpenGL::TransformPoint;

namespace {

// The history is one instance for the whole process, so it is emptied before each test to let undo
// counts start at 0. The drawing switch is turned on again afterwards, as one test leaves it off.
class GLWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
    }
};

// The view's full matrix applied to a model point, in device units.
Point Device(const GLWidget& view, const Point& p)
{
    Matrix m;
    view.GetViewMatrix(&m, true, true, true);
    return TransformPoint(m, p);
}

double Degrees(double radians)
{
    return radians * 180.0 / 3.14159265358979;
}

} // namespace

TEST_F(GLWidgetTest, ConstructionDefaultsAndSharing)
{
    // The preset zoom is a quarter of the zoom given to the constructor: 0.7 / 4 = 0.175. With no
    // scene to fit, a direction turn starts from this value and not from the current zoom.
    struct Case
    {
        float zoom;
        float preset;
    } cases[] = {{0.7f, 0.175f}, {0.6f, 0.15f}, {1.2f, 0.3f}};
    for (const Case& c : cases) {
        // The layout dies at the end of each pass and its views with it, which is why the live
        // count is 2 again every time and 0 after the loop.
        TestLayout layout(2, c.zoom, 3);
        GLWidget* first = layout.views[0];
        GLWidget* second = layout.views[1];
        EXPECT_FLOAT_EQ(first->GetViewState().zoom, c.zoom);
        EXPECT_FLOAT_EQ(first->GetPresetZoom(), c.preset);
        EXPECT_EQ(first->GetDefaultViewDirection(), 3);
        EXPECT_EQ(first->GetViewIndex(), -1);
        EXPECT_EQ(first->GetGeometryIndex(), -1);
        EXPECT_EQ(first->GetViewState().mouseMode, 1);
        EXPECT_EQ(first->GetViewState().objectMouseMode, 1);
        EXPECT_TRUE(first->IsSceneEnabled());
        EXPECT_EQ(first->GetOwner(), &layout);
        EXPECT_EQ(first->GetViewActions().size(), 6);
        EXPECT_EQ(first->GetNoteActions().size(), 7);
        EXPECT_EQ(first->GetViewActions()[0]->text(), "Top");
        EXPECT_EQ(first->GetViewActions()[0]->data().toInt(), 5);
        EXPECT_EQ(first->GetNoteActions()[6]->text(), "Set tooth distal stripping");
        EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(GLWidget::GetShareWidget(), first);
        EXPECT_TRUE(QGLContext::areSharing(first->context(), second->context()));
        EXPECT_EQ(GLWidget::GetLiveViewCount(), 2);
        EXPECT_NE(GLWidget::GetCursor(0), nullptr);
        EXPECT_EQ(GLWidget::GetCursor(0)->hotSpot(), QPoint(9, 10));
    }
    // Every view gone: the cursors went with them and come back with the next view.
    EXPECT_EQ(GLWidget::GetLiveViewCount(), 0);
    EXPECT_EQ(GLWidget::GetCursor(12), nullptr);
    TestLayout again(1);
    EXPECT_NE(GLWidget::GetCursor(12), nullptr);
}

TEST_F(GLWidgetTest, DestroyingTheShareWidgetHandsTheRoleOn)
{
    TestLayout layout(1);
    auto* second = new GLWidget(nullptr, &layout, 0, 0.7f, -1);
    auto* third = new GLWidget(nullptr, &layout, 0, 0.7f, -1);
    delete layout.views[0];
    layout.views.clear();
    ASSERT_NE(GLWidget::GetShareWidget(), nullptr);
    EXPECT_TRUE(GLWidget::GetShareWidget() == second || GLWidget::GetShareWidget() == third);
    // A new view can still share with a live one.
    std::unique_ptr<GLWidget> fourth(new GLWidget(nullptr, &layout, 0, 0.7f, -1));
    EXPECT_TRUE(QGLContext::areSharing(fourth->context(), second->context()));
    delete second;
    delete third;
}

TEST_F(GLWidgetTest, OrthographicViewMapsEightyByFortyMillimetres)
{
    TestLayout layout(1, 1.0f);
    layout.SetPerspectiveFlag(false);
    GLWidget& view = *layout.views[0];
    view.resize(400, 200);
    ASSERT_FLOAT_EQ(view.GetViewState().zoom, 1.0f);
    ASSERT_TRUE(view.IsOrthographic());
    const Point right = Device(view, Point(40, 0, 0));
    const Point left = Device(view, Point(-40, 0, 0));
    const Point top = Device(view, Point(0, 20, 0));
    EXPECT_NEAR(right.x, 1.0, 1e-5);
    EXPECT_NEAR(left.x, -1.0, 1e-5);
    EXPECT_NEAR(top.y, 1.0, 1e-5);
    EXPECT_NEAR(right.y, 0.0, 1e-6);

    // Zoom 2 halves the field; a pan moves the model in model units.
    view.GetViewState().zoom = 2.0f;
    // 20 * 2 / 40 = 1: at zoom 2 the right edge lies at 20 instead of 40.
    EXPECT_NEAR(Device(view, Point(20, 0, 0)).x, 1.0, 1e-5);
    view.GetViewState().translation = Point(-20, 0, 0);
    // (20 - 20) * 2 / 40 = 0. A pan applied after the zoom would give (40 - 20) / 40 = 0.5
    // instead.
    EXPECT_NEAR(Device(view, Point(20, 0, 0)).x, 0.0, 1e-5);

    // Without the translation part the pan is left out.
    Matrix m;
    view.GetViewMatrix(&m, true, true, false);
    EXPECT_NEAR(TransformPoint(m, Point(20, 0, 0)).x, 1.0, 1e-5);
}

TEST_F(GLWidgetTest, PerspectiveAngles)
{
    TestLayout layout(1, 1.0f);
    GLWidget& view = *layout.views[0];
    ASSERT_FALSE(view.IsOrthographic());

    // The eye sees the model at eye distance 10 after the 0.05 scale, so a model height y
    // subtends atan(0.05 y / 10). Find the height that reaches the top edge.
    auto halfAngle = [&](bool vertical) {
        Point p = Device(view, vertical ? Point(0, 1, 0) : Point(1, 0, 0));
        // The point lies in the plane through the origin, where depth is constant and the mapping
        // is linear, so 1 / perUnit is the model distance that reaches the edge of the view.
        const double perUnit = vertical ? p.y : p.x; // device units per model unit
        return Degrees(std::atan(0.05 * (1.0 / perUnit) / 10.0));
    };
    view.resize(300, 300);
    EXPECT_NEAR(2 * halfAngle(true), 30.0, 0.01);
    view.resize(400, 200);
    EXPECT_NEAR(2 * halfAngle(true), 15.0, 0.01);
    // The width follows the ratio of the tangents, not of the angles: 2 * tan(7.5) = 0.2633, whose
    // arctangent is 14.75 degrees, so the full angle is about 29.5. The tolerance of 0.6 takes
    // that in.
    EXPECT_NEAR(2 * halfAngle(false), 30.0, 0.6);

    // While tiling with forceOrthographic set the same view is orthographic.
    Mivo::OpenGL::GetPrintRenderFlags().forceOrthographic = true;
    Mivo::OpenGL::BeginTileRendering(1, 1, 1, 1);
    EXPECT_TRUE(view.IsOrthographic());
    Mivo::OpenGL::NextTile();
    // This fixture does not reset the print flags, so the test clears its own.
    Mivo::OpenGL::GetPrintRenderFlags().forceOrthographic = false;
    EXPECT_FALSE(view.IsOrthographic());
}

TEST_F(GLWidgetTest, ViewMatrixIsIdentityWhileDrawingIsOff)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    view.GetViewState().zoom = 3.0f;
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(false);
    Matrix m;
    // The matrix starts out moved and the zoom stands at 3, so neither a matrix left untouched nor
    // one computed from the state could pass for the identity.
    m.Translate(1, 2, 3);
    view.GetViewMatrix(&m, true, true, true);
    EXPECT_EQ(m, Matrix());
    // Direction turns do nothing either.
    view.SetViewDirection(2, false);
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 3.0f);
}

TEST_F(GLWidgetTest, DirectionTurnsAndJaws)
{
    // Each row follows one model axis through the turns. In directions 0 to 3 the model's z axis
    // ends up as the screen's y; 0 and 1 differ in the sign of x because they look from opposite
    // sides.
    struct Case
    {
        int direction;
        Point model;    // a model axis
        Point expected; // where the turns carry it
        bool upper;
        bool lower;
    } cases[] = {
        // Front: the model's -y (towards the patient's face) comes to the viewer (+z after the turns' flip).
        {0, Point(0, 0, 1), Point(0, 1, 0), true, true},   {0, Point(1, 0, 0), Point(-1, 0, 0), true, true},
        {1, Point(0, 0, 1), Point(0, 1, 0), true, true},   {1, Point(1, 0, 0), Point(1, 0, 0), true, true},
        {4, Point(1, 0, 0), Point(-1, 0, 0), false, true}, {4, Point(0, 0, 1), Point(0, 0, -1), false, true},
        {5, Point(1, 0, 0), Point(-1, 0, 0), true, false}, {2, Point(0, 0, 1), Point(0, 1, 0), true, true},
        {3, Point(0, 0, 1), Point(0, 1, 0), true, true},
    };
    for (const Case& c : cases) {
        Matrix m;
        bool upper = false, lower = false;
        ASSERT_TRUE(GLWidget::ComputeDirectionTurns(c.direction, 0.0f, 0.0f, &m, &upper, &lower));
        const Point p = TransformPoint(m, c.model);
        EXPECT_NEAR(p.x, c.expected.x, 1e-6) << c.direction;
        EXPECT_NEAR(p.y, c.expected.y, 1e-6) << c.direction;
        EXPECT_NEAR(p.z, c.expected.z, 1e-6) << c.direction;
        EXPECT_EQ(upper, c.upper) << c.direction;
        EXPECT_EQ(lower, c.lower) << c.direction;
    }
    EXPECT_FALSE(GLWidget::ComputeDirectionTurns(7, 0.0f, 0.0f, nullptr, nullptr, nullptr));

    // The tilt turns the front view about (-1, 0, 0) first.
    Matrix plain, tilted, expected;
    GLWidget::ComputeDirectionTurns(0, 0.0f, 0.0f, &plain, nullptr, nullptr);
    GLWidget::ComputeDirectionTurns(0, 15.0f, 0.0f, &tilted, nullptr, nullptr);
    // Turning by 15 about (-1, 0, 0) is the same as turning by -15 about x. The order matters: the
    // tilt comes first and the plain turns are multiplied on to it.
    expected.RotateX(-15.0f);
    expected.Multiply(plain);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(tilted[i], expected[i], 1e-9);
    // The side-view tilt turns left and right views the opposite ways.
    Matrix left, right;
    GLWidget::ComputeDirectionTurns(2, 0.0f, 10.0f, &left, nullptr, nullptr);
    GLWidget::ComputeDirectionTurns(3, 0.0f, 10.0f, &right, nullptr, nullptr);
    Point a, b;
    left.GetRotationAngles(a);
    right.GetRotationAngles(b);
    EXPECT_GT(std::fabs(a.y - b.y) + std::fabs(a.z - b.z) + std::fabs(a.x - b.x), 1.0f);
}

TEST_F(GLWidgetTest, FitToSceneCentresAndFillsTheView)
{
    auto study = SceneFixture::MakeStudy();
    // The box is off the origin, centred on x = 50, so that the fit has to set a pan as well as a
    // zoom.
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(40, -10, -5), Point(60, 10, 5), 0x0100);
    TestLayout layout(1, 0.7f);
    layout.SetPerspectiveFlag(false);
    GLWidget& view = *layout.views[0];
    view.resize(400, 400);
    view.SetStudyPointer(study.get());
    // The direction is set before the fit because the extent of the box on screen depends on the
    // turns. It writes the jaw choice both to the view state and to the geometry.
    view.SetViewDirection(5, false); // top
    EXPECT_FALSE(view.GetViewState().showLowerJaw);
    EXPECT_EQ(study->GetActiveGeometry()->lowerVisible, 0);

    view.FitToScene();
    const float fitted = view.GetViewState().zoom;
    EXPECT_GT(fitted, 0.1f);
    // The box centre sits in the middle of the view.
    const Point centre = Device(view, Point(50, 0, 0));
    EXPECT_NEAR(centre.x, 0.0, 1e-4);
    EXPECT_NEAR(centre.y, 0.0, 1e-4);
    // It fits at the final zoom and overfills one step further.
    auto extent = [&]() {
        Point lo = Device(view, Point(40, -10, 0));
        Point hi = Device(view, Point(60, 10, 0));
        return std::max(std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y));
    };
    EXPECT_LE(extent(), 2.0f);
    // 0.05 is the step of the search; the fit keeps the last zoom at which the box is still within
    // 2 units, the whole width of the view.
    view.GetViewState().zoom = fitted + 0.05f;
    EXPECT_GT(extent(), 2.0f);
}

TEST_F(GLWidgetTest, FitEdgeCases)
{
    TestLayout layout(1, 0.7f);
    GLWidget& view = *layout.views[0];
    view.resize(400, 400);

    // A flat scene is not fitted: direction 2 ends at the preset zoom minus its offset.
    {
        auto study = SceneFixture::MakeStudy();
        SceneFixture::AddBox(study->GetActiveGeometry(), Point(-10, -10, 0), Point(10, 10, 0), 0x0100);
        view.SetStudyPointer(study.get());
        view.SetViewDirection(2, false);
        // The box has no depth, so the fit is passed over: 0.7 / 4 = 0.175 is the preset zoom, and
        // direction 2 takes 0.15 off it.
        EXPECT_NEAR(view.GetViewState().zoom, 0.025f, 1e-6);
        // The view outlives this study, so its pointer is cleared before the study is destroyed at
        // the end of the block.
        view.SetStudyPointer(nullptr);
    }
    // Too large to fit at 0.1: zoom 0.1 before the direction's offset.
    {
        auto study = SceneFixture::MakeStudy();
        SceneFixture::AddBox(study->GetActiveGeometry(), Point(-5000, -5000, -5000), Point(5000, 5000, 5000),
                             0x0100);
        view.SetStudyPointer(study.get());
        view.SetViewDirection(1, false);
        // 0.1 - 0.05 = 0.05: the offset is taken off after the search and may go below the 0.1 at
        // which ZoomBy stops.
        EXPECT_NEAR(view.GetViewState().zoom, 0.05f, 1e-6);
        view.SetStudyPointer(nullptr);
    }
    // A tiny scene never fills the view: the search stops at the largest zoom.
    {
        auto study = SceneFixture::MakeStudy();
        SceneFixture::AddBox(study->GetActiveGeometry(), Point(0, 0, 0), Point(0.01f, 0.01f, 0.01f), 0x0100);
        view.SetStudyPointer(study.get());
        view.FitToScene();
        // FitToScene is called directly, so no direction offset comes in. The result is one step
        // of 0.05 below 5, the upper limit ZoomBy keeps.
        EXPECT_NEAR(view.GetViewState().zoom, 4.95f, 1e-3);
        view.SetStudyPointer(nullptr);
    }
    // No study: nothing changes.
    view.GetViewState().zoom = 0.33f;
    view.FitToScene();
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 0.33f);
}

TEST_F(GLWidgetTest, FollowingAnotherView)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    const float down = -10.0f, up = 10.0f, small = 0.5f;
    // ZoomBy adds its argument and clamps the sum to 0.1 to 5: 0.7 - 10 ends at 0.1, 0.1 + 10 at
    // 5, and 1 + 0.5 gives 1.5, inside the range.
    view.ZoomBy(&down);
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 0.1f);
    view.ZoomBy(&up);
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 5.0f);
    view.GetViewState().zoom = 1.0f;
    view.ZoomBy(&small);
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 1.5f);

    const Point pan(1, 2, 3);
    view.PanBy(&pan);
    view.PanBy(&pan);
    EXPECT_FLOAT_EQ(view.GetViewState().translation.z, 6.0f);

    Matrix change;
    change.Translate(1, 0, 0);
    change.RotateZ(30.0f);
    view.RotateBy(change);
    view.RotateBy(change);
    // The pans gave 1 + 1 = 2 and the two changes add 1 each. The sum is exactly 4 because the
    // shift is added as it stands; had the second been turned by the first 30 degrees, x would be
    // about 3.87.
    EXPECT_FLOAT_EQ(view.GetViewState().translation.x, 4.0f);
    Point angles;
    view.GetViewState().rotation.GetRotationAngles(angles);
    EXPECT_NEAR(angles.z, 60.0f, 1e-4);
}

TEST_F(GLWidgetTest, RecordViewStateUndoAndQuietCounter)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    QSignalSpy updates(&layout, &Mivo::Components::BaseViewWidget::UpdateComponentsSignal);

    view.GetViewState().zoom = 1.0f;
    const int id = view.RecordViewState(nullptr);
    EXPECT_GT(id, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(updates.count(), 1);
    view.GetViewState().zoom = 2.0f;
    view.GetViewState().showLowerJaw = false;

    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 1.0f);
    EXPECT_TRUE(view.GetViewState().showLowerJaw);
    // Zoom 2 was never recorded by the test; the undo has to keep the state it replaces for redo
    // to return to it.
    HistoryManager::Instance().Redo();
    EXPECT_FLOAT_EQ(view.GetViewState().zoom, 2.0f);
    EXPECT_FALSE(view.GetViewState().showLowerJaw);
    // The undo and the redo each told the layout.
    EXPECT_EQ(updates.count(), 3);

    // While the view's counter is raised the entry is made but the owner stays quiet.
    view.Increment();
    view.RecordViewState(nullptr);
    view.Decrement();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    EXPECT_EQ(updates.count(), 3);

    // Into a given set: the command goes there and is returned at once.
    Mivo::History::HistorySet set;
    // A caller's set can collect several commands for one joint undo step, so the global history
    // stays as it was and no signal goes out.
    const int inSet = view.RecordViewState(&set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(static_cast<uint32_t>(inSet), set.GetFirstCommandId());
    EXPECT_EQ(updates.count(), 3);

    // The id variant remembers the command; it is on top once its set is.
    auto* own = new Mivo::History::HistorySet;
    view.RecordViewStateId(own);
    // The command sits in a set that the history does not know yet; adding the set puts it on top,
    // and the next record displaces it.
    EXPECT_FALSE(view.IsLastViewStateOnTop());
    HistoryManager::Instance().AddSet(own);
    EXPECT_TRUE(view.IsLastViewStateOnTop());
    view.RecordViewState(nullptr);
    EXPECT_FALSE(view.IsLastViewStateOnTop());

    view.AddViewStateCommand(nullptr); // nothing
    view.RecordViewStateId(nullptr);
}

TEST_F(GLWidgetTest, CopyViewTakesTheWholeStateAndEndsDrags)
{
    TestLayout layout(2);
    GLWidget& source = *layout.views[0];
    GLWidget& target = *layout.views[1];
    source.GetViewState().zoom = 2.5f;
    source.GetViewState().mouseMode = 3;
    source.GetViewState().objectMouseMode = 4;
    source.GetViewState().showUpperJaw = false;
    source.GetViewState().translation = Point(1, 2, 3);
    // Set by hand as if the user were in the middle of a drag and a pick; these belong to the
    // widget, not to the view state.
    target.dragActive = true;
    target.panDragActive = true;
    target.pickActive = true;
    target.freeRotate = true;

    target.CopyView(nullptr, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    target.CopyView(&source, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_FLOAT_EQ(target.GetViewState().zoom, 2.5f);
    EXPECT_EQ(target.GetViewState().mouseMode, 3);
    EXPECT_EQ(target.GetViewState().objectMouseMode, 4);
    EXPECT_FALSE(target.GetViewState().showUpperJaw);
    EXPECT_FLOAT_EQ(target.GetViewState().translation.y, 2.0f);
    EXPECT_FALSE(target.IsDragActive());
    EXPECT_FALSE(target.IsPanDragActive());
    EXPECT_FALSE(target.IsPickActive());
    EXPECT_FALSE(target.IsFreeRotate());
    // The copy recorded the target's old state first, so one undo restores 0.7, the zoom it had
    // before.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(target.GetViewState().zoom, 0.7f);
}

TEST_F(GLWidgetTest, ResetViewRecordsOnceAndSignalsOnlyWithoutASet)
{
    TestLayout layout(1, 0.7f, 0);
    GLWidget& view = *layout.views[0];
    QSignalSpy updates(&layout, &Mivo::Components::BaseViewWidget::UpdateComponentsSignal);
    view.GetViewState().mouseMode = 6;
    view.GetViewState().objectMouseMode = 0;

    view.ResetView(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(view.GetViewState().mouseMode, 1);
    EXPECT_EQ(view.GetViewState().objectMouseMode, 1);
    // No scene: the front direction's offset from the preset zoom.
    EXPECT_NEAR(view.GetViewState().zoom, 0.175f - 0.05f, 1e-6);

    Mivo::History::HistorySet set;
    // With a set the caller decides when the step enters the history, so neither the undo count
    // nor the signal count moves.
    view.ResetView(&set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(updates.count(), 1);

    Point translation, angles;
    float zoom = 0;
    view.GetCamera(&translation, &angles, &zoom);
    EXPECT_FLOAT_EQ(zoom, view.GetViewState().zoom);
}

namespace {

// A language in which every text of the view reads in capitals.
class CapitalsTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // keep their own wording.
        if (QString::fromLatin1(context) != "Mivo::Components::GLWidget")
            return QString();
        return QString::fromLatin1(source).toUpper();
    }
};

} // namespace

TEST_F(GLWidgetTest, RetranslateFollowsTheLoadedLanguage)
{
    TestLayout layout(1);
    GLWidget& view = *layout.views[0];
    EXPECT_EQ(view.GetViewActions()[4]->text(), "Front");
    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    layout.RetranslateUi();
    // Removed before the checks: the actions keep the text they were given, and only another
    // RetranslateUi reads it anew.
    QCoreApplication::removeTranslator(&capitals);
    EXPECT_EQ(view.GetViewActions()[4]->text(), "FRONT");
    EXPECT_EQ(view.GetViewActions()[5]->text(), "BACK");
    EXPECT_EQ(view.GetNoteActions()[0]->text(), "SET PICTURE");
    EXPECT_EQ(view.GetNoteActions()[5]->text(), "SET TOOTH MESIAL STRIPPING");
    view.RetranslateUi();
    EXPECT_EQ(view.GetViewActions()[4]->text(), "Front");
}
