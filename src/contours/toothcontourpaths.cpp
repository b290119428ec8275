// The search region around a contour and the crease-weighted shortest path over the mesh.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <functional>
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

// A way round the far side of a crown is searched again inside the ellipse round its two
// ends that stands this share of the chord plus this reach (mm) out from the chord's middle.
constexpr double kEllipseShare = 0.15;
constexpr double kEllipseReach = 0.6;
// A way that goes back along the way to its start for more than this (mm), up towards the
// crowns, is searched again outside a tube of this radius (mm) round the retraced stretch.
constexpr double kLongestSpur = 1.5;
constexpr double kSpurTube = 0.3;
// How far (mm) such a spur's tip must stand above its foot, towards the crowns.
constexpr double kSpurRise = 1.0;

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
        // Settled, the end's distance and way back are final: nothing after it can shorten them.
        if (u == end) {
            reached = true;
            state[u].settled = 1;
            break;
        }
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

void ToothContour::FindPathOnAllModel(const std::vector<int32_t>& region,
                                      std::vector<GeometryObjectPoint>& path, GeometryObjectHelperData* data,
                                      const GeometryObjectPoint& a, const GeometryObjectPoint& b)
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
    // What the caller allowed, before the search marks its vertices.
    std::vector<uint8_t> callerAllowed;
    if (ready) {
        callerAllowed.resize(data->vertexData.size());
        for (size_t v = 0; v < callerAllowed.size(); ++v)
            callerAllowed[v] = data->vertexData[v].allowed;
    }
    // Beyond the region: everything on the region's own side of the object (never over the
    // base of a closed scan), inside it what the caller allowed; with a filter, only the
    // vertices it keeps.
    const auto allowBeyondRegion = [&](const std::function<bool(uint32_t)>& keep) {
        std::vector<uint8_t> inRegion(data->vertexData.size(), 0);
        const Geometry::Face* faces = object->GetFaces();
        for (int32_t f : region)
            if (f >= 0 && uint32_t(f) < object->GetFaceCount())
                for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                    if (v < inRegion.size())
                        inRegion[v] = 1;
        for (ShortestPathVertexData& v : data->vertexData) {
            v = ShortestPathVertexData();
            v.allowed = 1;
        }
        data->ExcludeFacesTurnedAway(region, true);
        for (uint32_t v = 0; v < uint32_t(inRegion.size()); ++v)
            if ((inRegion[v] && !callerAllowed[v]) || (keep && !keep(v)))
                data->vertexData[v].allowed = 0;
        data->vertexData[size_t(start)].allowed = 1;
        data->vertexData[size_t(end)].allowed = 1;
    };
    bool ok = ready && RunSearch(*data, weights, uint32_t(start), uint32_t(end), found);
    if (!ok) {
        Utils::Log("ToothContour::FindPathOnAllModel starts");
        if (!ready)
            return;
        // The region does not join the two points (round a narrow crown whose contact with
        // the neighbour climbs above the region, the only way across runs over the contact):
        // beyond the region on its own side, then over the whole object.
        allowBeyondRegion(nullptr);
        ok = RunSearch(*data, weights, uint32_t(start), uint32_t(end), found);
        if (!ok) {
            for (ShortestPathVertexData& v : data->vertexData) {
                v = ShortestPathVertexData();
                v.allowed = 1;
            }
            ok = RunSearch(*data, weights, uint32_t(start), uint32_t(end), found);
        }
        if (!ok)
            return;
    }
    const Geometry::Vertex* vertices = object->GetVertices();
    // A way round the far side of the crown (when the contact between two narrow crowns
    // climbs above the region, the way from one corner to the next on that side goes round
    // the crown's other side instead) passes the centre of the points, seen along the
    // region's normal from the chord between its two ends. It is searched again inside a
    // narrow ellipse round the two ends, beyond the region too, which lets it over the
    // contact; the first way stays when none is found there. A way that bulges outwards,
    // round a corner of the crown, is left as it is.
    const DoublePoint normal = GetRegionNormal(region, object);
    if (Math::DoublePointLength(normal) > 0.0 && points.size() >= 3) {
        const DoublePoint pa = PathVertexPosition(vertices[start]), pb = PathVertexPosition(vertices[end]);
        const auto flat = [&normal](const DoublePoint& d) {
            return d - normal * Math::DoublePointDotProduct(d, normal);
        };
        const DoublePoint chord = flat(pb - pa);
        const double length = Math::DoublePointLength(chord);
        // Off the chord towards the centre, as a distance from the chord's line.
        const auto inwards = [&](const DoublePoint& p) {
            const DoublePoint d = flat(p - pa);
            return d - chord * (Math::DoublePointDotProduct(d, chord) / (length * length));
        };
        const DoublePoint towardCentre = length > 0.0 ? inwards(GetPointsCenter(points)) : DoublePoint();
        const double centreDistance = Math::DoublePointLength(towardCentre);
        double farthest = 0.0;
        if (centreDistance > 0.0)
            for (uint32_t v : found)
                farthest = std::max(farthest, Math::DoublePointDotProduct(
                                                  inwards(PathVertexPosition(vertices[v])), towardCentre) /
                                                  centreDistance);
        if (centreDistance > 0.0 && farthest > centreDistance) {
            const double reach = 2.0 * std::hypot(0.5 * length, kEllipseShare * length + kEllipseReach);
            allowBeyondRegion([&](uint32_t v) {
                const DoublePoint p = PathVertexPosition(vertices[v]);
                return Math::DoublePointLength(flat(p - pa)) + Math::DoublePointLength(flat(p - pb)) <= reach;
            });
            std::vector<uint32_t> near;
            if (RunSearch(*data, weights, uint32_t(start), uint32_t(end), near))
                found.swap(near);
        }
    }
    // A way that leaves its start back along the way that came to it (a pick at the top of
    // the crease up the contact between two touching crowns: the way on down the other side
    // costs more than going back down and across lower) makes a spur, which the refinement
    // cuts off, and the contour then misses the pick by the spur's length. When the retraced
    // stretch is long and climbs towards the crowns, the way is searched again outside a tube
    // round it (the pick's surroundings excepted), so that it goes on over the pick; the first
    // way stays when none is found there. A pick beside the crease on the gum makes a spur
    // down the gum, which the refinement rightly cuts off. The way that closes the contour is
    // looked at against the first way too, at the first pick.
    const DoublePoint up = normal * double(data->Winding());
    const auto searchOverTip = [&](uint32_t tip, const std::vector<uint32_t>& retraced) {
        if (retraced.empty() || Math::DoublePointLength(up) <= 0.0)
            return;
        const DoublePoint tipAt = PathVertexPosition(vertices[tip]);
        double spur = 0.0;
        DoublePoint at = tipAt;
        std::vector<DoublePoint> tube;
        for (uint32_t v : retraced) {
            tube.push_back(PathVertexPosition(vertices[v]));
            spur += Math::DoublePointLength(tube.back() - at);
            at = tube.back();
        }
        const double rise = Math::DoublePointDotProduct(tipAt - tube.back(), up);
        if (!(spur > kLongestSpur && rise > kSpurRise))
            return;
        const auto outside = [&](uint32_t v) {
            const DoublePoint p = PathVertexPosition(vertices[v]);
            if (Math::DoublePointLength(p - tipAt) <= kSpurTube)
                return true;
            for (const DoublePoint& q : tube)
                if (Math::DoublePointLength(p - q) <= kSpurTube)
                    return false;
            return true;
        };
        for (size_t v = 0; v < data->vertexData.size(); ++v) {
            data->vertexData[v] = ShortestPathVertexData();
            data->vertexData[v].allowed = callerAllowed[v] && outside(uint32_t(v)) ? 1 : 0;
        }
        data->vertexData[size_t(start)].allowed = 1;
        data->vertexData[size_t(end)].allowed = 1;
        std::vector<uint32_t> over;
        bool overFound = RunSearch(*data, weights, uint32_t(start), uint32_t(end), over);
        if (!overFound) {
            allowBeyondRegion(outside);
            overFound = RunSearch(*data, weights, uint32_t(start), uint32_t(end), over);
        }
        Utils::Log("ToothContour::FindPathOnAllModel a spur of %.2f mm, %s", spur,
                   overFound ? "searched again over its tip" : "kept");
        if (overFound)
            found.swap(over);
    };
    const std::vector<uint32_t>& before = data->foundVertices;
    if (before.empty()) {
        data->firstWayStart = start;
    } else if (before.back() == uint32_t(start) && !found.empty()) {
        std::vector<uint32_t> retraced;
        while (retraced.size() < found.size() && retraced.size() + 2 <= before.size() &&
               found[retraced.size()] == before[before.size() - 2 - retraced.size()])
            retraced.push_back(found[retraced.size()]);
        searchOverTip(uint32_t(start), retraced);
        if (end == data->firstWayStart && !found.empty() && found.back() == uint32_t(end)) {
            std::vector<uint32_t> back;
            while (back.size() + 2 <= found.size() && back.size() < before.size() &&
                   found[found.size() - 2 - back.size()] == before[back.size()])
                back.push_back(before[back.size()]);
            searchOverTip(uint32_t(end), back);
        }
    }
    data->foundVertices.insert(data->foundVertices.end(), found.begin(), found.end());
    for (uint32_t v : found) {
        GeometryObjectPoint p;
        p.point = vertices[v].position;
        p.typeCode = typeCode;
        p.faceIndex = 0; // replaced by the projection of the path
        path.push_back(p);
    }
}

