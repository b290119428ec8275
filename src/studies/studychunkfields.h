#pragma once
// The field-by-field reading most chunk readers share: one stored field by its type, a run
// of fields numbered for the failure text ("<who> read error(<n>)"), and the fields of a
// tolerant chunk, read only while its declared payload has bytes left. Every read goes
// through StudyFileReader, so a field the file cannot hold fails the read, never more.
#include "math/matrix.h"
#include "math/point.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "utils/log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <type_traits>

namespace Mivo {
namespace Studies {
namespace ChunkFields {

// The bytes of a chunk of the declared length that the file holds from the stream's read
// position on (fewer than declared when the file ends first).
inline uint64_t ChunkBytes(std::istream& stream, uint64_t declared)
{
    return std::min<uint64_t>(declared, StreamBytesLeft(stream));
}

// One stored field by its type: a flag byte (true only for 1) for bool, a W-string for
// std::wstring. All or nothing: the value is unchanged when the read fails.
inline bool Read(StudyFileReader& in, uint8_t& value)
{
    return in.ReadU8(value);
}
inline bool Read(StudyFileReader& in, uint16_t& value)
{
    return in.ReadU16(value);
}
inline bool Read(StudyFileReader& in, uint32_t& value)
{
    return in.ReadU32(value);
}
inline bool Read(StudyFileReader& in, int32_t& value)
{
    return in.ReadI32(value);
}
inline bool Read(StudyFileReader& in, float& value)
{
    return in.ReadFloat(value);
}
inline bool Read(StudyFileReader& in, double& value)
{
    return in.ReadDouble(value);
}
inline bool Read(StudyFileReader& in, bool& value)
{
    return in.ReadFlag(value);
}
inline bool Read(StudyFileReader& in, Math::Point& value)
{
    return in.ReadPoint(value);
}
inline bool Read(StudyFileReader& in, Math::Matrix& value)
{
    return in.ReadMatrix(value);
}
inline bool Read(StudyFileReader& in, std::wstring& value)
{
    return in.ReadWString(value);
}

// The stored size of a fixed-size field: numbers and flags as their width, a point as its
// three floats, a matrix as its sixteen doubles.
template <class T> constexpr uint64_t StoredSize()
{
    if constexpr (std::is_same_v<T, Math::Point>)
        return StudyFileChunks::kPointSize;
    else if constexpr (std::is_same_v<T, Math::Matrix>)
        return StudyFileChunks::kMatrixSize;
    else {
        static_assert(std::is_arithmetic_v<T>, "a field of fixed size");
        return sizeof(T);
    }
}

// Logs "<who> read error(<number>)"; always false, so a reader can return it.
inline bool Failed(const char* who, int number)
{
    Utils::Log("%s read error(%d)", who, number);
    return false;
}

// Reads the fields in turn, numbered from first on; the first one the file cannot hold
// stops the run and is logged with its number (the fields before it are read).
template <class... Fields>
bool ReadNumbered(StudyFileReader& in, const char* who, int first, Fields&... fields)
{
    int number = first;
    return ((Read(in, fields) ? (++number, true) : Failed(who, number)) && ...);
}

// Reads the fields in turn, all under the one number.
template <class... Fields> bool ReadUnder(StudyFileReader& in, const char* who, int number, Fields&... fields)
{
    return ((Read(in, fields) || Failed(who, number)) && ...);
}

// The fields of a tolerant chunk: each is read only while the declared payload has bytes
// left, so a shorter chunk of an older writer leaves the later fields as they were. A
// field that is declared but not in the file still fails.
class TolerantFields
{
public:
    TolerantFields(StudyFileReader& reader, uint64_t declared) : in(reader), remaining(declared) {}

    bool Has() const { return remaining != 0; }
    uint64_t Remaining() const { return remaining; }
    void SetRemaining(uint64_t bytes) { remaining = bytes; }
    void Take(uint64_t size) { remaining = remaining > size ? remaining - size : 0; }

    // Reads value while the payload has bytes left (else leaves it); false only when the
    // read fails.
    template <class T> bool Optional(T& value)
    {
        if (!Has())
            return true;
        if (!Read(in, value))
            return false;
        Take(StoredSize<T>());
        return true;
    }
    // The same, logging "<who> read error(<number>)" when the read fails.
    template <class T> bool Optional(T& value, const char* who, int number)
    {
        return Optional(value) || Failed(who, number);
    }

    // Passes over what the chunk declares beyond the fields read. A declared length that
    // runs past the end of the file is a cut-off file: passing over only what is there
    // would end the load at the end of the file as if it were complete.
    bool SkipRest() { return remaining == 0 || in.Skip(remaining); }

    StudyFileReader& in;

private:
    uint64_t remaining;
};

} // namespace ChunkFields
} // namespace Studies
} // namespace Mivo
