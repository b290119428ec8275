// The clip plane of one contour edge and the test whether it gives a usable cut.
#include "contours/clippath.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "contours/workmeshhelpers.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

constexpr double kAbove = 2.220446049250313e-16;
// How close a run must come to a contour point to start there (mm).
constexpr double kJoinReach = 0.002;
// How close a run must pass the edge's end point (mm). Looser than the start: a contour
// point can sit a little off the surface, and the run follows the surface; a run on
// another strand of a fold passes tenths of a millimetre away.
constexpr double kEndReach = 0.1;
// Least distance from the edge's samples at which faces are taken as candidates (mm).
constexpr double kMinimumReach = 0.6;
// How near a contour point on the scan's open edge the run must meet that edge (mm).
constexpr double kScanBorderReach = 0.5;

DoublePoint Unit(const DoublePoint& p)
{
    const double l = Math::DoublePointLength(p);
    return l > 0.0 ? p * (1.0 / l) : p;
}

bool Above(const Math::DoublePlane& plane, const DoublePoint& p)
{
    return Math::IsDoublePointAbovePlane(plane, p, kAbove);
}

bool SameSide(const Math::DoublePlane& plane, const WorkFace& f, const std::vector<WorkVertex>& v)
{
    const bool a = Above(plane, v[f.a].position);
    return a == Above(plane, v[f.b].position) && a == Above(plane, v[f.c].position);
}

bool HasEdge(const std::vector<BorderEdge>& chain, int32_t x, int32_t y)
{
    for (const BorderEdge& e : chain)
        if ((e.first == x && e.second == y) || (e.first == y && e.second == x))
            return true;
    return false;
}

bool SameSegment(const ClipSegment& s, const ClipSegment& t)
{
    return s.m_nCutA == t.m_nCutA && s.m_nCutB == t.m_nCutB;
}

// Distance from p to the nearest point of the triangle (a, b, c), edges and corners included.
double DistanceToTriangle(const DoublePoint& p, const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
{
    using Math::DoublePointDotProduct;
    const DoublePoint ab = b - a, ac = c - a, ap = p - a;
    const double d1 = DoublePointDotProduct(ab, ap), d2 = DoublePointDotProduct(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0)
        return Math::DoublePointLength(ap);
    const DoublePoint bp = p - b;
    const double d3 = DoublePointDotProduct(ab, bp), d4 = DoublePointDotProduct(ac, bp);
    if (d3 >= 0.0 && d4 <= d3)
        return Math::DoublePointLength(bp);
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return Math::DoublePointLength(p - (a + ab * (d1 / (d1 - d3))));
    const DoublePoint cp = p - c;
    const double d5 = DoublePointDotProduct(ab, cp), d6 = DoublePointDotProduct(ac, cp);
    if (d6 >= 0.0 && d5 <= d6)
        return Math::DoublePointLength(cp);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return Math::DoublePointLength(p - (a + ac * (d2 / (d2 - d6))));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && (d4 - d3) >= 0.0 && (d5 - d6) >= 0.0)
        return Math::DoublePointLength(p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))));
    const double denominator = va + vb + vc;
    if (!(denominator > 0.0))
        return std::min({Math::DoublePointLength(ap), Math::DoublePointLength(bp), Math::DoublePointLength(cp)});
    const double v = vb / denominator, w = vc / denominator;
    return Math::DoublePointLength(p - (a + ab * v + ac * w));
}

double SegmentLength(const ClipSegment& s, const std::vector<WorkVertex>& v)
{
    return Math::DoublePointLength(v[size_t(s.m_nCutA)].position - v[size_t(s.m_nCutB)].position);
}

} // namespace

const int ClipPath::kRotationAngles[ClipPath::kRotationCount] = {
    10,  350, 20,  340, 30,  330, 40,  320, 50,  310, 60,  300, 70,  290, 80,  280, 90, 270,
    100, 260, 110, 250, 120, 240, 130, 230, 140, 220, 150, 210, 160, 200, 170, 190, 180};

