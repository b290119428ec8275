#pragma once
// A container file of named stored files ("EIL\0" magic, then chunks of type, length,
// name and content), each chunk plain or zlib-compressed, names and contents scrambled
// with a fixed 16-byte key. The implants and scan-body libraries keep their files in it.
//
// Writing mode appends each stored file to a new container at once; the container
// replaces the target only when Close succeeds. Reading mode indexes an existing
// container, reads stored files on demand and keeps additions, replacements and removals
// in memory; Close then writes a new container under a temporary name and renames it over
// the old one, so a failed rewrite leaves the old container as it was.
#include "utils/archivefileentry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QFile;
class QSaveFile;

namespace Mivo {
namespace Utils {

class ArchiveFile
{
public:
    enum Mode : int32_t
    {
        NotOpened = 0,
        Reading = 1,
        Writing = 2
    };

    ArchiveFile();
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // True when the file begins with the container magic.
    static bool IsArchiveFile(const std::wstring& path);

    // With openForReading set: OpenForRead. Otherwise starts a new container for path.
    bool OpenForWrite(const std::wstring& path, bool openForReading);
    // Opens an existing container and indexes its chunks.
    bool OpenForRead(const std::wstring& path);

    // Adds a disk file's bytes as a stored file (an empty or missing file is refused).
    bool AddFile(const std::wstring& diskPath, const std::wstring& name, bool compress);
    // Writing mode: appends the stored file. Otherwise adds it, or replaces the first stored
    // file of that name when the content differs. Empty names and contents are refused.
    bool AddFile(const std::wstring& name, const uint8_t* content, uint32_t size, bool compress);
    // Reading mode only: replaces, or adds, a stored file.
    bool OverwriteFile(const std::wstring& name, const uint8_t* content, uint32_t size, bool compress);
    // Reading mode only: a new buffer with the stored file's uncompressed content, or null.
    // Give it back with ReleaseFileBuffer.
    uint8_t* GetFileBuffer(const std::wstring& name, uint32_t& size);
    static void ReleaseFileBuffer(uint8_t* buffer);
    // Reading mode only: drops the first stored file of that name.
    bool RemoveFile(const std::wstring& name);
    // Reading mode with the file open: writes a new container with the current entries.
    bool SaveCopyAs(const std::wstring& path);
    // Ends the current mode. Reading mode with changes rewrites the container; writing mode
    // puts the new container in place. False when that fails (the old file is then kept).
    // The mode stays as it was; the object may be opened again.
    bool Close();

    int32_t GetMode() const { return mode; }
    const std::wstring& GetPath() const { return archivePath; }
    const std::vector<ArchiveFileEntry>& GetEntries() const { return entries; }

private:
    bool ReadFileChunk(uint32_t chunkLength);
    bool ReadCompressFileChunk(uint32_t chunkLength);
    // Reads a name of at most maxBytes bytes (count included); the count, 0 on failure.
    uint32_t ReadWStringFromStream(std::wstring& name, uint32_t maxBytes);
    bool WriteFileChunk(const std::wstring& name, const uint8_t* content, uint32_t size);
    bool WriteCompressFileChunk(const std::wstring& name, const uint8_t* content, uint32_t size);
    bool WriteWStringToStream(const std::wstring& name);

    bool WriteBytes(const void* data, int64_t length);
    bool WriteScrambled(const uint8_t* data, uint32_t length);
    bool WriteUInt32(uint32_t value);
    bool ReadBytes(void* data, int64_t length);
    bool ReadUInt32(uint32_t& value);
    void Scramble(uint8_t* data, uint32_t length) const;
    ArchiveFileEntry* FindEntry(const std::wstring& name);
    bool ReplaceEntryContent(ArchiveFileEntry& entry, const uint8_t* content, uint32_t size, bool compress,
                             const char* memoryErrorText);
    bool FinishOutput(bool keep);
    void CloseInput();

    std::unique_ptr<QSaveFile> output;
    int32_t mode = NotOpened;
    std::wstring archivePath;
    uint8_t key[16];
    std::vector<ArchiveFileEntry> entries;
    bool removed = false;
    std::unique_ptr<QFile> input;
    // A chunk was written only in part: the new container must not replace the target.
    bool writeFailed = false;
};

} // namespace Utils
} // namespace Mivo
