// The scene's side of the macro programs: the macro measuring mode, the section side and
// the view camera that a macro step records and applies.
#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

void Geometry::SetMacroMeasurementMode(History::HistorySet* set)
{
    StartToolMode24(set);
}

void Geometry::ToggleLastSectionSide(History::HistorySet* set)
{
    InverseSection(set);
}

void Geometry::GetViewCamera(Math::Point* translation, Math::Point* rotation, float* scale)
{
    GetActiveViewCamera(translation, rotation, scale);
}

} // namespace Geometry
} // namespace Mivo
