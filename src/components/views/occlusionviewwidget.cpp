/*
 * Builds a page of three GL views in nested splitters and treats the front view as the main one:
 * only it hands view lines and mesh points to the scene, while focus, volume points, additional
 * points and double clicks are wired from all three. The constructor creates and connects the
 * views, and SetStudy later sizes the splitters and gives the views their study. Screenshots are
 * composed from the current widget sizes, so they follow the splitter positions.
 */
#include "components/views/occlusionviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/views/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

OcclusionViewWidget::OcclusionViewWidget(QWidget* parent)
    : MultiViewWidget(parent), outerSplitter(nullptr), rightColumn(nullptr), frontView(nullptr),
      topView(nullptr), bottomView(nullptr), boxLayout(nullptr)
{
    // The page starts with objects only. For planes and volume the overrides in the header answer
    // false whatever these flags hold.
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    // Created without a parent; adding it to the box layout below makes this widget its parent and
    // so its owner.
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

    // Views() reads the three view pointers, so this loop and the later ones must stay below their
    // creation. The virtual call reaches this class's own override because its constructor is
    // already running.
    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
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

// The splitters, views and layout are Qt children of this widget by now and are deleted with it.
OcclusionViewWidget::~OcclusionViewWidget() = default;

void OcclusionViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    // Three fifths for the front view.
    const int w = width();
    // Subtracting the side share keeps the sum at w despite integer division: w = 1003 gives 602
    // and 401.
    outerSplitter->setSizes({w - 2 * w / 5, 2 * w / 5});
    HandStudyToViews(Views(), value);
    const int h = height();
    rightColumn->setSizes({h / 2, h / 2});
}

// Cells sit at widget offsets without the splitter handles. With a 600x800 front view and two
// 400x400 side views the picture is 1000x800 and the bottom view starts at (600, 400).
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

int OcclusionViewWidget::GetScreenShotHeight()
{
    return frontView->height();
}

std::vector<GLWidget*> OcclusionViewWidget::Views() const
{
    return {frontView, topView, bottomView};
}

void OcclusionViewWidget::RepaintVolumeViews()
{
    // The side views get no repaint here; the focused view, if there is one, then has its jaw
    // visibility applied.
    frontView->update();
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void OcclusionViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    // The constructor connects only the front view, but the slot is public, so the check keeps the
    // rule for other callers too.
    if (sender != frontView)
        return;
    HandViewLineToScene(sender, origin, direction);
}

void OcclusionViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    // Only the front view hands mesh points to the scene.
    if (sender == frontView)
        HandGeometryObjectPointToScene(sender, point);
}

void OcclusionViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

} // namespace Components
} // namespace Mivo
