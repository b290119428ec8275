#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

// A mesh edge noted by an operation: two vertex indices, a value and a flag.
struct SegmentRecord
{
    uint32_t first = 0;
    uint32_t second = 0;
    int32_t value = 0;
    bool flag = false;
};

} // namespace Geometry
} // namespace Mivo
