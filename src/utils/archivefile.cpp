/*
 * Stores named byte blocks in one container file: four magic bytes, then chunks of a type byte, a
 * little-endian 32-bit payload length and the payload. Opening for reading builds an index of the
 * chunks without loading their contents; these are fetched on request, and edits wait in the index
 * until closing rewrites the container through a temporary copy. Opening for writing sends added
 * blocks straight to a QSaveFile, which replaces the target when it is committed. Names and
 * contents are XORed with the key on the way in and out, while lengths and sizes stay plain.
 */
#include "utils/archivefile.h"

#include "utils/codepoints.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Mivo {
namespace Utils {

namespace {

const uint8_t kMagic[4] = {0x45, 0x49, 0x4C, 0x00}; // "EIL\0"
// These type bytes are stored in the file, so changing a value makes existing chunks of that type
// unreadable. Chunks of other types are stepped over when the index is built.
const uint8_t kChunkPlain = 1;
const uint8_t kChunkCompressed = 2;

// The same key in every archive the program reads or writes.
const uint8_t kScrambleKey[16] = {0x5A, 0x3C, 0x96, 0xE1, 0x27, 0xB8, 0x4D, 0x71,
                                  0xC3, 0x0F, 0x8E, 0x62, 0xD5, 0x19, 0xA4, 0x3B};

// Deflate cannot shrink data by more than about 1032:1; a recorded uncompressed size
// beyond that is damage and must not decide how much memory is taken.
const uint64_t kMaxCompressionRatio = 1032;

inline QString Q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Built from single bytes, so the result does not depend on the byte order of the machine: 34 12
// 00 00 gives 0x1234.
inline uint32_t FromLittleEndian(const uint8_t b[4])
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

inline void ToLittleEndian(uint32_t v, uint8_t b[4])
{
    b[0] = uint8_t(v);
    b[1] = uint8_t(v >> 8);
    b[2] = uint8_t(v >> 16);
    b[3] = uint8_t(v >> 24);
}

} // namespace

ArchiveFile::ArchiveFile()
{
    std::memcpy(key, kScrambleKey, sizeof(key));
}

// Closing also stores pending edits or commits the output, but its result is lost here. A caller
// that must know whether the data reached the disk calls Close itself.
ArchiveFile::~ArchiveFile()
{
    Close();
}

// Looks at the first four bytes alone. A true result says nothing about the chunks after them,
// which OpenForRead may still reject.
bool ArchiveFile::IsArchiveFile(const std::wstring& path)
{
    // A stream of its own, so that asking about a file never disturbs an open archive.
    QFile file(Q(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Log("ArchiveFile::IsArchiveFile open file error");
        return false;
    }
    uint8_t header[4];
    if (file.read(reinterpret_cast<char*>(header), 4) != 4) {
        Log("ArchiveFile::IsArchiveFile read header error");
        return false;
    }
    if (std::memcmp(header, kMagic, 4) != 0) {
        Log("ArchiveFile::IsArchiveFile unknown header error");
        return false;
    }
    return true;
}

// With openForReading set this is just OpenForRead. Otherwise an output still in progress is
// committed first, and the new target is not touched on disk before FinishOutput commits it.
bool ArchiveFile::OpenForWrite(const std::wstring& path, bool openForReading)
{
    if (openForReading)
        return OpenForRead(path);
    FinishOutput(true);
    output.reset(new QSaveFile(Q(path)));
    writeFailed = false;
    if (path.empty() || !output->open(QIODevice::WriteOnly)) {
        Log("ArchiveFile::OpenForWrite open file error");
        output.reset();
        return false;
    }
    if (!WriteBytes(kMagic, 4)) {
        Log("ArchiveFile::OpenForWrite write header error");
        FinishOutput(false);
        return false;
    }
    mode = Writing;
    archivePath = path;
    return true;
}

// Success is all or nothing: one malformed chunk closes the file and empties the index. Edits
// pending from an earlier archive are dropped here, not saved; Close has to run first to keep
// them.
bool ArchiveFile::OpenForRead(const std::wstring& path)
{
    entries.clear();
    removed = false;
    CloseInput();
    input.reset(new QFile(Q(path)));
    if (!input->open(QIODevice::ReadOnly)) {
        Log("ArchiveFile::OpenForRead open file error");
        input.reset();
        return false;
    }
    bool ok = true;
    uint8_t header[4];
    if (!ReadBytes(header, 4)) {
        Log("ArchiveFile::OpenForRead read header error");
        ok = false;
    } else if (std::memcmp(header, kMagic, 4) != 0) {
        Log("ArchiveFile::OpenForRead unknown header error");
        ok = false;
    }
    // Each pass begins at a type byte, and each successful branch leaves the stream just behind
    // its chunk, where the next type byte is expected. An unknown type is skipped by its length,
    // so extra kinds of chunk do not stop an archive from opening.
    while (ok) {
        char type = 0;
        if (!input->getChar(&type))
            break; // end of file: every chunk indexed
        uint32_t length = 0;
        if (!ReadUInt32(length)) {
            Log("ArchiveFile::OpenForRead read chunk length error");
            ok = false;
        } else if (static_cast<uint8_t>(type) == kChunkPlain) {
            if (!ReadFileChunk(length)) {
                Log("ArchiveFile::OpenForRead read file chunk error");
                ok = false;
            }
        } else if (static_cast<uint8_t>(type) == kChunkCompressed) {
            if (!ReadCompressFileChunk(length)) {
                Log("ArchiveFile::OpenForRead read compress file chunk error");
                ok = false;
            }
        } else if (!input->seek(input->pos() + length)) {
            Log("ArchiveFile::OpenForRead seek error");
            ok = false;
        }
    }
    if (!ok) {
        CloseInput();
        entries.clear();
        return false;
    }
    mode = Reading;
    archivePath = path;
    return true;
}

// Payload of a plain chunk: the code point count, four bytes for each code point of the name, then
// the content. Just the position and size of the content are kept.
bool ArchiveFile::ReadFileChunk(uint32_t chunkLength)
{
    std::wstring name;
    const uint32_t n = ReadWStringFromStream(name, chunkLength);
    // Zero stands for a read error and for an empty name alike, so a chunk without a name makes
    // the whole archive fail to open.
    if (n == 0) {
        Log("ArchiveFile::ReadFileChunk read file name error");
        return false;
    }
    ArchiveFileEntry entry;
    entry.name = name;
    // Cannot wrap below zero, because the name reader has checked that its count and code points
    // fit into chunkLength. Example: length 124 with a name of 5 code points leaves 124 - (4 * 5 +
    // 4) = 100 content bytes.
    entry.size = chunkLength - (4 * n + 4);
    entry.dataPosition = input->pos();
    // Seeking past the end is allowed: a content cut short is found when it is read.
    if (!input->seek(entry.dataPosition + entry.size)) {
        Log("ArchiveFile::ReadFileChunk seek error");
        return false;
    }
    entries.push_back(std::move(entry));
    return true;
}

// The same layout as a plain chunk with four more bytes, the uncompressed size, between the name
// and the content. Nothing is uncompressed here; that waits for GetFileBuffer.
bool ArchiveFile::ReadCompressFileChunk(uint32_t chunkLength)
{
    std::wstring name;
    // The uncompressed size follows the name inside the chunk.
    const uint32_t n = chunkLength >= 4 ? ReadWStringFromStream(name, chunkLength - 4) : 0;
    if (n == 0) {
        Log("ArchiveFile::ReadCompressFileChunk read file name error");
        return false;
    }
    uint32_t uncompressedSize = 0;
    if (!ReadUInt32(uncompressedSize)) {
        Log("ArchiveFile::ReadCompressFileChunk read file size error");
        return false;
    }
    ArchiveFileEntry entry;
    entry.name = name;
    // The size as stored, still compressed. The 8 covers the name count and the uncompressed size:
    // length 68 with 5 code points leaves 68 - 28 = 40 bytes. Passing chunkLength - 4 to the name
    // reader keeps this from wrapping.
    entry.size = chunkLength - (4 * n + 8);
    entry.compressed = true;
    entry.uncompressedSize = uncompressedSize;
    entry.dataPosition = input->pos();
    if (!input->seek(entry.dataPosition + entry.size))
        return false;
    entries.push_back(std::move(entry));
    return true;
}

// Returns the number of code points, not of wchar_t units, which can differ where wchar_t has 16
// bits. The callers need the stored count to work out where the content begins.
uint32_t ArchiveFile::ReadWStringFromStream(std::wstring& name, uint32_t maxBytes)
{
    uint32_t count = 0;
    if (!ReadUInt32(count)) {
        Log("ArchiveFile::ReadWStringFromStream read error (1)");
        return 0;
    }
    // The code points must fit into the chunk and into what is left of the file.
    const uint64_t bytes = uint64_t(count) * 4;
    const int64_t left = input->size() - input->pos();
    // Checked before anything is allocated, so a damaged count cannot ask for more memory than the
    // file has bytes left. The sums are done in 64 bits, as count * 4 may exceed 32, and testing
    // maxBytes against 4 first protects the subtraction.
    if (uint64_t(maxBytes) < 4 || bytes > uint64_t(maxBytes) - 4 || int64_t(bytes) > left) {
        Log("ArchiveFile::ReadWStringFromStream read error (2)");
        return 0;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(bytes));
    if (!ReadBytes(raw.data(), int64_t(bytes))) {
        Log("ArchiveFile::ReadWStringFromStream read error (2)");
        return 0;
    }
    // XOR with the same key undoes itself, so one routine serves reading and writing. The key
    // starts again at its first byte for each name and each content.
    Scramble(raw.data(), static_cast<uint32_t>(bytes));
    std::vector<uint32_t> codePoints(count);
    for (uint32_t i = 0; i < count; ++i)
        codePoints[i] = FromLittleEndian(&raw[size_t(i) * 4]);
    name = FromCodePoints(codePoints.data(), codePoints.size());
    return count;
}

// Each code point takes four bytes whatever the width of wchar_t. The chunk writers compute their
// length with CountCodePoints, so that count must agree with the number of code points written
// here.
bool ArchiveFile::WriteWStringToStream(const std::wstring& name)
{
    const std::vector<uint32_t> codePoints = ToCodePoints(name);
    std::vector<uint8_t> raw(codePoints.size() * 4);
    for (size_t i = 0; i < codePoints.size(); ++i)
        ToLittleEndian(codePoints[i], &raw[i * 4]);
    Scramble(raw.data(), static_cast<uint32_t>(raw.size()));
    if (!WriteUInt32(static_cast<uint32_t>(codePoints.size())) ||
        !WriteBytes(raw.data(), static_cast<int64_t>(raw.size()))) {
        Log("ArchiveFile::WriteWStringToStream write error (1)");
        return false;
    }
    return true;
}

// The length field counts what follows it: the name count, the name and the content. A 100-byte
// content named with 5 code points gives 100 + 4 + 20 = 124, which ReadFileChunk takes apart
// again.
bool ArchiveFile::WriteFileChunk(const std::wstring& name, const uint8_t* content, uint32_t size)
{
    const uint64_t n = CountCodePoints(name);
    const uint64_t length = uint64_t(size) + 4 + 4 * n;
    // Refusing here, before the first byte, leaves the output intact and writeFailed unset, so the
    // archive can still be continued and committed. The sum is kept in 64 bits because a wrapped
    // length would misplace all following chunks.
    if (!output || length > 0xFFFFFFFFull) {
        Log("ArchiveFile::WriteFileChunk write error (2)");
        return false;
    }
    // From the first byte on, a failure leaves a broken chunk behind.
    if (!WriteBytes(&kChunkPlain, 1)) {
        Log("ArchiveFile::WriteFileChunk write error (1)");
        writeFailed = true;
        return false;
    }
    if (!WriteUInt32(static_cast<uint32_t>(length))) {
        Log("ArchiveFile::WriteFileChunk write error (2)");
        writeFailed = true;
        return false;
    }
    if (!WriteWStringToStream(name)) {
        Log("ArchiveFile::WriteFileChunk write error (3)");
        writeFailed = true;
        return false;
    }
    if (!WriteScrambled(content, size)) {
        Log("ArchiveFile::WriteFileChunk write error (4)");
        writeFailed = true;
        return false;
    }
    return true;
}

// Compresses in memory first, since the chunk length stands ahead of the data and must be known
// before it is written. Failures up to that point leave the output usable.
bool ArchiveFile::WriteCompressFileChunk(const std::wstring& name, const uint8_t* content, uint32_t size)
{
    const uint64_t capacity = uint64_t(size) + GetCompressReserve(size);
    if (!output || capacity > 0xFFFFFFFFull) {
        Log("ArchiveFile::WriteCompressFileChunk memory error");
        return false;
    }
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(capacity)]);
    if (!buffer) {
        Log("ArchiveFile::WriteCompressFileChunk memory error");
        return false;
    }
    // Goes in as the room in the buffer and comes back as the number of bytes Compress produced.
    uint32_t compressedLength = static_cast<uint32_t>(capacity);
    if (!Compress(buffer.get(), compressedLength, content, size)) {
        Log("ArchiveFile::WriteCompressFileChunk compress error");
        return false;
    }
    const uint64_t n = CountCodePoints(name);
    const uint64_t length = uint64_t(compressedLength) + 8 + 4 * n;
    if (length > 0xFFFFFFFFull) {
        Log("ArchiveFile::WriteCompressFileChunk write error (2)");
        return false;
    }
    // The chain stops at the first failing write, and one place below then marks the output as
    // broken, so that FinishOutput discards it instead of committing it.
    const char* failure = nullptr;
    if (!WriteBytes(&kChunkCompressed, 1))
        failure = "ArchiveFile::WriteCompressFileChunk write error (1)";
    else if (!WriteUInt32(static_cast<uint32_t>(length)))
        failure = "ArchiveFile::WriteCompressFileChunk write error (2)";
    else if (!WriteWStringToStream(name))
        failure = "ArchiveFile::WriteCompressFileChunk write error (3)";
    else if (!WriteUInt32(size))
        failure = "ArchiveFile::WriteCompressFileChunk write error (4)";
    else {
        // Scrambled in place, after compression: the buffer belongs to this method, so the block
        // copy that WriteScrambled makes for a caller's content is not needed. Scrambling first
        // would spoil the repetitions that compression relies on.
        Scramble(buffer.get(), compressedLength);
        if (!WriteBytes(buffer.get(), compressedLength))
            failure = "ArchiveFile::WriteCompressFileChunk write error (5)";
    }
    if (failure) {
        Log("%s", failure);
        writeFailed = true;
        return false;
    }
    return true;
}

