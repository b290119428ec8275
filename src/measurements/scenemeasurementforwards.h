#pragma once

// Small helpers the measurements' scene code shares (measurementsceneforwards.cpp).

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Math {
struct GeometryObjectPoint;
}
namespace Measurements {

class Measurement;

// A distance measurement of scene between two given points, both marked set, with the given
// name (the kind's own without one) and visible flag; made without undo records or
// notifications, as a loaded model gets it. Null when it could not be made.
Measurement* MakeDistanceMeasurement(Geometry::Geometry& scene, const Math::GeometryObjectPoint& first,
                                     const Math::GeometryObjectPoint& second, const wchar_t* name,
                                     bool visible);
// Whether the symmetry tool works on the upper jaw (also without a symmetry record).
bool IsSymetryOnUpperJaw(const Geometry::Geometry& scene);

} // namespace Measurements
} // namespace Mivo
