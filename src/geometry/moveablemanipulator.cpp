// Hit tests and drags of the on-screen move, rotate and scale manipulator.
#include "geometry/moveable.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"

namespace Mivo {
namespace Geometry {

namespace {

// The manipulator converts its angles with this value of pi, so that ring angles and the
// texts agree with the rest of the mesh object code.
constexpr float kManipulatorPi = 3.1415f;

// Degrees to radians with the shared short pi, so 180 gives 3.1415. A full circle falls a hair
// short: RingPoint at 360 lies about 0.0002 radians before RingPoint at 0.
float ToRadians(float degrees)
{
    return degrees * kManipulatorPi / 180.0f;
}

// Inverse of ToRadians with the same constant. PointerAngle feeds it std::acos results, which
// follow the exact pi, so a right angle comes out as about 90.003 degrees. Angles must not be
// compared for exact equality.
float ToDegrees(float radians)
{
    return radians * 180.0f / kManipulatorPi;
}

// Works on a copy, so callers can pass an item's live axis without changing its length. That
// matters because the axis length is also the length of the shaft that can be picked.
Math::Vector Unit(Math::Vector v)
{
    v.Normalize();
    return v;
}

// Tells arrows from rings by bit mask. Translation and scaling act on arrows alone, and
// DistanceAlong relies on this test having been made before.
bool IsAxisHandle(int handle)
{
    return (handle & ManipulatorAxisMask) != 0;
}

// Ring handles take their angle from the pointer's place on the ring, the axis handles from the
// step vector. This test chooses between the two ways in AdvanceRotation.
bool IsRingHandle(int handle)
{
    return (handle & ManipulatorRingMask) != 0;
}

// Records into the caller's set, or into a set of its own that becomes one undo step.
class RecordingSet
{
public:
    // Nothing is made when nothing is to be recorded.
    RecordingSet(History::HistorySet* given, bool wanted)
        : own(given || !wanted ? nullptr : new History::HistorySet()), target(given ? given : own)
    {
    }
    // Covers scopes that end without an explicit Commit, such as those in RotateInView and
    // DragScale. After an explicit Commit it does nothing, because own is null by then.
    ~RecordingSet() { Commit(); }
    // Null when no set was given and none was wanted, so callers use it under the same condition
    // they passed as wanted. Do not record through it after Commit: target still points at the set
    // that was handed over.
    History::HistorySet* Get() const { return target; }
    // Hands an own set to the history (an empty one is dropped there).
    void Commit()
    {
        // A set given by the caller is left alone here. The caller decides when it goes to the
        // history, which lets several operations share one undo step.
        if (own)
            History::HistoryManager::Instance().AddSet(own);
        // Clearing the pointer keeps the destructor from handing the same set over a second time.
        own = nullptr;
    }
    // A copy would hold the same own pointer, and both objects would add that set to the history.
    RecordingSet(const RecordingSet&) = delete;
    RecordingSet& operator=(const RecordingSet&) = delete;

private:
    // Must stay declared before target: members are initialised in declaration order, and target's
    // initialiser reads own.
    History::HistorySet* own;
    History::HistorySet* target;
};

// The pointer m hits the screen image of segment pq when it lies within tolerance of the
// line through both ends and no farther than the segment's length (or endLimit when it is
// positive) from either end. inclusiveEnds compares the end distances with <=.
bool HitsSegment(const Math::Matrix& viewProjection, const Math::Point& m, const Math::Point& p,
                 const Math::Point& q, double tolerance, bool inclusiveEnds, float endLimit)
{
    // Both ends are brought to screen coordinates and flattened to z = 0. The pointer must come
    // with z = 0 too, otherwise the end distances below would include depth.
    Math::Point a = p.Transform(viewProjection);
    Math::Point b = q.Transform(viewProjection);
    a.z = 0.0f;
    b.z = 0.0f;
    const float length = a.DistanceTo(b);
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double lineLength = std::sqrt(dx * dx + dy * dy);
    // A segment seen end-on shrinks to a point and has no direction to measure from. The negated
    // comparison also rejects NaN.
    if (!(lineLength > 0.0))
        return false;
    // Cross product over length gives the distance to the endless line. With a = (0, 0), b = (0.5,
    // 0) and m = (0.2, 0.02) it is 0.01 / 0.5 = 0.02, a hit at tolerance 0.03.
    const double distance =
        std::fabs(dx * (static_cast<double>(m.y) - a.y) - dy * (static_cast<double>(m.x) - a.x)) / lineLength;
    if (!(distance < tolerance))
        return false;
    // The line test alone would accept points far beyond the ends, so both end distances are
    // limited as well. With length 0.5, a pointer 0.01 before a is 0.51 from b and misses. A
    // positive endLimit replaces the length, so the size of the catch area no longer follows the
    // segment's size on the screen.
    const float limit = endLimit > 0.0f ? endLimit : length;
    const float toA = m.DistanceTo(a);
    const float toB = m.DistanceTo(b);
    if (inclusiveEnds)
        return toA <= limit && toB <= limit;
    return toA < limit && toB < limit;
}

// The pointer m on the screen image of the arrowhead drawn at the end of the axis from c:
// a cone from 20 to 22 along the axis, 0.7 wide at its base. Along the cone's screen image
// the pointer may lie as far beside it as the cone is wide there (never less than the
// shaft's tolerance).
bool HitsArrowHead(const Math::Matrix& viewProjection, const Math::Point& m, const Math::Point& c,
                   const Math::Vector& axis)
{
    // The axis is normalised because the head sits at a fixed 20 to 22 units from the centre,
    // whatever the axis length. An axis without a direction is turned down right after.
    const Math::Vector n = Unit(axis);
    if (!(n.DotProduct(n) > 0.0))
        return false;
    const Math::Point base = c + n * 20.0f;
    const Math::Point apex = c + n * 22.0f;
    // Any vector not parallel to n will do as the helper for the cross product. X is used unless n
    // runs nearly along it; for n = (1, 0, 0) the product with X would be zero, so Y takes over.
    const Math::Vector across = Unit(n.CrossProduct(std::fabs(n.x) < 0.9f ? Math::Vector(1.0f, 0.0f, 0.0f)
                                                                          : Math::Vector(0.0f, 1.0f, 0.0f)));
    const Math::Point b = base.Transform(viewProjection);
    const Math::Point a = apex.Transform(viewProjection);
    // The widest screen offset of the base's rim.
    double width = 0.0;
    // Two perpendicular rim directions are measured and the wider one counts, since either may be
    // foreshortened to almost nothing from the current view.
    for (const Math::Vector& side : {across, Unit(n.CrossProduct(across))}) {
        const Math::Point r = (base + side * 0.7f).Transform(viewProjection);
        width = std::max(width, std::hypot(double(r.x) - b.x, double(r.y) - b.y));
    }
    const double dx = double(a.x) - b.x;
    const double dy = double(a.y) - b.y;
    const double mx = double(m.x) - b.x;
    const double my = double(m.y) - b.y;
    const double length2 = dx * dx + dy * dy;
    // An axis that points at the viewer shows its head end-on and, like its shaft, cannot
    // be dragged along.
    if (!(length2 > 1e-12) || length2 < 0.04 * width * width)
        return false;
    // Position along the cone's image, 0 at the base and 1 at the apex. Values outside belong to
    // the shaft or to empty space.
    const double t = (mx * dx + my * dy) / length2;
    if (t < 0.0 || t > 1.0)
        return false;
    // The permitted offset narrows with the cone. For width 0.08 it is 0.06 at t = 0.25; at t =
    // 0.75 the cone would give 0.02, so the floor of 0.03 applies and the tip stays easy to grab.
    const double beside = std::fabs(mx * dy - my * dx) / std::sqrt(length2);
    return beside <= std::max(width * (1.0 - t), 0.03);
}

// Angle 0 lies in direction w and angle 90 in direction u. The lengths of u and w set the radius,
// so they must be perpendicular and equally long for a true circle.
Math::Point RingPoint(const Math::Point& c, const Math::Vector& u, const Math::Vector& w, float degrees)
{
    const float a = ToRadians(degrees);
    return c + u * std::sin(a) + w * std::cos(a);
}

// Ring of radius 20 in the plane of the two directions, tested in segments of 10 degrees
// starting every stride degrees; the first hit segment's start, or -1.
int HitRing(const Math::Matrix& viewProjection, const Math::Point& m, const Math::Point& c,
            const Math::Vector& sine, const Math::Vector& cosine, int stride, bool inclusiveEnds)
{
    // The directions are normalised first, so the rings keep radius 20 even when the item's axes
    // have another length.
    const Math::Vector u = Unit(sine) * 20.0f;
    const Math::Vector w = Unit(cosine) * 20.0f;
    // With stride 10 the segments join end to end. With stride 1 they overlap, which gives a finer
    // start angle, but the lowest one that hits wins: a pointer at 5 degrees reports 0, because
    // the segment from 0 to 10 already covers it.
    for (int a = 0; a < 360; a += stride) {
        const Math::Point p = RingPoint(c, u, w, static_cast<float>(a));
        const Math::Point q = RingPoint(c, u, w, static_cast<float>(a + 10));
        if (HitsSegment(viewProjection, m, p, q, 0.03, inclusiveEnds, 0.0f))
            return a;
    }
    return -1;
}

// Angle of the pointer ray's meeting with the plane through pivot (normal n), measured
// from reference direction d, counted past 180 where the sign direction r is negative.
float PointerAngle(const Math::Matrix& viewProjection, const Math::Point& pointer, const Math::Point& pivot,
                   const Math::Vector& n, const Math::Vector& d, const Math::Vector& r)
{
    // The pointer is taken back into the scene at two depths to get two points of its ray. The
    // depths only have to differ, as the line through both points is what meets the plane. Without
    // an inverse there is no ray and the angle is reported as 0.
    Math::Matrix inverse = viewProjection;
    if (!inverse.Invert())
        return 0.0f;
    const Math::Point near = Math::Point(pointer.x, pointer.y, -0.75f).Transform(inverse);
    const Math::Point far = Math::Point(pointer.x, pointer.y, -0.5f).Transform(inverse);
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(pivot, n);
    const Math::Point hit = Math::IntersectPlaneWithLine(plane, near, far);
    const Math::Vector u = Unit(Math::Vector(hit - pivot));
    const double x = u.DotProduct(Unit(d));
    float angle;
    // Rounding can push the product of two unit vectors slightly past 1 or -1, where std::acos
    // returns NaN. Such a NaN would get into the swept angle and from there into the item's
    // matrix.
    if (x > 1.0)
        angle = 0.0f;
    else if (x < -1.0)
        angle = kManipulatorPi;
    else
        angle = static_cast<float>(std::acos(x));
    float degrees = ToDegrees(angle);
    // acos covers half a turn only, so the side of r decides the rest. A hit at right angles to d
    // gives about 90 on the side of r and about 270 on the other.
    if (u.DotProduct(r) < 0.0)
        degrees = 360.0f - degrees;
    return degrees;
}

// Rotation by degrees about an axis through the origin, as glRotate builds it.
Math::Matrix AxisRotation(float degrees, const Math::Vector& axis)
{
    // The entries are column-major: a quarter turn about z gives m[1] = 1 and m[4] = -1, which
    // carries x to y. Entries not assigned here keep the values of a default Math::Matrix, so this
    // depends on that being the identity.
    const Math::Vector n = Unit(axis);
    const double angle = static_cast<double>(degrees) * 3.141592653589793 / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double x = n.x, y = n.y, z = n.z;
    Math::Matrix r;
    r.m[0] = x * x * (1 - c) + c;
    r.m[1] = y * x * (1 - c) + z * s;
    r.m[2] = x * z * (1 - c) - y * s;
    r.m[4] = x * y * (1 - c) - z * s;
    r.m[5] = y * y * (1 - c) + c;
    r.m[6] = y * z * (1 - c) + x * s;
    r.m[8] = x * z * (1 - c) + y * s;
    r.m[9] = y * z * (1 - c) - x * s;
    r.m[10] = z * z * (1 - c) + c;
    return r;
}

// T(p) . F^-1 . R . F . T(-p): R applied in frame F about the point p.
Math::Matrix AboutPivot(const Math::Point& p, const Math::Matrix& frame, const Math::Matrix& rotation)
{
    Math::Matrix inverse = frame;
    if (!inverse.Invert())
        inverse.SetIdentity();
    // Built from left to right but acting from right to left: the pivot goes to the origin, the
    // point enters the frame, is turned, and both steps are undone. The pivot stays where it is as
    // long as frame and rotation carry no translation, so callers pass rotation parts only.
    Math::Matrix m;
    m.Translate(p.x, p.y, p.z);
    m.Multiply(inverse);
    m.Multiply(rotation);
    m.Multiply(frame);
    m.Translate(-p.x, -p.y, -p.z);
    return m;
}

// The rotation an axis handle asks for with the step's angles (degrees).
Math::Matrix AxisHandleRotation(int handle, const Math::Vector& step)
{
    // Ring handles and no handle leave the identity, so a caller may apply the result without a
    // check of its own. The signs match those with which AdvanceRotation counts currentAngle;
    // change both together or the shown angle and the actual turn drift apart.
    Math::Matrix r;
    switch (handle) {
    case ManipulatorSagittalAxis:
        r.RotateX(-step.x);
        break;
    case ManipulatorCoronalAxis:
        r.RotateY(-step.y);
        break;
    case ManipulatorAxialAxis:
        r.RotateZ(step.z);
        break;
    default:
        break;
    }
    return r;
}

// A' = M . A and the centre points moved by M.
void ApplyToPlacement(MoveableParameters& parameters, const Math::Matrix& m, bool centres)
{
    // Multiplying from the left makes M act after the placement so far, in the coordinates the
    // placement leads to. With centres false the pivot stays behind in its old position, so
    // callers that pass it keep measuring from an unchanged centre.
    Math::Matrix a = m;
    a.Multiply(parameters.transform);
    parameters.transform = a;
    if (centres) {
        parameters.centerPoints[0] = parameters.centerPoints[0].Transform(m);
        parameters.centerPoints[1] = parameters.centerPoints[1].Transform(m);
    }
}

// B' = G . B
void ApplyToSupportMatrix(MoveableParameters& parameters, const Math::Matrix& g)
{
    // Same left-hand order as for the placement, but for the matrix that holds an attached item
    // relative to its support. Centre points are not touched here.
    Math::Matrix b = g;
    b.Multiply(parameters.supportMatrix);
    parameters.supportMatrix = b;
}

// Returns a reference so that a drag can add to the stored distance directly. Anything but the
// coronal and axial arrows ends up at the sagittal distance, so callers must make sure that an
// axis handle is active.
float& DistanceAlong(MoveableParameters& parameters, int handle)
{
    switch (handle) {
    case ManipulatorCoronalAxis:
        return parameters.distanceCoronal;
    case ManipulatorAxialAxis:
        return parameters.distanceAxial;
    default:
        return parameters.distanceSagittal;
    }
}

// The view frame of the in-view rotations: rows (up x right, up, right), from the
// directions of the screen's x and y axes in the scene.
bool ViewFrame(const Math::Matrix& view, Math::Vector& up, Math::Vector& right, Math::Matrix& frame)
{
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return false;
    // Subtracting the transformed origin removes the view's translation and leaves the pure screen
    // directions.
    const Math::Point o = Math::Point(0.0f, 0.0f, 0.0f).Transform(inverse);
    const Math::Point x = Math::Point(1.0f, 0.0f, 0.0f).Transform(inverse);
    const Math::Point y = Math::Point(0.0f, 1.0f, 0.0f).Transform(inverse);
    up = Unit(Math::Vector(y - o));
    right = Unit(Math::Vector(x - o));
    // Rebuilds up from the other two directions so that it is exactly perpendicular to right. The
    // cross products bring it back to the same side: (right x up) x right points along up.
    const Math::Vector n = right.CrossProduct(up);
    up = Unit(n.CrossProduct(right));
    right = Unit(right);
    frame.SetFromAxes(up, right);
    return true;
}

} // namespace

// Any pivotIndex other than 1 selects the first centre, which keeps the access inside the array.
// For lower jaw items the point is in jaw coordinates, the space in which their placement is
// changed.
Math::Point Moveable::GetManipulatorPivot() const
{
    const MoveableParameters& parameters = GetParameters();
    return parameters.centerPoints[parameters.pivotIndex == 1 ? 1 : 0];
}

// Hit tests and pointer angles compare with the screen and so need the pivot where it is seen. The
// matrices for the placement take GetManipulatorPivot instead; mixing the two would turn lower jaw
// items about the wrong point once the jaw has moved.
Math::Point Moveable::GetScenePivot() const
{
    const Math::Point p = GetManipulatorPivot();
    return IsLowerJawItem() ? p.Transform(GetJawModelMatrix()) : p;
}

// Rows are the cross product of coronal and axial, then coronal, then axial. Inside this frame
// RotateX, RotateY and RotateZ therefore turn about the handles' own directions.
Math::Matrix Moveable::GetHandleFrame() const
{
    Math::Matrix f;
    f.SetFromAxes(coronalAxis, axialAxis);
    return f;
}

// Falls back to the identity without an owner or in builds without the scene, so that lower jaw
// items are then treated like all others.
Math::Matrix Moveable::GetJawModelMatrix() const
{
#if VELUNDA_HAS_SCENE
    if (owner)
        return owner->Placement().GetJawModelMatrix();
#endif
    return Math::Matrix();
}

// Takes the rotation from the first object whose type code lies in 0x10700 to 0x107FF; later ones
// are ignored. Without such an object the identity leaves the handle frame as it is.
Math::Matrix Moveable::GetJawModelRotation() const
{
#if VELUNDA_HAS_SCENE
    if (owner) {
        for (GeometryObject* object : owner->GetGeometryObjects()) {
            if (!object)
                continue;
            const uint32_t code = static_cast<uint32_t>(object->GetType());
            if (code >= 0x10700u && code <= 0x107FFu)
                return GetRotationPart(object->GetMatrix());
        }
    }
#endif
    return Math::Matrix();
}

bool Moveable::IsSmallRingModifierHeld() const
{
    // There is no application object to ask in a run without a GUI, so the keys count as not held.
    if (!qGuiApp)
        return false;
    // Asks for the keys as they are at this moment, not as of the last event received. Both keys
    // are needed.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    return (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
}

// The first handle that hits wins, in the order arrow before ring and sagittal, coronal, axial, so
// where images overlap the order of the tests decides. Besides returning the handle it stores
// ringHitAngle on a hit of the sagittal ring.
int Moveable::HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings)
{
    const Math::Point c = GetScenePivot();
    const Math::Point m(pointer.x, pointer.y, 0.0f);
    // This mode returns before the other tests and does not look at rings. A translation drag,
    // which asks without rings, can therefore still be given the axial ring; it then finds no axis
    // and moves nothing.
    if (IsSmallRingModifierHeld()) {
        // Fine turning about the long axis: a ring of radius 3 that alone can be picked.
        const Math::Vector s = Unit(sagittalAxis) * 3.0f;
        const Math::Vector k = Unit(coronalAxis) * 3.0f;
        // The ring is small on the screen, so its segments are too short to serve as their own
        // limit. The fixed 0.1 is used instead: the pointer must be within 0.1 of both ends.
        for (int a = 0; a < 360; a += 10) {
            const Math::Point p = RingPoint(c, s, k, static_cast<float>(a));
            const Math::Point q = RingPoint(c, s, k, static_cast<float>(a + 10));
            if (HitsSegment(viewProjection, m, p, q, 0.1, false, 0.1f))
                return ManipulatorAxialRing;
        }
        return ManipulatorNone;
    }
    // The shaft ends at the centre plus the axis as it stands, not normalised, while the head is
    // tested at its fixed distance. Either one selects the handle.
    if (HitsSegment(viewProjection, m, c, c + sagittalAxis, 0.03, false, 0.0f) || HitsArrowHead(viewProjection, m, c, sagittalAxis))
        return ManipulatorSagittalAxis;
    if (rings) {
        // Tested in steps of one degree because the angle is kept. It counts from the coronal axis
        // towards the axial axis, the same zero and direction GetRingAngle uses for this ring.
        const int j = HitRing(viewProjection, m, c, axialAxis, coronalAxis, 1, true);
        if (j >= 0) {
            GetParameters().ringHitAngle = j;
            return ManipulatorSagittalRing;
        }
    }
    if (HitsSegment(viewProjection, m, c, c + coronalAxis, 0.03, false, 0.0f) || HitsArrowHead(viewProjection, m, c, coronalAxis))
        return ManipulatorCoronalAxis;
    if (rings && HitRing(viewProjection, m, c, axialAxis, sagittalAxis, 10, false) >= 0)
        return ManipulatorCoronalRing;
    if (HitsSegment(viewProjection, m, c, c + axialAxis, 0.03, false, 0.0f) || HitsArrowHead(viewProjection, m, c, axialAxis))
        return ManipulatorAxialAxis;
    if (rings && HitRing(viewProjection, m, c, sagittalAxis, coronalAxis, 10, false) >= 0)
        return ManipulatorAxialRing;
    return ManipulatorNone;
}

// Offers just the handles that keep an item in the plane of the sagittal and axial axes: the two
// arrows within it and the ring that turns about its normal. It ignores the small ring keys and
// stores nothing.
int Moveable::HitTestPlanarManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                       bool rings)
{
    const Math::Point c = GetScenePivot();
    const Math::Point m(pointer.x, pointer.y, 0.0f);
    if (HitsSegment(viewProjection, m, c, c + sagittalAxis, 0.03, false, 0.0f) || HitsArrowHead(viewProjection, m, c, sagittalAxis))
        return ManipulatorSagittalAxis;
    if (rings && HitRing(viewProjection, m, c, axialAxis, sagittalAxis, 10, false) >= 0)
        return ManipulatorCoronalRing;
    if (HitsSegment(viewProjection, m, c, c + axialAxis, 0.03, false, 0.0f) || HitsArrowHead(viewProjection, m, c, axialAxis))
        return ManipulatorAxialAxis;
    return ManipulatorNone;
}