// Loads the whole disk file and hands it to the other overload under the given name, not under its
// disk path. A missing or empty file, or one that yields fewer bytes than its size, is refused.
bool ArchiveFile::AddFile(const std::wstring& diskPath, const std::wstring& name, bool compress)
{
    const int32_t size = GetFileSize(diskPath);
    if (size <= 0) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    QFile file(Q(diskPath));
    if (!file.open(QIODevice::ReadOnly)) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!buffer) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    if (file.read(reinterpret_cast<char*>(buffer.get()), size) != size) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    file.close();
    return AddFile(name, buffer.get(), static_cast<uint32_t>(size), compress);
}

bool ArchiveFile::AddFile(const std::wstring& name, const uint8_t* content, uint32_t size, bool compress)
{
    // An empty name or content would make a container that no longer opens or rewrites.
    if (!content || size == 0) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    if (name.empty()) {
        Log("ArchiveFile::AddFile empty name error");
        return false;
    }
    // An archive being written has no index to update: the chunk goes out at once and cannot be
    // replaced or removed afterwards.
    if (mode == Writing) {
        if (!output) {
            Log("ArchiveFile::AddFile write error");
            return false;
        }
        return compress ? WriteCompressFileChunk(name, content, size) : WriteFileChunk(name, content, size);
    }
    if (ArchiveFileEntry* entry = FindEntry(name))
        return ReplaceEntryContent(*entry, content, size, compress, "ArchiveFile::AddFile memory error (1)");
    ArchiveFileEntry entry;
    entry.content.reset(new (std::nothrow) uint8_t[size]);
    if (!entry.content) {
        Log("ArchiveFile::AddFile memory error (1)");
        return false;
    }
    std::memcpy(entry.content.get(), content, size);
    entry.name = name;
    // For a changed entry this is the plain size, and content holds plain, unscrambled bytes. The
    // compress flag takes effect when the container is rewritten.
    entry.size = size;
    entry.changed = true;
    entry.compressed = compress;
    entries.push_back(std::move(entry));
    return true;
}

