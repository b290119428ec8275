#pragma once
// A bounding-volume hierarchy over the triangles of one mesh, in the mesh's own
// coordinates, so that a pick under the mouse visits the few triangles near the view line
// instead of every face.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/matrix.h"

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

    // Calls visit(face) for every face that may have a corner p with view(p) (the point
    // transform with its division by w, rounded to float as Point::Transform does) at x
    // and y within the x and y extents of the transformed face: a superset of the faces
    // whose transformed x and y extents contain (x, y). Faces come in no set order.
    template <class Visit>
    void ForFacesUnder(const Math::Matrix& view, float x, float y, Visit&& visit) const;

    // Order-independent digest of the positions and corner indices the tree was built
    // from; the owner compares it to see whether a rebuild is due.
    static uint64_t Digest(const void* positions, size_t positionStride, uint32_t vertexCount,
                           const void* corners, size_t faceStride, uint32_t faceCount);

    uint32_t GetNodeCount() const { return nodeCount; }
    size_t GetMemoryBytes() const;

private:
    // True when the transformed x and y of any point in the node's box may reach (x, y).
    static bool MayContain(const double* m, const Node& node, float x, float y);

    // Written once by the build, never value-initialised first: at a million faces the
    // first touch of the memory is most of the build's cost.
    std::unique_ptr<Node[]> nodes;
    uint32_t nodeCount = 0;
    std::unique_ptr<uint32_t[]> faces;
    uint32_t listedFaces = 0;
    std::vector<uint32_t> unbounded;
};

template <class Visit>
void TriangleBoxTree::ForFacesUnder(const Math::Matrix& view, float x, float y, Visit&& visit) const
{
    const double* m = view.m;
    for (uint32_t face : unbounded)
        visit(face);
    if (nodeCount == 0)
        return;
    uint32_t stack[128];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes[stack[--top]];
        if (!MayContain(m, node, x, y))
            continue;
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i)
                visit(faces[i]);
            continue;
        }
        const uint32_t self = uint32_t(&node - nodes.get());
        // The build splits at the median, so the depth stays far below the stack size.
        stack[top++] = node.first;
        stack[top++] = self + 1;
    }
}

} // namespace Mesh
} // namespace Mivo