// Remembers the pick for the calls that do not pick for themselves: DragScale and RotateByHandle
// act on whatever handle is active. A miss is stored as well and clears the earlier handle.
int Moveable::Move(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings)
{
    activeHandle = HitTestManipulator(viewProjection, pointer, rings);
    return activeHandle;
}

// Signed length of the step along the axis; the axis length plays no part. Axis (0, 0, 20) with
// step (1, 2, 3) gives 3, and a step against the axis gives a negative value.
float Moveable::ProjectOnAxis(const Math::Vector& axis, const Math::Vector& step) const
{
    return static_cast<float>(step.DotProduct(Unit(axis)));
}

// Moves the item and everything ForEachMoveable reaches by the part of step that lies along the
// picked arrow. The first step picks the handle and records each item before it changes; later
// steps add to that. A locked item reports true without moving, picking or notifying.
bool Moveable::DragTranslate(const Math::Matrix& viewProjection, const Math::Point& pointer,
                             const Math::Vector& step, bool first, History::HistorySet* set, bool attached)
{
    if (IsLocked())
        return true;
    RecordingSet recording(set, first);
    Math::Matrix jaw;
    Math::Matrix jawInverse;
    if (IsLowerJawItem()) {
        jaw = GetJawModelMatrix();
        jawInverse = jaw;
        if (!jawInverse.Invert()) {
            // Both are reset together so that they still cancel out. Resetting one alone would
            // leave the other as an extra transformation in every step.
            jaw.SetIdentity();
            jawInverse.SetIdentity();
        }
    }
    Moveable* caller = this;
    // Items are recorded and moved one after another. All take handle and axis from the calling
    // item, so they move as one even if their own hit test found something else.
    ForEachMoveable([&](Moveable* x) {
        if (first)
            x->BeginTranslationDrag(viewProjection, pointer, recording.Get());
        // The calling item picked the handle (it is visited first).
        const int h = caller->activeHandle;
        const bool axis = IsAxisHandle(h);
        const Math::Vector axisVector = caller->GetAxis(h);
        const float d = axis ? ProjectOnAxis(axisVector, step) : 0.0f;
        MoveableParameters& parameters = x->GetParameters();
        if (axis) {
            if (first) {
                // The first step starts the count afresh, later ones add up: steps of 0.5 and 1.0
                // leave 1.5.
                x->dragDistance = d;
            } else {
                x->dragDistance += d;
                DistanceAlong(parameters, h) += d;
            }
        }
        // Stays the identity for an attached item or without an arrow, so the common call at the
        // end of the loop then changes neither the placement nor the centres.
        Math::Matrix m;
        if (axis) {
            const Math::Vector v = Unit(axisVector) * d;
            if (attached) {
                // The world move expressed in the support's frame: P^-1 . T(v) . P . B.
                const Math::Matrix support = x->GetSupportMatrix();
                // An attached item's centres are moved here because its m stays the identity. With
                // a real m as well they would move twice.
                parameters.centerPoints[0] += v;
                parameters.centerPoints[1] += v;
                Math::Matrix b = support;
                if (b.Invert()) {
                    b.Translate(v.x, v.y, v.z);
                    b.Multiply(support);
                    b.Multiply(parameters.supportMatrix);
                    parameters.supportMatrix = b;
                }
            } else {
                x->OnTranslated(v);
                // J^-1 . T(v) . J: the jaw's matrix J is applied after the placement, so J . A' =
                // T(v) . J . A and the item moves by v as seen in the scene. For items outside the
                // lower jaw both factors are the identity and m is plainly T(v).
                m = jawInverse;
                m.Translate(v.x, v.y, v.z);
                m.Multiply(jaw);
            }
        }
        ApplyToPlacement(x->GetParameters(), m, true);
    });
    // Committed before the notification, so whoever reacts to the change already finds the undo
    // step in the history. Left to the destructor, it would arrive afterwards.
    recording.Commit();
    NotifyModified();
    return true;
}

