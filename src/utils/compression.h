#pragma once
// The program's only way into zlib: every compressed piece of data it writes or reads
// passes through these wrappers (always level 1, the fastest). The caller owns both
// buffers; only the piecewise compressor keeps zlib's working state.
#include <cstddef>
#include <cstdint>
#include <memory>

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

// Compress of data handed over piece by piece, so that a large stream need not be built
// whole first: the bytes are those Compress gives for all the pieces joined (deflate's
// output does not depend on how its input is cut). The destination holds at least the
// joined length plus GetCompressReserve of it.
class PieceCompressor
{
public:
    PieceCompressor(uint8_t* destination, uint32_t capacity);
    ~PieceCompressor();
    // False once zlib has failed; later calls then do nothing.
    bool Add(const uint8_t* piece, uint32_t size);
    // Ends the stream; on success length is the number of compressed bytes.
    bool Finish(uint32_t& length);

    PieceCompressor(const PieceCompressor&) = delete;
    PieceCompressor& operator=(const PieceCompressor&) = delete;

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
    bool failed = false;
};

// uncompress. On entry destinationLength is the capacity (the recorded uncompressed
// size), on success the number of bytes produced. True exactly on zlib success.
bool Uncompress(uint8_t* destination, uint32_t& destinationLength, const uint8_t* source,
                uint32_t sourceLength);

// zlib's adler32: the Adler-32 checksum of size bytes, continuing from adler (1 for a
// start), sixteen bytes at a time. A reader that inflates a zlib stream raw checks its
// trailer with it, several times faster than zlib's own.
uint32_t Adler32(uint32_t adler, const uint8_t* bytes, size_t size);

} // namespace Utils
} // namespace Mivo
