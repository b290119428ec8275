#pragma once

#include <cstdint>

namespace Mivo {
namespace Math {

// A directed edge between two vertex indices with two values that its users carry along
// (the cut capping and the contour and hole-filling code).
struct EdgeRecord
{
    int32_t from = 0;
    int32_t to = 0;
    int32_t value1 = 0;
    int32_t value2 = 0;
};

// The edge from -> to with both further values 0.
inline EdgeRecord InitEdgeRecord(int32_t from, int32_t to)
{
    EdgeRecord edge;
    edge.from = from;
    edge.to = to;
    edge.value1 = 0;
    edge.value2 = 0;
    return edge;
}

} // namespace Math
} // namespace Mivo
