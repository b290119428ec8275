/*
 * Builds a page of six equal views from nested splitters and wires them alike, so a pick in one is
 * handled as in the others. The outer splitter holds the first column beside an inner splitter,
 * which holds the remaining two columns. The order of Views() is row by row, right to bottom, and
 * it fixes what an index means to the inherited by-index calls. SetStudy sets the column and row
 * sizes, and screenshots read the sizes back from the views.
 */
#include "components/views/sixviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/views/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

SixViewWidget::SixViewWidget(QWidget* parent)
    : MultiViewWidget(parent), frontView(nullptr), outerSplitter(nullptr), innerSplitter(nullptr),
      firstColumn(nullptr), secondColumn(nullptr), thirdColumn(nullptr), rightView(nullptr),
      leftView(nullptr), topView(nullptr), backView(nullptr), bottomView(nullptr), boxLayout(nullptr)
{
    viewState.planesShown = false;
    viewState.objectsShown = true;
    viewState.volumeShown = false;

    // The parents given here only set up ownership; the final order within each splitter comes
    // from the addWidget calls further down.
    outerSplitter = new QSplitter(this);
    innerSplitter = new QSplitter(outerSplitter);
    firstColumn = new QSplitter(outerSplitter);
    secondColumn = new QSplitter(innerSplitter);
    thirdColumn = new QSplitter(innerSplitter);
    for (QSplitter* column : {firstColumn, secondColumn, thirdColumn}) {
        column->setOrientation(Qt::Vertical);
        column->setHandleWidth(1);
    }

    // The views differ only in column and third argument, the preset direction; each has its own
    // value from 0 to 5.
    rightView = new GLWidget(firstColumn, this, 3, 0.7f, -1);
    frontView = new GLWidget(secondColumn, this, 0, 0.7f, -1);
    leftView = new GLWidget(thirdColumn, this, 2, 0.7f, -1);
    topView = new GLWidget(firstColumn, this, 5, 0.7f, -1);
    backView = new GLWidget(secondColumn, this, 1, 0.7f, -1);
    bottomView = new GLWidget(thirdColumn, this, 4, 0.7f, -1);
    for (GLWidget* view : Views())
        view->setMinimumSize(200, 200);

    // Within a column the first widget added is the upper one. QSplitter moves a widget it already
    // holds to the new place, so the order of these calls decides the layout.
    thirdColumn->addWidget(leftView);
    thirdColumn->addWidget(bottomView);
    secondColumn->addWidget(frontView);
    secondColumn->addWidget(backView);
    firstColumn->addWidget(rightView);
    firstColumn->addWidget(topView);
    innerSplitter->addWidget(secondColumn);
    innerSplitter->addWidget(thirdColumn);
    innerSplitter->setHandleWidth(1);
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
    // Gives the inherited camera, jaw and grid requests a target before the user has clicked into
    // a view.
    SetFocusedGLWidgetQuietly(frontView);
    for (GLWidget* view : Views()) {
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    // Only one view carries the transform text and scene overlays, so they do not appear six
    // times.
    bottomView->SetShowTransformText(true);
    bottomView->SetShowSceneOverlays(true);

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
    // With w = 1200 the outer splitter gets 400 and 800, and the inner one divides its 800 as 400
    // and 400.
    outerSplitter->setSizes({w / 3, 2 * w / 3});
    innerSplitter->setSizes({w / 3, w / 3});
    const int h = height();
    // Only the ratio counts, since QSplitter scales the sizes to the space it has: h = 900 gives
    // 1800 and 1800, which ends as two equal rows.
    const QList<int> halves{2 * h, 2 * h};
    HandStudyToViews(Views(), value);
    for (QSplitter* column : {firstColumn, secondColumn, thirdColumn})
        column->setSizes(halves);
}

QImage* SixViewWidget::ScreenShot(int width, int height)
{
    // Each offset adds up the views to the left or above, without splitter handles. With six views
    // of 400x450 the picture is 1200x900, the left view starts at (800, 0) and the bottom view at
    // (800, 450).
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
    // The width is taken from the upper row, whose three views stand in the three different
    // columns.
    return leftView->width() + rightView->width() + frontView->width();
}

int SixViewWidget::GetScreenShotHeight()
{
    // The height is taken from the first column; the other columns are not measured.
    return topView->height() + rightView->height();
}

std::vector<GLWidget*> SixViewWidget::Views() const
{
    // Changing this order changes which view an index addresses in SetViewCamera and
    // SetViewJawsShown.
    return {rightView, frontView, leftView, topView, backView, bottomView};
}

} // namespace Components
} // namespace Mivo