DoublePoint ToothContour::IntoJawDirection(int jawWinding) const
{
    if (points.empty() || !geometry)
        return DoublePoint();
    const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(points.front().typeCode);
    if (!object || !object->GetFaces())
        return DoublePoint();
    // The axis runs into the jaw, against the outward normals of the faces under the points;
    // on a jaw wound inwards the stored normals already point in.
    const double inwards = -double(jawWinding != 0 ? jawWinding : MeshWinding::Sign(*object));
    DoublePoint d;
    for (const GeometryObjectPoint& p : points) {
        if (p.faceIndex >= object->GetFaceCount())
            continue;
        const Math::Vector& n = object->GetFaces()[p.faceIndex].normal;
        d += DoublePoint(inwards * n.x, inwards * n.y, inwards * n.z);
    }
    d.NormalizeDoublePoint();
    const DoublePoint c = GetPointsCenter(points);
    // The faces under the points lean with the surface they cross: where the contour climbs
    // over a steep contact to the neighbour their normals point across the arch and tilt the
    // axis towards the neighbour. The crown's own faces inside the contour, weighted by
    // their area, sum to the contour's vector area (half the sum of the cross products of
    // consecutive points) whatever the surface between, and a climb up and back down the
    // contact adds next to nothing to it: the axis runs along it, turned into the jaw.
    DoublePoint area;
    for (size_t i = 0; i < points.size(); ++i) {
        const DoublePoint p = Math::InitDoublePointFromPoint(points[i].point) - c;
        const DoublePoint q = Math::InitDoublePointFromPoint(points[(i + 1) % points.size()].point) - c;
        area += Math::DoublePointCrossProduct(p, q) * 0.5;
    }
    if (points.size() >= 3 && Math::DoublePointLength(area) > 0.0) {
        area.NormalizeDoublePoint();
        d = Math::DoublePointDotProduct(area, d) < 0.0 ? area * -1.0 : area;
    }
    return d;
}

bool ToothContour::SetToothAxisFromContour(Brackets::Bracket* bracket, int jawWinding) const
{
    if (!bracket || points.empty() || !geometry)
        return false;
    const Geometry::GeometryObject* object = geometry->GetGeometryObjectOfType(points.front().typeCode);
    if (!object || !object->GetFaces())
        return false;
    const int32_t typeCode = points.front().typeCode;
    const DoublePoint d = IntoJawDirection(jawWinding);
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
