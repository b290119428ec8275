// Cleaning a clipped crown's open border before its sides are filled and the cone is
// attached: short border edges collapsed, faces whose orientation swings near the border
// removed, sharp notches closed, the faces along the two sides collected and smoothed.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "contours/borderloop.h"
#include "contours/workmeshhelpers.h"
#include "math/doubleplane.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

using WorkMesh::Distance;

constexpr size_t kPoolBlock = 10000000;

DoublePoint Widen(const Math::Point& p)
{
    return DoublePoint(double(p.x), double(p.y), double(p.z));
}

bool BorderAbove(const Math::DoublePlane& plane, const DoublePoint& p)
{
    return plane.IsDoublePointAbovePlane(p, Math::kPlaneSideTolerance);
}

// The faces listed around v (each pair's face), optionally skipping removed ones, appended
// once each to out.
void AppendFacesAround(const Geometry::VertexConnections& list, const std::vector<WorkFace>& faces,
                       std::vector<int32_t>& out, bool skipRemoved)
{
    for (uint32_t k = 0; k + 1 < list.count; k += 2) {
        const int32_t face = list.items[k + 1];
        if (skipRemoved && faces[size_t(face)].removed)
            continue;
        if (std::find(out.begin(), out.end(), face) == out.end())
            out.push_back(face);
    }
}

// The face that holds the edge v-w, found in v's list; -1 without one.
int32_t FaceWithEdge(const Geometry::VertexConnections& list, const std::vector<WorkFace>& faces, int32_t w)
{
    for (uint32_t k = 0; k + 1 < list.count; k += 2)
        if (list.items[k] == w && !faces[size_t(list.items[k + 1])].removed)
            return list.items[k + 1];
    return -1;
}

// Whether moving corner `moved` of face f to target keeps it on the same side of the plane
// through the face's other two corners and the face normal.
bool KeepsSide(const WorkFace& f, const std::vector<WorkVertex>& vertices, uint32_t moved,
               const DoublePoint& target)
{
    const DoublePoint n = Widen(f.normal);
    const DoublePoint& A = vertices[f.a].position;
    const DoublePoint& B = vertices[f.b].position;
    const DoublePoint& C = vertices[f.c].position;
    Math::DoublePlane plane;
    if (moved == f.a)
        plane.SetDoublePlaneFromPoints(B + n, B, C);
    else if (moved == f.b)
        plane.SetDoublePlaneFromPoints(A + n, A, C);
    else
        plane.SetDoublePlaneFromPoints(A + n, A, B);
    return BorderAbove(plane, vertices[moved].position) == BorderAbove(plane, target);
}

// Whether u and w, ends of the edge of face own, are both corners of a face (of those
// listed, not removed) together with a vertex other than own's third corner.
bool SharesOtherNeighbour(const std::vector<WorkFace>& faces, const std::vector<int32_t>& around, uint32_t u,
                          uint32_t w, const WorkFace& own)
{
    const uint32_t apex = own.a != u && own.a != w ? own.a : own.b != u && own.b != w ? own.b : own.c;
    std::vector<uint32_t> ofU, ofW;
    for (int32_t face : around) {
        const WorkFace& f = faces[size_t(face)];
        if (f.removed)
            continue;
        const bool hasU = f.a == u || f.b == u || f.c == u;
        const bool hasW = f.a == w || f.b == w || f.c == w;
        for (uint32_t corner : {f.a, f.b, f.c}) {
            if (corner == u || corner == w)
                continue;
            if (hasU)
                ofU.push_back(corner);
            if (hasW)
                ofW.push_back(corner);
        }
    }
    for (uint32_t v : ofU)
        if (v != apex && std::find(ofW.begin(), ofW.end(), v) != ofW.end())
            return true;
    return false;
}

