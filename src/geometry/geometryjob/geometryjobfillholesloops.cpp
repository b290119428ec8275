// Connections, boundary loops, rim clean-up and smoothing of the hole-filling job.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

constexpr double kLoopsAboveTolerance = 2.220446049250313e-16;

// Neighbour and face of the k-th pair of a connection list.
inline uint32_t PairVertex(const VertexConnections& list, uint32_t k)
{
    // Pairs lie flat in items, neighbour first and face second: pair 3 is items 6 and 7.
    return uint32_t(list.items[2 * k]);
}
inline uint32_t PairFace(const VertexConnections& list, uint32_t k)
{
    return uint32_t(list.items[2 * k + 1]);
}
inline uint32_t PairCount(const VertexConnections& list)
{
    // The record's count is in items, so a count of 8 means four pairs. A record without memory
    // reads as empty.
    return list.items ? uint32_t(list.count) / 2 : 0;
}

// Counts the live pairs of one connection list that name a given neighbour. A short list is
// walked for each question; a long one (the centre of a fan of thousands of faces) is sorted
// by neighbour once, so that asking for each of its pairs costs the list's size times a
// logarithm rather than its square. Liveness is asked at each count, so faces taken out
// while the list is being walked are seen at once.
class LivePairCounter
{
public:
    explicit LivePairCounter(const GeometryJobFillHoles& job) : job(job) {}

    // Has to run before Count for each new list. Only the address is kept for a short list, so the
    // record must outlive the questions asked about it.
    void Reset(const VertexConnections& list)
    {
        current = &list;
        sorted.clear();
        const uint32_t count = PairCount(list);
        // Leaving sorted empty is what tells Count to walk the list itself.
        if (count <= kShortList)
            return;
        sorted.reserve(count);
        for (uint32_t k = 0; k < count; ++k)
            sorted.emplace_back(PairVertex(list, k), PairFace(list, k));
        std::sort(sorted.begin(), sorted.end());
    }

    uint32_t Count(uint32_t neighbour) const
    {
        if (sorted.empty())
            return job.CountLivePairs(*current, neighbour);
        uint32_t n = 0;
        // Face 0 is the lowest second value, so the search lands on the neighbour's first pair
        // whatever its face.
        for (auto it = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(neighbour, uint32_t(0)));
             it != sorted.end() && it->first == neighbour; ++it)
            if (job.IsLiveFace(it->second))
                ++n;
        return n;
    }

private:
    // In pairs, not items. A face gives each of its corners two pairs, so eight pairs are four
    // faces.
    static constexpr uint32_t kShortList = 8;
    const GeometryJobFillHoles& job;
    const VertexConnections* current = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> sorted;
};

// The two-pass fill shared by the source faces and the work faces.
template <class FaceAt>
void FillConnections(std::vector<VertexConnections>& connections, uint32_t faceCount, FaceAt faceAt)
{
    // The caller sizes the vector beforehand: its length decides how many vertices get a list and
    // which faces are in range.
    const size_t n = connections.size();
    std::vector<uint32_t> counts(n, 0);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const Face& face = faceAt(f);
        // The second pass repeats this very test. If the two differed, the room counted here would
        // no longer match the pairs added there.
        if (face.a >= n || face.b >= n || face.c >= n)
            continue;
        // Each corner receives two pairs of two numbers from a face, hence 4. A vertex with three
        // faces needs 12 items.
        counts[face.a] += 4;
        counts[face.b] += 4;
        counts[face.c] += 4;
    }
    for (size_t v = 0; v < n; ++v) {
        VertexConnections& record = connections[v];
        // The wanted size goes to MemoryAlloc through count, capped before it is narrowed to 16
        // bits, and count returns to zero so that filling starts with an empty list.
        record.count = uint16_t(std::min<uint32_t>(counts[v], VertexConnections::kMaximumCount - 1));
        record.MemoryAlloc();
        record.count = 0;
    }
    for (uint32_t f = 0; f < faceCount; ++f) {
        const Face& face = faceAt(f);
        if (face.a >= n || face.b >= n || face.c >= n)
            continue;
        const int32_t index = int32_t(f);
        // The first three pairs follow the face's winding, the last three run against it, so an
        // edge can be looked up from either end. An edge shared by two faces appears twice in each
        // end's list, a border edge once.
        connections[face.a].AddConnection(int32_t(face.b), index);
        connections[face.b].AddConnection(int32_t(face.c), index);
        connections[face.c].AddConnection(int32_t(face.a), index);
        connections[face.b].AddConnection(int32_t(face.a), index);
        connections[face.c].AddConnection(int32_t(face.b), index);
        connections[face.a].AddConnection(int32_t(face.c), index);
    }
}

