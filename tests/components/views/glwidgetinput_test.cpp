// Camera navigation of a view by mouse, wheel and keys, through real events sent to a
// view of the one-view layout.
#include "components/views/glwidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

#include "components/views/baseviewwidget.h"
#include "components/views/oneviewwidget.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "opengl/scenefixture.h"
#include "opengl/scenequeries.h"
#include "support/testutil.h"
#include "support/viewdriver.h"
#include "utils/modifierkeysstate.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;
using Mivo::Components::OneViewWidget;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::OpenGL::TransformPoint;

namespace {

class GLWidgetInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        layout.resize(400, 400);
        layout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&layout, TestUtil::kWindowWaitMs));
        view = layout.GetView();
        ASSERT_EQ(view->width(), 400);
        ASSERT_EQ(view->height(), 400);
        // A turned start, so that a wrong multiplication order shows.
        Matrix start;
        start.RotateZ(30.0f);
        start.RotateX(20.0f);
        view->GetViewState().rotation = start;
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
    }

    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        ViewDriver::Send(view, type, pos, button, buttons);
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, from, button, button);
        Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        Mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    void Wheel(int angle, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPoint pos(200, 200);
        QWheelEvent e(QPointF(pos), QPointF(view->mapToGlobal(pos)), QPoint(), QPoint(0, angle), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    OneViewWidget layout;
    GLWidget* view = nullptr;
};

// The turn that took the view from `before` to `after`, as seen on the screen.
Matrix GLWidgetInputTestIncrement(const Matrix& before, const Matrix& after)
{
    Matrix inverse = before;
    inverse.Invert();
    Matrix d = after;
    d.Multiply(inverse);
    return d;
}

void GLWidgetInputTestExpectMatrixNear(const Matrix& a, const Matrix& b, const char* what)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a[i], b[i], 1e-4) << what << " element " << i;
}

} // namespace

TEST_F(GLWidgetInputTest, DragFromTheCentreTurnsAboutTheScreenAxes)
{
    const Matrix before = view->GetViewState().rotation;
    Drag(QPoint(200, 200), QPoint(200, 210));
    Matrix expected;
    expected.RotateX(-10.0f);
    GLWidgetInputTestExpectMatrixNear(GLWidgetInputTestIncrement(before, view->GetViewState().rotation), expected, "vertical");
    // One degree per pixel: the turn is exactly 10 degrees about the screen's X axis.
    const Matrix d = GLWidgetInputTestIncrement(before, view->GetViewState().rotation);
    EXPECT_NEAR(std::acos(d[5]) * 180.0 / 3.14159265358979, 10.0, 1e-3);
    EXPECT_NEAR(d[0], 1.0, 1e-6);

    const Matrix middle = view->GetViewState().rotation;
    Drag(QPoint(200, 200), QPoint(190, 200));
    Matrix sideways;
    sideways.RotateY(10.0f);
    GLWidgetInputTestExpectMatrixNear(GLWidgetInputTestIncrement(middle, view->GetViewState().rotation), sideways, "horizontal");

    // Each drag is one undo entry; undo gives the rotation back.
    EXPECT_EQ(UndoCount(), 2);
    HistoryManager::Instance().Undo();
    GLWidgetInputTestExpectMatrixNear(view->GetViewState().rotation, middle, "undo");
    HistoryManager::Instance().Undo();
    GLWidgetInputTestExpectMatrixNear(view->GetViewState().rotation, before, "undo twice");
}

