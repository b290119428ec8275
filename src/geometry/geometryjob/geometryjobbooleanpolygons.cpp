// Polygon routines of the boolean: closed loops from loose edges, clean vertex loops, and
// the corner measure by which split faces are triangulated again.
#include "geometry/geometryjob/geometryjobboolean.h"
#include "geometry/geometryjob/triangulationnode.h"

#include "utils/log.h"

#include <vector>

namespace Mivo {
namespace Geometry {

bool GeometryJobBoolean::ConnectInsideEdgesIntoLists(std::vector<int32_t>& edgeIndices,
                                                     std::vector<std::list<int32_t>>& loops) const
{
    while (!edgeIndices.empty()) {
        const BooleanEdge& firstEdge = edges[size_t(edgeIndices.front())];
        edgeIndices.erase(edgeIndices.begin());
        std::list<int32_t> loop{firstEdge.start, firstEdge.end};
        const int32_t first = firstEdge.start;
        int32_t current = firstEdge.end;
        for (;;) {
            auto it = edgeIndices.begin();
            for (; it != edgeIndices.end(); ++it) {
                const BooleanEdge& edge = edges[size_t(*it)];
                if (edge.start == current || edge.end == current)
                    break;
            }
            if (it == edgeIndices.end()) {
                Utils::Log("ERROR: Can not find next inside vertex [vertex %d]", current);
                return false;
            }
            const BooleanEdge& edge = edges[size_t(*it)];
            const int32_t next = edge.start == current ? edge.end : edge.start;
            edgeIndices.erase(it);
            if (next == first) {
                loops.push_back(loop);
                break;
            }
            loop.push_back(next);
            current = next;
        }
    }
    return true;
}

std::list<int32_t> GeometryJobBoolean::CleanVertexLoop(const std::list<int32_t>& loop)
{
    if (loop.size() < 3)
        return {};
    std::vector<int32_t> copy;
    for (int32_t v : loop)
        if (copy.empty() || copy.back() != v)
            copy.push_back(v);
    // Spikes x, y, x become x, until none is left.
    for (;;) {
        if (copy.size() < 3)
            return {};
        bool removed = false;
        size_t i = 0;
        while (i < copy.size() && copy.size() >= 3) {
            const size_t n = copy.size();
            const size_t j1 = (i + 1) % n;
            const size_t j2 = (i + 2) % n;
            if (copy[i] != copy[j2]) {
                ++i;
                continue;
            }
            removed = true;
            // Erased from the back first so that the front index stays valid.
            const size_t high = j1 > j2 ? j1 : j2;
            const size_t low = j1 > j2 ? j2 : j1;
            copy.erase(copy.begin() + long(high));
            copy.erase(copy.begin() + long(low));
            if (j2 < i)
                break; // the removed pair ran past the end of the cycle: the pass is over
            ++i;
        }
        if (!removed)
            break;
    }
    return std::list<int32_t>(copy.begin(), copy.end());
}

namespace {

double CornerMeasure(const TriangulationNode& node, const Math::DoublePoint& normal)
{
    Math::DoublePoint p = node.previous->position - node.position;
    Math::DoublePoint q = node.next->position - node.position;
    p.NormalizeDoublePoint();
    q.NormalizeDoublePoint();
    const Math::DoublePoint r = Math::DoublePointCrossProduct(p, normal);
    const double a = Math::DoublePointDotProduct(p, q);
    return Math::DoublePointDotProduct(r, q) >= 0.0 ? a : -2.0 - a;
}

bool NearlyStraight(double measure)
{
    return measure > -1.0152 && measure < -0.9848;
}

} // namespace

void GeometryJobBoolean::ComputeNodeAngle(TriangulationNode& node, const Math::DoublePlane& plane)
{
    node.angle = CornerMeasure(node, plane.normal);
    // A convex corner between nearly straight neighbours is taken first: cutting it off
    // leaves no sliver.
    if (node.angle > -0.9848) {
        if (NearlyStraight(CornerMeasure(*node.next, plane.normal)))
            node.angle += 2.0;
        if (NearlyStraight(CornerMeasure(*node.previous, plane.normal)))
            node.angle += 2.0;
    }
}

void GeometryJobBoolean::SortNodesByAngle(std::list<TriangulationNode*>& nodes)
{
    // std::list::sort is a stable merge sort.
    nodes.sort([](const TriangulationNode* a, const TriangulationNode* b) { return a->angle > b->angle; });
}

} // namespace Geometry
} // namespace Mivo
