#include "utils/compression.h"

#include <algorithm>

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

struct PieceCompressor::Stream
{
    z_stream z{};
    bool open = false;
};

PieceCompressor::PieceCompressor(uint8_t* destination, uint32_t capacity) : stream(new Stream)
{
    // compress2's settings: level 1 with the default window, memory level and strategy.
    stream->open = deflateInit(&stream->z, 1) == Z_OK;
    failed = !stream->open;
    stream->z.next_out = destination;
    stream->z.avail_out = capacity;
}

PieceCompressor::~PieceCompressor()
{
    if (stream->open)
        deflateEnd(&stream->z);
}

bool PieceCompressor::Add(const uint8_t* piece, uint32_t size)
{
    if (failed || size == 0)
        return !failed;
    stream->z.next_in = const_cast<Bytef*>(piece);
    stream->z.avail_in = size;
    // With room for the bound of the whole stream, one call takes the whole piece.
    failed = deflate(&stream->z, Z_NO_FLUSH) != Z_OK || stream->z.avail_in != 0;
    return !failed;
}

bool PieceCompressor::Finish(uint32_t& length)
{
    if (failed)
        return false;
    static const uint8_t empty = 0; // zlib wants a readable source even for zero bytes
    stream->z.next_in = const_cast<Bytef*>(&empty);
    stream->z.avail_in = 0;
    failed = deflate(&stream->z, Z_FINISH) != Z_STREAM_END;
    if (failed)
        return false;
    length = static_cast<uint32_t>(stream->z.total_out);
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

namespace {

constexpr uint32_t kAdlerBase = 65521;

#if defined(__SSE2__)
// The sum of the four 32-bit lanes.
uint64_t LaneSum(__m128i v)
{
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
    return uint64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
}
#endif

} // namespace

uint32_t Adler32(uint32_t adler, const uint8_t* bytes, size_t size)
{
    uint64_t a = adler & 0xFFFF, b = adler >> 16;
#if defined(__SSE2__)
    // Over a run of k blocks of sixteen bytes, b grows by 16 k a, by 16 times the bytes of
    // the blocks before each block, and by each block's bytes weighted 16 down to 1; a by
    // the bytes. Runs of 347 blocks keep every 32-bit lane sum below 2^32.
    constexpr size_t kRunBlocks = 347;
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i weightsHigh = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    while (size >= 16) {
        const size_t blocks = std::min(size / 16, kRunBlocks);
        __m128i sum = zero, before = zero, weighted = zero;
        for (size_t k = 0; k < blocks; ++k, bytes += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
            before = _mm_add_epi32(before, sum);
            sum = _mm_add_epi32(sum, _mm_sad_epu8(v, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weightsLow));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weightsHigh));
        }
        b = (b + 16 * blocks * a + 16 * LaneSum(before) + LaneSum(weighted)) % kAdlerBase;
        a = (a + LaneSum(sum)) % kAdlerBase;
        size -= blocks * 16;
    }
#endif
    // What is left (everything without SSE2), in runs that keep b below 2^64 easily.
    while (size > 0) {
        const size_t run = std::min<size_t>(size, 5552);
        for (size_t i = 0; i < run; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= kAdlerBase;
        b %= kAdlerBase;
        bytes += run;
        size -= run;
    }
    return uint32_t(b << 16 | a);
}

} // namespace Utils
} // namespace Mivo
