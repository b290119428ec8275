#pragma once
// Working face record of the contour search and the plane cut: three vertex indices, a
// position, two values, a link to a further record and a visited flag.
#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

struct ContourSearchRecord
{
    uint32_t indices[3] = {0, 0, 0};
    Math::Point point{0.0f, 0.0f, 0.0f};
    int16_t mark = 0;
    int32_t value = 0;
    void* link = nullptr;
    bool visited = false;
};

// Every field zero, the link null, the flag false.
inline void InitContourSearchRecord(ContourSearchRecord& record)
{
    record = ContourSearchRecord();
}

} // namespace Geometry
} // namespace Mivo
