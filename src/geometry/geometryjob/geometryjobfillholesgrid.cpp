// The middle surface laid as a grid over one half of the cut loop.
#include "geometry/geometryjob/geometryjobfillholes.h"

namespace Mivo {
namespace Geometry {

void GeometryJobFillHoles::FillShapeWithSurface(ClosedShape&, const Math::Plane&, const Math::Plane&) {}
void GeometryJobFillHoles::PrepareSurfacePointsForRow(const ClosedShape&, const Math::Plane&,
                                                      const Math::Plane&, int32_t)
{
}
void GeometryJobFillHoles::PrepareSurfacePointsForCol(const ClosedShape&, const Math::Plane&,
                                                      const Math::Plane&, int32_t)
{
}

} // namespace Geometry
} // namespace Mivo
