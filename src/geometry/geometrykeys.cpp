#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// The bracket tool's keys act in its first state only; the tool is not part of the
// scene yet.
void Geometry::OnKeyUp() {}

void Geometry::OnKeyDown() {}

void Geometry::OnKeyLeft() {}

void Geometry::OnKeyRight() {}

void Geometry::OnKeyTab() {}

} // namespace Geometry
} // namespace Mivo
