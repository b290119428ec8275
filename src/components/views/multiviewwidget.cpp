/*
 * Passes commands for a group of views on to the views they concern. Camera, jaw and grid calls go
 * to the focused view, the indexed ones to the view ViewAt() finds, and repainting, resetting,
 * preparing and translating to everything in Views(). The picking slots hand the sender and the
 * picked point to the inherited functions that pass them to the scene. A call meant for one view
 * does nothing when that view is missing, and the views record their own history in the set passed
 * through.
 */
#include "components/views/multiviewwidget.h"

#include "components/views/glwidget.h"

namespace Mivo {
namespace Components {

MultiViewWidget::MultiViewWidget(QWidget* parent) : BaseViewWidget(parent) {}

// An index outside the list gives nullptr instead of an error: with three views 0 to 2 are valid,
// -1 and 3 are not. The callers here test the result and skip the command.
GLWidget* MultiViewWidget::ViewAt(int index) const
{
    const std::vector<GLWidget*> views = Views();
    return index >= 0 && index < static_cast<int>(views.size()) ? views[static_cast<size_t>(index)] : nullptr;
}

bool MultiViewWidget::IsPickingInProgress()
{
    // Only the focused view is asked; a pick target in another view does not count.
    GLWidget* focused = Focused();
    return focused && ViewHasPickTarget(focused);
}

void MultiViewWidget::SetActive(bool active)
{
    for (GLWidget* view : Views())
        view->SetSceneEnabled(active);
}

void MultiViewWidget::RepaintModelViews()
{
    // Model, volume and general repaints all cover the same full list, since no view here is set
    // aside for one kind of content.
    RepaintViewList(Views());
}

void MultiViewWidget::RepaintVolumeViews()
{
    RepaintViewList(Views());
}

void MultiViewWidget::RepaintViews()
{
    RepaintViewList(Views());
}

void MultiViewWidget::RetranslateUi()
{
    for (GLWidget* view : Views())
        view->RetranslateUi();
}

void MultiViewWidget::GetCamera(Math::Point* centre, Math::Point* angles, float* zoom)
{
    // Without a focused view the outputs are left untouched, so the caller has to give them values
    // beforehand.
    if (GLWidget* focused = Focused())
        focused->GetCamera(centre, angles, zoom);
}

void MultiViewWidget::SetCameraZYX(Math::Point centre, Math::Point angles, float zoom,
                                   History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCameraZYX(centre, angles, zoom, set);
}

void MultiViewWidget::SetCamera(Math::Point centre, Math::Point angles, float zoom, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetCamera(centre, angles, zoom, set);
}

// Reaches a view by its index whatever has the focus. A zoom of 0 or less makes that view fit
// itself to the scene.
void MultiViewWidget::SetViewCamera(Math::Point centre, Math::Point angles, float zoom, int index,
                                    History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetCamera(centre, angles, zoom, set);
}

void MultiViewWidget::ResetViews(History::HistorySet* set)
{
    // Every view gets the same set, so a caller that passes one can gather the whole reset in it.
    for (GLWidget* view : Views())
        view->ResetView(set);
}

void MultiViewWidget::PrepareViews()
{
    for (GLWidget* view : Views())
        view->PrepareView();
}

void MultiViewWidget::SetViewJawsShown(bool upper, bool lower, int index, History::HistorySet* set)
{
    if (GLWidget* view = ViewAt(index))
        view->SetJawsShown(upper, lower, set);
}

void MultiViewWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetJawsShown(upper, lower, set);
}

bool MultiViewWidget::IsUpperJawShown()
{
    GLWidget* focused = Focused();
    // With no focused view the jaw counts as shown; the lower jaw and the grid are answered the
    // same way.
    return !focused || focused->GetViewState().showUpperJaw;
}

bool MultiViewWidget::IsLowerJawShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showLowerJaw;
}

void MultiViewWidget::SetGridShown(bool value, History::HistorySet* set)
{
    if (GLWidget* focused = Focused())
        focused->SetShowGrid(value, set);
}

bool MultiViewWidget::IsGridShown()
{
    GLWidget* focused = Focused();
    return !focused || focused->GetViewState().showGrid;
}

bool MultiViewWidget::CanPickViewLine(GLWidget* sender)
{
    return CanPickViewLineIn(sender);
}

void MultiViewWidget::ViewPointPickedSlot(GLWidget* sender, Math::Point origin, Math::Vector direction)
{
    HandViewLineToScene(sender, origin, direction);
}

void MultiViewWidget::VolumePointPickedSlot(GLWidget* sender, Math::VolumePoint point)
{
    HandVolumePointToScene(sender, point);
}

void MultiViewWidget::GeometryObjectPointPickedSlot(GLWidget* sender, Math::GeometryObjectPoint point)
{
    HandGeometryObjectPointToScene(sender, point);
}

void MultiViewWidget::AdditionalPointPickedSlot(GLWidget* sender, Math::Point point)
{
    HandAdditionalPointToScene(sender, point);
}

void MultiViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    // The signal goes out first, even for a null view, so directly connected receivers run before
    // the view gets its release. That release carries no event, so the view's mouseReleaseEvent()
    // has to accept a null pointer.
    emit ViewDoubleClick(view);
    if (view)
        view->mouseReleaseEvent(nullptr);
}

} // namespace Components
} // namespace Mivo