// At every vertex where the faces around it fall into more than one fan (faces joined
// through an edge at the vertex), the faces of all fans but the largest (the first of
// equals) are removed. False when there was no such vertex.
bool RemovePinchedFans(std::vector<WorkFace>& faces, size_t vertexCount)
{
    Utils::MemoryPool pool(kPoolBlock);
    std::vector<Geometry::VertexConnections> table(vertexCount);
    ToothContour::BuildVertexConnections(faces, table, 1, pool);
    bool pinched = false;
    std::vector<int32_t> around, fan;
    for (uint32_t v = 0; v < table.size(); ++v) {
        around.clear();
        AppendFacesAround(table[v], faces, around, true);
        if (around.size() < 2)
            continue;
        // Fans grown face by face through the edges at v.
        fan.assign(around.size(), -1);
        int32_t fans = 0;
        for (size_t start = 0; start < around.size(); ++start) {
            if (fan[start] >= 0)
                continue;
            fan[start] = fans;
            for (bool grown = true; grown;) {
                grown = false;
                for (size_t i = 0; i < around.size(); ++i) {
                    if (fan[i] != fans)
                        continue;
                    const WorkFace& f = faces[size_t(around[i])];
                    for (size_t j = 0; j < around.size(); ++j) {
                        if (fan[j] >= 0)
                            continue;
                        const WorkFace& g = faces[size_t(around[j])];
                        bool shared = false;
                        for (uint32_t x : {f.a, f.b, f.c})
                            if (x != v && (x == g.a || x == g.b || x == g.c))
                                shared = true;
                        if (shared) {
                            fan[j] = fans;
                            grown = true;
                        }
                    }
                }
            }
            ++fans;
        }
        if (fans < 2)
            continue;
        std::vector<size_t> sizes(size_t(fans), 0);
        for (int32_t k : fan)
            ++sizes[size_t(k)];
        const int32_t keep = int32_t(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        for (size_t i = 0; i < around.size(); ++i)
            if (fan[i] != keep)
                faces[size_t(around[i])].removed = 1;
        pinched = true;
    }
    if (pinched)
        ToothContour::RemoveMarkedFaces(faces);
    return pinched;
}

// Keeps only the largest piece of faces joined through edges (the first of equals); the
// faces of every other piece are removed.
void RemoveSmallerPieces(std::vector<WorkFace>& faces)
{
    std::vector<uint32_t> parent(faces.size());
    for (uint32_t k = 0; k < parent.size(); ++k)
        parent[k] = k;
    const auto root = [&parent](uint32_t k) {
        while (parent[k] != k)
            k = parent[k] = parent[parent[k]];
        return k;
    };
    std::unordered_map<uint64_t, uint32_t> firstFace;
    firstFace.reserve(faces.size() * 2);
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed)
            continue;
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int s = 0; s < 3; ++s) {
            const uint32_t x = std::min(corners[s], corners[(s + 1) % 3]);
            const uint32_t y = std::max(corners[s], corners[(s + 1) % 3]);
            const auto found = firstFace.emplace((uint64_t(x) << 32) | y, k);
            if (!found.second)
                parent[root(k)] = root(found.first->second);
        }
    }
    std::vector<uint32_t> size(faces.size(), 0);
    for (uint32_t k = 0; k < faces.size(); ++k)
        if (!faces[k].removed)
            ++size[root(k)];
    // Pieces in the order of their first face.
    uint32_t largest = 0, best = 0;
    for (uint32_t k = 0; k < faces.size(); ++k) {
        if (faces[k].removed)
            continue;
        const uint32_t r = root(k);
        if (size[r] > best) {
            best = size[r];
            largest = r;
        }
    }
    bool removed = false;
    for (uint32_t k = 0; k < faces.size(); ++k)
        if (!faces[k].removed && root(k) != largest) {
            faces[k].removed = 1;
            removed = true;
        }
    if (removed)
        ToothContour::RemoveMarkedFaces(faces);
}

