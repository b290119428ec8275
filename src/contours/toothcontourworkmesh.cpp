// The working mesh of the jaw clipping and the cones: connection tables, the open border
// as one loop, faces added and compacted, areas and the frames along a border.
#include "contours/toothcontour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "contours/borderloop.h"
#include "contours/labelconnectededges.h"
#include "contours/meshcheck.h"
#include "contours/meshwinding.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/triangleintersection.h"
#include "geometry/vertex.h"
#include "math/doubleplane.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "contours/workmeshhelpers.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

using WorkMesh::NextInFace;
using WorkMesh::Unit;



} // namespace

void ToothContour::BuildVertexConnections(std::vector<WorkFace>& faces,
                                          std::vector<Geometry::VertexConnections>& table, int mode,
                                          Utils::MemoryPool& pool)
{
    for (Geometry::VertexConnections& list : table) {
        list.FreeMemory();
        list.pool = &pool;
    }
    // Room for four integers per face at each of its vertices, in one pass, then filled.
    for (const WorkFace& f : faces) {
        if (f.excluded)
            continue;
        for (uint32_t v : {f.a, f.b, f.c}) {
            Geometry::VertexConnections& list = table[v];
            list.count =
                uint16_t(std::min<uint32_t>(list.count + 4u, Geometry::VertexConnections::kMaximumCount));
        }
    }
    for (Geometry::VertexConnections& list : table) {
        if (list.count != 0)
            list.MemoryAlloc();
        list.count = 0;
    }
    for (size_t k = 0; k < faces.size(); ++k) {
        WorkFace& f = faces[k];
        if (f.excluded) {
            f.removed = 1;
            continue;
        }
        const int32_t face = int32_t(k);
        if (mode == 0) {
            const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
            for (const auto& e : edges) {
                const uint32_t lo = std::min(e[0], e[1]), hi = std::max(e[0], e[1]);
                table[lo].AddConnection(int32_t(hi), face);
            }
        } else {
            table[f.a].AddConnection(int32_t(f.b), face);
            table[f.b].AddConnection(int32_t(f.c), face);
            table[f.c].AddConnection(int32_t(f.a), face);
            table[f.b].AddConnection(int32_t(f.a), face);
            table[f.c].AddConnection(int32_t(f.b), face);
            table[f.a].AddConnection(int32_t(f.c), face);
        }
    }
}

void ToothContour::ClearVertexConnections(std::vector<Geometry::VertexConnections>& table)
{
    const size_t n = table.size();
    table.clear();
    table.resize(n);
}

namespace WorkMesh {

bool ChainLargestBorderLoop(std::vector<BorderEdge>& edges, std::vector<BorderEdge>& loop)
{
    if (edges.empty())
        return false;
    int32_t number = 1;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].label != 0)
            continue;
        ToothContour::LabelConnectedEdges(edges, edges[i].first, number);
        ToothContour::LabelConnectedEdges(edges, edges[i].second, number);
        ++number;
    }
    std::vector<uint32_t> counts(size_t(number), 0);
    for (const BorderEdge& e : edges)
        ++counts[size_t(e.label)];
    int32_t best = 1;
    for (int32_t l = 2; l < number; ++l)
        if (counts[size_t(l)] > counts[size_t(best)])
            best = l;
    std::vector<BorderEdge> kept;
    for (const BorderEdge& e : edges)
        if (e.label == best)
            kept.push_back(e);

    // Chained from the first kept edge: appended at the end or put in front, pass after
    // pass until nothing joins.
    std::vector<bool> used(kept.size(), false);
    std::deque<BorderEdge> chain{kept.front()};
    used[0] = true;
    bool added = true;
    while (added) {
        added = false;
        for (size_t i = 0; i < kept.size(); ++i) {
            if (used[i])
                continue;
            if (kept[i].first == chain.back().second) {
                chain.push_back(kept[i]);
            } else if (kept[i].second == chain.front().first) {
                chain.push_front(kept[i]);
            } else {
                continue;
            }
            used[i] = true;
            added = true;
        }
    }
    loop.assign(chain.begin(), chain.end());
    return true;
}

void CutRecord::Take(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                     const std::vector<int32_t>& region)
{
    faceCount = faces.size();
    vertexCount = vertices.size();
    keptFaces.clear();
    keptVertices.clear();
    std::vector<uint32_t> corners;
    for (int32_t face : region) {
        if (face < 0 || size_t(face) >= faceCount)
            continue;
        const WorkFace& f = faces[size_t(face)];
        keptFaces.emplace_back(uint32_t(face), f);
        for (uint32_t v : {f.a, f.b, f.c})
            if (v < vertexCount)
                corners.push_back(v);
    }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    keptVertices.reserve(corners.size());
    for (uint32_t v : corners)
        keptVertices.emplace_back(v, vertices[v]);
}

void CutRecord::Restore(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices) const
{
    if (faces.size() > faceCount)
        faces.erase(faces.begin() + std::ptrdiff_t(faceCount), faces.end());
    if (vertices.size() > vertexCount)
        vertices.erase(vertices.begin() + std::ptrdiff_t(vertexCount), vertices.end());
    for (const auto& entry : keptFaces)
        if (entry.first < faces.size())
            faces[entry.first] = entry.second;
    for (const auto& entry : keptVertices)
        if (entry.first < vertices.size())
            vertices[entry.first] = entry.second;
}

} // namespace WorkMesh

bool ToothContour::FindBorderLoop(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                  std::vector<BorderEdge>& loop, bool record)
{
    Utils::MemoryPool pool(10000000);
    std::vector<Geometry::VertexConnections> table(vertices.size());
    BuildVertexConnections(faces, table, 0, pool);

    std::vector<BorderEdge> edges;
    for (uint32_t v = 0; v < table.size(); ++v) {
        const Geometry::VertexConnections& list = table[v];
        for (uint32_t i = 0; i + 1 < list.count; i += 2) {
            const int32_t w = list.items[i];
            int count = 0;
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                count += list.items[k] == w ? 1 : 0;
            if (count == 2)
                continue;
            if (count != 1) {
                Utils::Log("edge connected with %d triangles", count);
                continue;
            }
            // Stored against the winding of its one face.
            BorderEdge edge;
            if (NextInFace(faces[size_t(list.items[i + 1])], v) == uint32_t(w)) {
                edge.first = w;
                edge.second = int32_t(v);
            } else {
                edge.first = int32_t(v);
                edge.second = w;
            }
            edges.push_back(edge);
        }
    }
    table.clear();
    if (!WorkMesh::ChainLargestBorderLoop(edges, loop))
        return false;
    if (record) {
        for (const BorderEdge& e : loop) {
            m_vRegionVertices.push_back(vertices[size_t(e.first)].position);
            m_vRegionVertices.push_back(vertices[size_t(e.second)].position);
        }
    }
    return true;
}

void ToothContour::AddWorkFace(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices, uint32_t a,
                               uint32_t b, uint32_t c, bool update)
{
    WorkFace f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.flags = 1;
    faces.push_back(f);
    if (update)
        UpdateFaceNormal(faces, vertices, uint32_t(faces.size() - 1));
}

void ToothContour::UpdateFaceNormal(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                    uint32_t face)
{
    WorkFace& f = faces[face];
    const auto narrow = [](const DoublePoint& p) { return Math::Point(float(p.x), float(p.y), float(p.z)); };
    const Math::Point a = narrow(vertices[f.a].position);
    const Math::Point b = narrow(vertices[f.b].position);
    const Math::Point c = narrow(vertices[f.c].position);
    const float ux = c.x - b.x, uy = c.y - b.y, uz = c.z - b.z;
    const float vx = a.x - b.x, vy = a.y - b.y, vz = a.z - b.z;
    const Math::Point n(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
    const float l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    f.normal = l > 0.0f ? Math::Point(n.x / l, n.y / l, n.z / l) : n;
    if (f.flags & 1) {
        const DoublePoint add(n.x, n.y, n.z);
        for (uint32_t v : {f.a, f.b, f.c}) {
            DoublePoint& normal = vertices[v].normal;
            normal = Unit(Math::AddDoublePoints(normal, add));
        }
    }
}

void ToothContour::RemoveMarkedFaces(std::vector<WorkFace>& faces)
{
    const auto end =
        std::remove_if(faces.begin(), faces.end(), [](const WorkFace& f) { return f.removed != 0; });
    faces.erase(end, faces.end());
}

double ToothContour::GetTriangleArea(const std::vector<WorkVertex>& vertices, uint32_t p, uint32_t q,
                                     uint32_t r)
{
    const DoublePoint u = Math::SubtractDoublePoints(vertices[q].position, vertices[p].position);
    const DoublePoint v = Math::SubtractDoublePoints(vertices[r].position, vertices[p].position);
    return Math::DoublePointLength(Math::DoublePointCrossProduct(u, v)) / 2.0;
}

double ToothContour::GetFaceArea(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                 uint32_t face)
{
    const WorkFace& f = faces[face];
    return GetTriangleArea(vertices, f.a, f.b, f.c);
}

bool ToothContour::BuildBorderFrames(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                     const std::vector<BorderEdge>& chain,
                                     std::vector<DoublePoint>& directions,
                                     std::vector<Math::DoublePlane>& planes, bool record)
{
    if (chain.empty())
        return false;
    Utils::MemoryPool pool(10000000);
    std::vector<Geometry::VertexConnections> table(vertices.size());
    BuildVertexConnections(faces, table, 1, pool);
    const size_t n = chain.size();
    directions.assign(n, DoublePoint());
    planes.assign(n, Math::DoublePlane());
    std::vector<DoublePoint> normals(n);
    for (size_t i = 0; i < n; ++i) {
        std::vector<int32_t> around;
        for (int32_t v : {chain[i].first, chain[i].second}) {
            const Geometry::VertexConnections& list = table[size_t(v)];
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                around.push_back(list.items[k + 1]);
        }
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
        if (around.empty())
            return false;
        DoublePoint sum;
        for (int32_t face : around) {
            const WorkFace& f = faces[size_t(face)];
            Math::DoublePlane plane;
            plane.SetDoublePlaneFromPoints(vertices[f.a].position, vertices[f.b].position,
                                           vertices[f.c].position);
            sum = Math::AddDoublePoints(
                sum, Math::MultiplyDoublePoint(plane.normal, GetFaceArea(faces, vertices, uint32_t(face))));
        }
        normals[i] = Unit(sum);
        planes[i].SetDoublePlaneFromPointAndNormal(vertices[size_t(chain[i].first)].position, normals[i]);
    }
    // Smoothed in chain order: each plane sees its predecessor already smoothed.
    for (size_t i = 0; i < n; ++i) {
        DoublePoint s = planes[i].normal;
        if (i > 0)
            s = Math::AddDoublePoints(s, planes[i - 1].normal);
        if (i + 1 < n)
            s = Math::AddDoublePoints(s, planes[i + 1].normal);
        planes[i].SetDoublePlaneFromPointAndNormal(vertices[size_t(chain[i].first)].position, s);
    }
    for (size_t i = 0; i < n; ++i) {
        const DoublePoint* p;
        const DoublePoint* q;
        if (i == 0) {
            p = &vertices[size_t(chain[0].first)].position;
            q = &vertices[size_t(chain[0].second)].position;
        } else if (i + 1 == n) {
            p = &vertices[size_t(chain[i - 1].first)].position;
            q = &vertices[size_t(chain[i].second)].position;
        } else {
            p = &vertices[size_t(chain[i].first)].position;
            q = &vertices[size_t(chain[i + 1].second)].position;
        }
        Math::DoublePlane across;
        across.SetDoublePlaneFromPoints(*p, *q, Math::AddDoublePoints(*p, planes[i].normal));
        directions[i] = across.normal;
        if (record) {
            const DoublePoint& from = vertices[size_t(chain[i].first)].position;
            m_vRegionVertices.push_back(from);
            m_vRegionVertices.push_back(Math::SubtractDoublePoints(from, directions[i]));
        }
    }
    return true;
}

} // namespace Contours
} // namespace Mivo

