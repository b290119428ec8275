#include "contours/geometryobjecthelperdata.h"

#include <algorithm>
#include <cmath>

#include "contours/meshwinding.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/doubleplane.h"
#include "math/planecoefficients.h"
#include "math/vector.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

// A face whose normal leans more than about 75 degrees from the region's mean normal
// stands upright to the region's side.
constexpr double kUprightWall = 0.26;
// The concavity display leaves out faces of at most this area (mm^2).
constexpr float kDisplayFaceAreaLimit = 0.01f;

} // namespace

GeometryObjectHelperData::GeometryObjectHelperData(Geometry::GeometryObject* object_)
    : object(object_), pool(10000000)
{
    if (!object)
        return;
    try {
        connections.resize(object->GetVertexCount());
    } catch (const std::bad_alloc&) {
        connections.clear();
        return;
    }
    for (Geometry::VertexConnections& list : connections)
        list.pool = &pool;
    if (!object->BuildVertexNeighbourTable(connections))
        Utils::Log("GeometryObjectHelperData::GeometryObjectHelperData memory error");
}

GeometryObjectHelperData::~GeometryObjectHelperData()
{
    vertexData.clear();
    // The lists point into the pool; they go before it.
    connections.clear();
}

float GeometryObjectHelperData::CreaseFaceAreaLimit(const Geometry::GeometryObject& object)
{
    const Geometry::Face* faces = object.GetFaces();
    const Geometry::Vertex* vertices = object.GetVertices();
    const uint32_t count = object.GetVertexCount();
    if (!faces || !vertices)
        return kDisplayFaceAreaLimit;
    std::vector<float> areas;
    areas.reserve(object.GetFaceCount());
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const Geometry::Face& f = faces[j];
        if (f.a >= count || f.b >= count || f.c >= count)
            continue;
        const Math::Point& pa = vertices[f.a].position;
        const Math::Point& pb = vertices[f.b].position;
        const Math::Point& pc = vertices[f.c].position;
        areas.push_back(Math::Vector(pb - pa).CrossProduct(pc - pb).Length() * 0.5f);
    }
    if (areas.empty())
        return kDisplayFaceAreaLimit;
    const auto middle = areas.begin() + std::ptrdiff_t(areas.size() / 2);
    std::nth_element(areas.begin(), middle, areas.end());
    return std::min(kDisplayFaceAreaLimit, *middle / 10.0f);
}

int GeometryObjectHelperData::Winding()
{
    if (!object)
        return 1;
    if (winding == 0 || windingRevision != object->GetMeshRevision()) {
        winding = MeshWinding::Sign(*object);
        windingRevision = object->GetMeshRevision();
    }
    return winding;
}

const double* GeometryObjectHelperData::PathWeights()
{
    if (!object || !object->GetFaces() || !object->GetVertices())
        return nullptr;
    const uint32_t count = object->GetVertexCount();
    if (ownWeights.size() != count) {
        // The display's concavity leaves out the faces below a fixed area, which on a fine
        // scan are nearly all of them: its creases come out flat and a path wanders across
        // them. The search leaves out the faces below a tenth of the median instead, so that
        // a fine mesh weighs its creases as a coarser copy of the same jaw does; on a coarse
        // mesh that is the display's own limit and its values are shared.
        const float limit = CreaseFaceAreaLimit(*object);
        if (limit >= kDisplayFaceAreaLimit) {
            if (!object->ShowConcavity() || object->GetConcavityCount() < count)
                return nullptr;
            const double* shown = object->GetConcavityValues();
            ownWeights.assign(shown, shown + count);
        } else if (!object->ComputeConcavityValues(limit, ownWeights) || ownWeights.size() != count) {
            ownWeights.clear();
            Utils::Log("GeometryObjectHelperData::PathWeights memory error");
            return nullptr;
        }
        turnedWeights.clear();
    }
    const double* values = ownWeights.data();
    // The values take a fold for a valley when the neighbour face's far corner stands above
    // the face along its stored normal. On a jaw as the import stores it (wound inwards) the
    // real creases, the gum line round a crown's foot among them, come out cheap and the
    // rounded crown tops dear, which is what a contour round a crown wants. A mesh wound
    // outwards gets them turned so that it prefers the same folds.
    if (Winding() < 0)
        return values;
    if (turnedWeights.size() != count) {
        // A value c comes from the vertex's mean fold angle v as p = 0.5 - v / largest,
        // stretched to p + 10 p (p - 0.5) above 0.5. Turning the faces negates v: p becomes
        // 1 - p.
        turnedWeights.resize(count);
        for (uint32_t v = 0; v < count; ++v) {
            const double c = values[v];
            const double p = c > 0.5 ? (4.0 + std::sqrt(16.0 + 40.0 * c)) / 20.0 : c;
            const double q = 1.0 - p;
            turnedWeights[v] = q > 0.5 ? q + 10.0 * q * (q - 0.5) : q;
        }
    }
    return turnedWeights.data();
}

