#include "brackets/nearfacewalk.h"

#include <algorithm>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

namespace Mivo {
namespace Brackets {

namespace {

// Far more than the rounding of the surface tests' side decisions, far less than a cell.
constexpr float kGridSlack = 0.01f;

} // namespace

bool NearFaceWalk::gridWalk = true;

NearFaceWalk::NearFaceWalk(Geometry::GeometryObject& tooth_, const std::list<int32_t>& nearFaces,
                           bool flipped_)
    : tooth(tooth_), flipped(flipped_), all(nearFaces.begin(), nearFaces.end()),
      // The near list is filled by a walk in face order, and the grid answers in face order
      // too, so the filtered list keeps the order of the full walk. A list in any other
      // order is walked in full.
      ordered(std::is_sorted(all.begin(), all.end()))
{
}

const std::vector<int32_t>& NearFaceWalk::AlongLine(const Math::Point& p, const Math::Vector& d)
{
    if (!gridWalk || !ordered)
        return all;
    if (member.empty()) {
        member.assign(tooth.GetFaceCount(), 0);
        for (int32_t index : all) {
            if (index >= 0 && uint32_t(index) < member.size())
                member[size_t(index)] = 1;
        }
    }
    tooth.GetGridFacesAlongLine(p, d, kGridSlack, found);
    result.clear();
    for (int32_t index : found) {
        if (index >= 0 && uint32_t(index) < member.size() && member[size_t(index)])
            result.push_back(index);
    }
    return result;
}

bool NearFaceWalk::GetCorners(int32_t index, Corners& out) const
{
    if (index < 0 || uint32_t(index) >= tooth.GetFaceCount())
        return false;
    const uint32_t vertexCount = tooth.GetVertexCount();
    const Geometry::Face& face = tooth.GetFaces()[index];
    if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
        return false;
    const Geometry::Vertex* vertices = tooth.GetVertices();
    out.a = vertices[face.a].position;
    out.b = vertices[flipped ? face.c : face.b].position;
    out.c = vertices[flipped ? face.b : face.c].position;
    out.normal = flipped ? face.normal.GetNegated() : face.normal;
    return true;
}

bool NearFaceWalk::IsFlipped(const Geometry::GeometryObject& tooth)
{
    return tooth.GetSignedVolume() > 0.0;
}

void NearFaceWalk::FacesNear(Geometry::GeometryObject& tooth, const Math::Point& centre, float radius,
                             std::vector<int32_t>& faces)
{
    faces.clear();
    if (gridWalk) {
        const Math::Point r(radius, radius, radius);
        tooth.GetGridFacesInBox(centre - r, centre + r, kGridSlack, faces);
        return;
    }
    faces.reserve(tooth.GetFaceCount());
    for (uint32_t i = 0; i < tooth.GetFaceCount(); ++i)
        faces.push_back(int32_t(i));
}

} // namespace Brackets
} // namespace Mivo
