// Closing the rest of the jaw once the crowns have left the working mesh: the faces around
// the contacts between teeth and small loose pieces go, the gap under each tooth is
// bridged, and every hole is filled with rings that close towards a centre.
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "brackets/bracket.h"
#include "contours/labelconnectededges.h"
#include "contours/meshcheck.h"
#include "contours/workmeshhelpers.h"
#include "geometry/geometry.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

const double ToothContour::kFillFactorsXY[4] = {0.1, 0.3, 0.3, 0.2};
const double ToothContour::kFillFactorsZ[4] = {0.0, 0.6, 0.25, 0.1};

namespace {

using WorkMesh::Distance;
using WorkMesh::NextInFace;
using WorkMesh::Unit;

constexpr double kJawAbove = 2.220446049250313e-16;

// Whether the edge is one of keepOpen's (sorted edge keys).
bool IsKeptOpen(const std::vector<uint64_t>& keepOpen, const BorderEdge& e)
{
    return std::binary_search(keepOpen.begin(), keepOpen.end(),
                              MeshCheck::Detail::EdgeKey(uint32_t(e.first), uint32_t(e.second)));
}

constexpr uint32_t kJawPoolBlock = 10000000;
// The sharpest turn of a hole's border that is still taken as the gum's own edge; sharper
// ones are spikes of faces into the hole.
constexpr double kHairpinDegrees = 30.0;
// Two faces meeting at more than this fold back onto each other; a vertex of a fill is moved
// until the faces round it meet at no more than kOpenDegrees, or as near to it as it gets.
constexpr double kFoldDegrees = 150.0;
constexpr double kOpenDegrees = 135.0;
// The tried moves: up to kUnfoldSteps steps each way of kUnfoldStep times the mean length of
// the vertex's edges (so at most about one edge length), and never further than kUnfoldReach
// mm; the vertices are looked at again while any moves, at most kUnfoldPasses times.
constexpr double kUnfoldStep = 0.05;
constexpr int kUnfoldSteps = 20;
constexpr double kUnfoldReach = 1.0;
constexpr int kUnfoldPasses = 4;
// The faces along a hole's edge face clearly to one side in height when their summed normal
// has at least this share in z.
constexpr double kClearSide = 0.3;

bool FaceUsesVertex(const WorkFace& f, uint32_t v)
{
    return f.a == v || f.b == v || f.c == v;
}

// Every edge used by exactly one face that is not excluded, in vertex index order and then
// in the order of the vertex's connections, running against its face's winding.
std::vector<BorderEdge> CollectBorderEdges(std::vector<WorkFace>& faces, size_t vertexCount)
{
    Utils::MemoryPool pool(kJawPoolBlock);
    std::vector<Geometry::VertexConnections> table(vertexCount);
    ToothContour::BuildVertexConnections(faces, table, 0, pool);
    std::vector<BorderEdge> edges;
    for (uint32_t v = 0; v < table.size(); ++v) {
        const Geometry::VertexConnections& list = table[v];
        for (uint32_t i = 0; i + 1 < list.count; i += 2) {
            const int32_t w = list.items[i];
            int count = 0;
            for (uint32_t k = 0; k + 1 < list.count; k += 2)
                count += list.items[k] == w ? 1 : 0;
            if (count != 1)
                continue;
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
    return edges;
}

// Chains edges from edges[start]: each step appends the first unused edge (in list order)
// that starts where the chain ends. Used edges get label 1.
std::vector<BorderEdge> ChainFrom(std::vector<BorderEdge>& edges, size_t start,
                                  const std::vector<std::pair<int32_t, uint32_t>>& byFirst)
{
    std::vector<BorderEdge> chain{edges[start]};
    edges[start].label = 1;
    for (;;) {
        const int32_t end = chain.back().second;
        auto it = std::lower_bound(byFirst.begin(), byFirst.end(), std::make_pair(end, uint32_t(0)));
        for (; it != byFirst.end() && it->first == end && edges[it->second].label != 0; ++it) {
        }
        if (it == byFirst.end() || it->first != end)
            break;
        edges[it->second].label = 1;
        chain.push_back(edges[it->second]);
    }
    return chain;
}

std::vector<std::pair<int32_t, uint32_t>> IndexByFirst(const std::vector<BorderEdge>& edges)
{
    std::vector<std::pair<int32_t, uint32_t>> byFirst;
    byFirst.reserve(edges.size());
    for (uint32_t i = 0; i < edges.size(); ++i)
        byFirst.emplace_back(edges[i].first, i);
    std::sort(byFirst.begin(), byFirst.end());
    return byFirst;
}

// (c - b) x (a - b), unit, in single precision as the face records keep it.
Math::Point FaceNormal(const std::vector<WorkVertex>& vertices, uint32_t a, uint32_t b, uint32_t c)
{
    const DoublePoint n = Unit(Math::DoublePointCrossProduct(
        Math::SubtractDoublePoints(vertices[c].position, vertices[b].position),
        Math::SubtractDoublePoints(vertices[a].position, vertices[b].position)));
    return Math::Point(float(n.x), float(n.y), float(n.z));
}

uint32_t AppendVertex(std::vector<WorkVertex>& vertices, const DoublePoint& position)
{
    WorkVertex v;
    InitPointPairRecord(v);
    v.position = position;
    vertices.push_back(v);
    return uint32_t(vertices.size() - 1);
}

// Appends to chain a straight bridge from p to q through new corners, in steps about step
// long (at most most steps).
void AppendStraightBridge(std::vector<WorkVertex>& vertices, std::vector<BorderEdge>& chain, int32_t p,
                          int32_t q, double step, int most)
{
    const DoublePoint pp = vertices[size_t(p)].position;
    const DoublePoint pq = vertices[size_t(q)].position;
    const double span = Distance(pp, pq);
    const int steps = step > 0.0 ? std::max(1, std::min(most, int(std::lround(span / step)))) : 1;
    int32_t previous = p;
    for (int k = 1; k < steps; ++k) {
        const int32_t v = int32_t(AppendVertex(
            vertices, Math::AddDoublePoints(pp, Math::MultiplyDoublePoint(Math::SubtractDoublePoints(pq, pp),
                                                                          double(k) / double(steps)))));
        chain.push_back(BorderEdge{previous, v, 0, 0});
        previous = v;
    }
    chain.push_back(BorderEdge{previous, q, 0, 0});
}

// The faces that own the edges of a loop about to be filled, one per edge that has one: a
// border edge runs against its face's winding, so the face holds the edge from its `to` to
// its `from`. Edges of a bridge have none yet.
std::vector<uint32_t> RimFaces(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                               const std::vector<BorderEdge>& loop)
{
    const auto key = [](uint32_t p, uint32_t q) { return (uint64_t(p) << 32) | q; };
    std::vector<char> onLoop(vertices.size(), 0);
    std::unordered_map<uint64_t, char> wanted;
    for (const BorderEdge& e : loop) {
        onLoop[size_t(e.first)] = onLoop[size_t(e.second)] = 1;
        wanted.emplace(key(uint32_t(e.second), uint32_t(e.first)), 0);
    }
    std::vector<uint32_t> owners;
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed != 0 || f.excluded != 0 || onLoop[f.a] + onLoop[f.b] + onLoop[f.c] < 2)
            continue;
        for (uint64_t e : {key(f.a, f.b), key(f.b, f.c), key(f.c, f.a)}) {
            const auto it = wanted.find(e);
            if (it != wanted.end() && it->second == 0) {
                it->second = 1;
                owners.push_back(k);
                break;
            }
        }
    }
    return owners;
}

// The unit normal of a face from its corners' positions, in its winding's orientation.
DoublePoint CornerNormal(const std::vector<WorkVertex>& vertices, const WorkFace& f)
{
    return Unit(Math::DoublePointCrossProduct(
        Math::SubtractDoublePoints(vertices[f.c].position, vertices[f.b].position),
        Math::SubtractDoublePoints(vertices[f.a].position, vertices[f.b].position)));
}

// The height of a fill's centre. The rings close in height towards the centre, so a centre
// hanging out of the gum towards the removed crowns drags the whole patch out with it. The
// mean of the edge's points does so where part of the edge dips outwards (a contour that
// climbs the crown walls up to the contacts, the bridge between the contacts): the centre is
// then taken no further out than the median height of the edge. Outwards is the side the
// faces along the edge face; without a clear side, or with the mean no further out than the
// median, the mean stays.
DoublePoint GumLevelCentre(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                           const std::vector<BorderEdge>& loop, DoublePoint centre)
{
    DoublePoint outwards;
    for (uint32_t k : RimFaces(faces, vertices, loop)) {
        const WorkFace& f = faces[k];
        outwards = Math::AddDoublePoints(
            outwards, Math::DoublePointCrossProduct(
                          Math::SubtractDoublePoints(vertices[f.c].position, vertices[f.b].position),
                          Math::SubtractDoublePoints(vertices[f.a].position, vertices[f.b].position)));
    }
    const double length = Math::DoublePointLength(outwards);
    if (!(length > 0.0) || std::fabs(outwards.z) < kClearSide * length)
        return centre;
    const double side = outwards.z > 0.0 ? 1.0 : -1.0;
    std::vector<double> heights;
    heights.reserve(loop.size());
    for (const BorderEdge& e : loop)
        heights.push_back(side * vertices[size_t(e.first)].position.z);
    const size_t middle = heights.size() / 2;
    std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(middle), heights.end());
    if (side * centre.z > heights[middle])
        centre.z = side * heights[middle];
    return centre;
}

} // namespace

