/*
 * Runs a page with a single GL view and routes requests to it in two ways. Study, repaint, reset
 * and activation calls go straight to the view, while camera, jaw and grid calls go through
 * Focused() and do nothing, or answer a default, when it yields null. Picks travel the other way:
 * the view's signals reach the slots here, which pass them to the base class helpers that talk to
 * the scene. The constructor must create the view before anything else is called, since most
 * methods use it unchecked.
 */
#include "components/views/oneviewwidget.h"

#include <QHBoxLayout>

#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// The scene's outline flag: set while one of the picked outline's handles is held.
bool SceneOutlineFlag(Geometry::Geometry* scene)
{
    return scene->Picking().viewLineDrag;
}

} // namespace

OneViewWidget::OneViewWidget(QWidget* parent) : BaseViewWidget(parent), view(nullptr), boxLayout(nullptr)
{
    // The page starts with scene objects only, without volume or planes.
    viewState.volumeShown = false;
    viewState.planesShown = false;
    viewState.objectsShown = true;

    // The view gets this widget twice, as its Qt parent and as the layout it works for.
    view = new GLWidget(this, this, 0, 0.6f, -1);
    view->setMinimumSize(200, 200);
    boxLayout = new QHBoxLayout;
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(view);
    // The layout was created without a parent; installing it here gives this widget ownership of
    // it.
    setLayout(boxLayout);

    view->SetShowOrientationMarks(true);
    view->SetShowOrientationPoints(true);
    view->SetShowCondylePrompts(true);
    view->SetShowTransformText(true);
    view->SetShowSceneOverlays(true);
    view->SetShowViewIcons(true);

    // Picks and their finish signal are connected here, but no double click: this layout has no
    // slot for one.
    connect(view, &GLWidget::GeometryObjectPointPicked, this, &OneViewWidget::GeometryObjectPointPickedSlot);
    connect(view, &GLWidget::VolumePointPicked, this, &OneViewWidget::VolumePointPickedSlot);
    connect(view, &GLWidget::ViewPointPicked, this, &OneViewWidget::ViewPointPickedSlot);
    connect(view, &GLWidget::AdditionalPointPicked, this, &OneViewWidget::AdditionalPointPickedSlot);
    connect(view, &GLWidget::FinishGeometryObjectPointPicked, this,
            &OneViewWidget::FinishGeometryObjectPointPickedSlot);
    connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    // Gives Focused() a target before the user has clicked into the view, so camera, jaw and grid
    // requests work from the start.
    SetFocusedGLWidgetQuietly(view);
    OpenGL::GetOpenGLFunctions()->RegisterGLWidget(view);
}

OneViewWidget::~OneViewWidget() = default;

void OneViewWidget::CopyView(GLWidget* source, History::HistorySet* set)
{
    if (view)
        view->CopyView(source, set);
}

bool OneViewWidget::IsPickingInProgress()
{
    // False without a focused view; otherwise the base class helper decides whether that view has
    // something to pick.
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void OneViewWidget::SetStudy(Studies::Study* value)
{
    // The base class takes the study first, so that it is already in place when the view receives
    // it.
    BaseViewWidget::SetStudy(value);
    HandStudyToViews(Views(), value);
}

void OneViewWidget::SetActive(bool active)
{
    view->SetSceneEnabled(active);
}

// The single view repaints (queued, one frame per turn of the event loop); its jaws are
// left as the scene has them.
void OneViewWidget::RepaintModelViews()
{
    view->update();
}

void OneViewWidget::RepaintVolumeViews()
{
    view->update();
}

void OneViewWidget::RepaintViews()
{
    view->update();
}

void OneViewWidget::RetranslateUi()
{
    view->RetranslateUi();
}

bool OneViewWidget::CanShowOutline()
{
    // False without a study or an active scene; with both, the answer follows the handle drag, so
    // it changes while the user works.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    return scene && SceneOutlineFlag(scene);
}

QImage* OneViewWidget::ScreenShot(int width, int height)
{
    // A single cell at the origin, so the source size is exactly the view's size. The two texts
    // are the messages for a picture that cannot be had.
    return ComposeScreenShot(width, height, GetScreenShotWidth(), GetScreenShotHeight(), {{view, 0, 0}},
                             "OneViewWidget::ScreenShot Memory error (1)",
                             "OneViewWidget::ScreenShot Memory error (2)");
}

int OneViewWidget::GetScreenShotWidth()
{
    return view->width();
}

int OneViewWidget::GetScreenShotHeight()
{
    return view->height();
}

void OneViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    // Without a focused view the three outputs keep what the caller put in them, so they should be
    // initialised beforehand.
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

void OneViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void OneViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

void OneViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                  History::HistorySet* set)
{
    // The only valid index is 0; others are ignored silently. Unlike SetCamera, this does not
    // depend on the focus.
    if (index == 0)
        view->SetCamera(centre, angles, zoom, set);
}

void OneViewWidget::ResetViews(History::HistorySet* set)
{
    view->ResetView(set);
}

void OneViewWidget::PrepareViews()
{
    view->PrepareView();
}

void OneViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    // Same index rule as SetViewCamera: 0 addresses the view, other values change nothing.
    if (index == 0)
        view->SetJawsShown(upper, lower, set);
}

void OneViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

bool OneViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    // Without a focused view the jaw counts as shown; the lower jaw and the grid answer the same
    // way.
    return !focused || focused->GetViewState().showUpperJaw;
}

bool OneViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

void OneViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

bool OneViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool OneViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

void OneViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    // This slot and the ones below add no conditions of their own; the base class helpers decide
    // what the scene receives.
    HandVolumePointToScene(sender, point);
}

void OneViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void OneViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void OneViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void OneViewWidget::FinishGeometryObjectPointPickedSlot(GLWidget* sender)
{
    FinishGeometryObjectPointPickingInScene(sender);
}

} // namespace Components
} // namespace Mivo
