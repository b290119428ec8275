#include "mesh/triangleboxtree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <thread>

#include "utils/parallelparts.h"

namespace Mivo {
namespace Mesh {

namespace {

// Faces per leaf: a few, so that a leaf's faces share the cache lines of its box.
constexpr uint32_t kLeafFaces = 4;

// The centre of a face's box; false when a corner is not a finite number.
bool FaceCentre(const void* positions, size_t positionStride, const uint32_t* c, float centre[3])
{
    const float* p[3] = {
        reinterpret_cast<const float*>(static_cast<const char*>(positions) + size_t(c[0]) * positionStride),
        reinterpret_cast<const float*>(static_cast<const char*>(positions) + size_t(c[1]) * positionStride),
        reinterpret_cast<const float*>(static_cast<const char*>(positions) + size_t(c[2]) * positionStride)};
    bool finite = true;
    for (int k = 0; k < 3; ++k) {
        const float low = std::min({p[0][k], p[1][k], p[2][k]});
        const float high = std::max({p[0][k], p[1][k], p[2][k]});
        finite = finite && std::isfinite(p[0][k]) && std::isfinite(p[1][k]) && std::isfinite(p[2][k]);
        centre[k] = 0.5f * low + 0.5f * high;
    }
    return finite;
}

const float* PositionAt(const void* positions, size_t stride, uint32_t index)
{
    return reinterpret_cast<const float*>(static_cast<const char*>(positions) + size_t(index) * stride);
}

const uint32_t* CornersAt(const void* corners, size_t stride, uint32_t face)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(corners) + size_t(face) * stride);
}

// Spreads the low 10 bits of v to every third bit.
uint64_t SpreadBits(uint32_t v)
{
    uint64_t x = v & 0x3FFu;
    x = (x | (x << 16)) & 0x30000FFull;
    x = (x | (x << 8)) & 0x300F00Full;
    x = (x | (x << 4)) & 0x30C30C3ull;
    x = (x | (x << 2)) & 0x9249249ull;
    return x;
}

// Below this many faces one thread does it all: starting threads would cost more.
constexpr uint32_t kParallelFaces = 1u << 16;

// A float at or below x.
float FloatAtOrBelow(double x)
{
    const float f = float(x);
    return double(f) > x ? std::nextafter(f, -INFINITY) : f;
}

float FloatAtOrAbove(double x)
{
    const float f = float(x);
    return double(f) < x ? std::nextafter(f, INFINITY) : f;
}

// Widens a box by far more than the rounding of the line's box test (a billionth of its
// coordinates' size), so that the test needs no margin of its own: a face the line grazes
// within rounding is still offered, and the exact test of the face decides.
void Widen(const float low[3], const float high[3], float wideLow[3], float wideHigh[3])
{
    for (int k = 0; k < 3; ++k) {
        const double lo = low[k], hi = high[k];
        const double margin = 1e-9 * (std::fabs(lo) + std::fabs(hi)) + 1e-30;
        wideLow[k] = FloatAtOrBelow(lo - margin);
        wideHigh[k] = FloatAtOrAbove(hi + margin);
    }
}

// Runs left here and right on a thread of its own when split is set, else both here.
template <class Left, class Right> void BothHalves(bool split, Left&& left, Right&& right)
{
    if (!split) {
        left();
        right();
        return;
    }
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            right();
        } catch (...) {
            error = std::current_exception();
        }
    });
    try {
        left();
    } catch (...) {
        worker.join();
        throw;
    }
    worker.join();
    if (error)
        std::rethrow_exception(error);
}

// Builds the tree over faces sorted by the Morton codes of their centres (face[i] has
// code[i]). Each run is split where the highest bit in which its codes differ turns on, so the
// two halves lie on either side of a cell boundary, their boxes apart; a run of one code
// is halved. Nodes are written in depth-first order: a node, its left subtree's, its right
// subtree's.
class Builder
{
public:
    Builder(const void* positions, size_t positionStride, const void* corners, size_t faceStride,
            const uint32_t* face, const uint32_t* code)
        : positions(positions), positionStride(positionStride), corners(corners), faceStride(faceStride),
          face(face), code(code)
    {
    }