// Works on an archive opened for reading, and adds the name if it is not there yet. Nothing
// reaches the disk before Close.
bool ArchiveFile::OverwriteFile(const std::wstring& name, const uint8_t* content, uint32_t size,
                                bool compress)
{
    if (mode != Reading)
        return false;
    if (!content || size == 0) {
        Log("ArchiveFile::OverwriteFile file not found");
        return false;
    }
    if (ArchiveFileEntry* entry = FindEntry(name))
        return ReplaceEntryContent(*entry, content, size, compress,
                                   "ArchiveFile::OverwriteFile memory error (1)");
    return AddFile(name, content, size, compress);
}

// Marks the entry as changed only if the bytes differ, which spares Close a rewrite. The compress
// flag is not compared: the same bytes with another flag keep their stored form. If the current
// content cannot be read it counts as different and is replaced.
bool ArchiveFile::ReplaceEntryContent(ArchiveFileEntry& entry, const uint8_t* content, uint32_t size,
                                      bool compress, const char* memoryErrorText)
{
    uint32_t currentSize = 0;
    uint8_t* current = GetFileBuffer(entry.name, currentSize);
    const bool equal = current && currentSize == size && std::memcmp(current, content, size) == 0;
    ReleaseFileBuffer(current);
    if (equal)
        return true; // same bytes: nothing to store, nothing to rewrite
    // The copy is complete before the entry is touched, so running out of memory leaves the old
    // content in place.
    std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[size]);
    if (!copy) {
        Log("%s", memoryErrorText);
        return false;
    }
    std::memcpy(copy.get(), content, size);
    entry.content = std::move(copy);
    entry.size = size;
    entry.changed = true;
    entry.compressed = compress;
    return true;
}