namespace WorkMesh {

uint32_t RemoveHangingFaces(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                            const std::vector<int32_t>& region)
{
    const auto key = [](uint32_t p, uint32_t q) {
        return p < q ? (uint64_t(p) << 32) | q : (uint64_t(q) << 32) | p;
    };
    const auto alive = [](const WorkFace& f) { return f.removed == 0 && f.excluded == 0; };
    // The region's corners and edges numbered in a local range, each region entry holding
    // its three edges' numbers: the passes below repeat over the region, and look up no
    // table of the whole jaw. Only the edges of the region's faces are ever asked for, and a
    // face that shares one has both its ends among the region's corners: the uses are
    // counted for such edges alone.
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> localOf(vertices.size(), kNone);
    std::vector<uint32_t> globalOf;
    const auto local = [&](uint32_t v) {
        if (v >= localOf.size())
            localOf.resize(size_t(v) + 1, kNone);
        if (localOf[v] == kNone) {
            localOf[v] = uint32_t(globalOf.size());
            globalOf.push_back(v);
        }
        return localOf[v];
    };
    const auto valid = [&](int32_t index) { return index >= 0 && size_t(index) < faces.size(); };
    for (int32_t index : region)
        if (valid(index))
            for (uint32_t v : {faces[size_t(index)].a, faces[size_t(index)].b, faces[size_t(index)].c})
                local(v);
    std::unordered_map<uint64_t, uint32_t> edgeOf;
    edgeOf.reserve(region.size() * 2);
    std::vector<std::array<uint32_t, 3>> edgesAt(region.size(), {kNone, kNone, kNone});
    for (size_t r = 0; r < region.size(); ++r) {
        if (!valid(region[r]))
            continue;
        const WorkFace& f = faces[size_t(region[r])];
        const uint64_t keys[3] = {key(f.a, f.b), key(f.b, f.c), key(f.c, f.a)};
        for (int k = 0; k < 3; ++k)
            edgesAt[r][size_t(k)] = edgeOf.emplace(keys[k], uint32_t(edgeOf.size())).first->second;
    }
    std::vector<uint32_t> uses(edgeOf.size(), 0);
    const auto inRegion = [&localOf](uint32_t v) { return v < localOf.size() && localOf[v] != kNone; };
    const auto use = [&](uint32_t p, uint32_t q) {
        const auto found = edgeOf.find(key(p, q));
        if (found != edgeOf.end())
            ++uses[found->second];
    };
    for (const WorkFace& f : faces) {
        if (!alive(f))
            continue;
        const bool ma = inRegion(f.a), mb = inRegion(f.b), mc = inRegion(f.c);
        if (ma && mb)
            use(f.a, f.b);
        if (mb && mc)
            use(f.b, f.c);
        if (mc && ma)
            use(f.c, f.a);
    }
    uint32_t removed = 0;
    const auto remove = [&](size_t r) {
        faces[size_t(region[r])].removed = 1;
        for (uint32_t e : edgesAt[r])
            --uses[e];
        ++removed;
    };
    // Per local corner, how many open edges end there and the other ends of the first two.
    std::vector<uint32_t> endCount(globalOf.size(), 0);
    std::vector<std::array<uint32_t, 2>> endsOf(globalOf.size());
    const auto addEnd = [&](uint32_t v, uint32_t other) {
        const uint32_t l = localOf[v];
        if (endCount[l] < 2)
            endsOf[l][endCount[l]] = other;
        ++endCount[l];
    };
    const double hairpin = std::cos(kHairpinDegrees * M_PI / 180.0);
    for (bool again = true; again;) {
        again = false;
        // Faces with two or more edges that only they use; removing one can only open edges
        // of its neighbours, so the scan repeats until it is quiet.
        for (bool more = true; more;) {
            more = false;
            for (size_t r = 0; r < region.size(); ++r) {
                if (!valid(region[r]) || !alive(faces[size_t(region[r])]))
                    continue;
                int open = 0;
                for (uint32_t e : edgesAt[r])
                    open += uses[e] == 1 ? 1 : 0;
                if (open >= 2) {
                    remove(r);
                    more = true;
                }
            }
        }
        // Border vertices where the hole's border turns back on itself: the faces round such
        // a vertex form a spike into the hole, one face at a time too thin to hang by the
        // rule above.
        std::fill(endCount.begin(), endCount.end(), 0u);
        for (size_t r = 0; r < region.size(); ++r) {
            if (!valid(region[r]) || !alive(faces[size_t(region[r])]))
                continue;
            const WorkFace& f = faces[size_t(region[r])];
            const uint32_t c[3] = {f.a, f.b, f.c};
            for (int i = 0; i < 3; ++i)
                if (uses[edgesAt[r][size_t(i)]] == 1) {
                    addEnd(c[i], c[(i + 1) % 3]);
                    addEnd(c[(i + 1) % 3], c[i]);
                }
        }
        // One spike at a time, the lowest vertex first: removing it changes the border round
        // its neighbours, so the border is looked at again before the next.
        uint32_t tip = UINT32_MAX;
        for (uint32_t l = 0; l < globalOf.size(); ++l) {
            const uint32_t v = globalOf[l];
            if (endCount[l] != 2 || v >= tip)
                continue;
            const DoublePoint& y = vertices[v].position;
            const DoublePoint u = Unit(Math::SubtractDoublePoints(vertices[endsOf[l][0]].position, y));
            const DoublePoint w = Unit(Math::SubtractDoublePoints(vertices[endsOf[l][1]].position, y));
            if (Math::DoublePointDotProduct(u, w) > hairpin)
                tip = v;
        }
        if (tip == UINT32_MAX)
            break;
        for (size_t r = 0; r < region.size(); ++r) {
            if (!valid(region[r]) || !alive(faces[size_t(region[r])]))
                continue;
            const WorkFace& f = faces[size_t(region[r])];
            if (f.a == tip || f.b == tip || f.c == tip)
                remove(r);
        }
        again = true;
    }
    return removed;
}

uint32_t UnfoldFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                     const std::vector<uint32_t>& local, const std::vector<uint32_t>& movable)
{
    const auto key = [](uint32_t p, uint32_t q) {
        return p < q ? (uint64_t(p) << 32) | q : (uint64_t(q) << 32) | p;
    };
    std::unordered_map<uint32_t, std::vector<uint32_t>> around;
    std::unordered_map<uint64_t, std::vector<uint32_t>> byEdge;
    for (uint32_t k : local) {
        const WorkFace& f = faces[k];
        for (uint32_t v : {f.a, f.b, f.c})
            around[v].push_back(k);
        for (uint64_t e : {key(f.a, f.b), key(f.b, f.c), key(f.c, f.a)})
            byEdge[e].push_back(k);
    }
    // The sharpest meeting of two faces along the edges of the faces round v, as the
    // cosine between their normals (-1: folded flat back).
    const auto sharpest = [&](uint32_t v) {
        double worst = 1.0;
        for (uint32_t k : around[v]) {
            const WorkFace& f = faces[k];
            for (uint64_t e : {key(f.a, f.b), key(f.b, f.c), key(f.c, f.a)}) {
                const std::vector<uint32_t>& pair = byEdge[e];
                if (pair.size() != 2)
                    continue;
                worst = std::min(worst, Math::DoublePointDotProduct(CornerNormal(vertices, faces[pair[0]]),
                                                                    CornerNormal(vertices, faces[pair[1]])));
            }
        }
        return worst;
    };
    const double fold = std::cos(kFoldDegrees * M_PI / 180.0);
    const double open = std::cos(kOpenDegrees * M_PI / 180.0);
    uint32_t movedCount = 0;
    for (int pass = 0; pass < kUnfoldPasses; ++pass) {
        bool moved = false;
        for (uint32_t v : movable) {
            const auto it = around.find(v);
            if (it == around.end())
                continue;
            double best = sharpest(v);
            if (best >= fold)
                continue;
            double length = 0.0;
            size_t count = 0;
            for (uint32_t k : it->second)
                for (uint32_t w : {faces[k].a, faces[k].b, faces[k].c})
                    if (w != v) {
                        length += Distance(vertices[v].position, vertices[w].position);
                        ++count;
                    }
            const double step =
                count ? std::min(kUnfoldStep * length / double(count), kUnfoldReach / kUnfoldSteps) : 0.0;
            const DoublePoint start = vertices[v].position;
            DoublePoint bestPosition = start;
            // Height first at every distance: the rings keep the edge's height, which is
            // what folds them; sideways only where a steep edge leaves height no lever.
            static const DoublePoint kDirections[3] = {DoublePoint(0, 0, 1), DoublePoint(1, 0, 0),
                                                       DoublePoint(0, 1, 0)};
            for (int i = 1; i <= kUnfoldSteps && best < open; ++i) {
                for (const DoublePoint& direction : kDirections) {
                    for (double sign : {1.0, -1.0}) {
                        vertices[v].position = Math::AddDoublePoints(
                            start, Math::MultiplyDoublePoint(direction, sign * i * step));
                        const double value = sharpest(v);
                        if (value > best) {
                            best = value;
                            bestPosition = vertices[v].position;
                        }
                        if (best >= open)
                            break;
                    }
                    if (best >= open)
                        break;
                }
            }
            // A move that leaves the fold folded only bends the fill elsewhere.
            if (best < fold)
                bestPosition = start;
            vertices[v].position = bestPosition;
            if (bestPosition.x != start.x || bestPosition.y != start.y || bestPosition.z != start.z) {
                moved = true;
                ++movedCount;
                for (uint32_t k : it->second)
                    faces[k].normal = FaceNormal(vertices, faces[k].a, faces[k].b, faces[k].c);
            }
        }
        if (!moved)
            break;
    }
    return movedCount;
}