// Differs from DragTranslate in that the move goes straight onto the placement, without conversion
// through the jaw's matrix, and the centre points stay put.
void Moveable::DragTranslateJaw(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                const Math::Vector& step, bool first, History::HistorySet* set)
{
    if (IsLocked())
        return;
    RecordingSet recording(set, first);
    Moveable* caller = this;
    ForEachMoveable([&](Moveable* x) {
        if (first)
            x->BeginTranslationDrag(viewProjection, pointer, recording.Get());
        const int h = caller->activeHandle;
        // Leaves the lambda for this item only; the loop, the commit and the notification still
        // run.
        if (!IsAxisHandle(h))
            return;
        const Math::Vector axisVector = caller->GetAxis(h);
        const float d = ProjectOnAxis(axisVector, step);
        if (first) {
            x->dragDistance = d;
        } else {
            x->dragDistance += d;
            DistanceAlong(x->GetParameters(), h) += d;
        }
        const Math::Vector v = Unit(axisVector) * d;
        Math::Matrix m;
        m.Translate(v.x, v.y, v.z);
        ApplyToPlacement(x->GetParameters(), m, false);
    });
    recording.Commit();
    NotifyModified();
}

// Measures against the axes saved at the start of the drag, so zero and direction stay fixed while
// the item turns. The angle grows from coronal to axial on the sagittal ring, from axial to
// negative sagittal on the coronal ring, and from coronal to sagittal on the axial ring.
float Moveable::GetRingAngle(const Math::Matrix& viewProjection, const Math::Point& pointer) const
{
    const MoveableParameters& parameters = GetParameters();
    const Math::Vector& s0 = parameters.dragStartSagittalAxis;
    const Math::Vector& a0 = parameters.dragStartAxialAxis;
    const Math::Vector& k0 = parameters.dragStartCoronalAxis;
    switch (activeHandle) {
    case ManipulatorSagittalRing:
        return PointerAngle(viewProjection, pointer, GetScenePivot(), s0, k0, a0);
    case ManipulatorCoronalRing:
        return PointerAngle(viewProjection, pointer, GetScenePivot(), k0, a0, -s0);
    case ManipulatorAxialRing:
        return PointerAngle(viewProjection, pointer, GetScenePivot(), a0, k0, s0);
    default:
        return 0.0f;
    }
}

