// Seating the motion appliance on its tooth: the head pressed onto the crown, two turns for
// the best rest, the alignment with the canine's bracket and the sweep of the arm.
#include "brackets/bracketitems.h"
#include "brackets/motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "brackets/bracket.h"
#include "brackets/bracketmath.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historyset.h"
#include "math/angleatvertex.h"
#include "math/vector.h"
#include "utils/log.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Above;
using BracketMath::PlaneAt;
using BracketMath::PlaneThrough;
using BracketMath::Unit;
using Math::GeometryObjectPoint;
using Math::Matrix;
using Math::Plane;
using Math::Point;
using Math::Vector;

constexpr double kMotionGluingRadiansPerDegree = 3.1415 / 180.0;

// The order of the points sets the sign of the normal. The callers pass base points 3, 1, 0 or 1,
// 0, 3, which is the same cycle and so the same sense; swapping two of them would press away from
// the crown.
Vector PressDirection(const Point& a, const Point& b, const Point& c)
{
    return Vector(PlaneThrough(a, b, c).normal);
}

// Turn by the angle about the y axis through c.
Matrix TurnAbout(const Point& c, float degrees)
{
    // The last factor acts first: c goes to the origin, the turn is made there and c goes back, so
    // c itself does not move.
    Matrix m;
    m.Translate(c.x, c.y, c.z);
    m.RotateY(degrees);
    m.Translate(-c.x, -c.y, -c.z);
    return m;
}

// Turn by the angle about the line through z whose direction k takes to the y axis.
Matrix TurnAboutLine(const Point& z, const Matrix& k, const Matrix& kInverse, float degrees)
{
    Matrix m;
    m.Translate(z.x, z.y, z.z);
    m.Multiply(kInverse);
    m.RotateY(degrees);
    m.Multiply(k);
    m.Translate(-z.x, -z.y, -z.z);
    return m;
}

// The base point moved into the appliance's coordinates, turned there and moved back.
Point TurnedInFrame(const Point& p, const Matrix& frameInverse, const Matrix& turn, const Matrix& frame)
{
    return p.Transform(frameInverse).Transform(turn).Transform(frame);
}

bool IsFinite(const Point& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

} // namespace

// Looks for the face nearest to w on the line through w along r, in the listed faces or, with a
// null list, in the whole mesh. best is both the limit on entry and the result, so a caller can
// carry it from mesh to mesh. The line runs both ways from w; whether w lies outside a face is
// decided by the side of its plane. Callers read best only after a true result.
bool Motion::FindSurfaceAlong(const Point& w, const Vector& r, const Geometry::GeometryObject& mesh,
                              const std::vector<uint32_t>* faces, bool signedMode, float& best)
{
    bool hit = false;
    const Geometry::Vertex* vertices = mesh.GetVertices();
    const Geometry::Face* all = mesh.GetFaces();
    const uint32_t faceCount = mesh.GetFaceCount();
    const uint32_t vertexCount = mesh.GetVertexCount();
    const size_t count = faces ? faces->size() : faceCount;
    for (size_t k = 0; k < count; ++k) {
        const uint32_t index = faces ? (*faces)[k] : static_cast<uint32_t>(k);
        // Indices that do not fit the mesh are passed over, so a list made for other faces loses
        // hits but reads nothing out of range.
        if (index >= faceCount)
            continue;
        const Geometry::Face& face = all[index];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            continue;
        if (r.DotProduct(face.normal) < 0.0)
            continue;
        const Point& va = vertices[face.a].position;
        const Point& vb = vertices[face.b].position;
        const Point& vc = vertices[face.c].position;
        // Each of these planes holds one edge and runs parallel to r. Above all three, w lies
        // inside the prism swept by the triangle along r, so the line through w passes through the
        // triangle.
        if (!Above(PlaneThrough(va, vb, vb + r), w) || !Above(PlaneThrough(vb, vc, vc + r), w) ||
            !Above(PlaneThrough(vc, va, va + r), w))
            continue;
        const Plane facePlane = PlaneThrough(va, vb, vc);
        const Point x = Math::IntersectPlaneWithLine(facePlane, w, w + r);
        const float delta = w.DistanceTo(x);
        if (delta < best) {
            const bool outside = Above(facePlane, w);
            // Inside counts as negative. With best at 10000, a face at 2 seen from outside gives 2
            // and then one at 1 seen from inside gives -1. After that no face can win, since delta
            // is not below 0, so the negative result stands for the remaining faces and meshes.
            if (signedMode) {
                best = outside ? delta : -delta;
                hit = true;
            } else {
                // Here best shrinks for a face on either side, but only one that has w outside
                // makes the result true.
                best = delta;
                if (outside)
                    hit = true;
            }
        }
    }
    return hit;
}