// The connections of the faces from first on appended to a two-sided table, in the order
// in which building the table over all faces would list them; the table grows to the
// vertex count the faces need.
void AddFaceConnections(const std::vector<WorkFace>& faces, size_t first,
                        std::vector<Geometry::VertexConnections>& table, Utils::MemoryPool& pool)
{
    for (size_t k = first; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        const size_t needed = size_t(std::max({f.a, f.b, f.c})) + 1;
        while (table.size() < needed) {
            table.emplace_back();
            table.back().pool = &pool;
        }
        const int32_t face = int32_t(k);
        table[f.a].AddConnection(int32_t(f.b), face);
        table[f.b].AddConnection(int32_t(f.c), face);
        table[f.c].AddConnection(int32_t(f.a), face);
        table[f.b].AddConnection(int32_t(f.a), face);
        table[f.c].AddConnection(int32_t(f.b), face);
        table[f.a].AddConnection(int32_t(f.c), face);
    }
}

// The open border of a mesh to which faces are only added. Each border edge is kept with
// the place where the border search meets it (its smaller vertex, its face and the edge's
// place in the face), so that the edges stay in the search's order and the chain made from
// them is the one a full search would give.
class BorderTracker
{
public:
    // False when the mesh has an edge of more than two faces or an excluded face: the
    // border search treats those specially, and the caller searches in full instead.
    bool Build(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
    {
        entries.clear();
        for (const WorkFace& f : faces)
            if (f.excluded)
                return false;
        Utils::MemoryPool pool(kPoolBlock);
        std::vector<Geometry::VertexConnections> table(vertices.size());
        ToothContour::BuildVertexConnections(faces, table, 0, pool);
        for (uint32_t v = 0; v < table.size(); ++v) {
            const Geometry::VertexConnections& list = table[v];
            for (uint32_t i = 0; i + 1 < list.count; i += 2) {
                const int32_t w = list.items[i];
                int count = 0;
                for (uint32_t k = 0; k + 1 < list.count; k += 2)
                    count += list.items[k] == w ? 1 : 0;
                if (count > 2)
                    return false;
                if (count == 1)
                    entries.push_back(MakeEntry(faces, v, uint32_t(w), list.items[i + 1]));
            }
        }
        std::sort(entries.begin(), entries.end(), Before);
        return true;
    }

    // Takes in the faces from first on, whose connections the two-sided table already
    // holds. False when one of their edges now has more than two faces.
    bool Update(const std::vector<WorkFace>& faces, size_t first,
                const std::vector<Geometry::VertexConnections>& table)
    {
        std::vector<std::pair<uint32_t, uint32_t>> edges;
        for (size_t k = first; k < faces.size(); ++k) {
            const WorkFace& f = faces[k];
            const uint32_t corners[3] = {f.a, f.b, f.c};
            for (int s = 0; s < 3; ++s) {
                const uint32_t x = corners[s], y = corners[(s + 1) % 3];
                edges.emplace_back(std::min(x, y), std::max(x, y));
            }
        }
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        for (const auto& e : edges) {
            entries.erase(
                std::remove_if(entries.begin(), entries.end(),
                               [&](const Entry& x) { return x.low == e.first && x.high == e.second; }),
                entries.end());
            // In a two-sided table every face on the edge lists the far end once at the near.
            const Geometry::VertexConnections& list = table[e.first];
            int count = 0;
            int32_t face = -1;
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                if (uint32_t(list.items[k]) == e.second) {
                    if (count++ == 0)
                        face = list.items[k + 1];
                }
            if (count > 2)
                return false;
            if (count == 1) {
                const Entry entry = MakeEntry(faces, e.first, e.second, face);
                entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, Before), entry);
            }
        }
        return true;
    }

    // The largest loop chained as the border search chains it; false without a border.
    bool Chain(std::vector<BorderEdge>& loop) const
    {
        std::vector<BorderEdge> edges;
        edges.reserve(entries.size());
        for (const Entry& e : entries)
            edges.push_back(e.edge);
        return WorkMesh::ChainLargestBorderLoop(edges, loop);
    }

