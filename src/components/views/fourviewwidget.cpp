/*
 * Arranges four GLWidget views two by two: an outer splitter holds two columns, and each column is
 * a vertical splitter with two views. The constructor builds the columns and connects the signals
 * of all four views to inherited slots. SetStudy resets every splitter to halves and passes the
 * study on, and ScreenShot pastes the views together at their present sizes. Views() fixes the
 * order in which the loops and by-index operations meet the views.
 */
#include "components/views/fourviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/views/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

FourViewWidget::FourViewWidget(QWidget* parent)
    : MultiViewWidget(parent), outerSplitter(nullptr), leftColumn(nullptr), rightColumn(nullptr),
      topLeftView(nullptr), topRightView(nullptr), bottomLeftView(nullptr), bottomRightView(nullptr),
      boxLayout(nullptr)
{
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    outerSplitter = new QSplitter(this);
    leftColumn = new QSplitter(outerSplitter);
    rightColumn = new QSplitter(outerSplitter);
    // Only the columns are turned vertical; the outer splitter keeps QSplitter's horizontal
    // default, which sets them side by side.
    for (QSplitter* column : {leftColumn, rightColumn}) {
        column->setOrientation(Qt::Vertical);
        column->setHandleWidth(1);
    }

    // Within a column the order of the addWidget calls decides what is on top, so the upper view
    // has to be added before the lower one.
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

    outerSplitter->addWidget(leftColumn);
    outerSplitter->addWidget(rightColumn);
    outerSplitter->setHandleWidth(1);

    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(outerSplitter, 0);
    setLayout(boxLayout);

    for (GLWidget* view : Views())
        view->SetShowOrientationMarks(true);
    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    SetFocusedGLWidgetQuietly(bottomRightView);
    for (GLWidget* view : Views()) {
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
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
    for (GLWidget* view : {topLeftView, bottomLeftView, topRightView, bottomRightView})
        OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

FourViewWidget::~FourViewWidget() = default;

void FourViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    const int w = width();
    // Any position the user gave the handles is lost here, because each call shares the space out
    // again.
    outerSplitter->setSizes({w * 2 / 4, w - w * 2 / 4});
    HandStudyToViews(Views(), value);
    const int h = height();
    // The remainder goes to the lower view: a height of 601 gives 300 and 301. Equal shares in
    // both columns make the rows line up until a handle is dragged.
    leftColumn->setSizes({h * 2 / 4, h - h * 2 / 4});
    rightColumn->setSizes({h * 2 / 4, h - h * 2 / 4});
}

QImage* FourViewWidget::ScreenShot(int width, int height)
{
    // The columns have separate handles, so their rows may not line up. The bottom right view is
    // therefore placed below the top right one: if that is 350 high and the top left 300, it
    // starts at y 350.
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{topLeftView, 0, 0},
                              {topRightView, topLeftView->width(), 0},
                              {bottomLeftView, 0, topLeftView->height()},
                              {bottomRightView, bottomLeftView->width(), topRightView->height()}},
                             "FourViewWidget::ScreenShot Memory error (1)",
                             "FourViewWidget::ScreenShot Memory error (2)");
}

int FourViewWidget::GetScreenShotWidth()
{
    return topRightView->width() + topLeftView->width();
}

int FourViewWidget::GetScreenShotHeight()
{
    // Measuring the left column is enough, since both columns fill the same height: 300 + 300 on
    // the left equals 350 + 250 on the right.
    return bottomLeftView->height() + topLeftView->height();
}

std::vector<GLWidget*> FourViewWidget::Views() const
{
    // Row by row, unlike the constructor, which creates the views column by column. Changing this
    // order changes which view an index means.
    return {topLeftView, topRightView, bottomLeftView, bottomRightView};
}

} // namespace Components
} // namespace Mivo
