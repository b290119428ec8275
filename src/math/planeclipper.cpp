/*
 * Turns the directed segments of a plane cut into cap triangles. Edges collected in cutEdges are
 * chained into closed contours of vertex indices, which are split by turning sense into outlines
 * and holes. Each hole is then spliced into the outline around it over a doubled bridge edge,
 * which leaves single rings that ear clipping can cut into triangles. The steps hand over through
 * the member lists, so the plane and the edges must be set first, followed by building, processing
 * and filling in that order. All steps must be given the same points, because contours hold only
 * indices.
 */
#include "math/planeclipper.h"

#include "math/doublepoint.h"
#include "math/planeclippercornergrid.h"
#include "math/vector.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>
#include <utility>

namespace Mivo {
namespace Math {

namespace {

// Side tests of the cut: a point on the plane counts as above.
constexpr double kSideTolerance = kPlaneSideTolerance;
// An ear must face along n by more than this.
constexpr double kEarConvexity = 0.01;
// cos 3 degrees as a float: ears with a sharper or flatter corner wait for the lenient pass.
constexpr float kEarFlatCosine = 0.9986295104026794f;
constexpr double kTwoPi = 6.283185307179586;
// In radians. The angle sum of a flat contour is near 0 for a point outside and near plus or minus
// 6.283 for one inside, so this only has to absorb rounding.
constexpr double kWindingTolerance = 0.01;

// An empty contour passes, so code that goes on to read a first corner has to test for emptiness
// itself.
bool AllIndicesValid(const PlaneClipperPoints& points, const PlaneClipperContour& contour)
{
    for (int32_t corner : contour) {
        if (!points.IsValidIndex(corner))
            return false;
    }
    return true;
}

// The cut edges sorted by one of their ends, each end's edges in list order. Chaining
// takes the first edge of an end not used yet; the head of each end only moves forward,
// so chaining all edges costs one sort and a binary search per step.
class EdgeIndex
{
public:
    EdgeIndex(const std::vector<EdgeRecord>& edges, bool byStart)
    {
        entries.reserve(edges.size());
        for (size_t i = 0; i < edges.size(); ++i)
            entries.emplace_back(byStart ? edges[i].from : edges[i].to, i);
        // Pairs compare by vertex first and edge number second, which is what keeps the edges of
        // one vertex in list order.
        std::sort(entries.begin(), entries.end());
        // Only the slot at the first entry of each vertex's group is read or moved; it holds the
        // position of that group's first candidate.
        heads.resize(entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
            heads[i] = i;
    }

    // The first edge of the key not used yet, or -1.
    long long TakeFirst(int32_t key, const std::vector<char>& used)
    {
        // (key, 0) is the smallest pair the key can have, so the search lands on the start of its
        // group, the slot where the head is kept.
        const auto first = std::lower_bound(entries.begin(), entries.end(), std::make_pair(key, size_t(0)));
        if (first == entries.end() || first->first != key)
            return -1;
        const size_t group = static_cast<size_t>(first - entries.begin());
        size_t head = heads[group];
        // Edges may have been used through the other index too, so the head skips whatever is
        // marked. It never has to step back, because a used edge is not released.
        while (head < entries.size() && entries[head].first == key && used[entries[head].second])
            ++head;
        heads[group] = head;
        if (head == entries.size() || entries[head].first != key)
            return -1;
        // The head stays on the returned edge. The caller must mark that edge in used, or the next
        // call with the same key returns it again.
        return static_cast<long long>(entries[head].second);
    }

private:
    std::vector<std::pair<int32_t, size_t>> entries;
    std::vector<size_t> heads;
};

} // namespace

void PlaneClipper::InitPlaneClipper()
{
    externalContours.clear();
    internalContours.clear();
    cutEdges.clear();
    p0 = Point(0.0f, 0.0f, 0.0f);
    p1 = Point(0.0f, 0.0f, 0.0f);
    p2 = Point(0.0f, 0.0f, 0.0f);
    ClearPlane(plane);
}

// The order of the points fixes the sign of n, and with it which contours count as holes. For
// example (0,0,0), (0,1,0), (1,0,0) give n = (0,0,1); swapping the last two gives (0,0,-1).
void PlaneClipper::SetPlaneClipperPoints(Point point0, Point point1, Point point2)
{
    p0 = point0;
    p1 = point1;
    p2 = point2;
    SetPlaneFromPoints(plane, p0, p1, p2);
}

// Compares the points position by position, so the same plane given by other points, or by these
// in another order, counts as different.
bool PlaneClipper::HasSamePlaneClipperPoints(const PlaneClipper& other) const
{
    return p0 == other.p0 && p1 == other.p1 && p2 == other.p2;
}

void PlaneClipper::PlaneClipperAddEdge(const EdgeRecord& edge)
{
    cutEdges.push_back(edge);
}

Vector PlaneClipper::GetUnitNormal() const
{
    Vector n(plane.normal);
    n.Normalize();
    return n;
}

// Starts a chain at the first unused edge, extends it backwards and then forwards until no unused
// edge fits, and keeps it if both ends meet. With the edges 2-3, 3-1, 1-2 the chain starts as 2,
// grows backwards to 1 2 and 3 1 2, and closes at 3.
void PlaneClipper::PlaneClipperBuildContours(const PlaneClipperPoints& points)
{
    externalContours.clear();

    // Shared by both indices, so an edge taken while growing one way cannot be taken again while
    // growing the other way.
    std::vector<char> used(cutEdges.size(), 0);
    EdgeIndex byStart(cutEdges, true);
    EdgeIndex byEnd(cutEdges, false);

    size_t next = 0;
    while (true) {
        while (next < cutEdges.size() && used[next])
            ++next;
        if (next == cutEdges.size())
            break;

        // Marked before growing, since a chain that comes round to its starting edge would
        // otherwise take that edge a second time.
        used[next] = 1;
        std::deque<int32_t> chain;
        int32_t first = cutEdges[next].from;
        int32_t open = cutEdges[next].to;
        chain.push_back(first);

        // Growing backwards as well makes the contour independent of which of its edges
        // happens to come first in the list.
        for (long long e = byEnd.TakeFirst(first, used); e >= 0; e = byEnd.TakeFirst(first, used)) {
            used[static_cast<size_t>(e)] = 1;
            first = cutEdges[static_cast<size_t>(e)].from;
            chain.push_front(first);
        }
        // The open end is stored only once an edge leaves it. On a closed chain it equals first
        // and is never stored, so the contour does not repeat its first corner.
        for (long long e = byStart.TakeFirst(open, used); e >= 0; e = byStart.TakeFirst(open, used)) {
            used[static_cast<size_t>(e)] = 1;
            chain.push_back(open);
            open = cutEdges[static_cast<size_t>(e)].to;
        }

        // The missing end is added here so that the logged size counts every corner: edges 0-1 and
        // 1-2 report 3. The chain's edges stay used and yield no contour.
        if (open != first) {
            chain.push_back(open);
            Utils::Log("Error. Not closed and not clipped shape! size=%d", static_cast<int>(chain.size()));
            continue;
        }

        PlaneClipperContour contour(chain.begin(), chain.end());
        // Edges naming vertices the caller does not have cannot be placed; the rest of the
        // cap is still made.
        if (!AllIndicesValid(points, contour)) {
            Utils::Log("Error. Shape with invalid point index! size=%d", static_cast<int>(contour.size()));
            continue;
        }
        if (PlaneClipperIsInternalLoop(points, contour))
            internalContours.push_back(std::move(contour));
        else
            externalContours.push_back(std::move(contour));
    }
    // The edges are consumed even when their chain was rejected, so the next cut starts from an
    // empty list.
    cutEdges.clear();
}

// Sums the cross products of a triangle fan from the first corner. Each is twice a signed triangle
// area, so the parts of a concave contour that lie outside cancel. With n = (0,0,1) the clockwise
// corners (0,0,0), (0,1,0), (1,0,0) give (0,0,1), a positive dot product and hence an outline; the
// reverse order gives a hole.
bool PlaneClipper::PlaneClipperIsInternalLoop(const PlaneClipperPoints& points,
                                              const PlaneClipperContour& contour) const
{
    if (!AllIndicesValid(points, contour))
        return false;
    Vector sum(0.0f, 0.0f, 0.0f);
    const size_t k = contour.size();
    if (k >= 3) {
        const Point& first = points[contour[0]];
        for (size_t i = 1; i + 1 < k; ++i) {
            const Point& pi = points[contour[i]];
            const Point& pnext = points[contour[i + 1]];
            sum += Vector(first - pi).CrossProduct(pnext - pi);
        }
    }
    sum.Normalize();
    const float dot = static_cast<float>(GetUnitNormal().DotProduct(sum));
    return dot < 0.0f;
}

// Adds up the signed angles under which the edges are seen from p. Around the centre of a square
// each edge spans a quarter turn of the same sign, giving plus or minus 6.283; for a point
// outside, the near and far edges cancel to about 0.
bool PlaneClipper::PlaneClipperIsPointInsideLoop(const PlaneClipperPoints& points,
                                                 const PlaneClipperContour& contour, const Point& p) const
{
    if (contour.empty() || !AllIndicesValid(points, contour))
        return false;
    const Vector n(plane.normal);
    double total = 0.0;
    const size_t k = contour.size();
    for (size_t i = 0; i < k; ++i) {
        const Point& ps = points[contour[i]];
        const Point& pt = points[contour[(i + 1) % k]];
        // The angle under which the edge is seen from p. Contours of fine meshes have
        // thousands of corners, each seen under a tiny angle: the arc cosine of a
        // single-precision dot product loses so much there that the sum misses a full
        // turn, so the angle is taken from both the sine and the cosine in double.
        const DoublePoint u =
            InitDoublePoint(static_cast<double>(ps.x) - p.x, static_cast<double>(ps.y) - p.y,
                            static_cast<double>(ps.z) - p.z);
        const DoublePoint v =
            InitDoublePoint(static_cast<double>(pt.x) - p.x, static_cast<double>(pt.y) - p.y,
                            static_cast<double>(pt.z) - p.z);
        // The cross product's length is not negative, so the angle lies between 0 and pi and
        // carries no direction; the side plane below supplies the sign.
        const double angle =
            std::atan2(DoublePointLength(DoublePointCrossProduct(u, v)), DoublePointDotProduct(u, v));
        Plane side;
        // This plane stands upright on the cut plane along the edge. Its normal is n x (pt - ps),
        // so p is above it when the edge passes p counterclockwise about n.
        SetPlaneFromPoints(side, ps, pt, pt + n);
        if (IsPointAbovePlane(side, p, kSideTolerance))
            total += angle;
        else
            total -= angle;
    }
    // Both signs are accepted because the test must not depend on which way the contour runs:
    // clockwise outlines sum to the negative turn.
    return std::fabs(total - kTwoPi) <= kWindingTolerance || std::fabs(total + kTwoPi) <= kWindingTolerance;
}

// Every hole gets its owner before anything is merged, since merging lengthens outlines and
// empties holes and would change the contours being tested.
void PlaneClipper::PlaneClipperProcessShapes(const PlaneClipperPoints& points)
{
    // Outline of each hole, -1 when none encloses it.
    std::vector<long long> owner(internalContours.size(), -1);
    for (size_t h = 0; h < internalContours.size(); ++h) {
        const PlaneClipperContour& hole = internalContours[h];
        long long candidate = -1;
        if (!hole.empty() && points.IsValidIndex(hole[0])) {
            const Point& start = points[hole[0]];
            for (size_t f = 0; f < externalContours.size(); ++f) {
                const PlaneClipperContour& outline = externalContours[f];
                // A positive answer also means that the outline has corners and valid indices,
                // which the read of outline[0] below relies on.
                if (!PlaneClipperIsPointInsideLoop(points, outline, start))
                    continue;
                // The innermost enclosing outline wins.
                if (candidate < 0 ||
                    PlaneClipperIsPointInsideLoop(points, externalContours[static_cast<size_t>(candidate)],
                                                  points[outline[0]]))
                    candidate = static_cast<long long>(f);
            }
        }
        if (candidate < 0)
            Utils::Log("Error. External shape for internal shape not found");
        // A hole left at -1 matches no outline in the loop below and stays in internalContours.
        owner[h] = candidate;
    }

    for (size_t g = 0; g < externalContours.size(); ++g) {
        // The pointers remain valid during the merge, because it empties contours in place and
        // does not resize internalContours.
        std::vector<PlaneClipperContour*> holes;
        for (size_t h = 0; h < internalContours.size(); ++h) {
            if (owner[h] == static_cast<long long>(g))
                holes.push_back(&internalContours[h]);
        }
        if (!holes.empty())
            PlaneClipperMergeInternalShapes(points, externalContours[g], holes);
    }
}

// Looks for a bridge for each hole in three stages, from cheap to exhaustive. The first two fix
// one end and vary the other, at most one try per corner; only if both fail are all free pairs
// tried, since each try tests every edge of the outline and the holes.
void PlaneClipper::PlaneClipperMergeInternalShapes(const PlaneClipperPoints& points,
                                                   PlaneClipperContour& outline,
                                                   const std::vector<PlaneClipperContour*>& holes)
{
    // Vertex indices that already end a bridge of this outline. Each may serve only once, so no
    // two bridges meet in a corner.
    std::unordered_set<int32_t> usedCorners;
    const auto isFree = [&usedCorners](int32_t corner) {
        return usedCorners.find(corner) == usedCorners.end();
    };
    const auto firstFree = [&isFree](const PlaneClipperContour& contour) {
        for (size_t i = 0; i < contour.size(); ++i) {
            if (isFree(contour[i]))
                return static_cast<long long>(i);
        }
        return -1LL;
    };

    // Holes merged earlier are part of the outline by now, so a later hole may be bridged to one
    // of their corners.
    for (size_t h = 0; h < holes.size(); ++h) {
        PlaneClipperContour& hole = *holes[h];
        bool joined = false;

        // The bridge joins q and r, so both become used on success.
        const auto attempt = [&](size_t qPos, size_t rPos) {
            // Both indices are copied first, because a successful try inserts into the outline and
            // empties the hole, after which the positions no longer name these corners.
            const int32_t q = outline[qPos];
            const int32_t r = hole[rPos];
            if (!PlaneClipperTryBridge(points, outline, holes, h, qPos, rPos))
                return false;
            usedCorners.insert(q);
            usedCorners.insert(r);
            return true;
        };

        const long long q0 = firstFree(outline);
        if (q0 >= 0) {
            for (size_t r = 0; r < hole.size() && !joined; ++r) {
                if (isFree(hole[r]))
                    joined = attempt(static_cast<size_t>(q0), r);
            }
        }
        if (!joined) {
            const long long r0 = firstFree(hole);
            if (r0 >= 0) {
                for (size_t q = 0; q < outline.size() && !joined; ++q) {
                    if (isFree(outline[q]))
                        joined = attempt(q, static_cast<size_t>(r0));
                }
            }
        }
        for (size_t q = 0; q < outline.size() && !joined; ++q) {
            if (!isFree(outline[q]))
                continue;
            for (size_t r = 0; r < hole.size() && !joined; ++r) {
                if (isFree(hole[r]))
                    joined = attempt(q, r);
            }
        }
        if (!joined)
            Utils::Log("Error. New edge for internal and external shapes not found");
    }
}

bool PlaneClipper::PlaneClipperTryBridge(const PlaneClipperPoints& points, PlaneClipperContour& outline,
                                         const std::vector<PlaneClipperContour*>& holes, size_t hole,
                                         size_t qPos, size_t rPos)
{
    PlaneClipperContour& target = *holes[hole];
    const int32_t q = outline[qPos];
    const int32_t r = target[rPos];
    const Point& pq = points[q];
    const Point& pr = points[r];
    const Vector n(plane.normal);

    Plane side;
    // Contains the bridge and the direction n, so seen along n it is the bridge's line, and an
    // edge can cross only if its ends lie on different sides.
    SetPlaneFromPoints(side, pq, pr, pr + n);
    Plane atQ;
    // This plane and the next stand at the two ends and face each other. With q at 0 and r at 10,
    // a point at 4 is above both, while one at 12 is above atQ but below atR.
    SetPlaneFromPointAndNormal(atQ, pq, Vector(pr - pq));
    Plane atR;
    SetPlaneFromPointAndNormal(atR, pr, Vector(pq - pr));

    // The bridge must not cross any edge of the outline or of the holes; edges that touch
    // its ends are allowed.
    const auto crosses = [&](const PlaneClipperContour& contour) {
        const size_t k = contour.size();
        for (size_t i = 0; i < k; ++i) {
            const int32_t c = contour[i];
            const int32_t d = contour[(i + 1) % k];
            if (c == q || c == r || d == q || d == r)
                continue;
            const Point& pc = points[c];
            const Point& pd = points[d];
            if (IsPointAbovePlane(side, pc, kSideTolerance) == IsPointAbovePlane(side, pd, kSideTolerance))
                continue;
            const Point x = IntersectPlaneWithLine(side, pc, pd);
            // No point can be below both planes, so equal answers mean that the crossing lies
            // between q and r.
            if (IsPointAbovePlane(atQ, x, kSideTolerance) == IsPointAbovePlane(atR, x, kSideTolerance))
                return true;
        }
        return false;
    };
    if (crosses(outline))
        return false;
    // The hole being joined is in this list as well, so the bridge cannot cut through it. Holes
    // already merged are empty here; their edges were tested with the outline.
    for (const PlaneClipperContour* other : holes) {
        if (crosses(*other))
            return false;
    }

    // The outline then runs q, r, around the hole, r, q and on.
    PlaneClipperContour spliced;
    // For outline 0 1 2 3 with q = 1 and hole 7 8 9 with r = 9 this becomes 9 7 8 9 1, and the
    // outline 0 1 9 7 8 9 1 2 3. The extra two corners are the second visits to r and q.
    spliced.reserve(target.size() + 2);
    spliced.insert(spliced.end(), target.begin() + static_cast<std::ptrdiff_t>(rPos), target.end());
    spliced.insert(spliced.end(), target.begin(), target.begin() + static_cast<std::ptrdiff_t>(rPos));
    spliced.push_back(r);
    spliced.push_back(q);
    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(qPos) + 1, spliced.begin(), spliced.end());
    // Emptying marks the hole as merged: it adds no edges to later crossing tests and ends the
    // caller's loops over its corners.
    target.clear();
    return true;
}

// Accepts the triangle a, c, e as an ear if it turns the way outlines do, has no extreme corner in
// the strict pass, and holds no other remaining corner of the ring.
bool PlaneClipper::IsEar(const std::vector<Point>& positions, const PlaneClipperContour& contour,
                         const PlaneClipperCornerGrid& grid, int32_t aNode, int32_t cNode, int32_t eNode,
                         bool strict) const
{
    const int32_t a = contour[static_cast<size_t>(aNode)];
    const int32_t c = contour[static_cast<size_t>(cNode)];
    const int32_t e = contour[static_cast<size_t>(eNode)];
    const Point& pa = positions[static_cast<size_t>(aNode)];
    const Point& pc = positions[static_cast<size_t>(cNode)];
    const Point& pe = positions[static_cast<size_t>(eNode)];
    const Vector n = GetUnitNormal();

    Plane facing;
    SetPlaneFromPoints(facing, pa, pc, pe);
    // A reflex corner gives a normal against n and is refused. The negated comparison also refuses
    // a NaN.
    if (!(Vector(facing.normal).DotProduct(n) > kEarConvexity))
        return false;

    if (strict) {
        const auto cosine = [](const Point& at, const Point& from, const Point& to) {
            Vector u(from - at);
            Vector v(to - at);
            u.Normalize();
            v.Normalize();
            return std::fabs(u.x * v.x + u.y * v.y + u.z * v.z);
        };
        // The absolute value catches both extremes: corners of 1 and of 179 degrees both give
        // 0.9998, which is above the limit.
        if (cosine(pc, pa, pe) > kEarFlatCosine || cosine(pe, pc, pa) > kEarFlatCosine ||
            cosine(pa, pe, pc) > kEarFlatCosine)
            return false;
    }

    Plane sideAC;
    // Subtracting n, where the winding test adds it, turns the normals inwards for a clockwise
    // triangle, so being above all three planes means inside. Corners on an edge count as inside
    // and block the ear.
    SetPlaneFromPoints(sideAC, pa, pc, pc - n);
    Plane sideCE;
    SetPlaneFromPoints(sideCE, pc, pe, pe - n);
    Plane sideEA;
    SetPlaneFromPoints(sideEA, pe, pa, pa - n);
    const bool cornerInside = grid.AnyNear(aNode, cNode, eNode, [&](int32_t node) {
        const int32_t corner = contour[static_cast<size_t>(node)];
        // The two ends of a bridge repeat an index; they are the ear's own corners.
        if (corner == a || corner == c || corner == e)
            return false;
        const Point& p = positions[static_cast<size_t>(node)];
        return IsPointAbovePlane(sideAC, p, kSideTolerance) && IsPointAbovePlane(sideCE, p, kSideTolerance) &&
               IsPointAbovePlane(sideEA, p, kSideTolerance);
    });
    return !cornerInside;
}

// Cuts ears until one triangle is left, so a ring of k corners that fills completely gives k - 2
// ears and twice as many faces. On success the contour ends up empty; otherwise the faces already
// appended stay in the list.
void PlaneClipper::FillContour(const PlaneClipperPoints& points, PlaneClipperContour& contour,
                               std::vector<PlaneClipperFace>& faces)
{
    const size_t k0 = contour.size();
    if (k0 == 0)
        return;
    if (!AllIndicesValid(points, contour)) {
        Utils::Log("Error. Shape with invalid point index! size=%d", static_cast<int>(k0));
        return;
    }
    if (k0 < 3) {
        Utils::Log("Error. Can not fully fill shape. Left %d (start %d)", static_cast<int>(k0),
                   static_cast<int>(k0));
        return;
    }

    // The corners as a ring of nodes (node i is corner i of the contour), so that cutting
    // an ear off is constant time.
    std::vector<Point> positions(k0);
    // Links work on node numbers rather than vertex indices, because a bridged outline names the
    // same vertex at more than one node.
    std::vector<int32_t> next(k0);
    std::vector<char> alive(k0, 1);
    for (size_t i = 0; i < k0; ++i) {
        positions[i] = points[contour[i]];
        next[i] = static_cast<int32_t>((i + 1) % k0);
    }
    PlaneClipperCornerGrid grid(positions, GetUnitNormal());

    bool strict = true;
    size_t k = k0;
    int32_t aNode = 0;
    // Refusals in a row since the last ear or change of pass. Once they reach k, every remaining
    // corner has served as a without success.
    size_t refusals = 0;
    while (true) {
        const int32_t cNode = next[static_cast<size_t>(aNode)];
        const int32_t eNode = next[static_cast<size_t>(cNode)];
        if (IsEar(positions, contour, grid, aNode, cNode, eNode, strict)) {
            const int32_t a = contour[static_cast<size_t>(aNode)];
            const int32_t c = contour[static_cast<size_t>(cNode)];
            const int32_t e = contour[static_cast<size_t>(eNode)];
            // The same three corners in opposite order, so the two faces look in opposite
            // directions.
            faces.push_back(PlaneClipperFace{a, e, c, kPlaneClipperKindAbove});
            faces.push_back(PlaneClipperFace{a, c, e, kPlaneClipperKindBelow});
            if (k == 3) {
                contour.clear();
                return;
            }
            // The search goes on from the same corner a.
            next[static_cast<size_t>(aNode)] = eNode;
            alive[static_cast<size_t>(cNode)] = 0;
            // A corner cut off no longer bounds the rest of the ring, so it must not block later
            // ears.
            grid.Remove(cNode);
            --k;
            refusals = 0;
            continue;
        }
        aNode = next[static_cast<size_t>(aNode)];
        ++refusals;
        if (refusals < k)
            continue;
        // The lenient pass stays on for the rest of this contour. The loop ends in either case: an
        // ear shrinks the ring, and a full round without one first drops strictness and then gives
        // up.
        if (strict) {
            strict = false;
            refusals = 0;
            continue;
        }
        Utils::Log("Error. Can not fully fill shape. Left %d (start %d)", static_cast<int>(k),
                   static_cast<int>(k0));
        // The corners not cut off stay, in their order.
        PlaneClipperContour rest;
        rest.reserve(k);
        for (size_t i = 0; i < k0; ++i) {
            if (alive[i])
                rest.push_back(contour[i]);
        }
        contour.swap(rest);
        return;
    }
}

void PlaneClipper::PlaneClipperFillShapes(const PlaneClipperPoints& points,
                                          std::vector<PlaneClipperFace>& faces)
{
    for (PlaneClipperContour& contour : externalContours)
        FillContour(points, contour, faces);
}

} // namespace Math
} // namespace Mivo