// Zero lies at the screen's right and the angle grows towards up, in the plane through the pivot
// that faces the viewer.
float Moveable::GetViewAngle(const Math::Matrix& viewProjection, const Math::Point& pointer,
                             const Math::Vector& up, const Math::Vector& right) const
{
    return PointerAngle(viewProjection, pointer, GetScenePivot(), up.CrossProduct(right), right, up);
}

namespace {

// Steps 1 and 2 of a rotation drag, shared by the item and the jaw variants: picks the
// handle and starts the angles on the first step, advances them on later ones; returns
// the ring's step angle (0 for the axis handles).
float AdvanceRotation(Moveable& item, const Math::Matrix& viewProjection, const Math::Point& pointer,
                      const Math::Vector& step, bool first)
{
    float s = 0.0f;
    if (first) {
        // Picks with rings even if an earlier Move did so without them, so the handle of the first
        // step holds for the whole drag.
        item.activeHandle = item.HitTestManipulator(viewProjection, pointer, true);
        if (IsRingHandle(item.activeHandle)) {
            MoveableParameters& parameters = item.GetParameters();
            // Must be saved before the start angle is read, because GetRingAngle measures from
            // these copies and would otherwise use those of the previous drag.
            parameters.dragStartSagittalAxis = item.sagittalAxis;
            parameters.dragStartAxialAxis = item.axialAxis;
            parameters.dragStartCoronalAxis = item.coronalAxis;
            item.startAngle = item.GetRingAngle(viewProjection, pointer);
            item.currentAngle = item.startAngle;
            item.sweptAngle = 0.0f;
        } else {
            item.startAngle = 0.0f;
            if (item.activeHandle == ManipulatorSagittalAxis)
                item.currentAngle = -step.x;
            else if (item.activeHandle == ManipulatorCoronalAxis)
                item.currentAngle = -step.y;
            else if (item.activeHandle == ManipulatorAxialAxis)
                item.currentAngle = step.z;
        }
        item.rotating = true;
        // The first step of a ring drag only sets the zero point. An axis handle does turn on the
        // first step, as the callers build that rotation from step themselves.
        return 0.0f;
    }
    if (IsRingHandle(item.activeHandle)) {
        const float a = item.GetRingAngle(viewProjection, pointer);
        // Past the start angle the pointer angle wraps to small values; keep it growing.
        item.currentAngle = item.startAngle > a ? a + 360.0f : a;
        // The total is counted from the start and the step is the difference to what was already
        // swept, so rounding does not pile up. Start 350, pointer at 355: total 5, step 5. Pointer
        // at 10: counted as 370, total 20, step 15. Going back from a start of 10 to 5 gives 365
        // and a step of 355, the same turn as -5.
        const float total = item.currentAngle - item.startAngle;
        s = total - item.sweptAngle;
        item.sweptAngle = total;
    } else if (item.activeHandle == ManipulatorSagittalAxis) {
        item.currentAngle -= step.x;
    } else if (item.activeHandle == ManipulatorCoronalAxis) {
        item.currentAngle -= step.y;
    } else if (item.activeHandle == ManipulatorAxialAxis) {
        item.currentAngle += step.z;
    }
    return s;
}

} // namespace

