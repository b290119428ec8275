/*
 * Turns fields into little-endian bytes and sends them to WriteBytes, which appends them to a
 * memory vector, gathers them in a 1 MiB buffer or passes large blocks straight to the file. The
 * field methods all end there, so position counts the accepted bytes and the chunk check rests on
 * it. A caller opens the writer, brackets each payload with BeginChunk and EndChunk, and calls
 * Close last, since Close writes the buffer's tail and reports late errors.
 */
#include "studies/studyfilewriter.h"

#include "math/floattriple.h"
#include "math/matrix.h"
#include "utils/codepoints.h"
#include "utils/colorrgba.h"
#include "utils/log.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Mivo {
namespace Studies {

namespace {

constexpr size_t kBufferSize = 1u << 20;

// Copied into a writer when it opens, so a later change leaves writers already open as they were;
// -1 means no limit.
std::atomic<int64_t> g_writeLimit{-1};

} // namespace

StudyFileWriter::StudyFileWriter()
    : file(nullptr), inMemory(false), failed(false), position(0), buffered(0), chunkId(0), chunkLength(0),
      chunkStart(0), inChunk(false), writeLimit(-1)
{
}

// Only releases the handle: bytes still in the buffer are dropped, so a file is complete only
// after Close.
StudyFileWriter::~StudyFileWriter()
{
    if (file)
        std::fclose(file);
}

void StudyFileWriter::SetWriteLimitForTesting(int64_t bytes)
{
    g_writeLimit = bytes;
}

bool StudyFileWriter::Open(const std::wstring& path)
{
    const QByteArray name = QFile::encodeName(QString::fromStdWString(path));
    file = std::fopen(name.constData(), "wb");
    if (!file)
        return false;
    buffer.resize(kBufferSize);
    buffered = 0;
    position = 0;
    failed = false;
    writeLimit = g_writeLimit.load();
    return true;
}

void StudyFileWriter::OpenInMemory()
{
    inMemory = true;
    memory.clear();
    position = 0;
    failed = false;
    writeLimit = g_writeLimit.load();
}

void StudyFileWriter::Fail(const char* what)
{
    if (!failed)
        Utils::Log("StudyFileWriter %s", what);
    failed = true;
}

// An earlier failure is reported even with nothing to flush. buffered returns to zero after a
// failed write too, so the same bytes are not tried again.
bool StudyFileWriter::FlushBuffer()
{
    if (!file || buffered == 0)
        return !failed;
    if (std::fwrite(buffer.data(), 1, buffered, file) != buffered)
        Fail("write error");
    buffered = 0;
    return !failed;
}

bool StudyFileWriter::Close()
{
    if (inChunk)
        Fail("chunk left open");
    if (!file)
        return !failed;
    FlushBuffer();
    // The data must be on the disc before the caller renames the file over the target.
    if (std::fflush(file) != 0)
        Fail("flush error");
    else if (::fsync(fileno(file)) != 0)
        Fail("sync error");
    if (std::fclose(file) != 0)
        Fail("close error");
    file = nullptr;
    return !failed;
}

void StudyFileWriter::WriteBytes(const void* data, size_t size)
{
    if (failed || size == 0)
        return;
    // Checked before anything is stored, so a refused block leaves no part behind: with a limit of
    // 100 and position 96, a WriteU32 fits and a WriteDouble fails.
    if (writeLimit >= 0 && position + size > static_cast<uint64_t>(writeLimit)) {
        Fail("write error (no space left)");
        return;
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    position += size;
    if (inMemory) {
        memory.insert(memory.end(), bytes, bytes + size);
        return;
    }
    if (!file) {
        Fail("write without a file");
        return;
    }
    if (size >= buffer.size()) {
        // Large blocks (compressed meshes) go straight to the file.
        if (!FlushBuffer())
            return;
        // The buffered bytes had to go first to keep the file in order. fflush hands the block to
        // the system, as the range sync below cannot reach bytes still held by the C library.
        if (std::fwrite(bytes, 1, size, file) != size || std::fflush(file) != 0) {
            Fail("write error");
            return;
        }
        // The disc starts on the block while the rest of the study is made, so that the
        // sync on closing has less left to wait for. Only a hint: errors show at the sync.
        ::sync_file_range(fileno(file), static_cast<off_t>(position - size), static_cast<off_t>(size),
                          SYNC_FILE_RANGE_WRITE);
        return;
    }
    // With 1048570 bytes buffered, 8 more would reach 1048578, past the 1048576 available, so the
    // buffer is emptied first and the copy starts at its beginning.
    if (buffered + size > buffer.size() && !FlushBuffer())
        return;
    std::memcpy(buffer.data() + buffered, bytes, size);
    buffered += size;
}

void StudyFileWriter::WriteByte(uint8_t value)
{
    WriteBytes(&value, 1);
}

void StudyFileWriter::WriteU32(uint32_t value)
{
    // 0x11223344 is stored as 44 33 22 11.
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(bytes, 4);
}

void StudyFileWriter::WriteFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    WriteU32(bits);
}

void StudyFileWriter::WriteDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    WriteBytes(bytes, 8);
}

void StudyFileWriter::WritePoint(const Math::FloatTriple& point)
{
    WriteFloat(point.x);
    WriteFloat(point.y);
    WriteFloat(point.z);
}

void StudyFileWriter::WriteMatrix(const Math::Matrix& matrix)
{
    for (int i = 0; i < 16; ++i)
        WriteDouble(matrix[i]);
}

void StudyFileWriter::WriteColour(const Geometry::ColorRGBA& colour)
{
    WriteU32(colour.PackColorRGBA());
}

void StudyFileWriter::WriteWString(const std::wstring& text)
{
    const std::vector<uint32_t> codePoints = Utils::ToCodePoints(text);
    WriteU32(static_cast<uint32_t>(codePoints.size()));
    for (uint32_t codePoint : codePoints)
        WriteU32(codePoint);
}

void StudyFileWriter::WriteAString(const std::string& text)
{
    WriteU32(static_cast<uint32_t>(text.size()));
    WriteBytes(text.data(), text.size());
}

uint32_t StudyFileWriter::WStringSize(const std::wstring& text)
{
    return static_cast<uint32_t>(4 + 4 * Utils::CountCodePoints(text));
}

void StudyFileWriter::BeginChunk(uint32_t id, uint32_t length)
{
    if (inChunk)
        Fail("chunk inside a chunk");
    WriteU32(id);
    WriteU32(length);
    chunkId = id;
    chunkLength = length;
    // Taken after the id and length are written, so those eight bytes are not counted: a chunk
    // begun at 100 has chunkStart 108 and, with length 10, must end at 118.
    chunkStart = position;
    inChunk = true;
}

bool StudyFileWriter::EndChunk()
{
    if (!inChunk) {
        Fail("chunk end without a chunk");
        return false;
    }
    inChunk = false;
    // After an earlier failure writes were dropped, so a mismatch would only be its consequence
    // and is not logged.
    if (!failed && position - chunkStart != chunkLength) {
        Utils::Log("StudyFileWriter chunk %x declared %u bytes, wrote %llu", chunkId, chunkLength,
                   static_cast<unsigned long long>(position - chunkStart));
        failed = true;
    }
    return !failed;
}

} // namespace Studies
} // namespace Mivo
