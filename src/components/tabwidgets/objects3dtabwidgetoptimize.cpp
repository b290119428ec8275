#include "components/tabwidgets/objects3dtabwidget.h"

namespace Mivo {
namespace Components {

void Objects3DTabWidget::OptimizationActionTriggered() {}

} // namespace Components
} // namespace Mivo