void ClipPath::ComputeClipDirection(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                    const std::vector<int32_t>& region)
{
    const DoublePoint edge = m_ptEnd - m_ptStart;
    const double length = Math::DoublePointLength(edge);
    const DoublePoint u = Unit(edge);
    const DoublePoint q[3] = {m_ptStart, m_ptStart + u * (length / 2.0), m_ptStart + u * length};
    Math::DoublePlane across[3];
    for (int k = 0; k < 3; ++k)
        across[k].SetDoublePlaneFromPointAndNormal(q[k], edge);
    const DoublePoint mean = (m_ptStartFaceNormal + m_ptEndFaceNormal) * 0.5;
    const bool normals = Math::DoublePointLength(mean) > 0.0001;

    CollectNearestFaces(faces, vertices, region, false);
    DoublePoint direction;
    for (int32_t face : m_lstCandidateFaces) {
        const WorkFace& f = faces[size_t(face)];
        const DoublePoint g =
            (vertices[f.a].position + vertices[f.b].position + vertices[f.c].position) * (1.0 / 3.0);
        // A face made by an earlier tooth's cut carries no stored normal; without one it
        // would give no direction, and where two crowns meet the direction would come from
        // the few faces of the fold that still have one.
        const DoublePoint nf = WorkMesh::FaceNormalOrComputed(f, vertices);
        for (int k = 0; k < 3; ++k) {
            const double d = Math::DoublePointLength(g - q[k]);
            if (d >= 1.0)
                continue;
            if (normals && Math::DoublePointDotProduct(nf, mean) < 0.0)
                continue;
            if (SameSide(across[k], f, vertices))
                continue;
            direction += d > 0.1 ? Unit(nf) * (0.1 / d) : Unit(nf);
        }
    }
    direction = Unit(direction);
    if (normals && Math::DoublePointLength(direction) < 0.0001)
        direction = mean;
    m_ptClipDirection = direction;
}

void ClipPath::CollectNearestFaces(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                   const std::vector<int32_t>& region, bool record)
{
    // q is left at full length: the samples lie at multiples of |q|^2 / 2 along the edge.
    const DoublePoint q = m_ptEnd - m_ptStart;
    const double h = Math::DoublePointLength(q) / 2.0;
    // The run must reach 0.1 past the edge's end plane, so the reach may not shrink with
    // the edge: a contour edge of a few hundredths of a millimetre would otherwise find no
    // face at all.
    const double radius = std::max(2.5 * Math::DoublePointLength(q), kMinimumReach);
    const DoublePoint middle = (m_ptStart + m_ptEnd) * 0.5;
    // Every sample lies within `reach` of the middle, so a face whose bounding sphere stays
    // farther than reach + radius from the middle is near none of them: one distance decides
    // most faces.
    const double reach = 4.0 * h * Math::DoublePointLength(q);
    const double outer = reach + radius;
    DoublePoint samples[9];
    int sampleCount = 0;
    for (int k = 0; k <= 4; ++k)
        for (int sign : {1, -1})
            if (k != 0 || sign > 0)
                samples[sampleCount++] = middle + q * (sign * k * h);
    const auto measure = [&](int32_t face) {
        WorkFace& f = faces[size_t(face)];
        f.label = 0;
        if (f.removed)
            return;
        // The face itself, not only its corners, is measured: the long slivers of a steep
        // crown wall pass close to the edge with all three corners far away, and the cut
        // needs them.
        const DoublePoint& a = vertices[f.a].position;
        const DoublePoint& b = vertices[f.b].position;
        const DoublePoint& c = vertices[f.c].position;
        const DoublePoint g = (a + b + c) * (1.0 / 3.0);
        const double spread = std::max(
            {Math::DoublePointLength(a - g), Math::DoublePointLength(b - g), Math::DoublePointLength(c - g)});
        if (!(Math::DoublePointLength(g - middle) - spread < outer))
            return;
        for (int k = 0; k < sampleCount && f.label == 0; ++k)
            if (DistanceToTriangle(samples[k], a, b, c) < radius)
                f.label = 1;
    };
    const auto take = [&](int32_t face) {
        const WorkFace& f = faces[size_t(face)];
        if (f.label != 1 || f.removed)
            return;
        m_lstCandidateFaces.push_back(face);
        if (record)
            for (uint32_t v : {f.a, f.b, f.c})
                m_vDebugPoints.push_back(vertices[v].position);
    };
    m_lstCandidateFaces.clear();
    if (!m_pRegionIndex) {
        for (int32_t face : region)
            measure(face);
        for (int32_t face : region)
            take(face);
        return;
    }
    // Through the index: only the faces whose box comes within reach of the samples are
    // measured (a labelled face has a point within radius of a sample, and every sample lies
    // within reach of the middle), in the region's order, and the labels the walk would
    // clear are cleared: every face's at the first look-up, then those set by the last.
    ClipRegionIndex& index = *m_pRegionIndex;
    if (index.Fresh(region))
        for (int32_t face : region)
            faces[size_t(face)].label = 0;
    else
        for (int32_t face : index.m_vLabelled)
            faces[size_t(face)].label = 0;
    index.m_vLabelled.clear();
    std::vector<int32_t> positions;
    index.Near(middle, outer, faces, vertices, region, positions);
    for (int32_t r : positions)
        measure(region[size_t(r)]);
    for (int32_t r : positions) {
        const int32_t face = region[size_t(r)];
        if (faces[size_t(face)].label == 1)
            index.m_vLabelled.push_back(face);
        take(face);
    }
}

