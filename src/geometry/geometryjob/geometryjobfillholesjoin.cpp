// Zipping the middle surface's outline to the rim loop.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"

namespace Mivo {
namespace Geometry {

void GeometryJobFillHoles::ConnectShapes(std::vector<VertexConnections>&, ClosedShape&, ClosedShape&,
                                         const Math::Plane&, const Math::Plane&)
{
}
void GeometryJobFillHoles::TriangulatePolygon(std::vector<VertexConnections>&, std::list<uint32_t>&) {}

} // namespace Geometry
} // namespace Mivo
