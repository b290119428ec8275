/*
 * Keeps the show flags, the stereo and perspective settings and the focused view of a group of
 * views in one viewState, and makes changes to it undoable. A recording setter returns early when
 * the value is unchanged, otherwise calls Record and only then writes the new value, so the
 * history command is built from the earlier state. Passing a HistorySet makes the change part of a
 * larger step; without one, the show setters create a step of their own and repaint. Mouse modes
 * and view directions are forwarded to the focused GL view and have no effect without one.
 */
#include "components/baseviewwidget.h"

#include <QImage>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/glwidget.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historycommandbaseviewwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

BaseViewWidget::BaseViewWidget(QWidget* parent)
    : QWidget(parent), firstActivationPending(true), study(nullptr)
{
}

BaseViewWidget::~BaseViewWidget() = default;

bool BaseViewWidget::CanDragObjects()
{
    return true;
}

bool BaseViewWidget::CanDragManipulator()
{
    return true;
}

bool BaseViewWidget::CanDragInSingleView()
{
    return false;
}

// Slice views (the volume's 2D views) bring their own modes; until one has the focus the
// answer is the GL view's or none.
int BaseViewWidget::GetMouseMode()
{
    if (viewState.focusedGLWidget)
        return viewState.focusedGLWidget->GetViewState().mouseMode;
    return 0;
}

int BaseViewWidget::GetObjectMouseMode()
{
    if (viewState.focusedGLWidget)
        return viewState.focusedGLWidget->GetViewState().objectMouseMode;
    return 0;
}

void BaseViewWidget::OnViewScaled(float*, GLWidget*) {}
void BaseViewWidget::OnViewTranslated(Math::Point*, GLWidget*) {}
void BaseViewWidget::OnViewStateRecorded(History::HistorySet*, GLWidget*) {}
void BaseViewWidget::OnViewRotated(Math::Matrix*, GLWidget*) {}
void BaseViewWidget::OnViewDirectionSet(int, GLWidget*) {}

bool BaseViewWidget::CanZoomView(GLWidget*)
{
    return true;
}

void BaseViewWidget::OnViewZoomRecorded(History::HistorySet*, GLWidget*) {}

void BaseViewWidget::SetStudy(Studies::Study* value)
{
    study = value;
}

// Must run before the caller touches viewState, because the command is built from the state as it
// stands now. With a set, the command joins the caller's step and no signal goes out; without one,
// it goes straight to the history manager and the components are told to refresh.
void BaseViewWidget::Record(History::HistorySet* set, Studies::Study* carriedStudy)
{
    auto* command =
        new History::Components::HistoryCommandBaseViewWidget(set, carriedStudy, 0, this, viewState);
    if (set) {
        set->Add(command);
        return;
    }
    History::HistoryManager::Instance().AddCommand(command);
    emit UpdateComponentsSignal();
}

// With a set, the change is recorded and stored but nothing is repainted here, so whoever fills
// the set has to refresh the views. A null set falls through to the one-argument form, which
// records its own step and repaints.
void BaseViewWidget::SetVolumeShown(bool value, History::HistorySet* set)
{
    if (value == viewState.volumeShown)
        return;
    if (!set) {
        SetVolumeShown(value);
        return;
    }
    Record(set);
    viewState.volumeShown = value;
}

void BaseViewWidget::SetVolumeShown(bool value)
{
    if (value == viewState.volumeShown)
        return;
    Record(nullptr);
    viewState.volumeShown = value;
    RepaintVolumeViews();
}

void BaseViewWidget::SetPlanesShown(bool value)
{
    if (value == viewState.planesShown)
        return;
    Record(nullptr);
    viewState.planesShown = value;
    RepaintVolumeViews();
    RepaintModelViews();
}

void BaseViewWidget::SetObjectsShown(bool value)
{
    if (value == viewState.objectsShown)
        return;
    Record(nullptr);
    viewState.objectsShown = value;
    RepaintViews();
}