bool GeometryObjectHelperData::ClearShortestPathVertexDat(const std::vector<int32_t>& region)
{
    if (!object)
        return false;
    const uint32_t count = object->GetVertexCount();
    try {
        vertexData.assign(count, ShortestPathVertexData());
    } catch (const std::bad_alloc&) {
        vertexData.clear();
    }
    if (vertexData.size() < count) {
        Utils::Log("GeometryObjectHelperData::ClearShortestPathVertexDat memory error");
        return false;
    }
    const Geometry::Face* faces = object->GetFaces();
    const uint32_t faceCount = object->GetFaceCount();
    if (!faces)
        return true;
    for (int32_t f : region) {
        if (f < 0 || uint32_t(f) >= faceCount)
            continue;
        for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
            if (v < count)
                vertexData[v].allowed = 1;
    }
    return true;
}

void GeometryObjectHelperData::ExcludeFacesTurnedAway(const std::vector<int32_t>& region, bool wholeObject)
{
    if (!object || !object->GetFaces())
        return;
    const Geometry::Face* faces = object->GetFaces();
    const uint32_t faceCount = object->GetFaceCount();
    const uint32_t count = uint32_t(std::min<size_t>(vertexData.size(), object->GetVertexCount()));
    // Stored normals and the mean of them share the stored winding, so the test holds for
    // a jaw wound either way.
    DoublePoint mean;
    for (int32_t f : region)
        if (f >= 0 && uint32_t(f) < faceCount)
            mean += DoublePoint(faces[f].normal.x, faces[f].normal.y, faces[f].normal.z);
    if (Math::DoublePointLength(mean) <= 0.0)
        return;
    mean.NormalizeDoublePoint();
    // Per vertex: 1 on a face turned away (the base), 2 on a wall standing nearly upright to
    // the region's side. Such a wall that reaches down to the base is the side of the scan
    // itself; the fold along its top is the sharpest ridge of the mesh and, as crease weights
    // go, the cheapest way of all, so a path round a tooth near the end of the scan would
    // run along it instead of round the crown. A crown's own walls meet the base nowhere.
    std::vector<uint8_t> kind(count, 0);
    const auto classify = [&](uint32_t f) {
        const Geometry::Face& face = faces[f];
        const DoublePoint n(face.normal.x, face.normal.y, face.normal.z);
        const double length = Math::DoublePointLength(n);
        const double along = Math::DoublePointDotProduct(n, mean);
        const uint8_t value = along < -0.5 * length ? 1 : along < kUprightWall * length ? 2 : 0;
        if (!value)
            return;
        for (uint32_t v : {face.a, face.b, face.c})
            if (v < count && kind[v] != 1)
                kind[v] = value;
    };
    if (wholeObject) {
        for (uint32_t f = 0; f < faceCount; ++f)
            classify(f);
    } else {
        for (int32_t f : region)
            if (f >= 0 && uint32_t(f) < faceCount)
                classify(uint32_t(f));
    }
    std::vector<uint32_t> front;
    for (uint32_t v = 0; v < count; ++v)
        if (kind[v] == 1) {
            vertexData[v].allowed = 0;
            front.push_back(v);
        }
    while (!front.empty()) {
        const uint32_t u = front.back();
        front.pop_back();
        if (u >= connections.size())
            continue;
        const Geometry::VertexConnections& list = connections[u];
        for (uint32_t k = 0; k < list.count; ++k) {
            const uint32_t v = uint32_t(list.items[k]);
            if (v < count && kind[v] == 2) {
                kind[v] = 1;
                vertexData[v].allowed = 0;
                front.push_back(v);
            }
        }
    }
}

