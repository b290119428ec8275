// The tooth values of the settings as the open scene hears of them.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void SceneStudyMembers::ToothValueChanged(int32_t tooth, double value)
{
    // No object, measurement or drawing of the scene depends on these values yet: nothing
    // is recomputed, recorded for undo or notified. The value is kept so that whatever comes
    // to use it starts from what the settings last said.
    reportedToothValues[tooth] = value;
}

} // namespace Geometry
} // namespace Mivo
