/*
 * Decodes the little-endian fields of a study file from a stream under a byte budget. Typed reads
 * go through ReadBytes, which, like Skip, refuses a count above what is left and otherwise moves
 * the left and consumed counters together. Numbers, points and matrices are put together from raw
 * bytes, and strings check their stored count against the budget before allocating. A failed typed
 * read leaves the caller's value unchanged, but bytes already taken stay consumed. ReadWString
 * also counts characters above 0xFFFF, which LeftOf and SkipRestOf use to find where a chunk
 * really ends.
 */
#include "studies/studyfilereader.h"

#include "utils/log.h"

#include "utils/codepoints.h"
#include "utils/stringconversions.h"

#include <cstring>
#include <istream>
#include <vector>

namespace Mivo {
namespace Studies {

namespace {

uint32_t LittleEndian32(const unsigned char* b)
{
    // Each byte is widened before its shift, so a top byte of 0x80 or more cannot overflow a
    // signed int. Bytes 51 65 60 06 (hex) give 0x06606551.
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

uint64_t LittleEndian64(const unsigned char* b)
{
    return uint64_t(LittleEndian32(b)) | (uint64_t(LittleEndian32(b + 4)) << 32);
}

} // namespace

// Measures by seeking to the end and back, so the read position is kept. A stream that is not good
// or cannot tell its position counts as having 0 bytes.
uint64_t StreamBytesLeft(std::istream& stream)
{
    if (!stream.good())
        return 0;
    const std::istream::pos_type here = stream.tellg();
    if (here == std::istream::pos_type(-1))
        return 0;
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    stream.seekg(here);
    if (end == std::istream::pos_type(-1) || end < here || !stream.good())
        return 0;
    return static_cast<uint64_t>(end - here);
}

// Takes the budget as given; the other constructor measures it from the stream.
StudyFileReader::StudyFileReader(std::istream& stream_, uint64_t bytesLeft)
    : stream(stream_), left(bytesLeft), consumed(0)
{
}

StudyFileReader::StudyFileReader(std::istream& stream_)
    : stream(stream_), left(StreamBytesLeft(stream_)), consumed(0)
{
}

bool StudyFileReader::ReadBytes(void* destination, uint64_t count)
{
    if (count > left)
        return false;
    if (count == 0)
        return true;
    stream.read(static_cast<char*>(destination), static_cast<std::streamsize>(count));
    // The stream may end before the budget does; the bytes it did deliver are still booked before
    // the read fails.
    const uint64_t got = static_cast<uint64_t>(stream.gcount());
    left -= got < left ? got : left;
    consumed += got;
    return got == count;
}

bool StudyFileReader::Skip(uint64_t count)
{
    if (count > left)
        return false;
    if (count == 0)
        return true;
    // Seeking past the end of a file stream need not fail, so the check against left is what
    // catches a cut-off file.
    stream.seekg(static_cast<std::streamoff>(count), std::ios::cur);
    if (!stream.good())
        return false;
    left -= count;
    consumed += count;
    return true;
}

bool StudyFileReader::ReadU8(uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool StudyFileReader::ReadU16(uint16_t& value)
{
    unsigned char b[2];
    if (!ReadBytes(b, 2))
        return false;
    value = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool StudyFileReader::ReadU32(uint32_t& value)
{
    unsigned char b[4];
    if (!ReadBytes(b, 4))
        return false;
    value = LittleEndian32(b);
    return true;
}

bool StudyFileReader::ReadI32(int32_t& value)
{
    uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool StudyFileReader::ReadFloat(float& value)
{
    uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    std::memcpy(&value, &raw, 4);
    return true;
}

bool StudyFileReader::ReadDouble(double& value)
{
    unsigned char b[8];
    if (!ReadBytes(b, 8))
        return false;
    const uint64_t raw = LittleEndian64(b);
    std::memcpy(&value, &raw, 8);
    return true;
}

bool StudyFileReader::ReadPoint(Math::Point& value)
{
    unsigned char b[12];
    if (!ReadBytes(b, 12))
        return false;
    float f[3];
    for (int i = 0; i < 3; ++i) {
        const uint32_t raw = LittleEndian32(b + 4 * i);
        std::memcpy(&f[i], &raw, 4);
    }
    value = Math::Point(f[0], f[1], f[2]);
    return true;
}

bool StudyFileReader::ReadMatrix(Math::Matrix& value)
{
    unsigned char b[128];
    if (!ReadBytes(b, 128))
        return false;
    double elements[16];
    for (int i = 0; i < 16; ++i) {
        const uint64_t raw = LittleEndian64(b + 8 * i);
        std::memcpy(&elements[i], &raw, 8);
    }
    value = Math::Matrix(elements);
    return true;
}

bool StudyFileReader::ReadFlag(bool& value)
{
    uint8_t byte = 0;
    if (!ReadU8(byte))
        return false;
    // Any byte other than 1, such as 2 or 255, reads as false.
    value = byte == 1;
    return true;
}

bool StudyFileReader::ReadWString(std::wstring& text)
{
    uint32_t count = 0;
    if (!ReadU32(count))
        return false;
    // The product is taken in 64 bits: in 32 bits a count of 0x40000001 would wrap to 4 bytes and
    // pass.
    if (uint64_t(count) * 4 > left)
        return false;
    std::vector<unsigned char> bytes(size_t(count) * 4);
    if (!ReadBytes(bytes.data(), bytes.size()))
        return false;
    std::vector<uint32_t> codePoints(count);
    for (uint32_t i = 0; i < count; ++i) {
        codePoints[i] = LittleEndian32(bytes.data() + 4 * size_t(i));
        if (codePoints[i] > 0xFFFF)
            ++nonBmpRead;
    }
    text = Utils::FromCodePoints(codePoints.data(), codePoints.size());
    return true;
}

bool StudyFileReader::ReadByteString(std::string& text)
{
    uint32_t count = 0;
    if (!ReadU32(count) || count > left)
        return false;
    std::string bytes(count, '\0');
    if (!ReadBytes(&bytes[0], count))
        return false;
    text.swap(bytes);
    return true;
}

bool StudyFileReader::ReadShortLocalString(std::wstring& text)
{
    uint16_t count = 0;
    if (!ReadU16(count) || count > left)
        return false;
    std::string bytes(count, '\0');
    if (!ReadBytes(&bytes[0], count))
        return false;
    // The text ends at the first zero byte, though all count bytes have been consumed.
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos)
        bytes.resize(zero);
    text = Utils::LocalStringToWString(bytes);
    return true;
}

bool StudyFileReader::Logged(bool ok, const char* who, int number)
{
    if (!ok)
        Utils::Log("%s read error(%d)", who, number);
    return ok;
}

// Both counters run from the reader's construction, so declared must be measured from there too.
// With one character above 0xFFFF, a string declared as 12 bytes (4 + 8) takes 8; the 4 remaining
// are cancelled by extra, giving 0.
uint64_t StudyFileReader::LeftOf(uint64_t declared) const
{
    const uint64_t extra = 4 * nonBmpRead;
    if (declared <= consumed)
        return 0;
    const uint64_t rest = declared - consumed;
    return rest > extra ? rest - extra : 0;
}

bool StudyFileReader::SkipRestOf(uint64_t declared)
{
    const uint64_t rest = LeftOf(declared);
    return rest == 0 || Skip(rest);
}

} // namespace Studies
} // namespace Mivo
