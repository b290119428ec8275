// Closing a boundary loop by an advancing front of small triangles.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/geometryjob/fillholescornerqueue.h"
#include "geometry/geometryjob/fillholesfrontgrid.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Faces one loop may add: bounds the work on any loop, however it behaves.
constexpr int64_t kFaceBudget = 500000;
// The front's steps are 0.05 to 0.15 long, so a closing front makes at most about this many
// faces per unit of the hole's area; the budget allows several times that.
constexpr double kFrontFacesPerArea = 100.0;
constexpr double kFrontBudgetMargin = 6.0;
// Each loop edge may take this many faces besides: the fans along a long, thin hole.
constexpr int64_t kFrontFacesPerEdge = 40;
// A front whose loop grows past this many times its first length runs round in circles
// instead of closing the hole.
constexpr size_t kFrontLoopGrowth = 4;
// Corners wider than this (2.356125 rad, a hair under 135 degrees) get a new vertex;
// narrower ones are closed.
const double kWideCornerValue = std::cos(2.356125);
// Ends of a closed corner farther apart than this are joined by a fan of short pieces.
constexpr float kFanLength = 0.5f;
constexpr float kZeroEdgeLength = 1e-5f;
// The degree conversions of the corner angle use this value of pi.
constexpr double kPi = 3.1415;
// A value below every real corner value: a corner that cannot be measured is tried last.
constexpr double kUnmeasuredCorner = -4.0;
// How far below the cap a vertex stopped by it is put: clear of float rounding at the
// coordinates of a jaw.
constexpr double kCapClearance = 1e-3;
// A loop vertex this close to the cap counts as lying on it: the front puts the vertices the
// cap stops just under it.
constexpr double kOnCapTolerance = 2.0 * kCapClearance;
// A new vertex keeps this far from the faces along the rest of the front: more than the
// longest step, so that two parts of the front never pass through each other.
constexpr float kFrontClearance = 0.2f;
// Loop edges on either side of a corner whose faces a new vertex there may come near.
constexpr int kFrontNeighbours = 3;
// How far along the loop a try at a corner looks: the inward direction weighs ten edges on
// either side (on a loop of at least twenty), the clearance passes over three, and the
// corner's own two edges; a change of the loop farther away cannot change the try.
constexpr int kFrontReachAlongLoop = 12;
constexpr size_t kShortestRememberedLoop = 24;
// How far beyond the loop's extent across the pick normal a new vertex may go: this share of
// that extent and a little more. A front that closes the hole stays over it; one that runs
// away from it (along a loop that runs round faces lying beside the hole) would otherwise
// pile up faces until its budget is spent, and leave the loop open all the same.
constexpr double kFrontReachShare = 0.1;
constexpr double kFrontReachMargin = 1.0;

enum class Step
{
    Unchanged,
    Changed,
    Stop
};

template <class List, class It> It NextWrap(List& list, It it)
{
    ++it;
    return it == list.end() ? It(list.begin()) : it;
}

template <class List, class It> It PrevWrap(List& list, It it)
{
    if (it == It(list.begin()))
        it = list.end();
    return --it;
}

// Whether a new vertex lies beyond the reach of the front.
bool BeyondReach(const GeometryJobFillHoles& job, const Math::Point& x)
{
    const GeometryJobFillHoles::FrontReach& reach = job.frontReach;
    if (!reach.bounded)
        return false;
    const Math::Vector at(x);
    const double across = at.DotProduct(reach.across), up = at.DotProduct(reach.up);
    // Written so that NaN is beyond too.
    return !(across >= reach.low[0] && across <= reach.high[0] && up >= reach.low[1] && up <= reach.high[1]);
}

bool Straddles(const Math::Plane& plane, const Math::Point& a, const Math::Point& b)
{
    return plane.IsPointAbovePlane(a, Math::kPlaneSideTolerance) !=
           plane.IsPointAbovePlane(b, Math::kPlaneSideTolerance);
}

// Side planes of a triangle: each through one side and that side moved along the normal.
void SetSidePlanes(Math::Plane sides[3], const Math::Point& a, const Math::Point& b, const Math::Point& c,
                   const Math::Vector& normal)
{
    sides[0].SetPlaneFromPoints(a, b, b + normal);
    sides[1].SetPlaneFromPoints(b, c, c + normal);
    sides[2].SetPlaneFromPoints(c, a, a + normal);
}