// Bypasses Record, so this change creates no undo step and sends no update signal.
void BaseViewWidget::SetObjectsShownQuietly(bool value)
{
    if (value == viewState.objectsShown)
        return;
    viewState.objectsShown = value;
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetJawsShownQuietly(true, true);
}

void BaseViewWidget::SetOutlineShown(bool value, History::HistorySet* set)
{
    if (value == viewState.outlineShown)
        return;
    if (!set) {
        SetOutlineShown(value);
        return;
    }
    Record(set);
    viewState.outlineShown = value;
}

void BaseViewWidget::SetOutlineShown(bool value)
{
    if (value == viewState.outlineShown)
        return;
    Record(nullptr);
    viewState.outlineShown = value;
    RepaintViews();
    emit UpdateComponentsSignal();
}

// Unlike the volume and outline setters, a null set here means that no history is written at all:
// the value just changes. Neither case repaints.
void BaseViewWidget::SetPerspective(bool value, History::HistorySet* set)
{
    if (value == viewState.perspective)
        return;
    if (set)
        Record(set);
    viewState.perspective = value;
}

// Follows the same null-set rule as SetPerspective. The study travels with the command, not with
// viewState.
void BaseViewWidget::SetStereo(Studies::Study* carriedStudy, bool value, History::HistorySet* set)
{
    if (value == viewState.stereo)
        return;
    if (set)
        Record(set, carriedStudy);
    viewState.stereo = value;
}

bool BaseViewWidget::IsVolumeShown(GLWidget*)
{
    return viewState.volumeShown;
}

bool BaseViewWidget::ArePlanesShown(GLWidget*)
{
    return viewState.planesShown;
}

bool BaseViewWidget::AreObjectsShown(GLWidget*)
{
    return viewState.objectsShown;
}

bool BaseViewWidget::IsOutlineShown(GLWidget*)
{
    return viewState.outlineShown;
}

// Together with GetLastDrawnType this spans the object types from 0 to GetMaxType(), whichever
// view is passed.
int BaseViewWidget::GetFirstDrawnType(GLWidget*)
{
    return 0;
}

int BaseViewWidget::GetLastDrawnType(GLWidget*)
{
    return Geometry::GeometryObjectTypes::GetMaxType();
}

bool BaseViewWidget::CanShowVolume()
{
    return true;
}

bool BaseViewWidget::CanShowPlanes()
{
    return true;
}

bool BaseViewWidget::CanShowObjects()
{
    return true;
}

bool BaseViewWidget::IsVolumeShownAndAvailable()
{
    return viewState.volumeShown && CanShowVolume();
}

bool BaseViewWidget::CanShowOutline()
{
    return false;
}

bool BaseViewWidget::CanHideSides()
{
    return true;
}

bool BaseViewWidget::SaveScreenShot(int width, int height, int quality, const QString& path)
{
    // The unique_ptr takes over the image that ScreenShot returns, so it is freed on each path; a
    // null image counts as a failed save.
    std::unique_ptr<QImage> image(ScreenShot(width, height));
    if (!image)
        return false;
    // The format follows the file name; a failed write is a failed save.
    return image->save(path, nullptr, quality);
}

void BaseViewWidget::FocusInGLWidgetSlot(GLWidget* view)
{
    // EndPress below runs even if this view already had the focus, since FocusGLWidget then
    // returns without doing anything.
    FocusGLWidget(view, nullptr);
    if (view)
        view->EndPress();
}

// Moves the focus in a fixed order: record the old state, store the new pointer, then repaint the
// old and new views, so that a repaint asking for the focus finds the new one. Null is accepted
// and takes the focus away from the current GL view.
void BaseViewWidget::FocusGLWidget(GLWidget* view, History::HistorySet* set)
{
    if (view == viewState.focusedGLWidget)
        return;
    Record(set);
    GLWidget* previous = viewState.focusedGLWidget;
    viewState.focusedGLWidget = view;
    if (previous)
        previous->updateGL();
    if (view) {
        view->updateGL();
        view->ApplyJawVisibility();
    }
    // Focusing a GL view drops the image focus, as FocusImageWidget does the other way round, so a
    // focus change made through these two leaves at most one kind focused.
    viewState.focusedImageWidget = nullptr;
    if (!set)
        emit UpdateComponentsSignal();
}