void ClipRegionIndex::Update(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                             const std::vector<int32_t>& region)
{
    if (region.size() < m_nIndexed) {
        // Not a region that grew: taken in anew.
        m_grid.clear();
        m_atCorner.clear();
        m_vLabelled.clear();
        m_nIndexed = 0;
        m_bStarted = false;
    }
    const auto box = [&](int32_t face, double* low, double* high) {
        const WorkFace& f = faces[size_t(face)];
        bool finite = true;
        for (int k = 0; k < 3; ++k) {
            low[k] = 1e300;
            high[k] = -1e300;
        }
        for (uint32_t v : {f.a, f.b, f.c}) {
            const DoublePoint& p = vertices[v].position;
            const double xyz[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                finite = finite && std::isfinite(xyz[k]);
                low[k] = std::min(low[k], xyz[k]);
                high[k] = std::max(high[k], xyz[k]);
            }
        }
        return finite;
    };
    if (!m_bStarted) {
        m_bStarted = true;
        double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
        for (int32_t face : region) {
            double l[3], h[3];
            if (!box(face, l, h))
                continue;
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], l[k]);
                high[k] = std::max(high[k], h[k]);
            }
        }
        double extent = 0.0;
        for (int k = 0; k < 3; ++k)
            extent = std::max(extent, high[k] - low[k]);
        // Cells of half a millimetre or more, at most about 96 along the longest side: an
        // edge's reach is a millimetre or a few.
        m_cell = std::max(0.5, extent / 96.0);
        for (int k = 0; k < 3; ++k) {
            m_origin[k] = low[k] <= high[k] ? low[k] : 0.0;
            m_dims[k] = low[k] <= high[k] ? size_t((high[k] - low[k]) / m_cell) + 1 : 1;
        }
        m_grid.assign(m_dims[0] * m_dims[1] * m_dims[2], {});
    }
    m_stamp.resize(region.size(), m_nStamp);
    for (size_t r = m_nIndexed; r < region.size(); ++r) {
        const int32_t face = region[r];
        const WorkFace& f = faces[size_t(face)];
        for (uint32_t v : {f.a, f.b, f.c})
            m_atCorner[v].push_back(int32_t(r));
        double l[3], h[3];
        // A face with a corner not a number is never near an edge.
        if (!box(face, l, h))
            continue;
        for (size_t x = CellOf(l[0], 0); x <= CellOf(h[0], 0); ++x)
            for (size_t y = CellOf(l[1], 1); y <= CellOf(h[1], 1); ++y)
                for (size_t z = CellOf(l[2], 2); z <= CellOf(h[2], 2); ++z)
                    m_grid[(x * m_dims[1] + y) * m_dims[2] + z].push_back(int32_t(r));
    }
    m_nIndexed = region.size();
}

