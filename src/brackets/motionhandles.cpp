// The six on-screen handles of the motion appliance: their rings, the pick when the mouse
// button goes down, one drag step per mouse move and the end of the drag.
#include "brackets/motion.h"

#include <algorithm>
#include <cmath>

#include "brackets/bracketmath.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenepicking.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Above;
using BracketMath::PlaneAt;
using BracketMath::PlaneThrough;
using BracketMath::Unit;
using Math::Matrix;
using Math::Plane;
using Math::Point;
using Math::Vector;

// The factor is rounded to four decimals, as is the 3.1415 in GetRingAngle; angles drawn here and
// measured there use the same degree convention.
constexpr double kHandleRadiansPerDegree = 3.1415 / 180.0;
// Both tolerances are compared after the points have gone through the matrix, so they are
// distances in the mouse's space, not lengths on the model.
constexpr float kLinearThreshold = 0.03f;
constexpr float kRingThreshold = 0.02f;

Point Flat(const Point& p)
{
    return Point(p.x, p.y, 0.0f);
}

// The screen segment a-b (flattened) is hit by the mouse point m.
bool SegmentHit(const Point& aIn, const Point& bIn, const Point& m, float threshold)
{
    // With z dropped, the depth of the handle plays no part and a hit is judged purely by what
    // lies under the mouse.
    const Point a = Flat(aIn);
    const Point b = Flat(bIn);
    // The plane stands upright on the screen along a-b, so the distance to it is the distance to
    // the endless line through a and b.
    const Plane plane = PlaneThrough(a, b, b + Point(0.0f, 0.0f, 1.0f));
    const double distance = plane.GetPlanePointDistance(m);
    const float length = a.DistanceTo(b);
    // The two length tests cut that endless line down to the segment. With a = (0, 0) and b = (1,
    // 0), a mouse at (1.1, 0) lies on the line but is 1.1 from a, so it misses; a mouse exactly on
    // b is 1.0 from a and still counts.
    return distance < threshold && !(a.DistanceTo(m) > length) && !(b.DistanceTo(m) > length);
}

// Zero degrees lies at centre + e2 and 90 degrees at centre + e1. GetRingAngle measures from the
// same zero, so the two must change together.
Point RingPoint(const Motion::Ring& ring, int degrees)
{
    const double t = degrees * kHandleRadiansPerDegree;
    return ring.centre + ring.e1 * static_cast<float>(std::sin(t)) +
           ring.e2 * static_cast<float>(std::cos(t));
}

// The first ring segment hit, or -1; depth takes the screen z of its far end.
int RingHit(const Motion::Ring& ring, const Matrix& matrix, const Point& mouse, float* depth)
{
    // The ring is tested as 36 straight chords of 10 degrees. The lowest angle that hits wins, not
    // the chord nearest the viewer, and depth is left untouched on a miss. Angle 0 is a valid hit,
    // which is why a miss has to be negative.
    for (int angle = 0; angle < 360; angle += 10) {
        const Point a = RingPoint(ring, angle).Transform(matrix);
        const Point b = RingPoint(ring, angle + 10).Transform(matrix);
        if (SegmentHit(a, b, mouse, kRingThreshold)) {
            if (depth)
                *depth = b.z;
            return angle;
        }
    }
    return -1;
}

} // namespace

Motion::Ring Motion::GetZRing() const
{
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    // The ring lies in the plane of object points 0, 1 and 3 with radius 5: e1 points from o3
    // through the centre o1 and beyond, e2 points from o1 towards o0.
    return Ring{o1, Unit(o1 - o3) * 5.0f, Unit(o0 - o1) * 5.0f};
}

Motion::Ring Motion::GetSagittalRing() const
{
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o2 = settings.GetObjectPoint(2).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    // Since one axis of the ring is the normal of the plane through points 3, 1 and 0, the ring
    // stands at right angles to the plane of the Z ring.
    const Vector n(PlaneThrough(o3, o1, o0).normal);
    return Ring{o1, Unit(o1 - o2) * 5.0f, Unit(n) * 5.0f};
}

Motion::Ring Motion::GetAxialRing() const
{
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    const Vector n(PlaneThrough(o3, o1, o0).normal);
    // Negating the normal puts the zero angle on the opposite side and reverses the sense in which
    // angles grow, so the sign of the axial drag step depends on it.
    return Ring{o1, Unit(o1 - o3) * 5.0f, Unit(n.GetNegated()) * 5.0f};
}

