// Seating an attachment on its tooth.
//
// The attachment's placement is held in its own bracket record: four base points on the
// tooth from which the base matrix is built. Fitting pushes the catalogue shape along the
// tooth-facing normal until its nearest critical point touches the tooth, then turns it
// about that contact and about the line through the first two contacts to where the
// remaining critical points lie closest to the tooth.
#include "brackets/attachmentfit.h"

#include <vector>

#include "brackets/attachmentcatalog.h"
#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using Geometry::GeometryObject;

// Best distances start here; a contact exists only when the best ends at most at kNoContact.
constexpr float kFitNoDistance = 10000.0f;
constexpr float kFitNoContact = 9999.0f;
// Added to an angle's sum for a critical point whose cast meets nothing.
constexpr float kFitMissPenalty = 10.0f;
// Both turning searches: -90, -88, ..., 88 degrees.
constexpr int kFitSearchSteps = 90;
constexpr float kFitSearchStart = -90.0f;
constexpr float kFitSearchStep = 2.0f;

Math::Vector FitUnit(const Math::Vector& v)
{
    Math::Vector u = v;
    u.Normalize();
    return u;
}

// Unit normal of the plane through a, b, c with the normal (c - a) x (b - a).
Math::Vector FitPlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    return FitUnit(Math::Vector(c - a).CrossProduct(Math::Vector(b - a)));
}

Math::Matrix FitProduct(const Math::Matrix& a, const Math::Matrix& b)
{
    Math::Matrix m = a;
    m.Multiply(b);
    return m;
}

Math::Matrix FitTranslation(const Math::Point& p)
{
    Math::Matrix m;
    m.Translate(p.x, p.y, p.z);
    return m;
}

Math::Matrix FitRotationY(float degrees)
{
    Math::Matrix m;
    m.RotateY(degrees);
    return m;
}

Math::Matrix FitInverse(const Math::Matrix& m)
{
    Math::Matrix inverse = m;
    if (!inverse.Invert())
        inverse.SetIdentity();
    return inverse;
}

Math::Point FitBasePoint(const Bracket& record, unsigned i)
{
    return record.GetSettings().GetBasePoint(i).point;
}

// The normal of the plane through base points 1, 0 and 3, each carried by m.
Math::Vector FitMovedBaseNormal(const Bracket& record, const Math::Matrix& m)
{
    return FitPlaneNormal(FitBasePoint(record, 1).Transform(m), FitBasePoint(record, 0).Transform(m),
                          FitBasePoint(record, 3).Transform(m));
}

// Carries the four base points by m; with alsoObjectPoints each moved point is stored as
// the object point too.
void FitMoveBasePoints(Bracket& record, const Math::Matrix& m, bool alsoObjectPoints)
{
    BracketSettings& s = record.GetSettings();
    for (unsigned i = 0; i < 4; ++i) {
        Math::GeometryObjectPoint p = s.GetBasePoint(i);
        p.point = p.point.Transform(m);
        s.SetBasePoint(i, p);
        if (alsoObjectPoints)
            s.SetObjectPoint(i, p);
    }
}

// The result of one turning search: the kept angle, or none.
struct FitTurnSearch
{
    bool found = false;
    float angle = 0.0f;
    int secondContact = -1;
};

} // namespace

