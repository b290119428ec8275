/*
 * Forwards the tooth spaces and wire points to the owning arch and keeps no copy, so the arch must
 * outlive the layout.
 */
#include "arches/archtoothlayout.h"

namespace Mivo {
namespace Arches {

float ArchToothLayout::GetToothSpace(int32_t tooth) const
{
    return m_pArch->GetToothOffset(tooth);
}

void ArchToothLayout::SetToothSpace(int32_t tooth, float value, History::HistorySet* set)
{
    m_pArch->SetToothOffset(tooth, value, set);
}

TeethPositions ArchToothLayout::GetWirePoints() const
{
    TeethPositions positions;
    m_pArch->GetTeethPositions(positions);
    return positions;
}

std::pair<float, float> ArchToothLayout::GetFrameValues(int32_t tooth) const
{
    // Stripping is fixed at 0, so just the space varies.
    return {0.0f, GetToothSpace(tooth)};
}

} // namespace Arches
} // namespace Mivo
