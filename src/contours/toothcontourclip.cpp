// Cutting the working mesh of a jaw along one tooth contour and separating the crown.
#include "contours/toothcontour.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "mesh/vertexconnections.h"
#include "contours/workmeshhelpers.h"
#include "utils/log.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

using WorkMesh::Unit;

// How near the scan's open edge a contour point lies to count as on it (mm), and how near
// the middle of a contour edge between two such points must lie for the edge to run along
// it rather than across the scan.
constexpr double kOnScanBorder = 0.3;
constexpr double kAlongScanBorder = 0.35;

// The open edges of the mesh (one face only), as sorted keys of their two corners. The
// edges are bucketed by their lower corner, so that only each corner's few edges are sorted,
// not every edge of the jaw for every tooth.
std::vector<uint64_t> OpenEdges(const std::vector<WorkFace>& faces)
{
    uint32_t most = 0;
    size_t live = 0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        most = std::max({most, f.a, f.b, f.c});
        ++live;
    }
    std::vector<uint64_t> open;
    if (live == 0)
        return open;
    std::vector<uint32_t> first(size_t(most) + 2, 0);
    for (const WorkFace& f : faces)
        if (!f.removed)
            for (const auto& e : {std::make_pair(f.a, f.b), std::make_pair(f.b, f.c), std::make_pair(f.c, f.a)})
                ++first[size_t(std::min(e.first, e.second)) + 1];
    for (size_t v = 1; v < first.size(); ++v)
        first[v] += first[v - 1];
    std::vector<uint32_t> higher(live * 3);
    std::vector<uint32_t> fill(first.begin(), first.end() - 1);
    for (const WorkFace& f : faces)
        if (!f.removed)
            for (const auto& e : {std::make_pair(f.a, f.b), std::make_pair(f.b, f.c), std::make_pair(f.c, f.a)})
                higher[fill[std::min(e.first, e.second)]++] = std::max(e.first, e.second);
    for (size_t v = 0; v + 1 < first.size(); ++v) {
        const auto begin = higher.begin() + std::ptrdiff_t(first[v]);
        const auto end = higher.begin() + std::ptrdiff_t(first[v + 1]);
        std::sort(begin, end);
        for (auto i = begin; i != end;) {
            auto j = i;
            while (j != end && *j == *i)
                ++j;
            if (j - i == 1)
                open.push_back((uint64_t(v) << 32) | *i);
            i = j;
        }
    }
    return open;
}

// The point of the open edges nearest to p (p itself when there are none).
DoublePoint NearestOnOpenEdges(const DoublePoint& p, const std::vector<uint64_t>& open,
                               const std::vector<WorkVertex>& vertices)
{
    double best = 1e30;
    DoublePoint nearest = p;
    for (uint64_t key : open) {
        const DoublePoint& a = vertices[size_t(key >> 32)].position;
        const DoublePoint& b = vertices[size_t(key & 0xFFFFFFFFu)].position;
        const DoublePoint q = WorkMesh::NearestOnSegment(p, a, b);
        const double d = Math::DoublePointLength(p - q);
        if (d < best) {
            best = d;
            nearest = q;
        }
    }
    return nearest;
}

double DistanceToOpenEdges(const DoublePoint& p, const std::vector<uint64_t>& open,
                           const std::vector<WorkVertex>& vertices)
{
    if (open.empty())
        return 1e30;
    return Math::DoublePointLength(p - NearestOnOpenEdges(p, open, vertices));
}

} // namespace