void FitAttachmentOnTooth(const Bracket* toothRecord, GeometryObject* tooth, GeometryObject* attachment,
                          bool copy, bool store, bool noTurn)
{
    if (!toothRecord || !tooth || !attachment)
        return;
    Bracket& record = attachment->GetParameters().appliance;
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
    const Math::Vector normal = FitMovedBaseNormal(record, Math::Matrix());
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
    float best = kFitNoDistance;
    int first = -1;
    for (size_t i = 0; i < critical.size(); ++i) {
        Math::Point hit;
        float distance = kFitNoDistance;
        if (!record.CastOntoTooth(tooth, critical[i].Transform(g), normal, hit, distance, true))
            continue;
        if (distance > 0.0f && distance < best) {
            best = distance;
            first = static_cast<int>(i);
        }
    }
    if (best > kFitNoContact || first < 0)
        return;

    // 5. Pushed onto the tooth.
    FitMoveBasePoints(record, FitTranslation(Math::Point(normal.x * best, normal.y * best, normal.z * best)),
                      false);
    if (noTurn)
        return;

    const Math::Point c0 = critical[size_t(first)];
    // Sum of the cast distances of every critical point but the skipped ones after moving
    // the shape by m (shape coordinates); the nearest is the angle's contact.
    auto castSum = [&](const Math::Matrix& base, const Math::Matrix& m, int skipA, int skipB, bool* met,
                       int* nearest) {
        const Math::Matrix placed = FitProduct(base, m);
        const Math::Vector n = FitMovedBaseNormal(record, FitProduct(placed, FitInverse(base)));
        float sum = 0.0f;
        float nearestDistance = kFitNoDistance;
        for (size_t i = 0; i < critical.size(); ++i) {
            if (static_cast<int>(i) == skipA || static_cast<int>(i) == skipB)
                continue;
            Math::Point hit;
            float distance = kFitNoDistance;
            if (record.CastOntoTooth(tooth, critical[i].Transform(placed), n, hit, distance, true)) {
                *met = true;
                sum += distance;
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    *nearest = static_cast<int>(i);
                }
            } else {
                sum += kFitMissPenalty;
            }
        }
        return sum;
    };

    // 7. First turning, about the base's Y axis through the first contact.
    g = record.GetBaseMatrix();
    Math::Matrix f = FitInverse(g);
    auto aboutContact = [&](float angle) {
        return FitProduct(FitProduct(FitTranslation(c0), FitRotationY(angle)),
                          FitTranslation(Math::Point(-c0.x, -c0.y, -c0.z)));
    };
    FitTurnSearch turn;
    float bestSum = kFitNoDistance;
    for (int step = 0; step < kFitSearchSteps; ++step) {
        const float angle = kFitSearchStart + kFitSearchStep * static_cast<float>(step);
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
    Math::Matrix finalMove = FitProduct(g, f); // identity: no turn kept
    if (turn.found && turn.secondContact >= 0) {
        // 8. The first turn applied; the frame of the second turn about the line c1-c0.
        FitMoveBasePoints(record, FitProduct(FitProduct(g, aboutContact(turn.angle)), f), false);
        g = record.GetBaseMatrix();
        f = FitInverse(g);
        const Math::Point c1 = critical[size_t(turn.secondContact)];
        const Math::Vector side = FitPlaneNormal(c0, c1, Math::Point(0.0f, 0.0f, 0.0f));
        const Math::Point m(c1.x + side.x, c1.y + side.y, c1.z + side.z);
        Math::Matrix u;
        u.SetFromAxes(Math::Vector(c0 - c1), Math::Vector(m - c1));
        const Math::Matrix v = FitInverse(u);
        auto aboutLine = [&](float angle) {
            Math::Matrix w = FitTranslation(c1);
            w.Multiply(v);
            w.Multiply(FitRotationY(angle));
            w.Multiply(u);
            w.Multiply(FitTranslation(Math::Point(-c1.x, -c1.y, -c1.z)));
            return w;
        };
        // 9. Second turning.
        float secondAngle = 0.0f;
        float secondBest = kFitNoDistance;
        for (int step = 0; step < kFitSearchSteps; ++step) {
            const float angle = kFitSearchStart + kFitSearchStep * static_cast<float>(step);
            bool met = false;
            int nearest = -1;
            const float sum = castSum(g, aboutLine(angle), first, turn.secondContact, &met, &nearest);
            if (sum < secondBest) {
                secondBest = sum;
                secondAngle = angle;
            }
        }
        finalMove = FitProduct(FitProduct(g, aboutLine(secondAngle)), f);
    }
    // 10. The final turn; the object points follow, point 3 one millimetre from point 1.
    FitMoveBasePoints(record, finalMove, true);
    BracketSettings& s = record.GetSettings();
    Math::GeometryObjectPoint third = s.GetObjectPoint(3);
    const Math::Point one = s.GetObjectPoint(1).point;
    const Math::Vector toward = FitUnit(Math::Vector(third.point - one));
    third.point = Math::Point(one.x + toward.x, one.y + toward.y, one.z + toward.z);
    s.SetObjectPoint(3, third);
    if (store)
        for (int i = 0; i < 4; ++i)
            s.SetPlanePoint(s.GetObjectPoint(unsigned(i)), i);
    attachment->SetMatrix(record.GetBaseMatrix());
}

} // namespace Brackets
} // namespace Mivo
