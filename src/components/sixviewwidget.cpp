/*
 * Shows one study in six OpenGL views at once and lets the rest of the program drive them as a
 * single widget. Calls go one of three ways: to the whole list from Views(), to the focused view
 * alone, or to the view at an index of that same list. Picks travel the other way: a view's signal
 * reaches a slot here, which hands the point or line on through the base class. The views must all
 * exist before Views() is used, because the list is read from the member pointers.
 */
#include "components/sixviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

// Builds the splitter tree first, then the views inside the columns, then the connections. The
// outer splitter holds the first column and the inner splitter; the inner one holds the second and
// third columns.
SixViewWidget::SixViewWidget(QWidget* parent)
    : BaseViewWidget(parent), frontView(nullptr), outerSplitter(nullptr), innerSplitter(nullptr),
      firstColumn(nullptr), secondColumn(nullptr), thirdColumn(nullptr), rightView(nullptr),
      leftView(nullptr), topView(nullptr), backView(nullptr), bottomView(nullptr), boxLayout(nullptr)
{
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    outerSplitter = new QSplitter(this);
    innerSplitter = new QSplitter(outerSplitter);
    firstColumn = new QSplitter(outerSplitter);
    secondColumn = new QSplitter(innerSplitter);
    thirdColumn = new QSplitter(innerSplitter);
    // Vertical orientation stacks the two views of a column. The outer and inner splitters keep
    // QSplitter's horizontal default, so the columns stand side by side.
    for (QSplitter* column : {firstColumn, secondColumn, thirdColumn}) {
        column->setOrientation(Qt::Vertical);
        column->setHandleWidth(1);
    }

    // The third argument differs for each view and is not its index in Views(): frontView passes 0
    // here but stands at index 1 there. Keep the two numberings apart when adding or moving a
    // view.
    rightView = new GLWidget(firstColumn, this, 3, 0.7f, -1);
    frontView = new GLWidget(secondColumn, this, 0, 0.7f, -1);
    leftView = new GLWidget(thirdColumn, this, 2, 0.7f, -1);
    topView = new GLWidget(firstColumn, this, 5, 0.7f, -1);
    backView = new GLWidget(secondColumn, this, 1, 0.7f, -1);
    bottomView = new GLWidget(thirdColumn, this, 4, 0.7f, -1);
    for (GLWidget* view : Views())
        view->setMinimumSize(200, 200);

    thirdColumn->addWidget(leftView);
    thirdColumn->addWidget(bottomView);
    secondColumn->addWidget(frontView);
    secondColumn->addWidget(backView);
    firstColumn->addWidget(rightView);
    firstColumn->addWidget(topView);
    innerSplitter->addWidget(secondColumn);
    innerSplitter->addWidget(thirdColumn);
    innerSplitter->setHandleWidth(1);
    // The inner splitter was created as a child of the outer one before the first column, so it
    // already stands first. Adding a widget again moves it to the end, and these two calls
    // therefore leave the first column on the left.
    outerSplitter->addWidget(firstColumn);
    outerSplitter->addWidget(innerSplitter);
    outerSplitter->setHandleWidth(1);

    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter, 0);
    setLayout(boxLayout);

    for (GLWidget* view : Views()) {
        view->SetShowOrientationMarks(true);
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    }
    // The front view is made the focused one before the user has clicked anywhere; later changes
    // arrive through the FocusIn connections above.
    SetFocusedGLWidgetQuietly(frontView);
    for (GLWidget* view : Views()) {
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    bottomView->SetShowTransformText(true);
    bottomView->SetShowSceneOverlays(true);

    // Each pick signal carries the view it came from, so one slot per kind of pick serves all six
    // views.
    for (GLWidget* view : Views()) {
        connect(view, &GLWidget::ViewPointPicked, this, &SixViewWidget::ViewPointPickedSlot);
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &SixViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::VolumePointPicked, this, &SixViewWidget::VolumePointPickedSlot);
        connect(view, &GLWidget::AdditionalPointPicked, this, &SixViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::DoubleClick, this, &SixViewWidget::ViewDoubleClickSlot);
    }
    for (GLWidget* view : Views())
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

SixViewWidget::~SixViewWidget() = default;

