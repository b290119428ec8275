#pragma once
// A bounding-volume hierarchy over the triangles of one mesh, in the mesh's own
// coordinates, so that a pick under the mouse visits the few triangles near the view line
// instead of every face.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Mivo {
namespace Mesh {

class TriangleBoxTree
{
public:
    // A box and either its two children (count 0: the left child follows the node, the
    // right one is at index first) or a run of count faces from first in the face list.
    struct Node
    {
        float low[3];
        float high[3];
        uint32_t first;
        uint32_t count;
    };

    // Builds the tree over the faces whose three corner indices name a vertex. Positions
    // are three floats every positionStride bytes; corners three uint32_t every
    // faceStride bytes. Faces with a corner that is not a finite number are kept aside and
    // handed to every query. False (tree empty) when memory runs out.
    bool Build(const void* positions, size_t positionStride, uint32_t vertexCount, const void* corners,
               size_t faceStride, uint32_t faceCount);
    void Clear();
    bool IsEmpty() const { return nodeCount == 0 && unbounded.empty(); }

    // Calls visit(face, limit) for every face whose box the line origin + t * direction
    // meets at some t <= limit (double precision; the boxes are widened by far more than
    // the rounding of the test), boxes met earlier along the line first; visit may lower
    // limit to the nearest hit so far, and boxes met only beyond it are left out. Faces
    // with a corner that is not a finite number come first, and come always.
    template <class Visit>
    void ForFacesAlongLine(const double* origin, const double* direction, double& limit, Visit&& visit) const;

    // Order-independent digest of the positions and corner indices the tree was built
    // from; the owner compares it to see whether a rebuild is due.
    static uint64_t Digest(const void* positions, size_t positionStride, uint32_t vertexCount,
                           const void* corners, size_t faceStride, uint32_t faceCount);

    uint32_t GetNodeCount() const { return nodeCount; }
    size_t GetMemoryBytes() const;

private:
    // Written once by the build, never value-initialised first: at a million faces the
    // first touch of the memory is most of the build's cost.
    std::unique_ptr<Node[]> nodes;
    uint32_t nodeCount = 0;
    std::unique_ptr<uint32_t[]> faces;
    uint32_t listedFaces = 0;
    std::vector<uint32_t> unbounded;
};

template <class Visit>
void TriangleBoxTree::ForFacesAlongLine(const double* origin, const double* direction, double& limit,
                                        Visit&& visit) const
{
    for (uint32_t face : unbounded)
        visit(face, limit);
    if (nodeCount == 0)
        return;
    // Per axis: the reciprocal of the direction, and whether the line runs parallel to
    // the axis's slab.
    double inverse[3];
    bool parallel[3];
    for (int k = 0; k < 3; ++k) {
        parallel[k] = direction[k] == 0.0;
        inverse[k] = parallel[k] ? 0.0 : 1.0 / direction[k];
    }
    // Where the line enters the node's box; NaN when it passes by it, so that every
    // comparison with the limit below (even an infinite one) drops the box. The boxes were
    // widened when built, by far more than the rounding of this test.
    const auto enter = [&](const Node& node) {
        double low = -INFINITY, high = INFINITY;
        for (int k = 0; k < 3; ++k) {
            const double lo = double(node.low[k]), hi = double(node.high[k]);
            if (parallel[k]) {
                if (origin[k] < lo || origin[k] > hi)
                    return double(NAN);
                continue;
            }
            double a = (lo - origin[k]) * inverse[k];
            double b = (hi - origin[k]) * inverse[k];
            if (a > b)
                std::swap(a, b);
            low = a > low ? a : low;
            high = b < high ? b : high;
        }
        // A NaN box or line passes by.
        return low <= high ? low : double(NAN);
    };
    struct Entry
    {
        uint32_t node;
        double at;
    };
    Entry stack[128];
    int top = 0;
    const double rootAt = enter(nodes[0]);
    if (!(rootAt <= limit))
        return;
    stack[top++] = {0, rootAt};
    while (top > 0) {
        const Entry entry = stack[--top];
        if (!(entry.at <= limit))
            continue;
        const Node& node = nodes[entry.node];
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i)
                visit(faces[i], limit);
            continue;
        }
        // The build splits at the median, so the depth stays far below the stack size.
        const uint32_t left = entry.node + 1, right = node.first;
        const double leftAt = enter(nodes[left]), rightAt = enter(nodes[right]);
        // The nearer child is taken first; one the line passes by is dropped.
        if (leftAt <= rightAt) {
            if (rightAt <= limit)
                stack[top++] = {right, rightAt};
            if (leftAt <= limit)
                stack[top++] = {left, leftAt};
        } else {
            if (leftAt <= limit)
                stack[top++] = {left, leftAt};
            if (rightAt <= limit)
                stack[top++] = {right, rightAt};
        }
    }
}

} // namespace Mesh
} // namespace Mivo