void BaseViewWidget::FocusInImageWidgetSlot(ImageWidget* view)
{
    FocusImageWidget(view, nullptr);
}

void BaseViewWidget::FocusImageWidget(ImageWidget* view, History::HistorySet* set)
{
    if (view == viewState.focusedImageWidget)
        return;
    Record(set);
    GLWidget* previous = viewState.focusedGLWidget;
    viewState.focusedGLWidget = nullptr;
    if (previous)
        previous->updateGL();
    viewState.focusedImageWidget = view;
    if (!set)
        emit UpdateComponentsSignal();
}

// Writes the pointer alone: no record, repaint or signal, and the image focus is not cleared.
void BaseViewWidget::SetFocusedGLWidgetQuietly(GLWidget* view)
{
    viewState.focusedGLWidget = view;
}

void BaseViewWidget::SetMouseMode(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetMouseMode(mode, true);
}

void BaseViewWidget::SetMouseModeQuietly(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetMouseMode(mode, false);
}

void BaseViewWidget::SetObjectMouseMode(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetObjectMouseMode(mode, true);
}

void BaseViewWidget::SetObjectMouseModeQuietly(int mode)
{
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->SetObjectMouseMode(mode, false);
}

void BaseViewWidget::SetViewDirection(int direction, bool record)
{
    GLWidget* view = viewState.focusedGLWidget;
    // Without a focused view, or with a locked one, the request is dropped silently.
    if (!view || IsViewLocked(view))
        return;
    view->TurnToDirection(direction, record);
}

void BaseViewWidget::SetViewDirectionNoJaws(int direction, bool record)
{
    GLWidget* view = viewState.focusedGLWidget;
    if (!view || IsViewLocked(view))
        return;
    view->TurnToDirectionNoJaws(direction, record);
}

void BaseViewWidget::Activate()
{
    if (firstActivationPending) {
        // The first reset is set-up, not a user step: its record is thrown away.
        History::HistorySet discarded;
        // Preparation comes before the reset on the first activation; later activations only
        // repaint. The local set keeps the reset's record away from the history manager.
        PrepareViews();
        ResetViews(&discarded);
        firstActivationPending = false;
    } else {
        RepaintViews();
    }
    // Applied after both branches, because the first one may have changed which view has the
    // focus.
    if (viewState.focusedGLWidget)
        viewState.focusedGLWidget->ApplyJawVisibility();
}

void BaseViewWidget::UpdateComponents()
{
    emit UpdateComponentsSignal();
}

// Expects viewState to hold the exchanged values already, since the colour factors are chosen from
// the stereo flag as it now reads.
void BaseViewWidget::OnHistoryLayoutStateExchanged(bool stereoChanged, Studies::Study* carriedStudy)
{
    if (stereoChanged) {
        OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions();
        if (viewState.stereo) {
            const ApplicationSettings::ApplicationSettings& s =
                ApplicationSettings::ApplicationSettings::Instance();
            // Scales settings to the range of colour factors: a value of 204 becomes 204 / 255 =
            // 0.8. Red has its own setting, while green and blue share the cyan one.
            gl->SetStereoColorFactors(s.maximumRedColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f,
                                      s.maximumCyanColorInStereoMode / 255.0f);
        } else {
            // Factors of 1 leave colours unchanged once stereo is off.
            gl->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
        }
        if (carriedStudy)
            carriedStudy->UpdateVertexBuffers();
    }
    emit UpdateComponentsSignal();
    RepaintViews();
    RepaintModelViews();
}

} // namespace Components
} // namespace Mivo