size_t ClipRegionIndex::CellOf(double value, int axis) const
{
    const double t = (value - m_origin[axis]) / m_cell;
    if (!(t > 0.0))
        return 0;
    const size_t last = m_dims[axis] - 1;
    return t >= double(last) ? last : size_t(t);
}

void ClipRegionIndex::Near(const DoublePoint& p, double reach, const std::vector<WorkFace>& faces,
                           const std::vector<WorkVertex>& vertices, const std::vector<int32_t>& region,
                           std::vector<int32_t>& positions)
{
    Update(faces, vertices, region);
    positions.clear();
    const double xyz[3] = {p.x, p.y, p.z};
    if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2]) || !std::isfinite(reach))
        return;
    // A margin far above the rounding of the distances the caller measures.
    const double r = reach + 1e-6;
    ++m_nStamp;
    for (size_t x = CellOf(xyz[0] - r, 0); x <= CellOf(xyz[0] + r, 0); ++x)
        for (size_t y = CellOf(xyz[1] - r, 1); y <= CellOf(xyz[1] + r, 1); ++y)
            for (size_t z = CellOf(xyz[2] - r, 2); z <= CellOf(xyz[2] + r, 2); ++z)
                for (int32_t entry : m_grid[(x * m_dims[1] + y) * m_dims[2] + z])
                    if (m_stamp[size_t(entry)] != m_nStamp) {
                        m_stamp[size_t(entry)] = m_nStamp;
                        positions.push_back(entry);
                    }
    std::sort(positions.begin(), positions.end());
}

void ClipRegionIndex::AtCorners(const std::vector<uint32_t>& corners, const std::vector<WorkFace>& faces,
                                const std::vector<WorkVertex>& vertices, const std::vector<int32_t>& region,
                                std::vector<int32_t>& positions)
{
    Update(faces, vertices, region);
    positions.clear();
    ++m_nStamp;
    for (uint32_t v : corners) {
        const auto found = m_atCorner.find(v);
        if (found == m_atCorner.end())
            continue;
        for (int32_t entry : found->second)
            if (m_stamp[size_t(entry)] != m_nStamp) {
                m_stamp[size_t(entry)] = m_nStamp;
                positions.push_back(entry);
            }
    }
    std::sort(positions.begin(), positions.end());
}

void ClipPath::SetClipPlane(bool record)
{
    if (Math::DoublePointLength(m_ptClipDirection) < 0.0001)
        Utils::Log("ERROR: Empty clip plane avg normal");
    const DoublePoint c = m_ptStart + m_ptClipDirection * 3.0;
    // Taken through (start, C, end): the part above then lies where the faces' winding runs
    // the cut from the start towards the end, so that each run can reach the end plane.
    m_plClip.SetDoublePlaneFromPoints(m_ptStart, c, m_ptEnd);
    if (record) {
        m_vDebugPoints.push_back(m_ptEnd);
        m_vDebugPoints.push_back(c);
        m_vDebugPoints.push_back(m_ptStart);
    }
}

void ClipPath::SetBoundaryPlanes(const std::vector<ClipPath>& paths, bool record)
{
    const DoublePoint u = Unit(m_ptEnd - m_ptStart);
    const ClipPath& previous = paths[size_t(m_nPrev)];
    const ClipPath& next = paths[size_t(m_nNext)];
    const DoublePoint before = Unit(previous.m_ptEnd - previous.m_ptStart);
    const DoublePoint after = Unit(next.m_ptEnd - next.m_ptStart);
    m_plStart.SetDoublePlaneFromPointAndNormal(m_ptStart, u + before);
    m_plEnd.SetDoublePlaneFromPointAndNormal(m_ptEnd, u + after);
    if (record) {
        m_vDebugPoints.push_back(m_ptStart);
        m_vDebugPoints.push_back(m_ptStart + u + before);
        m_vDebugPoints.push_back(m_ptEnd);
        m_vDebugPoints.push_back(m_ptEnd + u + after);
    }
}