private:
    struct Entry
    {
        uint32_t low, high;
        int32_t face;
        int slot;
        BorderEdge edge;
    };

    static bool Before(const Entry& x, const Entry& y)
    {
        if (x.low != y.low)
            return x.low < y.low;
        if (x.face != y.face)
            return x.face < y.face;
        return x.slot < y.slot;
    }

    // The edge v-w of the face, run against the face's winding.
    static Entry MakeEntry(const std::vector<WorkFace>& faces, uint32_t v, uint32_t w, int32_t face)
    {
        const WorkFace& f = faces[size_t(face)];
        const uint32_t corners[3] = {f.a, f.b, f.c};
        Entry entry;
        entry.low = std::min(v, w);
        entry.high = std::max(v, w);
        entry.face = face;
        entry.slot = 0;
        for (int s = 0; s < 3; ++s)
            if (std::min(corners[s], corners[(s + 1) % 3]) == entry.low &&
                std::max(corners[s], corners[(s + 1) % 3]) == entry.high) {
                entry.slot = s;
                break;
            }
        if (WorkMesh::NextInFace(f, v) == w) {
            entry.edge.first = int32_t(w);
            entry.edge.second = int32_t(v);
        } else {
            entry.edge.first = int32_t(v);
            entry.edge.second = int32_t(w);
        }
        return entry;
    }

    std::vector<Entry> entries;
};

} // namespace

void ToothContour::CollapseShortBorderEdges(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                            double limit)
{
    std::vector<BorderEdge> chain;
    if (!FindBorderLoop(faces, vertices, chain, false))
        return;
    for (WorkFace& f : faces)
        f.removed = 0;
    bool collapsed = true;
    while (collapsed && chain.size() > 3) {
        collapsed = false;
        Utils::MemoryPool pool(kPoolBlock);
        std::vector<Geometry::VertexConnections> table(vertices.size());
        BuildVertexConnections(faces, table, 1, pool);
        // A vertex changed in this pass has stale connections: its edges wait for the next.
        std::vector<uint8_t> touched(vertices.size(), 0);
        size_t i = 0;
        while (i < chain.size() && chain.size() > 3) {
            const uint32_t u = uint32_t(chain[i].first), w = uint32_t(chain[i].second);
            if (touched[u] || touched[w] || !(Distance(vertices[u].position, vertices[w].position) < limit)) {
                ++i;
                continue;
            }
            std::vector<int32_t> around;
            AppendFacesAround(table[u], faces, around, true);
            AppendFacesAround(table[w], faces, around, true);
            int32_t own = FaceWithEdge(table[u], faces, int32_t(w));
            if (own < 0)
                own = FaceWithEdge(table[w], faces, int32_t(u));
            if (own < 0) {
                ++i;
                continue;
            }
            // The two ends may share no neighbour but the own face's third corner: another
            // shared one would join two edges into one with three or four faces, or pinch the
            // surface at that corner.
            if (SharesOtherNeighbour(faces, around, u, w, faces[size_t(own)])) {
                ++i;
                continue;
            }
            const DoublePoint M = (vertices[u].position + vertices[w].position) * 0.5;
            bool ok = true;
            for (int32_t face : around) {
                const WorkFace& f = faces[size_t(face)];
                for (uint32_t corner : {f.a, f.b, f.c})
                    if ((corner == u || corner == w) && !KeepsSide(f, vertices, corner, M))
                        ok = false;
                if (!ok)
                    break;
            }
            if (!ok) {
                ++i;
                continue;
            }
            faces[size_t(own)].removed = 1;
            for (int32_t face : around) {
                WorkFace& f = faces[size_t(face)];
                if (f.a == w)
                    f.a = u;
                else if (f.b == w)
                    f.b = u;
                else if (f.c == w)
                    f.c = u;
            }
            vertices[u].position = M;
            chain[(i + 1) % chain.size()].first = int32_t(u);
            for (int32_t face : around)
                if (!faces[size_t(face)].removed)
                    UpdateFaceNormal(faces, vertices, uint32_t(face));
            chain.erase(chain.begin() + std::ptrdiff_t(i));
            touched[u] = touched[w] = 1;
            collapsed = true;
            // The edge that followed is looked at again in the next pass.
            ++i;
        }
    }
    RemoveMarkedFaces(faces);
}