// Whether the segment a-b passes through the triangle given by its plane and side planes.
bool SegmentHitsTriangle(const Math::Plane& plane, const Math::Plane sides[3], const Math::Point& a,
                         const Math::Point& b)
{
    if (!Straddles(plane, a, b))
        return false;
    const Math::Point y = plane.IntersectPlaneWithLine(a, b);
    const bool side0 = sides[0].IsPointAbovePlane(y, Math::kPlaneSideTolerance);
    if (sides[1].IsPointAbovePlane(y, Math::kPlaneSideTolerance) != side0 ||
        sides[2].IsPointAbovePlane(y, Math::kPlaneSideTolerance) != side0)
        return false;
    const Math::Vector along(a - b);
    Math::Plane atA;
    Math::Plane atB;
    atA.SetPlaneFromPointAndNormal(a, along);
    atB.SetPlaneFromPointAndNormal(b, along);
    return atA.IsPointAbovePlane(y, Math::kPlaneSideTolerance) !=
           atB.IsPointAbovePlane(y, Math::kPlaneSideTolerance);
}

double MeasureCorner(const GeometryJobFillHoles& job, const ShapeEdge& edge, const ShapeEdge& next)
{
    const double value = job.CalculateCornerValue(edge, next);
    return std::isnan(value) ? kUnmeasuredCorner : value;
}

bool RemoveCorner(FillHolesCornerQueue& corners, ClosedShape::iterator edge)
{
    if (corners.Remove(edge))
        return true;
    Utils::Log("Edge not found 2");
    return false;
}

// UpdateCornerValue on the front's own corner order. The loop changed at the edge: a try that
// failed at a corner near it along the loop may go otherwise now.
void UpdateCorner(const GeometryJobFillHoles& job, ClosedShape& loop, ClosedShape::iterator edge,
                  FillHolesCornerQueue& corners)
{
    if (job.frontGrid) {
        job.frontGrid->Forget(*edge);
        auto before = edge, after = edge;
        for (int k = 0; k < kFrontReachAlongLoop; ++k) {
            before = PrevWrap(loop, before);
            after = NextWrap(loop, after);
            job.frontGrid->Forget(*before);
            job.frontGrid->Forget(*after);
        }
    }
    const auto next = NextWrap(loop, edge);
    if (edge->end != next->start) {
        Utils::Log("Error in closed shape");
        return;
    }
    corners.Set(edge, MeasureCorner(job, *edge, *next));
}

// Keeps the grid of the front's faces up with a loop edge whose face changed.
void Refile(const GeometryJobFillHoles& job, const ShapeEdge& edge)
{
    if (job.frontGrid)
        job.frontGrid->Add(edge);
}

void Unfile(const GeometryJobFillHoles& job, const ShapeEdge& edge)
{
    if (job.frontGrid)
        job.frontGrid->Remove(edge);
}

uint32_t AppendVertex(GeometryJobFillHoles& job, const Math::Point& at)
{
    WorkVertex vertex;
    vertex.vertex.position = at;
    job.vertices.push_back(vertex);
    return uint32_t(job.vertices.size() - 1);
}

uint32_t AppendFace(GeometryJobFillHoles& job, uint32_t a, uint32_t b, uint32_t c)
{
    WorkFace face;
    face.face.a = a;
    face.face.b = b;
    face.face.c = c;
    face.face.normal = job.CalculateFaceNormal(a, b, c);
    face.kind = 10;
    job.faces.push_back(face);
    --job.frontFaceBudget;
    return uint32_t(job.faces.size() - 1);
}

const Math::Point& PositionOf(const GeometryJobFillHoles& job, uint32_t v)
{
    return job.vertices[v].vertex.position;
}

Math::Vector FaceNormalOf(const GeometryJobFillHoles& job, const ShapeEdge& edge)
{
    return edge.face < job.faces.size() ? job.faces[edge.face].face.normal : Math::Vector(0.0f, 0.0f, 0.0f);
}

