// Seating an attachment on its tooth, and re-gluing a tooth's bracket.
//
// The attachment's placement is held in its own bracket record: four base points on the
// tooth from which the base matrix is built. Fitting pushes the catalogue shape along the
// tooth-facing normal until its nearest critical point touches the tooth, then turns it
// about that contact and about the line through the first two contacts to where the
// remaining critical points lie closest to the tooth.
#include "geometry/geometry.h"

#include <vector>

#include "brackets/attachmentcatalog.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

// Best distances start here; a contact exists only when the best ends at most at kNoContact.
constexpr float kNoDistance = 10000.0f;
constexpr float kNoContact = 9999.0f;
// Added to an angle's sum for a critical point whose cast meets nothing.
constexpr float kMissPenalty = 10.0f;
// Both turning searches: -90, -88, ..., 88 degrees.
constexpr int kSearchSteps = 90;
constexpr float kSearchStart = -90.0f;
constexpr float kSearchStep = 2.0f;

Math::Vector Unit(const Math::Vector& v)
{
    Math::Vector u = v;
    u.Normalize();
    return u;
}

// Unit normal of the plane through a, b, c with the normal (c - a) x (b - a).
Math::Vector PlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    return Unit(Math::Vector(c - a).CrossProduct(Math::Vector(b - a)));
}

Math::Matrix Product(const Math::Matrix& a, const Math::Matrix& b)
{
    Math::Matrix m = a;
    m.Multiply(b);
    return m;
}

Math::Matrix Translation(const Math::Point& p)
{
    Math::Matrix m;
    m.Translate(p.x, p.y, p.z);
    return m;
}

Math::Matrix RotationY(float degrees)
{
    Math::Matrix m;
    m.RotateY(degrees);
    return m;
}

Math::Matrix Inverse(const Math::Matrix& m)
{
    Math::Matrix inverse = m;
    if (!inverse.Invert())
        inverse.SetIdentity();
    return inverse;
}

Math::Point BasePoint(const Brackets::Bracket& record, unsigned i)
{
    return record.GetSettings().GetBasePoint(i).point;
}

// The normal of the plane through base points 1, 0 and 3, each carried by m.
Math::Vector MovedBaseNormal(const Brackets::Bracket& record, const Math::Matrix& m)
{
    return PlaneNormal(BasePoint(record, 1).Transform(m), BasePoint(record, 0).Transform(m),
                       BasePoint(record, 3).Transform(m));
}

// Carries the four base points by m; with alsoObjectPoints each moved point is stored as
// the object point too.
void MoveBasePoints(Brackets::Bracket& record, const Math::Matrix& m, bool alsoObjectPoints)
{
    Brackets::BracketSettings& s = record.GetSettings();
    for (unsigned i = 0; i < 4; ++i) {
        Math::GeometryObjectPoint p = s.GetBasePoint(i);
        p.point = p.point.Transform(m);
        s.SetBasePoint(i, p);
        if (alsoObjectPoints)
            s.SetObjectPoint(i, p);
    }
}

// The result of one turning search: the kept angle, or none.
struct TurnSearch
{
    bool found = false;
    float angle = 0.0f;
    int secondContact = -1;
};

} // namespace

