#pragma once

namespace Mivo {
namespace Math {
class Point;
}
namespace Arches {

// Direction of a polyline at a point of its segment start..end, in degrees 0..360 about +z
// from the reference direction axis, blended with the neighbouring segments near the
// segment's ends (see the definition).
float GetCurveAngle(const Math::Point& previous, const Math::Point& start, const Math::Point& end,
                    const Math::Point& next, float fraction, const Math::Point& axis);

} // namespace Arches
} // namespace Mivo