// Turns by the pointer's progress since the last call. Detached, every reached item turns about
// this item's pivot; attached, this item alone turns within its support. Returns the ring's step
// in degrees, which is 0 for axis handles, on the first step and when locked.
float Moveable::DragRotate(const Math::Matrix& viewProjection, const Math::Point& pointer, int,
                           const Math::Vector& step, bool first, History::HistorySet* set, bool attached)
{
    if (IsLocked())
        return 0.0f;
    RecordingSet recording(set, first);
    History::HistorySet* target = recording.Get();
    const float s = AdvanceRotation(*this, viewProjection, pointer, step, first);
    const int h = activeHandle;
    if (!attached) {
        Math::Matrix r;
        if (h == ManipulatorSagittalRing)
            r.RotateX(s);
        else if (h == ManipulatorCoronalRing)
            r.RotateY(-s);
        else if (h == ManipulatorAxialRing)
            r.RotateZ(-s);
        else
            r = AxisHandleRotation(h, step);
        Math::Matrix frame = GetHandleFrame();
        // The placement of a lower jaw item is in jaw coordinates, the handles are in the scene.
        // The jaw's rotation therefore has to act first, before the handle frame.
        if (IsLowerJawItem())
            frame.Multiply(GetJawModelRotation());
        // Computed once, before the loop, so that all items get the same matrix and keep their
        // positions relative to each other.
        const Math::Matrix m = AboutPivot(GetManipulatorPivot(), frame, r);
        ForEachMoveable([&](Moveable* x) {
            if (first)
                x->CreateHistoryCommand(target);
            ApplyToPlacement(x->GetParameters(), m, true);
        });
    } else {
        MoveableParameters& parameters = GetParameters();
        Math::Matrix g;
        if (IsRingHandle(h)) {
            // The centre as the support matrix places it, read before that matrix changes, so the
            // item turns on the spot instead of swinging around the support's origin.
            const Math::Point c = GetCenter().Transform(parameters.supportMatrix);
            Math::Vector axis = sagittalAxis;
            float angle = s;
            if (h == ManipulatorCoronalRing) {
                axis = coronalAxis;
                angle = -s;
            } else if (h == ManipulatorAxialRing) {
                axis = axialAxis;
                angle = -s;
            }
            // The ring's axis is a scene direction, while the support matrix works below the
            // support. Using the support's rotation as the frame makes the turn appear about the
            // scene axis.
            g = AboutPivot(c, GetRotationPart(GetSupportMatrix()), AxisRotation(angle, axis));
        } else {
            g = AxisHandleRotation(h, step);
        }
        // Must come before the change, so that the recorded state is the one from before the drag.
        if (first)
            CreateHistoryCommand(target);
        ApplyToSupportMatrix(GetParameters(), g);
    }
    recording.Commit();
    NotifyModified();
    return s;
}

