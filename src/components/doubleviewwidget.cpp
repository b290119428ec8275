/*
 * Builds a splitter with two GL views and answers the BaseViewWidget interface for them. Calls
 * take one of three routes: to both views through Views(), to the focused view through Focused(),
 * or to a view by its index through ViewAt(). In the other direction, the views' pick signals
 * arrive in slots here, which pass them with their sender to helpers inherited from the base
 * class. The constructor makes all the connections, so the slots need no further setup.
 */
#include "components/doubleviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : BaseViewWidget(parent), splitter(nullptr), firstView(nullptr), secondView(nullptr), boxLayout(nullptr)
{
    // The volume and planes start hidden, in line with CanShowPlanes, which returns false for this
    // widget.
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    splitter = new QSplitter(this);
    splitter->setHandleWidth(1);
    // The two views are built alike except for the third argument, and both get this widget as
    // their second one.
    firstView = new GLWidget(splitter, this, 2, 0.7f, -1);
    secondView = new GLWidget(splitter, this, 3, 0.7f, -1);
    firstView->setMinimumSize(200, 200);
    secondView->setMinimumSize(200, 200);
    // The order of these two calls sets left and right; ScreenShot and ViewAt count on the first
    // view being the left one.
    splitter->addWidget(firstView);
    splitter->addWidget(secondView);
    // Created without a parent; setLayout below makes this widget its owner.
    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(splitter);
    setLayout(boxLayout);

    for (GLWidget* view : Views()) {
        view->SetShowOrientationMarks(true);
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    // Only the right-hand view shows these, so they do not appear twice side by side.
    secondView->SetShowTransformText(true);
    secondView->SetShowSceneOverlays(true);

    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    // Calls that go to the focused view need one before the user has clicked anywhere; the
    // right-hand view starts in that role.
    SetFocusedGLWidgetQuietly(secondView);
    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::ViewPointPicked, this, &DoubleViewWidget::ViewPointPickedSlot);
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &DoubleViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::VolumePointPicked, this, &DoubleViewWidget::VolumePointPickedSlot);
        connect(view, &GLWidget::AdditionalPointPicked, this, &DoubleViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::DoubleClick, this, &DoubleViewWidget::ViewDoubleClickSlot);
    }
    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(firstView);
    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(secondView);
}

// Nothing to delete by hand: the splitter is a child of this widget and the views are children of
// the splitter, so Qt destroys them with their parents.
DoubleViewWidget::~DoubleViewWidget() = default;

// Index 0 is the left view and 1 the right; a negative index gives null too, and callers then do
// nothing.
GLWidget* DoubleViewWidget::ViewAt(int index) const
{
    if (index == 0)
        return firstView;
    if (index == 1)
        return secondView;
    return nullptr;
}

// Asks the focused view alone; a pick target in the other view does not count.
bool DoubleViewWidget::IsPickingInProgress()
{
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void DoubleViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    // Half and half; the odd pixel goes to the right-hand view.
    const int w = width();
    // For a width of 801 this asks for 400 and 401. Each call sets the split anew, so a handle the
    // user has moved goes back to the middle.
    splitter->setSizes({w * 2 / 4, w - w * 2 / 4});
    HandStudyToViews(Views(), value);
}

void DoubleViewWidget::SetActive(bool active)
{
    for (GLWidget* view : Views())
        view->SetSceneEnabled(active);
}

// Both views count as model views and as volume views, so the three repaint methods do the same
// work.
void DoubleViewWidget::RepaintModelViews()
{
    RepaintViewList(Views());
}

void DoubleViewWidget::RepaintVolumeViews()
{
    RepaintViewList(Views());
}

void DoubleViewWidget::RepaintViews()
{
    RepaintViewList(Views());
}

void DoubleViewWidget::RetranslateUi()
{
    for (GLWidget* view : Views())
        view->RetranslateUi();
}

// The parameters hide QWidget's width() and height(), and the size on screen is passed along
// separately. The second image starts where the first ends, leaving out the splitter handle: views
// 400 and 399 wide make 799 pixels, with the second at x = 400.
QImage* DoubleViewWidget::ScreenShot(int width, int height)
{
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{firstView, 0, 0}, {secondView, firstView->width(), 0}},
                             "DoubleViewWidget::ScreenShot Memory error (1)",
                             "DoubleViewWidget::ScreenShot Memory error (2)");
}

int DoubleViewWidget::GetScreenShotWidth()
{
    return firstView->width() + secondView->width();
}

// One view is enough, since a horizontal splitter gives both the same height.
int DoubleViewWidget::GetScreenShotHeight()
{
    return firstView->height();
}

// Without a focused view the outputs stay untouched, so callers should give them values
// beforehand.
void DoubleViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

void DoubleViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom,
                                    History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void DoubleViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

// Reaches a view whether or not it has the focus; an index other than 0 or 1 is ignored.
void DoubleViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                     History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetCamera(centre, angles, zoom, set);
}

void DoubleViewWidget::ResetViews(History::HistorySet* set)
{
    for (GLWidget* view : Views())
        view->ResetView(set);
}

void DoubleViewWidget::PrepareViews()
{
    for (GLWidget* view : Views())
        view->PrepareView();
}

void DoubleViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetJawsShown(upper, lower, set);
}

void DoubleViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

// Without a focused view the jaw counts as shown. SetJawsShown has no effect in that case, so it
// cannot change this answer.
bool DoubleViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showUpperJaw;
}

bool DoubleViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

void DoubleViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

// Same default as for the jaws: true when no view has the focus.
bool DoubleViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool DoubleViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

// Both views are connected to this slot, as to the other pick slots; sender tells which one was
// hit.
void DoubleViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void DoubleViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void DoubleViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void DoubleViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void DoubleViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
    // Called after the signal, so directly connected listeners have already run. The view gets a
    // release without an event, so GLWidget's handler has to accept null.
    if (view)
        view->mouseReleaseEvent(nullptr);
}

} // namespace Components
} // namespace Mivo
