#pragma once

#include <cstdint>
#include <vector>

#include "math/point.h"

namespace Mivo {
namespace Cephalometry {

// The drawing parameters of one traced contour, copied whole by its undo command.
struct CephalometryContourParameters
{
    int32_t type = 0;         // which anatomical outline the contour traces
    int32_t color = 0xff0000; // 0xRRGGBB
    float width = 1.0f;       // line width in pixels
    uint8_t closed = 0;       // 1: the last point joins the first
    uint8_t visible = 1;

    bool operator==(const CephalometryContourParameters& o) const
    {
        return type == o.type && color == o.color && width == o.width && closed == o.closed &&
               visible == o.visible;
    }
};

// One contour traced on an X-ray picture: its points in picture coordinates and its
// drawing parameters.
class CephalometryContour
{
public:
    CephalometryContour() = default;

    std::vector<Math::Point> points;
    CephalometryContourParameters parameters;
};

} // namespace Cephalometry
} // namespace Mivo
