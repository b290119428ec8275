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
// How many contour points the cut may leave out where an edge finds no plane, and the
// longest edge (mm) it may make by leaving one out.
constexpr int kMostPointsLeftOut = 8;
constexpr double kLongestSpan = 3.0;
// How far (mm) the contour's stretch along the scan's open edge may lie below the rest of it.
constexpr double kDeepestScanEdge = 2.0;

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
    // A stretch along the scan's open edge is the end of the scan just behind a last molar,
    // where the gum ends at the crown's foot: it lies about as high as the rest of the
    // contour. A contour taken out to the edge of the scan down the side of the gum (an open
    // scan ends some millimetres below the crowns there) would make a tooth of the crown and
    // the gum down to the scan's edge: it is refused, and the user told to pick on the gum
    // inside the scan. Up is the contour's vector area turned out of the jaw, as the normals
    // of the faces under its points point.
    if (!scanBorder.empty() && n >= 3) {
        DoublePoint area, outwards;
        const DoublePoint middle = GetPointsCenter(points);
        for (size_t m = 0; m < n; ++m) {
            const DoublePoint p = Math::InitDoublePointFromPoint(points[m].point) - middle;
            const DoublePoint q = Math::InitDoublePointFromPoint(points[(m + 1) % n].point) - middle;
            area += Math::DoublePointCrossProduct(p, q);
            outwards += Unit(faceNormal(points[m].faceIndex));
        }
        const DoublePoint up = Math::DoublePointDotProduct(area, outwards) < 0.0 ? Unit(area) * -1.0 : Unit(area);
        std::vector<double> inside;
        double edgeHeight = 0.0;
        size_t onEdge = 0;
        for (size_t m = 0; m < n; ++m) {
            const DoublePoint p = Math::InitDoublePointFromPoint(points[m].point);
            const double h = Math::DoublePointDotProduct(p, up);
            if (DistanceToOpenEdges(p, scanBorder, vertices) < kOnScanBorder) {
                edgeHeight += h;
                ++onEdge;
            } else {
                inside.push_back(h);
            }
        }
        if (onEdge >= 3 && !inside.empty()) {
            const auto half = inside.begin() + std::ptrdiff_t(inside.size() / 2);
            std::nth_element(inside.begin(), half, inside.end());
            const double depth = *half - edgeHeight / double(onEdge);
            Utils::Log("ToothContour::ClipToothByToothContour the scan's edge lies %.2f mm below the contour", depth);
            if (depth > kDeepestScanEdge)
                return false;
        }
    }
    // One cut along the given points (the contour's, or the contour's with some left out):
    // the index of the edge that found no plane, or -1 when every edge was cut. The mesh
    // keeps what was cut.
    const auto cutAlong = [&](const std::vector<Math::GeometryObjectPoint>& along, bool& refused) -> int64_t {
        refused = false;
        const size_t count = along.size();
        m_vClipPaths.assign(count, ClipPath());
        std::vector<uint8_t> alongBorder(count, 0);
        if (!scanBorder.empty()) {
            std::vector<uint8_t> onBorder(count, 0);
            for (size_t m = 0; m < count; ++m)
                onBorder[m] = DistanceToOpenEdges(Math::InitDoublePointFromPoint(along[m].point), scanBorder,
                                                  vertices) < kOnScanBorder;
            size_t edges = 0;
            for (size_t m = 0; m < count; ++m) {
                const size_t next = m + 1 == count ? 0 : m + 1;
                const DoublePoint middle = (Math::InitDoublePointFromPoint(along[m].point) +
                                            Math::InitDoublePointFromPoint(along[next].point)) *
                                           0.5;
                alongBorder[m] = onBorder[m] && onBorder[next] &&
                                 DistanceToOpenEdges(middle, scanBorder, vertices) < kAlongScanBorder;
                edges += alongBorder[m];
            }
            if (edges == count) {
                refused = true;
                return 0;
            }
            if (edges > 0)
                Utils::Log("ToothContour::ClipToothByToothContour %d of %d edges along the scan's edge", int(edges),
                           int(count));
        }
        for (size_t m = 0; m < count; ++m) {
            const size_t previous = m == 0 ? count - 1 : m - 1;
            const size_t next = m + 1 == count ? 0 : m + 1;
            ClipPath& path = m_vClipPaths[m];
            path.m_ptStart = Math::InitDoublePointFromPoint(along[m].point);
            path.m_ptEnd = Math::InitDoublePointFromPoint(along[next].point);
            path.m_ptStartFaceNormal = faceNormal(along[m].faceIndex);
            path.m_ptEndFaceNormal = faceNormal(along[next].faceIndex);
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

        for (size_t m = 0; m < count; ++m) {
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
                // Nothing to cut near the edge: leaving points out finds nothing either.
                refused = path.m_lstCandidateFaces.empty();
                return int64_t(m);
            }
        }
        return -1;
    };

    // Where the contour runs down the crease between two touching crowns, an edge can lie
    // along the bottom of a narrow fold: every plane through it meets the fold's walls along
    // curves that leave the edge, and no turn gives a run from its start to its end. The cut
    // is then taken back and made again with a contour point beside that edge left out, so
    // that the edge in its place spans the fold's turn and its plane crosses the fold instead
    // of lying along it: first the edge's end, then, when the edge from the same start fails
    // again, its start. The contour keeps its points; only the cut leaves them out. A few
    // points at most, none where the edge in its place would grow long, three edges kept.
    std::vector<Math::GeometryObjectPoint> along = points;
    std::vector<size_t> original(n);
    for (size_t m = 0; m < n; ++m)
        original[m] = m;
    WorkMesh::CutRecord uncut;
    uncut.Take(faces, vertices, region);
    const std::vector<int32_t> uncutRegion = region;
    int64_t lastStart = -1;
    bool droppedEnd = false;
    for (int attempt = 0;; ++attempt) {
        bool refused = false;
        const int64_t failed = cutAlong(along, refused);
        if (failed < 0)
            break;
        const size_t count = along.size();
        if (refused || attempt >= kMostPointsLeftOut || count <= 3)
            return false;
        const size_t start = size_t(failed), end = start + 1 == count ? 0 : start + 1;
        // The same start failing again after its edge's end went: its start goes instead.
        const bool dropStart = droppedEnd && int64_t(original[start]) == lastStart;
        const size_t drop = dropStart ? start : end;
        const size_t before = drop == 0 ? count - 1 : drop - 1, after = drop + 1 == count ? 0 : drop + 1;
        if (Math::DoublePointLength(Math::InitDoublePointFromPoint(along[after].point) -
                                    Math::InitDoublePointFromPoint(along[before].point)) > kLongestSpan)
            return false;
        Utils::Log("ToothContour::ClipToothByToothContour cut again without point %d", int(original[drop]));
        lastStart = int64_t(original[start]);
        droppedEnd = !dropStart;
        uncut.Restore(faces, vertices);
        region = uncutRegion;
        regionIndex = ClipRegionIndex();
        along.erase(along.begin() + std::ptrdiff_t(drop));
        original.erase(original.begin() + std::ptrdiff_t(drop));
    }

    // Breaks in the cut line are only reported.
    for (size_t m = 0; m < m_vClipPaths.size(); ++m) {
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
