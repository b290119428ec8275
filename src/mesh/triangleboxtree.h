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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Mivo {
namespace Mesh {

class TriangleBoxTree
{
public:
    // An inner node: the boxes of its two children side by side, so that one cache line
    // holds everything a visit reads (bounds[0..2] the low x, y, z and bounds[3..5] the
    // high ones, [c] for child c), and per child either the index of its node (count 0) or
    // a run of count faces from first in the face list (child then holds first).
    struct alignas(64) Node
    {
        float bounds[6][2];
        uint32_t child[2];
        uint32_t count[2];
    };

    // Builds the tree over the faces whose three corner indices name a vertex. Positions
    // are three floats every positionStride bytes; corners three uint32_t every
    // faceStride bytes. Faces with a corner that is not a finite number are kept aside and
    // handed to every query. False (tree empty) when memory runs out.
    bool Build(const void* positions, size_t positionStride, uint32_t vertexCount, const void* corners,
               size_t faceStride, uint32_t faceCount);
    void Clear();
    bool IsEmpty() const { return listedFaces == 0 && unbounded.empty(); }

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
    // The box of all listed faces (widened as the nodes' boxes are); with no inner node
    // (a few faces) the root is a leaf of every listed face.
    float rootLow[3] = {0.0f, 0.0f, 0.0f};
    float rootHigh[3] = {0.0f, 0.0f, 0.0f};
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
    if (listedFaces == 0)
        return;
    // Per axis: the reciprocal of the direction, and whether the line runs parallel to
    // the axis's slab.
    double inverse[3];
    bool parallel[3];
    bool regular = true; // no axis parallel, every reciprocal finite
    for (int k = 0; k < 3; ++k) {
        parallel[k] = direction[k] == 0.0;
        inverse[k] = parallel[k] ? 0.0 : 1.0 / direction[k];
        regular = regular && !parallel[k] && std::isfinite(inverse[k]);
    }
    // Where the line enters a box (low[k * stride], high[k * stride]); NaN when it passes
    // by it, so that every comparison with the limit below (even an infinite one) drops
    // the box. The boxes were widened when built, by far more than the rounding of this
    // test.
    const auto enter = [&](const float* lowBound, const float* highBound, size_t stride) {
        double low = -INFINITY, high = INFINITY;
        for (int k = 0; k < 3; ++k) {
            const double lo = double(lowBound[k * stride]), hi = double(highBound[k * stride]);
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
    const double rootAt = enter(rootLow, rootHigh, 1);
    if (!(rootAt <= limit))
        return;
    if (nodeCount == 0) {
        for (uint32_t i = 0; i < listedFaces; ++i)
            visit(faces[i], limit);
        return;
    }
#if defined(__SSE2__)
    // Both children at once, two doubles to a register: the same products and comparisons
    // as enter makes for each (a line whose reciprocals are all finite meets no NaN there).
    const __m128d o[3] = {_mm_set1_pd(origin[0]), _mm_set1_pd(origin[1]), _mm_set1_pd(origin[2])};
    const __m128d r[3] = {_mm_set1_pd(inverse[0]), _mm_set1_pd(inverse[1]), _mm_set1_pd(inverse[2])};
    const auto enterBoth = [&](const Node& node, double at[2]) {
        __m128d low = _mm_set1_pd(-INFINITY), high = _mm_set1_pd(INFINITY);
        for (int k = 0; k < 3; ++k) {
            const __m128d lo =
                _mm_cvtps_pd(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(node.bounds[k]))));
            const __m128d hi =
                _mm_cvtps_pd(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(node.bounds[3 + k]))));
            const __m128d a = _mm_mul_pd(_mm_sub_pd(lo, o[k]), r[k]);
            const __m128d b = _mm_mul_pd(_mm_sub_pd(hi, o[k]), r[k]);
            low = _mm_max_pd(low, _mm_min_pd(a, b));
            high = _mm_min_pd(high, _mm_max_pd(a, b));
        }
        const __m128d met = _mm_cmple_pd(low, high);
        _mm_storeu_pd(at, _mm_or_pd(_mm_and_pd(met, low), _mm_andnot_pd(met, _mm_set1_pd(NAN))));
    };
#endif
    struct Entry
    {
        uint32_t child;
        uint32_t count;
        double at;
    };
    Entry stack[128];
    int top = 0;
    stack[top++] = {0, 0, rootAt};
    while (top > 0) {
        const Entry entry = stack[--top];
        if (!(entry.at <= limit))
            continue;
        if (entry.count > 0) {
            for (uint32_t i = entry.child; i < entry.child + entry.count; ++i)
                visit(faces[i], limit);
            continue;
        }
        const Node& node = nodes[entry.child];
        double at[2];
#if defined(__SSE2__)
        if (regular) {
            enterBoth(node, at);
        } else
#endif
        {
            at[0] = enter(&node.bounds[0][0], &node.bounds[3][0], 2);
            at[1] = enter(&node.bounds[0][1], &node.bounds[3][1], 2);
        }
        // The nearer child is taken first; one the line passes by is dropped. A path down
        // the tree splits at most once per code bit (32) and then halves runs of one code,
        // so the stack (at most one entry a level) stays far below its size.
        const int near = at[1] < at[0] ? 1 : 0, far = 1 - near;
        if (at[far] <= limit)
            stack[top++] = {node.child[far], node.count[far], at[far]};
        if (at[near] <= limit)
            stack[top++] = {node.child[near], node.count[near], at[near]};
    }
}

} // namespace Mesh
} // namespace Mivo