// Start points of edges bucketed in cubes as wide as the search distance, so that a vertex
// looks only at the 27 cubes around it.
class NearPoints
{
public:
    // Vertices are bucketed by their position now but measured by their position at the time of
    // the question, so they must not move while this object is in use. Only start points go in; on
    // a closed loop each end is the next edge's start, so none is missed.
    NearPoints(const std::vector<WorkVertex>& vertices, const ShapeEdgeList& edges, double distance)
        : vertices(vertices), reach(distance)
    {
        // Written as a negation so that NaN is turned away too. Without cells IsNear answers false
        // and never divides by the distance.
        if (!(reach > 0.0))
            return;
        for (const ShapeEdge& e : edges) {
            if (e.start >= vertices.size())
                continue;
            const Math::Point& p = vertices[e.start].vertex.position;
            cells[Key(Cell(p.x), Cell(p.y), Cell(p.z))].push_back(e.start);
        }
    }

    bool IsNear(const Math::Point& p) const
    {
        if (cells.empty())
            return false;
        const int64_t cx = Cell(p.x), cy = Cell(p.y), cz = Cell(p.z);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    // Points closer than one cube width differ by at most one cube on each axis.
                    // With a reach of 2, x = 3.9 lies in cube 1 and x = 4.1 in cube 2, so looking
                    // only in the point's own cube would miss the match.
                    const auto it = cells.find(Key(cx + dx, cy + dy, cz + dz));
                    if (it == cells.end())
                        continue;
                    for (uint32_t v : it->second)
                        if (double(Math::GetDistance(p, vertices[v].vertex.position)) < reach)
                            return true;
                }
        return false;
    }

private:
    int64_t Cell(float x) const
    {
        // floor, not truncation: with a reach of 2, x = -0.5 belongs to cube -1. Truncating would
        // make cube 0 twice as wide as the others.
        const double c = std::floor(double(x) / reach);
        // Far or broken coordinates share the outermost cells; the distance test decides.
        return int64_t(std::max(-1.0e6, std::min(1.0e6, std::isfinite(c) ? c : 1.0e6)));
    }
    static uint64_t Key(int64_t x, int64_t y, int64_t z)
    {
        const uint64_t bias = 1u << 21;
        return (uint64_t(x + int64_t(bias)) << 42) | (uint64_t(y + int64_t(bias)) << 21) |
               uint64_t(z + int64_t(bias));
    }

    const std::vector<WorkVertex>& vertices;
    double reach;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
};

} // namespace

// An index past the end counts as not live, which lets callers pass the face of an edge that has
// none.
bool GeometryJobFillHoles::IsLiveFace(uint32_t f) const
{
    return f < faces.size() && !faces[f].removed;
}

Math::Vector GeometryJobFillHoles::FaceNormal(uint32_t f) const
{
    // An edge without a face of its own (an outline edge) has no normal to give.
    return f < faces.size() ? faces[f].face.normal : Math::Vector();
}

// The answer tells what kind of edge runs to the neighbour: 1 means a border edge, 2 an edge
// between two faces. Removed faces stay in the list and are merely passed over.
uint32_t GeometryJobFillHoles::CountLivePairs(const VertexConnections& list, uint32_t neighbour) const
{
    uint32_t n = 0;
    for (uint32_t k = 0, count = PairCount(list); k < count; ++k)
        if (PairVertex(list, k) == neighbour && IsLiveFace(PairFace(list, k)))
            ++n;
    return n;
}

void GeometryJobFillHoles::BuildConnections(std::vector<VertexConnections>& list, const Face* rawFaces,
                                            uint32_t faceCount)
{
    // Without faces the lists are still set up, each with no pairs.
    if (!rawFaces)
        faceCount = 0;
    FillConnections(list, faceCount, [rawFaces](uint32_t f) -> const Face& { return rawFaces[f]; });
}