Motion::Ring Motion::GetArmRing() const
{
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    // This ring shares centre and plane with the Z ring; only the radius, taken from the bracket
    // number, sets the two apart on screen.
    const float length = static_cast<float>(settings.GetBracketNr());
    return Ring{o1, Unit(o1 - o3) * length, Unit(o0 - o1) * length};
}

int32_t Motion::PickHandle(const Matrix& matrix, const Point& mouse, float* depth)
{
    // This exit leaves PickedHandle as it was. DragHandle repeats the same two tests, so an old
    // pick is not acted on in that state.
    if (!settings.GetUseBracket() || !settings.IsComplete())
        return 0;
    // Without a section chain there is no placed appliance to grab, so the pick is cleared.
    if (SectionChain.empty()) {
        PickedHandle = 0;
        return 0;
    }
    const Point c0 = settings.GetHandlePoint(0);
    const Point c1 = settings.GetHandlePoint(1);
    const Point c2 = settings.GetHandlePoint(2);
    if (settings.GetYAxis()) {
        // c0 * 2 - c2 mirrors c2 through the centre, so the handle can be grabbed on both sides:
        // c0 at x = 1 and c2 at x = 3 give a far end at x = -1.
        const Point a = (c0 * 2.0f - c2).Transform(matrix);
        const Point b = c2.Transform(matrix);
        if (SegmentHit(a, b, mouse, kLinearThreshold)) {
            if (depth)
                *depth = a.z;
            PickedHandle = YHandle;
            return PickedHandle;
        }
    }
    if (settings.GetXAxis()) {
        const Point a = (c0 * 2.0f - c1).Transform(matrix);
        const Point b = c1.Transform(matrix);
        if (SegmentHit(a, b, mouse, kLinearThreshold)) {
            if (depth)
                *depth = a.z;
            PickedHandle = XHandle;
            return PickedHandle;
        }
    }
    // The order of the table is the order of preference where rings overlap on screen, and both
    // linear handles have already been tried before it.
    const struct
    {
        bool on;
        Ring ring;
        int32_t code;
    } rings[4] = {{settings.GetZAxis(), GetZRing(), ZRing},
                  {settings.GetSagittalHandle(), GetSagittalRing(), SagittalRing},
                  {settings.GetAxialHandle(), GetAxialRing(), AxialRing},
                  {settings.GetArmHandle(), GetArmRing(), ArmRing}};
    for (const auto& candidate : rings) {
        if (!candidate.on)
            continue;
        if (RingHit(candidate.ring, matrix, mouse, depth) >= 0) {
            PickedPoint = mouse;
            PickedHandle = candidate.code;
            return PickedHandle;
        }
    }
    PickedHandle = 0;
    return 0;
}

float Motion::GetRingAngle(const Matrix& matrix, const Point& centre, const Vector& e1In, const Vector& e2In,
                           const Point& mouse) const
{
    // Only the directions of the axes matter from here on, so callers may pass them at any
    // positive length.
    const Vector e1 = Unit(e1In);
    const Vector e2 = Unit(e2In);
    const Plane plane = PlaneThrough(centre, centre + e1, centre + e2);
    Matrix inverse = matrix;
    inverse.Invert();
    // The mouse position at two depths, taken back through the inverse matrix, gives two points on
    // the line of sight; where it meets the ring's plane is the point being dragged.
    const Point a = Point(mouse.x, mouse.y, -0.75f).Transform(inverse);
    const Point b = Point(mouse.x, mouse.y, -0.5f).Transform(inverse);
    const Point h = Math::IntersectPlaneWithLine(plane, a, b);
    const Vector r = Unit(h - centre);
    const double d = r.DotProduct(e1.GetNegated());
    double angle = 0.0;
    // Rounding can push the product of two unit vectors just past 1 or -1, where acos would return
    // NaN.
    if (d > 1.0)
        angle = 0.0;
    else if (d < -1.0)
        angle = 180.0;
    else
        angle = std::acos(d) * 180.0 / 3.1415;
    // acos covers half a turn only; the side of e2 tells which half. A point on e2 gives 90 here
    // and 0 after the shift below, one on e1 gives about 180 and then 90, one opposite e2 gives
    // 270 and then 180.
    if (r.DotProduct(e2) < 0.0)
        angle = 360.0 - angle;
    return static_cast<float>(angle - 90.0);
}

// The array holds the start angle, the current angle and the total turned so far. A call with
// first set must open the drag, because later steps are differences from what it stored.
float Motion::RingStep(float angles[3], float alpha, bool first)
{
    if (first) {
        angles[0] = alpha;
        angles[1] = alpha;
        angles[2] = 0.0f;
        return 0.0f;
    }
    // Lifting angles below the start by 360 keeps the total from going negative. Starting at 10, a
    // move to 15 returns 5 and one back to 12 returns -3; going on to 8 makes the total 358 and
    // the step 356.
    angles[1] = alpha < angles[0] ? alpha + 360.0f : alpha;
    const float total = angles[1] - angles[0];
    const float step = total - angles[2];
    angles[2] = total;
    return step;
}

