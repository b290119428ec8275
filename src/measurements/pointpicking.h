#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
class Point;
struct GeometryObjectPoint;
}

namespace Measurements {

// World position of a picked point: its stored position through its object's world matrix
// (the stored position without a scene).
Math::Point WorldPointOf(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint& point);

// The rotation of the scene matrix rebuilt from its three angles (no translation, no scale;
// identity without a scene).
Math::Matrix SceneRotation(const Geometry::Geometry* geometry);

// Index of the first set point on a shown object within 0.01 of (x, y) once transformed by
// toView (z dropped), -1 when none or without a scene.
int PickStoredPoint(const Geometry::Geometry* geometry, const Math::GeometryObjectPoint* points, const bool* set,
                    int count, float x, float y, const Math::Matrix& toView);

// Points on upper-jaw objects take upperCode, points on lower-jaw objects lowerCode; every
// point's face or vertex index becomes 0.
void ReplaceJawCodes(Math::GeometryObjectPoint* points, int count, int32_t lowerCode, int32_t upperCode);

// Tells the scene that a measurement item changed: study modified, actions, views.
void NotifyItemChanged(Geometry::Geometry* geometry);

} // namespace Measurements
} // namespace Mivo