void GeometryJobFillHoles::RebuildConnections(std::vector<VertexConnections>& list)
{
    // Faces marked as removed are entered as well, so readers of these lists still have to ask
    // IsLiveFace.
    FillConnections(list, uint32_t(faces.size()),
                    [this](uint32_t f) -> const Face& { return faces[f].face; });
}

// Replaces the contents of edges with the border edges of the live faces, ordered by start vertex.
// The lists must have been built from the current faces, as their face numbers index that array.
void GeometryJobFillHoles::FindSingleEdges(std::vector<VertexConnections>& list, ShapeEdgeList& edges)
{
    edges.clear();
    LivePairCounter pairs(*this);
    for (uint32_t i = 0; i < list.size(); ++i) {
        const VertexConnections& record = list[i];
        pairs.Reset(record);
        for (uint32_t k = 0, count = PairCount(record); k < count; ++k) {
            const uint32_t n = PairVertex(record, k);
            const uint32_t f = PairFace(record, k);
            if (!IsLiveFace(f) || pairs.Count(n) != 1)
                continue;
            // Found once, at its start vertex, in the direction its face runs.
            const Face& face = faces[f].face;
            // A border edge turns up in the lists of both its ends, and this test keeps one of
            // them. For a face (5, 7, 9) with border 5-7, vertex 5 records 5 to 7, while vertex 7
            // matches no case and adds nothing.
            if ((face.a == i && face.b == n) || (face.b == i && face.c == n) || (face.c == i && face.a == n))
                edges.push_back(ShapeEdge{i, n, f, false});
        }
    }
    Utils::Log("Found single edges %d", int(edges.size()));
}

void GeometryJobFillHoles::MarkVerticesNearEdges(const ShapeEdgeList& edges, double distance, uint32_t first,
                                                 uint32_t end)
{
    // Vertices from first up to but not including end get a fresh marker, overwriting the old one;
    // those outside the range keep theirs.
    end = std::min<uint32_t>(end, uint32_t(vertices.size()));
    const NearPoints near(vertices, edges, distance);
    for (uint32_t v = first; v < end; ++v)
        vertices[v].used = near.IsNear(vertices[v].vertex.position) ? 1 : 0;
}

// Peels faces off the rim in sweeps until a sweep exposes no further live face. It leaves its
// "far" markers in the vertices' used fields and edges describing the new rim.
void GeometryJobFillHoles::RemoveRimFaces(std::vector<VertexConnections>& list, ShapeEdgeList& edges,
                                          double distance)
{
    // The marker says "far from the rim"; it is computed once, from the rim as it was.
    MarkVerticesNearEdges(edges, distance, 0, uint32_t(vertices.size()));
    for (WorkVertex& v : vertices)
        v.used = v.used ? 0 : 1;

    bool openedFurther = true;
    while (openedFurther) {
        openedFurther = false;
        for (const ShapeEdge& e : edges) {
            // A face with two border edges may already have gone through the other one in this
            // sweep.
            if (!IsLiveFace(e.face))
                continue;
            WorkFace& work = faces[e.face];
            const Face& face = work.face;
            // One far corner is enough to keep a face. As the markers are never recomputed, the
            // peeling cannot creep beyond the given distance from the original rim.
            if (vertices[face.a].used || vertices[face.b].used || vertices[face.c].used)
                continue;
            work.removed = 1;
            uint32_t o;
            // Finds the corner opposite the edge. For face (4, 8, 6) and edge 8 to 4, both a and b
            // are ends, which leaves c = 6.
            if (face.a == e.start || face.a == e.end)
                o = (face.b == e.start || face.b == e.end) ? face.c : face.b;
            else
                o = face.a;
            for (uint32_t u : {e.start, e.end}) {
                const VertexConnections& record = list[u];
                for (uint32_t k = 0, count = PairCount(record); k < count; ++k) {
                    const uint32_t g = PairFace(record, k);
                    // A live face across one of the other two edges now has a border there, so
                    // another sweep must look at it. Each sweep that asks for another has removed
                    // a face, which is why the loop ends.
                    if (PairVertex(record, k) == o && g != e.face && IsLiveFace(g)) {
                        openedFurther = true;
                        break;
                    }
                }
            }
        }
        // Clears and refills edges, so it has to wait until the walk over them is over. It also
        // runs after the last sweep, leaving the caller a rim that fits the faces still live.
        FindSingleEdges(list, edges);
    }
}

