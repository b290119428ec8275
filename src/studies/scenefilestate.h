#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Studies {

// A chunk whose id this program does not know (written by a newer version): kept as read
// so that saving the study writes it back unchanged.
struct StoredChunk
{
    uint32_t id = 0;
    std::vector<uint8_t> bytes;
};

// Values of a scene that only the study file carries (the scene object has no home for
// them yet): the IPA value and the two insertion parameters. The study keeps one per
// scene; the reader fills it, the writer stores it.
struct SceneFileState
{
    uint32_t ipa = 0;
    int32_t insertParameters[2] = {0, 0};
    // The unknown chunks of the scene's block, in file order.
    std::vector<StoredChunk> unknownChunks;
};

} // namespace Studies
} // namespace Mivo
