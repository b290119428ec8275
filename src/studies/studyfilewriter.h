#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Mivo {
namespace Math {
class Matrix;
struct FloatTriple;
} // namespace Math
namespace Geometry {
struct ColorRGBA;
}

namespace Studies {

// Writes the chunked study file: fixed-width little-endian fields through one buffered
// output, whatever the host's integer widths or byte order. Every chunk is opened with
// the payload length its writer computed in advance; closing it checks that exactly that
// many bytes were written, because a wrong length would desynchronise every reader.
// The first failure (a write, a length mismatch) sticks: later writes do nothing and
// Failed() stays true.
class StudyFileWriter
{
public:
    StudyFileWriter();
    ~StudyFileWriter();

    // Opens (truncating) a file; false when it cannot be opened.
    bool Open(const std::wstring& path);
    // Collects everything in memory instead of a file (Data() gives the bytes).
    void OpenInMemory();
    // Flushes the buffer, pushes the file to the disc and closes it; false when any write,
    // the flush or the close failed. Without an open file only the failure state counts.
    bool Close();
    const std::vector<uint8_t>& Data() const { return memory; }

    bool Failed() const { return failed; }
    uint64_t Position() const { return position; }

    void WriteByte(uint8_t value);
    void WriteFlag(bool value) { WriteByte(value ? 1 : 0); }
    void WriteU32(uint32_t value);
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WritePoint(const Math::FloatTriple& point);
    void WriteMatrix(const Math::Matrix& matrix);
    void WriteColour(const Geometry::ColorRGBA& colour);
    // Count of code points, then one uint32 per code point (a surrogate pair is one).
    void WriteWString(const std::wstring& text);
    // Byte count, then the bytes.
    void WriteAString(const std::string& text);
    void WriteBytes(const void* data, size_t size);

    // Chunk frame: id and payload length; EndChunk checks the length against the bytes
    // written since BeginChunk. False (and failed) on a mismatch.
    void BeginChunk(uint32_t id, uint32_t length);
    bool EndChunk();

    // Stored sizes of the variable fields, from the same code points the writes use.
    static uint32_t WStringSize(const std::wstring& text);
    static uint32_t AStringSize(const std::string& text) { return 4 + static_cast<uint32_t>(text.size()); }

    // Test seam: writes beyond this many bytes of the next files opened fail as a full disc
    // would. A negative value turns the failure off.
    static void SetWriteLimitForTesting(int64_t bytes);

    StudyFileWriter(const StudyFileWriter&) = delete;
    StudyFileWriter& operator=(const StudyFileWriter&) = delete;

private:
    bool FlushBuffer();
    void Fail(const char* what);

    std::FILE* file;
    bool inMemory;
    bool failed;
    uint64_t position;
    std::vector<uint8_t> buffer;
    size_t buffered;
    std::vector<uint8_t> memory;
    uint32_t chunkId;
    uint32_t chunkLength;
    uint64_t chunkStart;
    bool inChunk;
    int64_t writeLimit;
};

} // namespace Studies
} // namespace Mivo