// Distance from a point to the triangle a, b, c.
double DistanceToTriangle(const Math::Point& x, const Math::Point& a, const Math::Point& b,
                          const Math::Point& c)
{
    const Math::Vector ab(b - a), ac(c - a), ap(x - a);
    const double d1 = ab.DotProduct(ap), d2 = ac.DotProduct(ap);
    if (d1 <= 0.0 && d2 <= 0.0)
        return x.DistanceTo(a);
    const Math::Vector bp(x - b);
    const double d3 = ab.DotProduct(bp), d4 = ac.DotProduct(bp);
    if (d3 >= 0.0 && d4 <= d3)
        return x.DistanceTo(b);
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return x.DistanceTo(a + ab * float(d1 / (d1 - d3)));
    const Math::Vector cp(x - c);
    const double d5 = ab.DotProduct(cp), d6 = ac.DotProduct(cp);
    if (d6 >= 0.0 && d5 <= d6)
        return x.DistanceTo(c);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return x.DistanceTo(a + ac * float(d2 / (d2 - d6)));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0)
        return x.DistanceTo(b + Math::Vector(c - b) * float((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const double sum = va + vb + vc;
    if (!(sum > 0.0))
        return std::min({x.DistanceTo(a), x.DistanceTo(b), x.DistanceTo(c)});
    return x.DistanceTo(a + ab * float(vb / sum) + ac * float(vc / sum));
}

// Whether a new vertex keeps clear of the faces along the rest of the front. Two parts of
// the front that meet at the same height (as they do along the cap) lie in one plane, where
// no side of one crosses the other: without this they would slide over each other.
bool KeepsClearOfFront(const GeometryJobFillHoles& job, const ClosedShape& loop,
                       ClosedShape::const_iterator p, ClosedShape::const_iterator q, const Math::Point& x)
{
    // The faces of the few edges on either side of the corner hold it and are passed over.
    std::vector<ClosedShape::const_iterator> near{p, q};
    auto before = p, after = q;
    for (int k = 0; k < kFrontNeighbours; ++k) {
        before = PrevWrap(loop, before);
        after = NextWrap(loop, after);
        near.push_back(before);
        near.push_back(after);
    }
    // Whether the face of the loop edge comes nearer than the clearance.
    const auto tooNear = [&](const ShapeEdge& other) {
        if (other.face >= job.faces.size())
            return false;
        for (const auto& n : near)
            if (&*n == &other)
                return false;
        const Face& face = job.faces[other.face].face;
        const Math::Point& a = PositionOf(job, face.a);
        const Math::Point& b = PositionOf(job, face.b);
        const Math::Point& c = PositionOf(job, face.c);
        auto far = [&](float v, float pa, float pb, float pc) {
            return v < std::min({pa, pb, pc}) - kFrontClearance ||
                   v > std::max({pa, pb, pc}) + kFrontClearance;
        };
        if (far(x.x, a.x, b.x, c.x) || far(x.y, a.y, b.y, c.y) || far(x.z, a.z, b.z, c.z))
            return false;
        return DistanceToTriangle(x, a, b, c) < kFrontClearance;
    };
    if (job.frontGrid && &job.frontGrid->Loop() == &loop) {
        // Every face the test above can reach meets this box; the margin covers the rounding
        // of the box's corners.
        FillHolesFrontGrid::Box box;
        const float at[3] = {x.x, x.y, x.z};
        for (int k = 0; k < 3; ++k) {
            const float reach = kFrontClearance * 1.01f + 1e-6f * std::fabs(at[k]);
            box.low[k] = at[k] - reach;
            box.high[k] = at[k] + reach;
        }
        bool clear = true;
        job.frontGrid->ForEachNear(box, [&](const ShapeEdge& other) {
            if (clear && tooNear(other))
                clear = false;
        });
        return clear;
    }
    for (const ShapeEdge& other : loop)
        if (tooNear(other))
            return false;
    return true;
}

// A corner wider than about 135 degrees: a new vertex a short step into the hole, along
// the corner's bisector and lifted towards the pick normal, splits it in two.
Step SplitWideCorner(GeometryJobFillHoles& job, ClosedShape& loop, FillHolesCornerQueue& corners,
                     ClosedShape::iterator p, ClosedShape::iterator q, double value)
{
    Math::Vector inward = job.CalculateInwardDirection(loop, p) + job.CalculateInwardDirection(loop, q);
    inward.Normalize();

    double degrees;
    if (value > -1.0)
        degrees = std::acos(std::min(value, 1.0)) * 180.0 / kPi;
    else
        degrees = 360.0 - std::acos(std::max(-1.0, std::min(-value - 2.0, 1.0))) * 180.0 / kPi;
    const double half = degrees * 0.5 * kPi / 180.0;

    const Math::Point& corner = PositionOf(job, p->end);
    const Math::Vector normal = FaceNormalOf(job, *p);
    const Math::Vector pickNormal(job.pickPlane.normal);
    Math::Vector back(PositionOf(job, p->start) - corner);
    back.Normalize();
    // Turned from the edge towards the hole, for reflex corners too: half of an angle
    // beyond 180 degrees measured the other way would point back across the rim.
    const Math::Vector towardsHole = normal.CrossProduct(back);
    const Math::Vector bisector = back * float(std::cos(half)) + towardsHole * float(std::sin(half));

    // The inward direction is flattened onto the plane through the bisector and the face
    // normal (the pick normal where the two are parallel).
    Math::Vector planeNormal = bisector.CrossProduct(normal);
    if (planeNormal.Length() < 1e-6f)
        planeNormal = bisector.CrossProduct(pickNormal);
    planeNormal.Normalize();
    Math::Vector direction = inward - planeNormal * float(inward.DotProduct(planeNormal));
    // The step runs across the hole parallel to the pick plane and is then lifted towards
    // the pick normal. Taken along the faces the front has just made, the lift would add
    // up ring after ring and curl the front into a tube that never closes.
    direction -= pickNormal * float(direction.DotProduct(pickNormal));
    if (direction.Length() < 1e-3f) {
        // A rim standing upright (its faces parallel to the pick normal): across the hole
        // is straight away from the face.
        direction = -normal;
        direction -= pickNormal * float(direction.DotProduct(pickNormal));
    }
    direction.Normalize();
    direction = direction * 0.6f + pickNormal * 0.4f;

    for (float s = 0.5f; s > 0.1f; s -= 0.1f) {
        Math::Point candidate = corner + direction * (s * 0.3f);
        // Once the front has come down to the cap, the lift would put every candidate above
        // it and the front would stop with the hole still open: the lift is cut short at
        // the cap, so the front goes on across the hole along it.
        const double overCap = job.capPlane.GetPlaneSignedDistance(candidate) + kCapClearance;
        if (overCap > 0.0)
            candidate -= pickNormal * float(overCap);
        if (job.capPlane.IsPointAbovePlane(candidate, Math::kPlaneSideTolerance) ||
            BeyondReach(job, candidate))
            continue;
        if (!job.CanAddTriangle(loop, p, candidate, true) || !job.CanAddTriangle(loop, q, candidate, true))
            continue;
        if (!KeepsClearOfFront(job, loop, p, q, candidate))
            continue;
        if (job.frontFaceBudget < 2)
            return Step::Stop;
        const uint32_t cornerVertex = p->end;
        const uint32_t n = AppendVertex(job, candidate);
        p->face = AppendFace(job, n, cornerVertex, p->start);
        p->end = n;
        q->face = AppendFace(job, n, q->end, cornerVertex);
        q->start = n;
        Refile(job, *p);
        Refile(job, *q);
        UpdateCorner(job, loop, PrevWrap(loop, p), corners);
        UpdateCorner(job, loop, p, corners);
        UpdateCorner(job, loop, q, corners);
        return Step::Changed;
    }
    return Step::Unchanged;
}

// A corner of up to about 135 degrees is cut off: by one triangle when its outer ends are
// close, else by a fan whose new loop edge runs straight between them in short pieces.
Step CloseCorner(GeometryJobFillHoles& job, ClosedShape& loop, FillHolesCornerQueue& corners,
                 ClosedShape::iterator p, ClosedShape::iterator q)
{
    const Math::Point from = PositionOf(job, p->start);
    const Math::Point to = PositionOf(job, q->end);
    const float length = from.DistanceTo(to);
    if (!job.CanAddTriangle(loop, p, to, false))
        return Step::Unchanged;
    const uint32_t cornerVertex = p->end;
    if (length > kFanLength) {
        const int32_t pieces = std::max<int32_t>(2, int32_t(4.0f * length));
        if (job.frontFaceBudget < pieces)
            return Step::Stop;
        RemoveCorner(corners, p);
        RemoveCorner(corners, q);
        const uint32_t first = p->start;
        const uint32_t last = q->end;
        const auto insertAt = std::next(q);
        Unfile(job, *p);
        Unfile(job, *q);
        loop.erase(p);
        loop.erase(q);
        uint32_t previous = first;
        ClosedShape::iterator added = loop.end();
        for (int32_t j = 1; j <= pieces; ++j) {
            const uint32_t v =
                j < pieces ? AppendVertex(job, from + (to - from) * (float(j) / float(pieces))) : last;
            ShapeEdge edge;
            edge.start = previous;
            edge.end = v;
            edge.face = AppendFace(job, v, cornerVertex, previous);
            added = loop.insert(insertAt, edge);
            Refile(job, *added);
            UpdateCorner(job, loop, PrevWrap(loop, added), corners);
            previous = v;
        }
        UpdateCorner(job, loop, added, corners);
        return Step::Changed;
    }
    if (job.frontFaceBudget < 1)
        return Step::Stop;
    q->face = AppendFace(job, q->end, cornerVertex, p->start);
    q->start = p->start;
    Refile(job, *q);
    RemoveCorner(corners, p);
    Unfile(job, *p);
    loop.erase(p);
    UpdateCorner(job, loop, q, corners);
    UpdateCorner(job, loop, PrevWrap(loop, q), corners);
    return Step::Changed;
}

using Point2 = std::array<double, 2>;

// Twice the signed area of the triangle a, b, c: positive when it turns left.
double Turn(const Point2& a, const Point2& b, const Point2& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

bool OnSegment(const Point2& a, const Point2& b, const Point2& x)
{
    return std::min(a[0], b[0]) <= x[0] && x[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= x[1] &&
           x[1] <= std::max(a[1], b[1]);
}

// Whether the segments a-b and c-d share a point, touching included.
bool SegmentsMeet(const Point2& a, const Point2& b, const Point2& c, const Point2& d)
{
    const double t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    if (((t1 > 0.0 && t2 < 0.0) || (t1 < 0.0 && t2 > 0.0)) &&
        ((t3 > 0.0 && t4 < 0.0) || (t3 < 0.0 && t4 > 0.0)))
        return true;
    return (t1 == 0.0 && OnSegment(a, b, c)) || (t2 == 0.0 && OnSegment(a, b, d)) ||
           (t3 == 0.0 && OnSegment(c, d, a)) || (t4 == 0.0 && OnSegment(c, d, b));
}

// Whether the closed polygon through the points is simple: no point repeats, no side folds
// back onto the next one and no two other sides meet.
bool IsSimplePolygon(const std::vector<Point2>& points)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    std::vector<Point2> sorted(points);
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    // Sides by the left end of their box, so that each is compared only with the sides
    // whose boxes can reach it.
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    auto left = [&](size_t i) { return std::min(points[i][0], points[(i + 1) % n][0]); };
    auto right = [&](size_t i) { return std::max(points[i][0], points[(i + 1) % n][0]); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return left(a) < left(b); });
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        const Point2& a = points[i];
        const Point2& b = points[(i + 1) % n];
        for (size_t l = k + 1; l < n && left(order[l]) <= right(i); ++l) {
            const size_t j = order[l];
            const Point2& c = points[j];
            const Point2& d = points[(j + 1) % n];
            if (j == (i + 1) % n || i == (j + 1) % n) {
                // Neighbouring sides share one end: they meet elsewhere only when the
                // polygon turns straight back along itself.
                const Point2& shared = j == (i + 1) % n ? b : a;
                const Point2& p = j == (i + 1) % n ? a : b;
                const Point2& r = j == (i + 1) % n ? d : c;
                if (Turn(p, shared, r) == 0.0 &&
                    (p[0] - shared[0]) * (r[0] - shared[0]) + (p[1] - shared[1]) * (r[1] - shared[1]) > 0.0)
                    return false;
                continue;
            }
            if (SegmentsMeet(a, b, c, d))
                return false;
        }
    }
    return true;
}

// The faces the front may spend on a loop: enough for any hole it closes, from the area the
// loop encloses, but not the hundreds of thousands of faces a
// front that turns in circles would pile up before it gives up.
int64_t FrontFaceBudget(const GeometryJobFillHoles& job, const ClosedShape& loop)
{
    double x = 0.0, y = 0.0, z = 0.0;
    const Math::Point& origin = PositionOf(job, loop.front().start);
    for (const ShapeEdge& edge : loop) {
        const Math::Vector a(PositionOf(job, edge.start) - origin);
        const Math::Vector b(PositionOf(job, edge.end) - origin);
        const Math::Vector c = a.CrossProduct(b);
        x += double(c.x);
        y += double(c.y);
        z += double(c.z);
    }
    // Half the length of the summed cross products: the area of the loop's projection on the
    // plane it lies best in.
    const double area = 0.5 * std::sqrt(x * x + y * y + z * z);
    const double faces =
        kFrontBudgetMargin * kFrontFacesPerArea * area + double(kFrontFacesPerEdge) * double(loop.size());
    if (!std::isfinite(faces) || faces >= double(kFaceBudget))
        return kFaceBudget;
    return std::max<int64_t>(int64_t(faces), 1000);
}

// The front's reach over the loop (see BeyondReach).
void SetFrontReach(GeometryJobFillHoles& job, const ClosedShape& loop)
{
    GeometryJobFillHoles::FrontReach& reach = job.frontReach;
    reach = GeometryJobFillHoles::FrontReach();
    Math::Vector normal(job.pickPlane.normal);
    if (!(normal.Length() > 0.0f) || loop.empty())
        return;
    normal.Normalize();
    GeometryJobFillHoles::DirectionsAcross(normal, reach.across, reach.up);
    for (int k = 0; k < 2; ++k) {
        reach.low[k] = std::numeric_limits<double>::infinity();
        reach.high[k] = -std::numeric_limits<double>::infinity();
    }
    for (const ShapeEdge& edge : loop) {
        const Math::Vector at(PositionOf(job, edge.start));
        const double along[2] = {at.DotProduct(reach.across), at.DotProduct(reach.up)};
        for (int k = 0; k < 2; ++k) {
            reach.low[k] = std::min(reach.low[k], along[k]);
            reach.high[k] = std::max(reach.high[k], along[k]);
        }
    }
    const double size = std::max(reach.high[0] - reach.low[0], reach.high[1] - reach.low[1]);
    const double margin = kFrontReachShare * size + kFrontReachMargin;
    if (!std::isfinite(margin))
        return;
    for (int k = 0; k < 2; ++k) {
        reach.low[k] -= margin;
        reach.high[k] += margin;
    }
    reach.bounded = true;
}

// How a run of the front ended.
enum class FrontEnd
{
    Closed, // the loop is used up
    Open,   // no corner could be changed any more, or the face budget ran out
    Broken  // the loop turned out not to be closed
};

// While the front runs, the job's checks find the faces near a new triangle through a grid
// of the loop's faces, which the steps keep up as they change the loop.
class FrontGridScope
{
public:
    FrontGridScope(GeometryJobFillHoles& owner, const ClosedShape& loop)
        : job(owner), grid(owner, loop, FillHolesFrontGrid::CellSideFor(owner, loop))
    {
        job.frontGrid = &grid;
    }
    ~FrontGridScope() { job.frontGrid = nullptr; }
    FrontGridScope(const FrontGridScope&) = delete;
    FrontGridScope& operator=(const FrontGridScope&) = delete;

private:
    GeometryJobFillHoles& job;
    FillHolesFrontGrid grid;
};

// Runs the front over the loop until no corner can be changed any more.
FrontEnd AdvanceFront(GeometryJobFillHoles& job, ClosedShape& loop, FillHolesCornerQueue& corners)
{
    const FrontGridScope grid(job, loop);
    int iteration = 0;
    const size_t longest = kFrontLoopGrowth * loop.size() + 64;
    auto cursor = corners.Begin();
    while (cursor != corners.End()) {
        ++iteration;
        if (loop.size() > longest) {
            Utils::Log("FillEdgesClosedShape: the loop grew to %d edges", int(loop.size()));
            return FrontEnd::Open;
        }
        // Two loop edges left are one edge seen from both sides: the loop is closed.
        if (corners.Size() < 3)
            return FrontEnd::Closed;
        if (corners.Size() != loop.size()) {
            Utils::Log("Error: different sizes of lists");
            return FrontEnd::Broken;
        }
        const ClosedShape::iterator p = (*cursor)->edge;
        const double value = (*cursor)->value;
        const ClosedShape::iterator q = NextWrap(loop, p);
        if (p->end != q->start) {
            Utils::Log("FillEdgesClosedShape: Error in closed shape [iter=%d]", iteration);
            return FrontEnd::Broken;
        }
        const float lengthP = PositionOf(job, p->start).DistanceTo(PositionOf(job, p->end));
        const float lengthQ = PositionOf(job, q->end).DistanceTo(PositionOf(job, q->start));
        if (lengthP < kZeroEdgeLength || lengthQ < kZeroEdgeLength) {
            Utils::Log("FillEdgesClosedShape: zero length %.5f %.5f", double(lengthP), double(lengthQ));
            ++cursor;
            continue;
        }
        // A corner that failed stays failed until something its try looked at changes:
        // passed over at once, as trying it again would.
        const bool remember = loop.size() >= kShortestRememberedLoop;
        if (remember && job.frontGrid->Failed(*p)) {
            ++cursor;
            continue;
        }
        job.frontGrid->StartRecording();
        const Step step = value < kWideCornerValue ? SplitWideCorner(job, loop, corners, p, q, value)
                                                   : CloseCorner(job, loop, corners, p, q);
        if (step == Step::Unchanged && remember)
            job.frontGrid->RememberFailure(*p);
        if (step == Step::Stop || job.frontFaceBudget <= 0)
            return FrontEnd::Open;
        if (step == Step::Changed) {
            corners.Resort();
            cursor = corners.Begin();
        } else {
            ++cursor;
        }
    }
    return corners.Size() < 3 ? FrontEnd::Closed : FrontEnd::Open;
}

} // namespace