// Variant for the jaw: the handle frame is used without the jaw's rotation, and all three rings
// turn by +s, whereas DragRotate negates the coronal and axial ones. Picking, angle count and
// recording are the same.
float Moveable::DragRotateJaw(const Math::Matrix& viewProjection, const Math::Point& pointer, int,
                              const Math::Vector& step, bool first, History::HistorySet* set)
{
    if (IsLocked())
        return 0.0f;
    RecordingSet recording(set, first);
    History::HistorySet* target = recording.Get();
    const float s = AdvanceRotation(*this, viewProjection, pointer, step, first);
    const int h = activeHandle;
    Math::Matrix r;
    if (h == ManipulatorSagittalRing)
        r.RotateX(s);
    else if (h == ManipulatorCoronalRing)
        r.RotateY(s);
    else if (h == ManipulatorAxialRing)
        r.RotateZ(s);
    else
        r = AxisHandleRotation(h, step);
    const Math::Matrix m = AboutPivot(GetManipulatorPivot(), GetHandleFrame(), r);
    ForEachMoveable([&](Moveable* x) {
        if (first)
            x->CreateHistoryCommand(target);
        ApplyToPlacement(x->GetParameters(), m, true);
    });
    recording.Commit();
    NotifyModified();
    return s;
}

// One complete turn by a given angle instead of a drag, about the handle picked earlier. Each call
// records, since there is no first step to wait for. With an axis handle or none the matrix stays
// the identity, yet the commands and notifications still go out.
bool Moveable::RotateByHandle(const float& angleReference, History::HistorySet* set, bool attached)
{
    // Read before anything is recorded: the angle may live inside this item.
    const float a = angleReference;
    RecordingSet recording(set, true);
    const int h = activeHandle;
    if (!attached) {
        Math::Matrix r;
        if (h == ManipulatorSagittalRing)
            r.RotateX(a);
        else if (h == ManipulatorCoronalRing)
            r.RotateY(-a);
        else if (h == ManipulatorAxialRing)
            r.RotateZ(-a);
        Math::Matrix frame = GetHandleFrame();
        if (IsLowerJawItem())
            frame.Multiply(GetJawModelRotation());
        const Math::Matrix m = AboutPivot(GetManipulatorPivot(), frame, r);
        ForEachMoveable([&](Moveable* x) {
            x->CreateHistoryCommand(recording.Get());
            ApplyToPlacement(x->GetParameters(), m, true);
        });
    } else {
        // The state before the turn, so that undo brings it back.
        CreateHistoryCommand(recording.Get());
        MoveableParameters& parameters = GetParameters();
        Math::Matrix bc = parameters.supportMatrix;
        // B . S: the scale acts first, then the support matrix, which gives the centre of the item
        // at its scaled size.
        bc.Multiply(parameters.scaleMatrix);
        const Math::Point c = GetCenter().Transform(bc);
        Math::Matrix g;
        if (IsRingHandle(h)) {
            Math::Vector axis = sagittalAxis;
            float angle = a;
            if (h == ManipulatorCoronalRing) {
                axis = coronalAxis;
                angle = -a;
            } else if (h == ManipulatorAxialRing) {
                axis = axialAxis;
                angle = -a;
            }
            g = AboutPivot(c, GetRotationPart(GetSupportMatrix()), AxisRotation(angle, axis));
        }
        ApplyToSupportMatrix(parameters, g);
    }
    // Records this item again after the turn, into the same set as the state before it. It has to
    // stay ahead of Commit, which gives the set away.
    CreateHistoryCommand(recording.Get());
    recording.Commit();
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
    return true;
}

