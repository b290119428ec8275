#include "brackets/bracket.h"

#include <cmath>
#include <vector>

#include "brackets/bracketcatalog.h"
#include "brackets/bracketmath.h"
#include "brackets/historycommandbracketsettings.h"
#include "brackets/nearfacewalk.h"
#include "geometry/geometryobject.h"
#include "history/historyset.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::PlaneThrough;
using BracketMath::Unit;
// A point on a plane's surface counts as on its outer side.
using BracketMath::Above;

using Math::GeometryObjectPoint;
using Math::Matrix;
using Math::Plane;
using Math::Point;
using Math::Vector;

// The bracket code turns degrees into radians with 3.1415, not with pi.
constexpr double kGluingRadiansPerDegree = 3.1415 / 180.0;

// Unit normal (c - a) x (b - a) of the plane through three points.
Vector PlaneNormal(const Point& a, const Point& b, const Point& c)
{
    return Vector(PlaneThrough(a, b, c).normal);
}

Matrix Product(Matrix a, const Matrix& b)
{
    a.Multiply(b);
    return a;
}

// The direction from centre to arm turned by the angle away from the plane of normal n,
// towards -n.
Vector Tilt(const Point& arm, const Point& centre, double radians, const Vector& n)
{
    const Vector d = Unit(arm - centre);
    const Vector h = n.GetNegated();
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    return Unit(d * c + h * s);
}

// The library torque, negated for a lingual bracket (its own flag, else the library's answer).
float SignedTorque(const Bracket& bracket)
{
    const BracketSettings& s = bracket.GetSettings();
    const float torque = GetTorkValue(s.GetLibraryID(), s.GetBracketNr(), s.GetTorkIndex());
    if (bracket.IsLingual())
        return -torque;
    return IsLingual(s.GetLibraryID(), s.GetBracketNr(), s.GetTorkIndex()) ? -torque : torque;
}

// The nearest face of the near-face list that the line from q along n meets, among faces
// facing along n. found tells whether a face that lowered the minimum has q on its outer
// side; best is the minimum over every face tested.
bool SurfaceDistance(NearFaceWalk& walk, const Point& q, const Vector& n, float& best)
{
    best = 10000.0f;
    bool found = false;
    NearFaceWalk::Corners face;
    for (int32_t index : walk.AlongLine(q, n)) {
        if (!walk.GetCorners(index, face))
            continue;
        if (n.DotProduct(face.normal) < 0.0)
            continue;
        const Point& va = face.a;
        const Point& vb = face.b;
        const Point& vc = face.c;
        if (!Above(PlaneThrough(va, vb, vb + n), q) || !Above(PlaneThrough(vb, vc, vc + n), q) ||
            !Above(PlaneThrough(vc, va, va + n), q))
            continue;
        const Plane facePlane = PlaneThrough(va, vb, vc);
        const Point hit = Math::IntersectPlaneWithLine(facePlane, q, q + n);
        const float d = q.DistanceTo(hit);
        if (d < best) {
            best = d;
            if (Above(facePlane, q))
                found = true;
        }
    }
    return found;
}

void ReadBasePoints(const BracketSettings& s, GeometryObjectPoint p[4])
{
    for (unsigned j = 0; j < 4; ++j)
        p[j] = s.GetBasePoint(j);
}

void WriteBasePoints(BracketSettings& s, const GeometryObjectPoint p[4])
{
    for (unsigned j = 0; j < 4; ++j)
        s.SetBasePoint(j, p[j]);
}

void TransformBasePoints(GeometryObjectPoint p[4], const Matrix& m)
{
    for (unsigned j = 0; j < 4; ++j)
        p[j].point = p[j].point.Transform(m);
}

} // namespace

std::vector<float> Bracket::GetRockingAngles(int bracketNr)
{
    const int group = bracketNr % 8;
    const bool rear = bracketNr >= 0 && bracketNr <= 31 && group >= 5;
    const int first = rear ? -60 : -30;
    const int step = rear ? 4 : 2;
    std::vector<float> angles;
    for (int a = first; a < -first; a += step)
        angles.push_back(static_cast<float>(a));
    return angles;
}

