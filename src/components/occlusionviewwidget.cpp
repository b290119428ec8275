/*
 * Arranges three GL views of one study: a front view on the left and two views stacked on the
 * right. Some methods act on every view, some on the focused view and some on a view given by
 * index; where the focused or indexed view is missing, they do nothing or report a default. Picks
 * travel the other way, as signals from the views into slots that pass them to the scene through
 * base class helpers. View lines and mesh points count only from the front view, volume and
 * additional points from all three.
 */
#include "components/occlusionviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

OcclusionViewWidget::OcclusionViewWidget(QWidget* parent)
    : BaseViewWidget(parent), outerSplitter(nullptr), rightColumn(nullptr), frontView(nullptr),
      topView(nullptr), bottomView(nullptr), boxLayout(nullptr)
{
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    // Both splitters start without a parent. The right column gets one when it is added to the
    // outer splitter, and that one when it enters the layout, so Qt then deletes them with this
    // widget.
    outerSplitter = new QSplitter();
    outerSplitter->setHandleWidth(1);
    rightColumn = new QSplitter();
    rightColumn->setOrientation(Qt::Vertical);
    rightColumn->setHandleWidth(1);

    frontView = new GLWidget(outerSplitter, this, 0, 0.7f, -1);
    frontView->setMinimumSize(200, 200);
    frontView->SetShowViewIcons(true);
    topView = new GLWidget(rightColumn, this, 5, 1.2f, -1);
    topView->setMinimumSize(200, 200);
    bottomView = new GLWidget(rightColumn, this, 4, 1.2f, -1);
    bottomView->setMinimumSize(200, 200);

    rightColumn->addWidget(topView);
    rightColumn->addWidget(bottomView);
    outerSplitter->addWidget(frontView);
    outerSplitter->addWidget(rightColumn);

    boxLayout = new QHBoxLayout(this);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter, 0);
    setLayout(boxLayout);

    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    // Gives the methods that act on the focused view a target before the user has clicked
    // anywhere.
    SetFocusedGLWidgetQuietly(frontView);
    // The front view carries the marks, prompts and texts; the side views only the prompts.
    frontView->SetShowOrientationMarks(true);
    frontView->SetShowOrientationPoints(true);
    frontView->SetShowTransformText(true);
    frontView->SetShowSceneOverlays(true);
    for (GLWidget* view : Views())
        view->SetShowCondylePrompts(true);

    // View lines come from the front view only.
    connect(frontView, &GLWidget::ViewPointPicked, this, &OcclusionViewWidget::ViewPointPickedSlot);
    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &OcclusionViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::VolumePointPicked, this, &OcclusionViewWidget::VolumePointPickedSlot);
        connect(view, &GLWidget::AdditionalPointPicked, this,
                &OcclusionViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::DoubleClick, this, &OcclusionViewWidget::ViewDoubleClickSlot);
    }
    for (GLWidget* view : Views())
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

OcclusionViewWidget::~OcclusionViewWidget() = default;

void OcclusionViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    // Three fifths for the front view.
    const int w = width();
    // The front width is found by subtraction, so rounding loses no pixel: a width of 1001 gives
    // 601 and 400.
    outerSplitter->setSizes({w - 2 * w / 5, 2 * w / 5});
    HandStudyToViews(Views(), value);
    const int h = height();
    rightColumn->setSizes({h / 2, h / 2});
}

// Places the pictures edge to edge, leaving out the splitter handles. With a front view 800 wide
// and a top view 400 high, the top picture starts at (800, 0) and the bottom one at (800, 400).
QImage* OcclusionViewWidget::ScreenShot(int width, int height)
{
    // This layout logs nothing when its picture cannot be had.
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{frontView, 0, 0},
                              {topView, frontView->width(), 0},
                              {bottomView, frontView->width(), topView->height()}},
                             nullptr, nullptr);
}

int OcclusionViewWidget::GetScreenShotWidth()
{
    return topView->width() + frontView->width();
}

// The front view alone gives the height, as it spans the full height beside the two stacked views.
int OcclusionViewWidget::GetScreenShotHeight()
{
    return frontView->height();
}

// The order is part of the contract: index 0 is the front view, 1 the top and 2 the bottom one,
// and ViewAt resolves the index arguments of other methods with it.
std::vector<GLWidget*> OcclusionViewWidget::Views() const
{
    return {frontView, topView, bottomView};
}

// An index outside 0 to 2 gives null, which SetViewCamera and SetViewJawsShown treat as nothing to
// do.
GLWidget* OcclusionViewWidget::ViewAt(int index) const
{
    const std::vector<GLWidget*> views = Views();
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)] : nullptr;
}

// Only the focused view is asked; a pick target in another view does not count.
bool OcclusionViewWidget::IsPickingInProgress()
{
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void OcclusionViewWidget::SetActive(bool active)
{
    for (GLWidget* view : Views())
        view->SetSceneEnabled(active);
}

void OcclusionViewWidget::RepaintModelViews()
{
    RepaintViewList(Views());
}

// Of the three views only the front one is repainted here, at once rather than through a queued
// update. The jaw visibility is then applied to whichever view has the focus, if there is one.
void OcclusionViewWidget::RepaintVolumeViews()
{
    frontView->repaint();
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void OcclusionViewWidget::RepaintViews()
{
    RepaintViewList(Views());
}

void OcclusionViewWidget::RetranslateUi()
{
    for (GLWidget* view : Views())
        view->RetranslateUi();
}

// Without a focused view the three outputs are left untouched, so the caller should give them
// values beforehand.
void OcclusionViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

void OcclusionViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom,
                                       History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void OcclusionViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom,
                                    History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

void OcclusionViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                        History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetCamera(centre, angles, zoom, set);
}

// All three views receive the same history set, unlike SetCamera, which passes it to the focused
// view alone.
void OcclusionViewWidget::ResetViews(History::HistorySet* set)
{
    for (GLWidget* view : Views())
        view->ResetView(set);
}

void OcclusionViewWidget::PrepareViews()
{
    for (GLWidget* view : Views())
        view->PrepareView();
}

void OcclusionViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetJawsShown(upper, lower, set);
}

void OcclusionViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

// With no focused view the jaw is reported as shown, and the lower jaw and grid queries answer the
// same way.
bool OcclusionViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showUpperJaw;
}

bool OcclusionViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

// Changes the focused view only, so the views can differ and IsGridShown may change its answer
// when the focus moves.
void OcclusionViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

bool OcclusionViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool OcclusionViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

void OcclusionViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    // The constructor connects this signal for the front view alone; the test keeps that rule for
    // direct calls too.
    if (sender != frontView)
        return;
    HandViewLineToScene(sender, origin, direction);
}

// Unlike view lines and mesh points, volume points are accepted from any of the three views, so
// there is no test of the sender.
void OcclusionViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void OcclusionViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    // Only the front view hands mesh points to the scene.
    if (sender == frontView)
        HandGeometryObjectPointToScene(sender, point);
}

void OcclusionViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

// Relays the view's signal under this widget's own name, so listeners need not connect to each
// view.
void OcclusionViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

} // namespace Components
} // namespace Mivo