    // The number of inner nodes the tree over [begin, end) has. The top levels count their
    // right halves on other threads; the run at place (1 the root, 2p and 2p + 1 the
    // halves of p) notes its left half's count in leftCounts when it has such a place.
    uint32_t Count(uint32_t begin, uint32_t end, int threadLevels, size_t place,
                   std::vector<uint32_t>& leftCounts) const
    {
        if (end - begin <= kLeafFaces)
            return 0;
        const uint32_t middle = Split(begin, end);
        const bool split = threadLevels > 0 && end - begin >= kParallelFaces;
        uint32_t left = 0, right = 0;
        BothHalves(
            split, [&] { left = Count(begin, middle, split ? threadLevels - 1 : 0, 2 * place, leftCounts); },
            [&] { right = Count(middle, end, split ? threadLevels - 1 : 0, 2 * place + 1, leftCounts); });
        if (split)
            leftCounts[place] = left;
        return 1 + left + right;
    }

    // Builds the subtree of [begin, end) and gives its box (not widened); its inner nodes
    // (if any) go from index self on, and the index after its last one is returned. Each
    // node holds its children's widened boxes. The top levels build their right halves on
    // other threads, in place: the left subtree's node count (leftCounts, as Count noted
    // it) says where the right one goes.
    uint32_t Build(uint32_t self, uint32_t begin, uint32_t end, int threadLevels, size_t place, float low[3],
                   float high[3])
    {
        if (end - begin <= kLeafFaces) {
            for (int k = 0; k < 3; ++k) {
                low[k] = INFINITY;
                high[k] = -INFINITY;
            }
            for (uint32_t i = begin; i < end; ++i) {
                const uint32_t* c = CornersAt(corners, faceStride, face[i]);
                for (int corner = 0; corner < 3; ++corner) {
                    const float* p = PositionAt(positions, positionStride, c[corner]);
                    for (int k = 0; k < 3; ++k) {
                        low[k] = std::min(low[k], p[k]);
                        high[k] = std::max(high[k], p[k]);
                    }
                }
            }
            return self;
        }
        const uint32_t middle = Split(begin, end);
        const uint32_t from[2] = {begin, middle}, to[2] = {middle, end};
        uint32_t at[2] = {self + 1, 0};
        uint32_t after = 0;
        float boxes[2][2][3];
        // The same runs are split as Count split them, so its counts say where the right
        // half goes before the left one is built.
        const bool split = threadLevels > 0 && end - begin >= kParallelFaces;
        if (split) {
            at[1] = self + 1 + leftCounts[place];
            BothHalves(
                true,
                [&] { Build(at[0], begin, middle, threadLevels - 1, 2 * place, boxes[0][0], boxes[0][1]); },
                [&] {
                    after =
                        Build(at[1], middle, end, threadLevels - 1, 2 * place + 1, boxes[1][0], boxes[1][1]);
                });
        } else {
            at[1] = Build(at[0], begin, middle, 0, 0, boxes[0][0], boxes[0][1]);
            after = Build(at[1], middle, end, 0, 0, boxes[1][0], boxes[1][1]);
        }
        TriangleBoxTree::Node node;
        for (int c = 0; c < 2; ++c) {
            float wideLow[3], wideHigh[3];
            Widen(boxes[c][0], boxes[c][1], wideLow, wideHigh);
            for (int k = 0; k < 3; ++k) {
                node.bounds[k][c] = wideLow[k];
                node.bounds[3 + k][c] = wideHigh[k];
            }
            const bool leaf = to[c] - from[c] <= kLeafFaces;
            node.child[c] = leaf ? from[c] : at[c];
            node.count[c] = leaf ? to[c] - from[c] : 0;
        }
        nodes[self] = node;
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(boxes[0][0][k], boxes[1][0][k]);
            high[k] = std::max(boxes[0][1][k], boxes[1][1][k]);
        }
        return after;
    }

