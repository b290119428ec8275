// The points at which the view's input handlers open the view's menus and turn the
// selection in the view plane. Until those are in place they answer "not handled", so the
// rest of the input works on its own.
#include "components/glwidget.h"

#include <QPoint>

namespace Mivo {
namespace Components {

// The tooth-distance context menu of a right press; true when it opened.
bool GLWidget::HookToothDistanceMenu(const QPoint&)
{
    return false;
}

// The cell context menu of a pick that chose nothing.
void GLWidget::HookCellMenu(const QPoint&) {}

// Shift+Alt and an arrow: the selected object (else the selected group) turns in the view
// plane by the given angle, as a new undo entry or merged into the newest one.
void GLWidget::HookSceneRotateSelection(float, bool) {}

} // namespace Components
} // namespace Mivo
