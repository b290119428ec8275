// Triangles of the areas of cut faces: every area is cut into ears in its face's plane and
// the ears become pieces of the face. Where coplanar faces of both operands share a region,
// the region is taken out of both faces' areas first and made once, as pieces of the face
// with the smaller index.
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryjob/triangulationnode.h"

#include "utils/log.h"

#include <iterator>
#include <memory>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

using Ring = std::list<int32_t>;

// Steps through the list as a closed cycle, so the node after the last one is the first. The ring
// must not be empty.
Ring::iterator Next(Ring& ring, Ring::iterator it)
{
    ++it;
    return it == ring.end() ? ring.begin() : it;
}

Ring::iterator Previous(Ring& ring, Ring::iterator it)
{
    if (it == ring.begin())
        it = ring.end();
    return --it;
}

} // namespace

// Has to run before PrepareFaceDataTriangulate, because ExtractSharedLoops shortens the areas of
// both faces in place and that method triangulates whatever is left in them.
bool GeometryJobBoolean::PrepareFaceDataTriangulateParallelFaces()
{
    std::vector<int32_t> touching;
    std::map<int32_t, bool> parallel;
    for (auto& entry : faceCutData) {
        const int32_t g = entry.first;
        if (faces[size_t(g)].removed)
            continue;
        CollectTouchingFaces(g, touching, parallel);
        std::vector<Ring> shared;
        for (int32_t t : touching) {
            // A face without an entry in the map reads as false here and is passed over.
            if (!parallel[t])
                continue;
            const auto other = faceCutData.find(t);
            if (other == faceCutData.end())
                continue;
            for (Ring& x : entry.second.areas)
                for (Ring& y : other->second.areas)
                    ExtractSharedLoops(x, y, shared);
        }
        if (shared.empty())
            continue;
        const Math::DoublePlane plane = FaceAreaPlane(g);
        for (const Ring& loop : shared) {
            const Ring cleaned = CleanVertexLoop(loop);
            const int32_t first = int32_t(faces.size());
            // A loop that fails is only counted, so the remaining loops are still made and the
            // method returns true regardless.
            if (!cleaned.empty() && !Triangulate2D(cleaned, g, plane))
                ++failedTriangulations;
            // Indices from first up to the new end are the pieces just added, including those made
            // before a triangulation gave up halfway.
            for (int32_t piece = first; piece < int32_t(faces.size()); ++piece)
                sharedPieces.push_back(piece);
        }
    }
    return true;
}

bool GeometryJobBoolean::PrepareFaceDataTriangulate()
{
    for (auto& entry : faceCutData) {
        const int32_t g = entry.first;
        if (faces[size_t(g)].removed)
            continue;
        const Math::DoublePlane plane = FaceAreaPlane(g);
        for (const Ring& area : entry.second.areas) {
            // An area that extraction has worn down to two vertices comes back empty from
            // CleanVertexLoop and yields no piece.
            const Ring cleaned = CleanVertexLoop(area);
            if (!cleaned.empty() && !Triangulate2D(cleaned, g, plane))
                ++failedTriangulations;
        }
    }
    return true;
}

// Erases count nodes from start onwards, wrapping past the end: with 5, 6, 7, start at 7 and count
// 2, it removes 7 and 5 and leaves 6.
void GeometryJobBoolean::RemoveLoopNodes(std::list<int32_t>& list, std::list<int32_t>::iterator start,
                                         int32_t count)
{
    for (int32_t k = 0; k < count && !list.empty(); ++k) {
        if (start == list.end())
            start = list.begin();
        start = list.erase(start);
    }
}

