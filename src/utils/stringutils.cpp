/*
 * Reads and writes strings that are stored as a 32-bit count followed by their payload. A reader
 * takes the count through ReadCount, or from its caller, and passes the byte length to ReadBytes,
 * which fetches the payload or reports why it could not; the bytes are then converted to wide text
 * or kept as they are. Writers send the count and then the payload, and the size functions must
 * match what they write. Bytes consumed before a failure are not given back.
 */
#include "utils/stringutils.h"

#include "utils/codepoints.h"
#include "utils/log.h"

#include <QString>

#include <algorithm>
#include <istream>
#include <new>
#include <ostream>
#include <vector>

namespace Mivo {
namespace Utils {
namespace StringUtils {

namespace {

// Bytes between the read position and the end; -1 when the stream cannot tell.
int64_t BytesLeft(std::istream& stream)
{
    const std::streampos here = stream.tellg();
    if (here == std::streampos(-1))
        return -1;
    const std::ios::iostate state = stream.rdstate();
    stream.seekg(0, std::ios::end);
    const std::streampos end = stream.tellg();
    // A failed seek or tell leaves the fail bit set, and seekg does nothing on a failed stream, so
    // the earlier state is restored before going back.
    stream.clear(state);
    stream.seekg(here);
    if (end == std::streampos(-1) || end < here)
        return -1;
    return static_cast<int64_t>(end - here);
}

bool ReadCount(std::istream& stream, uint32_t& count)
{
    unsigned char b[4];
    if (!stream.read(reinterpret_cast<char*>(b), 4))
        return false;
    // Shifting unsigned bytes makes the result independent of the host's byte order: 2C 01 00 00
    // gives 300.
    count = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    return true;
}

bool WriteCount(std::ostream& stream, uint32_t count)
{
    const char b[4] = {char(count & 0xFF), char((count >> 8) & 0xFF), char((count >> 16) & 0xFF),
                       char((count >> 24) & 0xFF)};
    return static_cast<bool>(stream.write(b, 4));
}

// Keeps lack of memory apart from bad data, so that ReadStringOfLength can log which one occurred.
enum class ReadResult
{
    Ok,
    ReadError,
    MemoryError
};

// Reads exactly n bytes into bytes. A count larger than what the stream holds is refused
// before anything is allocated; a stream that cannot tell its size is read piece by piece,
// so memory only grows with data that actually arrives.
ReadResult ReadBytes(std::istream& stream, uint64_t n, std::string& bytes)
{
    bytes.clear();
    const int64_t left = BytesLeft(stream);
    if (left >= 0 && n > uint64_t(left)) {
        // No payload has been read yet, so without this the stream would still look good to the
        // caller.
        stream.setstate(std::ios::failbit);
        return ReadResult::ReadError;
    }
    try {
        if (left >= 0) {
            bytes.resize(static_cast<size_t>(n));
            if (n != 0 && !stream.read(&bytes[0], static_cast<std::streamsize>(n)))
                return ReadResult::ReadError;
            return ReadResult::Ok;
        }
        const uint64_t piece = 1 << 16;
        while (bytes.size() < n) {
            const size_t done = bytes.size();
            // The last piece is shortened to the remainder: 150000 bytes arrive as 65536, 65536
            // and 18928.
            const size_t more = static_cast<size_t>(std::min<uint64_t>(piece, n - done));
            bytes.resize(done + more);
            if (!stream.read(&bytes[done], static_cast<std::streamsize>(more)))
                return ReadResult::ReadError;
        }
    } catch (const std::bad_alloc&) {
        stream.setstate(std::ios::failbit);
        bytes.clear();
        return ReadResult::MemoryError;
    }
    return ReadResult::Ok;
}

} // namespace

bool ReadStringFromStream(std::istream& stream, std::wstring& text)
{
    uint32_t count = 0;
    if (!ReadCount(stream, count)) {
        Log("StringUtils::ReadStringFromStream read error");
        return false;
    }
    return ReadStringOfLength(stream, count, text);
}

bool ReadStringOfLength(std::istream& stream, uint32_t count, std::wstring& text)
{
    std::string bytes;
    const ReadResult result = ReadBytes(stream, count, bytes);
    if (result != ReadResult::Ok) {
        Log(result == ReadResult::MemoryError ? "StringUtils::ReadStringFromStream memory error"
                                              : "StringUtils::ReadStringFromStream read error (1)");
        return false;
    }
    // The cut comes after the whole field was read, so the next read starts behind it: a count of
    // 8 holding "abc" and zeros gives "abc" but consumes 8 bytes.
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    text = QString::fromLocal8Bit(bytes.data(), static_cast<int>(bytes.size())).toStdWString();
    return true;
}

bool ReadStringFromStream(std::istream& stream, uint32_t count, std::wstring& text)
{
    return ReadStringOfLength(stream, count, text);
}

bool ReadStdStringFromStream(std::istream& stream, std::string& text)
{
    uint32_t count = 0;
    if (!ReadCount(stream, count)) {
        text.clear();
        return false;
    }
    // The bytes go straight into the caller's string, so after a failed read it may hold partial
    // data; only the return value tells.
    return ReadBytes(stream, count, text) == ReadResult::Ok;
}

bool ReadByteStringFromStream(std::istream& stream, std::string& text)
{
    return ReadStdStringFromStream(stream, text);
}

bool WriteStringToStream(std::ostream& stream, const std::string& text)
{
    // The length must fit the 32-bit count; refusing here leaves the stream untouched.
    if (text.size() > 0xFFFFFFFFull)
        return false;
    return WriteCount(stream, static_cast<uint32_t>(text.size())) &&
           stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

uint32_t GetStringStreamSize(const std::string& text)
{
    return static_cast<uint32_t>(4 + text.size());
}

bool ReadWStringFromStream(std::istream& stream, std::wstring& text)
{
    text.clear();
    uint32_t count = 0;
    if (!ReadCount(stream, count))
        return false;
    std::string bytes;
    // The product is formed in 64 bits: a count of 0x40000000 times 4 would wrap to 0 in 32 bits
    // and pass the size check.
    if (ReadBytes(stream, uint64_t(count) * 4, bytes) != ReadResult::Ok)
        return false;
    std::vector<uint32_t> codePoints(count);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (uint32_t i = 0; i < count; ++i, b += 4)
        codePoints[i] =
            uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    text = FromCodePoints(codePoints.data(), codePoints.size());
    return true;
}

bool WriteWStringToStream(std::ostream& stream, const std::wstring& text)
{
    const std::vector<uint32_t> codePoints = ToCodePoints(text);
    std::string bytes(codePoints.size() * 4, '\0');
    for (size_t i = 0; i < codePoints.size(); ++i) {
        // U+1F600 is stored as 00 F6 01 00, lowest byte first.
        const uint32_t c = codePoints[i];
        bytes[i * 4] = char(c & 0xFF);
        bytes[i * 4 + 1] = char((c >> 8) & 0xFF);
        bytes[i * 4 + 2] = char((c >> 16) & 0xFF);
        bytes[i * 4 + 3] = char((c >> 24) & 0xFF);
    }
    return WriteCount(stream, static_cast<uint32_t>(codePoints.size())) &&
           stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

uint32_t GetWStringStreamSize(const std::wstring& text)
{
    // Counts code points as the writer does, not wchar_t units, which differ for surrogate pairs:
    // "ab" takes 12 bytes.
    return static_cast<uint32_t>(4 + 4 * CountCodePoints(text));
}

} // namespace StringUtils
} // namespace Utils
} // namespace Mivo
