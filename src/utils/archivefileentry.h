#pragma once
// One stored file of an ArchiveFile opened for reading: either indexed in the container
// file (unchanged) or held in memory (added or replaced since the archive was opened).
#include <cstdint>
#include <memory>
#include <string>

namespace Mivo {
namespace Utils {

struct ArchiveFileEntry
{
    std::wstring name;
    // The current content is held in memory.
    bool changed = false;
    // Unchanged: content bytes in the file (compressed bytes for a compressed chunk).
    // Changed: length of the content in memory (uncompressed).
    uint32_t size = 0;
    // Offset of the content (first compressed byte) in the container; unchanged entries only.
    int64_t dataPosition = 0;
    std::unique_ptr<uint8_t[]> content;
    // Stored, or to be stored, as a compressed chunk.
    bool compressed = false;
    // Uncompressed length of a compressed chunk read from the file.
    uint32_t uncompressedSize = 0;
};

} // namespace Utils
} // namespace Mivo