// Which way a working mesh or an object winds (contours/meshwinding.h).
namespace Mivo {
namespace Contours {
namespace MeshWinding {

namespace Detail {

struct Corners
{
    uint32_t a, b, c;
};

// What WindingVolume finds: the enclosed volume, whether the faces have no border, the
// diagonal of the box round their corners, the faces' area and the length of the sum of
// their area vectors (as long as the area for a flat patch, nothing for a closed mesh).
struct Winding
{
    double volume = 0.0;
    bool closed = false;
    double extent = 0.0;
    double area = 0.0;
    double netArea = 0.0;
};

// The volume over the faces given by corners(i) (false: skip the face) with positions
// position(v). The border, the directed edges whose reverse no face runs, falls into its
// connected loops (a scan open at its base, the small holes a scan leaves); each loop is
// closed by a fan of triangles round the mean of its corners, so that the faces and the
// fans together enclose the volume whatever the number and size of the loops.
template <class CornersOf, class PositionOf>
Winding WindingVolume(size_t faceCount, size_t vertexCount, CornersOf corners, PositionOf position)
{
    Winding result;
    std::vector<uint64_t> edges;
    edges.reserve(faceCount * 3);
    double total[3] = {0.0, 0.0, 0.0};
    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    double high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    size_t used = 0;
    for (size_t i = 0; i < faceCount; ++i) {
        Corners f;
        if (!corners(i, f) || f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        edges.push_back(uint64_t(f.a) << 32 | f.b);
        edges.push_back(uint64_t(f.b) << 32 | f.c);
        edges.push_back(uint64_t(f.c) << 32 | f.a);
        for (uint32_t v : {f.a, f.b, f.c}) {
            double p[3];
            position(v, p);
            for (int k = 0; k < 3; ++k) {
                total[k] += p[k];
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
            ++used;
        }
    }
    if (used == 0)
        return result;
    result.extent = std::sqrt((high[0] - low[0]) * (high[0] - low[0]) + (high[1] - low[1]) * (high[1] - low[1]) +
                              (high[2] - low[2]) * (high[2] - low[2]));
    std::sort(edges.begin(), edges.end());
    std::vector<uint64_t> border;
    for (uint64_t e : edges) {
        const uint64_t reverse = (e << 32) | (e >> 32);
        if (!std::binary_search(edges.begin(), edges.end(), reverse))
            border.push_back(e);
    }
    result.closed = border.empty();

    // The loops of the border: its corners joined along its edges.
    std::unordered_map<uint32_t, uint32_t> slot;
    std::vector<uint32_t> parent;
    const auto slotOf = [&](uint32_t v) {
        const auto found = slot.emplace(v, uint32_t(parent.size()));
        if (found.second)
            parent.push_back(found.first->second);
        return found.first->second;
    };
    const auto root = [&parent](uint32_t s) {
        while (parent[s] != s)
            s = parent[s] = parent[parent[s]];
        return s;
    };
    for (uint64_t e : border) {
        const uint32_t from = root(slotOf(uint32_t(e >> 32)));
        const uint32_t to = root(slotOf(uint32_t(e)));
        parent[from] = to;
    }
    std::vector<std::array<double, 4>> centre(parent.size(), std::array<double, 4>{{0.0, 0.0, 0.0, 0.0}});
    double borderMean[3] = {0.0, 0.0, 0.0};
    for (uint64_t e : border) {
        double p[3];
        position(uint32_t(e >> 32), p);
        std::array<double, 4>& c = centre[root(slot[uint32_t(e >> 32)])];
        for (int k = 0; k < 3; ++k) {
            c[size_t(k)] += p[k];
            borderMean[k] += p[k];
        }
        c[3] += 1.0;
    }
    for (std::array<double, 4>& c : centre)
        if (c[3] > 0.0)
            for (size_t k = 0; k < 3; ++k)
                c[k] /= c[3];

    // Measured from the mean of the border's corners (of all corners when there is none):
    // with one loop its fan adds nothing from there.
    double o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = border.empty() ? total[k] / double(used) : borderMean[k] / double(border.size());
    const auto sixTimes = [&o](const double* pa, const double* pb, const double* pc) {
        double a[3], b[3], c[3];
        for (int k = 0; k < 3; ++k) {
            a[k] = pa[k] - o[k];
            b[k] = pb[k] - o[k];
            c[k] = pc[k] - o[k];
        }
        return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    };
    double six = 0.0;
    double net[3] = {0.0, 0.0, 0.0};
    for (size_t i = 0; i < faceCount; ++i) {
        Corners f;
        if (!corners(i, f) || f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        double a[3], b[3], c[3];
        position(f.a, a);
        position(f.b, b);
        position(f.c, c);
        six += sixTimes(a, b, c);
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        result.area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int k = 0; k < 3; ++k)
            net[k] += 0.5 * n[k];
    }
    result.netArea = std::sqrt(net[0] * net[0] + net[1] * net[1] + net[2] * net[2]);
    // The fans: for a border edge a -> b of a face, the fan's triangle runs b -> a.
    for (uint64_t e : border) {
        double a[3], b[3];
        position(uint32_t(e >> 32), a);
        position(uint32_t(e), b);
        six += sixTimes(centre[root(slot[uint32_t(e >> 32)])].data(), b, a);
    }
    result.volume = six / 6.0;
    return result;
}

// The sign of the winding: a closed mesh always tells it by its volume. An open one tells
// it only when it wraps round what it encloses with the fans over its border, as a scan open
// at its base or with holes does: its area vectors then partly cancel (their sum is about
// 0.4 of the area for a full arch open a few millimetres below the gum line, under 0.8 for
// what is left of it once the crowns are cut off, 0.5 for a hemisphere), and the volume is
// more than a thin lens holds (a ten-thousandth of the cube on the diagonal of its box). A
// sheet, flat or gently creased, has no inside of its own: its area vectors add up to
// nearly its area (over 0.9 of it), and it keeps the winding it is stored with.
int WindingSign(const Winding& winding)
{
    if (winding.closed)
        return winding.volume < 0.0 ? -1 : 1;
    if (winding.netArea > 0.9 * winding.area)
        return 1;
    const double least = 1e-4 * winding.extent * winding.extent * winding.extent;
    return winding.volume < -least ? -1 : 1;
}

} // namespace Detail

using Detail::Corners;
using Detail::Winding;

namespace {

Winding WindingOf(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    return Detail::WindingVolume(
        faces.size(), vertices.size(),
        [&faces](size_t i, Corners& out) {
            const WorkFace& f = faces[i];
            out = {f.a, f.b, f.c};
            return !f.removed;
        },
        [&vertices](uint32_t v, double p[3]) {
            const Math::DoublePoint& q = vertices[v].position;
            p[0] = q.x;
            p[1] = q.y;
            p[2] = q.z;
        });
}

Winding WindingOf(const Geometry::GeometryObject& object)
{
    const Geometry::Face* faces = object.GetFaces();
    const Geometry::Vertex* vertices = object.GetVertices();
    if (!faces || !vertices)
        return Winding();
    return Detail::WindingVolume(
        object.GetFaceCount(), object.GetVertexCount(),
        [faces](size_t i, Corners& out) {
            out = {faces[i].a, faces[i].b, faces[i].c};
            return true;
        },
        [vertices](uint32_t v, double p[3]) {
            const Math::Point& q = vertices[v].position;
            p[0] = q.x;
            p[1] = q.y;
            p[2] = q.z;
        });
}

} // namespace

double EnclosedVolume(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices, bool* closed)
{
    const Winding winding = WindingOf(faces, vertices);
    if (closed)
        *closed = winding.closed;
    return winding.volume;
}

double EnclosedVolume(const Geometry::GeometryObject& object, bool* closed)
{
    const Winding winding = WindingOf(object);
    if (closed)
        *closed = winding.closed;
    return winding.volume;
}

int Sign(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    return Detail::WindingSign(WindingOf(faces, vertices));
}

int Sign(const Geometry::GeometryObject& object)
{
    return Detail::WindingSign(WindingOf(object));
}

void Reverse(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices)
{
    for (WorkFace& f : faces) {
        std::swap(f.b, f.c);
        f.normal = Math::Point(-f.normal.x, -f.normal.y, -f.normal.z);
    }
    for (WorkVertex& v : vertices)
        v.normal = Math::MultiplyDoublePoint(v.normal, -1.0);
}

} // namespace MeshWinding
} // namespace Contours
} // namespace Mivo

// Checks of the pieces the cut made (contours/meshcheck.h).
namespace Mivo {
namespace Contours {
namespace MeshCheck {

namespace Detail {

// Numbers for positions handed out as they first come, equal positions one number: an
// open-addressed table (NumberByPosition numbers a whole mesh's corners with it; the untangling
// asks it for every corner of the jaw once and again for each corner it moves). Positions
// compare as floats, so a position not a number joins none.
class PositionNumbers
{
public:
    explicit PositionNumbers(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < 2 * expected)
            capacity <<= 1;
        m_slots.assign(capacity, UINT32_MAX);
        m_keys.reserve(expected);
    }

