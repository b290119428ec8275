#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Cephalometry {

// A landmark of a cephalometric analysis: its texts, construction and placement.
class CephalometryPoint
{
public:
    CephalometryPoint() = default;

    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    std::wstring description;
    int32_t helpPictureId = 0;
    int32_t pictureX = 0;
    int32_t pictureY = 0;
    int32_t function = 0; // 0 placed by the user; 1-4 constructed from Arg1..Arg3
    int32_t arg1 = -1;
    int32_t arg2 = -1;
    float arg3 = 0.0f;
    int32_t color = 0x00ff00; // 0xRRGGBB
    bool toothPoint = false;
    bool showIt = true;
    bool placed = false; // the measured position below is valid
    double x = 0.0;      // measured position on the X-ray picture
    double y = 0.0;
};

} // namespace Cephalometry
} // namespace Mivo