// Removes faces that have a border edge shorter than 0.01. Taking one out turns its other edges
// into borders, which may be short as well, so the whole list is walked again until nothing
// changes. Short edges between two live faces are left alone.
void GeometryJobFillHoles::RemoveSmallEdges(std::vector<VertexConnections>& list)
{
    int removed = 0;
    bool changed = true;
    LivePairCounter pairs(*this);
    while (changed) {
        changed = false;
        for (uint32_t v = 0; v < list.size(); ++v) {
            const VertexConnections& record = list[v];
            pairs.Reset(record);
            for (uint32_t k = 0, count = PairCount(record); k < count; ++k) {
                const uint32_t n = PairVertex(record, k);
                const uint32_t f = PairFace(record, k);
                // Asked afresh for each pair, since an earlier step of this same walk may have
                // removed the face or made the edge a border.
                if (!IsLiveFace(f) || n >= vertices.size() || pairs.Count(n) != 1)
                    continue;
                if (Math::GetDistance(vertices[v].vertex.position, vertices[n].vertex.position) < 0.01f) {
                    faces[f].removed = 1;
                    ++removed;
                    changed = true;
                }
            }
        }
    }
    Utils::Log("Removed %d small edges and faces", removed);
}

// Removes border faces that bend strongly against a neighbour across either of their other two
// edges. Each removal can give that neighbour a border of its own, so passes repeat until one
// removes nothing.
void GeometryJobFillHoles::RemoveSharpFaces(std::vector<VertexConnections>& list)
{
    // The first live face other than f that pairs v with c in v's list; -1 when none.
    const auto across = [this, &list](uint32_t v, uint32_t c, uint32_t f) -> int64_t {
        const VertexConnections& record = list[v];
        for (uint32_t k = 0, count = PairCount(record); k < count; ++k) {
            const uint32_t g = PairFace(record, k);
            if (PairVertex(record, k) == c && g != f && IsLiveFace(g))
                return int64_t(g);
        }
        return -1;
    };
    int removed = 0;
    bool changed = true;
    LivePairCounter pairs(*this);
    while (changed) {
        changed = false;
        for (uint32_t i = 0; i < list.size(); ++i) {
            const VertexConnections& record = list[i];
            pairs.Reset(record);
            for (uint32_t k = 0, count = PairCount(record); k < count; ++k) {
                const uint32_t n = PairVertex(record, k);
                const uint32_t f = PairFace(record, k);
                // The neighbour is checked against the lists here because across(n, c, f) indexes
                // them with it.
                if (!IsLiveFace(f) || n >= list.size() || pairs.Count(n) != 1)
                    continue;
                const Face& face = faces[f].face;
                // Looks for the corner that is on neither end of the border edge. With face (3, 5,
                // 9), i = 9 and n = 3, c is an end and b is not, so c becomes 5.
                uint32_t c = face.c;
                if (c == i || c == n)
                    c = (face.b == i || face.b == n) ? face.a : face.b;
                const Math::Vector& nf = face.normal;
                bool sharp = false;
                const int64_t g = across(i, c, f);
                // For unit normals a dot product below 0.707 means a bend of more than about 45
                // degrees. A missing neighbour gives -1 and never counts as sharp.
                if (g >= 0 && nf.DotProduct(faces[size_t(g)].face.normal) < 0.707)
                    sharp = true;
                const int64_t h = across(n, c, f);
                if (h >= 0 && nf.DotProduct(faces[size_t(h)].face.normal) < 0.707)
                    sharp = true;
                if (sharp) {
                    faces[f].removed = 1;
                    ++removed;
                    changed = true;
                }
            }
        }
    }
    Utils::Log("Removed %d sharp faces", removed);
}

size_t GeometryJobFillHoles::LargestShapeSize(const ClosedShapeList& shapeList)
{
    size_t largest = 0;
    for (const ClosedShape& shape : shapeList)
        largest = std::max(largest, shape.size());
    return largest;
}

