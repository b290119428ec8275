#pragma once

#include "studies/studyfilereader.h"

#include <cstdint>

namespace Mivo {
namespace Studies {

// The payload of one chunk read field by field: counts the bytes its fields took against
// the declared length, so a tolerant reader reads a field only while the payload has
// bytes left and skips the rest at the end. Every read still goes through the file
// reader, which refuses anything beyond the end of the file.
class StudyChunkPayload
{
public:
    StudyChunkPayload(StudyFileReader& in, uint32_t length) : in(in), start(in.Consumed()), length(length) {}

    StudyFileReader& In() { return in; }
    uint64_t Used() const { return in.Consumed() - start; }
    // Declared bytes not read yet (0 once the fields ran to or past the length).
    uint64_t Left() const { return Used() >= length ? 0 : length - Used(); }
    bool More() const { return Left() > 0; }
    // Moves over the declared bytes not read.
    bool SkipRest() { return in.Skip(Left()); }

private:
    StudyFileReader& in;
    uint64_t start;
    uint64_t length;
};

} // namespace Studies
} // namespace Mivo
