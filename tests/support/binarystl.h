#pragma once
// The binary STL files the tests and benchmarks make and read back: an 80-byte header, the
// face count as a 32-bit number, then 50 bytes per face (normal and three corners as twelve
// floats, two bytes of attributes).
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace TestUtil {

constexpr int kStlCountOffset = 80;
constexpr int kStlHeaderBytes = 84; // the header and the count
constexpr int kStlFaceBytes = 50;

// The bytes of a file of count faces.
inline uint64_t StlFileBytes(uint32_t count)
{
    return kStlHeaderBytes + uint64_t(count) * kStlFaceBytes;
}

// The face count of a binary STL file's bytes; false when they are too short for the header
// or for the faces the count gives.
inline bool StlFaceCount(const QByteArray& data, uint32_t& count)
{
    if (data.size() < kStlHeaderBytes)
        return false;
    std::memcpy(&count, data.constData() + kStlCountOffset, sizeof count);
    return uint64_t(data.size()) >= StlFileBytes(count);
}

// The record of face i, which StlFaceCount found in the data.
inline const char* StlFaceRecord(const QByteArray& data, uint32_t i)
{
    return data.constData() + kStlHeaderBytes + size_t(i) * kStlFaceBytes;
}

// The normal and the three corners of face i.
inline void StlFace(const QByteArray& data, uint32_t i, float f[12])
{
    std::memcpy(f, StlFaceRecord(data, i), 12 * sizeof(float));
}

} // namespace TestUtil