// Builds two directions at right angles to the normal, which must have unit length. A normal of
// (0, 0, 1) gives across (1, 0, 0) and up (0, 1, 0).
void GeometryJobFillHoles::DirectionsAcross(const Math::Vector& normal, Math::Vector& across, Math::Vector& up)
{
    // The y axis steps in when the normal lies close to x; otherwise subtracting the part along
    // the normal would leave almost nothing to normalize.
    across = std::fabs(normal.x) < 0.9f ? Math::Vector(1.0f, 0.0f, 0.0f) : Math::Vector(0.0f, 1.0f, 0.0f);
    across -= normal * float(across.DotProduct(normal));
    across.Normalize();
    up = normal.CrossProduct(across);
}

// Moves all edges out of the list and appends the chains they form to shapeList, which is not
// cleared first. Edges 1-2, 5-6, 2-3, 3-1 give the chain 1-2-3-1 and then 5-6 alone, so a shape
// may also be an open chain.
void GeometryJobFillHoles::FindClosedShapes(ShapeEdgeList& edges, ClosedShapeList& shapeList)
{
    // Edges by start and by end vertex, each bucket in list order, so that "the first
    // matching edge of the list" is the front of a bucket. Moved edges are dropped lazily.
    std::unordered_map<uint32_t, std::list<ShapeEdgeList::iterator>> byStart, byEnd;
    for (auto it = edges.begin(); it != edges.end(); ++it) {
        byStart[it->start].push_back(it);
        byEnd[it->end].push_back(it);
    }
    std::vector<bool> moved;
    // Edges are known by address. Splicing a list moves its nodes without copying them, so these
    // addresses and the iterators in the buckets stay valid after an edge has joined a shape.
    std::unordered_map<const ShapeEdge*, size_t> order;
    size_t index = 0;
    for (auto it = edges.begin(); it != edges.end(); ++it)
        order[&*it] = index++;
    moved.assign(index, false);
    const auto take = [&](std::unordered_map<uint32_t, std::list<ShapeEdgeList::iterator>>& map,
                          uint32_t vertex, ShapeEdgeList::iterator& found) {
        const auto bucket = map.find(vertex);
        if (bucket == map.end())
            return false;
        while (!bucket->second.empty()) {
            const ShapeEdgeList::iterator it = bucket->second.front();
            // Each entry is dropped once looked at, whether or not it is usable, so all lookups
            // together cost no more than the number of entries.
            bucket->second.pop_front();
            if (!moved[order[&*it]]) {
                found = it;
                return true;
            }
        }
        return false;
    };

    while (!edges.empty()) {
        ClosedShape shape;
        // The list's first edge that has not been moved yet: moved ones are spliced out, so
        // the first element always qualifies.
        ShapeEdgeList::iterator first = edges.begin();
        moved[order[&*first]] = true;
        shape.splice(shape.end(), edges, first);
        ShapeEdgeList::iterator next;
        while (take(byStart, shape.back().end, next)) {
            moved[order[&*next]] = true;
            shape.splice(shape.end(), edges, next);
        }
        // Does work only for an open chain whose first edge was not its beginning; it grows the
        // chain backwards from the front.
        while (take(byEnd, shape.front().start, next)) {
            moved[order[&*next]] = true;
            shape.splice(shape.begin(), edges, next);
        }
        shapeList.push_back(std::move(shape));
    }
    Utils::Log("Found %d closed shapes", int(shapeList.size()));
}

// Crosses each edge's direction with its face normal, which points away from the face when the
// normal follows the winding, and blends this with the same value of nearby edges, so that one
// jagged edge does not turn the result.
Math::Vector GeometryJobFillHoles::CalculateInwardDirection(const ClosedShape& shape,
                                                            ClosedShape::const_iterator edge) const
{
    const auto w = [this](const ShapeEdge& e) {
        Math::Vector direction(vertices[e.end].vertex.position - vertices[e.start].vertex.position);
        direction.Normalize();
        return direction.CrossProduct(FaceNormal(e.face));
    };
    const int a = int(shape.size());
    // Up to ten edges are taken on each side, or half the loop if it has fewer than 20. For 30
    // edges the weights are 1, 0.8, 0.6, 0.4, 0.2 and then 0.1 five times. With two or three edges
    // h is 0, and the test i < h keeps the division from being reached.
    const int b = a < 20 ? a / 2 : 10;
    const int h = b / 2;
    const auto weight = [h](int i) { return i < h ? float(h - i) / float(h) : 0.1f; };

    Math::Vector sum = w(*edge);
    if (a > 1) {
        ClosedShape::const_iterator after = edge;
        ClosedShape::const_iterator before = edge;
        for (int i = 0; i < b; ++i) {
            // Both walkers treat the shape as a ring. end() is no edge, so each has to wrap before
            // it is read.
            if (++after == shape.end())
                after = shape.begin();
            if (before == shape.begin())
                before = shape.end();
            --before;
            sum += w(*after) * weight(i);
            sum += w(*before) * weight(i);
        }
    }
    sum.Normalize();
    return sum;
}

