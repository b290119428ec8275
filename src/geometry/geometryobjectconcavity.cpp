// Analyses of a mesh object: per-vertex concavity and the closed-mesh edge check, and the
// clearing of two fields that other subsystems fill.
#include "geometry/geometryobject.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "geometry/geometryjob/offsetweights.h"
#include "math/plane.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Geometry {

namespace {

// Passed to the plane test that picks the sign of an edge angle, so it affects which nearly flat
// edges count as valleys.
const double kAboveTolerance = 2.220446049250313e-16;

} // namespace

// Computes the values once and keeps them; later calls return at once while concavityValues is
// set. A failure returns false before any member or vertex has been changed.
bool GeometryObject::ShowConcavity()
{
    if (concavityValues)
        return true;
    std::vector<double> computed;
    if (!ComputeConcavityValues(0.01f, computed)) {
        Utils::Log("GeometryObject::ShowConcavity memory error");
        return false;
    }
    std::unique_ptr<double[]> values(new (std::nothrow) double[size_t(vertexCount) + 1]());
    if (!values) {
        Utils::Log("GeometryObject::ShowConcavity memory error");
        return false;
    }
    std::copy(computed.begin(), computed.end(), values.get());
    // The alpha of the vertex colour carries the value shifted by 0.5, so a flat vertex gets 0 and
    // the strongest concavity, 6, gets 5.5.
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].color.alpha = float(values[v] - 0.5);
    concavityValues = std::move(values);
    concavityCount = vertexCount;
    buffersOutOfDate = true;
    return true;
}

// Turns edge angles into one value per vertex: average the angles around each vertex, add the
// neighbours' mean, then scale by the largest magnitude. The mesh itself is not changed, and
// result stays empty on failure.
bool GeometryObject::ComputeConcavityValues(float smallFaceArea, std::vector<double>& result) const
{
    result.clear();
    // Declared ahead of edgeTable so that it is destroyed after the lists that point to it.
    Utils::MemoryPool pool(10000000);
    std::vector<VertexConnections> edgeTable;
    std::unique_ptr<double[]> angles, values, sums;
    std::unique_ptr<uint16_t[]> counters;
    int32_t edgeCount = 0;
    bool ready = true;
    try {
        edgeTable.resize(vertexCount);
    } catch (const std::bad_alloc&) {
        ready = false;
    }
    if (ready) {
        for (VertexConnections& list : edgeTable)
            list.pool = &pool;
        ready = BuildEdgeTable(edgeTable, edgeCount);
    }
    if (ready) {
        // The arrays start zeroed, and the later steps rely on it: an edge without a partner face
        // keeps angle 0. The extra element avoids zero-length arrays.
        angles.reset(new (std::nothrow) double[size_t(edgeCount) + 1]());
        values.reset(new (std::nothrow) double[size_t(vertexCount) + 1]());
        sums.reset(new (std::nothrow) double[size_t(vertexCount) + 1]());
        counters.reset(new (std::nothrow) uint16_t[size_t(vertexCount) + 1]());
        ready = angles && values && sums && counters;
    }
    if (!ready)
        return false;

    // Edge angles, once per edge from its smaller vertex: negative in a valley.
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const VertexConnections& list = edgeTable[v];
        // A list holds triples: the other vertex, a face and the edge number.
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            const uint32_t w = uint32_t(list.items[i]);
            const uint32_t faceA = uint32_t(list.items[i + 1]);
            const int32_t edge = list.items[i + 2];
            int found = 0;
            uint32_t faceB = 0;
            // The partner face is a later triple with the same edge number. A border edge has none
            // and is skipped, as is the last triple of a shared edge, whose angle was handled
            // earlier.
            for (uint32_t k = i + 3; k + 2 < list.count; k += 3) {
                if (list.items[k + 2] == edge) {
                    ++found;
                    faceB = uint32_t(list.items[k + 1]);
                }
            }
            if (found != 1)
                continue;
            const Face& a = faces[faceA];
            const Face& b = faces[faceB];
            Math::Plane plane;
            plane.SetPlaneFromPointAndNormal(vertices[v].position, a.normal);
            // Finds the corner of the second face that is not on the shared edge.
            uint32_t x = b.a;
            if (x == v || x == w) {
                x = b.b;
                if (x == v || x == w)
                    x = b.c;
            }
            // Rounding can push the dot product of two unit normals slightly past 1 or -1, where
            // acos would give NaN; the limits are therefore handled apart.
            const double d = a.normal.DotProduct(b.normal);
            double angle;
            // If the second face rises above the plane of the first, the fold is a valley and the
            // angle becomes negative.
            if (plane.IsPointAbovePlane(vertices[x].position, kAboveTolerance))
                angle = d > 1.0 ? -0.0 : (d < -1.0 ? -M_PI : -std::acos(d));
            else
                angle = d > 1.0 ? 0.0 : (d < -1.0 ? M_PI : std::acos(d));
            // The precision of this factor hardly matters, because the final values are ratios to
            // the largest one.
            angles[edge] = angle * 180.0 / 3.1415;
        }
    }

    // Vertex sums over the faces that are not too small.
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        int32_t eab = 0, ebc = 0, eca = 0;
        GetFaceEdgeIds(edgeTable, j, eab, ebc, eca);
        const Math::Point& pa = vertices[f.a].position;
        const Math::Point& pb = vertices[f.b].position;
        const Math::Point& pc = vertices[f.c].position;
        const float area = Math::Vector(pb - pa).CrossProduct(pc - pb).Length() * 0.5f;
        if (area <= smallFaceArea)
            continue;
        // Each corner takes the two edges that meet in it, hence the step of 2 in the counters. An
        // edge between two counted faces enters twice and is counted twice, so the mean stays
        // balanced.
        values[f.a] += angles[eab] + angles[eca];
        values[f.b] += angles[eab] + angles[ebc];
        values[f.c] += angles[ebc] + angles[eca];
        counters[f.a] += 2;
        counters[f.b] += 2;
        counters[f.c] += 2;
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (counters[v]) {
            values[v] /= counters[v];
            // The smoothing pass below reuses the counters and needs them at zero.
            counters[v] = 0;
        }
    }

    // One step of neighbour smoothing.
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        // The neighbours are summed apart from values, so no vertex sees an already smoothed
        // neighbour and the order of the faces has no influence. Small faces take part here.
        sums[f.a] += values[f.b] + values[f.c];
        sums[f.b] += values[f.c] + values[f.a];
        sums[f.c] += values[f.a] + values[f.b];
        counters[f.a] += 2;
        counters[f.b] += 2;
        counters[f.c] += 2;
    }
    double largest = 0.0;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (counters[v])
            values[v] += sums[v] / counters[v];
        largest = std::max(largest, std::fabs(values[v]));
    }

    // Convex vertices fall below 0.5, concave ones are stretched up to 6. A mesh without
    // any fold (largest 0) is flat everywhere: 0.5.
    for (uint32_t v = 0; v < vertexCount; ++v) {
        // With largest 60, a value of -12 gives 0.5 + 0.2 = 0.7, stretched to 0.7 + 10 * 0.7 * 0.2
        // = 2.1. A value of 30 gives 0, and -60 gives 1.5, which is cut to 1 and stretched to 6.
        double c = largest > 0.0 ? 0.5 - values[v] / largest : 0.5;
        c = std::min(1.0, std::max(0.0, c));
        if (c > 0.5)
            c = c + 10.0 * c * (c - 0.5);
        values[v] = c;
    }
    try {
        result.assign(values.get(), values.get() + vertexCount);
    } catch (const std::bad_alloc&) {
        result.clear();
        return false;
    }
    return true;
}