bool ToothContour::ToothShapeValidation(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices)
{
    std::vector<BorderEdge> chain;
    if (!FindBorderLoop(faces, vertices, chain, false))
        return false;
    const size_t n = vertices.size();
    // Surface distance from the border as it is now, out to 0.5 mm.
    std::vector<double> distance(n, 100.0);
    {
        Utils::MemoryPool pool(kPoolBlock);
        std::vector<Geometry::VertexConnections> table(n);
        BuildVertexConnections(faces, table, 1, pool);
        std::vector<uint8_t> marked(n, 0);
        for (const BorderEdge& e : chain)
            distance[size_t(e.first)] = 0.0;
        const auto relax = [&](size_t v, bool limited) {
            const Geometry::VertexConnections& list = table[v];
            for (uint32_t k = 0; k + 1 < list.count; k += 2) {
                const size_t w = size_t(list.items[k]);
                if (marked[w])
                    continue;
                const double d = distance[v] + Distance(vertices[v].position, vertices[w].position);
                if ((!limited || d < 0.5) && d < distance[w])
                    distance[w] = d;
            }
            marked[v] = 1;
        };
        for (const BorderEdge& e : chain)
            if (!marked[size_t(e.first)])
                relax(size_t(e.first), false);
        for (size_t v = 0; v < n; ++v)
            if (!marked[v])
                relax(v, true);
    }

    const double limitCos = std::cos(0.17453292519943295);
    bool removed = true;
    while (removed) {
        removed = false;
        if (!FindBorderLoop(faces, vertices, chain, false))
            break;
        Utils::MemoryPool pool(kPoolBlock);
        std::vector<Geometry::VertexConnections> table(n);
        BuildVertexConnections(faces, table, 1, pool);
        for (WorkFace& f : faces)
            f.removed = 0;
        for (const BorderEdge& e : chain) {
            const size_t u = size_t(e.first), w = size_t(e.second);
            if (distance[u] > 0.5 || distance[w] > 0.5)
                continue;
            const Geometry::VertexConnections& lu = table[u];
            DoublePoint nu;
            for (uint32_t k = 0; k + 1 < lu.count; k += 2)
                nu -= Widen(faces[size_t(lu.items[k + 1])].normal);
            if (Math::DoublePointLength(nu) < 1e-5)
                continue;
            nu = WorkMesh::Unit(nu);
            std::vector<int32_t> ring;
            for (uint32_t k = 0; k + 1 < lu.count; k += 2)
                if (std::find(ring.begin(), ring.end(), lu.items[k]) == ring.end())
                    ring.push_back(lu.items[k]);
            const size_t first = ring.size();
            for (size_t r = 0; r < first; ++r) {
                const Geometry::VertexConnections& lr = table[size_t(ring[r])];
                for (uint32_t k = 0; k + 1 < lr.count; k += 2)
                    if (std::find(ring.begin(), ring.end(), lr.items[k]) == ring.end())
                        ring.push_back(lr.items[k]);
            }
            std::vector<int32_t> ringFaces;
            for (int32_t v : ring)
                AppendFacesAround(table[size_t(v)], faces, ringFaces, false);
            DoublePoint nr;
            for (int32_t face : ringFaces)
                nr -= Widen(faces[size_t(face)].normal);
            nr = WorkMesh::Unit(nr);
            if (Math::DoublePointDotProduct(nr, nu) < limitCos) {
                for (const Geometry::VertexConnections* list : {&table[u], &table[w]})
                    for (uint32_t k = 0; k + 1 < list->count; k += 2)
                        faces[size_t(list->items[k + 1])].removed = 1;
                removed = true;
            }
        }
        if (removed)
            RemoveMarkedFaces(faces);
    }

    // Faces hanging on by a single vertex go last.
    const auto removeSingleFaces = [&faces, n] {
        Utils::MemoryPool pool(kPoolBlock);
        std::vector<Geometry::VertexConnections> table(n);
        BuildVertexConnections(faces, table, 1, pool);
        for (const Geometry::VertexConnections& list : table)
            if (list.count == 4)
                faces[size_t(list.items[1])].removed = 1;
        RemoveMarkedFaces(faces);
    };
    removeSingleFaces();
    // The removals can leave faces meeting at a vertex from two sides with no edge between
    // them (a pinch). The border then runs through that vertex twice, and the side fill and
    // the cone, which follow it as one loop, would close each side of the pinch on its own:
    // the tooth would come out in pieces touching at a point. All but the largest fan of
    // faces at such a vertex go, and again what that leaves hanging by a single vertex.
    while (RemovePinchedFans(faces, n))
        removeSingleFaces();
    // What such removals cut off entirely would be closed as a small tooth of its own.
    RemoveSmallerPieces(faces);
    return true;
}