uint32_t UnfoldCreatedFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices)
{
    std::vector<char> onJaw(vertices.size(), 0), onFill(vertices.size(), 0);
    for (const WorkFace& f : faces)
        if (f.removed == 0 && f.excluded == 0)
            for (uint32_t v : {f.a, f.b, f.c})
                (f.created ? onFill : onJaw)[v] = 1;
    std::vector<uint32_t> local, movable;
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed == 0 && f.excluded == 0 && (onFill[f.a] || onFill[f.b] || onFill[f.c]))
            local.push_back(k);
    }
    for (uint32_t v = 0; v < vertices.size(); ++v)
        if (onFill[v] && !onJaw[v])
            movable.push_back(v);
    return UnfoldFaces(faces, vertices, local, movable);
}

} // namespace WorkMesh

void ToothContour::RemoveContactZoneFaces(std::vector<WorkFace>& faces,
                                          const std::vector<WorkVertex>& vertices,
                                          const std::vector<int32_t>& region, int32_t tooth, bool record)
{
    const Brackets::Bracket* bracket =
        geometry ? Brackets::ItemsOf(geometry).GetToothBracket(tooth) : nullptr;
    if (points.empty() || !bracket)
        return;
    const Math::Vector axis = bracket->GetSettings().GetAxisLineVector();
    const DoublePoint s(axis.x, axis.y, axis.z);
    const DoublePoint& p1 = m_ptContactFirst;
    const DoublePoint& p2 = m_ptContactSecond;
    Math::DoublePlane across;
    across.SetDoublePlaneFromPoints(p1, Math::AddDoublePoints(p1, s), p2);
    const DoublePoint r = across.normal;
    Math::DoublePlane planeA, planeB;
    planeA.SetDoublePlaneFromPoints(p1, Math::AddDoublePoints(p1, r), Math::AddDoublePoints(p1, s));
    planeB.SetDoublePlaneFromPoints(p2, Math::AddDoublePoints(p2, r), Math::AddDoublePoints(p2, s));
    // Each plane 0.4 outwards along the line between the ends: the slab is wider than the zone.
    const DoublePoint t = Math::MultiplyDoublePoint(Unit(Math::SubtractDoublePoints(p1, p2)), 0.4);
    planeA.SetDoublePlaneFromPointAndNormal(Math::AddDoublePoints(p1, t), planeA.normal);
    planeB.SetDoublePlaneFromPointAndNormal(Math::SubtractDoublePoints(p2, t), planeB.normal);

    for (int32_t index : region) {
        if (index < 0 || size_t(index) >= faces.size())
            continue;
        WorkFace& f = faces[size_t(index)];
        if (f.excluded != 0 || f.removed != 0)
            continue;
        const DoublePoint& a = vertices[f.a].position;
        const DoublePoint& b = vertices[f.b].position;
        const DoublePoint& c = vertices[f.c].position;
        const DoublePoint g = Math::AddDoublePoints(
            Math::MultiplyDoublePoint(Math::AddDoublePoints(a, b), 0.25), Math::MultiplyDoublePoint(c, 0.5));
        const bool between =
            planeB.IsDoublePointAbovePlane(g, kJawAbove) != planeA.IsDoublePointAbovePlane(g, kJawAbove);
        // Near the contact anywhere along it, not only near its ends: where the contact runs
        // longer than the reach round both ends (crowded teeth whose contours run side by side),
        // a strip of the wall between the crowns was left standing between the two holes, and
        // the fills of both holes ran through it.
        if (!between || !(Distance(g, WorkMesh::NearestOnSegment(g, p1, p2)) < 2.0))
            continue;
        f.removed = 1;
        if (record) {
            m_vRegionVertices.push_back(a);
            m_vRegionVertices.push_back(b);
            m_vRegionVertices.push_back(c);
        }
    }
}