    // The position's number, and whether it is new.
    std::pair<uint32_t, bool> Emplace(const std::array<float, 3>& key)
    {
        if (2 * (m_keys.size() + 1) > m_slots.size())
            Grow();
        size_t at = SlotOf(key);
        for (;;) {
            const uint32_t number = m_slots[at];
            if (number == UINT32_MAX) {
                m_slots[at] = uint32_t(m_keys.size());
                m_keys.push_back(key);
                return {m_slots[at], true};
            }
            if (m_keys[number] == key)
                return {number, false};
            at = (at + 1) & (m_slots.size() - 1);
        }
    }

private:
    size_t SlotOf(const std::array<float, 3>& key) const
    {
        uint32_t bits[3];
        std::memcpy(bits, key.data(), sizeof bits);
        uint64_t h = (uint64_t(bits[0]) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(bits[1]) * 0xC2B2AE3D27D4EB4Full) ^
                     (uint64_t(bits[2]) * 0x165667B19E3779F9ull);
        h ^= h >> 29;
        return size_t(h) & (m_slots.size() - 1);
    }

    void Grow()
    {
        m_slots.assign(m_slots.size() * 2, UINT32_MAX);
        for (uint32_t number = 0; number < m_keys.size(); ++number) {
            size_t at = SlotOf(m_keys[number]);
            while (m_slots[at] != UINT32_MAX)
                at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = number;
        }
    }