void ClipPath::TurnClipPlane(const DoublePoint& d, const DoublePoint& c, int i)
{
    const float alpha = float(kRotationAngles[i]) * 3.141592653589793f / 180.0f;
    const DoublePoint r = Unit(d * std::cos(alpha) + c * std::sin(alpha));
    m_plClip.SetDoublePlaneFromPoints(m_ptStart, m_ptStart + r * 3.0, m_ptEnd);
}

int32_t ClipPath::GetCutVertex(int32_t x, int32_t y, std::vector<WorkVertex>& vertices)
{
    for (const BorderEdge& e : m_vCutVertices)
        if ((e.first == x && e.second == y) || (e.first == y && e.second == x))
            return e.label;
    WorkVertex w;
    w.position = Math::IntersectDoublePlaneWithLine(m_plClip, vertices[size_t(x)].position,
                                                    vertices[size_t(y)].position);
    vertices.push_back(w);
    BorderEdge entry;
    entry.first = x;
    entry.second = y;
    entry.label = int32_t(vertices.size() - 1);
    m_vCutVertices.push_back(entry);
    return entry.label;
}

bool ClipPath::IsSegmentInSlab(const std::vector<WorkVertex>& vertices, const ClipSegment& segment) const
{
    const DoublePoint u = Unit(m_ptEnd - m_ptStart);
    Math::DoublePlane beyondEnd, beforeStart;
    beyondEnd.SetDoublePlaneFromPointAndNormal(m_ptEnd + u, u);
    beforeStart.SetDoublePlaneFromPointAndNormal(m_ptStart - u, -u);
    // A segment lies outside when both its cut vertices lie beyond the same end of the
    // stretch. One that runs from before the start to beyond the end, across a face larger
    // than the stretch (the flat base of a jaw), crosses the whole edge and stays.
    const auto side = [&](int32_t v) {
        const DoublePoint& p = vertices[size_t(v)].position;
        return Above(beforeStart, p) ? -1 : Above(beyondEnd, p) ? 1 : 0;
    };
    const int a = side(segment.m_nCutA);
    return a == 0 || a != side(segment.m_nCutB);
}

