#pragma once

#include "arches/arch.h"

#include <cstdint>
#include <utility>

namespace Mivo {
namespace History {
class HistorySet;
}

namespace Arches {

// The teeth of one jaw laid out along its wire arch: each measured tooth takes its width
// along the placed form, from the middle outwards, after the extra space kept before it
// (towards the midline). The spaces are the arch's own per-tooth offsets, so they are
// saved and undone with the arch's parameter block.
class ArchToothLayout
{
public:
    explicit ArchToothLayout(Arch* arch) : m_pArch(arch) {}

    // Extra space before a tooth (index 0-31) in millimetres; 0 for a tooth of the other jaw.
    float GetToothSpace(int32_t tooth) const;
    // Stores the space; with a set, the arch's parameters are recorded there first. A tooth
    // of the other jaw changes nothing. The wire points follow at once.
    void SetToothSpace(int32_t tooth, float value, History::HistorySet* set);
    // Tooth index -> its two points on the wire (the one farther along the form first);
    // empty without a current form or measured teeth.
    TeethPositions GetWirePoints() const;
    // The two values the bracket's set-up frame widens the tooth by, like the first and
    // third value of a tooth arch's table: the stripping (none on the wire, 0) and the
    // tooth's space.
    std::pair<float, float> GetFrameValues(int32_t tooth) const;

    ArchToothLayout(const ArchToothLayout&) = delete;
    ArchToothLayout& operator=(const ArchToothLayout&) = delete;

private:
    Arch* m_pArch; // the owner
};

} // namespace Arches
} // namespace Mivo
