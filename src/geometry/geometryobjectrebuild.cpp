// Rewrites of a GeometryObject's arrays (vertex merging, refresh) and the per-vertex
// connection tables that the mesh algorithms walk.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <cmath>

#include "mesh/vertexconnections.h"

namespace Mivo {
namespace Geometry {

namespace {

struct SortedVertex
{
    float x, y, z;
    uint32_t index;
};

// Strict descending order of the exact coordinates (x, then y, then z), index ascending
// among equal positions: a valid ordering for std::sort, unlike the tolerant comparison.
bool Descending(const SortedVertex& p, const SortedVertex& q)
{
    if (p.x != q.x)
        return p.x > q.x;
    if (p.y != q.y)
        return p.y > q.y;
    if (p.z != q.z)
        return p.z > q.z;
    return p.index < q.index;
}

bool Near(float a, float b)
{
    return std::fabs(a - b) < Math::kFloatEqualityTolerance;
}

// Sizes every list to the counted need, from its pool when it has one; false when a
// list would exceed its 16-bit count or cannot be allocated.
bool AllocateLists(std::vector<VertexConnections>& table, const std::vector<uint32_t>& need)
{
    for (size_t v = 0; v < table.size(); ++v) {
        if (need[v] > VertexConnections::kMaximumCount)
            return false;
        table[v].count = uint16_t(need[v]);
        if (!table[v].MemoryAlloc())
            return false;
        table[v].count = 0;
    }
    return true;
}

} // namespace

void GeometryObject::MergeDuplicateVertices()
{
    InvalidatePickTree();
    const uint32_t n = vertexCount;
    if (n == 0)
        return;
    std::vector<SortedVertex> sorted(n);
    for (uint32_t i = 0; i < n; ++i) {
        const Math::Point& p = vertices[i].position;
        sorted[i] = SortedVertex{p.x, p.y, p.z, i};
    }
    std::sort(sorted.begin(), sorted.end(), Descending);

    // Where the run of equal x (and of equal x and y) of each sorted entry ends: a window
    // can jump over the rest of a run once its y (or z) is out of reach.
    std::vector<uint32_t> xRunEnd(n), xyRunEnd(n);
    for (uint32_t i = n; i-- > 0;) {
        const bool sameX = i + 1 < n && sorted[i + 1].x == sorted[i].x;
        xRunEnd[i] = sameX ? xRunEnd[i + 1] : i + 1;
        xyRunEnd[i] = sameX && sorted[i + 1].y == sorted[i].y ? xyRunEnd[i + 1] : i + 1;
    }

    // Each position that is not yet mapped represents itself and every later position
    // (in the sorted order) equal to it within the float epsilon per coordinate; those lie
    // in the window of x values within the epsilon below its own.
    const uint32_t unmapped = 0xFFFFFFFFu;
    std::vector<uint32_t> map(n, unmapped);
    for (uint32_t i = 0; i < n; ++i) {
        const SortedVertex& r = sorted[i];
        if (map[r.index] != unmapped)
            continue;
        map[r.index] = r.index;
        uint32_t j = i + 1;
        while (j < n && r.x - sorted[j].x < Math::kFloatEqualityTolerance) {
            const SortedVertex& q = sorted[j];
            if (q.y < r.y && !Near(q.y, r.y)) {
                j = xRunEnd[j];
                continue;
            }
            if (Near(q.y, r.y) && q.z < r.z && !Near(q.z, r.z) && q.y == r.y && q.x == r.x) {
                j = xyRunEnd[j];
                continue;
            }
            if (map[q.index] == unmapped && Near(q.y, r.y) && Near(q.z, r.z) && Near(q.x, r.x))
                map[q.index] = r.index;
            ++j;
        }
    }

    // Representatives move to the next free slot in index order.
    std::vector<uint32_t> newIndex(n, unmapped);
    uint32_t next = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (map[i] != i)
            continue;
        if (next != i)
            vertices[next] = vertices[i];
        newIndex[i] = next++;
    }
    for (uint32_t i = 0; i < faceCount; ++i) {
        Face& f = faces[i];
        uint32_t* corners[3] = {&f.a, &f.b, &f.c};
        for (uint32_t* c : corners) {
            if (*c < n)
                *c = newIndex[map[*c]];
        }
    }
    vertexCount = next;
    buffersOutOfDate = true;
}

void GeometryObject::RefreshMesh()
{
    // The grid flag goes with the cells: a later collision or pick must rebuild them, not
    // walk an empty tree.
    ClearBoundBoxGrid();
    CalculateNormals();
    UpdateBoundBox();
    buffersOutOfDate = true;
}

bool GeometryObject::BuildEdgeTable(std::vector<VertexConnections>& table, int32_t& edgeCounter) const
{
    if (table.size() < vertexCount)
        table.resize(vertexCount);
    std::vector<uint32_t> need(table.size(), 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        need[std::min(f.a, f.b)] += 3;
        need[std::min(f.b, f.c)] += 3;
        need[std::min(f.c, f.a)] += 3;
    }
    if (!AllocateLists(table, need))
        return false;
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges) {
            const uint32_t lower = std::min(e[0], e[1]);
            const int32_t higher = int32_t(std::max(e[0], e[1]));
            VertexConnections& list = table[lower];
            int32_t id = -1;
            for (uint32_t k = 0; k + 2 < list.count; k += 3) {
                if (list.items[k] == higher) {
                    id = list.items[k + 2];
                    break;
                }
            }
            if (id < 0)
                id = edgeCounter++;
            list.items[list.count++] = higher;
            list.items[list.count++] = int32_t(j);
            list.items[list.count++] = id;
        }
    }
    return true;
}

bool GeometryObject::BuildEdgeFaceTable(std::vector<VertexConnections>& table, bool directed) const
{
    if (table.size() < vertexCount)
        table.resize(vertexCount);
    std::vector<uint32_t> need(table.size(), 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges)
            need[directed ? e[0] : std::min(e[0], e[1])] += 2;
    }
    if (!AllocateLists(table, need))
        return false;
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges) {
            uint32_t start = e[0], end = e[1];
            if (!directed && start > end)
                std::swap(start, end);
            VertexConnections& list = table[start];
            list.items[list.count++] = int32_t(end);
            list.items[list.count++] = int32_t(j);
        }
    }
    return true;
}

bool GeometryObject::BuildVertexFaceTable(std::vector<VertexConnections>& table) const
{
    if (table.size() < vertexCount)
        table.resize(vertexCount);
    std::vector<uint32_t> need(table.size(), 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        ++need[f.a];
        ++need[f.b];
        ++need[f.c];
    }
    if (!AllocateLists(table, need))
        return false;
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        for (uint32_t v : {f.a, f.b, f.c})
            table[v].items[table[v].count++] = int32_t(j);
    }
    return true;
}

bool GeometryObject::BuildVertexNeighbourTable(std::vector<VertexConnections>& table) const
{
    if (table.size() < vertexCount)
        table.resize(vertexCount);
    std::vector<uint32_t> need(table.size(), 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        need[f.a] += 2;
        need[f.b] += 2;
        need[f.c] += 2;
    }
    if (!AllocateLists(table, need))
        return false;
    auto add = [&](uint32_t v, uint32_t neighbour) {
        VertexConnections& list = table[v];
        for (uint32_t i = 0; i < list.count; ++i)
            if (list.items[i] == int32_t(neighbour))
                return;
        list.items[list.count++] = int32_t(neighbour);
    };
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        add(f.a, f.b);
        add(f.a, f.c);
        add(f.b, f.a);
        add(f.b, f.c);
        add(f.c, f.b);
        add(f.c, f.a);
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
