#include "brackets/bracketsettings.h"

#include <algorithm>
#include <cmath>

#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

int32_t lastUsedLibraryId = -1;

Math::Point MidPoint(const Math::Point& a, const Math::Point& b)
{
    return (a + b) * 0.5f;
}

// p + 15 units towards target.
Math::Point Towards(const Math::Point& p, const Math::Point& target)
{
    Math::Vector d(target.x - p.x, target.y - p.y, target.z - p.z);
    d.Normalize();
    return p + d * 15.0f;
}

} // namespace

float NormalizeAngle(float degrees)
{
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

BracketSettings::BracketSettings()
    : libraryId(-1), toothIndex(0), bracketNr(-1), torkIndex(0), accepted(false), refined(false),
      xAxis(false), yAxis(false), zAxis(false), firstRingSwitch(false),
      secondRingSwitch(false), toothPointSet{false, false, false, false},
      midPointsDefined(false), planePointSet{false, false, false, false}, sectionPosition(0.5f),
      splittingPosition(0.0f), edgeDistance(1.0f), secondEdgeDistance(0.0f), angulation(0.0f),
      refinedAngulation(0.0f), valueAroundAxial(0.0f), valueAroundSagittal(0.0f), offset(0.0f),
      mesioDistalShift(0.0f), verticalShift(0.0f), archSpacing(-1.0f), used(false), glued(false),
      onWire(false)
{
}

void BracketSettings::SetLibraryID(int32_t value)
{
    libraryId = value;
    lastUsedLibraryId = value;
}

int32_t BracketSettings::GetLastUsedLibraryID()
{
    return lastUsedLibraryId;
}

void BracketSettings::SetValueAroundAxial(float value)
{
    valueAroundAxial = NormalizeAngle(value);
}

void BracketSettings::SetValueAroundSagittal(float value)
{
    valueAroundSagittal = NormalizeAngle(value);
}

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
    sectionPosition = std::min(0.99f, std::max(0.01f, value));
}

void BracketSettings::SetEdgeDistance(float value)
{
    edgeDistance = value < 1.0f ? 1.0f : value;
}

bool BracketSettings::IsComplete() const
{
    return toothPointSet[0] && toothPointSet[1] && toothPointSet[2] && toothPointSet[3];
}

bool BracketSettings::IsMidPointDefined() const
{
    const Math::Point& m = midPoints[0];
    return midPointsDefined && !(m.x == 0.0f && m.y == 0.0f && m.z == 0.0f);
}

Math::Point BracketSettings::GetMidPoint(int i) const
{
    return (i == 0 || i == 1) ? midPoints[i] : Math::Point(0.0f, 0.0f, 0.0f);
}

Math::Point BracketSettings::GetToothPoint(unsigned i) const
{
    return i <= 3 ? toothPoints[i].point : Math::Point(0.0f, 0.0f, 0.0f);
}

Math::Point BracketSettings::GetPlanePoint(unsigned i) const
{
    return i <= 3 ? planePoints[i].point : Math::Point(0.0f, 0.0f, 0.0f);
}

Math::GeometryObjectPoint BracketSettings::GetToothObjectPoint(unsigned i) const
{
    return i <= 3 ? toothPoints[i] : Math::GeometryObjectPoint();
}

Math::GeometryObjectPoint BracketSettings::GetPlaneObjectPoint(unsigned i) const
{
    return i <= 3 ? planePoints[i] : Math::GeometryObjectPoint();
}

Math::GeometryObjectPoint BracketSettings::GetBasePoint(unsigned i) const
{
    return i <= 3 ? basePoints[i] : Math::GeometryObjectPoint();
}

Math::GeometryObjectPoint BracketSettings::GetObjectPoint(unsigned i) const
{
    return i <= 3 ? objectPoints[i] : Math::GeometryObjectPoint();
}

Math::Point BracketSettings::GetAxisFramePoint(unsigned i) const
{
    return i <= 2 ? axisFramePoints[i] : Math::Point(0.0f, 0.0f, 0.0f);
}