void ToothContour::RemoveSmallShells(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                     uint32_t minimumSize)
{
    Utils::MemoryPool pool(kJawPoolBlock);
    std::vector<Geometry::VertexConnections> lists(vertices.size());
    BuildVertexFaces(faces, lists, pool);
    for (WorkFace& f : faces)
        f.label = 0;
    // Shells joined through shared edges, walked depth first with an explicit stack.
    std::vector<uint32_t> shellOf(faces.size(), 0);
    std::vector<uint32_t> sizes;
    std::vector<uint32_t> stack;
    for (uint32_t start = 0; start < faces.size(); ++start) {
        if (faces[start].label == 1)
            continue;
        const uint32_t shell = uint32_t(sizes.size());
        uint32_t count = 0;
        faces[start].label = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const uint32_t face = stack.back();
            stack.pop_back();
            shellOf[face] = shell;
            ++count;
            const WorkFace& f = faces[face];
            const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
            for (const auto& e : edges) {
                const Geometry::VertexConnections& list = lists[e[0]];
                for (uint32_t i = 0; i < list.count; ++i) {
                    const uint32_t other = uint32_t(list.items[i]);
                    if (faces[other].label == 1 || !FaceUsesVertex(faces[other], e[1]))
                        continue;
                    faces[other].label = 1;
                    stack.push_back(other);
                }
            }
        }
        sizes.push_back(count);
    }
    for (uint32_t k = 0; k < faces.size(); ++k)
        faces[k].removed = sizes[shellOf[k]] > minimumSize ? 0 : 1;
    RemoveMarkedFaces(faces);
}

