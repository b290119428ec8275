/*
 * Helpers that bring stored measurement points into world or view space, find the one under a
 * cursor position and move them to other jaw objects. A stored point is relative to the object
 * named by its type code, so it means nothing in the world until that object's matrix is applied.
 */
#include "measurements/pointpicking.h"

#include <cmath>

#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Measurements {

Math::Point WorldPointOf(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint& point)
{
    if (!geometry)
        return point.point;
    return point.point.Transform(geometry->Picking().GetGeometryObjectMatrix(point.typeCode));
}

Math::Matrix SceneRotation(const Geometry::Geometry* geometry)
{
    Math::Matrix r;
    if (!geometry)
        return r;
    Math::Point angles;
    geometry->GetSceneMatrix().GetRotationAngles(angles);
    // Rotations do not commute, so the order z, y, x has to fit the way GetRotationAngles splits
    // the matrix.
    r.RotateZ(angles.z);
    r.RotateY(angles.y);
    r.RotateX(angles.x);
    return r;
}

int PickStoredPoint(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint* points, const bool* set,
                    int count, float x, float y, const Math::Matrix& toView)
{
    if (!geometry)
        return -1;
    // The first match wins, not the nearest: with point 0 at 0.008 and point 1 at 0.001, the
    // result is 0.
    for (int i = 0; i < count; ++i) {
        if (!set[i])
            continue;
        uint8_t shown = 0;
        const Math::Matrix matrix =
            geometry->Placement().GetGeometryObjectMatrixAndVisibility(points[i].typeCode, &shown);
        if (!shown)
            continue;
        // The object's matrix must come first, since toView expects world positions; x and y must
        // be in the units toView produces.
        const Math::Point view = points[i].point.Transform(matrix).Transform(toView);
        const double dx = static_cast<double>(view.x) - x;
        const double dy = static_cast<double>(view.y) - y;
        // The tolerance as the float the caller's coordinates are: exactly 0.01 away misses.
        if (std::sqrt(dx * dx + dy * dy) < static_cast<double>(0.01f))
            return i;
    }
    return -1;
}

void ReplaceJawCodes(Math::GeometryObjectPoint* points, int count, int32_t lowerCode, int32_t upperCode)
{
    for (int i = 0; i < count; ++i) {
        // The else keeps a point that has just taken upperCode from being tested again as a lower
        // one.
        if (Geometry::GeometryObjectTypes::IsUpperJawObject(points[i].typeCode))
            points[i].typeCode = upperCode;
        else if (Geometry::GeometryObjectTypes::IsLowerJawObject(points[i].typeCode))
            points[i].typeCode = lowerCode;
        // The index referred to a face of the former object and need not exist in the new one. It
        // is reset for points on neither jaw too.
        points[i].faceIndex = 0;
    }
}

void NotifyItemChanged(Geometry::Geometry* geometry)
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

} // namespace Measurements
} // namespace Mivo
