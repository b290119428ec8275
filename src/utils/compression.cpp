#include "utils/compression.h"

#include <zlib.h>

namespace Mivo {
namespace Utils {

uint32_t GetCompressReserve(uint32_t sourceLength)
{
    return static_cast<uint32_t>(compressBound(sourceLength) - sourceLength);
}

bool Compress(uint8_t* destination, uint32_t& destinationLength, const uint8_t* source, uint32_t sourceLength)
{
    uLongf length = destinationLength;
    const int result = compress2(destination, &length, source, sourceLength, 1);
    if (result != Z_OK)
        return false;
    destinationLength = static_cast<uint32_t>(length);
    return true;
}

bool Uncompress(uint8_t* destination, uint32_t& destinationLength, const uint8_t* source,
                uint32_t sourceLength)
{
    uLongf length = destinationLength;
    const int result = uncompress(destination, &length, source, sourceLength);
    if (result != Z_OK)
        return false;
    destinationLength = static_cast<uint32_t>(length);
    return true;
}

} // namespace Utils
} // namespace Mivo