    std::vector<uint32_t> m_slots;
    std::vector<std::array<float, 3>> m_keys;
};

bool CheckInside(const Math::Point& p, const std::vector<Math::Point>& boxes)
{
    for (size_t i = 0; i + 1 < boxes.size(); i += 2) {
        const Math::Point& lo = boxes[i];
        const Math::Point& hi = boxes[i + 1];
        if (p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z)
            return true;
    }
    return false;
}

double CheckOrient(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d)
{
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    const double wx = double(d.x) - a.x, wy = double(d.y) - a.y, wz = double(d.z) - a.z;
    return ux * (vy * wz - vz * wy) - uy * (vx * wz - vz * wx) + uz * (vx * wy - vy * wx);
}

// Whether the segment p-q passes through the triangle t (its rim included); a segment in
// the triangle's plane counts as passing by.
bool CheckSegmentThroughTriangle(const Math::Point& p, const Math::Point& q, const Math::Point t[3])
{
    const double dp = CheckOrient(t[0], t[1], t[2], p);
    const double dq = CheckOrient(t[0], t[1], t[2], q);
    if ((dp > 0.0 && dq > 0.0) || (dp < 0.0 && dq < 0.0) || (dp == 0.0 && dq == 0.0))
        return false;
    const double s0 = CheckOrient(p, q, t[0], t[1]);
    const double s1 = CheckOrient(p, q, t[1], t[2]);
    const double s2 = CheckOrient(p, q, t[2], t[0]);
    return (s0 >= 0.0 && s1 >= 0.0 && s2 >= 0.0) || (s0 <= 0.0 && s1 <= 0.0 && s2 <= 0.0);
}

// Two faces with one common corner meet elsewhere when the edge of one facing away from
// that corner passes through the other: a fold about the corner, which a piece built from
// them holds as a crossing as much as faces that meet away from any corner.
bool CheckFoldAtCorner(const std::array<uint32_t, 3>& a, const std::array<uint32_t, 3>& b,
                       const std::vector<Math::Point>& positionOf)
{
    int shared = 0;
    uint32_t corner = 0;
    for (uint32_t u : a)
        for (uint32_t v : b)
            if (u == v) {
                ++shared;
                corner = u;
            }
    if (shared != 1)
        return false;
    const auto far = [&](const std::array<uint32_t, 3>& t, Math::Point& p, Math::Point& q) {
        const int k = t[0] == corner ? 0 : t[1] == corner ? 1 : 2;
        p = positionOf[t[size_t((k + 1) % 3)]];
        q = positionOf[t[size_t((k + 2) % 3)]];
    };
    const Math::Point ta[3] = {positionOf[a[0]], positionOf[a[1]], positionOf[a[2]]};
    const Math::Point tb[3] = {positionOf[b[0]], positionOf[b[1]], positionOf[b[2]]};
    Math::Point p, q;
    far(a, p, q);
    if (CheckSegmentThroughTriangle(p, q, tb))
        return true;
    far(b, p, q);
    return CheckSegmentThroughTriangle(p, q, ta);
}

bool CheckBoxesMeet(const Math::Point& lowF, const Math::Point& highF, const Math::Point& lowG,
                    const Math::Point& highG)
{
    return !(lowF.x > highG.x || lowG.x > highF.x || lowF.y > highG.y || lowG.y > highF.y || lowF.z > highG.z ||
             lowG.z > highF.z);
}

// Whether two faces (corner ids) meet away from their common corners.
bool CheckFacesMeet(std::array<uint32_t, 3> a, std::array<uint32_t, 3> b, const std::vector<Math::Point>& positionOf)
{
    // Each face's corners in ascending order: a touch on the rim, decided by the rounding of
    // the tests, then comes out the same whichever way the faces are wound, so that the cut
    // and the check of the built piece agree.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    bool common = false;
    for (uint32_t u : a)
        for (uint32_t v : b)
            common = common || u == v;
    if (common)
        return CheckFoldAtCorner(a, b, positionOf);
    const Math::Point ta[3] = {positionOf[a[0]], positionOf[a[1]], positionOf[a[2]]};
    const Math::Point tb[3] = {positionOf[b[0]], positionOf[b[1]], positionOf[b[2]]};
    return Geometry::TrianglesIntersect(ta, tb);
}

// The pairs of faces (indices into corners) that meet away from their common corners (a
// pair with one common corner meets when it folds through itself about it; a pair with a
// common edge is passed by); only pairs with at least one face tested are looked at. Faces go into a grid of cells about twice
// their mean size; each pair met in a cell is tested once.
std::vector<std::pair<uint32_t, uint32_t>> CrossingPairs(const std::vector<std::array<uint32_t, 3>>& corners,
                                                         const std::vector<Math::Point>& positionOf,
                                                         const std::vector<uint8_t>& tested)
{
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    const size_t n = corners.size();
    if (n == 0)
        return pairs;
    std::vector<Math::Point> low(n), high(n);
    Math::Point lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    double sizeSum = 0.0;
    for (size_t f = 0; f < n; ++f) {
        Math::Point l = positionOf[corners[f][0]], h = l;
        for (int k = 1; k < 3; ++k) {
            const Math::Point& p = positionOf[corners[f][size_t(k)]];
            l = Math::Point(std::min(l.x, p.x), std::min(l.y, p.y), std::min(l.z, p.z));
            h = Math::Point(std::max(h.x, p.x), std::max(h.y, p.y), std::max(h.z, p.z));
        }
        low[f] = l;
        high[f] = h;
        lo = Math::Point(std::min(lo.x, l.x), std::min(lo.y, l.y), std::min(lo.z, l.z));
        hi = Math::Point(std::max(hi.x, h.x), std::max(hi.y, h.y), std::max(hi.z, h.z));
        sizeSum += double(std::max({h.x - l.x, h.y - l.y, h.z - l.z}));
    }
    const double cell = std::max(1e-3, 2.0 * sizeSum / double(n));
    int dims[3];
    const double extent[3] = {double(hi.x) - lo.x, double(hi.y) - lo.y, double(hi.z) - lo.z};
    for (int k = 0; k < 3; ++k)
        dims[k] = std::max(1, std::min(512, int(extent[k] / cell) + 1));
    const auto cellOf = [&](const Math::Point& p, int k) {
        const double c[3] = {double(p.x) - lo.x, double(p.y) - lo.y, double(p.z) - lo.z};
        return std::max(0, std::min(dims[k] - 1, int(c[k] / std::max(cell, extent[k] / dims[k] + 1e-9))));
    };
    // Every pair looked at has a tested face, and is met in a cell that face covers: an
    // untested face goes only into the cells a tested face covers. On a jaw where a few
    // holes were filled that leaves most of the scan out of the grid. The faces still go
    // into each cell in ascending order, so the pairs are tested as a full grid tests them.
    const size_t cellCount = size_t(dims[0]) * size_t(dims[1]) * size_t(dims[2]);
    std::vector<uint64_t> covered((cellCount + 63) / 64, 0);
    const auto cellIndex = [&dims](int x, int y, int z) {
        return (size_t(x) * size_t(dims[1]) + size_t(y)) * size_t(dims[2]) + size_t(z);
    };
    // Every cell of the face's box, by its coordinates and index.
    const auto forCells = [&](size_t f, const auto& visit) {
        const int x0 = cellOf(low[f], 0), x1 = cellOf(high[f], 0);
        const int y0 = cellOf(low[f], 1), y1 = cellOf(high[f], 1);
        const int z0 = cellOf(low[f], 2), z1 = cellOf(high[f], 2);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    visit(x, y, z, cellIndex(x, y, z));
    };
    bool anyTested = false;
    for (size_t f = 0; f < n; ++f) {
        if (!tested[f])
            continue;
        anyTested = true;
        forCells(f, [&](int, int, int, size_t at) { covered[at >> 6] |= uint64_t(1) << (at & 63); });
    }
    if (!anyTested)
        return pairs;
    std::unordered_map<uint64_t, std::vector<uint32_t>> grid;
    for (size_t f = 0; f < n; ++f) {
        forCells(f, [&](int x, int y, int z, size_t at) {
            if (tested[f] || (covered[at >> 6] >> (at & 63) & 1))
                grid[(uint64_t(x) << 40) | (uint64_t(y) << 20) | uint64_t(z)].push_back(uint32_t(f));
        });
    }
    for (const auto& entry : grid) {
        const std::vector<uint32_t>& list = entry.second;
        for (size_t i = 0; i < list.size(); ++i) {
            const uint32_t f = list[i];
            for (size_t j = i + 1; j < list.size(); ++j) {
                const uint32_t g = list[j];
                if (!tested[f] && !tested[g])
                    continue;
                if (!CheckBoxesMeet(low[f], high[f], low[g], high[g]))
                    continue;
                // A pair whose boxes share several cells is tested in one of them only: the
                // cell of the low corner of the boxes' overlap, which both boxes cover.
                const Math::Point overlap(std::max(low[f].x, low[g].x), std::max(low[f].y, low[g].y),
                                          std::max(low[f].z, low[g].z));
                if (((uint64_t(cellOf(overlap, 0)) << 40) | (uint64_t(cellOf(overlap, 1)) << 20) |
                     uint64_t(cellOf(overlap, 2))) != entry.first)
                    continue;
                if (CheckFacesMeet(corners[f], corners[g], positionOf))
                    pairs.emplace_back(std::min(f, g), std::max(f, g));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

// The crossings of a working mesh kept up to date while some of its corners move, as
// CrossingFaces would find them again: the faces go into a grid once; after a move only the
// faces at the moved corners are placed again and tested against the faces in their cells,
// and the pairs of faces that did not move keep what they were found to be. A moved corner
// gets the id of the point it lands on, or a new one, so its ids can sort otherwise than a
// search from scratch would number them: that can only change a touch on a rim that the
// rounding decides. The faces themselves (their corners, which are removed) must not change
// meanwhile.
class CrossingTracker
{
public:
    CrossingTracker(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                    const std::vector<uint8_t>& testedFaces)
        : m_faces(faces), m_vertices(vertices), m_ids(vertices.size()), m_idOf(vertices.size(), UINT32_MAX),
          m_corners(faces.size()), m_active(faces.size(), 0), m_tested(faces.size(), 0), m_low(faces.size()),
          m_high(faces.size())
    {
        // Corner ids handed out in face order, as CrossingFaces does.
        size_t activeCount = 0;
        Math::Point lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
        double sizeSum = 0.0;
        std::vector<uint32_t> useCount(vertices.size() + 1, 0);
        for (size_t f = 0; f < faces.size(); ++f) {
            m_tested[f] = f < testedFaces.size() && testedFaces[f] ? 1 : 0;
            if (!Valid(f))
                continue;
            for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c}) {
                if (m_idOf[v] == UINT32_MAX)
                    m_idOf[v] = IdAt(v);
                ++useCount[v + 1];
            }
            if (!Place(f))
                continue;
            ++activeCount;
            lo = Math::Point(std::min(lo.x, m_low[f].x), std::min(lo.y, m_low[f].y), std::min(lo.z, m_low[f].z));
            hi = Math::Point(std::max(hi.x, m_high[f].x), std::max(hi.y, m_high[f].y),
                             std::max(hi.z, m_high[f].z));
            sizeSum += double(std::max({m_high[f].x - m_low[f].x, m_high[f].y - m_low[f].y,
                                        m_high[f].z - m_low[f].z}));
        }
        // Per corner the faces using it.
        for (size_t v = 0; v < vertices.size(); ++v)
            useCount[v + 1] += useCount[v];
        m_firstFace.assign(useCount.begin(), useCount.end());
        m_facesAt.resize(useCount.back());
        for (size_t f = 0; f < faces.size(); ++f)
            if (Valid(f))
                for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                    m_facesAt[useCount[v]++] = uint32_t(f);
        if (activeCount == 0)
            return;
        m_origin = lo;
        m_cell = std::max(1e-3, 2.0 * sizeSum / double(activeCount));
        const double extent[3] = {double(hi.x) - lo.x, double(hi.y) - lo.y, double(hi.z) - lo.z};
        for (int k = 0; k < 3; ++k) {
            m_dims[k] = std::max(1, std::min(512, int(extent[k] / m_cell) + 1));
            m_step[k] = std::max(m_cell, extent[k] / m_dims[k] + 1e-9);
        }
        // Only pairs with a tested face count, and such a pair is met in a cell that face
        // covers: the other faces go only into the cells tested faces cover (in face order,
        // as a full grid holds them), and into more cells once a tested face moves there.
        m_covered.assign((size_t(m_dims[0]) * size_t(m_dims[1]) * size_t(m_dims[2]) + 63) / 64, 0);
        for (size_t f = 0; f < faces.size(); ++f)
            if (m_active[f] && m_tested[f])
                ForCellIndices(uint32_t(f), [&](int, int, int, size_t at) { Cover(at); });
        for (size_t f = 0; f < faces.size(); ++f)
            if (m_active[f])
                Put(uint32_t(f));
        for (const auto& entry : m_grid) {
            const std::vector<uint32_t>& list = entry.second;
            for (size_t i = 0; i < list.size(); ++i)
                for (size_t j = i + 1; j < list.size(); ++j)
                    Test(list[i], list[j], entry.first);
        }
        std::sort(m_pairs.begin(), m_pairs.end());
    }

    const std::vector<std::pair<uint32_t, uint32_t>>& Pairs() const { return m_pairs; }

    // The given corners have moved: the faces at them are tested again.
    void Moved(const std::vector<uint32_t>& movedVertices)
    {
        std::vector<uint32_t> dirty;
        for (uint32_t v : movedVertices) {
            if (v >= m_vertices.size())
                continue;
            m_idOf[v] = IdAt(v);
            for (uint32_t i = m_firstFace[v]; i < m_firstFace[v + 1]; ++i)
                dirty.push_back(m_facesAt[i]);
        }
        std::sort(dirty.begin(), dirty.end());
        dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
        if (dirty.empty())
            return;
        std::vector<uint8_t> isDirty(m_faces.size(), 0);
        for (uint32_t f : dirty) {
            isDirty[f] = 1;
            if (m_active[f])
                ForCells(f, [f](uint64_t, std::vector<uint32_t>& list) {
                    const auto at = std::find(list.begin(), list.end(), f);
                    if (at != list.end()) {
                        *at = list.back();
                        list.pop_back();
                    }
                });
        }
        std::vector<size_t> newlyCovered;
        for (uint32_t f : dirty)
            if (Place(f) && m_cell > 0.0 && m_tested[f])
                ForCellIndices(f, [&](int, int, int, size_t at) {
                    if (!Covered(at)) {
                        Cover(at);
                        newlyCovered.push_back(at);
                    }
                });
        if (!newlyCovered.empty()) {
            // The faces left out of the cells tested faces now reach join them.
            std::sort(newlyCovered.begin(), newlyCovered.end());
            for (size_t g = 0; g < m_faces.size(); ++g)
                if (m_active[g] && !m_tested[g] && !isDirty[g])
                    ForCellIndices(uint32_t(g), [&](int x, int y, int z, size_t at) {
                        if (Covered(at) && std::binary_search(newlyCovered.begin(), newlyCovered.end(), at))
                            m_grid[CellKey(x, y, z)].push_back(uint32_t(g));
                    });
        }
        for (uint32_t f : dirty)
            if (m_active[f] && m_cell > 0.0)
                Put(f);
        // Pairs of faces that did not move stay as they were.
        m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                     [&](const std::pair<uint32_t, uint32_t>& pair) {
                                         return isDirty[pair.first] || isDirty[pair.second];
                                     }),
                      m_pairs.end());
        // A pair of two moved faces is tested from the later one.
        for (uint32_t f : dirty)
            if (m_active[f] && m_cell > 0.0)
                ForCells(f, [&](uint64_t key, std::vector<uint32_t>& list) {
                    for (uint32_t g : list)
                        if (g != f && !(isDirty[g] && g > f))
                            Test(f, g, key);
                });
        std::sort(m_pairs.begin(), m_pairs.end());
    }

private:
    bool Valid(size_t f) const
    {
        const WorkFace& face = m_faces[f];
        return !face.removed && face.a < m_vertices.size() && face.b < m_vertices.size() &&
               face.c < m_vertices.size();
    }

    // The id of the point v stands on: corners on one point share it.
    uint32_t IdAt(uint32_t v)
    {
        const Math::DoublePoint& q = m_vertices[v].position;
        const Math::Point p(float(q.x), float(q.y), float(q.z));
        const std::array<float, 3> key = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
        const std::pair<uint32_t, bool> made = m_ids.Emplace(key);
        if (made.second)
            m_positionOf.push_back(p);
        return made.first;
    }

    // The face's corner ids and box from its corners' present ids; false (and left out) when
    // two of its corners lie on one point.
    bool Place(size_t f)
    {
        const WorkFace& face = m_faces[f];
        const std::array<uint32_t, 3> t = {m_idOf[face.a], m_idOf[face.b], m_idOf[face.c]};
        m_active[f] = t[0] != t[1] && t[1] != t[2] && t[2] != t[0] ? 1 : 0;
        if (!m_active[f])
            return false;
        m_corners[f] = t;
        Math::Point l = m_positionOf[t[0]], h = l;
        for (int k = 1; k < 3; ++k) {
            const Math::Point& p = m_positionOf[t[size_t(k)]];
            l = Math::Point(std::min(l.x, p.x), std::min(l.y, p.y), std::min(l.z, p.z));
            h = Math::Point(std::max(h.x, p.x), std::max(h.y, p.y), std::max(h.z, p.z));
        }
        m_low[f] = l;
        m_high[f] = h;
        return true;
    }

    int CellOf(float value, float origin, int k) const
    {
        return std::max(0, std::min(m_dims[k] - 1, int((double(value) - origin) / m_step[k])));
    }

    template <typename F>
    void ForCells(uint32_t f, F&& visit)
    {
        ForCellIndices(f, [&](int x, int y, int z, size_t) { visit(CellKey(x, y, z), m_grid[CellKey(x, y, z)]); });
    }

    template <typename F>
    void ForCellIndices(uint32_t f, F&& visit) const
    {
        const int x0 = CellOf(m_low[f].x, m_origin.x, 0), x1 = CellOf(m_high[f].x, m_origin.x, 0);
        const int y0 = CellOf(m_low[f].y, m_origin.y, 1), y1 = CellOf(m_high[f].y, m_origin.y, 1);
        const int z0 = CellOf(m_low[f].z, m_origin.z, 2), z1 = CellOf(m_high[f].z, m_origin.z, 2);
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    visit(x, y, z, (size_t(x) * size_t(m_dims[1]) + size_t(y)) * size_t(m_dims[2]) + size_t(z));
    }

    bool Covered(size_t at) const { return (m_covered[at >> 6] >> (at & 63)) & 1; }
    void Cover(size_t at) { m_covered[at >> 6] |= uint64_t(1) << (at & 63); }

    // The face into the cells of its box: all of them when it is tested, else those covered.
    void Put(uint32_t f)
    {
        const bool tested = m_tested[f] != 0;
        ForCellIndices(f, [&](int x, int y, int z, size_t at) {
            if (tested || Covered(at))
                m_grid[CellKey(x, y, z)].push_back(f);
        });
    }

    static uint64_t CellKey(int x, int y, int z) { return (uint64_t(x) << 40) | (uint64_t(y) << 20) | uint64_t(z); }

    // A pair met in the cell with the given key; tested there only when that cell holds the
    // low corner of the boxes' overlap, so that it is tested once.
    void Test(uint32_t f, uint32_t g, uint64_t key)
    {
        if (!m_tested[f] && !m_tested[g])
            return;
        if (!CheckBoxesMeet(m_low[f], m_high[f], m_low[g], m_high[g]))
            return;
        const int x = CellOf(std::max(m_low[f].x, m_low[g].x), m_origin.x, 0);
        const int y = CellOf(std::max(m_low[f].y, m_low[g].y), m_origin.y, 1);
        const int z = CellOf(std::max(m_low[f].z, m_low[g].z), m_origin.z, 2);
        if (CellKey(x, y, z) != key)
            return;
        if (CheckFacesMeet(m_corners[f], m_corners[g], m_positionOf))
            m_pairs.emplace_back(std::min(f, g), std::max(f, g));
    }

    const std::vector<WorkFace>& m_faces;
    const std::vector<WorkVertex>& m_vertices;
    PositionNumbers m_ids;
    std::vector<uint32_t> m_idOf;
    std::vector<Math::Point> m_positionOf;
    std::vector<std::array<uint32_t, 3>> m_corners;
    std::vector<uint8_t> m_active;
    std::vector<uint8_t> m_tested;
    std::vector<Math::Point> m_low, m_high;
    std::vector<uint32_t> m_firstFace, m_facesAt;
    Math::Point m_origin;
    double m_cell = 0.0;
    int m_dims[3] = {1, 1, 1};
    double m_step[3] = {1.0, 1.0, 1.0};
    std::unordered_map<uint64_t, std::vector<uint32_t>> m_grid;
    std::vector<uint64_t> m_covered; // one bit a cell: a tested face's box reaches it
    std::vector<std::pair<uint32_t, uint32_t>> m_pairs;
};

} // namespace Detail

namespace Detail {
std::vector<uint32_t> NumberByPosition(const std::vector<std::array<float, 3>>& keys);
} // namespace Detail

Findings Inspect(const Geometry::GeometryObject& object, bool crossings, const std::vector<Math::Point>* near)
{
    Findings found;
    const Geometry::Face* faces = object.GetFaces();
    const Geometry::Vertex* vertices = object.GetVertices();
    const uint32_t vertexCount = object.GetVertexCount();
    if (!faces || !vertices)
        return found;
    constexpr size_t kMostPlaces = 300;
    const auto note = [&found](const Math::Point& p) {
        if (found.where.size() < kMostPlaces)
            found.where.push_back(p);
    };
    // Corners joined by position (+0.0f folds -0 into 0).
    std::vector<std::array<float, 3>> keys(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        keys[v] = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
    }
    const std::vector<uint32_t> idOf = Detail::NumberByPosition(keys);
    const uint32_t idCount = vertexCount == 0 ? 0 : *std::max_element(idOf.begin(), idOf.end()) + 1;
    std::vector<std::array<uint32_t, 3>> corners;
    std::vector<uint32_t> faceOf;
    corners.reserve(object.GetFaceCount());
    for (uint32_t f = 0; f < object.GetFaceCount(); ++f) {
        const Geometry::Face& face = faces[f];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount) {
            ++found.borderEdges;
            continue;
        }
        const std::array<uint32_t, 3> t = {idOf[face.a], idOf[face.b], idOf[face.c]};
        // A face shrunk to a line adds nothing to the surface and is passed by.
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0])
            continue;
        corners.push_back(t);
        faceOf.push_back(f);
    }
    found.faces = corners.size();
    std::vector<uint64_t> edges;
    edges.reserve(corners.size() * 3);
    for (const auto& t : corners)
        for (int k = 0; k < 3; ++k)
            edges.push_back(Detail::EdgeKey(t[size_t(k)], t[size_t((k + 1) % 3)]));
    std::vector<Math::Point> positionOf(idCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        positionOf[idOf[v]] = vertices[v].position;
    Detail::VisitUnpairedEdges(edges, [&](uint64_t edge, size_t uses) {
        ++(uses == 1 ? found.borderEdges : found.overusedEdges);
        note(positionOf[uint32_t(edge >> 32)]);
    });
    if (!crossings || corners.empty())
        return found;

    std::vector<uint8_t> tested(corners.size(), 1);
    if (near)
        for (size_t f = 0; f < corners.size(); ++f) {
            tested[f] = 0;
            for (int k = 0; k < 3 && !tested[f]; ++k)
                tested[f] = Detail::CheckInside(positionOf[corners[f][size_t(k)]], *near) ? 1 : 0;
        }
    for (const std::pair<uint32_t, uint32_t>& pair : Detail::CrossingPairs(corners, positionOf, tested)) {
        ++found.crossings;
        note(positionOf[corners[pair.first][0]]);
    }
    return found;
}

namespace Detail {
size_t JoinedEdgeCounts(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                        size_t* overused);
std::vector<uint32_t> PinchedCorners(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                     const std::vector<uint32_t>& idOf);
std::vector<uint32_t> JoinedCornerIds(const std::vector<WorkVertex>& vertices);
std::vector<uint32_t> NumberByPosition(const std::vector<std::array<float, 3>>& keys);
size_t PieceCount(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                  std::vector<uint32_t>* pieceOf = nullptr);
// The same with the corners' joined numbers given (JoinedCornerIds of these vertices), for
// callers that ask several counts of one mesh.
size_t JoinedEdgeCounts(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                        const std::vector<uint32_t>& idOf, size_t* overused);
size_t PieceCount(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                  const std::vector<uint32_t>& idOf, std::vector<uint32_t>* pieceOf = nullptr);
} // namespace Detail

size_t Detail::PieceCount(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                          std::vector<uint32_t>* pieceOf)
{
    return PieceCount(faces, vertices, JoinedCornerIds(vertices), pieceOf);
}

// How many pieces the faces make, joined across their corners (joined by position); with
// pieceOf, each face's piece (0 up to the count; removed faces get UINT32_MAX).
size_t Detail::PieceCount(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                          const std::vector<uint32_t>& idOf, std::vector<uint32_t>* pieceOf)
{
    std::vector<uint32_t> parent(vertices.size());
    for (uint32_t i = 0; i < parent.size(); ++i)
        parent[i] = i;
    const auto find = [&parent](uint32_t x) {
        while (parent[x] != x)
            x = parent[x] = parent[parent[x]];
        return x;
    };
    std::vector<uint8_t> used(vertices.size(), 0);
    for (const WorkFace& face : faces) {
        if (face.removed || face.a >= vertices.size() || face.b >= vertices.size() || face.c >= vertices.size())
            continue;
        const uint32_t a = find(idOf[face.a]);
        used[idOf[face.a]] = used[idOf[face.b]] = used[idOf[face.c]] = 1;
        for (uint32_t v : {face.b, face.c}) {
            const uint32_t b = find(idOf[v]);
            if (a != b)
                parent[b] = a;
        }
    }
    size_t pieces = 0;
    std::vector<uint32_t> number(parent.size(), UINT32_MAX);
    for (uint32_t i = 0; i < parent.size(); ++i)
        if (used[i] && find(i) == i)
            number[i] = uint32_t(pieces++);
    if (pieceOf) {
        pieceOf->assign(faces.size(), UINT32_MAX);
        for (size_t f = 0; f < faces.size(); ++f) {
            const WorkFace& face = faces[f];
            if (!face.removed && face.a < vertices.size() && face.b < vertices.size() && face.c < vertices.size())
                (*pieceOf)[f] = number[find(idOf[face.a])];
        }
    }
    return pieces;
}

// Numbers for positions, equal positions one number, in the order their first comes. An
// open-addressed table of first comers (the checks ask for this over the whole jaw many times
// a cut): positions compare as floats, as a map keyed on them does, so a position not a
// number joins none.
std::vector<uint32_t> Detail::NumberByPosition(const std::vector<std::array<float, 3>>& keys)
{
    std::vector<uint32_t> idOf(keys.size());
    PositionNumbers numbers(keys.size());
    for (size_t v = 0; v < keys.size(); ++v)
        idOf[v] = numbers.Emplace(keys[v]).first;
    return idOf;
}

// Corner numbers joined by position at float precision, as the built object will join them.
std::vector<uint32_t> Detail::JoinedCornerIds(const std::vector<WorkVertex>& vertices)
{
    std::vector<std::array<float, 3>> keys(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v) {
        const Math::DoublePoint& q = vertices[v].position;
        keys[v] = {float(q.x) + 0.0f, float(q.y) + 0.0f, float(q.z) + 0.0f};
    }
    return NumberByPosition(keys);
}

size_t JoinedEdgeDefects(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    return Detail::JoinedEdgeCounts(faces, vertices, nullptr);
}

size_t Detail::JoinedEdgeCounts(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                size_t* overused)
{
    return JoinedEdgeCounts(faces, vertices, JoinedCornerIds(vertices), overused);
}

namespace {

// The joined corners of the faces that count (not removed, not shrunk to a line), bucketed
// by corner: for each face and each of its corners c, an entry in c's bucket made by
// entry(t, k) from the face's joined corners t and c's place k in them. Corner numbers are
// below the vertex count, so a count per corner sorts the entries in two passes over the
// faces, without a sort of the whole jaw's entries.
template <typename Entry, typename Make>
void BucketByCorner(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                    const std::vector<uint32_t>& idOf, bool (*keep)(const uint32_t*, int), Make&& entry,
                    std::vector<uint32_t>& start, std::vector<Entry>& entries, size_t* shrunk)
{
    const size_t n = vertices.size();
    start.assign(n + 1, 0);
    const auto corners = [&](const WorkFace& face, uint32_t t[3]) {
        if (face.removed || face.a >= n || face.b >= n || face.c >= n)
            return false;
        t[0] = idOf[face.a];
        t[1] = idOf[face.b];
        t[2] = idOf[face.c];
        return true;
    };
    uint32_t t[3];
    for (const WorkFace& face : faces) {
        if (!corners(face, t))
            continue;
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0]) {
            if (shrunk)
                ++*shrunk;
            continue;
        }
        for (int k = 0; k < 3; ++k)
            if (keep(t, k))
                ++start[t[k] + 1];
    }
    for (size_t v = 0; v < n; ++v)
        start[v + 1] += start[v];
    entries.resize(start[n]);
    std::vector<uint32_t> at(start.begin(), start.end() - 1);
    for (const WorkFace& face : faces) {
        if (!corners(face, t) || t[0] == t[1] || t[1] == t[2] || t[2] == t[0])
            continue;
        for (int k = 0; k < 3; ++k)
            if (keep(t, k))
                entries[at[t[k]]++] = entry(t, k);
    }
}

} // namespace

