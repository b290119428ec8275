// Connections, boundary loops, rim clean-up and smoothing of the hole-filling job.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"

namespace Mivo {
namespace Geometry {

void GeometryJobFillHoles::BuildConnections(std::vector<VertexConnections>&, const Face*, uint32_t) {}
void GeometryJobFillHoles::RebuildConnections(std::vector<VertexConnections>&) {}
void GeometryJobFillHoles::FindSingleEdges(std::vector<VertexConnections>&, ShapeEdgeList&) {}
void GeometryJobFillHoles::RemoveRimFaces(std::vector<VertexConnections>&, ShapeEdgeList&, double) {}
void GeometryJobFillHoles::RemoveSmallEdges(std::vector<VertexConnections>&) {}
void GeometryJobFillHoles::RemoveSharpFaces(std::vector<VertexConnections>&) {}
void GeometryJobFillHoles::FindClosedShapes(ShapeEdgeList&, ClosedShapeList&) {}
Math::Vector GeometryJobFillHoles::CalculateInwardDirection(const ClosedShape&,
                                                            ClosedShape::const_iterator) const
{
    return Math::Vector();
}
double GeometryJobFillHoles::CalculateCornerValue(const ShapeEdge&, const ShapeEdge&) const
{
    return 0.0;
}
std::vector<uint32_t> GeometryJobFillHoles::GetEdgeFaces(const std::vector<VertexConnections>&, uint32_t,
                                                         uint32_t) const
{
    return {};
}
void GeometryJobFillHoles::SmoothVertices(int) {}

} // namespace Geometry
} // namespace Mivo
