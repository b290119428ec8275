#pragma once

#include "measurements/symetryparameters.h"

#include <vector>

namespace Mivo {
namespace Math {
struct GeometryObjectPoint;
}
namespace Geometry {
class Geometry;
}

namespace Measurements {

// The points picked for the symmetry analysis of a scene.
class Symetry
{
public:
    explicit Symetry(Geometry::Geometry* geometry);
    ~Symetry();

    void Clear();
    // A picked point: the axis takes the first three; then, in points mode, the current
    // jaw's pairs take points on alternating sides of the symmetry plane. False when refused.
    bool AddPoint(const Math::GeometryObjectPoint& point);

    Geometry::Geometry* geometry;
    std::vector<Math::GeometryObjectPoint*> axisPoints;  // owned
    std::vector<Math::GeometryObjectPoint*> upperPoints; // owned
    std::vector<Math::GeometryObjectPoint*> lowerPoints; // owned
    bool resultValid;
    SymetryParameters parameters;

    Symetry(const Symetry&) = delete;
    Symetry& operator=(const Symetry&) = delete;
};

} // namespace Measurements
} // namespace Mivo
