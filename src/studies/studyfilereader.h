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

    // Size a writer declares for a wide text in a chunk length: 4 + 4 per UTF-16 code
    // unit, so a character outside the Basic Multilingual Plane counts 8 bytes although
    // the file holds it in 4. Readers that count a chunk's declared length down use it.
    static uint64_t WStringDeclaredSize(const std::wstring& text);

    StudyFileReader(const StudyFileReader&) = delete;
    StudyFileReader& operator=(const StudyFileReader&) = delete;

private:
    std::istream& stream;
    uint64_t left;
    uint64_t consumed;
};

// Bytes between the stream's read position and its end; 0 when the stream has failed or
// cannot seek.
uint64_t StreamBytesLeft(std::istream& stream);

} // namespace Studies
} // namespace Mivo
