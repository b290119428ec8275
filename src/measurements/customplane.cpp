#include "measurements/customplane.h"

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

} // namespace Measurements
} // namespace Mivo