size_t Detail::JoinedEdgeCounts(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                const std::vector<uint32_t>& idOf, size_t* overused)
{
    if (overused)
        *overused = 0;
    // Faces shrunk to a line count one each; then each edge whose faces are other than two,
    // found among the sides of the faces bucketed by their lower corner. The sides whose
    // start is the lower corner first:
    size_t defects = 0;
    std::vector<uint32_t> start;
    std::vector<uint32_t> higher;
    BucketByCorner<uint32_t>(
        faces, vertices, idOf, [](const uint32_t* t, int k) { return t[k] < t[(k + 1) % 3]; },
        [](const uint32_t* t, int k) { return t[(k + 1) % 3]; }, start, higher, &defects);
    // The sides whose end is the lower corner, in the bucket of that end: with the sides
    // above, whose start is the lower, every side of every face once.
    std::vector<uint32_t> startBack;
    std::vector<uint32_t> higherBack;
    BucketByCorner<uint32_t>(
        faces, vertices, idOf, [](const uint32_t* t, int k) { return t[k] < t[(k + 2) % 3]; },
        [](const uint32_t* t, int k) { return t[(k + 2) % 3]; }, startBack, higherBack, nullptr);
    std::vector<uint32_t> list;
    for (size_t c = 0; c + 1 < start.size(); ++c) {
        list.assign(higher.begin() + start[c], higher.begin() + start[c + 1]);
        list.insert(list.end(), higherBack.begin() + startBack[c], higherBack.begin() + startBack[c + 1]);
        std::sort(list.begin(), list.end());
        for (size_t i = 0; i < list.size();) {
            size_t j = i;
            while (j < list.size() && list[j] == list[i])
                ++j;
            if (j - i != 2) {
                ++defects;
                if (j - i > 2 && overused)
                    ++*overused;
            }
            i = j;
        }
    }
    return defects;
}

