#pragma once
// The program's only way into zlib: every compressed piece of data it writes or reads
// passes through these wrappers (always level 1, the fastest). They allocate nothing; the
// caller owns both buffers.
#include <cstdint>

namespace Mivo {
namespace Utils {

// Extra bytes a caller adds to the source length to size the destination of Compress:
// capacity = source length + GetCompressReserve(source length). It is zlib's worst-case
// bound, so even data that does not shrink always fits.
uint32_t GetCompressReserve(uint32_t sourceLength);

// compress2 at level 1. On entry destinationLength is the destination capacity, on
// success the number of compressed bytes (a zlib stream). True exactly on zlib success.
bool Compress(uint8_t* destination, uint32_t& destinationLength, const uint8_t* source,
              uint32_t sourceLength);

// uncompress. On entry destinationLength is the capacity (the recorded uncompressed
// size), on success the number of bytes produced. True exactly on zlib success.
bool Uncompress(uint8_t* destination, uint32_t& destinationLength, const uint8_t* source,
                uint32_t sourceLength);

} // namespace Utils
} // namespace Mivo