bool SixViewWidget::UpdateViews()
{
    for (GLWidget* view : Views())
        view->update();
    return false;
}

void SixViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    // The first column takes a third; the other two share the rest equally.
    const int w = width();
    // QSplitter treats the sizes as weights when they do not fill it. A width of 1000 gives 333
    // and 666 here, then 333 and 333 inside the second part, so the three columns come out about
    // equal.
    outerSplitter->setSizes({w / 3, 2 * w / 3});
    innerSplitter->setSizes({w / 3, w / 3});
    const int h = height();
    // Both numbers exceed the real height, but only their ratio counts: QSplitter scales them down
    // to two equal rows, within the views' minimum sizes.
    const QList<int> halves{2 * h, 2 * h};
    HandStudyToViews(Views(), value);
    for (QSplitter* column : {firstColumn, secondColumn, thirdColumn})
        column->setSizes(halves);
}

QImage* SixViewWidget::ScreenShot(int width, int height)
{
    // Each entry is a view with the x and y of its top left corner in the joined picture. With
    // views of 200 by 200 the picture is 600 by 400 and the bottom view starts at 400, 200. The
    // lower row takes its y from the view above it in the same column, since the columns can be
    // divided at different heights. The splitter handles are left out of the sums.
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{rightView, 0, 0},
                              {frontView, rightView->width(), 0},
                              {leftView, rightView->width() + frontView->width(), 0},
                              {topView, 0, rightView->height()},
                              {backView, topView->width(), frontView->height()},
                              {bottomView, backView->width() + topView->width(), leftView->height()}},
                             "SixViewWidget::ScreenShot Memory error (1)",
                             "SixViewWidget::ScreenShot Memory error (2)");
}

int SixViewWidget::GetScreenShotWidth()
{
    // The upper row gives the full width, because the two views of a column share its width.
    return leftView->width() + rightView->width() + frontView->width();
}

int SixViewWidget::GetScreenShotHeight()
{
    return topView->height() + rightView->height();
}

std::vector<GLWidget*> SixViewWidget::Views() const
{
    return {rightView, frontView, leftView, topView, backView, bottomView};
}

GLWidget* SixViewWidget::ViewAt(int index) const
{
    // Index 0 is the right view, then front, left, top, back, and 5 the bottom one. A negative
    // index or one from 6 up gives null, which the by-index methods take as nothing to do.
    const std::vector<GLWidget*> views = Views();
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)] : nullptr;
}

bool SixViewWidget::IsPickingInProgress()
{
    // Looks at the focused view alone; a pick target in another view does not count.
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void SixViewWidget::SetActive(bool active)
{
    for (GLWidget* view : Views())
        view->SetSceneEnabled(active);
}

void SixViewWidget::RepaintModelViews()
{
    // All six views show the same kinds of content, so the model, volume and general repaints
    // cover the same list.
    RepaintViewList(Views());
}

void SixViewWidget::RepaintVolumeViews()
{
    RepaintViewList(Views());
}

void SixViewWidget::RepaintViews()
{
    RepaintViewList(Views());
}

void SixViewWidget::RetranslateUi()
{
    for (GLWidget* view : Views())
        view->RetranslateUi();
}

void SixViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    // Without a focused view the three outputs keep the values the caller put in them, so they
    // should be initialised beforehand.
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

void SixViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void SixViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

void SixViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                  History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetCamera(centre, angles, zoom, set);
}

void SixViewWidget::ResetViews(History::HistorySet* set)
{
    for (GLWidget* view : Views())
        view->ResetView(set);
}

void SixViewWidget::PrepareViews()
{
    for (GLWidget* view : Views())
        view->PrepareView();
}

void SixViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetJawsShown(upper, lower, set);
}

void SixViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

bool SixViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    // With no focused view the answer is true, the same default as for the lower jaw and the grid
    // below.
    return !focused || focused->GetViewState().showUpperJaw;
}

bool SixViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

void SixViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

bool SixViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool SixViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

void SixViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void SixViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void SixViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void SixViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void SixViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
    if (view)
        view->mouseReleaseEvent(nullptr);
}

} // namespace Components
} // namespace Mivo
