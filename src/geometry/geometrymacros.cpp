// The scene's side of the macro programs: the macro measuring mode, the section side and
// the view camera that a macro step records and applies.
#include "geometry/geometry.h"
#include "geometry/scenesections.h"
#include "geometry/scenetoolmodes.h"

namespace Mivo {
namespace Geometry {

void SceneMeasurementsMembers::SetMacroMeasurementMode(History::HistorySet* set)
{
    Self().ToolModes().StartToolMode24(set);
}

void SceneMeasurementsMembers::ToggleLastSectionSide(History::HistorySet* set)
{
    Self().Sections().InverseSection(set);
}

void SceneMeasurementsMembers::GetViewCamera(Math::Point* translation, Math::Point* rotation, float* scale)
{
    Self().GetActiveViewCamera(translation, rotation, scale);
}

} // namespace Geometry
} // namespace Mivo
