/*
 * Arranges four GL views as two columns of two and answers the BaseViewWidget interface for them.
 * State for the whole widget goes to every view through Views(), camera, jaw and grid calls go to
 * the focused view, and the indexed variants pick one through ViewAt(). Picks travel the other
 * way: each view's signals end in slots here that hand them, with the sender, to inherited
 * helpers. The order of Views() doubles as the index order, so changing it changes which view an
 * index means.
 */
#include "components/fourviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

FourViewWidget::FourViewWidget(QWidget* parent)
    : BaseViewWidget(parent), outerSplitter(nullptr), leftColumn(nullptr), rightColumn(nullptr),
      topLeftView(nullptr), topRightView(nullptr), bottomLeftView(nullptr), bottomRightView(nullptr),
      boxLayout(nullptr)
{
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    // The outer splitter keeps Qt's default horizontal orientation and holds two vertical ones.
    // Views in a column therefore share their width, but each column has its own handle, so the
    // rows of the two columns can end up at different heights.
    outerSplitter = new QSplitter(this);
    leftColumn = new QSplitter(outerSplitter);
    rightColumn = new QSplitter(outerSplitter);
    for (QSplitter* column : {leftColumn, rightColumn}) {
        column->setOrientation(Qt::Vertical);
        column->setHandleWidth(1);
    }

    // Within a column the view added first is on top. The four views are built alike except for
    // the third argument.
    topLeftView = new GLWidget(leftColumn, this, 2, 0.7f, -1);
    topLeftView->setMinimumSize(200, 200);
    leftColumn->addWidget(topLeftView);
    bottomLeftView = new GLWidget(leftColumn, this, 0, 0.7f, -1);
    bottomLeftView->setMinimumSize(200, 200);
    leftColumn->addWidget(bottomLeftView);
    topRightView = new GLWidget(rightColumn, this, 3, 0.7f, -1);
    topRightView->setMinimumSize(200, 200);
    rightColumn->addWidget(topRightView);
    bottomRightView = new GLWidget(rightColumn, this, 6, 0.7f, -1);
    bottomRightView->setMinimumSize(200, 200);
    rightColumn->addWidget(bottomRightView);

    // Fixes the order of the columns, left before right, which the screenshot offsets rely on.
    outerSplitter->addWidget(leftColumn);
    outerSplitter->addWidget(rightColumn);
    outerSplitter->setHandleWidth(1);

    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter, 0);
    setLayout(boxLayout);

    for (GLWidget* view : Views())
        view->SetShowOrientationMarks(true);
    // These connections come before the initial focus is set below, so the slot is in place for
    // any later FocusIn.
    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    // Gives the calls meant for the focused view a target before the user has clicked into one.
    SetFocusedGLWidgetQuietly(bottomRightView);
    for (GLWidget* view : Views()) {
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    // One view of the four carries these, so they are not repeated in each.
    bottomRightView->SetShowTransformText(true);
    bottomRightView->SetShowSceneOverlays(true);

    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::ViewPointPicked, this, &FourViewWidget::ViewPointPickedSlot);
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &FourViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::VolumePointPicked, this, &FourViewWidget::VolumePointPickedSlot);
        connect(view, &GLWidget::AdditionalPointPicked, this, &FourViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::DoubleClick, this, &FourViewWidget::ViewDoubleClickSlot);
    }
    // Runs down the left column and then the right, unlike Views(), which goes row by row.
    for (GLWidget* view : {topLeftView, bottomLeftView, topRightView, bottomRightView})
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

// The splitters, views and layout hang below this widget in Qt's parent tree and are destroyed
// with it.
FourViewWidget::~FourViewWidget() = default;

