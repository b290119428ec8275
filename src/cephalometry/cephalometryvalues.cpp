// Landmark positions, line ends and function values of a tracing.
#include "cephalometry/cephalometry.h"

#include "cephalometry/cephalometrycomputation.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/sceneplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mivo {
namespace Cephalometry {

// Gives the position of the landmark with this id, worked out by a computation object made for
// this one call. Failure comes back as the origin, which a caller can't tell from a landmark
// really lying there; HasPointPosition gives that answer.
Math::Point Cephalometry::GetPointPosition(int id) const
{
    CephalometryComputation computation(*this);
    Math::Point position(0.0f, 0.0f, 0.0f);
    if (!computation.PointPosition(id, &position))
        return Math::Point(0.0f, 0.0f, 0.0f);
    return position;
}

// Works as GetPointPosition does, but asks the computation for the input position of the id; the
// origin again stands for failure.
Math::Point Cephalometry::GetConstructionInputPosition(int id) const
{
    CephalometryComputation computation(*this);
    Math::Point position(0.0f, 0.0f, 0.0f);
    if (!computation.InputPosition(id, &position))
        return Math::Point(0.0f, 0.0f, 0.0f);
    return position;
}

// Takes a place in the list, not an id. A landmark with a nonzero function is computed through its
// id, while one with function 0 returns its stored position as it is.
Math::Point Cephalometry::GetPointPositionByIndex(int index) const
{
    const CephalometryPoint* landmark = GetPointByIndex(index);
    if (!landmark)
        return Math::Point(0.0f, 0.0f, 0.0f);
    return landmark->function != 0 ? GetPointPosition(landmark->id) : landmark->position;
}

// Runs the same computation as GetPointPosition and keeps only its success.
bool Cephalometry::HasPointPosition(int id) const
{
    CephalometryComputation computation(*this);
    Math::Point position;
    return computation.PointPosition(id, &position);
}

// Works on local points first, so the outputs stay untouched on failure. Either output may be null
// when the caller needs just one end.
bool Cephalometry::GetLineEnds(int index, Math::Point* first, Math::Point* second) const
{
    CephalometryComputation computation(*this);
    Math::Point a, b;
    if (!computation.LineEnds(index, true, &a, &b))
        return false;
    if (first)
        *first = a;
    if (second)
        *second = b;
    return true;
}

// Follows the line from fixedEnd through end to an edge of the picture. The edges are tried in a
// fixed order and the first accepted hit is returned, not the nearest. The result has x 0, and the
// origin means no scene or no hit.
Math::Point Cephalometry::ExtendLineToPictureEdge(const Math::Point& fixedEnd, const Math::Point& end) const
{
    if (!geometry)
        return Math::Point(0.0f, 0.0f, 0.0f);
    // The picture's rectangle as its object keeps it: a corner's first coordinate is the
    // tracing's y, its third the z; the fourth corner completes the parallelogram.
    const Math::Point c0 = geometry->Placement().xRayPictureCorners[0];
    const Math::Point c1 = geometry->Placement().xRayPictureCorners[1];
    const Math::Point c2 = geometry->Placement().xRayPictureCorners[2];
    const Math::Point c3 = c1 + c2 - c0;
    const double fy = fixedEnd.y, fz = fixedEnd.z, ey = end.y, ez = end.z;
    const auto cross = [&](const Math::Point& a, const Math::Point& b, double* y, double* z) {
        const double y3 = a.x, z3 = a.z, y4 = b.x, z4 = b.z;
        const double d = (fy - ey) * (z3 - z4) - (fz - ez) * (y3 - y4);
        // Zero means parallel lines or two equal ends. A nearly parallel edge gives a far-off
        // crossing, which the range test then rejects.
        if (d == 0.0)
            return false;
        const double e1 = fy * ez - fz * ey;
        const double e2 = y3 * z4 - z3 * y4;
        *y = (e1 * (y3 - y4) - (fy - ey) * e2) / d;
        *z = (e1 * (z3 - z4) - (fz - ez) * e2) / d;
        return std::isfinite(*y) && std::isfinite(*z);
    };
    // Only beyond the end that is extended.
    const auto ahead = [&](double y, double z) {
        // The distance is measured from the fixed end, so a crossing between the two ends counts
        // too: an end outside the picture is cut back to the edge. The tiny negative limit keeps a
        // hit on the fixed end itself despite rounding.
        const double ny = ey - fy, nz = ez - fz;
        const double length = std::sqrt(ny * ny + nz * nz);
        if (!(length > 0.0))
            return false;
        return ((y - fy) * ny + (z - fz) * nz) / length >= -2.220446049250313e-16;
    };
    const auto within = [](double v, double a, double b, bool inclusive) {
        const double lo = std::min(a, b), hi = std::max(a, b);
        return inclusive ? v >= lo && v <= hi : v > lo && v < hi;
    };
    double y = 0.0, z = 0.0;
    if (cross(c0, c1, &y, &z) && within(y, c1.x, c0.x, true) && ahead(y, z))
        return Math::Point(0.0f, float(y), float(z));
    // With corners (0, 0), (100, 0) and (0, 80) as first and third coordinates, a line from y 50,
    // z 40 through y 60, z 40 is parallel to the edge before. Here d is 800, and the crossing is y
    // 100, z 40, which lies 50 ahead and is returned.
    if (cross(c1, c3, &y, &z) && within(z, c3.z, c1.z, true) && ahead(y, z))
        return Math::Point(0.0f, float(y), float(z));
    if (cross(c0, c2, &y, &z) && within(z, c2.z, c0.z, false) && ahead(y, z))
        return Math::Point(0.0f, float(y), float(z));
    if (cross(c3, c2, &y, &z) && within(y, c3.x, c2.x, false) && ahead(y, z))
        return Math::Point(0.0f, float(y), float(z));
    return Math::Point(0.0f, 0.0f, 0.0f);
}

bool Cephalometry::TryComputeFunction(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                      bool angle, bool signedValue, float* value) const
{
    CephalometryComputation computation(*this);
    double result = 0.0;
    if (!computation.Function(task, arg1, arg2, arg3, arg4, angle, signedValue, &result))
        return false;
    if (value)
        *value = static_cast<float>(result);
    return true;
}

// Turns the failure of TryComputeFunction into NaN, which must be tested with std::isnan because
// it compares unequal even to itself.
float Cephalometry::ComputeFunction(int32_t task, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                                    bool angle, bool signedValue) const
{
    float value = 0.0f;
    if (!TryComputeFunction(task, arg1, arg2, arg3, arg4, angle, signedValue, &value))
        return std::numeric_limits<float>::quiet_NaN();
    return value;
}

bool Cephalometry::TryComputeFunctionByIndex(int index, float* value) const
{
    CephalometryComputation computation(*this);
    double result = 0.0;
    if (!computation.FunctionAt(index, &result))
        return false;
    if (value)
        *value = static_cast<float>(result);
    return true;
}

// The unit depends on the task number alone, not on the angle or sign flags of the computation.
// Numbers without a case, such as 0 or 11, give "none".
std::wstring Cephalometry::GetFunctionUnit(int32_t task)
{
    switch (task) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 9:
    case 12:
        return L"mm";
    case 4:
    case 5:
    case 10:
        return L"deg";
    case 7:
        return std::wstring();
    case 8:
        return L"%";
    default:
        return L"none";
    }
}

} // namespace Cephalometry
} // namespace Mivo