bool ToothContour::ClipToothByToothContour(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                           std::vector<int32_t>& region)
{
    if (points.empty())
        return false;
    const size_t n = points.size();
    m_vClipPaths.resize(n);
    const DoublePoint centre = GetPointsCenter(points);
    (void)centre;
    Geometry::GeometryObject* object =
        geometry ? geometry->GetGeometryObjectOfType(points.front().typeCode) : nullptr;
    if (!object) {
        Utils::Log("ToothContour::ClipToothByToothContour object not found");
        return false;
    }
    if (!object->ShowConcavity()) {
        Utils::Log("ToothContour::ClipToothByToothContour object concavity not found");
        return false;
    }
    // A point on a face that an earlier tooth's cut made takes that face's computed normal:
    // the cut stores none.
    const auto faceNormal = [&faces, &vertices](int32_t face) {
        if (face < 0 || size_t(face) >= faces.size())
            return DoublePoint();
        return WorkMesh::FaceNormalOrComputed(faces[size_t(face)], vertices);
    };
    // Where the contour follows the open edge of the scan (a last molar at the end of a scan
    // whose gum ends just behind it), there is no surface beyond the contour to cut: that
    // stretch is closed by the scan's edge itself, and the cuts beside it run from the last
    // point before it onto that edge, and from the edge to the first point after it.
    const std::vector<uint64_t> scanBorder = OpenEdges(faces);
    // The region's faces indexed once for every path of this contour, not walked by each.
    ClipRegionIndex regionIndex;
    // The open edges and the index go with the call, however it ends; the paths keep no
    // pointer to them.
    struct ForgetBorder
    {
        std::vector<ClipPath>& paths;
        ~ForgetBorder()
        {
            for (ClipPath& path : paths) {
                path.m_pScanBorder = nullptr;
                path.m_pRegionIndex = nullptr;
            }
        }
    } forget{m_vClipPaths};
    std::vector<uint8_t> alongBorder(n, 0);
    if (!scanBorder.empty()) {
        std::vector<uint8_t> onBorder(n, 0);
        for (size_t m = 0; m < n; ++m)
            onBorder[m] = DistanceToOpenEdges(Math::InitDoublePointFromPoint(points[m].point), scanBorder,
                                              vertices) < kOnScanBorder;
        size_t along = 0;
        for (size_t m = 0; m < n; ++m) {
            const size_t next = m + 1 == n ? 0 : m + 1;
            const DoublePoint middle = (Math::InitDoublePointFromPoint(points[m].point) +
                                        Math::InitDoublePointFromPoint(points[next].point)) *
                                       0.5;
            alongBorder[m] = onBorder[m] && onBorder[next] &&
                             DistanceToOpenEdges(middle, scanBorder, vertices) < kAlongScanBorder;
            along += alongBorder[m];
        }
        if (along == n)
            return false;
        if (along > 0)
            Utils::Log("ToothContour::ClipToothByToothContour %d of %d edges along the scan's edge", int(along), int(n));
    }
    for (size_t m = 0; m < n; ++m) {
        const size_t previous = m == 0 ? n - 1 : m - 1;
        const size_t next = m + 1 == n ? 0 : m + 1;
        ClipPath& path = m_vClipPaths[m];
        path = ClipPath();
        path.m_ptStart = Math::InitDoublePointFromPoint(points[m].point);
        path.m_ptEnd = Math::InitDoublePointFromPoint(points[next].point);
        path.m_ptStartFaceNormal = faceNormal(points[m].faceIndex);
        path.m_ptEndFaceNormal = faceNormal(points[next].faceIndex);
        path.m_nPrev = int32_t(previous);
        path.m_nNext = int32_t(next);
        path.m_pRegionIndex = &regionIndex;
        if (!scanBorder.empty()) {
            path.m_pScanBorder = &scanBorder;
            path.m_bOnScanBorder = alongBorder[m] != 0;
            path.m_bStartAtScanBorder = !alongBorder[m] && alongBorder[previous];
            path.m_bEndAtScanBorder = !alongBorder[m] && alongBorder[next];
            if (path.m_bStartAtScanBorder)
                path.m_ptStart = NearestOnOpenEdges(path.m_ptStart, scanBorder, vertices);
            if (path.m_bEndAtScanBorder)
                path.m_ptEnd = NearestOnOpenEdges(path.m_ptEnd, scanBorder, vertices);
        }
        path.ComputeClipDirection(faces, vertices, region);
    }
    for (ClipPath& path : m_vClipPaths)
        path.m_ptDirectionSum = m_vClipPaths[size_t(path.m_nPrev)].m_ptClipDirection +
                                path.m_ptClipDirection + m_vClipPaths[size_t(path.m_nNext)].m_ptClipDirection;
    for (ClipPath& path : m_vClipPaths) {
        path.m_ptClipDirection = Unit(path.m_ptDirectionSum);
        path.SetClipPlane(false);
    }
    for (ClipPath& path : m_vClipPaths)
        path.SetBoundaryPlanes(m_vClipPaths, false);

    for (size_t m = 0; m < n; ++m) {
        ClipPath& path = m_vClipPaths[m];
        if (path.m_bOnScanBorder)
            continue;
        // The planes are tried first for a run through the edge's end point. When none gives
        // one but some plane's run missed the end point, they are tried again taking such a
        // run, as the cut always did: the next edge may still find a join with it.
        path.m_bRequireEnd = true;
        path.m_bMissedEnd = false;
        const Math::DoublePlane smoothed = path.m_plClip;
        for (;;) {
            int i = 0;
            bool cut = false, turnsUsed = false;
            for (;;) {
                path.CollectNearestFaces(faces, vertices, region, false);
                const DoublePoint d = Unit(path.m_ptClipDirection);
                const DoublePoint c = Unit(path.m_plClip.normal);
                while (!path.TestClip(faces, vertices, m_vClipPaths)) {
                    if (i >= ClipPath::kRotationCount) {
                        turnsUsed = true;
                        break;
                    }
                    path.TurnClipPlane(d, c, i);
                    ++i;
                }
                // A plane accepted only after the last turn does not count.
                if (turnsUsed || i >= ClipPath::kRotationCount) {
                    turnsUsed = true;
                    break;
                }
                if (path.CheckingContinuousContour(faces, vertices, region, m_vClipPaths)) {
                    path.CutFaces(faces, vertices, region, m_vClipPaths);
                    cut = true;
                    break;
                }
                Utils::Log("CheckingContinuousContour failed %d", i);
                if (++i >= ClipPath::kRotationCount)
                    break;
            }
            if (cut)
                break;
            if (path.m_bRequireEnd && path.m_bMissedEnd) {
                path.m_bRequireEnd = false;
                path.m_plClip = smoothed;
                continue;
            }
            if (turnsUsed)
                Utils::Log("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = %d", i);
            return false;
        }
    }

    // Breaks in the cut line are only reported.
    for (size_t m = 0; m < n; ++m) {
        const std::vector<BorderEdge>& chain = m_vClipPaths[m].m_vEdgeChain;
        for (size_t e = 0; e + 1 < chain.size(); ++e)
            if (chain[e].second != chain[e + 1].first)
                Utils::Log("Not continues edge %d on plane %d", int(e), int(m));
        const std::vector<BorderEdge>& next = m_vClipPaths[size_t(m_vClipPaths[m].m_nNext)].m_vEdgeChain;
        if (!chain.empty() && !next.empty() && chain.back().second != next.front().first)
            Utils::Log("Not continues last edge on plane %d and first edge on plane %d", int(m),
                       m_vClipPaths[m].m_nNext);
    }
    return true;
}

