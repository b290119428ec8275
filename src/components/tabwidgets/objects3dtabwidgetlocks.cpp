#include "components/tabwidgets/objects3dtabwidget.h"

namespace Mivo {
namespace Components {

void Objects3DTabWidget::UpdateLockIcons() {}
void Objects3DTabWidget::ObjectMovementsLockActionTriggered() {}
void Objects3DTabWidget::ObjectGroupingLockActionTriggered() {}
void Objects3DTabWidget::ToggleSelectedObjectMovementLock() {}
void Objects3DTabWidget::UploadActionTriggered() {}
void Objects3DTabWidget::UploadWithScanBodiesActionTriggered() {}

} // namespace Components
} // namespace Mivo
