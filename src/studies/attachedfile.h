#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Studies {

// A file attached to a model set, kept as its bytes.
class AttachedFile
{
public:
    AttachedFile() = default;

    // Sets the name and a zeroed buffer of size bytes; false when it cannot be had.
    bool Allocate(uint32_t size, const std::wstring& fileName);
    // The stored bytes are kept inverted; this undoes it after loading.
    void InvertBytes();

    std::wstring name;
    std::vector<uint8_t> buffer;
};

} // namespace Studies
} // namespace Mivo
