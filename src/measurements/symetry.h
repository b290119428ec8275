#pragma once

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

    Geometry::Geometry* geometry;
    std::vector<Math::GeometryObjectPoint*> axisPoints;  // owned
    std::vector<Math::GeometryObjectPoint*> upperPoints; // owned
    std::vector<Math::GeometryObjectPoint*> lowerPoints; // owned
    bool resultValid;
    // The analysis settings block its undo command exchanges whole.
    float parameters[3] = {0.0f, 0.0f, 0.0f};

    Symetry(const Symetry&) = delete;
    Symetry& operator=(const Symetry&) = delete;
};

} // namespace Measurements
} // namespace Mivo