// Returns true when no edge has a count other than two; a mesh without faces passes. Bad edges are
// appended to defectiveEdges whether or not verbose is set.
bool GeometryObject::CheckMeshEdges(bool verbose)
{
    // Every undirected edge is counted under both of its orders once per face holding it,
    // so both orders carry the same count: count the undirected edges per smaller vertex
    // (a flat bucket array) and report each bad one under both orders in key order.
    std::vector<uint32_t> start(size_t(vertexCount) + 1, 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        // Counting one place higher lets the running sum below turn the counts into bucket starts:
        // 2, 0 and 1 edges at vertices 0, 1 and 2 give 0, 2, 2, 3.
        ++start[std::min(f.a, f.b) + 1];
        ++start[std::min(f.b, f.c) + 1];
        ++start[std::min(f.c, f.a) + 1];
    }
    for (uint32_t v = 0; v < vertexCount; ++v)
        start[v + 1] += start[v];
    std::vector<uint32_t> higher(start[vertexCount]);
    // A moving write position per bucket; start itself must stay intact as the bucket bounds.
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        // This has to skip the same faces as the counting pass, or the buckets would not match
        // their sizes.
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges)
            higher[fill[std::min(e[0], e[1])]++] = std::max(e[0], e[1]);
    }
    struct BadKey
    {
        uint32_t first, second;
        int32_t count;
    };
    std::vector<BadKey> bad;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        auto begin = higher.begin() + start[v], end = higher.begin() + start[v + 1];
        // Sorting brings equal edges together, so the length of a run is the number of times the
        // edge occurs.
        std::sort(begin, end);
        for (auto it = begin; it != end;) {
            auto next = it;
            while (next != end && *next == *it)
                ++next;
            // A collapsed edge (v, v) is one key that gains both orders' counts.
            const bool loop = *it == v;
            // A face (5, 5, 7) holds the edge 5-5 once, which counts as 2 and is not reported; its
            // edge 5-7 occurs twice and passes too.
            const int32_t count = int32_t(next - it) * (loop ? 2 : 1);
            if (count != 2) {
                bad.push_back({v, *it, count});
                if (!loop)
                    bad.push_back({*it, v, count});
            }
            it = next;
        }
    }
    std::sort(bad.begin(), bad.end(), [](const BadKey& p, const BadKey& q) {
        return p.first != q.first ? p.first < q.first : p.second < q.second;
    });
    for (const BadKey& key : bad) {
        if (verbose)
            Utils::Log("edge %d - %d counter: %d", int(key.first), int(key.second), key.count);
        defectiveEdges.push_back(SegmentRecord{key.first, key.second, 0, false});
    }
    // An ordinary bad edge counts twice here, once per order: a single triangle on its own has
    // three border edges and logs 6.
    const int count = int(bad.size());
    if (count != 0) {
        Utils::Log("Bad edges %d", count);
    }
    return count == 0;
}

void GeometryObject::ClearOcclusionStatistics()
{
    // The references matter: the entries are zeroed in place and the tables keep their size.
    for (auto& row : occlusionStatistics)
        for (int32_t& value : row)
            value = 0;
    for (float& area : occlusionAreas)
        area = 0.0f;
}

void GeometryObject::ClearOffsetWeights()
{
    ReleaseOffsetWeights(offsetWeights);
}

void GeometryObject::ClearSoftTissueWeights()
{
    ReleaseOffsetWeights(offsetWeights);
}

} // namespace Geometry
} // namespace Mivo