void ToothContour::FindContactVertices(const std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                       const std::vector<int32_t>& region)
{
    for (const WorkFace& f : faces)
        for (uint32_t v : {f.a, f.b, f.c})
            vertices[v].mark = 0;
    m_pContactVertices.reset(new (std::nothrow) int32_t[4]{0, 0, 0, 0});
    if (!m_pContactVertices)
        return;
    float bestFirst = 100.0f, bestSecond = 100.0f;
    for (int32_t index : region) {
        if (index < 0 || size_t(index) >= faces.size())
            continue;
        const WorkFace& f = faces[size_t(index)];
        for (uint32_t v : {f.a, f.b, f.c}) {
            WorkVertex& vertex = vertices[v];
            if (vertex.mark != 0)
                continue;
            const float first = float(Distance(vertex.position, m_ptContactFirst));
            if (first < bestFirst) {
                m_pContactVertices[0] = int32_t(v);
                vertex.mark = 1;
                bestFirst = first;
            }
            const float second = float(Distance(vertex.position, m_ptContactSecond));
            if (second < bestSecond) {
                m_pContactVertices[1] = int32_t(v);
                vertex.mark = 1;
                bestSecond = second;
            }
        }
    }
}

void ToothContour::CloseGapUnderTooth(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      const std::vector<uint64_t>* keepOpen)
{
    // Without a previous tooth there is no contact, and with one vertex for both ends no
    // stretch to bridge: filling the whole loop here would cover the holes of several teeth
    // with one patch. The remaining holes are filled loop by loop afterwards.
    if (!m_pContactVertices || m_nPrevTooth == -1 || m_pContactVertices[0] == m_pContactVertices[1])
        return;
    std::vector<BorderEdge> loop;
    if (!FindBorderLoopThroughVertex(faces, vertices, loop, m_pContactVertices[0], false))
        return;
    if (!keepOpen || std::none_of(loop.begin(), loop.end(),
                                  [keepOpen](const BorderEdge& e) { return IsKeptOpen(*keepOpen, e); })) {
        CloseBorderArc(faces, vertices, loop, m_pContactVertices[0], m_pContactVertices[1]);
        return;
    }
    CloseArcOffScanBorder(faces, vertices, loop, m_pContactVertices[0], m_pContactVertices[1], *keepOpen);
}

void ToothContour::CloseArcOffScanBorder(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                         const std::vector<BorderEdge>& loop, int32_t a, int32_t b,
                                         const std::vector<uint64_t>& keepOpen)
{
    const auto keptOpen = [&keepOpen](const BorderEdge& e) { return IsKeptOpen(keepOpen, e); };
    // The holes of crowded teeth run together into one loop, and where the last tooth's hole
    // reached the scan's open edge that loop runs round the scan's whole outline as well.
    // Measured with the outline, the side of the contact round the one tooth can come out
    // longer than the side round all the others, and that side, every hole but one, would be
    // covered by one patch reaching across the palate. The outline is no hole: the sides are
    // measured without it, and the side chosen is closed up to a bridge where it leaves and
    // rejoins the scan's edge, so that the outline stays open for the merge to close.
    const auto start =
        std::find_if(loop.begin(), loop.end(), [a](const BorderEdge& e) { return e.first == a; });
    if (start == loop.end())
        return;
    const size_t n = loop.size();
    const size_t s = size_t(start - loop.begin());
    std::vector<BorderEdge> arcs[2];
    double lengths[2] = {0.0, 0.0};
    int side = 0;
    for (size_t k = 0; k < n; ++k) {
        const BorderEdge& e = loop[(s + k) % n];
        if (e.first == b)
            side = 1;
        arcs[side].push_back(e);
        if (!keptOpen(e))
            lengths[side] +=
                Distance(vertices[size_t(e.first)].position, vertices[size_t(e.second)].position);
    }
    if (arcs[1].empty())
        return;
    const int chosen = lengths[0] > lengths[1] ? 1 : 0;
    const std::vector<BorderEdge>& arc = arcs[chosen];
    const int32_t from = chosen == 0 ? a : b; // where the arc starts
    const int32_t to = chosen == 0 ? b : a;   // and ends
    const size_t counted =
        size_t(std::count_if(arc.begin(), arc.end(), [&](const BorderEdge& e) { return !keptOpen(e); }));
    const double step = counted > 0 ? lengths[chosen] / double(counted) : 0.0;
    // Bridges in steps about as long as the hole's edges.
    std::vector<BorderEdge> closed;
    const auto bridge = [&](int32_t p, int32_t q, int most) {
        AppendStraightBridge(vertices, closed, p, q, step, most);
    };
    // The hole leaves the arc's first stretch where it reaches the scan's outline and comes
    // back to it where the arc's last stretch leaves the outline: bridged straight between
    // those corners. Whatever lies between along the outline (another last tooth's hole at
    // the scan's other end, a notch) stays on the outline and is closed with it later.
    const size_t firstKept = size_t(std::find_if(arc.begin(), arc.end(), keptOpen) - arc.begin());
    const bool reachesEdge = firstKept < arc.size();
    if (!reachesEdge) {
        closed = arc;
    } else {
        size_t lastKept = arc.size() - 1;
        while (!keptOpen(arc[lastKept]))
            --lastKept;
        double own = 0.0;
        for (size_t k = 0; k < arc.size(); ++k)
            if (k < firstKept || k > lastKept)
                own += Distance(vertices[size_t(arc[k].first)].position,
                                vertices[size_t(arc[k].second)].position);
        const int32_t leaves = arc[firstKept].first, rejoins = arc[lastKept].second;
        // A bridge longer than the hole it closes would span the scan, not the end of a
        // tooth's hole: the loop is left for the fills after the contacts.
        if (!(Distance(vertices[size_t(leaves)].position, vertices[size_t(rejoins)].position) < own))
            return;
        closed.assign(arc.begin(), arc.begin() + std::ptrdiff_t(firstKept));
        if (leaves != rejoins)
            bridge(leaves, rejoins, 64);
        closed.insert(closed.end(), arc.begin() + std::ptrdiff_t(lastKept + 1), arc.end());
    }
    // The bridge over the contact, back to where the arc started.
    bridge(to, from, 5);
    DoublePoint centre;
    for (const BorderEdge& e : closed)
        centre = Math::AddDoublePoints(centre, vertices[size_t(e.first)].position);
    centre = GumLevelCentre(faces, vertices, closed,
                            Math::MultiplyDoublePoint(centre, 1.0 / double(closed.size())));
    const size_t first = faces.size();
    FillLoopConcentric(faces, vertices, closed, centre, kFillFactorsXY, kFillFactorsZ, 4);
    // Told apart from the other fills: a closing at the scan's edge whose crossings no refill
    // mends is taken back whole (see RefillWhereScanCrosses).
    if (reachesEdge)
        for (size_t f = first; f < faces.size(); ++f)
            faces[f].created = 2;
}

