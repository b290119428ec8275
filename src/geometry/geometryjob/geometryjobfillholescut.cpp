// Cutting the largest boundary loop along the chord between the first two picks.
#include "geometry/geometryjob/geometryjobfillholes.h"

namespace Mivo {
namespace Geometry {

void GeometryJobFillHoles::FillLargestShapes(ClosedShapeList&, bool) {}
void GeometryJobFillHoles::ReplaceChordByDetour(ClosedShape&) {}
void GeometryJobFillHoles::AddWallFace(const ShapeEdge&) {}

} // namespace Geometry
} // namespace Mivo