// Returns a new buffer with the plain content, which the caller owns and gives back through
// ReleaseFileBuffer. On failure the result is null and size is left as it was.
uint8_t* ArchiveFile::GetFileBuffer(const std::wstring& name, uint32_t& size)
{
    if (mode != Reading)
        return nullptr;
    ArchiveFileEntry* entry = FindEntry(name);
    if (!entry)
        return nullptr;
    // Changed content exists in memory alone; the entry's file position, if it has one, still
    // refers to the old bytes. The caller gets a copy, so later edits do not affect it.
    if (entry->changed) {
        uint8_t* copy = new (std::nothrow) uint8_t[entry->size ? entry->size : 1];
        if (!copy) {
            Log("ArchiveFile::GetFileBuffer memory error");
            return nullptr;
        }
        std::memcpy(copy, entry->content.get(), entry->size);
        size = entry->size;
        return copy;
    }
    if (!input || !input->isOpen() || !input->seek(entry->dataPosition)) {
        Log("ArchiveFile::GetFileBuffer seek error");
        return nullptr;
    }
    // A content cut short by the end of the file is a read error, found before allocating.
    if (entry->dataPosition + int64_t(entry->size) > input->size()) {
        Log("ArchiveFile::GetFileBuffer read error");
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[entry->size ? entry->size : 1]);
    if (!data) {
        Log("ArchiveFile::GetFileBuffer memory error");
        return nullptr;
    }
    if (!ReadBytes(data.get(), entry->size)) {
        Log("ArchiveFile::GetFileBuffer read error");
        return nullptr;
    }
    // Undoes the writer's steps in reverse order: unscramble first, then uncompress.
    Scramble(data.get(), entry->size);
    if (!entry->compressed) {
        size = entry->size;
        return data.release();
    }
    // Compared in 64 bits so the product cannot wrap. Ten stored bytes may claim at most 10 * 1032
    // + 1024 = 11344; the added 1024 gives small contents some slack.
    if (uint64_t(entry->uncompressedSize) > uint64_t(entry->size) * kMaxCompressionRatio + 1024) {
        Log("ArchiveFile::GetFileBuffer uncompress error");
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> plain(new (std::nothrow)
                                         uint8_t[entry->uncompressedSize ? entry->uncompressedSize : 1]);
    if (!plain) {
        Log("ArchiveFile::GetFileBuffer memory error (2)");
        return nullptr;
    }
    // In: the room in the buffer. Out: the bytes really produced, which is the size reported to
    // the caller and kept in the index.
    uint32_t produced = entry->uncompressedSize;
    if (!Uncompress(plain.get(), produced, data.get(), entry->size)) {
        Log("ArchiveFile::GetFileBuffer uncompress error");
        return nullptr;
    }
    entry->uncompressedSize = produced;
    size = produced;
    return plain.release();
}

void ArchiveFile::ReleaseFileBuffer(uint8_t* buffer)
{
    delete[] buffer;
}

// Drops the entry from the index; its chunk leaves the disk when Close rewrites the container.
// With a duplicate name only the first entry goes.
bool ArchiveFile::RemoveFile(const std::wstring& name)
{
    if (mode != Reading)
        return false;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&name](const ArchiveFileEntry& e) { return e.name == name; });
    if (it == entries.end())
        return false;
    entries.erase(it);
    // An erased entry leaves no trace in the index, so this flag is what tells Close that a
    // rewrite is due.
    removed = true;
    return true;
}

