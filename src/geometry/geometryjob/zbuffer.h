#pragma once
// The depth buffer of the drill-guide job: one height per cell, row after row.
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

struct ZBuffer
{
    int32_t rows = 0;
    int32_t columns = 0;
    // rows x columns heights, row after row.
    std::vector<float> values;
    // The value the buffer was filled with before rasterising.
    float clearValue = 0.0f;
    // The bound on the other side of every surface value.
    float limitValue = 0.0f;

    float& At(int32_t column, int32_t row) { return values[size_t(row) * size_t(columns) + size_t(column)]; }
};

} // namespace Geometry
} // namespace Mivo