private:
    // Where the run [begin, end) of more than one leaf's faces is split: the first face
    // whose code has the highest bit in which the run's codes differ, or the middle of a run
    // of one code or of at most two leaves' faces (close together already; halving it keeps
    // the leaves full).
    uint32_t Split(uint32_t begin, uint32_t end) const
    {
        const uint32_t first = code[begin], last = code[end - 1];
        if (first == last || end - begin <= 2 * kLeafFaces)
            return begin + (end - begin) / 2;
        int bit = 31;
        while (((first ^ last) >> bit) == 0)
            --bit;
        // The run shares the bits above; the codes with the bit set come last.
        uint32_t low = begin + 1, high = end - 1; // the answer lies in [low, high]
        while (low < high) {
            const uint32_t mid = low + (high - low) / 2;
            if ((code[mid] >> bit) & 1u)
                high = mid;
            else
                low = mid + 1;
        }
        return low;
    }

    const void* positions;
    size_t positionStride;
    const void* corners;
    size_t faceStride;
    const uint32_t* face;
    const uint32_t* code;

public:
    TriangleBoxTree::Node* nodes = nullptr;
    // Per place of the top levels, the inner node count of its left half.
    std::vector<uint32_t> leftCounts;
};

// Sorts keys of a 30-bit code above a face index. They come in face order and the sort is
// stable, so equal codes stay in face order: the order of a full sort of the keys.
void SortKeys(std::unique_ptr<uint64_t[]>& keys, size_t count)
{
    if (count < 4096) {
        std::sort(keys.get(), keys.get() + count);
        return;
    }
    std::unique_ptr<uint64_t[]> other(new uint64_t[count]);
    for (int shift = 32; shift < 62; shift += 10) {
        const uint64_t* from = keys.get();
        uint64_t* to = other.get();
        size_t counts[1025] = {};
        for (size_t i = 0; i < count; ++i)
            ++counts[((from[i] >> shift) & 0x3FF) + 1];
        for (int i = 0; i < 1024; ++i)
            counts[i + 1] += counts[i];
        for (size_t i = 0; i < count; ++i)
            to[counts[(from[i] >> shift) & 0x3FF]++] = from[i];
        keys.swap(other);
    }
}

} // namespace

void TriangleBoxTree::Clear()
{
    nodes.reset();
    nodeCount = 0;
    for (int k = 0; k < 3; ++k)
        rootLow[k] = rootHigh[k] = 0.0f;
    faces.reset();
    listedFaces = 0;
    std::vector<uint32_t>().swap(unbounded);
}

