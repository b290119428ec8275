// Closing a boundary loop by an advancing front of small triangles.
#include "geometry/geometryjob/geometryjobfillholes.h"

namespace Mivo {
namespace Geometry {

void GeometryJobFillHoles::FillEdgesClosedShape(ClosedShape&) {}
void GeometryJobFillHoles::UpdateCornerValue(ClosedShape&, ClosedShape::iterator, CornerList&) {}
bool GeometryJobFillHoles::CanAddTriangle(const ClosedShape&, ClosedShape::const_iterator, const Math::Point&,
                                          bool) const
{
    return false;
}

} // namespace Geometry
} // namespace Mivo
