#pragma once

#include <cstdint>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Cephalometry {

class Cephalometry;

// Where a traced contour lies: its placement and its centre of rotation, exchanged whole by
// its undo command.
struct CephalometryContourParameters
{
    // Maps the stored points into the scene.
    Math::Matrix placement;
    // Centre of rotation, in scene coordinates.
    Math::Point centre{0.0f, 0.0f, 0.0f};

    bool operator==(const CephalometryContourParameters& o) const
    {
        for (int i = 0; i < 16; ++i)
            if (placement.m[i] != o.placement.m[i])
                return false;
        return centre.x == o.centre.x && centre.y == o.centre.y && centre.z == o.centre.z;
    }
};

// An outline traced on an X-ray picture (a soft-tissue outline), movable and rotatable as a
// whole. Each point is stored in the contour's own frame with its two reference values.
class CephalometryContour
{
public:
    explicit CephalometryContour(Cephalometry* owner = nullptr) : owner(owner) {}

    Cephalometry* GetOwner() const { return owner; }

    float radius = 7.0f; // of the rotation handle, mm
    float startAngle = 0.0f;
    float currentAngle = 0.0f;
    Math::Point dragPoint{0.0f, 0.0f, 0.0f};
    CephalometryContourParameters parameters;
    std::vector<Math::GeometryObjectPoint> points;

private:
    Cephalometry* owner;
};

} // namespace Cephalometry
} // namespace Mivo
