#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Item3D;

// State handed down a duplication of items and groups.
struct DuplicateContext
{
    // Group id the next copy gets (-1 for a top-level copy).
    int32_t groupId = -1;
    // Next free group id; a group copy takes it and increments it.
    int32_t nextGroupId = 0;
    // 1 mirrors mesh copies in x.
    int32_t mirror = 0;
    // Null: nothing is recorded.
    History::HistorySet* set = nullptr;
    std::vector<Item3D*> objects;
    std::vector<Item3D*> groups;
};

} // namespace Geometry
} // namespace Mivo
