// The search region around a contour and the crease-weighted shortest path over the mesh.
#include "contours/toothcontour.h"

#include <cmath>
#include <queue>
#include <utility>

#include "brackets/bracket.h"
#include "contours/geometryobjecthelperdata.h"
#include "contours/meshwinding.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using Math::GeometryObjectPoint;

namespace {

DoublePoint PathVertexPosition(const Geometry::Vertex& v)
{
    return Math::InitDoublePointFromPoint(v.position);
}

// The corner of the point's face nearest to the point (a later corner only when strictly
// nearer); -1 when the face does not exist.
int64_t NearestCorner(const Geometry::GeometryObject& object, const GeometryObjectPoint& p)
{
    if (p.faceIndex >= object.GetFaceCount())
        return -1;
    const Geometry::Face& f = object.GetFaces()[p.faceIndex];
    const DoublePoint q = Math::InitDoublePointFromPoint(p.point);
    int64_t best = -1;
    double bestDistance = 0.0;
    for (uint32_t v : {f.a, f.b, f.c}) {
        if (v >= object.GetVertexCount())
            continue;
        const double d = Math::DoublePointLength(PathVertexPosition(object.GetVertices()[v]) - q);
        if (best < 0 || d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

// One search from start to end over the allowed vertices; the path's vertices after the
// start go to out. The next vertex is the unsettled one of least distance below 99999,
// ties to the lower index (the order of the candidate list).
bool RunSearch(GeometryObjectHelperData& data, const double* weights, uint32_t start, uint32_t end,
               std::vector<uint32_t>& out)
{
    Geometry::GeometryObject& object = *data.object;
    const Geometry::Vertex* vertices = object.GetVertices();
    std::vector<ShortestPathVertexData>& state = data.vertexData;
    const uint32_t count = static_cast<uint32_t>(state.size());
    using Entry = std::pair<float, uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    const auto relax = [&](uint32_t u) {
        if (u >= data.connections.size())
            return;
        const Geometry::VertexConnections& list = data.connections[u];
        const DoublePoint pu = PathVertexPosition(vertices[u]);
        for (uint32_t k = 0; k < list.count; ++k) {
            const uint32_t v = static_cast<uint32_t>(list.items[k]);
            if (v >= count || !state[v].allowed)
                continue;
            const double cost = double(state[u].distance) +
                                Math::DoublePointLength(PathVertexPosition(vertices[v]) - pu) * weights[v];
            if (double(state[v].distance) > cost) {
                state[v].previous = int32_t(u);
                state[v].distance = float(cost);
                if (!state[v].settled)
                    queue.emplace(state[v].distance, v);
            }
        }
    };
    state[start].settled = 1;
    state[start].distance = 0.0f;
    relax(start);
    bool reached = false;
    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        const uint32_t u = top.second;
        if (state[u].settled || top.first != state[u].distance || !(state[u].distance < 99999.0f))
            continue;
        if (u == end)
            reached = true;
        relax(u);
        state[u].settled = 1;
    }
    if (!reached)
        return false;
    std::vector<uint32_t> backwards;
    for (int64_t v = end; v != int64_t(start);) {
        if (v < 0 || backwards.size() > count)
            return false;
        backwards.push_back(uint32_t(v));
        v = state[size_t(v)].previous;
    }
    out.assign(backwards.rbegin(), backwards.rend());
    return true;
}

} // namespace

void ToothContour::SelectRegionAroundPoints(std::vector<int32_t>& region,
                                            const std::vector<GeometryObjectPoint>& list, bool record)
{
    if (list.empty() || !geometry)
        return;
    const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(list.front().typeCode);
    if (!object || !object->GetFaces() || !object->GetVertices())
        return;
    const DoublePoint c = GetPointsCenter(list);
    double spread = 0.0;
    for (const GeometryObjectPoint& p : list)
        spread = std::max(spread, Math::DoublePointLength(Math::InitDoublePointFromPoint(p.point) - c));
    const double radius = 2.0 * spread;
    const Geometry::Vertex* vertices = object->GetVertices();
    const Geometry::Face* faces = object->GetFaces();
    const uint32_t vertexCount = object->GetVertexCount();
    std::vector<uint8_t> marked(vertexCount, 0);
    for (uint32_t v = 0; v < vertexCount; ++v)
        marked[v] = Math::DoublePointLength(PathVertexPosition(vertices[v]) - c) < radius ? 1 : 0;
    region.clear();
    for (uint32_t f = 0; f < object->GetFaceCount(); ++f) {
        const Geometry::Face& face = faces[f];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            continue;
        if (!marked[face.a] || !marked[face.b] || !marked[face.c])
            continue;
        region.push_back(int32_t(f));
        if (record) {
            m_vRegionVertices.push_back(PathVertexPosition(vertices[face.a]));
            m_vRegionVertices.push_back(PathVertexPosition(vertices[face.b]));
            m_vRegionVertices.push_back(PathVertexPosition(vertices[face.c]));
        }
    }
}

void ToothContour::SelectRegionAroundContour(std::vector<int32_t>& region, bool record)
{
    const std::vector<GeometryObjectPoint> own = points;
    SelectRegionAroundPoints(region, own, record);
}

void ToothContour::FindPathOnAllModel(const std::vector<int32_t>&, std::vector<GeometryObjectPoint>& path,
                                      GeometryObjectHelperData* data, const GeometryObjectPoint& a,
                                      const GeometryObjectPoint& b)
{
    if (!data) {
        Utils::Log("ToothContour::FindPathOnAllModel starts");
        return;
    }
    Geometry::GeometryObject* object = data->object;
    const int32_t typeCode = points.empty() ? a.typeCode : points.front().typeCode;
    const bool usable = object && object->GetFaces() && object->GetVertices() &&
                        data->vertexData.size() >= object->GetVertexCount();
    int64_t start = usable ? NearestCorner(*object, a) : -1;
    int64_t end = usable ? NearestCorner(*object, b) : -1;
    const double* weights = usable ? data->PathWeights() : nullptr;
    std::vector<uint32_t> found;
    const bool ready = weights && start >= 0 && end >= 0;
    bool ok = ready && RunSearch(*data, weights, uint32_t(start), uint32_t(end), found);
    if (!ok) {
        Utils::Log("ToothContour::FindPathOnAllModel starts");
        if (!ready)
            return;
        for (ShortestPathVertexData& v : data->vertexData) {
            v = ShortestPathVertexData();
            v.allowed = 1;
        }
        ok = RunSearch(*data, weights, uint32_t(start), uint32_t(end), found);
        if (!ok)
            return;
    }
    const Geometry::Vertex* vertices = object->GetVertices();
    for (uint32_t v : found) {
        GeometryObjectPoint p;
        p.point = vertices[v].position;
        p.typeCode = typeCode;
        p.faceIndex = 0; // replaced by the projection of the path
        path.push_back(p);
    }
}

bool ToothContour::SetToothAxisFromContour(Brackets::Bracket* bracket) const
{
    if (!bracket || points.empty() || !geometry)
        return false;
    const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(points.front().typeCode);
    if (!object || !object->GetFaces())
        return false;
    const int32_t typeCode = points.front().typeCode;
    // The axis runs into the jaw, against the outward normals of the faces under the points;
    // on a jaw wound inwards the stored normals already point in.
    const double inwards = -double(MeshWinding::Sign(*object));
    DoublePoint d;
    for (const GeometryObjectPoint& p : points) {
        if (p.faceIndex >= object->GetFaceCount())
            continue;
        const Math::Vector& n = object->GetFaces()[p.faceIndex].normal;
        d += DoublePoint(inwards * n.x, inwards * n.y, inwards * n.z);
    }
    d.NormalizeDoublePoint();
    const DoublePoint c = GetPointsCenter(points);
    Brackets::BracketSettings& settings = bracket->GetSettings();
    GeometryObjectPoint first, second;
    first.typeCode = second.typeCode = typeCode;
    if (!bracket->IsMidPointDefined()) {
        const DoublePoint e = c + d;
        first.point = Math::Point(float(c.x), float(c.y), float(c.z));
        second.point = Math::Point(float(e.x), float(e.y), float(e.z));
        settings.SetAxisLine(first, second);
        settings.ExtendAxisLine();
        return true;
    }
    const auto mid = [](const Math::Point& x, const Math::Point& y) {
        return Math::Point((x.x + y.x) * 0.5f, (x.y + y.y) * 0.5f, (x.z + y.z) * 0.5f);
    };
    if (Brackets::Bracket::IsAnterior(bracket->GetBracketNr())) {
        first.point = mid(bracket->GetPlanePoint(0), bracket->GetPlanePoint(2));
        second.point = bracket->GetPlanePoint(1);
    } else {
        first.point = mid(bracket->GetPlanePoint(0), bracket->GetPlanePoint(3));
        second.point = mid(bracket->GetPlanePoint(1), bracket->GetPlanePoint(2));
    }
    settings.SetAxisLine(first, second);
    return true;
}

} // namespace Contours
} // namespace Mivo