void Geometry::FitAttachmentOnTooth(GeometryObject* tooth, GeometryObject* attachment, bool copy, bool store,
                                    bool noTurn)
{
    if (!tooth || !attachment)
        return;
    Brackets::Bracket* toothRecord = GetBracketOfType(tooth->GetType());
    if (!toothRecord)
        return;
    Brackets::Bracket& record = attachment->GetParameters().appliance;
    // 1. and 2. The record, placed on the tooth.
    if (copy && &record != toothRecord)
        record = *toothRecord;
    if (record.GetSettings().IsMidPointDefined())
        record.CalculatePosition(tooth, true);
    else
        record.CalculateSectionPosition(tooth, true, false);

    // 3. Only a record with all four tooth points places anything.
    if (!record.GetSettings().IsComplete())
        return;
    const Math::Vector normal = MovedBaseNormal(record, Math::Matrix());
    const int library = record.GetSettings().GetLibraryID();
    const int shape = record.GetSettings().GetBracketNr();
    std::vector<Math::Point> critical;
    const int count = Brackets::A_GetNOCP(library, shape);
    for (int i = 0; i < count; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        Brackets::A_GetCP(library, shape, i, &x, &y, &z);
        critical.emplace_back(x, y, z);
    }

    // 4. The first contact: the critical point nearest to the tooth along the normal.
    Math::Matrix g = record.GetBaseMatrix();
    float best = kNoDistance;
    int first = -1;
    for (size_t i = 0; i < critical.size(); ++i) {
        Math::Point hit;
        float distance = kNoDistance;
        if (!record.CastOntoTooth(tooth, critical[i].Transform(g), normal, hit, distance, true))
            continue;
        if (distance > 0.0f && distance < best) {
            best = distance;
            first = static_cast<int>(i);
        }
    }
    if (best > kNoContact || first < 0)
        return;

    // 5. Pushed onto the tooth.
    MoveBasePoints(record, Translation(Math::Point(normal.x * best, normal.y * best, normal.z * best)),
                   false);
    if (noTurn)
        return;

    const Math::Point c0 = critical[size_t(first)];
    // Sum of the cast distances of every critical point but the skipped ones after moving
    // the shape by m (shape coordinates); the nearest is the angle's contact.
    auto castSum = [&](const Math::Matrix& base, const Math::Matrix& m, int skipA, int skipB, bool* met,
                       int* nearest) {
        const Math::Matrix placed = Product(base, m);
        const Math::Vector n = MovedBaseNormal(record, Product(placed, Inverse(base)));
        float sum = 0.0f;
        float nearestDistance = kNoDistance;
        for (size_t i = 0; i < critical.size(); ++i) {
            if (static_cast<int>(i) == skipA || static_cast<int>(i) == skipB)
                continue;
            Math::Point hit;
            float distance = kNoDistance;
            if (record.CastOntoTooth(tooth, critical[i].Transform(placed), n, hit, distance, true)) {
                *met = true;
                sum += distance;
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    *nearest = static_cast<int>(i);
                }
            } else {
                sum += kMissPenalty;
            }
        }
        return sum;
    };

    // 7. First turning, about the base's Y axis through the first contact.
    g = record.GetBaseMatrix();
    Math::Matrix f = Inverse(g);
    auto aboutContact = [&](float angle) {
        return Product(Product(Translation(c0), RotationY(angle)),
                       Translation(Math::Point(-c0.x, -c0.y, -c0.z)));
    };
    TurnSearch turn;
    float bestSum = kNoDistance;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float angle = kSearchStart + kSearchStep * static_cast<float>(step);
        bool met = false;
        int nearest = -1;
        const float sum = castSum(g, aboutContact(angle), first, -1, &met, &nearest);
        if (met && sum < bestSum) {
            bestSum = sum;
            turn.found = true;
            turn.angle = angle;
            turn.secondContact = nearest;
        }
    }
    Math::Matrix finalMove = Product(g, f); // identity: no turn kept
    if (turn.found && turn.secondContact >= 0) {
        // 8. The first turn applied; the frame of the second turn about the line c1-c0.
        MoveBasePoints(record, Product(Product(g, aboutContact(turn.angle)), f), false);
        g = record.GetBaseMatrix();
        f = Inverse(g);
        const Math::Point c1 = critical[size_t(turn.secondContact)];
        const Math::Vector side = PlaneNormal(c0, c1, Math::Point(0.0f, 0.0f, 0.0f));
        const Math::Point m(c1.x + side.x, c1.y + side.y, c1.z + side.z);
        Math::Matrix u;
        u.SetFromAxes(Math::Vector(c0 - c1), Math::Vector(m - c1));
        const Math::Matrix v = Inverse(u);
        auto aboutLine = [&](float angle) {
            Math::Matrix w = Translation(c1);
            w.Multiply(v);
            w.Multiply(RotationY(angle));
            w.Multiply(u);
            w.Multiply(Translation(Math::Point(-c1.x, -c1.y, -c1.z)));
            return w;
        };
        // 9. Second turning.
        float secondAngle = 0.0f;
        float secondBest = kNoDistance;
        for (int step = 0; step < kSearchSteps; ++step) {
            const float angle = kSearchStart + kSearchStep * static_cast<float>(step);
            bool met = false;
            int nearest = -1;
            const float sum = castSum(g, aboutLine(angle), first, turn.secondContact, &met, &nearest);
            if (sum < secondBest) {
                secondBest = sum;
                secondAngle = angle;
            }
        }
        finalMove = Product(Product(g, aboutLine(secondAngle)), f);
    }
    // 10. The final turn; the object points follow, point 3 one millimetre from point 1.
    MoveBasePoints(record, finalMove, true);
    Brackets::BracketSettings& s = record.GetSettings();
    Math::GeometryObjectPoint third = s.GetObjectPoint(3);
    const Math::Point one = s.GetObjectPoint(1).point;
    const Math::Vector toward = Unit(Math::Vector(third.point - one));
    third.point = Math::Point(one.x + toward.x, one.y + toward.y, one.z + toward.z);
    s.SetObjectPoint(3, third);
    if (store)
        for (int i = 0; i < 4; ++i)
            s.SetPlanePoint(s.GetObjectPoint(unsigned(i)), i);
    attachment->SetMatrix(record.GetBaseMatrix());
}

void Geometry::RepositionBracket(int tooth, double value, int option)
{
    GeometryObject* object = GetToothObject(tooth);
    if (object && object->IsVisible()) {
        // Looked up without inserting: readers of the map expect a bracket in every entry.
        const auto found = brackets.find(tooth);
        if (found != brackets.end() && found->second)
            found->second->RepositionAndGlue(object, value, option != 0, nullptr, true);
    }
    Changed1();
    Changed0();
    Modified();
}

void Geometry::RepositionMotion(int tooth, double value, int option)
{
    GeometryObject* object = GetToothObject(tooth);
    if (object && object->IsVisible()) {
        const auto found = motions.find(tooth);
        if (found != motions.end() && found->second)
            found->second->RepositionAndGlue(object, value, option, nullptr, true);
    }
    Changed1();
    Changed0();
    Modified();
}

void Geometry::ShowMotionTab(bool shown)
{
    motionTabVisible = shown ? 1 : 0;
}

void Geometry::SetActiveMotionAngulation(float degrees, bool record)
{
    const auto found = motions.find(parameters.activeMotion);
    if (found == motions.end() || !found->second)
        return;
    found->second->SetAngulationAndGlue(GetToothObject(parameters.activeMotion), degrees, record);
}

void Geometry::SetActiveMotionNr(int number)
{
    const auto found = motions.find(parameters.activeMotion);
    if (found == motions.end() || !found->second)
        return;
    found->second->SetLengthAndGlue(number, GetToothObject(parameters.activeMotion));
    Changed0();
    Changed1();
    Modified();
}

} // namespace Geometry
} // namespace Mivo