TEST_F(GLWidgetInputTest, DragNearTheBorderTurnsAboutTheLineOfSightAtHalfTheRate)
{
    // Press position, move, expected turn about Z (degrees) for a 400 x 400 view.
    struct Case
    {
        QPoint from;
        QPoint to;
        float degreesAboutZ;
    } cases[] = {
        {{200, 20}, {210, 20}, -5.0f},   // top edge, rightwards: 0.5 degree per pixel
        {{200, 380}, {210, 380}, 5.0f},  // bottom edge turns the other way
        {{20, 200}, {20, 210}, 5.0f},    // left edge, downwards
        {{380, 200}, {380, 210}, -5.0f}, // right edge, downwards
        {{20, 20}, {30, 20}, -5.0f},     // top-left corner: only the horizontal part counts
        {{30, 200}, {40, 200}, 0.0f},    // on the middle row a horizontal drag turns nothing
    };
    for (const Case& c : cases) {
        const Matrix before = view->GetViewState().rotation;
        Drag(c.from, c.to);
        EXPECT_FALSE(view->IsFreeRotate());
        Matrix expected;
        expected.RotateZ(c.degreesAboutZ);
        GLWidgetInputTestExpectMatrixNear(GLWidgetInputTestIncrement(before, view->GetViewState().rotation), expected, "border drag");
    }
}

TEST_F(GLWidgetInputTest, ClicksWithoutMovementRecordNothing)
{
    const Matrix before = view->GetViewState().rotation;
    const float zoom = view->GetViewState().zoom;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Mouse(QEvent::MouseButtonPress, QPoint(200, 200), button, button);
        Mouse(QEvent::MouseButtonRelease, QPoint(200, 200), button, Qt::NoButton);
    }
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(view->GetViewState().rotation, before);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, zoom);
    EXPECT_FALSE(view->IsDragActive());
    EXPECT_FALSE(view->IsPickActive());
}

TEST_F(GLWidgetInputTest, PanAndZoomDragsAndInertModes)
{
    // Translate mode: the model follows the pointer (in model units at the origin's depth).
    view->SetMouseMode(2, false);
    const Mivo::Math::Point before = view->GetViewState().translation;
    Drag(QPoint(200, 200), QPoint(240, 200));
    const Mivo::Math::Point moved = view->GetViewState().translation - before;
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4);

    // The middle button pans in any mode.
    view->SetMouseMode(1, false);
    const Mivo::Math::Point start = view->GetViewState().translation;
    Drag(QPoint(200, 200), QPoint(200, 160), Qt::MiddleButton);
    EXPECT_GT(view->GetViewState().translation.y - start.y, 0.0f);

    // Scale mode: dragging left or down zooms in, right or up zooms out, within 0.1 and 5.
    view->SetMouseMode(3, false);
    const float zoom = view->GetViewState().zoom;
    Drag(QPoint(200, 200), QPoint(190, 200));
    EXPECT_GT(view->GetViewState().zoom, zoom);
    for (int i = 0; i < 40; ++i)
        Drag(QPoint(200, 200), QPoint(0, 399));
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, GLWidget::MaximumZoom);
    for (int i = 0; i < 80; ++i)
        Drag(QPoint(200, 200), QPoint(399, 0));
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, GLWidget::MinimumZoom);

    // Modes 0, 4 and 5 leave the camera alone and record nothing.
    for (int mode : {0, 4, 5}) {
        view->GetViewState().mouseMode = mode;
        const int undo = UndoCount();
        const Mivo::Components::GLViewState state = view->GetViewState();
        Drag(QPoint(200, 200), QPoint(250, 250));
        EXPECT_EQ(UndoCount(), undo) << mode;
        EXPECT_EQ(view->GetViewState().rotation, state.rotation) << mode;
        EXPECT_FLOAT_EQ(view->GetViewState().zoom, state.zoom) << mode;
    }
}

TEST_F(GLWidgetInputTest, WheelNotchesMergeIntoOneUndoEntry)
{
    const float zoom = view->GetViewState().zoom;
    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);
    for (int i = 0; i < 10; ++i)
        Wheel(GLWidget::WheelNotch);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_NEAR(view->GetViewState().zoom, std::exp(std::log(zoom) + 0.5), 1e-4);

    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, zoom);

    // Another undoable change in between starts a new entry.
    Wheel(-GLWidget::WheelNotch);
    Wheel(-GLWidget::WheelNotch);
    EXPECT_EQ(UndoCount(), 1);
    Drag(QPoint(200, 200), QPoint(200, 205));
    Wheel(-GLWidget::WheelNotch);
    EXPECT_EQ(UndoCount(), 3);

    // While a button is held the wheel does nothing.
    const float held = view->GetViewState().zoom;
    Wheel(GLWidget::WheelNotch, Qt::LeftButton);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, held);
}

