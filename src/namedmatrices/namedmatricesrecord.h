#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Mivo {
namespace NamedMatrices {

// The manager's undoable state: the names of the arrangements and the initial and the
// active id (all bits set while none exists).
struct NamedMatricesRecord
{
    static constexpr uint32_t NoId = 0xFFFFFFFFu;

    std::map<uint32_t, std::wstring> names;
    uint32_t initialId = NoId;
    uint32_t activeId = NoId;
};

} // namespace NamedMatrices
} // namespace Mivo
