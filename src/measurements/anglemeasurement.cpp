#include "measurements/anglemeasurement.h"

#include <cmath>

#include "geometry/geometry.h"
#include "math/vector.h"

namespace Mivo {
namespace Measurements {

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

AngleMeasurement::AngleMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

AngleMeasurement::~AngleMeasurement() = default;

bool AngleMeasurement::AreAllPointsSet() const
{
    return data.pointSet[0] && data.pointSet[1] && data.pointSet[2];
}

float AngleMeasurement::GetValue() const
{
    if (!AreAllPointsSet())
        return 0.0f;
    Math::Vector u(data.points[0].point - data.points[1].point);
    Math::Vector w(data.points[2].point - data.points[1].point);
    u.Normalize();
    w.Normalize();
    const double c = u.DotProduct(w);
    const double pi = 3.14159265358979323846;
    double angle = 0.0;
    if (c > 1.0)
        angle = 0.0;
    else if (c < -1.0)
        angle = pi;
    else
        angle = std::acos(c);
    return static_cast<float>(angle * 180.0 / pi);
}

bool AngleMeasurement::AppendPoint(const Math::GeometryObjectPoint& point)
{
    if (!data.pointSet[0] || (data.pointSet[1] && data.pointSet[2])) {
        data.points[0] = point;
        data.pointSet[0] = true;
        data.pointSet[1] = false;
        data.pointSet[2] = false;
    } else if (!data.pointSet[1]) {
        data.points[1] = point;
        data.pointSet[1] = true;
    } else {
        data.points[2] = point;
        data.pointSet[2] = true;
    }
    visible = true;
    unavailable = false;
    NotifyPointsChanged();
    return true;
}

void AngleMeasurement::NotifyPointsChanged()
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

} // namespace Measurements
} // namespace Mivo