// Measures from the arm as it would be drawn with the current settings, head matrix first and then
// the arm angles. Without critical points the head's origin stands in for the arm's end.
float Motion::ArmEndDistance(const Point& target) const
{
    Matrix arm = GetHeadMatrix();
    arm.RotateZ(settings.GetArmAngleZ());
    arm.RotateX(settings.GetArmAngleX());
    const Point head = Point(0.0f, 0.0f, 0.0f).Transform(GetHeadMatrix());
    // The arm's end: its critical point farthest from the head.
    Point end = head;
    // Starts below 0 so that the first point is taken even when it coincides with the head's
    // origin.
    float reach = -1.0f;
    for (const Point& point : GetArmCriticalPoints()) {
        const Point w = point.Transform(arm);
        const float d = w.DistanceTo(head);
        if (d > reach) {
            reach = d;
            end = w;
        }
    }
    return end.DistanceTo(target);
}

// Works in a fixed order: frame, press along the normal, two turns, then either the canine
// alignment, which calls this method again, or the arm sweep. Each step starts from the base
// points the one before has stored. The quick mode stops after the press.
void Motion::GlueBracket(Geometry::GeometryObject* tooth, bool quick, bool passOn)
{
    // Cleared first, so each early return below leaves the appliance unglued; the alignment relies
    // on this to drop angles that cannot be seated.
    settings.SetGlued(false);
    settings.RestoreOnWire(false);
    if (settings.IsMidPointDefined())
        CalculatePositionFromMidPoints(tooth, true);
    else
        CalculatePosition(tooth, true, false);
    if (!settings.IsComplete() || !tooth)
        return;

    GeometryObjectPoint base[4];
    for (unsigned k = 0; k < 4; ++k)
        base[k] = settings.GetBasePoint(k);
    // A frame that collapsed (coincident tooth or handle points) has no direction to press in.
    for (unsigned k = 0; k < 4; ++k)
        if (!IsFinite(base[k].point))
            return;
    Matrix m = GetHeadMatrix();
    Vector r = PressDirection(base[3].point, base[1].point, base[0].point);
    // Finite points can still lie on one line, which the check above does not notice, so the
    // direction is tested as well.
    if (r.Length() == 0.0f)
        return;
    const std::vector<Point> cp = GetHeadCriticalPoints();

    // Press: the head point that meets the crown first.
    float best = 10000.0f;
    int iE = -1;
    Point e;
    for (size_t i = 0; i < cp.size(); ++i) {
        const Point w = cp[i].Transform(m);
        float delta = 10000.0f;
        const bool hit = FindSurfaceAlong(w, r, *tooth, &CandidateFaces, false, delta);
        // Head points that already touch or do not meet the crown from outside give no press
        // distance.
        if (hit && delta > 0.0f && delta < best) {
            best = delta;
            iE = static_cast<int>(i);
            // Kept in the head's own coordinates, because the turns below are made there before
            // the head matrix is applied.
            e = cp[i];
        }
    }
    if (best > 9999.0f || iE < 0)
        return;
    for (unsigned k = 0; k < 4; ++k) {
        // All four points move by the same vector, so the frame keeps its shape. With head points
        // 1.2, 0.8 and 2.0 from the crown the shift is 0.8 and the second one touches.
        base[k].point = base[k].point + r * best;
        settings.SetBasePoint(k, base[k]);
    }

    // Enough for a preview of the position: the object points, the wire flag and a pending canine
    // alignment are left as they are, and in the lower jaw the arm angle too.
    if (quick) {
        if (settings.IsUpperJaw())
            settings.SetArmAngleZ(settings.IsRightSide() ? 30.0f : -30.0f);
        settings.SetGlued(true);
        return;
    }

    // First turn, about the head's y axis through the contact point.
    m = GetHeadMatrix();
    Matrix mInverse = m;
    mInverse.Invert();
    float bestSum = 10000.0f;
    float bestAngle = 0.0f;
    bool firstTurnFound = false;
    Point z;
    int iZ = 0;
    // Tries the 60 whole degrees from -30 to 29. Of equal sums the first is kept, as the
    // comparison below is strict.
    for (int angle = -30; angle < 30; ++angle) {
        const Matrix turn = TurnAbout(e, static_cast<float>(angle));
        Point b[4];
        for (unsigned k = 0; k < 4; ++k)
            b[k] = TurnedInFrame(base[k].point, mInverse, turn, m);
        // The press direction turns with the head, so it is taken again from the turned points for
        // each angle.
        const Vector rt = PressDirection(b[1], b[0], b[3]);
        Matrix placed = m;
        placed.Multiply(turn);
        float sum = 0.0f;
        float minimum = 100000.0f;
        Point minPoint;
        int minIndex = 0;
        for (size_t i = 0; i < cp.size(); ++i) {
            // The contact point lies on the turning axis and stays where it is at each angle, so
            // it says nothing about the fit.
            if (static_cast<int>(i) == iE)
                continue;
            const Point w = cp[i].Transform(placed);
            float delta = 10000.0f;
            if (FindSurfaceAlong(w, rt, *tooth, &CandidateFaces, false, delta)) {
                sum += delta;
                if (delta < minimum) {
                    minimum = delta;
                    minPoint = cp[i];
                    minIndex = static_cast<int>(i);
                }
            } else {
                // A point that misses the crown costs a fixed 10. Distances of 0.5 and 0.3 with
                // one miss add up to 10.8 and lose to three hits at 1.0 each, so angles that keep
                // the head over the crown are preferred.
                sum += 10.0f;
            }
        }
        if (sum < bestSum) {
            bestSum = sum;
            bestAngle = static_cast<float>(angle);
            // The point closest to the crown at the best angle becomes the second contact, and
            // with e it fixes the axis of the second turn.
            z = minPoint;
            iZ = minIndex;
            firstTurnFound = true;
        }
    }
    {
        const Matrix turn = TurnAbout(e, bestAngle);
        for (unsigned k = 0; k < 4; ++k) {
            base[k].point = TurnedInFrame(base[k].point, mInverse, turn, m);
            // Stored before the second turn, which reads the head matrix afresh and needs the
            // turned position.
            settings.SetBasePoint(k, base[k]);
        }
    }

    // Second turn, about the line through the two contact points. Without a second contact
    // (no first-turn angle counted) or with a degenerate line there is nothing to turn about.
    if (firstTurnFound) {
        m = GetHeadMatrix();
        mInverse = m;
        mInverse.Invert();
        // The normal of a plane that holds both contact points is at right angles to the line
        // between them, which gives SetFromAxes a second axis. If the two points and the origin
        // lie on one line there is no such plane.
        const Plane pe = PlaneThrough(e, z, Point(0.0f, 0.0f, 0.0f));
        const Vector a(e - z);
        const Vector bn(pe.normal);
        Matrix k;
        k.SetFromAxes(a, bn);
        Matrix kInverse = k;
        if (kInverse.Invert()) {
            float bestSum2 = 10000.0f;
            float bestAngle2 = 0.0f;
            for (int angle = -30; angle < 30; ++angle) {
                const Matrix turn = TurnAboutLine(z, k, kInverse, static_cast<float>(angle));
                Point b[4];
                for (unsigned j = 0; j < 4; ++j)
                    b[j] = TurnedInFrame(base[j].point, mInverse, turn, m);
                const Vector rt = PressDirection(b[1], b[0], b[3]);
                Matrix placed = m;
                placed.Multiply(turn);
                float sum = 0.0f;
                for (size_t i = 0; i < cp.size(); ++i) {
                    // Both contact points lie on this axis, so the turn cannot change their
                    // distance.
                    if (static_cast<int>(i) == iE || static_cast<int>(i) == iZ)
                        continue;
                    const Point w = cp[i].Transform(placed);
                    float delta = 10000.0f;
                    if (FindSurfaceAlong(w, rt, *tooth, &CandidateFaces, false, delta))
                        sum += delta;
                    else
                        sum += 10.0f;
                }
                if (sum < bestSum2) {
                    bestSum2 = sum;
                    bestAngle2 = static_cast<float>(angle);
                }
            }
            const Matrix turn = TurnAboutLine(z, k, kInverse, bestAngle2);
            for (unsigned j = 0; j < 4; ++j) {
                base[j].point = TurnedInFrame(base[j].point, mInverse, turn, m);
                settings.SetBasePoint(j, base[j]);
            }
        }
    }
    for (unsigned j = 0; j < 4; ++j)
        settings.SetObjectPoint(j, base[j]);

    const Point o0 = base[0].point;
    const Point o1 = base[1].point;
    const Point o3 = base[3].point;
    // Taken again because the turns have tilted the head; the arm sweep below measures along this
    // direction.
    r = PressDirection(o3, o1, o0);
    const Vector a3 = Unit(o3 - o1);

    if (AlignWithCanine) {
        const int32_t canineIndex = settings.GetToothIndex() - 3;
        Bracket* bracket = owner ? Brackets::ItemsOf(owner).GetToothBracketByIndex(canineIndex) : nullptr;
        if (bracket) {
            // The canine bracket is re-seated for the measurement only: not an undo step.
            std::unique_ptr<History::HistorySet> hs(new (std::nothrow) History::HistorySet());
            bracket->RepositionAndGlue(owner->GetToothObject(canineIndex), 4.0, true, hs.get(), false);
            hs.reset();
            const Point p = bracket->surfacePoint;
            const float s = static_cast<float>(settings.GetBracketNr());
            const Vector l1 = Unit(o1 - o3) * s;
            const Vector l2 = Unit(o0 - o1) * s;
            const Plane pm = PlaneAt(o1, l1.CrossProduct(l2));
            // The reference direction is along l2 for upper right and lower left, and against it
            // for upper left and lower right.
            const double c = settings.IsUpperJaw() != settings.IsRightSide() ? 180.0 : 0.0;
            const double rc = c * 3.1415 / 180.0;
            const Point q =
                o1 + l1 * static_cast<float>(std::sin(rc)) + l2 * static_cast<float>(std::cos(rc));
            // All three points are first brought into the plane through o1, so how far the
            // canine's surface point lies off that plane does not enter the angle.
            const float alpha = static_cast<float>(Math::AngleAtVertex(
                pm.ProjectPointOnPlane(q), pm.ProjectPointOnPlane(o1), pm.ProjectPointOnPlane(p)));
            Utils::Log("%g", static_cast<double>(alpha));
            settings.SetAngulation(settings.IsRightSide() ? -alpha : alpha);
            settings.SetArmAngleX(0.0f);
            // Must be cleared before the calls of GlueBracket below; each of them would otherwise
            // start the alignment again and the recursion would not end.
            AlignWithCanine = false;
            // Which way round the angle turns the arm rests on the handedness of the jaw's
            // frame (a mirrored scan turns it the other way): of the turns that lay the arm
            // along the line to the canine, the one whose arm end comes nearest the canine's
            // bracket is kept, so that the arm runs forwards on every side.
            const float rule = settings.GetAngulation();
            float best = rule;
            float bestDistance = std::numeric_limits<float>::max();
            // For a rule of 30 the candidates are 30, -30, 150 and -150: both senses of the turn
            // and the opposite direction of each.
            for (const float candidate : {rule, -rule, 180.0f - rule, rule - 180.0f}) {
                settings.SetAngulation(candidate);
                settings.SetArmAngleX(0.0f);
                // A full seating with its own arm sweep, since the distance is measured at the arm
                // angle the sweep settles on.
                GlueBracket(tooth, false, passOn);
                if (!settings.IsGlued())
                    continue;
                const float distance = ArmEndDistance(p);
                // The margin keeps the earlier candidate when two are practically equal, so the
                // rule itself wins a tie.
                if (distance < bestDistance - 1e-3f) {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            // The settings still hold the last candidate tried. If none could be seated, best is
            // the rule's angle.
            settings.SetAngulation(best);
            settings.SetArmAngleX(0.0f);
        }
        // Also reached when there is no canine bracket; the appliance is then seated at the
        // angulation it had. The call below goes past this block and on to the sweep.
        AlignWithCanine = false;
        GlueBracket(tooth, false, passOn);
        return;
    }

    // Arm sweep: the first arm angle at which every arm point meets the jaw from outside.
    const std::vector<Point> ap = GetArmCriticalPoints();
    // Both jaws sweep alike by side: 90 angles of 0.5 degrees from -15 towards 30 on the
    // right, from 15 towards -30 on the left.
    const bool right = settings.IsRightSide();
    // The fallback, kept when the arm has no critical points or no angle of the sweep is accepted.
    settings.SetArmAngleZ(right ? 30.0f : -30.0f);
    if (!ap.empty()) {
        std::vector<const Geometry::GeometryObject*> jaw;
        if (owner) {
            const int32_t index = settings.GetToothIndex();
            const bool upper = index >= 0 && index <= 15;
            for (const Geometry::GeometryObject* object : owner->GetGeometryObjects()) {
                if (!object)
                    continue;
                const int32_t code = object->GetType();
                using T = Geometry::GeometryObjectTypes;
                // Only the bone, base, teeth and attachments of the appliance's own jaw can stop
                // the arm. Without an owner the list stays empty, nothing is hit and the fallback
                // angle remains.
                const bool belongs =
                    upper
                        ? T::IsUpperJawObject(code) &&
                              (T::IsMaxilla(code) || T::IsToothOrAttachment(code) || T::IsMaxillaBase(code))
                        : T::IsLowerJawObject(code) && (T::IsMandible(code) || T::IsToothOrAttachment(code) ||
                                                        T::IsMandibleBase(code));
                if (belongs)
                    jaw.push_back(object);
            }
        }
        const Matrix head = GetHeadMatrix();
        const float start = right ? -15.0f : 15.0f;
        const float step = right ? 0.5f : -0.5f;
        // On the right the last angle tried is -15 + 89 * 0.5 = 29.5, so 30 itself comes only from
        // the fallback.
        for (int n = 0; n < 90; ++n) {
            const float h = start + step * static_cast<float>(n);
            Matrix arm;
            arm.RotateZ(h);
            arm.RotateX(settings.GetArmAngleX());
            float v = 10000.0f;
            bool rejected = false;
            for (const Point& point : ap) {
                const Point w = point.Transform(arm).Transform(head);
                // Shared by all objects of the jaw, so it ends as the nearest distance over the
                // whole jaw, or as a negative one that no later object can replace.
                float distance = 10000.0f;
                bool hit = false;
                for (const Geometry::GeometryObject* object : jaw)
                    if (FindSurfaceAlong(w, r, *object, nullptr, true, distance))
                        hit = true;
                if (hit) {
                    // One arm point inside the jaw is enough to drop the angle, and the remaining
                    // points need no test.
                    if (distance < 0.0f) {
                        rejected = true;
                        break;
                    }
                    v = std::min(v, distance);
                }
            }
            // Needs at least one arm point over the jaw and none inside; points that meet nothing
            // do not count. With 0.4, a miss and 1.1, v is 0.4 and the angle is taken. The sweep
            // stops at the first such angle, not at the closest fit.
            if (!rejected && v < 10000.0f) {
                settings.SetArmAngleZ(h);
                break;
            }
        }
    }
    Utils::Log("New best angle %g", static_cast<double>(settings.GetArmAngleZ()));

    GeometryObjectPoint third = settings.GetObjectPoint(3);
    // Puts object point 3 exactly one unit from o1 along the direction the head was seated in.
    third.point = o1 + a3;
    settings.SetObjectPoint(3, third);
    // Set only here and in the quick mode, after the position is complete, because Draw shows head
    // and arm as soon as it is on.
    settings.SetGlued(true);
    settings.SetOnWire(true);
}

} // namespace Brackets
} // namespace Mivo
