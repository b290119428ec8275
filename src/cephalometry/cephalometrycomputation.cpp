/*
 * Computes landmark positions and measurement values for one tracing, working in double precision
 * and handing landmark positions back as float points. Compute picks the formula for a measurement
 * and gets its inputs from PointPosition, LineEnds or, for sums, FunctionAt. PointPosition runs
 * Construct, which may ask for further landmarks through InputPosition, so the work is recursive.
 * Landmarks and listed functions each have a state and a stored value, which saves repeated work
 * and stops definitions that refer back to themselves. Failure travels upwards as false, so one
 * unavailable input makes the dependent result missing.
 */
#include "cephalometry/cephalometrycomputation.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"
#include "math/matrix.h"
#include "math/vector.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Cephalometry {

namespace {

constexpr double kPi = 3.141592653589793;
// Slack for the side tests of kinds 4 and 10: a signed distance down to minus this value still
// counts as the non-negative side.
constexpr double kSideTolerance = 2.220446049250313e-16;

// Double precision working vector; Math::Point coordinates are widened on the way in and rounded
// to float again by ToPoint.
struct D3
{
    double x, y, z;
};

D3 ToD(const Math::Point& p)
{
    return {p.x, p.y, p.z};
}

Math::Point ToPoint(const D3& d)
{
    return Math::Point(float(d.x), float(d.y), float(d.z));
}

D3 operator-(const D3& a, const D3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

D3 operator+(const D3& a, const D3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

D3 operator*(const D3& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}

double Dot(const D3& a, const D3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

D3 Cross(const D3& a, const D3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const D3& a)
{
    return std::sqrt(Dot(a, a));
}

// A vector without length stays zero instead of being divided by zero, so callers that need a
// direction must test the length themselves.
D3 Normalised(const D3& a)
{
    const double length = Length(a);
    return length > 0.0 ? a * (1.0 / length) : D3{0.0, 0.0, 0.0};
}

double Distance(const Math::Point& a, const Math::Point& b)
{
    return Length(ToD(a) - ToD(b));
}

// Signed distance of q from the plane through p0, p1 and p2 (normal (p2 - p0) x (p1 - p0)).
double SignedDistance(const D3& p0, const D3& p1, const D3& p2, const D3& q)
{
    // Swapping p0 and p1 flips the sign. When the three points share one line n is zero and the
    // result is NaN, which callers catch with isfinite or through a comparison that fails.
    const D3 n = Cross(p2 - p0, p1 - p0);
    return Dot(q - p0, n) / Length(n);
}

// The foot of the perpendicular from a to the line through e1 and e2; a itself when the
// line has no direction.
D3 Foot(const D3& e1, const D3& e2, const D3& a)
{
    const D3 d = e2 - e1;
    const double dd = Dot(d, d);
    if (!(dd > 0.0))
        return a;
    // The factor is not clamped, so the foot may lie beyond either end: for e1 (0,0,0), e2
    // (0,0,10) and a (0,3,15) it is 150 / 100 = 1.5 and the foot is (0,0,15).
    return e1 + d * (Dot(a - e1, d) / dd);
}

// The angle at the vertex between the directions to a and b, 0 to 180 degrees; false when
// either direction has no length.
bool AngleAt(const D3& a, const D3& vertex, const D3& b, double* degrees)
{
    const D3 u = a - vertex;
    const D3 v = b - vertex;
    const double lu = Length(u);
    const double lv = Length(v);
    if (!(lu > 0.0) || !(lv > 0.0))
        return false;
    // Rounding can push the cosine slightly past 1 for aligned directions, and acos would then
    // return NaN.
    const double c = std::max(-1.0, std::min(1.0, Dot(u, v) / (lu * lv)));
    *degrees = std::acos(c) * 180.0 / kPi;
    return true;
}

// Shortest distance between the segments p0-p1 and q0-q1 (closest points of two segments).
double SegmentDistance(const D3& p0, const D3& p1, const D3& q0, const D3& q1)
{
    const D3 u = p1 - p0;
    const D3 v = q1 - q0;
    const D3 w = p0 - q0;
    const double a = Dot(u, u);
    const double b = Dot(u, v);
    const double c = Dot(v, v);
    const double d = Dot(u, w);
    const double e = Dot(v, w);
    const double D = a * c - b * b;
    // The closest points are p0 + u * sN / sD and q0 + v * tN / tD. Numerators and denominators
    // stay apart so that the range checks against 0 and 1 need no division.
    double sN, sD = D, tN, tD = D;
    // Nearly parallel or zero-length segments: s starts at 0, and sD = 1 avoids dividing by D. For
    // p from (0,0,0) to (0,0,10) and q from (0,3,14) to (0,3,24), tN is -140, so t becomes 0
    // below, s becomes 1 and the distance is 5.
    if (D < 1e-7) {
        sN = 0.0;
        sD = 1.0;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // Once s is clamped to an end of the first segment, t must be computed again for that end:
        // e / c at s = 0, (e + b) / c at s = 1.
        if (sN < 0.0) {
            sN = 0.0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // The same in the other direction: with t clamped to an end of the second segment, s is
    // recomputed for that end and clamped to 0 to 1 in turn.
    if (tN < 0.0) {
        tN = 0.0;
        if (-d < 0.0)
            sN = 0.0;
        else if (-d > a)
            sN = sD;
        else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        if (-d + b < 0.0)
            sN = 0.0;
        else if (-d + b > a)
            sN = sD;
        else {
            sN = -d + b;
            sD = a;
        }
    }
    // Flushing tiny numerators to zero also covers a segment without length, where numerator and
    // denominator are both 0 and the division would give NaN.
    const double s = std::fabs(sN) < 1e-7 ? 0.0 : sN / sD;
    const double t = std::fabs(tN) < 1e-7 ? 0.0 : tN / tD;
    return Length(w + u * s - v * t);
}

} // namespace

// The state lists are sized here and results are kept from their first use, so an instance holds
// for the tracing as it stands: after an edit to landmarks, lines or functions a new one is
// needed. The tracing is held by reference and must outlive it.
CephalometryComputation::CephalometryComputation(const Cephalometry& tracing_)
    : tracing(tracing_), hasNormal(tracing_.GetGeometry() != nullptr),
      pointState(tracing_.landmarks.size(), kNew), pointValue(tracing_.landmarks.size()),
      functionState(tracing_.functions.size(), kNew), functionValue(tracing_.functions.size(), 0.0)
{
    if (hasNormal) {
        const Math::Vector n = tracing.GetGeometry()->Placement().GetXRayImagePlaneNormal();
        normal = Math::Point(n.x, n.y, n.z);
        // Before the picture is placed its corners are all at the origin; the picture then
        // still lies in its own plane y = 0.
        if (!(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z) > 0.0f))
            normal = Math::Point(0.0f, 1.0f, 0.0f);
    }
}

// The ID doubles as the slot in the state list, so one outside 0 to count - 1 has no position. The
// slot is marked busy before Construct runs: a midpoint with itself as input comes back here,
// finds kBusy and fails, and the landmark ends as missing rather than recursing forever.
bool CephalometryComputation::PointPosition(int id, Math::Point* out)
{
    if (id < 0 || static_cast<size_t>(id) >= pointState.size())
        return false;
    const size_t k = static_cast<size_t>(id);
    switch (pointState[k]) {
    case kDone:
        *out = pointValue[k];
        return true;
    case kMissing:
    case kBusy: // a construction that leads back into itself
        return false;
    case kNew:
        break;
    }
    pointState[k] = kBusy;
    Math::Point value;
    const bool found =
        Construct(id, &value) && std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    pointState[k] = found ? kDone : kMissing;
    if (found)
        pointValue[k] = value;
    if (found)
        *out = value;
    return found;
}

// A landmark with function 0 supplies its stored position, even when it is a tooth landmark that
// PointPosition would take from its mesh object. Constructed landmarks go through PointPosition
// and so share its stored results and loop check.
bool CephalometryComputation::InputPosition(int id, Math::Point* out)
{
    if (id < 0 || static_cast<size_t>(id) >= tracing.landmarks.size())
        return false;
    const CephalometryPoint* landmark = tracing.GetPoint(id);
    if (!landmark)
        return false;
    if (landmark->function != 0)
        return PointPosition(id, out);
    *out = landmark->position;
    return true;
}

void CephalometryComputation::ApplyConstruction(int pararel, const Math::Point& p1, const Math::Point& p2,
                                                Math::Point* first, Math::Point* second) const
{
    const D3 a = ToD(p1);
    const D3 b = ToD(p2);
    D3 g{0.0, 0.0, 0.0};
    if ((pararel == 1 || pararel == 2) && hasNormal) {
        // The double cross product is perpendicular to the line and lies in the plane of the line
        // and the normal. For v (0,0,2) and normal (0,1,0) it is (0,-4,0), giving g (0,-30,0) and
        // a segment 60 long centred on the landmark. If v is zero or parallel to the normal, g is
        // zero and both ends coincide.
        const D3 v = a - b;
        g = Normalised(Cross(v, Cross(v, ToD(normal)))) * 30.0;
    }
    switch (pararel) {
    case 1:
        if (hasNormal) {
            *first = ToPoint(a - g);
            *second = ToPoint(a + g);
            return;
        }
        break;
    case 2:
        if (hasNormal) {
            *first = ToPoint(b + g);
            *second = ToPoint(b - g);
            return;
        }
        break;
    // Kinds 3 and 4 run from the first landmark along z or y; the second landmark does not affect
    // them.
    case 3:
        *first = p1;
        *second = p1 + Math::Point(0.0f, 0.0f, 10.0f);
        return;
    case 4:
        *first = p1;
        *second = p1 + Math::Point(0.0f, 10.0f, 0.0f);
        return;
    default:
        break;
    }
    // A plain segment, and the perpendiculars without a picture to give them a direction.
    *first = p1;
    *second = p2;
}

bool CephalometryComputation::LineEnds(int index, bool constructions, Math::Point* first, Math::Point* second)
{
    const CephalometryLine* line = tracing.GetLineByIndex(index);
    Math::Point p1, p2;
    // Both landmarks must have a position, even for a construction that uses just one of them.
    if (!line || !PointPosition(line->p1, &p1) || !PointPosition(line->p2, &p2))
        return false;
    if (constructions) {
        ApplyConstruction(line->pararel, p1, p2, first, second);
    } else {
        *first = p1;
        *second = p2;
    }
    return true;
}

bool CephalometryComputation::Construct(int id, Math::Point* out)
{
    const CephalometryPoint* landmark = tracing.GetPoint(id);
    if (!landmark)
        return false;
    if (landmark->toothPoint) {
        Math::Matrix m;
        if (Geometry::Geometry* scene = tracing.GetGeometry()) {
            uint8_t visible = 0;
            m = scene->Placement().GetGeometryObjectMatrixAndVisibility(landmark->pickedPoint.typeCode,
                                                                        &visible);
        }
        // The picked point is carried along by the current matrix of its mesh object, then
        // projected onto the plane x = 0.
        const Math::Point p = landmark->pickedPoint.point.Transform(m);
        *out = Math::Point(0.0f, p.y, p.z);
        return true;
    }
    switch (landmark->function) {
    case 1: {
        Math::Point a;
        if (!InputPosition(landmark->arg2, &a))
            return false;
        // When arg1 is not a valid list position there is nothing to project onto, and the
        // landmark coincides with its input. Otherwise the line is fetched by ID, and a failed
        // lookup leaves the landmark missing.
        if (!tracing.GetLineByIndex(landmark->arg1)) {
            *out = a;
            return true;
        }
        const CephalometryLine* line = tracing.GetLine(landmark->arg1);
        Math::Point p1, p2, e1, e2;
        if (!line || !InputPosition(line->p1, &p1) || !InputPosition(line->p2, &p2))
            return false;
        ApplyConstruction(line->pararel, p1, p2, &e1, &e2);
        *out = ToPoint(Foot(ToD(e1), ToD(e2), ToD(a)));
        return true;
    }
    case 2: {
        Math::Point a, b;
        if (!InputPosition(landmark->arg1, &a) || !InputPosition(landmark->arg2, &b))
            return false;
        *out = ToPoint(ToD(a) + (ToD(b) - ToD(a)) * 0.5);
        return true;
    }
    case 3: {
        const CephalometryLine* l1 = tracing.GetLine(landmark->arg1);
        const CephalometryLine* l2 = tracing.GetLine(landmark->arg2);
        Math::Point a1, a2, b1, b2;
        if (!l1 || !l2 || !InputPosition(l1->p1, &a1) || !InputPosition(l1->p2, &a2) ||
            !InputPosition(l2->p1, &b1) || !InputPosition(l2->p2, &b2))
            return false;
        // Crossing of the two unbounded lines in the y-z plane, taken through the landmarks
        // themselves without the lines' own constructions. With (y,z) ends (0,0), (2,2) and (0,2),
        // (2,0), d is -8, e1 is 0, e2 is -4, and the crossing is (1,1).
        const double y1 = a1.y, z1 = a1.z, y2 = a2.y, z2 = a2.z;
        const double y3 = b1.y, z3 = b1.z, y4 = b2.y, z4 = b2.z;
        const double d = (y1 - y2) * (z3 - z4) - (z1 - z2) * (y3 - y4);
        // Parallel lines do not cross: no position.
        if (d == 0.0)
            return false;
        const double e1 = y1 * z2 - z1 * y2;
        const double e2 = y3 * z4 - z3 * y4;
        *out = Math::Point(0.0f, float((e1 * (y3 - y4) - (y1 - y2) * e2) / d),
                           float((e1 * (z3 - z4) - (z1 - z2) * e2) / d));
        return true;
    }
    case 4: {
        Math::Point c, p;
        // Unlike the other constructions this one asks PointPosition, so a tooth landmark used as
        // centre or as turned point follows its mesh object.
        if (!PointPosition(landmark->arg1, &c) || !PointPosition(landmark->arg2, &p))
            return false;
        Math::Matrix m;
        m.Translate(c.x, c.y, c.z);
        m.RotateX(landmark->arg3);
        m.Translate(-c.x, -c.y, -c.z);
        *out = p.Transform(m);
        return true;
    }
    // Kind 0 and unknown kinds use the stored position.
    default:
        *out = landmark->position;
        return true;
    }
}

// The index is a list position, not an ID. Busy marking works as for landmarks: a sum that reaches
// itself through other sums finds kBusy and becomes missing.
bool CephalometryComputation::FunctionAt(int index, double* out)
{
    if (index < 0 || static_cast<size_t>(index) >= functionState.size())
        return false;
    const size_t k = static_cast<size_t>(index);
    switch (functionState[k]) {
    case kDone:
        *out = functionValue[k];
        return true;
    case kMissing:
    case kBusy: // a sum that contains itself
        return false;
    case kNew:
        break;
    }
    const CephalometryFunction* f = tracing.functions[k];
    if (!f) {
        functionState[k] = kMissing;
        return false;
    }
    functionState[k] = kBusy;
    double value = 0.0;
    const bool found = Function(f->task, f->arg1, f->arg2, f->arg3, f->arg4, f->angle, false, &value);
    functionState[k] = found ? kDone : kMissing;
    functionValue[k] = value;
    if (found)
        *out = value;
    return found;
}

bool CephalometryComputation::Function(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                       bool angle, bool signedValue, double* out)
{
    double value = 0.0;
    // A proportion over a zero length has no value either: the table shows it as missing.
    if (!Compute(task, arg1, arg2, arg3, arg4, angle, signedValue, &value) || !std::isfinite(value))
        return false;
    *out = value;
    return true;
}

bool CephalometryComputation::Compute(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                      bool angle, bool signedValue, double* out)
{
    Math::Point a1, a2, a3, a4;
    // Fetches the first two, three or four arguments as landmark IDs and stops at the first that
    // has no position.
    const auto points = [&](int count) {
        return PointPosition(arg1, &a1) && PointPosition(arg2, &a2) &&
               (count < 3 || PointPosition(arg3, &a3)) && (count < 4 || PointPosition(arg4, &a4));
    };
    // The distance between the feet of a2 and a3 on a line: kinds 6 and 9. The line
    // constructions need the picture of a scene.
    const auto alongLine = [&](int line, const Math::Point& p, const Math::Point& q, double* distance) {
        Math::Point e1, e2;
        if (!LineEnds(line, tracing.GetGeometry() != nullptr, &e1, &e2))
            return false;
        const D3 fp = Foot(ToD(e1), ToD(e2), ToD(p));
        const D3 fq = Foot(ToD(e1), ToD(e2), ToD(q));
        *distance = Length(fp - fq);
        return true;
    };
    switch (task) {
    case 1:
        if (!points(2))
            return false;
        *out = Distance(a1, a2);
        return true;
    case 2:
    case 11: {
        Math::Point e1, e2;
        if (!PointPosition(arg1, &a1) || !LineEnds(arg2, true, &e1, &e2))
            return false;
        const D3 p0 = ToD(e1);
        const D3 p1 = ToD(e2);
        // The plane holds the line and the x direction, so the sign tells the side within the
        // picture. For a line from (0,0,0) to (0,0,10) and a landmark at (0,3,5) d is -3: kind 11
        // returns -3, kind 2 returns 3 unless a signed value is asked for.
        const double d = SignedDistance(p0, p1, p1 + D3{1.0, 0.0, 0.0}, ToD(a1));
        // A line without length has no side.
        if (!std::isfinite(d))
            return false;
        *out = task == 2 && !signedValue ? std::fabs(d) : d;
        return true;
    }
    case 3: {
        Math::Point p0, p1, q0, q1;
        if (!LineEnds(arg1, true, &p0, &p1) || !LineEnds(arg2, true, &q0, &q1))
            return false;
        *out = SegmentDistance(ToD(p0), ToD(p1), ToD(q0), ToD(q1));
        return true;
    }
    case 4: {
        if (!points(3))
            return false;
        double alpha = 0.0;
        if (!AngleAt(ToD(a1), ToD(a2), ToD(a3), &alpha))
            return false;
        // This normal turns with the landmarks, so mirroring them does not change the result. For
        // a1 (0,1,0), a2 at the origin and a3 (0,0,1) alpha is 90 and the signed distance is -1:
        // the value is 90 with angle set and 270 without.
        const D3 c = Cross(ToD(a2) - ToD(a1), ToD(a2) - ToD(a3));
        // Three landmarks on one line leave the plane without a normal: the test fails.
        const bool side = SignedDistance(ToD(a1), ToD(a2), ToD(a2) + c, ToD(a3)) >= -kSideTolerance;
        *out = angle == side ? 360.0 - alpha : alpha;
        return true;
    }
    case 5: {
        Math::Point p0, p1, q0, q1;
        if (!LineEnds(arg1, true, &p0, &p1) || !LineEnds(arg2, true, &q0, &q1))
            return false;
        // Directions run from the second end to the first, so exchanging the ends of one line
        // turns 30 degrees into 150, just as clearing angle does.
        const D3 u = ToD(p0) - ToD(p1);
        const D3 v = ToD(q0) - ToD(q1);
        if (!(Length(u) > 0.0) || !(Length(v) > 0.0))
            return false;
        // Clamped like the other angles: parallel lines give 0 or 180, never NaN.
        const double c = std::max(-1.0, std::min(1.0, Dot(Normalised(u), Normalised(v))));
        const double theta = std::acos(c) * 180.0 / kPi;
        *out = angle ? theta : 180.0 - theta;
        return true;
    }
    case 6:
        return points(2) && alongLine(arg3, a1, a2, out);
    case 7:
        *out = 0.0;
        return true;
    case 8: {
        // A percentage: lengths 30 and 60 give 50. A zero second length yields a non-finite value,
        // which Function rejects.
        if (!points(4))
            return false;
        *out = Distance(a1, a2) / Distance(a3, a4) * 100.0;
        return true;
    }
    case 9: {
        if (!PointPosition(arg2, &a2) || !PointPosition(arg3, &a3) || !PointPosition(arg4, &a4))
            return false;
        // The distance between the feet has no sign of its own; it is positive when a3 lies
        // farther from a4 than a2 does, and negated otherwise, including when both are equally
        // far.
        double d = 0.0;
        if (!alongLine(arg1, a2, a3, &d))
            return false;
        *out = Distance(a3, a4) > Distance(a2, a4) ? d : -d;
        return true;
    }
    case 10: {
        if (!points(3))
            return false;
        double alpha = 0.0;
        if (!AngleAt(ToD(a1), ToD(a2), ToD(a3), &alpha))
            return false;
        // The x direction fixes the side, so mirrored landmarks change sign. For a1 (0,0,10), a2
        // at the origin and a3 (0,1,0) the side is positive, giving -90 with angle set and 90
        // without.
        const double side = SignedDistance(ToD(a1), ToD(a2), ToD(a2) + D3{1.0, 0.0, 0.0}, ToD(a3));
        const double measured = side >= -kSideTolerance ? -alpha : alpha;
        *out = angle ? measured : -measured;
        return true;
    }
    case 12:
        if (!points(4))
            return false;
        *out = Distance(a1, a2) - Distance(a3, a4);
        return true;
    case 13: {
        double sum = 0.0;
        // Arguments are list positions of other functions, and a negative one is an unused slot.
        // Magnitudes are added, so -3 and 5 give 8; one missing term makes the whole sum missing.
        for (const int32_t arg : {arg1, arg2, arg3, arg4}) {
            if (arg < 0)
                continue;
            double value = 0.0;
            if (!FunctionAt(arg, &value))
                return false;
            sum += std::fabs(value);
        }
        *out = sum;
        return true;
    }
    // An unknown kind has the value 0 and is not reported as missing.
    default:
        *out = 0.0;
        return true;
    }
}

} // namespace Cephalometry
} // namespace Mivo
