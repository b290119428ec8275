/*
 * Sizes an attachment's buffer and flips its bits in place.
 */
#include "studies/attachedfile.h"

#include <new>

namespace Mivo {
namespace Studies {

bool AttachedFile::Allocate(uint32_t size, const std::wstring& fileName)
{
    name = fileName;
    // The old block is freed first; a failed assign leaves an empty buffer under the new name.
    std::vector<uint8_t>().swap(buffer);
    try {
        buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void AttachedFile::InvertBytes()
{
    for (uint8_t& byte : buffer)
        byte = static_cast<uint8_t>(~byte);
}

} // namespace Studies
} // namespace Mivo