bool ClipPath::TestClip(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                        std::vector<ClipPath>& paths)
{
    const size_t first = vertices.size();
    if (m_lstCandidateFaces.empty()) {
        Utils::Log("TestClip nearest faces not found");
        return false;
    }
    m_vCutVertices.clear();
    m_vSegments.clear();
    for (int32_t face : m_lstCandidateFaces) {
        const WorkFace& f = faces[size_t(face)];
        if (f.removed)
            continue;
        for (uint32_t v : {f.a, f.b, f.c})
            vertices[v].mark = Above(m_plClip, vertices[v].position) ? 1 : 0;
    }
    const std::vector<BorderEdge>& previousChain = paths[size_t(m_nPrev)].m_vEdgeChain;
    const std::vector<BorderEdge>& nextChain = paths[size_t(m_nNext)].m_vEdgeChain;
    // A neighbour's cut line can be crossed more than once: where the contour runs nearly in
    // the clip planes, a plane lies almost along the neighbour's cut and crosses its long
    // edges far from the shared contour point. A join there cuts the neighbour's line short
    // of its own stretch, and the edge on its other side then finds nothing to join. The
    // crossing nearest the shared point is taken: the previous path's nearest the start,
    // the next path's nearest the end.
    const bool previousOpen = !previousChain.empty();
    const bool nextOpen = !nextChain.empty();
    bool previousJoined = !previousOpen;
    bool nextJoined = !nextOpen;
    int32_t previousFace = -1, nextFace = -1;
    double previousDistance = 0.0, nextDistance = 0.0;
    int32_t previousSegment = -1, nextSegment = -1;
    // Beside a stretch of the contour on the scan's open edge, the run starts (ends) at the
    // face whose open edge the plane crosses nearest the contour point.
    const bool startAtBorder = m_bStartAtScanBorder && !previousOpen && m_pScanBorder;
    const bool endAtBorder = m_bEndAtScanBorder && !nextOpen && m_pScanBorder;
    int32_t startBorderFace = -1, endBorderFace = -1;
    double startBorderDistance = kScanBorderReach, endBorderDistance = kScanBorderReach;
    const auto onScanBorder = [this](int32_t x, int32_t y) {
        const uint64_t key = x < y ? (uint64_t(uint32_t(x)) << 32) | uint32_t(y)
                                   : (uint64_t(uint32_t(y)) << 32) | uint32_t(x);
        return std::binary_search(m_pScanBorder->begin(), m_pScanBorder->end(), key);
    };
    for (int32_t face : m_lstCandidateFaces) {
        const WorkFace& f = faces[size_t(face)];
        if (f.removed)
            continue;
        const int ma = vertices[f.a].mark, mb = vertices[f.b].mark, mc = vertices[f.c].mark;
        if (ma == mb && mb == mc)
            continue;
        // Walked in winding order: the corners above the plane and the cut vertices.
        std::vector<int32_t> items;
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const int32_t x = int32_t(corners[k]), y = int32_t(corners[(k + 1) % 3]);
            if (vertices[size_t(x)].mark == 1)
                items.push_back(x);
            if (vertices[size_t(x)].mark == vertices[size_t(y)].mark)
                continue;
            const int32_t w = GetCutVertex(x, y, vertices);
            items.push_back(w);
            const DoublePoint& position = vertices[size_t(w)].position;
            if ((startAtBorder || endAtBorder) && onScanBorder(x, y)) {
                const double ds = Math::DoublePointLength(position - m_ptStart);
                const double de = Math::DoublePointLength(position - m_ptEnd);
                if (startAtBorder && ds < startBorderDistance) {
                    startBorderDistance = ds;
                    startBorderFace = face;
                }
                if (endAtBorder && de < endBorderDistance) {
                    endBorderDistance = de;
                    endBorderFace = face;
                }
            }
            if (previousOpen && HasEdge(previousChain, x, y)) {
                const double d = Math::DoublePointLength(position - m_ptStart);
                if (!previousJoined || d < previousDistance) {
                    previousJoined = true;
                    previousFace = face;
                    previousDistance = d;
                }
            }
            if (nextOpen && HasEdge(nextChain, x, y)) {
                const double d = Math::DoublePointLength(position - m_ptEnd);
                if (!nextJoined || d < nextDistance) {
                    nextJoined = true;
                    nextFace = face;
                    nextDistance = d;
                }
            }
        }
        ClipSegment segment;
        segment.m_nFace = face;
        size_t positions[2] = {0, 0};
        int found = 0;
        for (size_t i = 0; i < items.size() && found < 2; ++i)
            if (size_t(items[i]) >= first)
                positions[found++] = i;
        segment.m_nCutA = items[positions[0]];
        segment.m_nCutB = items[positions[1]];
        // Adjacent cut vertices in the walk: the part above lies round the other way.
        if (positions[1] == positions[0] + 1)
            std::swap(segment.m_nCutA, segment.m_nCutB);
        if (IsSegmentInSlab(vertices, segment))
            m_vSegments.push_back(segment);
    }
    if (startAtBorder) {
        previousJoined = startBorderFace >= 0;
        previousFace = startBorderFace;
    }
    if (endAtBorder) {
        nextJoined = endBorderFace >= 0;
        nextFace = endBorderFace;
    }
    // The joining face's segment; a joining face whose segment was dropped leaves the path
    // joined with no join segment.
    for (size_t i = 0; i < m_vSegments.size(); ++i) {
        if (previousFace >= 0 && m_vSegments[i].m_nFace == previousFace)
            previousSegment = int32_t(i);
        if (nextFace >= 0 && m_vSegments[i].m_nFace == nextFace)
            nextSegment = int32_t(i);
    }
    bool result = false;
    if (previousJoined && nextJoined)
        result = SelectSegmentPath(previousSegment, nextSegment, vertices, paths);
    vertices.resize(first);
    return result;
}

