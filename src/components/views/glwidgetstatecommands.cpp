// The commands through which the layouts configure and steer a view: the study, the scene,
// the mouse modes, the camera, the jaws, the grid, the volume clip side and the directions.
// The undoable ones record the view state before they change it.
#include "components/views/glwidget.h"

#include "components/views/baseviewwidget.h"
#include "history/historycommandglwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/scenequeries.h"

namespace Mivo {
namespace Components {

// With a set, the state joins the caller's group of commands; without one, it becomes a command of
// its own in the history manager. Either way viewState is taken as it is now, so this has to run
// before the first change.
void GLWidget::RecordViewStateInto(History::HistorySet* set)
{
    if (set) {
        AddViewStateCommand(set);
        return;
    }
    History::HistoryManager::Instance().AddCommand(
        new History::Components::HistoryCommandGLWidget(nullptr, 0, this, viewState));
}

// A null study is stored and the view repainted, but direction and mouse modes stay as they were.
// For a real study a negative direction means the view's default one, and both mouse modes go back
// to 1.
void GLWidget::SetStudy(Studies::Study* value, int direction)
{
    SetStudyPointer(value);
    if (!value) {
        update();
        return;
    }
    SetViewDirection(direction < 0 ? defaultViewDirection : direction, true);
    viewState.mouseMode = 1;
    viewState.objectMouseMode = 1;
}

void GLWidget::SetMouseMode(int mode, bool record)
{
    int next = mode;
    if (mode == viewState.mouseMode) {
        // Choosing the current mode again switches picking off and keeps every other mode.
        if (mode != 6)
            return;
        next = 0;
    }
    // Without recording the mode is switched silently: no history entry and no repaint.
    if (record) {
        RecordViewState(nullptr);
        viewState.mouseMode = next;
        update();
    } else {
        viewState.mouseMode = next;
    }
}

void GLWidget::SetObjectMouseMode(int mode, bool record)
{
    if (record)
        RecordViewState(nullptr);
    // Here choosing any current mode again switches it off, unlike SetMouseMode(), where only mode
    // 6 does so: 2 chosen while 2 is set gives 0.
    viewState.objectMouseMode = mode == viewState.objectMouseMode ? 0 : mode;
    update();
}

void GLWidget::SetCameraZYX(Math::Point translation, Math::Point angles, float zoom, History::HistorySet* set)
{
    RecordViewStateInto(set);
    viewState.translation = translation;
    viewState.zoom = zoom;
    Math::Matrix rotation;
    // Rotations do not commute, so this order is part of the meaning of the angles. The same three
    // angles given to SetCamera(), which turns X, Y, Z, generally yield another view.
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    viewState.rotation = rotation;
    if (!set)
        update();
}

void GLWidget::SetCamera(Math::Point translation, Math::Point angles, float zoom, History::HistorySet* set)
{
    RecordViewStateInto(set);
    viewState.translation = translation;
    Math::Matrix rotation;
    rotation.RotateX(angles.x);
    rotation.RotateY(angles.y);
    rotation.RotateZ(angles.z);
    viewState.rotation = rotation;
    // Zero or a negative zoom asks for a fit to the scene, which runs once the new translation and
    // rotation are in place. SetCameraZYX() has no such case and stores the zoom as given.
    if (zoom > 0.0f)
        viewState.zoom = zoom;
    else
        FitToScene();
    // Within a set the repaint is left to the caller.
    if (!set)
        update();
}

void GLWidget::ApplyJawVisibility()
{
    // The scene's grid follows its own flag; the view's grid switch is only stored.
    OpenGL::ApplyJawsToScene(GetViewGeometry(), viewState.showUpperJaw, viewState.showLowerJaw);
}

void GLWidget::SetJawsShown(bool upper, bool lower, History::HistorySet* set)
{
    RecordViewStateInto(set);
    viewState.showUpperJaw = upper;
    viewState.showLowerJaw = lower;
    // The scene is given the flags from viewState, so both must be stored before this call.
    ApplyJawVisibility();
    if (set)
        return;
    update();
    if (!IsUpdating() && owner)
        owner->UpdateComponents();
}

// Changes the flags and the scene without a history entry, a repaint or a notice to the owner; a
// caller that needs any of these has to see to it.
void GLWidget::SetJawsShownQuietly(bool upper, bool lower)
{
    viewState.showUpperJaw = upper;
    viewState.showLowerJaw = lower;
    ApplyJawVisibility();
}

void GLWidget::SetShowGrid(bool value, History::HistorySet* set)
{
    RecordViewStateInto(set);
    viewState.showGrid = value;
    // Repaints even within a set, unlike SetJawsShown(); only the owner's update is held back
    // then.
    update();
    if (!set && !IsUpdating() && owner)
        owner->UpdateComponents();
}

void GLWidget::SetVolumeClipSide(int side, History::HistorySet* set)
{
    // Checked before recording, so that choosing the current side leaves no empty step in the
    // history.
    if (side == viewState.volumeClipSide)
        return;
    RecordViewStateInto(set);
    viewState.volumeClipSide = side;
    // The side matters only where the volume is drawn; without an owner, or with the volume hidden
    // in this view, there is no repaint here.
    if (owner && owner->IsVolumeShown(this))
        update();
}

// A locked view ignores the call before anything is recorded. Within a set the owner still learns
// the new direction, but its UpdateComponents() is left out; without a set the owner is told first
// and updated afterwards.
void GLWidget::SetViewDirectionRecorded(int direction, History::HistorySet* set)
{
    if (owner && owner->IsViewLocked(this))
        return;
    if (set) {
        RecordViewState(set);
        SetViewDirection(direction, false);
        if (owner)
            owner->OnViewDirectionSet(direction, this);
        return;
    }
    RecordViewState(nullptr);
    SetViewDirection(direction, true);
    if (owner) {
        owner->OnViewDirectionSet(direction, this);
        owner->UpdateComponents();
    }
}

// The direction is set and reported to the owner in either case; record decides both the history
// entry and the owner's UpdateComponents(). The lock is checked first, so a locked view gets no
// history entry.
void GLWidget::TurnToDirection(int direction, bool record)
{
    if (owner && owner->IsViewLocked(this))
        return;
    if (record)
        RecordViewState(nullptr);
    SetViewDirection(direction, true);
    if (owner) {
        owner->OnViewDirectionSet(direction, this);
        if (record)
            owner->UpdateComponents();
    }
}

void GLWidget::TurnToDirectionNoJaws(int direction, bool record)
{
    if (owner && owner->IsViewLocked(this))
        return;
    if (record)
        RecordViewState(nullptr);
    SetViewDirectionNoJaws(direction);
    if (owner) {
        owner->OnViewDirectionSet(direction, this);
        if (record)
            owner->UpdateComponents();
    }
}

// While an update is in progress the owner is not called, so a run of changes does not refresh it
// each time.
void GLWidget::NotifyViewStateChanged()
{
    if (!IsUpdating() && owner)
        owner->UpdateComponents();
}

} // namespace Components
} // namespace Mivo
