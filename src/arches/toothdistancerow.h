#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace Mivo {
namespace Arches {

// One row of a tooth-distance table: the tooth's type code and the distances to its
// neighbours, keyed by the pair (left object, right object).
struct ToothDistanceRow
{
    int32_t rowNumber = 0;
    std::map<std::pair<uint32_t, uint32_t>, float> distances;
};

} // namespace Arches
} // namespace Mivo
