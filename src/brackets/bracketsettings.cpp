/*
 * Keeps one bracket's stored values: its angles, distances and sets of reference points, most of
 * them fixed arrays with a flag per point. Setters bring numbers into range and ignore most bad
 * indices, while getters answer a bad index with the origin or a default point. The plane points
 * are the main input: once enough are set, a build step derives the mid points and the axis line
 * from them and fills tooth points 2 and 3. Later reads and the axis extension work on those
 * derived values, so they follow a build. The library chosen last is shared by all instances in
 * one atomic value.
 */
#include "brackets/bracketsettings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "brackets/bracketcatalog.h"
#include "math/plane.h"

namespace Mivo {
namespace Brackets {

namespace {

// The library chosen last; until the first choice, the catalogue's first library. Worker
// threads choose libraries too, so the chosen flag (bit 32) and the id (bits 0-31) are
// one value, read and written together.
constexpr uint64_t kLibraryChosen = uint64_t(1) << 32;
std::atomic<uint64_t> lastUsedLibrary{0};

const Math::Point kOrigin(0.0f, 0.0f, 0.0f);

Math::Point Middle(const Math::Point& a, const Math::Point& b)
{
    return (a + b) * 0.5f;
}

// The point 15 from mid towards target, on the line through both.
Math::Point FifteenTowards(const Math::Point& mid, const Math::Point& target)
{
    // The unit vector runs from target to mid, so subtracting it moves towards target. The
    // distance is 15 however near target lies: mid (0,0,0) and target (3,0,0) give (15,0,0),
    // beyond the target.
    Math::Vector u(mid.x - target.x, mid.y - target.y, mid.z - target.z);
    u.Normalize();
    return mid - u * 15.0f;
}

bool AtOrigin(const Math::Point& p)
{
    return std::fabs(p.x) <= Math::kFloatEqualityTolerance &&
           std::fabs(p.y) <= Math::kFloatEqualityTolerance && std::fabs(p.z) <= Math::kFloatEqualityTolerance;
}

bool IsZero(const Math::Point& p)
{
    // An exact comparison, unlike AtOrigin: a point a tiny distance away from the origin counts as
    // placed here.
    return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f;
}

} // namespace

// Brings an angle into -180 to 180 with both ends kept, so 270 becomes -90 while 180 and -180 stay
// as they are.
float NormalizeAngle(float degrees)
{
    double value = degrees;
    // A huge value (or infinity, from a damaged file) would never leave the loops below by
    // steps of 360; fmod keeps the residue the steps would reach and is exact.
    if (!(std::fabs(value) <= 360.0))
        value = std::fmod(value, 360.0);
    while (value > 180.0)
        value -= 360.0;
    while (value < -180.0)
        value += 360.0;
    // NaN (also from infinity) ends up at the lower limit.
    return std::min(180.0f, std::max(-180.0f, static_cast<float>(value)));
}

BracketSettings::BracketSettings() = default;

void BracketSettings::SetLibraryID(int32_t value)
{
    libraryId = value;
    // The cast through uint32_t keeps a negative id within bits 0-31: -1 is stored as 0x1FFFFFFFF
    // and reads back as -1.
    lastUsedLibrary.store(kLibraryChosen | static_cast<uint32_t>(value));
}

int32_t BracketSettings::GetLastUsedLibraryID()
{
    const uint64_t last = lastUsedLibrary.load();
    if (last & kLibraryChosen)
        return static_cast<int32_t>(static_cast<uint32_t>(last));
    // Before any choice the answer follows the catalogue at the time of the call, and is -1 while
    // the catalogue has no library.
    return Brackets::GetNumberOfLibrary() > 0 ? Brackets::GetLibraryID(0) : -1;
}

void BracketSettings::ForgetLastUsedLibraryID()
{
    lastUsedLibrary.store(0);
}

void BracketSettings::SetValueAroundAxial(float value)
{
    valueAroundAxial = NormalizeAngle(value);
}

void BracketSettings::SetValueAroundSagittal(float value)
{
    valueAroundSagittal = NormalizeAngle(value);
}

// The refined flag picks which of two stored angles is read, and SetAngulation writes by the same
// flag. Changing the flag alone therefore brings back the other angle, untouched.
float BracketSettings::GetAngulation() const
{
    return NormalizeAngle(refined ? refinedAngulation : angulation);
}

void BracketSettings::SetAngulation(float value)
{
    (refined ? refinedAngulation : angulation) = NormalizeAngle(value);
}

void BracketSettings::SetSectionPosition(float value)
{
    // NaN is taken as the lower bound rather than stored.
    sectionPosition = value > 0.99f ? 0.99f : (value >= 0.01f ? value : 0.01f);
}

void BracketSettings::SetEdgeDistance(float value)
{
    // NaN fails the comparison and so is stored as 1, like any value below the limit.
    edgeDistance = value >= 1.0f ? value : 1.0f;
}

bool BracketSettings::IsComplete() const
{
    // Flags 0 and 1 come from SetToothPoint, flags 2 and 3 from a build out of the plane points;
    // RestoreToothPoint can set any of them.
    return toothPointSet[0] && toothPointSet[1] && toothPointSet[2] && toothPointSet[3];
}

bool BracketSettings::ArePlanePointsComplete(bool threeOnly) const
{
    return planePointSet[0] && planePointSet[1] && planePointSet[2] && (threeOnly || planePointSet[3]);
}

bool BracketSettings::IsMidPointDefined() const
{
    // The flag alone is not enough: a mid point lying exactly at the origin counts as not defined.
    return midPointsDefined && !IsZero(midPoints[0].point) && !IsZero(midPoints[1].point);
}

Math::Point BracketSettings::GetToothPoint(unsigned i) const
{
    return i <= 3 ? toothPoints[i].point : kOrigin;
}

Math::GeometryObjectPoint BracketSettings::GetToothObjectPoint(unsigned i) const
{
    return i <= 3 ? toothPoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetToothPoint(const Math::GeometryObjectPoint& point, int slot)
{
    // Slots 2 and 3 are refused because the plane point builds fill them.
    if (slot != 0 && slot != 1)
        return;
    toothPoints[slot] = point;
    toothPointSet[slot] = true;
}

void BracketSettings::RestoreToothPoint(unsigned i, const Math::GeometryObjectPoint& point, bool set)
{
    if (i > 3)
        return;
    // Position and flag are stored independently, so a point can hold a position and still count
    // as not set.
    toothPoints[i] = point;
    toothPointSet[i] = set;
}

Math::Point BracketSettings::GetPlanePoint(unsigned i) const
{
    return i <= 3 ? planePoints[i].point : kOrigin;
}

Math::GeometryObjectPoint BracketSettings::GetPlaneObjectPoint(unsigned i) const
{
    return i <= 3 ? planePoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetPlanePoint(const Math::GeometryObjectPoint& point, int slot)
{
    if (slot < 0 || slot > 3)
        return;
    planePoints[slot] = point;
    planePointSet[slot] = true;
}

void BracketSettings::RestorePlanePoint(unsigned i, const Math::Point& position, bool set)
{
    if (i > 3)
        return;
    // Only the position is replaced; the other fields of the stored object point keep their
    // values.
    planePoints[i].point = position;
    planePointSet[i] = set;
}

Math::Point BracketSettings::GetMidPoint(int i) const
{
    return (i == 0 || i == 1) ? midPoints[i].point : kOrigin;
}

void BracketSettings::SetMidPoint(unsigned i, const Math::Point& position)
{
    // Every index other than 0 lands in slot 1, and neither the set flags nor midPointsDefined
    // change.
    midPoints[i == 0 ? 0 : 1].point = position;
}

void BracketSettings::RestoreMidPoint(unsigned i, const Math::Point& position, bool set)
{
    const unsigned slot = i == 0 ? 0 : 1;
    midPoints[slot].point = position;
    midPointSet[slot] = set;
}

Math::GeometryObjectPoint BracketSettings::GetMidPointPair(unsigned i) const
{
    return i <= 3 ? midPointPairs[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetMidPointPair(unsigned i, const Math::GeometryObjectPoint& point)
{
    if (i <= 3)
        midPointPairs[i] = point;
}

Math::Point BracketSettings::GetSidePointsCenter() const
{
    // The flags are not consulted, so a point that was never set still enters the average with
    // whatever position it holds.
    return (toothPoints[0].point + toothPoints[1].point + toothPoints[2].point + toothPoints[3].point) *
           0.25f;
}

// Points 2 and 3 are returned as stored. Points 0 and 1 are ordered by their side of the plane
// through 2 and 3, on local copies, so the stored order stays as it is.
Math::Point BracketSettings::GetOrderedToothPoint(unsigned i, bool flag) const
{
    if (i > 3)
        return kOrigin;
    if (i >= 2)
        return toothPoints[i].point;
    const Math::Point& p2 = toothPoints[2].point;
    const Math::Point& p3 = toothPoints[3].point;
    // The vertical plane through the line P2-P3.
    Math::Plane plane;
    // The third point lies 1 above P3 in z, which makes the plane contain the z direction.
    plane.SetPlaneFromPoints(p2, p3, p3 + Math::Point(0.0f, 0.0f, 1.0f));
    const double tolerance = 2.220446049250313e-16;
    Math::Point p0 = toothPoints[0].point;
    Math::Point p1 = toothPoints[1].point;
    const bool above0 = plane.IsPointAbovePlane(p0, tolerance);
    const bool above1 = plane.IsPointAbovePlane(p1, tolerance);
    if (above0 != above1) {
        // On different sides the flag decides: true gives the lower side as point 0 and the upper
        // side as point 1, false the reverse.
        if (above1 != flag)
            std::swap(p0, p1);
    } else {
        const double d0 = std::fabs(plane.GetPlaneSignedDistance(p0));
        // On the same side the flag plays no part. With distances 3 and 1 above the plane the
        // points swap; below it they stay.
        const double d1 = std::fabs(plane.GetPlaneSignedDistance(p1));
        // Above: point 0 becomes the nearer one; below: the farther one.
        if (above0 ? d0 > d1 : d1 > d0)
            std::swap(p0, p1);
    }
    return i == 0 ? p0 : p1;
}

void BracketSettings::ClearToothPointFlags()
{
    for (bool& set : toothPointSet)
        set = false;
}

// Goes by positions, not flags: a single tooth point at the origin, within tolerance, discards all
// four.
void BracketSettings::ResetToothPointsIfIncomplete()
{
    bool anyAtOrigin = false;
    for (const Math::GeometryObjectPoint& p : toothPoints)
        anyAtOrigin = anyAtOrigin || AtOrigin(p.point);
    if (!anyAtOrigin)
        return;
    for (Math::GeometryObjectPoint& p : toothPoints)
        p.point = kOrigin;
    ClearToothPointFlags();
}

void BracketSettings::SwapFirstToothPoints()
{
    std::swap(toothPoints[0], toothPoints[1]);
    std::swap(toothPointSet[0], toothPointSet[1]);
}

bool BracketSettings::BuildMidPointsFromThreePlanePoints()
{
    // On failure the flags fall but the old mid points and axis line keep their positions, so
    // callers must heed the result.
    if (!ArePlanePointsComplete(true)) {
        midPointSet[0] = midPointSet[1] = false;
        midPointsDefined = false;
        return false;
    }
    midPoints[0].point = Middle(planePoints[0].point, planePoints[2].point);
    // With plane points (0,0,0), (2,5,0) and (4,0,0) the first mid point is (2,0,0) and this one
    // (2,15,0).
    midPoints[1].point = FifteenTowards(midPoints[0].point, planePoints[1].point);
    axisLine[0].point = midPoints[0].point;
    axisLine[1].point = midPoints[1].point;
    toothPoints[2] = planePoints[0];
    toothPoints[3] = planePoints[2];
    toothPointSet[2] = toothPointSet[3] = true;
    midPointSet[0] = midPointSet[1] = true;
    midPointsDefined = true;
    return true;
}

bool BracketSettings::BuildMidPointsFromFourPlanePoints()
{
    if (!ArePlanePointsComplete(false)) {
        midPointsDefined = false;
        return false;
    }
    midPoints[0].point = Middle(planePoints[0].point, planePoints[3].point);
    // The outer points 0 and 3 give the start, and the middle of the inner points 1 and 2 gives
    // only the direction.
    midPoints[1].point =
        FifteenTowards(midPoints[0].point, Middle(planePoints[1].point, planePoints[2].point));
    axisLine[0].point = midPoints[0].point;
    axisLine[1].point = midPoints[1].point;
    toothPoints[2] = planePoints[0];
    toothPoints[3] = planePoints[3];
    toothPointSet[2] = toothPointSet[3] = true;
    midPointsDefined = true;
    return true;
}

bool BracketSettings::BuildMidPointsFromPairs()
{
    if (!IsComplete()) {
        midPointsDefined = false;
        return false;
    }
    // Pairs 0 and 1 give the first mid point, pairs 2 and 3 the second; here the second is a true
    // middle, not a point set 15 away.
    midPoints[0].point = Middle(midPointPairs[0].point, midPointPairs[1].point);
    midPoints[1].point = Middle(midPointPairs[2].point, midPointPairs[3].point);
    axisLine[0].point = midPoints[0].point;
    axisLine[1].point = midPoints[1].point;
    midPointsDefined = true;
    return true;
}

void BracketSettings::SetAxisLine(const Math::GeometryObjectPoint& first,
                                  const Math::GeometryObjectPoint& second)
{
    axisLine[0] = first;
    axisLine[1] = second;
}

Math::Vector BracketSettings::GetAxisLineVector() const
{
    const Math::Point& a = axisLine[0].point;
    const Math::Point& b = axisLine[1].point;
    return axisLineReversed ? Math::Vector(a.x - b.x, a.y - b.y, a.z - b.z)
                            : Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z);
}

void BracketSettings::ExtendAxisLine()
{
    Math::Point& first = axisLine[0].point;
    Math::Point& second = axisLine[1].point;
    Math::Vector d(first.x - second.x, first.y - second.y, first.z - second.z);
    // Ends this close give no usable direction, so the line is left alone; the negated test also
    // catches NaN.
    if (!(d.Length() > 0.001f))
        return;
    d.Normalize();
    // The second end must be set before the first moves, since both are measured from the old
    // first end. Ends at z 0 and -5 become 12 and -10, a length of 22. A repeated call would shift
    // the line on by another 12.
    second = first - d * 10.0f;
    first = first + d * 12.0f;
}

Math::Point BracketSettings::GetAxisFramePoint(unsigned i) const
{
    return i <= 2 ? axisFramePoints[i] : kOrigin;
}

void BracketSettings::SetAxisFramePoint(unsigned i, const Math::Point& p)
{
    if (i <= 2)
        axisFramePoints[i] = p;
}

Math::GeometryObjectPoint BracketSettings::GetBasePoint(unsigned i) const
{
    return i <= 3 ? basePoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetBasePoint(unsigned i, const Math::GeometryObjectPoint& point)
{
    if (i <= 3)
        basePoints[i] = point;
}

Math::GeometryObjectPoint BracketSettings::GetObjectPoint(unsigned i) const
{
    return i <= 3 ? objectPoints[i] : Math::GeometryObjectPoint();
}

void BracketSettings::SetObjectPoint(unsigned i, const Math::GeometryObjectPoint& point)
{
    if (i <= 3)
        objectPoints[i] = point;
}

} // namespace Brackets
} // namespace Mivo
