#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "math/point.h"

namespace Mivo {
namespace Cephalometry {

// A landmark of a cephalometric analysis: its texts, construction and placement. The names
// follow the attributes of the analysis definition files.
class CephalometryPoint
{
public:
    CephalometryPoint() = default;

    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    std::wstring description; // "Desc"
    int32_t helpPictureId = 0;
    int32_t pictureX = 0;
    int32_t pictureY = 0;
    // Scene position in millimetres, in the plane of the X-ray picture.
    Math::Point position{0.0f, 0.0f, 0.0f};
    bool placed = false;
    int32_t function = 0; // 0 placed by the user; 1-4 constructed from Arg1..Arg3
    int32_t arg1 = -1;
    int32_t arg2 = -1;
    float arg3 = 0.0f;
    int32_t colorR = 0;
    int32_t colorG = 255;
    int32_t colorB = 0;
    // For a tooth landmark, the point picked on a mesh object.
    Math::GeometryObjectPoint pickedPoint;
    bool toothPoint = false;
    bool showIt = true;
};

} // namespace Cephalometry
} // namespace Mivo