// Turns all reached items by a given angle about the viewing direction through this item's pivot.
// The centre points are left unchanged. If the view has no inverse nothing turns, but the change
// is still announced.
bool Moveable::RotateInView(const Math::Matrix& view, float angle, bool record, History::HistorySet* set)
{
    if (IsLocked())
        return true;
    Math::Vector up, right;
    Math::Matrix frame;
    if (ViewFrame(view, up, right, frame)) {
        Math::Matrix r;
        // The first axis of the view frame is up x right, the line of sight, so a turn about X
        // there is a turn within the screen plane.
        r.RotateX(angle);
        const Math::Matrix m = AboutPivot(GetManipulatorPivot(), frame, r);
        RecordingSet recording(set, record);
        History::HistorySet* target = recording.Get();
        ForEachMoveable([&](Moveable* x) {
            if (record)
                x->CreateHistoryCommand(target);
            ApplyToPlacement(x->GetParameters(), m, false);
        });
    }
    NotifyModified();
    return true;
}

bool Moveable::DragRotateInView(const Math::Matrix& view, int, const Math::Point& pointer, bool first,
                                History::HistorySet* set)
{
    if (IsLocked())
        return true;
    Math::Vector up, right;
    Math::Matrix frame;
    if (!ViewFrame(view, up, right, frame)) {
        NotifyModified();
        return true;
    }
    // The start and swept angles work as in AdvanceRotation, but against the screen's directions,
    // so no handle needs to be picked.
    const float g = GetViewAngle(view, pointer, up, right);
    float step = 0.0f;
    if (first) {
        startAngle = g;
        currentAngle = g;
        rotating = true;
        sweptAngle = 0.0f;
    } else {
        currentAngle = startAngle > g ? g + 360.0f : g;
        const float total = currentAngle - startAngle;
        step = total - sweptAngle;
        sweptAngle = total;
    }
    Math::Matrix r;
    // The pointer angle grows from right towards up, while a right-handed turn about up x right
    // carries up towards right. The minus sign makes the item follow the pointer. On the first
    // call step is 0, so it records and moves nothing.
    r.RotateX(-step);
    const Math::Matrix m = AboutPivot(GetManipulatorPivot(), frame, r);
    RecordingSet recording(set, first);
    History::HistorySet* target = recording.Get();
    ForEachMoveable([&](Moveable* x) {
        if (first)
            x->CreateHistoryCommand(target);
        ApplyToPlacement(x->GetParameters(), m, false);
    });
    recording.Commit();
    NotifyModified();
    return true;
}