void GeometryObjectHelperData::ExcludeBelowPointsPlane(const Math::Point&, const Math::Point& r1,
                                                       const Math::Point& p, const Math::Point& q)
{
    if (!object || !object->GetVertices())
        return;
    const DoublePoint dp = Math::InitDoublePointFromPoint(p);
    Math::DoublePlane plane;
    plane.SetDoublePlaneFromPoints(dp, Math::InitDoublePointFromPoint(q), Math::InitDoublePointFromPoint(r1));
    const DoublePoint n = plane.normal;
    Math::DoublePlane moved;
    moved.SetDoublePlaneFromPointAndNormal(dp - n * 1.5, n);
    const Geometry::Vertex* vertices = object->GetVertices();
    const size_t count = std::min<size_t>(vertexData.size(), object->GetVertexCount());
    for (size_t v = 0; v < count; ++v) {
        if (vertexData[v].allowed &&
            !moved.IsDoublePointAbovePlane(Math::InitDoublePointFromPoint(vertices[v].position),
                                           Math::kPlaneSideTolerance))
            vertexData[v].allowed = 0;
    }
}

void GeometryObjectHelperData::ExcludeBracketArea(const Math::Point& r0, const Math::Point& r1,
                                                  const Math::Point toothPoints[4])
{
    if (!object || !object->GetVertices())
        return;
    const DoublePoint t0 = Math::InitDoublePointFromPoint(toothPoints[0]);
    const DoublePoint t1 = Math::InitDoublePointFromPoint(toothPoints[1]);
    const DoublePoint t2 = Math::InitDoublePointFromPoint(toothPoints[2]);
    const DoublePoint t3 = Math::InitDoublePointFromPoint(toothPoints[3]);
    const DoublePoint dr0 = Math::InitDoublePointFromPoint(r0);
    const DoublePoint dr1 = Math::InitDoublePointFromPoint(r1);
    Math::DoublePlane p0;
    p0.SetDoublePlaneFromPoints(t2, dr1, t3);
    const DoublePoint normal = p0.normal;
    const DoublePoint m = (t0 + t1) * 0.5;
    Math::DoublePlane s;
    s.SetDoublePlaneFromPoints(m, m + normal, m + (dr0 - dr1));
    const double a = std::min(s.GetDoublePlanePointDistance(t2), s.GetDoublePlanePointDistance(t3)) - 1.0;
    if (a < 0.0)
        return;
    const double b = Math::DoublePointLength(t0 - t1) * 0.5 - 1.0;
    const double a2 = a * a, b2 = b * b;
    const Geometry::Vertex* vertices = object->GetVertices();
    const size_t count = std::min<size_t>(vertexData.size(), object->GetVertexCount());
    for (size_t v = 0; v < count; ++v) {
        if (!vertexData[v].allowed)
            continue;
        const DoublePoint x = Math::InitDoublePointFromPoint(vertices[v].position);
        const double ds = s.GetDoublePlanePointDistance(x);
        const double d0 = p0.GetDoublePlanePointDistance(x);
        if (a2 * (1.0 - d0 * d0 / b2) > ds * ds && d0 * d0 < b2 * (1.0 - ds * ds / a2))
            vertexData[v].allowed = 0;
    }
}

} // namespace Contours
} // namespace Mivo