bool Motion::IsOnWires() const
{
    // Without an owner the answer is false. The drag code uses this to reverse the sign of most
    // handle moves.
    return owner && owner->AreBracketsShownOnWires() && owner->Picking().IsSegmentationFinished();
}

// PickHandle must have set PickedHandle beforehand. Linear handles work from the difference
// between previous and current; rings use current alone and rely on first. Shift slows the linear
// handles to a twentieth and has no effect on rings.
void Motion::DragHandle(Geometry::GeometryObject* tooth, const Matrix& matrix, const Point& previous,
                        const Point& current, bool first, bool shift)
{
    if (!settings.GetUseBracket() || !settings.IsComplete() || settings.GetAccept())
        return;
    const bool onWires = IsOnWires();
    const Point c0 = settings.GetHandlePoint(0);

    // The mouse move along a linear handle's screen line: d from the projected mouse points,
    // h the handle's screen direction towards the centre.
    const auto linearMove = [&](const Point& end, Vector& d, Vector& h) {
        // Projecting both mouse points onto the upright plane through the handle discards sideways
        // movement. Both d and h are reversed, d from current to previous and h from the end to
        // the centre, so their product is positive when the mouse moves towards the end.
        const Point a = Flat(c0.Transform(matrix));
        const Point b = Flat(end.Transform(matrix));
        const Plane plane = PlaneThrough(a, b, b + Point(0.0f, 0.0f, 1.0f));
        d = Vector(plane.ProjectPointOnPlane(previous) - plane.ProjectPointOnPlane(current));
        h = Vector(a - b);
    };

    // The Z and arm rings work on this copy, which is written back after the switch; the axial and
    // sagittal rings keep arrays of their own.
    float angles[3] = {DragStartAngle, DragCurrentAngle, DragTotalAngle};
    switch (PickedHandle) {
    case YHandle: {
        const Point c2 = settings.GetHandlePoint(2);
        Vector d, h;
        linearMove(c2, d, h);
        const float step = shift ? d.Length() / 20.0f : d.Length();
        Matrix inverse = matrix;
        inverse.Invert();
        // The step is laid off from the centre in screen space and both ends are taken back, which
        // turns a screen distance into a length on the model at the current zoom.
        const Point t0 = c0.Transform(matrix);
        const Point t2 = c2.Transform(matrix);
        const Point t = t0 + Unit(t2 - t0) * step;
        float s = t0.Transform(inverse).DistanceTo(t.Transform(inverse));
        if (onWires)
            s = -s;
        // Moving towards c2 shortens the arc: at 10 with s = 2 the result is 8, or 12 on wires.
        // The result is held between 1 and ArcLengthLimit.
        const float moved = settings.GetArcPosition() - static_cast<float>(Unit(d).DotProduct(Unit(h))) * s;
        const float arc = std::max(1.0f, std::min(ArcLengthLimit, moved));
        NotifyModified();
        settings.SetArcPosition(arc);
        break;
    }
    case XHandle: {
        const Point c1 = settings.GetHandlePoint(1);
        Vector d, h;
        linearMove(c1, d, h);
        float s = shift ? d.Length() / 20.0f : d.Length();
        const Point p0 = Flat(settings.GetToothPoint(0));
        const Point p1 = Flat(settings.GetToothPoint(1));
        // The vertical position is a fraction of w. As w has no z part, the test plane below is
        // upright and the height of tooth point 0 does not influence the sign.
        const Vector w(p1 - p0);
        const float v = settings.GetVerticalPosition();
        if (Above(PlaneAt(p0 + w * v, w.GetNegated()), settings.GetToothPoint(0)))
            s = -s;
        if (onWires)
            s = -s;
        NotifyModified();
        settings.SetVerticalPosition(v + static_cast<float>(Unit(d).DotProduct(Unit(h))) * s);
        break;
    }
    case ZRing: {
        Matrix w;
        Matrix used = matrix;
        if (owner && owner->AreBracketsShownOnWires() && tooth) {
            const Geometry::GeometryObjectIndirectMatrix indirect(owner, 255);
            w = indirect.GetToothOnWire(tooth);
            w.Multiply(tooth->GetCurrentMatrix());
            w.Multiply(owner->GetSceneMatrix());
            Matrix inverse = w;
            // The ring points are stored with w already applied, so its inverse is worked into the
            // matrix that GetRingAngle will undo.
            inverse.Invert();
            used.Multiply(inverse);
        }
        // The ring is frozen at the first step. Later angles are then measured against the same
        // centre and axes even if the object points move as the appliance turns.
        if (first)
            for (unsigned k = 0; k < 4; ++k) {
                DragRingPoints[k] = settings.GetObjectPoint(k);
                DragRingPoints[k].point = DragRingPoints[k].point.Transform(w);
            }
        const Point q0 = DragRingPoints[0].point;
        const Point q1 = DragRingPoints[1].point;
        const Point q3 = DragRingPoints[3].point;
        const float alpha = GetRingAngle(used, q1, Unit(q1 - q3) * 5.0f, Unit(q0 - q1) * 5.0f, current);
        float step = RingStep(angles, alpha, first);
        if (first)
            ShowDragSector = true;
        NotifyModified();
        if (onWires)
            step = -step;
        settings.SetAngulation(settings.GetAngulation() - step);
        NotifyStateChanged();
        break;
    }
    case AxialRing: {
        const Ring ring = GetAxialRing();
        const float alpha = GetRingAngle(matrix, ring.centre, ring.e1, ring.e2, current);
        float step = RingStep(AxialDragAngles, alpha, first);
        if (first)
            ShowDragSector = false;
        NotifyModified();
        if (onWires)
            step = -step;
        settings.SetValueAroundAxial(settings.GetValueAroundAxial() - step);
        NotifyChanged();
        NotifyStateChanged();
        break;
    }
    case SagittalRing: {
        const Ring ring = GetSagittalRing();
        const float alpha = GetRingAngle(matrix, ring.centre, ring.e1, ring.e2, current);
        const float step = RingStep(SagittalDragAngles, alpha, first);
        if (first) {
            PickedPoint = current;
            ShowDragSector = false;
        }
        NotifyModified();
        // The step is added here, while the Z and axial rings subtract it.
        settings.SetValueAroundSagittal(settings.GetValueAroundSagittal() + (onWires ? -step : step));
        NotifyChanged();
        NotifyStateChanged();
        break;
    }
    case ArmRing: {
        if (first)
            for (unsigned k = 0; k < 4; ++k)
                DragRingPoints[k] = settings.GetObjectPoint(k);
        const Point q0 = DragRingPoints[0].point;
        const Point q1 = DragRingPoints[1].point;
        const Point q3 = DragRingPoints[3].point;
        const float length = static_cast<float>(settings.GetBracketNr());
        const float alpha = GetRingAngle(matrix, q1, Unit(q1 - q3) * length, Unit(q0 - q1) * length, current);
        // Crossing back over the start makes RingStep jump, for example from a total of 2 to 358,
        // a step of 356. The folding below turns that into -4; otherwise the arm would hit its
        // limit and the excess would spin the appliance.
        float step = RingStep(angles, alpha, first);
        if (first)
            ShowDragSector = true;
        NotifyModified();
        // A step across the ring's zero is the short way round.
        if (360.0f - step < 20.0f)
            step -= 360.0f;
        else if (step + 360.0f < 20.0f)
            step += 360.0f;
        float arm = settings.GetArmAngleX() + step;
        // The arm swings at most 7 degrees either way; the rest turns the whole appliance.
        if (arm > 7.0f) {
            // With the arm at 5 and a step of 4, arm becomes 9: it stops at 7 and the remaining 2
            // are taken off the angulation. The lower limit mirrors this and adds to it.
            settings.SetAngulation(settings.GetAngulation() - (arm - 7.0f));
            arm = 7.0f;
        } else if (arm < -7.0f) {
            settings.SetAngulation(settings.GetAngulation() - (arm + 7.0f));
            arm = -7.0f;
        }
        settings.SetArmAngleX(arm);
        NotifyStateChanged();
        break;
    }
    default:
        // With no handle picked nothing is glued, and NeedsGlue stays as it was.
        return;
    }
    DragStartAngle = angles[0];
    DragCurrentAngle = angles[1];
    DragTotalAngle = angles[2];
    GlueBracket(tooth, true, true);
    NeedsGlue = true;
}

void Motion::EndDrag(Geometry::GeometryObject* tooth)
{
    if (!settings.GetUseBracket() || !settings.IsComplete())
        return;
    ShowDragSector = false;
    // A click without a drag step leaves the flag unset, so releasing the button does not glue
    // again.
    if (NeedsGlue) {
        NeedsGlue = false;
        GlueBracket(tooth, false, true);
    }
}

} // namespace Brackets
} // namespace Mivo