void GeometryJobFillHoles::FillEdgesClosedShape(ClosedShape& loop)
{
    if (loop.empty())
        return;
    frontFaceBudget = FrontFaceBudget(*this, loop);
    // A loop whose edges do not meet cannot be closed: with the front free to run along the
    // cap, waiting for the break to come up in the corner order would spend the whole budget
    // on faces that close nothing.
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        if (edge->end != NextWrap(loop, edge)->start) {
            Utils::Log("FillEdgesClosedShape: Error in closed shape [iter=%d]", 0);
            return;
        }
    }
    const Math::Vector pickNormal(pickPlane.normal);
    Math::Plane base;
    base.SetPlaneFromPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), pickNormal);
    double highest = -std::numeric_limits<double>::infinity();
    std::vector<std::pair<ClosedShape::iterator, double>> values;
    values.reserve(loop.size());
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        highest = std::max(highest, base.GetPlaneSignedDistance(PositionOf(*this, edge->start)));
        values.emplace_back(edge, MeasureCorner(*this, *edge, *NextWrap(loop, edge)));
    }
    // New vertices stay below a cap a little above the rim, so the front cannot run off.
    capPlane.SetPlaneFromPointAndNormal(Math::Point(pickNormal * float(highest + 10.0)), pickNormal);
    SetFrontReach(*this, loop);
    FillHolesCornerQueue corners;
    corners.Start(values);

    // The front cannot close a loop whose faces lie inside it seen along the pick normal (the
    // outline of a whole scan with an open base): its steps turn at most a right angle from
    // the faces they start on, and the surface would have to fold back under them. A wall
    // down to a flat base beyond the mesh closes such a loop.
    const bool aroundItsFaces = LoopEnclosesItsFaces(loop);
    if (aroundItsFaces && CloseLoopWithBase(loop))
        return;
    if (aroundItsFaces && leaveLoopsAroundFaces) {
        // The front would spend its whole budget on such a loop and still leave it open;
        // the caller has a better way to close it.
        Utils::Log("Front: the loop runs around its faces and takes no base; left open");
        leftLoopAroundFaces = true;
        return;
    }

    // Kept to start again from when the front leaves the loop open.
    const ClosedShape original(loop);
    const size_t firstVertex = vertices.size();
    const size_t firstFace = faces.size();
    const FrontEnd end = AdvanceFront(*this, loop, corners);
    Utils::Log("Front: %s after %d faces, %d loop edges left", end == FrontEnd::Closed ? "closed" : "open",
               int(faces.size() - firstFace), int(loop.size()));
    if (end != FrontEnd::Open || CloseLoopOnCap(loop) || aroundItsFaces)
        return;
    // Any other loop the front leaves open gets the base too: what the front made is dropped
    // first, the base hangs from the loop as it came.
    ClosedShape again(original);
    std::vector<WorkVertex> frontVertices(vertices.begin() + std::ptrdiff_t(firstVertex), vertices.end());
    std::vector<WorkFace> frontFaces(faces.begin() + std::ptrdiff_t(firstFace), faces.end());
    vertices.resize(firstVertex);
    faces.resize(firstFace);
    if (CloseLoopWithBase(again)) {
        loop.clear();
        return;
    }
    // No base either: what the front made stays, the rest of the loop stays open.
    vertices.insert(vertices.end(), frontVertices.begin(), frontVertices.end());
    faces.insert(faces.end(), frontFaces.begin(), frontFaces.end());
}