namespace {

// Turn by the angle about the axis through the point along the library y axis.
Matrix Rocking(const Point& c, float degrees)
{
    Matrix w;
    w.Translate(c.x, c.y, c.z);
    w.RotateY(degrees);
    w.Translate(-c.x, -c.y, -c.z);
    return w;
}

// Sum of the contact distances of one trial pose: 10 for a contact that meets no face.
struct TrialResult
{
    float sum = 0.0f;
    bool any = false;
    float minimum = 100000.0f;
    int nearest = -1;
};

TrialResult EvaluatePose(NearFaceWalk& walk, const std::vector<Point>& contacts, const Matrix& base,
                         const Matrix& baseInverse, const Matrix& pose, const GeometryObjectPoint p[4],
                         int skip0, int skip1)
{
    const Matrix contactPlacement = Product(base, pose);
    const Matrix move = Product(contactPlacement, baseInverse);
    Point b[4];
    for (unsigned j = 0; j < 4; ++j)
        b[j] = p[j].point.Transform(move);
    const Vector normal = PlaneNormal(b[1], b[0], b[3]);
    TrialResult result;
    for (int k = 0; k < static_cast<int>(contacts.size()); ++k) {
        if (k == skip0 || k == skip1)
            continue;
        const Point q = contacts[k].Transform(contactPlacement);
        float best = 0.0f;
        if (SurfaceDistance(walk, q, normal, best)) {
            result.sum += best;
            result.any = true;
            if (best < result.minimum) {
                result.minimum = best;
                result.nearest = k;
            }
        } else {
            result.sum += 10.0f;
        }
    }
    return result;
}

// The pose of a refined bracket: its four base points and the axis frame its offsets
// run along.
struct RefinedPose
{
    GeometryObjectPoint base[4];
    Point frame[3];
};

// Applies the manual values of a refined bracket to the glued pose in the object points:
// torque removed and put back about the centre, angulation, the turns about the sagittal
// and the axial direction, then the three offsets along the axis frame. Nothing is written.
RefinedPose PlaceRefined(const BracketSettings& s, float torque)
{
    const double torqueRadians = torque * kGluingRadiansPerDegree;
    GeometryObjectPoint o[4];
    for (unsigned j = 0; j < 4; ++j)
        o[j] = s.GetObjectPoint(j);
    GeometryObjectPoint p[4] = {o[0], o[1], o[2], o[3]};
    Vector n = PlaneNormal(o[3].point, o[1].point, o[0].point);
    p[3].point = o[1].point + Tilt(o[3].point, o[1].point, -torqueRadians, n);
    const Point c = p[1].point;

    n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    p[3].point = c + Tilt(p[3].point, c, torqueRadians, n);

    n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    const Vector d = Unit(p[3].point - p[1].point);
    const Vector e = Unit(p[0].point - p[1].point);
    const double alpha = -s.GetAngulation() * kGluingRadiansPerDegree;
    const Vector turned =
        Unit(d * static_cast<float>(std::cos(alpha)) + e * static_cast<float>(std::sin(alpha)));
    const Vector w = Unit(turned.CrossProduct(n.GetNegated()));
    p[3].point = c + turned;
    p[1].point = c;
    p[2].point = c - w;
    p[0].point = c + w;

    n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    const Vector sagittal =
        Tilt(p[2].point, p[1].point, -s.GetValueAroundSagittal() * kGluingRadiansPerDegree, n);
    p[2].point = c + sagittal;
    p[0].point = c - sagittal;

    n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    p[3].point = c + Tilt(p[3].point, p[1].point, -s.GetValueAroundAxial() * kGluingRadiansPerDegree, n);

    const Point a0 = p[1].point;
    const Point a1 = p[1].point + Unit(p[1].point - p[2].point) * 10.0f;
    const Point a2 = p[3].point + Unit(p[3].point - p[1].point) * 10.0f;

    n = PlaneNormal(p[3].point, p[1].point, p[0].point);
    p[3].point = c + Tilt(p[3].point, c, -torqueRadians, n);

    const Vector na = PlaneNormal(a0, a1, a2);
    const Vector shifts[3] = {na.GetNegated() * s.GetOffset(), Unit(a0 - a1) * s.GetSecondOffset(),
                              Unit(a0 - a2) * s.GetThirdOffset()};
    RefinedPose pose;
    for (unsigned j = 0; j < 4; ++j) {
        pose.base[j] = p[j];
        for (const Vector& shift : shifts)
            pose.base[j].point += shift;
    }
    pose.frame[0] = a0;
    pose.frame[1] = a1;
    pose.frame[2] = a2;
    return pose;
}

} // namespace

void Bracket::RecordSettings(History::HistorySet* set)
{
    if (set)
        set->Add(new History::Brackets::HistoryCommandBracketSettings(set, 0, this, GetSettings()));
}

