#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

// The entry after value in a Tab walk's order, cyclically; false when value is not in it.
inline bool NextInTabOrder(const std::vector<int32_t>& order, int32_t value, int32_t* next)
{
    const auto found = std::find(order.begin(), order.end(), value);
    if (found == order.end())
        return false;
    const size_t at = size_t(found - order.begin());
    *next = order[(at + 1) % order.size()];
    return true;
}

} // namespace Geometry
} // namespace Mivo