// Writes the current state, edits included, through a second ArchiveFile in index order. This
// archive stays open and its edits stay pending.
bool ArchiveFile::SaveCopyAs(const std::wstring& path)
{
    if (mode != Reading || !input || !input->isOpen())
        return false;
    ArchiveFile copy;
    if (!copy.OpenForWrite(path, false))
        return false;
    bool ok = true;
    // Goes on after a failure, so the log shows each entry that could not be copied. Unchanged
    // entries are read back plain and compressed again if they were compressed before.
    for (ArchiveFileEntry& entry : entries) {
        if (entry.changed) {
            if (!copy.AddFile(entry.name, entry.content.get(), entry.size, entry.compressed)) {
                Log("ArchiveFile::SaveCopyAs Error during creating new archive file (1)");
                ok = false;
            }
            continue;
        }
        uint32_t size = 0;
        uint8_t* buffer = GetFileBuffer(entry.name, size);
        if (!buffer || !copy.AddFile(entry.name, buffer, size, entry.compressed)) {
            Log("ArchiveFile::SaveCopyAs Error during creating new archive file (2)");
            ok = false;
        }
        ReleaseFileBuffer(buffer);
    }
    // An incomplete copy is never put in place.
    if (!ok) {
        // Discards the output now; otherwise the destructor of copy would call Close and commit
        // the incomplete file.
        copy.FinishOutput(false);
        return false;
    }
    return copy.Close();
}