Math::Point BracketSettings::GetOrderedToothPoint(unsigned i, bool upper) const
{
    if (i > 3)
        return Math::Point(0.0f, 0.0f, 0.0f);
    if (i >= 2)
        return toothPoints[i].point;
    const Math::Point& t2 = toothPoints[2].point;
    const Math::Point& t3 = toothPoints[3].point;
    // Plane through T2, T3 and T3 + (0, 0, 1): a vertical plane along T2 -> T3.
    Math::Vector n = Math::Vector(0.0f, 0.0f, 1.0f).CrossProduct(t3 - t2);
    n.Normalize();
    auto distance = [&](const Math::Point& p) { return n.DotProduct(p - t2); };
    const double limit = -2.220446049250313e-16;
    Math::Point p0 = toothPoints[0].point;
    Math::Point p1 = toothPoints[1].point;
    const double d0 = distance(p0);
    const double d1 = distance(p1);
    const bool above0 = d0 >= limit;
    const bool above1 = d1 >= limit;
    if (above0 == above1) {
        // Point 0 becomes the one with the smaller signed distance; ties keep the order.
        if (d0 > d1)
            std::swap(p0, p1);
    } else if (upper != above1) {
        // Upper jaw: point 1 is the one above the plane; lower jaw: the one below.
        std::swap(p0, p1);
    }
    return i == 0 ? p0 : p1;
}

void BracketSettings::SetToothPoint(const Math::GeometryObjectPoint& point, int slot)
{
    if (slot != 0 && slot != 1)
        return;
    toothPoints[slot] = point;
    toothPointSet[slot] = true;
}

void BracketSettings::SetPlanePoint(const Math::GeometryObjectPoint& point, int slot)
{
    if (slot < 0 || slot > 3)
        return;
    planePoints[slot] = point;
    planePointSet[slot] = true;
}

void BracketSettings::SetBasePoint(unsigned i, const Math::GeometryObjectPoint& point)
{
    if (i <= 3)
        basePoints[i] = point;
}

void BracketSettings::SetObjectPoint(unsigned i, const Math::GeometryObjectPoint& point)
{
    if (i <= 3)
        objectPoints[i] = point;
}

void BracketSettings::SetAxisFramePoint(unsigned i, const Math::Point& p)
{
    if (i <= 2)
        axisFramePoints[i] = p;
}

void BracketSettings::ResetToothPoints()
{
    for (bool& set : toothPointSet)
        set = false;
}

void BracketSettings::SwapToothPoints()
{
    std::swap(toothPoints[0], toothPoints[1]);
    std::swap(toothPointSet[0], toothPointSet[1]);
}

bool BracketSettings::CompleteAnteriorPlane()
{
    if (!(planePointSet[0] && planePointSet[1] && planePointSet[2])) {
        midPointsDefined = false;
        return false;
    }
    midPoints[0] = MidPoint(planePoints[0].point, planePoints[2].point);
    midPoints[1] = Towards(midPoints[0], planePoints[1].point);
    axisLine[0] = midPoints[0];
    axisLine[1] = midPoints[1];
    toothPoints[2] = planePoints[0];
    toothPoints[3] = planePoints[2];
    toothPointSet[2] = true;
    toothPointSet[3] = true;
    midPointsDefined = true;
    return true;
}

bool BracketSettings::CompletePosteriorPlane()
{
    if (!(planePointSet[0] && planePointSet[1] && planePointSet[2] && planePointSet[3])) {
        midPointsDefined = false;
        return false;
    }
    midPoints[0] = MidPoint(planePoints[0].point, planePoints[3].point);
    midPoints[1] = Towards(midPoints[0], MidPoint(planePoints[1].point, planePoints[2].point));
    axisLine[0] = midPoints[0];
    axisLine[1] = midPoints[1];
    toothPoints[2] = planePoints[0];
    toothPoints[3] = planePoints[3];
    toothPointSet[2] = true;
    toothPointSet[3] = true;
    midPointsDefined = true;
    return true;
}

} // namespace Brackets
} // namespace Mivo
