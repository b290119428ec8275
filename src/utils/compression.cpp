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

} // namespace Utils
} // namespace Mivo