TEST_F(GLWidgetInputTest, WheelLimitsAndFractionalDeltas)
{
    // The wheel goes as far as 15 and down to 0.1; steps at a limit leave no undo entry.
    for (int i = 0; i < 200; ++i)
        Wheel(GLWidget::WheelNotch);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, GLWidget::MaximumWheelZoom);
    HistoryManager::Instance().Clear();
    Wheel(GLWidget::WheelNotch);
    EXPECT_EQ(UndoCount(), 0);

    for (int i = 0; i < 300; ++i)
        Wheel(-GLWidget::WheelNotch);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, GLWidget::MinimumZoom);

    // A touchpad's small deltas add up to whole notches; parts of a notch change nothing
    // and record nothing.
    view->GetViewState().zoom = 1.0f;
    HistoryManager::Instance().Clear();
    for (int i = 0; i < 7; ++i)
        Wheel(15);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, 1.0f);
    EXPECT_EQ(UndoCount(), 0);
    Wheel(15);
    EXPECT_NEAR(view->GetViewState().zoom, std::exp(0.05), 1e-5);
    EXPECT_EQ(UndoCount(), 1);
    for (int i = 0; i < 24; ++i)
        Wheel(10);
    EXPECT_NEAR(view->GetViewState().zoom, std::exp(0.15), 1e-5);
}

