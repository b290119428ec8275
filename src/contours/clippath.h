#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "contours/borderedge.h"
#include "contours/clipsegment.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "math/doubleplane.h"
#include "math/doublepoint.h"

namespace Mivo {
namespace Contours {

// The faces of the region one contour is cut in, indexed for its clip paths, which would
// otherwise each walk the whole region: a grid of cells holding each face's box, for the
// faces near an edge, and the entries at each corner, for the faces beside a cut. Entries
// are positions in the region, so that a look-up gives them in the region's order, as the
// walk would. While a contour is cut the region only grows and the faces' corners stay;
// entries appended since the last look-up are indexed at the next.
class ClipRegionIndex
{
public:
    // Region positions of the faces whose box comes within reach of p, ascending; with
    // some more (a look-up gives candidates, the caller measures them).
    void Near(const Math::DoublePoint& p, double reach, const std::vector<WorkFace>& faces,
              const std::vector<WorkVertex>& vertices, const std::vector<int32_t>& region,
              std::vector<int32_t>& positions);
    // Region positions of the faces with one of the given corners, ascending.
    void AtCorners(const std::vector<uint32_t>& corners, const std::vector<WorkFace>& faces,
                   const std::vector<WorkVertex>& vertices, const std::vector<int32_t>& region,
                   std::vector<int32_t>& positions);
    // Whether the next look-up takes the region in anew (the first, or the region is not the
    // one indexed grown): the caller then clears every face's label, as the walk clears the
    // labels of the region's faces.
    bool Fresh(const std::vector<int32_t>& region) const { return !m_bStarted || region.size() < m_nIndexed; }
    // The faces the last collection of near faces labelled.
    std::vector<int32_t> m_vLabelled;

private:
    void Update(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                const std::vector<int32_t>& region);
    size_t CellOf(double value, int axis) const;

    bool m_bStarted = false;
    size_t m_nIndexed = 0;
    double m_origin[3] = {0.0, 0.0, 0.0};
    double m_cell = 1.0;
    size_t m_dims[3] = {1, 1, 1};
    std::vector<std::vector<int32_t>> m_grid;
    std::unordered_map<uint32_t, std::vector<int32_t>> m_atCorner;
    std::vector<uint32_t> m_stamp;
    uint32_t m_nStamp = 0;
};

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
    // Whether a run must pass the edge's end point, and whether a run was refused for
    // missing it (see RunPassesEnd).
    bool m_bRequireEnd = true;
    bool m_bMissedEnd = false;
    // Where the contour runs off the scan along its open edge: this edge lies on that edge
    // and is not cut (the scan's edge bounds the tooth there), and an edge starting (ending)
    // at it starts (ends) its run where its plane meets the scan's edge. scanBorder holds
    // the open edges of the mesh as sorted keys (MeshCheck::Detail::EdgeKey).
    bool m_bOnScanBorder = false;
    bool m_bStartAtScanBorder = false;
    bool m_bEndAtScanBorder = false;
    const std::vector<uint64_t>* m_pScanBorder = nullptr;
    // The index of the region's faces for the contour being cut; without one the whole
    // region is walked.
    ClipRegionIndex* m_pRegionIndex = nullptr;

    // The turns of a clip plane about its edge, in the order they are tried (degrees).
    static constexpr int kRotationCount = 35;
    static const int kRotationAngles[kRotationCount];

    // --- Directions and planes (clippath.cpp) ---
    void ComputeClipDirection(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                              const std::vector<int32_t>& region);
    void SetClipPlane(bool record);
    void SetBoundaryPlanes(const std::vector<ClipPath>& paths, bool record);
    void CollectNearestFaces(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                             const std::vector<int32_t>& region, bool record);
    // The plane turned about the edge by table angle i, from the clip direction d and the
    // plane normal c (both unit).
    void TurnClipPlane(const Math::DoublePoint& d, const Math::DoublePoint& c, int i);

    // --- The clip test (clippath.cpp) ---
    // Whether the plane gives a run of cut faces from the start (or the previous path's cut)
    // to just past the end (or the next path's cut). The vertex count is left as it was.
    bool TestClip(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                  std::vector<ClipPath>& paths);
    int32_t GetCutVertex(int32_t x, int32_t y, std::vector<WorkVertex>& vertices);
    bool IsSegmentInSlab(const std::vector<WorkVertex>& vertices, const ClipSegment& segment) const;
    bool SelectSegmentPath(int32_t previousJoin, int32_t nextJoin, const std::vector<WorkVertex>& vertices,
                           const std::vector<ClipPath>& paths);
    // Whether the kept run passes the edge's end point. A run may reach past the end plane
    // along another strand of the surface where the plane meets a fold; its cut then misses
    // the contour point, and the next edge's plane, which turns about that point, can find no
    // join with it.
    bool RunPassesEnd(const std::vector<WorkVertex>& vertices) const;
    // Whether a run from the start segment to the end segment is taken: always when it ends
    // at the next path's cut, otherwise when it passes the end point or that is not required.
    bool AcceptRun(bool joinsNext, const std::vector<WorkVertex>& vertices);

    // --- The cut (clippathcut.cpp) ---
    bool CheckingContinuousContour(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                   std::vector<int32_t>& region, std::vector<ClipPath>& paths);
    void CutFaces(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                  std::vector<int32_t>& region, std::vector<ClipPath>& paths);
    // direction 0 towards the previous paths, 1 towards the next.
    bool SplitNeighbourEdge(std::vector<ClipPath>& paths, const ClipPath* caller, int direction, int depth,
                            int32_t x, int32_t y, int32_t w, std::vector<WorkVertex>& vertices);
    void OrderEdgeChain();
};

} // namespace Contours
} // namespace Mivo
