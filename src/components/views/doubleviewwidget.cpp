/*
 * Places two GLWidget views side by side in a splitter and presents them as one layout. The
 * constructor does the wiring: focus, picking and double-click signals from both views go to slots
 * inherited from the base classes, so neither view needs handling of its own here. SetStudy then
 * shares the width out evenly and hands the study to both views, while ScreenShot joins them into
 * one picture at their present sizes.
 */
#include "components/views/doubleviewwidget.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "components/views/glwidget.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : MultiViewWidget(parent), splitter(nullptr), firstView(nullptr), secondView(nullptr), boxLayout(nullptr)
{
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    splitter = new QSplitter(this);
    splitter->setHandleWidth(1);
    firstView = new GLWidget(splitter, this, 2, 0.7f, -1);
    secondView = new GLWidget(splitter, this, 3, 0.7f, -1);
    firstView->setMinimumSize(200, 200);
    secondView->setMinimumSize(200, 200);
    splitter->addWidget(firstView);
    splitter->addWidget(secondView);
    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(splitter);
    setLayout(boxLayout);

    // Views() returns the two pointers as they stand, so this loop and the later ones must come
    // after both views are created. Called from the constructor, it resolves to this class's own
    // override.
    for (GLWidget* view : Views()) {
        view->SetShowOrientationMarks(true);
        view->SetShowCondylePrompts(true);
        view->SetShowOrientationPoints(true);
    }
    secondView->SetShowTransformText(true);
    secondView->SetShowSceneOverlays(true);

    for (GLWidget* view : Views())
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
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

// The splitter and the layout belong to this widget through Qt's parent-child ownership, so
// nothing is deleted by hand.
DoubleViewWidget::~DoubleViewWidget() = default;

void DoubleViewWidget::SetStudy(Studies::Study* value)
{
    BaseViewWidget::SetStudy(value);
    // Half and half; the odd pixel goes to the right-hand view.
    const int w = width();
    splitter->setSizes({w * 2 / 4, w - w * 2 / 4});
    HandStudyToViews(Views(), value);
}

QImage* DoubleViewWidget::ScreenShot(int width, int height)
{
    // The second view starts exactly at the first one's width, with no room for the splitter
    // handle: views 400 and 399 wide give a picture 799 wide.
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(),
                             {{firstView, 0, 0}, {secondView, firstView->width(), 0}},
                             "DoubleViewWidget::ScreenShot Memory error (1)",
                             "DoubleViewWidget::ScreenShot Memory error (2)");
}

int DoubleViewWidget::GetScreenShotWidth()
{
    return firstView->width() + secondView->width();
}

int DoubleViewWidget::GetScreenShotHeight()
{
    // One view is enough, because a horizontal splitter gives both the same height.
    return firstView->height();
}

} // namespace Components
} // namespace Mivo
