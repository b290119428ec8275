// The points at which the view's input handlers hand a press, a drag, a release, a key or
// a wheel step to the scene and to the view's menus. Until the scene side of each is in
// place they answer "not handled", so the camera navigation works on its own.
#include "components/glwidget.h"

#include <QPoint>

namespace Mivo {
namespace Components {

// The point and tool tests of a press (gingiva alphas, point editing, superimposition and
// object points, view lines); true when one of them took the press.
bool GLWidget::HookScenePress(float, float)
{
    return false;
}

// The object-mode and appliance tests of a left press; true when a scene drag was armed.
bool GLWidget::HookSceneLeftPress(float, float, int, int)
{
    return false;
}

// The rotation pivot under the pointer (the nearer of a model point and a volume point),
// in scene coordinates; false when nothing is hit.
bool GLWidget::HookPickPivot(float, float, Math::Point*)
{
    return false;
}

// The tooth-distance context menu; true when it opened.
bool GLWidget::HookToothDistanceMenu(const QPoint&)
{
    return false;
}

// The pick of a right press or a pick-mode press: candidates, selection, depth arbitration
// and the picking signals; true when the press was used.
bool GLWidget::HookScenePick(float, float, int, int)
{
    return false;
}

// The cell context menu of a pick that chose nothing.
void GLWidget::HookCellMenu(const QPoint&) {}

// The scene refreshes its modifier keys from the process-wide record.
void GLWidget::HookSceneModifiersChanged() {}

// The scene's point and tool drags of a move; true when one applied.
bool GLWidget::HookScenePointDrags(float, float)
{
    return false;
}

// The appliance, manipulator, selection and picture-overlay drags.
void GLWidget::HookSceneDragMove(int, int) {}

// The hover cursor of a move that no drag took; the hot spots are the last rule.
void GLWidget::HookHoverCursor(float, float, const QPoint& position)
{
    SetHotSpotCursor(position);
}

// Alt and the wheel over a handle of the selection step it; true when it applied.
bool GLWidget::HookSceneWheel(float, float, int)
{
    return false;
}

// The finishing steps of the scene at a release (finish signals, attachment reglue, the
// object-mode finishing, the drag history and the gingiva alphas).
void GLWidget::HookSceneRelease() {}

// A double click on a tooth adds an attachment; on an attachment it edits it.
void GLWidget::HookSceneDoubleClick(float, float) {}

// Up, Down, Left, Right and Tab go to the scene's key operations.
void GLWidget::HookSceneKey(int) {}

// Control+Alt and an arrow: the selection moves by the given translation.
void GLWidget::HookSceneTranslateSelection(const Math::Matrix&, bool) {}

// Shift+Alt and an arrow: the selection turns in the view plane.
void GLWidget::HookSceneRotateSelection(float, bool) {}

} // namespace Components
} // namespace Mivo