TEST_F(GLWidgetInputTest, HotSpotsTurnTheViewUnlessLocked)
{
    view->showOrientationLetters = true;
    view->showViewIcons = true;
    view->hotSpots[GLWidget::LetterF] = QRect(10, 10, 20, 20);
    view->hotSpots[GLWidget::IconTop] = QRect(50, 10, 20, 20);
    view->hotSpots[GLWidget::IconBottom] = QRect(80, 10, 20, 20);

    QSignalSpy updates(&layout, &BaseViewWidget::UpdateComponentsSignal);
    Mouse(QEvent::MouseButtonPress, QPoint(15, 15), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(15, 15), Qt::LeftButton, Qt::NoButton);
    // "F" turns to the top view: the upper jaw only.
    EXPECT_TRUE(view->GetViewState().showUpperJaw);
    EXPECT_FALSE(view->GetViewState().showLowerJaw);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_GE(updates.count(), 1);

    // The icon with the top-view picture turns to the bottom view, and the other way round.
    Mouse(QEvent::MouseButtonPress, QPoint(55, 15), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(view->GetViewState().showUpperJaw);
    EXPECT_TRUE(view->GetViewState().showLowerJaw);
    Mouse(QEvent::MouseButtonRelease, QPoint(55, 15), Qt::LeftButton, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, QPoint(85, 15), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(view->GetViewState().showUpperJaw);
    EXPECT_FALSE(view->GetViewState().showLowerJaw);
    Mouse(QEvent::MouseButtonRelease, QPoint(85, 15), Qt::LeftButton, Qt::NoButton);

    // Without the letters switched on nothing is tested.
    view->showOrientationLetters = false;
    const int undo = UndoCount();
    Mouse(QEvent::MouseButtonPress, QPoint(55, 15), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, QPoint(55, 15), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(UndoCount(), undo);
    EXPECT_TRUE(view->GetViewState().showUpperJaw);
}

TEST_F(GLWidgetInputTest, LayoutIconsSignal)
{
    view->showOrientationLetters = true;
    view->showLayoutIcons = true;
    view->hotSpots[GLWidget::LayoutFullView] = QRect(10, 300, 20, 20);
    view->hotSpots[GLWidget::Layout2x2] = QRect(40, 300, 20, 20);
    view->hotSpots[GLWidget::Layout1x3] = QRect(70, 300, 20, 20);
    QSignalSpy full(view, &GLWidget::SetFullScreenView);
    QSignalSpy four(view, &GLWidget::Set2x2View);
    QSignalSpy three(view, &GLWidget::Set1x3View);
    for (int x : {15, 45, 75}) {
        Mouse(QEvent::MouseButtonPress, QPoint(x, 305), Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, QPoint(x, 305), Qt::LeftButton, Qt::NoButton);
    }
    EXPECT_EQ(full.count(), 1);
    EXPECT_EQ(four.count(), 1);
    EXPECT_EQ(three.count(), 1);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(GLWidgetInputTest, NothingReactsWhileDrawingIsOff)
{
    const Mivo::Components::GLViewState state = view->GetViewState();
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(false);
    Drag(QPoint(200, 200), QPoint(250, 260));
    Wheel(GLWidget::WheelNotch);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(view->event(&tab));
    Mivo::OpenGL::GetOpenGLFunctions()->SetOpenGLUpdatesEnabled(true);
    EXPECT_EQ(view->GetViewState().rotation, state.rotation);
    EXPECT_FLOAT_EQ(view->GetViewState().zoom, state.zoom);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(GLWidgetInputTest, KeysKeepTheFocusAndTrackModifiers)
{
    // Tab and the arrows are the view's: the router takes them whatever the focus chain.
    for (int key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_TRUE(view->event(&press));
        EXPECT_TRUE(press.isAccepted());
    }
    // Shift, Control and Alt go to the process-wide modifier record and come back out.
    for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        view->event(&press);
        EXPECT_TRUE(Mivo::Utils::IsModifierKeyPressed(key));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        view->event(&release);
        EXPECT_FALSE(Mivo::Utils::IsModifierKeyPressed(key));
    }
}

TEST_F(GLWidgetInputTest, AltPressPicksAPivotThatStaysInPlace)
{
    auto study = SceneFixture::MakeStudy();
    SceneFixture::AddBox(study->GetActiveGeometry(), Point(-20, -15, -10), Point(20, 15, 10), 0);
    layout.SetStudy(study.get());
    HistoryManager::Instance().Clear();

    // Alt and a left press on the model: the point under the pointer becomes the pivot.
    QTest::mousePress(view, Qt::LeftButton, Qt::AltModifier, QPoint(230, 190));
    ASSERT_TRUE(view->pivotShown);
    const Point pivot = view->rotationPivot;
    auto placed = [&]() {
        return TransformPoint(view->GetViewState().rotation, pivot) + view->GetViewState().translation;
    };
    const Point before = placed();
    Mouse(QEvent::MouseMove, QPoint(240, 205), Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, QPoint(260, 230), Qt::NoButton, Qt::LeftButton);
    const Point after = placed();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
    EXPECT_NEAR(after.z, before.z, 1e-3);
    EXPECT_EQ(UndoCount(), 1);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(260, 230));
    EXPECT_FALSE(view->pivotShown);

    // Without Alt there is no pivot: the model turns about its own origin.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(230, 190));
    EXPECT_FALSE(view->pivotShown);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(230, 190));
    layout.SetStudy(nullptr);
}

TEST_F(GLWidgetInputTest, ControlAltArrowsNudgeTheSelectionInOneUndoEntryPerBurst)
{
    auto study = SceneFixture::MakeStudy();
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    const int tooth = 11 << 8;
    Mivo::Geometry::GeometryObject* object =
        SceneFixture::AddBox(scene, Point(-4, -4, -4), Point(4, 4, 4), tooth);
    layout.SetStudy(study.get());
    scene->Picking().SelectObject(tooth);
    HistoryManager::Instance().Clear();

    const Point start = object->GetMatrix().GetTranslation();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    const Point moved = object->GetMatrix().GetTranslation();
    EXPECT_GT((moved - start).Length(), 0.0f);
    EXPECT_EQ(UndoCount(), 1);
    // The step is a fixed part of the view: to the left on the screen.
    Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    EXPECT_LT(TransformPoint(m, moved).x, TransformPoint(m, start).x);

    // Another change in between starts a new entry.
    Wheel(GLWidget::WheelNotch);
    QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(UndoCount(), 3);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    const Point back = object->GetMatrix().GetTranslation();
    EXPECT_NEAR(back.x, start.x, 1e-5);
    EXPECT_NEAR(back.y, start.y, 1e-5);
    EXPECT_NEAR(back.z, start.z, 1e-5);
    layout.SetStudy(nullptr);
}