void ToothContour::CloseBorderNotches(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      std::vector<int32_t>& sideFaces, float limit)
{
    const double raiseCos = std::cos(0.9599027777777778);
    std::vector<BorderEdge> chain;
    // Closing a corner changes the border only where the new faces lie, so the border edges
    // and the connection table are kept up to date in place instead of being searched and
    // built again for every corner. A mesh with an edge of more than two faces goes the slow
    // way, searching again each time, as the border search skips such edges.
    BorderTracker border;
    bool tracking = border.Build(faces, vertices);
    std::unique_ptr<Utils::MemoryPool> pool;
    std::vector<Geometry::VertexConnections> table;
    bool tableValid = false;
    // Every closed corner shortens the border or adds at most a few edges of half its
    // opening; the cap only guards against a border that keeps turning into itself.
    size_t budget = 0;
    bool first = true;
    while (tracking ? border.Chain(chain) : FindBorderLoop(faces, vertices, chain, false)) {
        if (first) {
            budget = 4 * chain.size() + 100;
            first = false;
        }
        if (budget-- == 0 || chain.size() < 3)
            return;
        if (!tableValid) {
            table.clear();
            pool = std::make_unique<Utils::MemoryPool>(kPoolBlock);
            table.resize(vertices.size());
            BuildVertexConnections(faces, table, 1, *pool);
            tableValid = tracking;
        }
        const size_t n = chain.size();
        bool closed = false;
        const size_t firstNewFace = faces.size();
        for (size_t i = 0; i < n && !closed; ++i) {
            const uint32_t A = uint32_t(chain[i].first), B = uint32_t(chain[i].second);
            const uint32_t C = uint32_t(chain[(i + 1) % n].second);
            // Copies: new vertices may move the list.
            const DoublePoint pa = vertices[A].position;
            const DoublePoint pb = vertices[B].position;
            const DoublePoint pc = vertices[C].position;
            if (Distance(pa, pb) == 0.0 || Distance(pb, pc) == 0.0 || A == C)
                continue;
            if (Math::DoublePointDotProduct(WorkMesh::Unit(pa - pb), WorkMesh::Unit(pc - pb)) < double(limit))
                continue;
            const int32_t J = FaceWithEdge(table[A], faces, int32_t(B));
            if (J < 0)
                continue;
            const DoublePoint nj = Widen(faces[size_t(J)].normal);
            Math::DoublePlane side;
            side.SetDoublePlaneFromPoints(pa, pb, pa - nj);
            if (BorderAbove(side, pc))
                continue;
            closed = true;

            Math::DoublePlane corner;
            corner.SetDoublePlaneFromPoints(pa, pb, pc);
            if (Math::DoublePointDotProduct(-nj, corner.normal) < raiseCos) {
                // A steep corner: a raised vertex over it, pulled towards the opening.
                std::vector<int32_t> around;
                AppendFacesAround(table[B], faces, around, false);
                DoublePoint e;
                for (int32_t face : around) {
                    const WorkFace& f = faces[size_t(face)];
                    Math::DoublePlane p;
                    p.SetDoublePlaneFromPoints(vertices[f.a].position, vertices[f.b].position,
                                               vertices[f.c].position);
                    e += p.normal * GetFaceArea(faces, vertices, uint32_t(face));
                }
                e = WorkMesh::Unit(e);
                Math::DoublePlane lifted;
                lifted.SetDoublePlaneFromPoints(pa, pb + e, pc);
                const DoublePoint m1 = pb + lifted.normal * 0.2;
                WorkVertex m;
                m.position = m1 + ((pa + pc) * 0.5 - m1) * 0.3;
                vertices.push_back(m);
                const uint32_t mi = uint32_t(vertices.size() - 1);
                AddWorkFace(faces, vertices, A, B, mi, true);
                AddWorkFace(faces, vertices, B, C, mi, true);
            } else if (Distance(pa, pc) > 0.5) {
                // A wide opening: a fan from B over new vertices along A-C.
                const double length = Distance(pa, pc);
                const int k = int(std::floor(2.0 * length));
                const DoublePoint step = (pc - pa) * (1.0 / double(k + 1));
                uint32_t previous = A;
                for (int j = 1; j <= k; ++j) {
                    WorkVertex v;
                    v.position = pa + step * double(j);
                    vertices.push_back(v);
                    const uint32_t vi = uint32_t(vertices.size() - 1);
                    AddWorkFace(faces, vertices, previous, B, vi, true);
                    previous = vi;
                }
                AddWorkFace(faces, vertices, previous, B, C, true);
            } else {
                AddWorkFace(faces, vertices, A, B, C, true);
            }
            for (size_t f = firstNewFace; f < faces.size(); ++f)
                sideFaces.push_back(int32_t(f));
        }
        if (!closed)
            return;
        if (tracking) {
            AddFaceConnections(faces, firstNewFace, table, *pool);
            tracking = border.Update(faces, firstNewFace, table);
            tableValid = tracking;
        }
    }
}

