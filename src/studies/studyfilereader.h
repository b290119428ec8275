#pragma once
// Little-endian field reader of the study and model files. It knows how many bytes the
// file still holds after the read position and refuses any field, count or block that
// would run past them, so a damaged count never allocates more than the file could hold
// and no read runs past the end of the file.
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace Mivo {
namespace Studies {

class StudyFileReader
{
public:
    // bytesLeft: bytes of the file from the stream's read position to its end.
    StudyFileReader(std::istream& stream, uint64_t bytesLeft);
    // Measures the bytes left itself (seeks to the end and back).
    explicit StudyFileReader(std::istream& stream);

    uint64_t BytesLeft() const { return left; }
    // Bytes consumed through this reader.
    uint64_t Consumed() const { return consumed; }
    std::istream& Stream() { return stream; }

    // Each read is all or nothing: false when the file holds fewer bytes than asked for
    // or the stream fails; the destination is then unchanged (raw bytes: undefined).
    bool ReadBytes(void* destination, uint64_t count);
    bool Skip(uint64_t count);
    bool ReadU8(uint8_t& value);
    bool ReadU16(uint16_t& value);
    bool ReadU32(uint32_t& value);
    bool ReadI32(int32_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    bool ReadPoint(Math::Point& value);
    bool ReadMatrix(Math::Matrix& value);
    // A flag byte: true only when it equals 1.
    bool ReadFlag(bool& value);
    // u32 count of code points, then count 32-bit code points.
    bool ReadWString(std::wstring& text);
    // u32 count of bytes, then the bytes.
    bool ReadByteString(std::string& text);
    // u16 count of bytes, then that many bytes of local 8-bit text.
    bool ReadShortLocalString(std::wstring& text);

    // One field of a chunk by its type (a flag for bool, a W-string for std::wstring); on
    // failure logs "<who> read error(<number>)", the failure text every chunk reader gives.
    bool ReadField(uint8_t& value, const char* who, int number) { return Logged(ReadU8(value), who, number); }
    bool ReadField(uint32_t& value, const char* who, int number) { return Logged(ReadU32(value), who, number); }
    bool ReadField(int32_t& value, const char* who, int number) { return Logged(ReadI32(value), who, number); }
    bool ReadField(float& value, const char* who, int number) { return Logged(ReadFloat(value), who, number); }
    bool ReadField(double& value, const char* who, int number) { return Logged(ReadDouble(value), who, number); }
    bool ReadField(bool& value, const char* who, int number) { return Logged(ReadFlag(value), who, number); }
    bool ReadField(Math::Point& value, const char* who, int number) { return Logged(ReadPoint(value), who, number); }
    bool ReadField(Math::Matrix& value, const char* who, int number) { return Logged(ReadMatrix(value), who, number); }
    bool ReadField(std::wstring& value, const char* who, int number) { return Logged(ReadWString(value), who, number); }

    // Characters outside the Basic Multilingual Plane read through ReadWString so far.
    uint64_t NonBmpRead() const { return nonBmpRead; }
    // What is left of a chunk of the declared length after the bytes this reader consumed.
    // Files of other installations declare 8 bytes for each wide character outside the
    // Basic Multilingual Plane although they hold it in 4; this program declares the 4 it
    // writes. Taking 4 bytes off for each such character read, never going below zero,
    // leaves the right count for both kinds of file.
    uint64_t LeftOf(uint64_t declared) const;
    // Skips LeftOf(declared) bytes.
    bool SkipRestOf(uint64_t declared);

    StudyFileReader(const StudyFileReader&) = delete;
    StudyFileReader& operator=(const StudyFileReader&) = delete;

private:
    static bool Logged(bool ok, const char* who, int number);

    std::istream& stream;
    uint64_t left;
    uint64_t consumed;
    uint64_t nonBmpRead = 0;
};

// Bytes between the stream's read position and its end; 0 when the stream has failed or
// cannot seek.
uint64_t StreamBytesLeft(std::istream& stream);

} // namespace Studies
} // namespace Mivo
