#include "measurements/customplane.h"

#include "geometry/geometry.h"
#include "math/matrix.h"

namespace Mivo {
namespace Measurements {

CustomPlane::CustomPlane(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point,
                         int planeType)
    : name(name), pointSet{false, false, false}, visible(true), active(false), flag2(false), flag3(false),
      geometry(geometry), planeType(planeType), trailingValues{0, 0}
{
    points[0].point = point;
}

CustomPlane::~CustomPlane() = default;

bool CustomPlane::IsDefined() const
{
    if (planeType == 2)
        return pointSet[0] && pointSet[1] && pointSet[2];
    return pointSet[0];
}

namespace {

// The world position of a picked point: placed by its object's world matrix.
Math::Point WorldPosition(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint& point)
{
    if (!geometry)
        return point.point;
    return point.point.Transform(geometry->GetGeometryObjectMatrix(point.typeCode));
}

// The rotation of the scene matrix rebuilt from its three angles (no translation, no scale).
Math::Matrix SceneRotation(const Geometry::Geometry* geometry)
{
    Math::Matrix r;
    if (!geometry)
        return r;
    Math::Point angles;
    geometry->GetSceneMatrix().GetRotationAngles(angles);
    r.RotateZ(angles.z);
    r.RotateY(angles.y);
    r.RotateX(angles.x);
    return r;
}

} // namespace

bool CustomPlane::GetPlanePoint(int i, Math::Point& out) const
{
    if (i < 0 || i > 2)
        return false;
    if (planeType == 2) {
        if (!pointSet[i])
            return false;
        out = WorldPosition(geometry, points[i]);
        return true;
    }
    if (planeType != 0 && planeType != 1)
        return false;
    if (!pointSet[0])
        return false;
    const Math::Point p0 = WorldPosition(geometry, points[0]);
    if (i == 0) {
        out = p0;
        return true;
    }
    Math::Point direction(0.0f, 0.0f, 1.0f);
    if (i == 1)
        direction = planeType == 0 ? Math::Point(0.0f, 1.0f, 0.0f) : Math::Point(1.0f, 0.0f, 0.0f);
    const Math::Point turned = direction.Transform(SceneRotation(geometry));
    out = Math::Point(p0.x + turned.x, p0.y + turned.y, p0.z + turned.z);
    return true;
}

} // namespace Measurements
} // namespace Mivo