std::vector<uint32_t> Detail::PinchedCorners(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                             const std::vector<uint32_t>& idOf)
{
    // A corner is pinched when the faces round it fall apart into more than one fan, that is
    // when they cannot all be reached from one another across the edges that meet there.
    // The answer holds the joined corner numbers (idOf's) of the pinched corners, ascending.
    // Each face contributes, at each of its corners, one link between its two other corners.
    std::vector<uint32_t> start;
    std::vector<std::array<uint32_t, 2>> links;
    BucketByCorner<std::array<uint32_t, 2>>(
        faces, vertices, idOf, [](const uint32_t*, int) { return true; },
        [](const uint32_t* t, int k) { return std::array<uint32_t, 2>{t[(k + 1) % 3], t[(k + 2) % 3]}; }, start,
        links, nullptr);
    std::vector<uint32_t> pinched;
    std::vector<uint32_t> around, parent;
    for (size_t c = 0; c + 1 < start.size(); ++c) {
        if (start[c] == start[c + 1])
            continue;
        // The corners round c, and a union-find over them joined across the links.
        around.clear();
        for (uint32_t i = start[c]; i < start[c + 1]; ++i) {
            around.push_back(links[i][0]);
            around.push_back(links[i][1]);
        }
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
        parent.resize(around.size());
        for (uint32_t i = 0; i < parent.size(); ++i)
            parent[i] = i;
        const auto find = [&parent](uint32_t x) {
            while (parent[x] != x)
                x = parent[x] = parent[parent[x]];
            return x;
        };
        const auto slot = [&around](uint32_t id) {
            return uint32_t(std::lower_bound(around.begin(), around.end(), id) - around.begin());
        };
        size_t fans = around.size();
        for (uint32_t i = start[c]; i < start[c + 1]; ++i) {
            const uint32_t a = find(slot(links[i][0]));
            const uint32_t b = find(slot(links[i][1]));
            if (a != b) {
                parent[a] = b;
                --fans;
            }
        }
        if (fans > 1)
            pinched.push_back(uint32_t(c));
    }
    return pinched;
}

std::vector<std::pair<uint32_t, uint32_t>> CrossingFaces(const std::vector<WorkFace>& faces,
                                                         const std::vector<WorkVertex>& vertices, size_t firstTested)
{
    std::vector<uint8_t> testedFaces(faces.size(), 0);
    for (size_t f = firstTested; f < faces.size(); ++f)
        testedFaces[f] = 1;
    return CrossingFaces(faces, vertices, testedFaces);
}

std::vector<std::pair<uint32_t, uint32_t>> CrossingFaces(const std::vector<WorkFace>& faces,
                                                         const std::vector<WorkVertex>& vertices,
                                                         const std::vector<uint8_t>& testedFaces)
{
    // Corners joined by position, as the built object will join them, numbered in the order
    // the faces first name their points (the order of the corners sorts each face's corners
    // for the meeting test, so it must not depend on how the numbers are found).
    const auto valid = [&](const WorkFace& face) {
        return !face.removed && face.a < vertices.size() && face.b < vertices.size() && face.c < vertices.size();
    };
    std::vector<uint32_t> idOf(vertices.size(), UINT32_MAX);
    std::vector<Math::Point> positionOf;
    {
        std::vector<uint32_t> named;
        named.reserve(vertices.size());
        for (const WorkFace& face : faces)
            if (valid(face))
                for (uint32_t v : {face.a, face.b, face.c})
                    if (idOf[v] == UINT32_MAX) {
                        idOf[v] = 0;
                        named.push_back(v);
                    }
        std::vector<std::array<float, 3>> keys(named.size());
        std::vector<Math::Point> points(named.size());
        for (size_t i = 0; i < named.size(); ++i) {
            const Math::DoublePoint& q = vertices[named[i]].position;
            points[i] = Math::Point(float(q.x), float(q.y), float(q.z));
            keys[i] = {points[i].x + 0.0f, points[i].y + 0.0f, points[i].z + 0.0f};
        }
        const std::vector<uint32_t> ids = Detail::NumberByPosition(keys);
        for (size_t i = 0; i < named.size(); ++i) {
            idOf[named[i]] = ids[i];
            // A number's point is its first comer's.
            if (ids[i] == positionOf.size())
                positionOf.push_back(points[i]);
        }
    }
    std::vector<std::array<uint32_t, 3>> corners;
    std::vector<uint32_t> faceOf;
    std::vector<uint8_t> tested;
    for (size_t f = 0; f < faces.size(); ++f) {
        const WorkFace& face = faces[f];
        if (!valid(face))
            continue;
        const std::array<uint32_t, 3> t = {idOf[face.a], idOf[face.b], idOf[face.c]};
        if (t[0] == t[1] || t[1] == t[2] || t[2] == t[0])
            continue;
        corners.push_back(t);
        faceOf.push_back(uint32_t(f));
        tested.push_back(f < testedFaces.size() && testedFaces[f] ? 1 : 0);
    }
    std::vector<std::pair<uint32_t, uint32_t>> pairs = Detail::CrossingPairs(corners, positionOf, tested);
    for (auto& pair : pairs)
        pair = {faceOf[pair.first], faceOf[pair.second]};
    return pairs;
}

double EnclosedArea(const std::vector<Math::Point>& polygon)
{
    // Newell's sum: the polygon's vector area, whose length is the area on its best plane.
    double x = 0.0, y = 0.0, z = 0.0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Math::Point& p = polygon[i];
        const Math::Point& q = polygon[(i + 1) % n];
        x += (double(p.y) - q.y) * (double(p.z) + q.z);
        y += (double(p.z) - q.z) * (double(p.x) + q.x);
        z += (double(p.x) - q.x) * (double(p.y) + q.y);
    }
    return 0.5 * std::sqrt(x * x + y * y + z * z);
}

} // namespace MeshCheck
} // namespace Contours
} // namespace Mivo

