// The working mesh of the jaw clipping and the cones: connection tables, the open border
// as one loop, faces added and compacted, areas and the frames along a border.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "contours/borderloop.h"
#include "contours/labelconnectededges.h"
#include "contours/meshwinding.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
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

// The volume over the faces given by corners(i) (false: skip the face) with positions
// position(v): from the mean of the border's corners, found as the directed edges whose
// reverse no face runs.
template <class CornersOf, class PositionOf>
double WindingVolume(size_t faceCount, size_t vertexCount, CornersOf corners, PositionOf position)
{
    std::vector<uint64_t> edges;
    edges.reserve(faceCount * 3);
    double total[3] = {0.0, 0.0, 0.0};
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
            for (int k = 0; k < 3; ++k)
                total[k] += p[k];
            ++used;
        }
    }
    if (used == 0)
        return 0.0;
    std::sort(edges.begin(), edges.end());
    double border[3] = {0.0, 0.0, 0.0};
    size_t borderCount = 0;
    for (uint64_t e : edges) {
        const uint64_t reverse = (e << 32) | (e >> 32);
        if (std::binary_search(edges.begin(), edges.end(), reverse))
            continue;
        double p[3];
        position(uint32_t(e >> 32), p);
        for (int k = 0; k < 3; ++k)
            border[k] += p[k];
        ++borderCount;
    }
    double o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = borderCount ? border[k] / double(borderCount) : total[k] / double(used);
    double six = 0.0;
    for (size_t i = 0; i < faceCount; ++i) {
        Corners f;
        if (!corners(i, f) || f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        double a[3], b[3], c[3];
        position(f.a, a);
        position(f.b, b);
        position(f.c, c);
        for (int k = 0; k < 3; ++k) {
            a[k] -= o[k];
            b[k] -= o[k];
            c[k] -= o[k];
        }
        six += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return six / 6.0;
}

} // namespace Detail

using Detail::Corners;

double EnclosedVolume(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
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

double EnclosedVolume(const Geometry::GeometryObject& object)
{
    const Geometry::Face* faces = object.GetFaces();
    const Geometry::Vertex* vertices = object.GetVertices();
    if (!faces || !vertices)
        return 0.0;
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

int Sign(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    return EnclosedVolume(faces, vertices) < 0.0 ? -1 : 1;
}

int Sign(const Geometry::GeometryObject& object)
{
    return EnclosedVolume(object) < 0.0 ? -1 : 1;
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
