#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "contours/borderedge.h"
#include "contours/clipsegment.h"
#include "math/doubleplane.h"
#include "math/doublepoint.h"

namespace Mivo {
namespace Contours {

// The cut of the jaw along one contour edge, from a contour point to the next: the edge,
// its clip plane and boundary planes, the faces near it and what the cut made of them.
// Copying copies every list.
struct ClipPath
{
    Math::DoublePoint m_ptStart;
    Math::DoublePoint m_ptEnd;
    Math::DoublePoint m_ptStartFaceNormal;
    Math::DoublePoint m_ptEndFaceNormal;
    Math::DoublePlane m_plStart;
    Math::DoublePlane m_plEnd;
    Math::DoublePlane m_plClip;
    Math::DoublePoint m_ptClipDirection;
    Math::DoublePoint m_ptDirectionSum;
    std::list<int32_t> m_lstCandidateFaces;
    int32_t m_nPrev = -1;
    int32_t m_nNext = -1;
    std::vector<Math::DoublePoint> m_vDebugPoints;
    std::vector<BorderEdge> m_vEdgeChain;
    std::vector<BorderEdge> m_vCutVertices;
    std::vector<ClipSegment> m_vSegments;
    int32_t m_nPrevJoinVertex = -1;
    int32_t m_nNextJoinVertex = -1;

    // Empties what a new cut rebuilds; the candidate list stays usable.
    void Reset()
    {
        m_vEdgeChain.clear();
        m_vCutVertices.clear();
        m_vSegments.clear();
        m_lstCandidateFaces.clear();
    }
};

} // namespace Contours
} // namespace Mivo