bool TriangleBoxTree::Build(const void* positions, size_t positionStride, uint32_t vertexCount,
                            const void* corners, size_t faceStride, uint32_t faceCount)
{
    Clear();
    try {
        // Part by part, in face order: the box of the face centres, the faces that can be
        // boxed, and aside the ones with a corner that is not a finite number.
        const size_t parts = Utils::PartsFor(faceCount, kParallelFaces);
        struct Part
        {
            float low[3] = {INFINITY, INFINITY, INFINITY};
            float high[3] = {-INFINITY, -INFINITY, -INFINITY};
            size_t boxed = 0;
            std::vector<uint32_t> unbounded;
        };
        std::vector<Part> partData(parts);
        auto valid = [&](const uint32_t* c) {
            return c[0] < vertexCount && c[1] < vertexCount && c[2] < vertexCount;
        };
        Utils::RunInParts(faceCount, parts, [&](size_t part, size_t from, size_t to) {
            Part& out = partData[part];
            float centre[3];
            for (uint32_t f = uint32_t(from); f < uint32_t(to); ++f) {
                const uint32_t* c = CornersAt(corners, faceStride, f);
                if (!valid(c))
                    continue; // never hit
                if (!FaceCentre(positions, positionStride, c, centre)) {
                    out.unbounded.push_back(f);
                    continue;
                }
                ++out.boxed;
                for (int k = 0; k < 3; ++k) {
                    out.low[k] = std::min(out.low[k], centre[k]);
                    out.high[k] = std::max(out.high[k], centre[k]);
                }
            }
        });
        // Morton order of the face centres (10 bits per axis, cells of one size on every
        // axis, over their common box): one sort instead of a partition of every level, and
        // every split then falls on a cell boundary. Cubic cells keep the halves of a run
        // about as wide as they are deep; cells stretched to the box's shape would make the
        // long axes' halves long and thin.
        float low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
        std::vector<size_t> offsets(parts + 1, 0);
        for (size_t part = 0; part < parts; ++part) {
            const Part& data = partData[part];
            unbounded.insert(unbounded.end(), data.unbounded.begin(), data.unbounded.end());
            offsets[part + 1] = offsets[part] + data.boxed;
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], data.low[k]);
                high[k] = std::max(high[k], data.high[k]);
            }
        }
        const size_t boxed = offsets[parts];
        float extent = 0.0f;
        for (int k = 0; k < 3; ++k)
            extent = std::max(extent, high[k] - low[k]);
        std::unique_ptr<uint64_t[]> keys(new uint64_t[boxed ? boxed : 1]);
        Utils::RunInParts(faceCount, parts, [&](size_t part, size_t from, size_t to) {
            uint64_t* out = keys.get() + offsets[part];
            float centre[3];
            for (uint32_t f = uint32_t(from); f < uint32_t(to); ++f) {
                const uint32_t* c = CornersAt(corners, faceStride, f);
                if (!valid(c) || !FaceCentre(positions, positionStride, c, centre))
                    continue;
                uint64_t code = 0;
                for (int k = 0; k < 3; ++k) {
                    const double t = extent > 0.0f ? double(centre[k] - low[k]) / double(extent) : 0.0;
                    const uint32_t cell = uint32_t(std::min(1023.0, std::max(0.0, t * 1024.0)));
                    code |= SpreadBits(cell) << k;
                }
                *out++ = (code << 32) | f;
            }
        });
        SortKeys(keys, boxed);
        faces.reset(new uint32_t[boxed ? boxed : 1]);
        listedFaces = uint32_t(boxed);
        // The codes apart, for the splits; the keys' memory goes before the nodes are made.
        std::unique_ptr<uint32_t[]> codes(new uint32_t[boxed ? boxed : 1]);
        for (size_t i = 0; i < boxed; ++i) {
            faces[i] = uint32_t(keys[i]);
            codes[i] = uint32_t(keys[i] >> 32);
        }
        keys.reset();
        if (boxed > 0) {
            int levels = 0;
            while ((size_t(1) << levels) < parts)
                ++levels;
            Builder builder(positions, positionStride, corners, faceStride, faces.get(), codes.get());
            builder.leftCounts.assign(size_t(2) << levels, 0);
            const uint32_t count = builder.Count(0, uint32_t(boxed), levels, 1, builder.leftCounts);
            if (count > 0)
                nodes.reset(new Node[count]);
            nodeCount = count;
            builder.nodes = nodes.get();
            float boxLow[3], boxHigh[3];
            builder.Build(0, 0, uint32_t(boxed), levels, 1, boxLow, boxHigh);
            Widen(boxLow, boxHigh, rootLow, rootHigh);
        }
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    return true;
}

uint64_t TriangleBoxTree::Digest(const void* positions, size_t positionStride, uint32_t vertexCount,
                                 const void* corners, size_t faceStride, uint32_t faceCount)
{
    // Two independent lanes of multiply-and-rotate over the raw words; any moved vertex or
    // changed corner changes it with overwhelming likelihood.
    uint64_t a = 0x9E3779B97F4A7C15ull ^ vertexCount, b = 0xC2B2AE3D27D4EB4Full ^ faceCount;
    auto mix = [](uint64_t h, uint64_t w) {
        h ^= w * 0xFF51AFD7ED558CCDull;
        h = (h << 31) | (h >> 33);
        return h * 0x9E3779B97F4A7C15ull;
    };
    for (uint32_t i = 0; i < vertexCount; ++i) {
        uint32_t w[3];
        std::memcpy(w, PositionAt(positions, positionStride, i), sizeof w);
        a = mix(a, (uint64_t(w[0]) << 32) | w[1]);
        a = mix(a, w[2]);
    }
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = CornersAt(corners, faceStride, f);
        b = mix(b, (uint64_t(c[0]) << 32) | c[1]);
        b = mix(b, c[2]);
    }
    return a ^ (b * 0xD6E8FEB86659FD93ull);
}

size_t TriangleBoxTree::GetMemoryBytes() const
{
    return size_t(nodeCount) * sizeof(Node) + (size_t(listedFaces) + unbounded.capacity()) * sizeof(uint32_t);
}

} // namespace Mesh
} // namespace Mivo
