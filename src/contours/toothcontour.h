#pragma once

#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Contours {

// The contour of one tooth on a jaw mesh: picked points joined by paths over the mesh.
class ToothContour
{
public:
    ToothContour(Geometry::Geometry* geometry, int32_t toothIndex);
    virtual ~ToothContour();

    Geometry::Geometry* GetGeometry() const { return geometry; }
    int32_t GetToothIndex() const { return toothIndex; }

    std::vector<Math::GeometryObjectPoint> points;
    uint8_t state = 0; // editing state of the contour

    ToothContour(const ToothContour&) = delete;
    ToothContour& operator=(const ToothContour&) = delete;

private:
    Geometry::Geometry* geometry;
    int32_t toothIndex;
};

} // namespace Contours
} // namespace Mivo
