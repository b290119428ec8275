#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {

// Leading part of every scene item's parameter record. Group membership is this id
// alone: a group's members are the items whose group id equals the group's own id.
struct ItemParameters
{
    // -1 = no group; -6 = the temporary group of a multiple selection.
    int32_t groupId = -1;
};

} // namespace Geometry
} // namespace Mivo