void ToothContour::CollectSideFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                    std::vector<int32_t>& sideFaces, int side)
{
    const std::vector<BorderEdge>* edges = side == 0   ? &m_vPrevSideEdges
                                           : side == 1 ? &m_vNextSideEdges
                                                       : nullptr;
    if (!edges || edges->empty())
        return;
    Utils::MemoryPool pool(kPoolBlock);
    std::vector<Geometry::VertexConnections> table(vertices.size());
    BuildVertexConnections(faces, table, 1, pool);
    for (const BorderEdge& e : *edges) {
        for (int32_t v : {e.first, e.second}) {
            if (v < 0 || size_t(v) >= table.size())
                continue;
            const Geometry::VertexConnections& list = table[size_t(v)];
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                sideFaces.push_back(list.items[k + 1]);
        }
    }
    std::sort(sideFaces.begin(), sideFaces.end());
    sideFaces.erase(std::unique(sideFaces.begin(), sideFaces.end()), sideFaces.end());
}

void ToothContour::SmoothFaceVertices(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      const std::vector<int32_t>& sideFaces, double shiftLimit, int passes)
{
    if (sideFaces.empty())
        return;
    Utils::MemoryPool pool(kPoolBlock);
    std::vector<Geometry::VertexConnections> table(vertices.size());
    BuildVertexConnections(faces, table, 1, pool);
    std::vector<uint32_t> movable;
    for (int32_t face : sideFaces) {
        if (face < 0 || size_t(face) >= faces.size())
            continue;
        const WorkFace& f = faces[size_t(face)];
        movable.insert(movable.end(), {f.a, f.b, f.c});
    }
    std::sort(movable.begin(), movable.end());
    movable.erase(std::unique(movable.begin(), movable.end()), movable.end());
    std::vector<DoublePoint> next(movable.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < movable.size(); ++i) {
            const uint32_t v = movable[i];
            const DoublePoint& p = vertices[v].position;
            next[i] = p;
            const Geometry::VertexConnections& list = table[v];
            if (list.count < 2)
                continue;
            DoublePoint mean;
            uint32_t count = 0;
            for (uint32_t k = 0; k + 1 < list.count; k += 2, ++count)
                mean += vertices[size_t(list.items[k])].position;
            mean = mean * (1.0 / double(count));
            next[i] = DoublePoint(std::clamp(mean.x, p.x - shiftLimit, p.x + shiftLimit),
                                  std::clamp(mean.y, p.y - shiftLimit, p.y + shiftLimit),
                                  std::clamp(mean.z, p.z - shiftLimit, p.z + shiftLimit));
        }
        for (size_t i = 0; i < movable.size(); ++i)
            vertices[movable[i]].position = next[i];
    }
}

} // namespace Contours
} // namespace Mivo
