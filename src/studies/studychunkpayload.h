#pragma once

#include "studies/studyfilereader.h"

#include <cstdint>

namespace Mivo {
namespace Studies {

// The payload of one chunk read field by field: counts the bytes its fields took against
// the declared length, so a tolerant reader reads a field only while the payload has
// bytes left and skips the rest at the end. Every read still goes through the file
// reader, which refuses anything beyond the end of the file.
// Other installations declare 8 bytes for each wide character outside the Basic
// Multilingual Plane but write 4; this program declares what it writes. A field is read
// while the declared bytes are not used up (so this program's chunks are read whole), and
// the skip at the end takes 4 bytes off for each such character read in the chunk (so the
// other installations' chunks end where they really end).
class StudyChunkPayload
{
public:
    StudyChunkPayload(StudyFileReader& in, uint32_t length)
        : in(in), start(in.Consumed()), nonBmpStart(in.NonBmpRead()), length(length)
    {
    }

    StudyFileReader& In() { return in; }
    uint64_t Used() const { return in.Consumed() - start; }
    // Declared bytes not read yet (0 once the fields ran to or past the length).
    uint64_t Left() const { return Used() >= length ? 0 : length - Used(); }
    bool More() const { return Left() > 0; }
    // Moves over the declared bytes not read, less 4 for each character outside the Basic
    // Multilingual Plane read in this chunk.
    bool SkipRest()
    {
        const uint64_t extra = 4 * (in.NonBmpRead() - nonBmpStart);
        const uint64_t rest = Left();
        return rest <= extra || in.Skip(rest - extra);
    }

private:
    StudyFileReader& in;
    uint64_t start;
    uint64_t nonBmpStart;
    uint64_t length;
};

} // namespace Studies
} // namespace Mivo