namespace Mivo {
namespace Contours {

bool ToothContour::UntangleMadeFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     size_t firstMade, int rounds, int looseRings)
{
    // Vertices of the faces the closing started from stay where they are, but for the
    // looseRings rings of them next to the made surface: where that surface leaves a cut
    // border that curls back, no made vertex can reach far enough to clear it.
    std::vector<uint8_t> fixed(vertices.size(), 0);
    for (size_t f = 0; f < std::min(firstMade, faces.size()); ++f)
        if (!faces[f].removed)
            for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                if (v < fixed.size())
                    fixed[v] = 1;
    if (looseRings > 0) {
        std::vector<uint8_t> loose(vertices.size(), 0);
        for (size_t f = firstMade; f < faces.size(); ++f)
            if (!faces[f].removed)
                for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                    loose[v] = 1;
        for (int ring = 1; ring < looseRings; ++ring) {
            std::vector<uint8_t> grown = loose;
            for (size_t f = 0; f < std::min(firstMade, faces.size()); ++f) {
                const WorkFace& face = faces[f];
                if (!face.removed && (loose[face.a] || loose[face.b] || loose[face.c]))
                    grown[face.a] = grown[face.b] = grown[face.c] = 1;
            }
            loose.swap(grown);
        }
        for (size_t v = 0; v < fixed.size(); ++v)
            if (loose[v])
                fixed[v] = 0;
    }
    // The faces whose crossings count: the made ones, and the earlier ones that can move.
    std::vector<uint8_t> testedFaces(faces.size(), 0);
    for (size_t f = 0; f < faces.size(); ++f) {
        const WorkFace& face = faces[f];
        testedFaces[f] = f >= firstMade || !fixed[face.a] || !fixed[face.b] || !fixed[face.c] ? 1 : 0;
    }
    // With loose rings the smoothing spreads over the earlier faces too.
    const size_t firstGrown = looseRings > 0 ? 0 : firstMade;
    constexpr int kGrowth = 2;
    constexpr int kPasses = 3;
    constexpr double kPull = 0.5;
    // Rounds that leave as many crossings as the best one so far before it is given up: a
    // fold the smoothing cannot reach would otherwise cost every round on a large jaw.
    constexpr int kRoundsWithoutGain = 10;
    size_t fewest = SIZE_MAX;
    int sinceGain = 0;
    // Smoothing can bring two corners onto one point, which joins them in the built piece
    // and opens or pinches it there: a result whose edges come out worse than they went in
    // is put back as it was.
    const std::vector<WorkVertex> original = vertices;
    const size_t defectsBefore = MeshCheck::JoinedEdgeDefects(faces, vertices);
    const auto keepIfSound = [&](bool untangled) {
        if (MeshCheck::JoinedEdgeDefects(faces, vertices) <= defectsBefore)
            return untangled;
        vertices = original;
        return false;
    };
    // The crossings are found once and, after each round, again only at the faces it moved.
    MeshCheck::Detail::CrossingTracker crossings(faces, vertices, testedFaces);
    for (int round = 0;; ++round) {
        const std::vector<std::pair<uint32_t, uint32_t>>& pairs = crossings.Pairs();
        if (pairs.empty())
            return round == 0 || keepIfSound(true);
        if (pairs.size() < fewest) {
            fewest = pairs.size();
            sinceGain = 0;
        } else if (++sinceGain >= kRoundsWithoutGain) {
            return keepIfSound(false);
        }
        if (round == rounds)
            return keepIfSound(false);
        // The corners of the crossing faces, grown a few rings over the made faces.
        std::vector<uint8_t> chosen(vertices.size(), 0);
        for (const auto& pair : pairs)
            for (uint32_t f : {pair.first, pair.second})
                for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                    chosen[v] = 1;
        for (int ring = 0; ring < kGrowth; ++ring) {
            std::vector<uint8_t> grown = chosen;
            for (size_t f = firstGrown; f < faces.size(); ++f) {
                const WorkFace& face = faces[f];
                if (face.removed)
                    continue;
                if (chosen[face.a] || chosen[face.b] || chosen[face.c])
                    grown[face.a] = grown[face.b] = grown[face.c] = 1;
            }
            chosen.swap(grown);
        }
        std::vector<uint32_t> movable;
        for (uint32_t v = 0; v < chosen.size(); ++v)
            if (chosen[v] && !(v < fixed.size() && fixed[v]))
                movable.push_back(v);
        if (movable.empty())
            return keepIfSound(false);
        std::vector<int32_t> slot(vertices.size(), -1);
        for (size_t i = 0; i < movable.size(); ++i)
            slot[movable[i]] = int32_t(i);
        std::vector<std::vector<uint32_t>> neighbours(movable.size());
        for (const WorkFace& face : faces) {
            if (face.removed)
                continue;
            const uint32_t c[3] = {face.a, face.b, face.c};
            for (int k = 0; k < 3; ++k)
                if (slot[c[k]] >= 0) {
                    std::vector<uint32_t>& list = neighbours[size_t(slot[c[k]])];
                    list.push_back(c[(k + 1) % 3]);
                    list.push_back(c[(k + 2) % 3]);
                }
        }
        for (std::vector<uint32_t>& list : neighbours) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        std::vector<Math::DoublePoint> next(movable.size());
        for (int pass = 0; pass < kPasses; ++pass) {
            for (size_t i = 0; i < movable.size(); ++i) {
                const Math::DoublePoint& p = vertices[movable[i]].position;
                next[i] = p;
                if (neighbours[i].size() < 2)
                    continue;
                Math::DoublePoint mean;
                for (uint32_t v : neighbours[i])
                    mean += vertices[v].position;
                mean = mean * (1.0 / double(neighbours[i].size()));
                next[i] = p + (mean - p) * kPull;
            }
            for (size_t i = 0; i < movable.size(); ++i)
                vertices[movable[i]].position = next[i];
        }
        crossings.Moved(movable);
    }
}

namespace {

// The centres of the scan's faces (those before firstMade) that cross another of its faces.
std::vector<DoublePoint> ScanSelfCrossings(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                           size_t firstMade)
{
    std::vector<uint8_t> tested(faces.size(), 0);
    for (size_t f = 0; f < std::min(firstMade, faces.size()); ++f)
        tested[f] = 1;
    std::vector<DoublePoint> centres;
    for (const auto& pair : MeshCheck::CrossingFaces(faces, vertices, tested)) {
        if (pair.first >= firstMade || pair.second >= firstMade)
            continue;
        for (uint32_t f : {pair.first, pair.second}) {
            const WorkFace& face = faces[f];
            centres.push_back((vertices[face.a].position + vertices[face.b].position + vertices[face.c].position) *
                              (1.0 / 3.0));
        }
    }
    return centres;
}

// Whether every pair has a corner within reach of one of the points.
bool AllNear(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
             const std::vector<std::pair<uint32_t, uint32_t>>& pairs, const std::vector<DoublePoint>& points,
             double reach)
{
    for (const auto& pair : pairs) {
        bool near = false;
        for (uint32_t f : {pair.first, pair.second})
            for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                for (size_t k = 0; k < points.size() && !near; ++k)
                    near = WorkMesh::Distance(vertices[v].position, points[k]) < reach;
        if (!near)
            return false;
    }
    return true;
}

// Whether a face of one of the pairs belongs to a closing at the scan's open edge.
bool TouchesClosings(const std::vector<WorkFace>& faces, const std::vector<std::pair<uint32_t, uint32_t>>& pairs)
{
    return std::any_of(pairs.begin(), pairs.end(), [&faces](const std::pair<uint32_t, uint32_t>& pair) {
        return faces[pair.first].created == 2 || faces[pair.second].created == 2;
    });
}

} // namespace

bool ToothContour::RefillWhereScanCrosses(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                          size_t& firstMade, int attempts, int scanRingsPerAttempt,
                                          const std::vector<uint64_t>* keepOpen)
{
    // The closings of holes that reach the scan's open edge (faces made with created = 2:
    // a strip across the ridge between the two walls a hole along the whole arch left, a
    // bridge over a notch in the edge) can lie through gum that no refill clears: then the
    // rest is mended without them, open there onto the scan's edge.
    const bool strips = m_bCloseScanStretches && std::any_of(faces.begin() + std::ptrdiff_t(firstMade), faces.end(),
                                                             [](const WorkFace& f) { return f.created == 2; });
    // Where the scan itself folds through itself, found once when a refill is first judged.
    std::optional<std::vector<DoublePoint>> scanFolds;
    if (!strips)
        return RefillWhereScanCrossesOnce(faces, vertices, firstMade, attempts, scanRingsPerAttempt, keepOpen,
                                          scanFolds);
    const std::vector<WorkFace> facesBefore = faces;
    const std::vector<WorkVertex> verticesBefore = vertices;
    const size_t firstMadeBefore = firstMade;
    // Crossings the first few refills leave at the closings stay with them: the closings are
    // given up then, not after every refill the jaw allows. Crossings away from the closings
    // are no reason to give them up: without them the refills would go the same way again.
    constexpr int kAttemptsWithClosings = 4;
    bool closingsInTheWay = false;
    if (RefillWhereScanCrossesOnce(faces, vertices, firstMade, attempts, scanRingsPerAttempt, keepOpen, scanFolds,
                                   kAttemptsWithClosings, &closingsInTheWay))
        return true;
    if (!closingsInTheWay)
        return false;
    faces = facesBefore;
    vertices = verticesBefore;
    firstMade = firstMadeBefore;
    for (size_t f = firstMade; f < faces.size(); ++f)
        if (faces[f].created == 2)
            faces[f].removed = 1;
    RemoveMarkedFaces(faces);
    m_bCloseScanStretches = false;
    const bool mended =
        RefillWhereScanCrossesOnce(faces, vertices, firstMade, attempts, scanRingsPerAttempt, keepOpen, scanFolds);
    m_bCloseScanStretches = true;
    return mended;
}

bool ToothContour::RefillWhereScanCrossesOnce(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                              size_t& firstMade, int attempts, int scanRingsPerAttempt,
                                              const std::vector<uint64_t>* keepOpen,
                                              std::optional<std::vector<DoublePoint>>& scanFolds,
                                              int closingsGiveUpAfter, bool* closingsInTheWay)
{
    // A failed refill says whether crossings lay at the closings at the scan's edge then.
    const auto failed = [&](const std::vector<std::pair<uint32_t, uint32_t>>& pairs) {
        if (closingsInTheWay)
            *closingsInTheWay = TouchesClosings(faces, pairs);
        return false;
    };
    // Rings of made faces taken away round a crossing, so that the new fill starts from a
    // rim that lies clear of the fold rather than from the fold's edge.
    constexpr int kMadeRings = 2;
    // How many times a refill that pinches a corner is tried again with the scan faces round
    // that corner cut away as well.
    constexpr int kWidenings = 4;
    // The most faces a piece the cut leaves standing alone in the hole may have to be
    // dropped, and the most such pieces: a cut that breaks the mesh up more is taken back.
    // On a jaw, the gum left between two holes whose fills ran through it can come away
    // whole, a few hundred faces: a piece under a hundredth of the mesh goes as well.
    constexpr size_t kLargestIsland = 64;
    constexpr size_t kIslandShare = 100;
    constexpr size_t kMostIslands = 8;
    // Refills tried before crossings at the scan's own folds are left as they are, and how
    // near such a fold a crossing counts as lying at it (in mm).
    constexpr int kRefillsBeforeScanFolds = 2;
    constexpr double kScanFoldReach = 3.0;
    // The counts a refill is judged against, as the last refill left the mesh: found when it
    // was judged, they need not be found again from the whole jaw.
    struct Counts
    {
        size_t defects = 0, overused = 0, pieces = 0, pinched = 0;
        std::vector<uint32_t> pinchedVertices; // the corners pinched, by vertex
        std::vector<uint32_t> idOf;            // the corners' joined numbers
    };
    std::optional<Counts> counted;
    const auto pinchedVerticesOf = [&vertices](const std::vector<uint32_t>& ids, const std::vector<uint32_t>& idOf) {
        std::vector<uint32_t> pinchedVertices;
        for (uint32_t v = 0; v < vertices.size(); ++v)
            if (std::binary_search(ids.begin(), ids.end(), idOf[v]))
                pinchedVertices.push_back(v);
        return pinchedVertices;
    };
    for (int attempt = 0;; ++attempt) {
        const std::vector<std::pair<uint32_t, uint32_t>> pairs = MeshCheck::CrossingFaces(faces, vertices, firstMade);
        if (pairs.empty())
            return true;
        if (attempt == attempts ||
            (closingsGiveUpAfter >= 0 && attempt >= closingsGiveUpAfter && TouchesClosings(faces, pairs)))
            return failed(pairs);
        // Crossings that two refills left all where the scan folds through itself (a wall
        // folded over at the scan's end) stay whatever is cut round them: every later refill
        // only moves them about the fold, at the cost of a pass over the whole jaw each.
        if (attempt >= kRefillsBeforeScanFolds) {
            if (!scanFolds)
                scanFolds = ScanSelfCrossings(faces, vertices, firstMade);
            if (!scanFolds->empty() && AllNear(faces, vertices, pairs, *scanFolds, kScanFoldReach))
                return failed(pairs);
        }
        // A refill that leaves the mesh with more open or overused edges than it had (a scan
        // face gone where the new rim cannot be closed) is taken back whole.
        const std::vector<WorkFace> facesBefore = faces;
        const std::vector<WorkVertex> verticesBefore = vertices;
        const size_t firstMadeBefore = firstMade;
        if (!counted) {
            counted.emplace();
            counted->idOf = MeshCheck::Detail::JoinedCornerIds(vertices);
            const std::vector<uint32_t>& idOf = counted->idOf;
            counted->defects = MeshCheck::Detail::JoinedEdgeCounts(faces, vertices, idOf, &counted->overused);
            // A cut that runs right round a narrow part would leave two pieces, each filled.
            counted->pieces = MeshCheck::Detail::PieceCount(faces, vertices, idOf);
            const std::vector<uint32_t> ids = MeshCheck::Detail::PinchedCorners(faces, vertices, idOf);
            counted->pinched = ids.size();
            counted->pinchedVertices = pinchedVerticesOf(ids, idOf);
        }
        const size_t overusedBefore = counted->overused;
        const size_t defectsBefore = counted->defects;
        const size_t piecesBefore = counted->pieces;
        // The corners pinched already, by vertex, and how many joined corners they make.
        const std::vector<uint32_t> pinchedBefore = std::move(counted->pinchedVertices);
        const size_t pinchedCountBefore = counted->pinched;
        // The joined numbers of the corners as they stand before the refill (the widenings
        // start from these same corners again).
        const std::vector<uint32_t> idOfBefore = std::move(counted->idOf);
        counted.reset();
        // Corners of the scan whose faces go with the fold: a loop cut back through a corner
        // it then passes twice closes into two fills that meet only there, so such a corner
        // is taken into the cut and the refill made again.
        std::vector<uint8_t> widened(vertices.size(), 0);
        bool refilled = false;
        for (int widening = 0; widening <= kWidenings && !refilled; ++widening) {
            if (widening > 0) {
                faces = facesBefore;
                vertices = verticesBefore;
                firstMade = firstMadeBefore;
            }
            std::vector<uint8_t> marked(vertices.size(), 0);
            size_t scanDropped = 0;
            // Two made faces that still cross after the untangling hang from scan corners that
            // leave them no room: the scan faces at those corners go as well, so that the new
            // fill starts a ring farther out.
            std::vector<uint8_t> cornerOfMadePair = widened;
            for (const auto& pair : pairs) {
                const uint32_t scan = std::min(pair.first, pair.second);
                const uint32_t made = std::max(pair.first, pair.second);
                for (uint32_t f : {scan, made})
                    for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c}) {
                        marked[v] = 1;
                        if (scan >= firstMade)
                            cornerOfMadePair[v] = 1;
                    }
                if (scan < firstMade && !faces[scan].removed) {
                    faces[scan].removed = 1;
                    ++scanDropped;
                }
            }
            for (size_t f = 0; f < firstMade; ++f) {
                WorkFace& face = faces[f];
                if (!face.removed &&
                    (cornerOfMadePair[face.a] || cornerOfMadePair[face.b] || cornerOfMadePair[face.c])) {
                    face.removed = 1;
                    ++scanDropped;
                    marked[face.a] = marked[face.b] = marked[face.c] = 1;
                }
            }
            // A fold that came back after a refill lies deeper in the scan than the faces the
            // fill ran through: each later attempt cuts the scan away a ring farther round the
            // crossing.
            for (int ring = 0; ring < attempt * scanRingsPerAttempt; ++ring) {
                std::vector<uint8_t> grown = marked;
                for (size_t f = 0; f < firstMade; ++f) {
                    WorkFace& face = faces[f];
                    if (face.removed || !(marked[face.a] || marked[face.b] || marked[face.c]))
                        continue;
                    face.removed = 1;
                    ++scanDropped;
                    grown[face.a] = grown[face.b] = grown[face.c] = 1;
                }
                marked.swap(grown);
            }
            // Made faces folded about a made corner are refilled on their own; without them
            // and without a scan face to cut, nothing would change.
            bool madePair = false;
            for (const auto& pair : pairs)
                madePair = madePair || std::min(pair.first, pair.second) >= firstMade;
            if (scanDropped == 0 && !madePair) {
                faces = facesBefore;
                vertices = verticesBefore;
                firstMade = firstMadeBefore;
                return failed(pairs);
            }
            for (int ring = 0; ring < kMadeRings; ++ring) {
                std::vector<uint8_t> grown = marked;
                for (size_t f = firstMade; f < faces.size(); ++f) {
                    WorkFace& face = faces[f];
                    if (face.removed || !(marked[face.a] || marked[face.b] || marked[face.c]))
                        continue;
                    face.removed = 1;
                    grown[face.a] = grown[face.b] = grown[face.c] = 1;
                }
                marked.swap(grown);
            }
            // Scan faces the cut left standing alone inside the hole would be closed into
            // pieces of their own, lying in the new fill: beyond the largest pieces, as many
            // as there were, a few such small islands go. A large piece cut off, or many
            // pieces, stay, and the refill is taken back for them below.
            {
                std::vector<uint32_t> pieceOf;
                const size_t pieces = MeshCheck::Detail::PieceCount(faces, vertices, idOfBefore, &pieceOf);
                const size_t largestIsland = std::max(kLargestIsland, faces.size() / kIslandShare);
                if (pieces > piecesBefore && pieces <= piecesBefore + kMostIslands) {
                    std::vector<size_t> size(pieces, 0);
                    for (uint32_t piece : pieceOf)
                        if (piece != UINT32_MAX)
                            ++size[piece];
                    std::vector<size_t> order(pieces);
                    for (size_t i = 0; i < pieces; ++i)
                        order[i] = i;
                    std::sort(order.begin(), order.end(), [&size](size_t x, size_t y) { return size[x] > size[y]; });
                    std::vector<uint8_t> kept(pieces, 0);
                    for (size_t i = 0; i < piecesBefore && i < pieces; ++i)
                        kept[order[i]] = 1;
                    for (size_t i = 0; i < pieces; ++i)
                        kept[i] = kept[i] || size[i] > largestIsland;
                    for (size_t f = 0; f < faces.size(); ++f)
                        if (pieceOf[f] != UINT32_MAX && !kept[pieceOf[f]]) {
                            faces[f].removed = 1;
                            if (f < firstMade)
                                ++scanDropped;
                        }
                }
            }
            RemoveMarkedFaces(faces);
            firstMade -= scanDropped;
            const size_t firstNew = faces.size();
            FillAllBorderLoops(faces, vertices, keepOpen);
            SmoothFilledRegions(faces, vertices, uint32_t(firstNew), 6, 5.0f, 5.0f, 5.0f, 8);
            UntangleMadeFaces(faces, vertices, firstMade, 40);
            RemoveMarkedFaces(faces);
            size_t overused = 0;
            std::vector<uint32_t> idOf = MeshCheck::Detail::JoinedCornerIds(vertices);
            const size_t defects = MeshCheck::Detail::JoinedEdgeCounts(faces, vertices, idOf, &overused);
            const std::vector<uint32_t> pinched = MeshCheck::Detail::PinchedCorners(faces, vertices, idOf);
            // The corners of the scan newly pinched, to be cut away on the next try.
            size_t newlyPinched = 0;
            if (!pinched.empty())
                for (uint32_t v = 0; v < verticesBefore.size(); ++v)
                    if (std::binary_search(pinched.begin(), pinched.end(), idOf[v]) &&
                        !std::binary_search(pinchedBefore.begin(), pinchedBefore.end(), v)) {
                        widened[v] = 1;
                        ++newlyPinched;
                    }
            if (defects <= defectsBefore && overused <= overusedBefore && pinched.size() <= pinchedCountBefore) {
                const size_t pieces = MeshCheck::Detail::PieceCount(faces, vertices, idOf);
                if (pieces <= piecesBefore) {
                    refilled = true;
                    counted.emplace();
                    counted->defects = defects;
                    counted->overused = overused;
                    counted->pieces = pieces;
                    counted->pinched = pinched.size();
                    counted->pinchedVertices = pinchedVerticesOf(pinched, idOf);
                    counted->idOf = std::move(idOf);
                    continue;
                }
            }
            if (newlyPinched == 0)
                break;
        }
        if (!refilled) {
            faces = facesBefore;
            vertices = verticesBefore;
            firstMade = firstMadeBefore;
            return failed(pairs);
        }
    }
}

} // namespace Contours
} // namespace Mivo
