#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Contours {

// One face crossed by the clip plane of a contour edge.
struct ClipSegment
{
    int32_t m_nFace = -1;
    int32_t m_nCutA = -1; // cut vertex where the face's part above the plane begins
    int32_t m_nCutB = -1; // cut vertex where it ends
    int32_t m_nChain = 0; // 0 = no chain yet
    bool m_bKept = false;
    bool m_bVisited = false;
    int32_t m_nPredecessor = -1;
    double m_dPathLength = 10000.0;
    std::vector<int32_t> m_vNeighbours; // segments sharing a cut vertex with this one
};

} // namespace Contours
} // namespace Mivo