// Stores what is pending and releases both streams. If a rewrite fails, the old container remains
// as it was, but the edits are dropped with the index and false is returned. A further call finds
// nothing open and returns true.
bool ArchiveFile::Close()
{
    bool ok = true;
    if (mode == Reading && input && input->isOpen()) {
        const bool changed = removed || std::any_of(entries.begin(), entries.end(),
                                                    [](const ArchiveFileEntry& e) { return e.changed; });
        if (changed) {
            std::wstring temporary = ChangeFileExtension(archivePath, L".tmpiil");
            // An archive whose name already has this extension would be its own temporary file, so
            // the extension is added once more.
            if (temporary == archivePath)
                temporary += L".tmpiil";
            ok = SaveCopyAs(temporary);
            // Comes after the copy, which still reads unchanged contents from this stream, and
            // before the replacement, since Windows refuses to replace a file that is held open.
            CloseInput();
            if (ok) {
                // Renaming over the old container replaces it in one step.
                if (!ReplaceFile(temporary, archivePath)) {
                    Log("ArchiveFile::Close rename error");
                    QFile::remove(Q(temporary));
                    ok = false;
                }
            } else {
                Log("ArchiveFile::Close rewrite error");
            }
        } else {
            CloseInput();
        }
    } else {
        CloseInput();
        if (output)
            ok = FinishOutput(true);
    }
    entries.clear();
    removed = false;
    return ok;
}