// Finds runs of vertices that both rings pass in the same direction. Each run becomes a loop of
// its own, and its inner vertices leave both rings, so the edge between its ends closes the loop
// and the two remainders alike. With x = 1 2 3 4 5 and y = 2 3 4 9 the run is 2 3 4, leaving 1 2 4
// 5 and 2 4 9.
void GeometryJobBoolean::ExtractSharedLoops(std::list<int32_t>& x, std::list<int32_t>& y,
                                            std::vector<std::list<int32_t>>& shared)
{
    bool found = true;
    while (found) {
        found = false;
        for (auto xi = x.begin(); xi != x.end(); ++xi) {
            auto yi = y.begin();
            for (; yi != y.end(); ++yi)
                if (*yi == *xi)
                    break;
            if (yi == y.end())
                continue;
            auto xf = Next(x, xi), yf = Next(y, yi);
            auto xb = Previous(x, xi), yb = Previous(y, yi);
            // The counts start at the common vertex plus its two neighbours, which are not
            // compared yet, and grow with each step outwards.
            int32_t nX = 3, nY = 3;
            const int32_t sizeX = int32_t(x.size());
            const int32_t sizeY = int32_t(y.size());
            if (sizeX >= 4) {
                while (nY < sizeY) {
                    bool matched = false;
                    if (*xf == *yf) {
                        xf = Next(x, xf);
                        yf = Next(y, yf);
                        ++nX;
                        ++nY;
                        matched = true;
                    }
                    if (*xb == *yb) {
                        xb = Previous(x, xb);
                        yb = Previous(y, yb);
                        ++nX;
                        ++nY;
                        matched = true;
                    }
                    if (!matched || nX >= sizeX)
                        break;
                }
            }
            // The forward end may rest on a vertex that did not match, so it goes back to the last
            // common one. yf is not needed again and stays put.
            if (*xf != *yf)
                xf = Previous(x, xf);
            // yb moves along with xb because the removal from y starts right behind it.
            if (*xb != *yb) {
                xb = Next(x, xb);
                yb = Next(y, yb);
            }
            int32_t steps = 0;
            for (auto walk = xb; walk != xf && steps <= sizeX; walk = Next(x, walk))
                ++steps;
            // Steps are edges of the run. One edge or none encloses no area, so at least three
            // common vertices are needed.
            if (steps <= 1 || steps > sizeX)
                continue;
            std::list<int32_t> run;
            auto walk = xb;
            for (int32_t k = 0; k <= steps; ++k, walk = Next(x, walk))
                run.push_back(*walk);
            shared.push_back(run);
            // Both ends stay, hence steps - 1 nodes go. That is at least one per extraction, so
            // the rescanning comes to an end.
            RemoveLoopNodes(x, Next(x, xb), steps - 1);
            RemoveLoopNodes(y, Next(y, yb), steps - 1);
            // The removal may have taken xi itself: scan again from the start.
            found = true;
            break;
        }
    }
}

// Cuts ears off the loop until two nodes are left, so n vertices give n - 2 triangles. On failure,
// the pieces already added stay in faces.
bool GeometryJobBoolean::Triangulate2D(const std::list<int32_t>& loop, int32_t parentFace,
                                       const Math::DoublePlane& plane)
{
    const size_t n = loop.size();
    if (n < 3)
        return true;
    std::unique_ptr<TriangulationNode[]> nodes(new (std::nothrow) TriangulationNode[n]);
    if (!nodes)
        return false;
    size_t i = 0;
    for (int32_t v : loop) {
        TriangulationNode& node = nodes[i];
        // The projected position serves only the angle and inside tests; the new faces refer to
        // the original vertex.
        node.position = Math::ProjectDoublePointOnPlane(plane, Position(v));
        node.vertex = v;
        node.previous = &nodes[(i + n - 1) % n];
        node.next = &nodes[(i + 1) % n];
        ++i;
    }
    // A separate pass, since ComputeNodeAngle also measures both neighbours and so needs all links
    // and positions in place.
    for (i = 0; i < n; ++i)
        ComputeNodeAngle(nodes[i], plane);
    TriangulationNode* first = &nodes[0];
    size_t remaining = n;
    while (remaining >= 3) {
        std::list<TriangulationNode*> ranked;
        TriangulationNode* walk = first;
        for (size_t k = 0; k < remaining; ++k, walk = walk->next)
            ranked.push_back(walk);
        // Sharp convex corners come first: a right angle measures 0, a straight one -1 and a
        // reflex one of 270 degrees -2, before any bonus. Ties keep ring order.
        SortNodesByAngle(ranked);
        TriangulationNode* ear = nullptr;
        for (TriangulationNode* candidate : ranked) {
            const int32_t a = candidate->previous->vertex;
            const int32_t b = candidate->vertex;
            const int32_t c = candidate->next->vertex;
            const std::vector<int32_t> triangle{a, b, c};
            bool blocked = false;
            TriangulationNode* other = first;
            // Compared by vertex index, not by node, so a corner's vertex that occurs again
            // elsewhere in the ring does not block its own ear.
            for (size_t k = 0; k < remaining && !blocked; ++k, other = other->next)
                if (other->vertex != a && other->vertex != b && other->vertex != c &&
                    IsPointInPolygon(other->position, triangle, plane))
                    blocked = true;
            if (!blocked) {
                ear = candidate;
                break;
            }
        }
        if (!ear) {
            Utils::Log("Error Can not triangulate area");
            return false;
        }
        if (!AddFace(parentFace, ear->previous->vertex, ear->vertex, ear->next->vertex)) {
            Utils::Log("GeometryJobBoolean::Triangulate2D add face error");
            return false;
        }
        TriangulationNode* before = ear->previous;
        TriangulationNode* after = ear->next;
        before->next = after;
        after->previous = before;
        // The walks over the ring start at first, so it must not stay on the node just unlinked.
        if (ear == first)
            first = after;
        --remaining;
        // Both nodes have a new neighbour, which makes their old angles stale. With two nodes left
        // there is no corner to measure.
        if (remaining >= 3) {
            ComputeNodeAngle(*before, plane);
            ComputeNodeAngle(*after, plane);
        }
    }
    return true;
}

} // namespace Geometry
} // namespace Mivo
