#pragma once
// A vertex-index pair with a value and a flag: entries of group lists and of the mesh
// jobs' edge lists.
#include "utils/pair32.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {

using IndexPair = Utils::Pair32<uint32_t, uint32_t>;

struct PairRecord
{
    IndexPair pair{0, 0};
    int32_t value = 0;
    bool flag = false;
};

// The pair copied, the value given, the flag false.
inline PairRecord InitPairRecord(const IndexPair& pair, int32_t value)
{
    PairRecord record;
    record.pair = pair;
    record.value = value;
    record.flag = false;
    return record;
}

// Pair (0, 0), value 0, flag false.
inline void ClearEdgeRecord(PairRecord& record)
{
    record.pair = IndexPair{0, 0};
    record.value = 0;
    record.flag = false;
}

} // namespace Geometry
} // namespace Mivo