bool ToothContour::FindBorderLoopThroughVertex(std::vector<WorkFace>& faces,
                                               const std::vector<WorkVertex>& vertices,
                                               std::vector<BorderEdge>& edges, int32_t vertex, bool record)
{
    edges = CollectBorderEdges(faces, vertices.size());
    if (edges.empty())
        return false;
    int32_t number = 1;
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].label != 0)
            continue;
        LabelConnectedEdges(edges, edges[i].first, number);
        LabelConnectedEdges(edges, edges[i].second, number);
        ++number;
    }
    const auto through = std::find_if(edges.begin(), edges.end(), [vertex](const BorderEdge& e) {
        return e.first == vertex || e.second == vertex;
    });
    if (through == edges.end())
        return false;
    const int32_t loop = through->label;
    edges.erase(
        std::remove_if(edges.begin(), edges.end(), [loop](const BorderEdge& e) { return e.label != loop; }),
        edges.end());
    for (BorderEdge& e : edges)
        e.label = 0;
    std::vector<BorderEdge> chain = ChainFrom(edges, 0, IndexByFirst(edges));
    for (BorderEdge& e : chain)
        e.label = 0;
    edges = std::move(chain);
    if (record) {
        for (const BorderEdge& e : edges) {
            m_vRegionVertices.push_back(vertices[size_t(e.first)].position);
            m_vRegionVertices.push_back(vertices[size_t(e.second)].position);
        }
    }
    return true;
}

void ToothContour::LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label)
{
    Contours::LabelConnectedEdges(edges, vertex, label);
}

bool ToothContour::CloseBorderArc(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                  std::vector<BorderEdge>& loop, int32_t a, int32_t b)
{
    if (loop.empty())
        return false;
    if (a != b) {
        const auto start =
            std::find_if(loop.begin(), loop.end(), [a](const BorderEdge& e) { return e.first == a; });
        if (start == loop.end())
            return false;
        // Walked once round from A: the edges before the first that leaves B are arc 1, the
        // rest arc 2.
        const size_t n = loop.size();
        const size_t s = size_t(start - loop.begin());
        std::vector<BorderEdge> arc1, arc2;
        double length1 = 0.0, length2 = 0.0;
        bool second = false;
        for (size_t k = 0; k < n; ++k) {
            const BorderEdge& e = loop[(s + k) % n];
            second = second || e.first == b;
            const double length =
                Distance(vertices[size_t(e.first)].position, vertices[size_t(e.second)].position);
            if (second) {
                arc2.push_back(e);
                length2 += length;
            } else {
                arc1.push_back(e);
                length1 += length;
            }
        }
        const bool first = !(length1 > length2);
        loop = first ? std::move(arc1) : std::move(arc2);
        if (loop.empty())
            return false;
        const int32_t from = first ? a : b; // S
        const int32_t to = first ? b : a;   // T
        // A straight bridge of five steps from T back to S.
        const DoublePoint pS = vertices[size_t(from)].position;
        const DoublePoint pT = vertices[size_t(to)].position;
        int32_t previous = to;
        for (int k = 1; k <= 4; ++k) {
            const int32_t v = int32_t(AppendVertex(
                vertices, Math::AddDoublePoints(
                              pT, Math::MultiplyDoublePoint(Math::SubtractDoublePoints(pS, pT), 0.2 * k))));
            loop.push_back(BorderEdge{previous, v, 0, 0});
            previous = v;
        }
        loop.push_back(BorderEdge{previous, from, 0, 0});
    }
    DoublePoint centre;
    for (const BorderEdge& e : loop)
        centre = Math::AddDoublePoints(centre, vertices[size_t(e.first)].position);
    centre =
        GumLevelCentre(faces, vertices, loop, Math::MultiplyDoublePoint(centre, 1.0 / double(loop.size())));
    FillLoopConcentric(faces, vertices, loop, centre, kFillFactorsXY, kFillFactorsZ, 4);
    return true;
}

