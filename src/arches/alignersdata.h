#pragma once

#include "arches/toothdistancerow.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Mivo {
namespace Arches {

// The aligner and set-up data of a scene that is neither an object's nor an arch's: the
// named aligner positions of both jaws, the aligner steps, the two tooth-distance tables,
// the three aligner parameters and the eight lengths kept from before the set-up. The
// per-tooth aligner matrices live in each tooth's parameter record.
struct AlignersData
{
    std::map<uint32_t, std::wstring> upperPositions;
    std::map<uint32_t, std::wstring> lowerPositions;
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    // Set once a stored aligner table has been read whole.
    bool matricesLoaded = false;
    std::vector<ToothDistanceRow> alignerDistances;
    std::vector<ToothDistanceRow> setupDistances;
    float parameters[3] = {0.25f, 2.0f, 0.2f};
    // Stored bit for bit: their meaning belongs to the set-up panel.
    uint32_t beforeSetupLengths[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace Arches
} // namespace Mivo
