#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// Placeholders until the placement along the arch is written.
void Geometry::PlaceBracketsOnArch(bool, bool, History::HistorySet*) {}
void Geometry::ShowBracketsOnWires(bool, History::HistorySet*) {}
void Geometry::ThreadPlaceBracketsOnArch() {}

} // namespace Geometry
} // namespace Mivo
