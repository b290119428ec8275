#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Cephalometry {

// A line of a cephalometric analysis between two landmarks.
class CephalometryLine
{
public:
    CephalometryLine() = default;

    int32_t id = 0;
    std::wstring name;
    std::wstring sign;
    int32_t p1 = 0; // landmark IDs
    int32_t p2 = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 255;
    // 0 a segment; 1, 2 perpendicular at the first or second landmark; 3, 4 through the
    // first landmark along the scene's z or y axis.
    int32_t pararel = 0;
    // The line runs on to the picture's edge beyond the first (second) landmark.
    bool endFirst = false;
    bool endSecond = false;
    bool showIt = true;
};

} // namespace Cephalometry
} // namespace Mivo