void Bracket::GlueBracket(Geometry::GeometryObject* tooth, bool placeOnly)
{
    settings.SetGlued(false);
    settings.SetOnWire(true);
    if (settings.IsMidPointDefined())
        CalculatePosition(tooth, true);
    else
        CalculateSectionPosition(tooth, true, false);
    // A bracket whose placement came out on the inner side would be glued inside the crown
    // (or on its wrong face): it stays unglued, for the caller to name.
    if (placedInside)
        return;

    if (settings.IsRefined()) {
        const RefinedPose pose = PlaceRefined(settings, SignedTorque(*this));
        WriteBasePoints(settings, pose.base);
        for (unsigned j = 0; j < 3; ++j)
            settings.SetAxisFramePoint(j, pose.frame[j]);
        settings.SetGlued(true);
        return;
    }

    if (!settings.IsComplete() || !tooth)
        return;
    const int library = settings.GetLibraryID();
    const int number = settings.GetBracketNr();
    const int tork = settings.GetTorkIndex();
    Matrix base = GetBaseMatrix();
    GeometryObjectPoint p[4];
    ReadBasePoints(settings, p);
    const Vector normal = PlaneNormal(p[3].point, p[1].point, p[0].point);

    const int count = GetNOCP(library, number, tork);
    if (count <= 0)
        return;
    std::vector<Point> contacts(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetCP(library, number, tork, i, &x, &y, &z);
        contacts[i] = Point(x, y, z);
    }

    NearFaceWalk walk(*tooth, nearFaces, nearFacesFlipped);
    // The contact nearest to the surface along the base normal; a contact already on the
    // surface (distance 0) does not count.
    float pushDistance = 10000.0f;
    int firstContact = -1;
    for (int i = 0; i < count; ++i) {
        float best = 0.0f;
        if (SurfaceDistance(walk, contacts[i].Transform(base), normal, best) && best > 0.0f &&
            best < pushDistance) {
            pushDistance = best;
            firstContact = i;
        }
    }
    if (pushDistance > 9999.0f)
        return;
    const Point c = contacts[firstContact];
    for (GeometryObjectPoint& point : p)
        point.point += normal * pushDistance;
    WriteBasePoints(settings, p);
    if (placeOnly) {
        settings.SetGlued(true);
        return;
    }

    // Rock about the base's second axis through the first contact until the other contacts
    // rest best on the surface.
    base = GetBaseMatrix();
    Matrix baseInverse = base;
    baseInverse.Invert(); // a singular base stays as it is
    const std::vector<float> angles = GetRockingAngles(number);
    float bestSum = 10000.0f;
    bool valid = false;
    float rockAngle = 0.0f;
    int secondContact = -1;
    for (float angle : angles) {
        const TrialResult trial =
            EvaluatePose(walk, contacts, base, baseInverse, Rocking(c, angle), p, firstContact, -1);
        if (trial.any && trial.sum < bestSum) {
            bestSum = trial.sum;
            rockAngle = angle;
            secondContact = trial.nearest;
            valid = true;
        }
    }
    if (!valid)
        return;
    TransformBasePoints(p, Product(Product(base, Rocking(c, rockAngle)), baseInverse));
    WriteBasePoints(settings, p);

    // Hinge about the line through the two resting contacts.
    base = GetBaseMatrix();
    baseInverse = base;
    baseInverse.Invert();
    const Point m = contacts[secondContact];
    const Vector hingeNormal = PlaneNormal(c, m, Point(0.0f, 0.0f, 0.0f));
    Matrix toHinge;
    toHinge.SetFromAxes(Vector(c - m), hingeNormal);
    Matrix fromHinge = toHinge;
    // Contacts in line with the library origin leave the hinge undefined; turning about it
    // would collapse the base points, so the bracket keeps the rocked pose.
    const bool hingeDefined = fromHinge.Invert();
    auto hinge = [&](float degrees) {
        Matrix h;
        if (!hingeDefined)
            return h;
        h.Translate(m.x, m.y, m.z);
        h.Multiply(fromHinge);
        h.RotateY(degrees);
        h.Multiply(toHinge);
        h.Translate(-m.x, -m.y, -m.z);
        return h;
    };
    float hingeAngle = 0.0f;
    bestSum = 10000.0f;
    for (float angle : angles) {
        const TrialResult trial =
            EvaluatePose(walk, contacts, base, baseInverse, hinge(angle), p, firstContact, secondContact);
        if (trial.sum < bestSum) {
            bestSum = trial.sum;
            hingeAngle = angle;
        }
    }
    TransformBasePoints(p, Product(Product(base, hinge(hingeAngle)), baseInverse));
    WriteBasePoints(settings, p);
    for (unsigned j = 0; j < 4; ++j)
        settings.SetObjectPoint(j, p[j]);

    // Torque on the slot.
    GeometryObjectPoint o3 = settings.GetObjectPoint(3);
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Vector n = PlaneNormal(o3.point, o1, o0);
    const float torqueRadians = SignedTorque(*this) * 3.1415f / 180.0f;
    o3.point = o1 + Tilt(o3.point, o1, torqueRadians, n);
    settings.SetObjectPoint(3, o3);

    settings.SetGlued(true);
    settings.SetOnWire(true);
    UpdatePositionMeasures();
}