bool ClipPath::AcceptRun(bool joinsNext, const std::vector<WorkVertex>& vertices)
{
    if (joinsNext || !m_bRequireEnd || RunPassesEnd(vertices))
        return true;
    m_bMissedEnd = true;
    return false;
}

bool ClipPath::RunPassesEnd(const std::vector<WorkVertex>& vertices) const
{
    for (const ClipSegment& s : m_vSegments) {
        if (!s.m_bKept)
            continue;
        const DoublePoint& a = vertices[size_t(s.m_nCutA)].position;
        const DoublePoint& b = vertices[size_t(s.m_nCutB)].position;
        if (Math::DoublePointLength(m_ptEnd - WorkMesh::NearestOnSegment(m_ptEnd, a, b)) < kEndReach)
            return true;
    }
    return false;
}

bool ClipPath::SelectSegmentPath(int32_t previousJoin, int32_t nextJoin,
                                 const std::vector<WorkVertex>& vertices, const std::vector<ClipPath>&)
{
    const bool hasPrevious = previousJoin >= 0 && size_t(previousJoin) < m_vSegments.size();
    const bool hasNext = nextJoin >= 0 && size_t(nextJoin) < m_vSegments.size();
    const ClipSegment previous = hasPrevious ? m_vSegments[size_t(previousJoin)] : ClipSegment();
    const ClipSegment next = hasNext ? m_vSegments[size_t(nextJoin)] : ClipSegment();
    for (ClipSegment& s : m_vSegments) {
        s.m_nChain = 0;
        s.m_bKept = false;
    }

    // Chains of segments joined exit to entry, each contiguous in W.
    std::vector<ClipSegment> w;
    w.reserve(m_vSegments.size());
    std::vector<std::pair<size_t, size_t>> chains; // [begin, end) in w, by chain number - 1
    for (int32_t number = 1;; ++number) {
        size_t start = m_vSegments.size();
        for (size_t i = 0; i < m_vSegments.size(); ++i)
            if (m_vSegments[i].m_nChain == 0) {
                start = i;
                break;
            }
        if (start == m_vSegments.size())
            break;
        std::deque<ClipSegment> chain;
        m_vSegments[start].m_nChain = number;
        chain.push_back(m_vSegments[start]);
        bool added = true;
        while (added) {
            added = false;
            for (ClipSegment& s : m_vSegments) {
                if (s.m_nChain != 0)
                    continue;
                if (s.m_nCutB == chain.front().m_nCutA) {
                    s.m_nChain = number;
                    chain.push_front(s);
                } else if (s.m_nCutA == chain.back().m_nCutB) {
                    s.m_nChain = number;
                    chain.push_back(s);
                } else {
                    continue;
                }
                added = true;
                break;
            }
        }
        const size_t begin = w.size();
        w.insert(w.end(), chain.begin(), chain.end());
        chains.emplace_back(begin, w.size());
    }
    if (chains.empty())
        return false;

    size_t keep = 0;
    const auto chainOf = [&](const ClipSegment& s) -> size_t {
        for (size_t c = 0; c < chains.size(); ++c)
            for (size_t i = chains[c].first; i < chains[c].second; ++i)
                if (SameSegment(w[i], s))
                    return c;
        return 0;
    };
    if (hasPrevious) {
        keep = chainOf(previous);
    } else if (hasNext) {
        keep = chainOf(next);
    } else {
        for (size_t c = 1; c < chains.size(); ++c)
            if (chains[c].second - chains[c].first > chains[keep].second - chains[keep].first)
                keep = c;
    }
    m_vSegments.assign(w.begin() + std::ptrdiff_t(chains[keep].first),
                       w.begin() + std::ptrdiff_t(chains[keep].second));

    int32_t start = -1;
    if (hasPrevious) {
        for (size_t i = 0; i < m_vSegments.size() && start < 0; ++i)
            if (SameSegment(m_vSegments[i], previous))
                start = int32_t(i);
    } else {
        for (size_t i = 0; i < m_vSegments.size() && start < 0; ++i) {
            const DoublePoint& a = vertices[size_t(m_vSegments[i].m_nCutA)].position;
            const DoublePoint& b = vertices[size_t(m_vSegments[i].m_nCutB)].position;
            if (Above(m_plStart, a) == Above(m_plStart, b))
                continue;
            const DoublePoint crossing = Math::IntersectDoublePlaneWithLine(m_plStart, a, b);
            if (Math::DoublePointLength(crossing - m_ptStart) < kJoinReach)
                start = int32_t(i);
        }
    }
    if (start < 0)
        return false;
    m_vSegments[size_t(start)].m_bKept = true;

    int32_t end = -1;
    if (hasNext) {
        for (size_t i = 0; i < m_vSegments.size() && end < 0; ++i)
            if (SameSegment(m_vSegments[i], next))
                end = int32_t(i);
    } else {
        double best = 1000.0;
        for (size_t i = m_vSegments.size(); i-- > 0;) {
            for (int32_t v : {m_vSegments[i].m_nCutA, m_vSegments[i].m_nCutB}) {
                const DoublePoint& p = vertices[size_t(v)].position;
                if (!Above(m_plEnd, p))
                    continue;
                const double d = Math::GetDoublePlaneSignedDistance(m_plEnd, p);
                if (d > 0.1 && d < best) {
                    best = d;
                    end = int32_t(i);
                }
            }
        }
    }
    if (end < 0)
        return false;
    m_vSegments[size_t(end)].m_bKept = true;
    if (end < start)
        return false;
    if (end == start)
        return AcceptRun(hasNext, vertices);

    const size_t n = m_vSegments.size();
    for (size_t i = 0; i < n; ++i) {
        ClipSegment& s = m_vSegments[i];
        s.m_vNeighbours.clear();
        s.m_bVisited = false;
        s.m_nPredecessor = -1;
        s.m_dPathLength = 10000.0;
        for (size_t j = 0; j < n; ++j) {
            const ClipSegment& t = m_vSegments[j];
            if (i != j && (s.m_nCutA == t.m_nCutA || s.m_nCutA == t.m_nCutB || s.m_nCutB == t.m_nCutA ||
                           s.m_nCutB == t.m_nCutB))
                s.m_vNeighbours.push_back(int32_t(j));
        }
    }
    // Shortest run over the segment lengths from the start segment.
    ClipSegment& first = m_vSegments[size_t(start)];
    first.m_bVisited = true;
    first.m_dPathLength = SegmentLength(first, vertices);
    for (int32_t j : first.m_vNeighbours) {
        m_vSegments[size_t(j)].m_nPredecessor = start;
        m_vSegments[size_t(j)].m_dPathLength =
            SegmentLength(m_vSegments[size_t(j)], vertices) + first.m_dPathLength;
    }
    for (;;) {
        int32_t chosen = -1;
        for (size_t i = 0; i < n; ++i) {
            const ClipSegment& s = m_vSegments[i];
            if (s.m_bVisited || s.m_dPathLength >= 9999.0)
                continue;
            if (chosen < 0 || s.m_dPathLength < m_vSegments[size_t(chosen)].m_dPathLength)
                chosen = int32_t(i);
        }
        if (chosen < 0)
            return false;
        if (chosen == end) {
            for (int32_t k = end; k >= 0 && k != start; k = m_vSegments[size_t(k)].m_nPredecessor)
                m_vSegments[size_t(k)].m_bKept = true;
            return AcceptRun(hasNext, vertices);
        }
        ClipSegment& c = m_vSegments[size_t(chosen)];
        for (int32_t j : c.m_vNeighbours) {
            ClipSegment& t = m_vSegments[size_t(j)];
            const double length = SegmentLength(t, vertices) + c.m_dPathLength;
            if (t.m_dPathLength > length) {
                t.m_dPathLength = length;
                t.m_nPredecessor = chosen;
            }
        }
        c.m_bVisited = true;
    }
}

} // namespace Contours
} // namespace Mivo