// Rates the corner between two consecutive edges by one number that falls steadily as the corner
// opens: 0 at 90 degrees, -1 when straight, -2 at 270. The next edge is expected to start where
// this one ends.
double GeometryJobFillHoles::CalculateCornerValue(const ShapeEdge& edge, const ShapeEdge& next) const
{
    const Math::Point& start = vertices[edge.start].vertex.position;
    const Math::Point& end = vertices[edge.end].vertex.position;
    const Math::Vector normal = FaceNormal(edge.face);
    Math::Plane p;
    p.SetPlaneFromPointAndNormal(start, normal);
    // The next edge is flattened into the plane of this edge's face, so its tilt out of that plane
    // does not affect the angle.
    const Math::Point d = p.ProjectPointOnPlane(vertices[next.end].vertex.position);
    Math::Vector u(start - end);
    u.Normalize();
    Math::Vector v(d - vertices[next.start].vertex.position);
    v.Normalize();
    const double f = u.DotProduct(v);
    Math::Plane q;
    q.SetPlaneFromPoints(start, end, end + normal);
    // The cosine is the same for 90 and 270 degrees, so the side of the upright plane through the
    // edge decides. Past straight, -2 - f continues from -1 down to -3, without a jump at f = -1.
    if (q.IsPointAbovePlane(d, kLoopsAboveTolerance))
        return -2.0 - f;
    return f;
}

// Returns removed faces too, in the order in which they were entered; the caller has to sort out
// the live ones.
std::vector<uint32_t> GeometryJobFillHoles::GetEdgeFaces(const std::vector<VertexConnections>& list,
                                                         uint32_t v, uint32_t w) const
{
    std::vector<uint32_t> found;
    if (v >= list.size())
        return found;
    const VertexConnections& record = list[v];
    for (uint32_t k = 0, count = PairCount(record); k < count; ++k)
        if (PairVertex(record, k) == w)
            found.push_back(PairFace(record, k));
    return found;
}

// Moves each marked vertex to the mean of the corners of its faces. In a closed fan of six faces
// the vertex itself counts 6 times and each neighbour twice, 18 in all, so a third of its old
// position remains.
void GeometryJobFillHoles::SmoothVertices(int iterations)
{
    const size_t n = vertices.size();
    std::vector<uint32_t> counters(n, 0);
    std::vector<Math::Point> sums(n);
    // Only the faces at a marked vertex give it its mean: they are gathered once, in order,
    // so that each iteration walks the region being smoothed and not the whole model.
    std::vector<uint32_t> near;
    for (uint32_t i = 0; i < uint32_t(faces.size()); ++i) {
        const Face& f = faces[i].face;
        if (f.a < n && f.b < n && f.c < n && (vertices[f.a].used || vertices[f.b].used || vertices[f.c].used))
            near.push_back(i);
    }
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // All sums come from the positions at the start of the iteration.
        for (uint32_t i : near) {
            const Face& f = faces[i].face;
            const Math::Point s =
                vertices[f.a].vertex.position + vertices[f.b].vertex.position + vertices[f.c].vertex.position;
            for (uint32_t v : {f.a, f.b, f.c}) {
                // Three corner positions went into s, so the divisor grows by three.
                counters[v] += 3;
                sums[v] += s;
            }
        }
        for (uint32_t i : near) {
            const Face& f = faces[i].face;
            for (uint32_t v : {f.a, f.b, f.c}) {
                // A vertex belongs to several faces; zero means an earlier one has already written
                // it back, and dividing again would be by zero.
                if (counters[v] == 0)
                    continue;
                if (vertices[v].used)
                    vertices[v].vertex.position = sums[v] / float(counters[v]);
                // Unmarked corners collected sums too, so they are cleared as well; otherwise they
                // would carry over into the next iteration.
                counters[v] = 0;
                sums[v] = Math::Point();
            }
        }
    }
}

} // namespace Geometry
} // namespace Mivo