bool Bracket::ApplyRefinedValues(Geometry::GeometryObject* tooth)
{
    const int library = settings.GetLibraryID();
    const int number = settings.GetBracketNr();
    const int tork = settings.GetTorkIndex();
    const int count = GetNOCP(library, number, tork);
    if (!settings.IsRefined())
        return false;
    // The axis frame and the glued flag stay as gluing left them.
    WriteBasePoints(settings, PlaceRefined(settings, SignedTorque(*this)).base);
    if (count < 1)
        return true;

    const Matrix base = GetBaseMatrix();
    const Vector normal = PlaneNormal(settings.GetBasePoint(3).point, settings.GetBasePoint(1).point,
                                      settings.GetBasePoint(0).point);
    for (int i = 0; i < count && tooth; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetCP(library, number, tork, i, &x, &y, &z);
        Point hit;
        float distance = 0.0f;
        // A contact inside the tooth or closer than this to its surface rejects the pose.
        if (ProjectOnNearFaces(tooth, Point(x, y, z).Transform(base), normal, hit, distance, false) &&
            distance < 0.01f)
            return false;
    }
    return true;
}

void Bracket::RepositionAndGlue(Geometry::GeometryObject* tooth, double value, bool record,
                                History::HistorySet* set, bool)
{
    if (!settings.IsComplete() || !tooth)
        return;
    Reposition(tooth, value, record, set);
    GlueBracket(tooth, false);
    UpdatePositionMeasures();
}

void Bracket::UpdatePositionMeasures()
{
    const Point x = contourEnds[contourEndIndex == 1 ? 1 : 0];
    const Point k = surfacePoint;
    const Point m0 = settings.GetMidPoint(0);
    const Point m1 = settings.GetMidPoint(1);
    const Point p0 = settings.GetBasePoint(0).point;
    const Point p1 = settings.GetBasePoint(1).point;
    const Point p2 = settings.GetBasePoint(2).point;
    const Point p3 = settings.GetBasePoint(3).point;
    const Point o1 = settings.GetObjectPoint(1).point;

    const Plane across = PlaneThrough(p0, p1, p1 + Vector(p1 - p2).CrossProduct(p1 - p3));
    Plane alongAxis;
    Math::SetPlaneFromPointAndNormal(alongAxis, x, Vector(m1 - m0));
    Plane horizontal;
    Math::SetPlaneFromPointAndNormal(horizontal, p1, Vector(0.0f, 0.0f, 1.0f));

    positionMeasures[0] = o1.DistanceTo(x);
    positionMeasures[1] = k.DistanceTo(x);
    positionMeasures[2] = static_cast<float>(Math::GetPlanePointDistance(across, x));
    positionMeasures[3] = 0.0f;
    positionMeasures[4] = static_cast<float>(Math::GetPlanePointDistance(alongAxis, o1));
    positionMeasures[5] = static_cast<float>(Math::GetPlanePointDistance(alongAxis, k));
    positionMeasures[6] = static_cast<float>(Math::GetPlanePointDistance(horizontal, x));

    // Where the axis segment M0-M1 crosses the plane across the base.
    const Vector na(across.normal);
    const Vector axis(m1 - m0);
    const double f = -na.DotProduct(m0 - p1) / na.DotProduct(axis);
    if (f >= 0.0 && f <= 1.0)
        positionMeasures[3] =
            static_cast<float>(Math::GetPlanePointDistance(alongAxis, m0 + axis * static_cast<float>(f)));
}

} // namespace Brackets
} // namespace Mivo