bool ToothContour::FillLoopConcentric(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      std::vector<BorderEdge>& loop, const DoublePoint& centre,
                                      const double* xyFactors, const double* zFactors, int rings)
{
    // A loop of one or two edges encloses nothing a triangle could cover.
    if (loop.size() < 3)
        return true;
    // The vertex normals hold the vectors to the centre here, so the new faces get their own
    // normal without adding it into their corners.
    const auto addFace = [&](uint32_t a, uint32_t b, uint32_t c) {
        AddWorkFace(faces, vertices, a, b, c, false);
        WorkFace& f = faces.back();
        f.normal = FaceNormal(vertices, a, b, c);
        f.flags |= 1;
        f.label = 0;
        f.removed = 0;
        f.excluded = 0;
        f.created = 1;
    };
    const std::vector<uint32_t> rimFaces = RimFaces(faces, vertices, loop);
    const size_t firstFace = faces.size();
    const uint32_t centreVertex = AppendVertex(vertices, centre);
    // Both ends, so that an open chain's last vertex carries no stale mark either.
    for (const BorderEdge& e : loop) {
        for (int32_t index : {e.first, e.second}) {
            WorkVertex& v = vertices[size_t(index)];
            v.mark = -1;
            v.normal = Math::SubtractDoublePoints(centre, v.position);
        }
    }
    // The moved copy of v for ring i, made once per ring.
    const auto copyOf = [&](int32_t v, int i) {
        if (vertices[size_t(v)].mark != -1)
            return vertices[size_t(v)].mark;
        const WorkVertex& from = vertices[size_t(v)];
        const DoublePoint n = from.normal;
        const DoublePoint p(from.position.x + xyFactors[i] * n.x, from.position.y + xyFactors[i] * n.y,
                            from.position.z + zFactors[i] * n.z);
        const uint32_t copy = AppendVertex(vertices, p);
        vertices[copy].mark = -1;
        vertices[copy].normal = n;
        vertices[size_t(v)].mark = int32_t(copy);
        return int32_t(copy);
    };
    for (int i = 0; i < rings; ++i) {
        const size_t m = loop.size();
        // A ring halves the rim; once it would leave fewer than three edges the fan closes it.
        if ((m + 1) / 2 < 3)
            break;
        for (size_t k = 0; k + 1 < m; k += 2) {
            const int32_t x = loop[k].first, y = loop[k].second, z = loop[k + 1].second;
            const int32_t xc = copyOf(x, i);
            const int32_t zc = copyOf(z, i);
            addFace(uint32_t(x), uint32_t(y), uint32_t(xc));
            addFace(uint32_t(y), uint32_t(zc), uint32_t(xc));
            addFace(uint32_t(y), uint32_t(z), uint32_t(zc));
            loop[k].first = xc;
            loop[k + 1].second = zc;
        }
        if (m % 2 == 1) {
            BorderEdge& last = loop[m - 1];
            const int32_t f = last.first, g = last.second;
            const int32_t fc = copyOf(f, i);
            const int32_t gc = copyOf(g, i);
            addFace(uint32_t(f), uint32_t(g), uint32_t(gc));
            addFace(uint32_t(gc), uint32_t(fc), uint32_t(f));
            last.first = fc;
            last.second = gc;
        }
        std::vector<BorderEdge> rim;
        rim.reserve(m / 2 + 1);
        for (size_t k = 0; k + 1 < m; k += 2)
            rim.push_back(BorderEdge{loop[k].first, loop[k + 1].second, 0, 0});
        if (m % 2 == 1)
            rim.push_back(loop[m - 1]);
        loop = std::move(rim);
    }
    for (const BorderEdge& e : loop)
        addFace(uint32_t(e.first), uint32_t(e.second), centreVertex);
    // Where the edge zigzags over several faces, some of its stretches turn away from the
    // centre and the first ring, keeping each edge vertex's height, lays its faces back over
    // the jaw face across the edge: a fin folding back through the gum. The fill's own
    // vertices are moved to open such folds; the jaw's never move.
    std::vector<uint32_t> local = rimFaces, made;
    for (size_t k = firstFace; k < faces.size(); ++k)
        local.push_back(uint32_t(k));
    for (uint32_t v = centreVertex; v < vertices.size(); ++v)
        made.push_back(v);
    WorkMesh::UnfoldFaces(faces, vertices, local, made);
    return true;
}

bool ToothContour::FillAllBorderLoops(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                      const std::vector<uint64_t>* keepOpen)
{
    std::vector<BorderEdge> edges = CollectBorderEdges(faces, vertices.size());
    const std::vector<std::pair<int32_t, uint32_t>> byFirst = IndexByFirst(edges);
    std::vector<std::vector<BorderEdge>> stretches;
    const auto keptOpen = [keepOpen](const BorderEdge& e) { return IsKeptOpen(*keepOpen, e); };
    for (size_t i = 0; i < edges.size(); ++i) {
        if (edges[i].label != 0)
            continue;
        const std::vector<BorderEdge> chain = ChainFrom(edges, i, byFirst);
        // The border the scan itself has (a scan without base) is no hole to close: filled,
        // it would span the jaw's base and run through the jaw. A hole that reached that
        // border (a last molar at the scan's end, or crowded neighbours whose holes ran
        // together up to it) is still closed, below, so that the rest keeps the scan's one
        // open outline: its stretches between two of the scan's own edges are gathered.
        if (keepOpen && std::any_of(chain.begin(), chain.end(), keptOpen)) {
            if (!m_bCloseScanStretches)
                continue;
            const size_t n = chain.size();
            const size_t s = size_t(std::find_if(chain.begin(), chain.end(), keptOpen) - chain.begin());
            std::vector<BorderEdge> stretch;
            for (size_t k = 1; k <= n; ++k) {
                const BorderEdge& e = chain[(s + k) % n];
                if (!keptOpen(e)) {
                    stretch.push_back(e);
                    continue;
                }
                if (!stretch.empty()) {
                    std::vector<BorderEdge> arc = FillSimpleLoops(faces, vertices, stretch, false);
                    if (!arc.empty())
                        stretches.push_back(std::move(arc));
                }
                stretch.clear();
            }
            continue;
        }
        FillSimpleLoops(faces, vertices, chain);
    }
    CloseStretchesOffScanBorder(faces, vertices, stretches);
    return true;
}

std::vector<BorderEdge> ToothContour::FillSimpleLoops(std::vector<WorkFace>& faces,
                                                      std::vector<WorkVertex>& vertices,
                                                      const std::vector<BorderEdge>& chain,
                                                      bool closeRemainder)
{
    // A border that passes a vertex twice (two holes touching at a corner) is filled as
    // the simple loops it is made of: filled as one, the rings round it would put faces
    // on the same edge from both loops.
    std::vector<BorderEdge> open;
    for (const BorderEdge& e : chain) {
        open.push_back(e);
        for (size_t k = open.size() - 1; k-- > 0;) {
            if (open[k].first != e.second)
                continue;
            std::vector<BorderEdge> loop(open.begin() + std::ptrdiff_t(k), open.end());
            open.resize(k);
            const int32_t start = loop.front().first;
            CloseBorderArc(faces, vertices, loop, start, start);
            break;
        }
    }
    if (closeRemainder && !open.empty()) {
        const int32_t start = open.front().first;
        CloseBorderArc(faces, vertices, open, start, start);
        open.clear();
    }
    return open;
}