// Scales along the arrow that is already active; unlike the other drags it does not pick one on
// the first step, so Move has to come first.
bool Moveable::DragScale(const Math::Matrix&, const Math::Point&, const Math::Vector& step, bool record,
                         History::HistorySet* set, bool attached)
{
    if (IsLocked())
        return true;
    const int h = activeHandle;
    // Scaling follows an axis arrow only; without one the neutral factors would double
    // the item on every pointer move.
    if (!IsAxisHandle(h)) {
        NotifyModified();
        return true;
    }
    const float d = ProjectOnAxis(GetAxis(h), step);
    // A step of 2 along the axis gives (0.1, 0.1, -0.1). These are increments handed on together
    // with the handle, not finished scale factors.
    const Math::Vector factors = Math::Vector(1.0f, 1.0f, -1.0f) * (d * 0.05f);
    if (attached) {
        AddAttachmentScale(factors, h);
    } else {
        // Read once from this item, so that the whole group scales about one common point.
        const Math::Point pivot = GetManipulatorPivot();
        RecordingSet recording(set, record);
        History::HistorySet* target = recording.Get();
        ForEachMoveable([&](Moveable* x) {
            if (record)
                x->CreateHistoryCommand(target);
            x->GetParameters().AddScale(factors, pivot, h);
        });
    }
    NotifyModified();
    return true;
}

// Ends the drag but leaves the angles and distances at their last values, where they can still be
// read. With the handle cleared, DragScale does nothing until a new pick.
void Moveable::EndManipulation()
{
    translating = false;
    rotating = false;
    activeHandle = ManipulatorNone;
}

// Visits what ForEach visits and skips items that are not Moveable, for which the cast gives null.
// The drags depend on the calling item coming first, because the others use its handle.
void Moveable::ForEachMoveable(const std::function<void(Moveable*)>& f)
{
    ForEach([&](Item3D* item) {
        if (Moveable* x = dynamic_cast<Moveable*>(item))
            f(x);
    });
}

// Start of a move for one item. The history command must be made here, before the caller changes
// distances, centres or matrices, or undo would return to a state already moved.
void Moveable::BeginTranslationDrag(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                    History::HistorySet* set)
{
    activeHandle = HitTestManipulator(viewProjection, pointer, false);
    CreateHistoryCommand(set);
    translating = true;
}

} // namespace Geometry
} // namespace Mivo