bool ToothContour::FindClipedTeeth(std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
                                   int32_t label)
{
    if (m_vClipPaths.empty()) {
        Utils::Log("FaileedContoursClipPlane");
        return false;
    }
    for (WorkFace& f : faces)
        f.removed = 0;
    Utils::MemoryPool pool(10000000);
    std::vector<Geometry::VertexConnections> table(vertices.size());
    BuildVertexConnections(faces, table, 0, pool);
    // The cut line separates the faces on its two sides.
    for (const ClipPath& path : m_vClipPaths) {
        for (const BorderEdge& e : path.m_vEdgeChain) {
            const int32_t lo = std::min(e.first, e.second), hi = std::max(e.first, e.second);
            if (lo < 0 || size_t(lo) >= table.size())
                continue;
            Geometry::VertexConnections& list = table[size_t(lo)];
            for (uint32_t i = 0; i + 1 < list.count;) {
                if (list.items[i] == hi)
                    list.RemoveConnection(i, 2);
                else
                    i += 2;
            }
        }
    }
    const uint32_t count = uint32_t(faces.size());
    const uint32_t unvisited = count + 1, root = count + 2;
    std::vector<uint32_t> parent, component;
    try {
        parent.assign(count, unvisited);
        component.assign(count, 0);
    } catch (const std::bad_alloc&) {
        Utils::Log("ToothContour::FindClipedTeeth Failed 1");
        for (WorkFace& f : faces)
            f.removed = 0;
        return false;
    }
    // Depth first, the way back kept in the parent links.
    std::vector<uint32_t> sizes;
    for (uint32_t start = 0; start < count; ++start) {
        if (faces[start].removed)
            continue;
        const uint32_t number = uint32_t(sizes.size());
        uint32_t size = 0;
        parent[start] = root;
        uint32_t g = start;
        while (true) {
            WorkFace& f = faces[g];
            if (!f.removed) {
                ++size;
                f.removed = 1;
                f.excluded = uint8_t(number & 0xFF);
                component[g] = number;
            }
            uint32_t found = count;
            const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
            for (const auto& e : edges) {
                const uint32_t lo = std::min(e[0], e[1]), hi = std::max(e[0], e[1]);
                const Geometry::VertexConnections& list = table[lo];
                for (uint32_t i = 0; i + 1 < list.count; i += 2) {
                    const uint32_t other = uint32_t(list.items[i + 1]);
                    if (uint32_t(list.items[i]) == hi && other != g && parent[other] == unvisited) {
                        found = other;
                        break;
                    }
                }
                if (found != count)
                    break;
            }
            if (found != count) {
                parent[found] = g;
                g = found;
                continue;
            }
            if (parent[g] == root)
                break;
            g = parent[g];
        }
        sizes.push_back(size);
    }
    for (WorkFace& f : faces)
        f.removed = 0;

    int64_t largest = -1, second = -1;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i] <= 100)
            continue;
        if (largest < 0 || sizes[i] > sizes[size_t(largest)]) {
            second = largest;
            largest = int64_t(i);
        } else if (second < 0 || sizes[i] > sizes[size_t(second)]) {
            second = int64_t(i);
        }
    }
    if (second < 0) {
        for (WorkFace& f : faces) {
            f.excluded = 0;
            f.label = 0;
        }
        Utils::Log("ToothContour::FindClipedTeeth Failed 2");
        return false;
    }
    for (uint32_t k = 0; k < count; ++k) {
        if (parent[k] == unvisited)
            continue; // an earlier tooth, not searched
        if (component[k] == uint32_t(second)) {
            faces[k].label = label;
            faces[k].excluded = uint8_t(label);
        } else if (component[k] == uint32_t(largest)) {
            faces[k].label = 0;
            faces[k].excluded = 0;
        }
    }
    return true;
}

} // namespace Contours
} // namespace Mivo