namespace {

// The length of a border stretch and the straight distance between its ends.
std::pair<double, double> StretchLengthAndSpan(const std::vector<WorkVertex>& vertices,
                                               const std::vector<BorderEdge>& arc)
{
    double length = 0.0;
    for (const BorderEdge& e : arc)
        length += Distance(vertices[size_t(e.first)].position, vertices[size_t(e.second)].position);
    return {length, Distance(vertices[size_t(arc.front().first)].position,
                             vertices[size_t(arc.back().second)].position)};
}

// The corners of a stretch from its first to its last, with the share of its length
// walked at each.
void StretchCorners(const std::vector<WorkVertex>& vertices, const std::vector<BorderEdge>& arc,
                    std::vector<int32_t>& corners, std::vector<double>& at)
{
    corners.clear();
    at.clear();
    corners.push_back(arc.front().first);
    at.push_back(0.0);
    for (const BorderEdge& e : arc) {
        corners.push_back(e.second);
        at.push_back(at.back() +
                     Distance(vertices[size_t(e.first)].position, vertices[size_t(e.second)].position));
    }
    const double total = at.back();
    for (double& t : at)
        t = total > 0.0 ? t / total : 0.0;
}

} // namespace

void ToothContour::CloseStretchesOffScanBorder(std::vector<WorkFace>& faces,
                                               std::vector<WorkVertex>& vertices,
                                               std::vector<std::vector<BorderEdge>>& stretches)
{
    // A stretch straight between its ends encloses nothing: it is a bridge an earlier
    // closing laid along the scan's edge, the scan's outline there now.
    std::vector<std::vector<BorderEdge>> arcs;
    for (std::vector<BorderEdge>& arc : stretches) {
        if (arc.empty())
            continue;
        const int32_t from = arc.front().first, to = arc.back().second;
        if (from == to) {
            CloseBorderArc(faces, vertices, arc, from, from);
            continue;
        }
        // A single edge between two corners of the scan's edge is the scan's outline still.
        if (arc.size() < 2)
            continue;
        const std::pair<double, double> ls = StretchLengthAndSpan(vertices, arc);
        if (ls.first <= ls.second * (1.0 + 1e-6))
            continue;
        arcs.push_back(std::move(arc));
    }
    // Holes that ran together along the whole ridge and out over the scan's edge at both of
    // its ends part the rest into an outer and an inner wall, each with one long stretch:
    // the two run the opposite ways, each ending near where the other starts. Such a pair is
    // closed by a strip across the ridge from one stretch to the other; bridged on its own,
    // either would be spanned straight across the arch.
    const size_t count = arcs.size();
    std::vector<size_t> partner(count, count);
    const auto ends = [&](size_t i, bool last) {
        return vertices[size_t(last ? arcs[i].back().second : arcs[i].front().first)].position;
    };
    const auto gap = [&](size_t i, size_t j) {
        return Distance(ends(i, true), ends(j, false)) + Distance(ends(j, true), ends(i, false));
    };
    std::vector<size_t> best(count, count);
    for (size_t i = 0; i < count; ++i) {
        const double span = StretchLengthAndSpan(vertices, arcs[i]).second;
        double nearest = span;
        for (size_t j = 0; j < count; ++j)
            if (j != i && gap(i, j) < nearest) {
                nearest = gap(i, j);
                best[i] = j;
            }
    }
    for (size_t i = 0; i < count; ++i)
        if (best[i] < count && best[best[i]] == i)
            partner[i] = best[i];
    for (size_t i = 0; i < count; ++i) {
        if (partner[i] < count) {
            if (partner[i] > i)
                StripBetweenStretches(faces, vertices, arcs[i], arcs[partner[i]]);
            continue;
        }
        const size_t first = faces.size();
        CloseStretchOffScanBorder(faces, vertices, arcs[i]);
        // Told apart from the other fills, so that a closing whose crossings cannot be
        // mended is taken back whole (see RefillWhereScanCrosses).
        for (size_t f = first; f < faces.size(); ++f)
            faces[f].created = 2;
    }
}

void ToothContour::StripBetweenStretches(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                         const std::vector<BorderEdge>& one,
                                         const std::vector<BorderEdge>& other)
{
    // The one stretch walked forwards, the other backwards, each by the share of its length:
    // at each step the side whose next corner comes first moves on. A border edge runs
    // against its face's winding, so the new faces hold it forwards.
    std::vector<int32_t> s, q;
    std::vector<double> ts, tq;
    StretchCorners(vertices, one, s, ts);
    StretchCorners(vertices, other, q, tq);
    std::reverse(q.begin(), q.end());
    std::reverse(tq.begin(), tq.end());
    for (double& t : tq)
        t = 1.0 - t;
    const auto addFace = [&](int32_t a, int32_t b, int32_t c) {
        AddWorkFace(faces, vertices, uint32_t(a), uint32_t(b), uint32_t(c), false);
        WorkFace& f = faces.back();
        f.normal = FaceNormal(vertices, uint32_t(a), uint32_t(b), uint32_t(c));
        f.flags |= 1;
        f.label = 0;
        f.removed = 0;
        f.excluded = 0;
        // Told apart from the other fills (see CloseStretchesOffScanBorder).
        f.created = 2;
    };
    size_t i = 0, j = 0;
    while (i + 1 < s.size() || j + 1 < q.size()) {
        const bool alongOne = j + 1 >= q.size() || (i + 1 < s.size() && ts[i + 1] <= tq[j + 1]);
        if (alongOne) {
            addFace(s[i], s[i + 1], q[j]);
            ++i;
        } else {
            // The other stretch runs from q[j + 1] to q[j].
            addFace(q[j + 1], q[j], s[i]);
            ++j;
        }
    }
}

void ToothContour::CloseStretchOffScanBorder(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                             const std::vector<BorderEdge>& stretch)
{
    std::vector<BorderEdge> arc = stretch;
    const int32_t from = arc.front().first, to = arc.back().second;
    // The bridge from where the stretch comes back to where it left, in steps about as long
    // as the stretch's edges: it becomes the scan's open outline there, and its corners
    // are shared with the fill alone.
    const double step = StretchLengthAndSpan(vertices, arc).first / double(arc.size());
    AppendStraightBridge(vertices, arc, to, from, step, 64);
    CloseBorderArc(faces, vertices, arc, from, from);
}

uint32_t ToothContour::BuildVertexFaces(const std::vector<WorkFace>& faces,
                                        std::vector<Geometry::VertexConnections>& lists,
                                        Utils::MemoryPool& pool)
{
    WorkMesh::PrepareVertexLists(faces, lists, pool, 1);
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        for (uint32_t v : {f.a, f.b, f.c})
            lists[v].AddConnection(int32_t(k));
    }
    return uint32_t(faces.size());
}

} // namespace Contours
} // namespace Mivo