// Commits if keep is set and no chunk broke off halfway; otherwise discards the output and returns
// false. Having no output counts as success, so it can be called at any time.
bool ArchiveFile::FinishOutput(bool keep)
{
    if (!output)
        return true;
    bool ok = false;
    if (keep && !writeFailed) {
        ok = output->commit();
        if (!ok)
            Log("ArchiveFile::Close write error");
    } else {
        output->cancelWriting();
        output->commit(); // discards the temporary file, leaves the target untouched
    }
    output.reset();
    writeFailed = false;
    return ok;
}

void ArchiveFile::CloseInput()
{
    if (input)
        input->close();
    input.reset();
}

// Exact, case-sensitive match; of duplicate names the first in index order wins. The pointer
// refers into entries and is not valid after an entry is added or erased.
ArchiveFileEntry* ArchiveFile::FindEntry(const std::wstring& name)
{
    for (ArchiveFileEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

// The key position depends on the index within data alone, so a content passed in pieces must be
// cut at multiples of 16.
void ArchiveFile::Scramble(uint8_t* data, uint32_t length) const
{
    for (uint32_t i = 0; i < length; ++i)
        data[i] ^= key[i & 15];
}

bool ArchiveFile::WriteBytes(const void* data, int64_t length)
{
    if (!output)
        return false;
    return length == 0 || output->write(static_cast<const char*>(data), length) == length;
}

bool ArchiveFile::WriteScrambled(const uint8_t* data, uint32_t length)
{
    // The caller's content is left as it is: scramble a block at a time into a copy.
    // Blocks are multiples of 16, so the key position follows the content's byte index.
    uint8_t block[65536];
    for (uint32_t done = 0; done < length;) {
        const uint32_t n = std::min<uint32_t>(sizeof(block), length - done);
        std::memcpy(block, data + done, n);
        Scramble(block, n);
        if (!WriteBytes(block, n))
            return false;
        done += n;
    }
    return true;
}

bool ArchiveFile::WriteUInt32(uint32_t value)
{
    uint8_t b[4];
    ToLittleEndian(value, b);
    return WriteBytes(b, 4);
}

// A short read counts as failure. Length zero succeeds without touching the stream, so an empty
// content reads as valid.
bool ArchiveFile::ReadBytes(void* data, int64_t length)
{
    return length == 0 || (input && input->read(static_cast<char*>(data), length) == length);
}

bool ArchiveFile::ReadUInt32(uint32_t& value)
{
    uint8_t b[4];
    if (!ReadBytes(b, 4))
        return false;
    value = FromLittleEndian(b);
    return true;
}

} // namespace Utils
} // namespace Mivo
