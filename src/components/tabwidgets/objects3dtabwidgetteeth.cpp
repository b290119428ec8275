#include "components/tabwidgets/objects3dtabwidget.h"

namespace Mivo {
namespace Components {

void Objects3DTabWidget::AsignObjectAsToothActionTriggered() {}

void Objects3DTabWidget::ResetAssignToothDialog()
{
    offeredTeeth.clear();
    for (int32_t index = 0; index < 32; ++index)
        offeredTeeth.push_back(index);
}

void Objects3DTabWidget::AddPhantomToothActionTriggered() {}

} // namespace Components
} // namespace Mivo