// Resets all three splitters to halves each time, with the odd pixel going right or down: 1001 by
// 601 asks for 500 and 501 across, 300 and 301 down. Both columns get the same heights, so the
// rows line up again after a handle was moved.
void FourViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    const int w = width();
    outerSplitter->setSizes({w * 2 / 4, w - w * 2 / 4});
    HandStudyToViews(Views(), value);
    const int h = height();
    leftColumn->setSizes({h * 2 / 4, h - h * 2 / 4});
    rightColumn->setSizes({h * 2 / 4, h - h * 2 / 4});
}

// Each view is placed by the sizes of its neighbours, without the splitter handles. With a left
// column 500 wide and a top right view 300 high, the bottom right view starts at (500, 300). Its y
// comes from the view above it, because the left column may be split at another height.
QImage* FourViewWidget::ScreenShot(int width, int height)
{
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{topLeftView, 0, 0},
                              {topRightView, topLeftView->width(), 0},
                              {bottomLeftView, 0, topLeftView->height()},
                              {bottomRightView, bottomLeftView->width(), topRightView->height()}},
                             "FourViewWidget::ScreenShot Memory error (1)",
                             "FourViewWidget::ScreenShot Memory error (2)");
}

// The top row is enough, as both views of a column have the same width.
int FourViewWidget::GetScreenShotWidth()
{
    return topRightView->width() + topLeftView->width();
}

// Measures the left column only; both columns fill the same outer height and have one handle each,
// so their sums agree.
int FourViewWidget::GetScreenShotHeight()
{
    return bottomLeftView->height() + topLeftView->height();
}

// Row by row: 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
std::vector<GLWidget*> FourViewWidget::Views() const
{
    return {topLeftView, topRightView, bottomLeftView, bottomRightView};
}

GLWidget* FourViewWidget::ViewAt(int index) const
{
    const std::vector<GLWidget*> views = Views();
    // The sign is tested before the cast, which would turn a negative index into a huge one. Index
    // 4 and above give null as well.
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)] : nullptr;
}

// False when no view has the focus, even if one of the four has a pick target.
bool FourViewWidget::IsPickingInProgress()
{
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void FourViewWidget::SetActive(bool active)
{
    for (GLWidget* view : Views())
        view->SetSceneEnabled(active);
}

// All four views show models and volume content alike here, so the three repaint methods cover the
// same list.
void FourViewWidget::RepaintModelViews()
{
    RepaintViewList(Views());
}

void FourViewWidget::RepaintVolumeViews()
{
    RepaintViewList(Views());
}

void FourViewWidget::RepaintViews()
{
    RepaintViewList(Views());
}

void FourViewWidget::RetranslateUi()
{
    for (GLWidget* view : Views())
        view->RetranslateUi();
}

// Leaves centre, angles and zoom as the caller set them when no view has the focus.
void FourViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

// Differs from SetCamera only in the GLWidget method it forwards to; without a focused view both
// do nothing.
void FourViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom,
                                  History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void FourViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

// Works on the view at index, focused or not; an index outside 0 to 3 changes nothing.
void FourViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                   History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetCamera(centre, angles, zoom, set);
}

// The same set is passed to all four views.
void FourViewWidget::ResetViews(History::HistorySet* set)
{
    for (GLWidget* view : Views())
        view->ResetView(set);
}

void FourViewWidget::PrepareViews()
{
    for (GLWidget* view : Views())
        view->PrepareView();
}

void FourViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetJawsShown(upper, lower, set);
}

void FourViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

// True without a focused view, so a caller cannot tell that case from a jaw that is really shown.
bool FourViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showUpperJaw;
}

bool FourViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

// Changes the focused view only; the grids of the other three stay as they are, and IsGridShown
// answers for the focused one too.
void FourViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

bool FourViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool FourViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

// Shared by the four views, which is why the sender is passed along; the three pick slots below
// work the same way.
void FourViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void FourViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void FourViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void FourViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

// The signal goes out even for a null view; only the release needs the test. That release carries
// no event, so the view's handler must not read one.
void FourViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
    if (view)
        view->mouseReleaseEvent(nullptr);
}

} // namespace Components
} // namespace Mivo