bool GeometryJobFillHoles::CloseLoopOnCap(ClosedShape& loop)
{
    if (loop.size() < 3)
        return false;
    const Math::Vector capNormal(capPlane.normal);
    std::list<uint32_t> ring;
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        if (edge->end != NextWrap(loop, edge)->start || edge->end >= vertices.size())
            return false;
        const double distance = capPlane.GetPlaneSignedDistance(PositionOf(*this, edge->end));
        if (!(std::fabs(distance) <= kOnCapTolerance))
            return false;
        ring.push_back(edge->end);
    }
    // The loop in the cap plane, turning left about the cap's normal when its area is
    // positive.
    Math::Vector across, up;
    DirectionsAcross(capNormal, across, up);
    std::vector<Point2> points;
    points.reserve(ring.size());
    for (uint32_t v : ring) {
        const Math::Vector at(PositionOf(*this, v));
        points.push_back(Point2{double(at.DotProduct(across)), double(at.DotProduct(up))});
    }
    if (!IsSimplePolygon(points)) {
        Utils::Log("Cap: the loop crosses itself");
        return false;
    }
    // The cap's faces run the loop's edges backwards, so the loop's sense decides which way
    // they face; it must be the way the loop's faces do. Otherwise those faces lie over the
    // polygon, and the surface could close only by folding back onto itself.
    double area = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
        area += Turn(points[0], points[i], points[(i + 1) % points.size()]);
    const Math::Vector facing = area < 0.0 ? capNormal : -capNormal;
    double agreement = 0.0;
    for (const ShapeEdge& edge : loop)
        if (edge.face < faces.size())
            agreement += faces[edge.face].face.normal.DotProduct(facing);
    if (area == 0.0 || !(agreement > 0.0)) {
        Utils::Log("Cap: the loop runs around its faces");
        return false;
    }

    // The triangulator checks each ear against the faces on its edges: the loop's own faces
    // at first, then the cap faces it has made.
    std::vector<VertexConnections> capConnections(vertices.size());
    for (const ShapeEdge& edge : loop) {
        capConnections[edge.start].AddConnection(int32_t(edge.end), int32_t(edge.face));
        capConnections[edge.end].AddConnection(int32_t(edge.start), int32_t(edge.face));
    }
    TriangulatePolygon(capConnections, ring);
    if (!ring.empty()) {
        Utils::Log("Cap: %d vertices left open", int(ring.size()));
        return false;
    }
    loop.clear();
    return true;
}

void GeometryJobFillHoles::UpdateCornerValue(ClosedShape& loop, ClosedShape::iterator edge,
                                             CornerList& corners)
{
    const auto next = NextWrap(loop, edge);
    if (edge->end != next->start) {
        Utils::Log("Error in closed shape");
        return;
    }
    const double value = MeasureCorner(*this, *edge, *next);
    for (CornerEntry& entry : corners) {
        if (entry.edge == edge) {
            entry.value = value;
            entry.moved = true;
            return;
        }
    }
    corners.push_back(CornerEntry{edge, value, true});
}

bool GeometryJobFillHoles::CanAddTriangle(const ClosedShape& loop, ClosedShape::const_iterator edge,
                                          const Math::Point& point, bool fullCheck) const
{
    const Math::Point& s = PositionOf(*this, edge->start);
    const Math::Point& t = PositionOf(*this, edge->end);
    Math::Plane triangle;
    triangle.SetPlaneFromPoints(s, t, point);
    const Math::Vector triangleNormal(triangle.normal);
    // Written so that a degenerate triangle (no normal) is refused too.
    if (!(triangleNormal.DotProduct(FaceNormalOf(*this, *edge)) > 0.0))
        return false;
    if (!fullCheck)
        return true;

    Math::Plane triangleSides[3];
    SetSidePlanes(triangleSides, s, t, point, triangleNormal);
    // A crossing lies in both triangles, so faces whose boxes stay apart from the new
    // triangle's box are passed over before any plane is built: the same answer, much
    // sooner on long loops.
    auto at = [](const Math::Point& p, int k) { return k == 0 ? p.x : (k == 1 ? p.y : p.z); };
    float low[3], high[3];
    for (int k = 0; k < 3; ++k) {
        low[k] = std::min({at(s, k), at(t, k), at(point, k)});
        high[k] = std::max({at(s, k), at(t, k), at(point, k)});
        const float margin = 1e-3f * (high[k] - low[k]) + 1e-4f;
        low[k] -= margin;
        high[k] += margin;
    }
    auto apart = [&](const Math::Point& a, const Math::Point& b, const Math::Point& c) {
        for (int k = 0; k < 3; ++k) {
            if (std::max({at(a, k), at(b, k), at(c, k)}) < low[k] ||
                std::min({at(a, k), at(b, k), at(c, k)}) > high[k])
                return true;
        }
        return false;
    };
    // Whether the face of another loop edge cuts the new triangle or is cut by it.
    const auto cuts = [&](const ShapeEdge& other) {
        if (&other == &*edge || other.start == edge->start || other.start == edge->end ||
            other.end == edge->start || other.end == edge->end)
            return false;
        if (other.face >= faces.size())
            return false;
        const Face& face = faces[other.face].face;
        const Math::Point& a = PositionOf(*this, face.a);
        const Math::Point& b = PositionOf(*this, face.b);
        const Math::Point& c = PositionOf(*this, face.c);
        if (apart(a, b, c))
            return false;
        if (SegmentHitsTriangle(triangle, triangleSides, a, b) ||
            SegmentHitsTriangle(triangle, triangleSides, b, c) ||
            SegmentHitsTriangle(triangle, triangleSides, c, a))
            return true;
        Math::Plane facePlane;
        facePlane.SetPlaneFromPoints(a, b, c);
        Math::Plane faceSides[3];
        SetSidePlanes(faceSides, a, b, c, face.normal);
        return SegmentHitsTriangle(facePlane, faceSides, s, t) ||
               SegmentHitsTriangle(facePlane, faceSides, t, point) ||
               SegmentHitsTriangle(facePlane, faceSides, point, s);
    };
    if (frontGrid && &frontGrid->Loop() == &loop) {
        // The faces whose boxes meet the new triangle's, found through the grid.
        FillHolesFrontGrid::Box box;
        for (int k = 0; k < 3; ++k) {
            box.low[k] = low[k];
            box.high[k] = high[k];
        }
        bool free = true;
        frontGrid->ForEachNear(box, [&](const ShapeEdge& other) {
            if (free && cuts(other))
                free = false;
        });
        return free;
    }
    for (const ShapeEdge& other : loop)
        if (cuts(other))
            return false;
    return true;
}

} // namespace Geometry
} // namespace Mivo
