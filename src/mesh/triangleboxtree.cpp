#include "mesh/triangleboxtree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "math/floatrounding.h"

namespace Mivo {
namespace Mesh {

namespace {

// Faces per leaf: a few, so that a leaf's faces share the cache lines of its box.
constexpr uint32_t kLeafFaces = 4;

// A face's centre beside its index.
struct Item
{
    float centre[3];
    uint32_t face;
};

const float* PositionAt(const void* positions, size_t stride, uint32_t index)
{
    return reinterpret_cast<const float*>(static_cast<const char*>(positions) + size_t(index) * stride);
}

const uint32_t* CornersAt(const void* corners, size_t stride, uint32_t face)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(corners) + size_t(face) * stride);
}

class Builder
{
public:
    Builder(const void* positions, size_t positionStride, const void* corners, size_t faceStride,
            const std::vector<uint32_t>& order, std::vector<TriangleBoxTree::Node>& nodes)
        : positions(positions), positionStride(positionStride), corners(corners), faceStride(faceStride),
          order(order), nodes(nodes)
    {
    }

    // Boxes are made bottom-up: a leaf from its faces, a parent from its two children.
    void Build(uint32_t begin, uint32_t end)
    {
        const uint32_t self = uint32_t(nodes.size());
        nodes.emplace_back();
        TriangleBoxTree::Node node;
        if (end - begin <= kLeafFaces) {
            for (int k = 0; k < 3; ++k) {
                node.low[k] = INFINITY;
                node.high[k] = -INFINITY;
            }
            for (uint32_t i = begin; i < end; ++i) {
                const uint32_t* c = CornersAt(corners, faceStride, order[i]);
                for (int corner = 0; corner < 3; ++corner) {
                    const float* p = PositionAt(positions, positionStride, c[corner]);
                    for (int k = 0; k < 3; ++k) {
                        node.low[k] = std::min(node.low[k], p[k]);
                        node.high[k] = std::max(node.high[k], p[k]);
                    }
                }
            }
            node.first = begin;
            node.count = end - begin;
            nodes[self] = node;
            return;
        }
        // The faces are in the order of their centres along a space-filling curve, so
        // halving a run splits its region of space.
        const uint32_t middle = begin + (end - begin) / 2;
        Build(begin, middle);
        const uint32_t right = uint32_t(nodes.size());
        Build(middle, end);
        const TriangleBoxTree::Node& l = nodes[self + 1];
        const TriangleBoxTree::Node& r = nodes[right];
        for (int k = 0; k < 3; ++k) {
            node.low[k] = std::min(l.low[k], r.low[k]);
            node.high[k] = std::max(l.high[k], r.high[k]);
        }
        node.first = right;
        node.count = 0;
        nodes[self] = node;
    }

private:
    const void* positions;
    size_t positionStride;
    const void* corners;
    size_t faceStride;
    const std::vector<uint32_t>& order;
    std::vector<TriangleBoxTree::Node>& nodes;
};

// The range of row r of the 4x4 transform over the box centre +- extent, widened by the
// rounding of a double evaluation.
void RowRange(const double* m, int r, const double* centre, const double* extent, double& low, double& high)
{
    double value = m[12 + r];
    double spread = 0.0;
    double magnitude = std::fabs(m[12 + r]);
    for (int k = 0; k < 3; ++k) {
        const double a = m[4 * k + r];
        value += a * centre[k];
        spread += std::fabs(a) * extent[k];
        magnitude += std::fabs(a) * (std::fabs(centre[k]) + extent[k]);
    }
    const double slack = magnitude * 1e-12;
    low = value - spread - slack;
    high = value + spread + slack;
}

// The range of the projected coordinate of row r (divided by w as the point transform
// does); false when w may be zero over the box and nothing can be said.
bool ProjectedRange(const double* m, int r, const double* centre, const double* extent, double& low,
                    double& high)
{
    double tLow, tHigh;
    RowRange(m, r, centre, extent, tLow, tHigh);
    if (m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0) {
        // Constant w: the same factor as the point transform takes.
        const float w = Math::RoundToFloat(m[15]);
        const double f = w != 0.0f ? double(Math::RoundToFloat(1.0 / double(w))) : 0.0;
        low = std::min(tLow * f, tHigh * f);
        high = std::max(tLow * f, tHigh * f);
    } else {
        double wLow, wHigh;
        RowRange(m, 3, centre, extent, wLow, wHigh);
        // Leave room for w being rounded to float before its reciprocal is taken.
        wLow -= std::fabs(wLow) * 1e-5;
        wHigh += std::fabs(wHigh) * 1e-5;
        if (!(wLow > 0.0 || wHigh < 0.0))
            return false;
        const double q[4] = {tLow / wLow, tLow / wHigh, tHigh / wLow, tHigh / wHigh};
        low = *std::min_element(q, q + 4);
        high = *std::max_element(q, q + 4);
    }
    // The point transform rounds the row, the reciprocal and the product to float: a few
    // units in the last place, far inside this margin.
    const double margin = std::max(std::fabs(low), std::fabs(high)) * 1e-5 + 1e-30;
    low -= margin;
    high += margin;
    return true;
}

} // namespace

bool TriangleBoxTree::MayContain(const double* m, const Node& node, float x, float y)
{
    double centre[3], extent[3];
    for (int k = 0; k < 3; ++k) {
        centre[k] = 0.5 * (double(node.low[k]) + double(node.high[k]));
        extent[k] = 0.5 * (double(node.high[k]) - double(node.low[k]));
    }
    double low, high;
    if (!ProjectedRange(m, 0, centre, extent, low, high))
        return true;
    if (double(x) < low || double(x) > high)
        return false;
    if (!ProjectedRange(m, 1, centre, extent, low, high))
        return true;
    return !(double(y) < low || double(y) > high);
}

void TriangleBoxTree::Clear()
{
    std::vector<Node>().swap(nodes);
    std::vector<uint32_t>().swap(faces);
    std::vector<uint32_t>().swap(unbounded);
}

bool TriangleBoxTree::Build(const void* positions, size_t positionStride, uint32_t vertexCount,
                            const void* corners, size_t faceStride, uint32_t faceCount)
{
    Clear();
    try {
        std::vector<Item> items;
        items.reserve(faceCount);
        for (uint32_t f = 0; f < faceCount; ++f) {
            const uint32_t* c = CornersAt(corners, faceStride, f);
            if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
                continue; // never hit
            const float* p[3] = {PositionAt(positions, positionStride, c[0]),
                                 PositionAt(positions, positionStride, c[1]),
                                 PositionAt(positions, positionStride, c[2])};
            Item item;
            item.face = f;
            bool finite = true;
            for (int k = 0; k < 3; ++k) {
                const float low = std::min({p[0][k], p[1][k], p[2][k]});
                const float high = std::max({p[0][k], p[1][k], p[2][k]});
                finite = finite && std::isfinite(p[0][k]) && std::isfinite(p[1][k]) && std::isfinite(p[2][k]);
                item.centre[k] = 0.5f * low + 0.5f * high;
            }
            if (finite)
                items.push_back(item);
            else
                unbounded.push_back(f);
        }
        // Morton order of the face centres (10 bits per axis over their common box): one
        // sort instead of a partition of every level.
        float low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
        for (const Item& item : items)
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], item.centre[k]);
                high[k] = std::max(high[k], item.centre[k]);
            }
        std::vector<uint64_t> keys(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            uint64_t code = 0;
            for (int k = 0; k < 3; ++k) {
                const float extent = high[k] - low[k];
                const double t = extent > 0.0f ? double(items[i].centre[k] - low[k]) / double(extent) : 0.0;
                const uint32_t cell = uint32_t(std::min(1023.0, std::max(0.0, t * 1024.0)));
                for (int bit = 0; bit < 10; ++bit)
                    code |= uint64_t((cell >> bit) & 1u) << (3 * bit + k);
            }
            keys[i] = (code << 32) | items[i].face;
        }
        std::vector<Item>().swap(items);
        std::sort(keys.begin(), keys.end());
        faces.resize(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            faces[i] = uint32_t(keys[i]);
        std::vector<uint64_t>().swap(keys);
        if (!faces.empty()) {
            nodes.reserve(faces.size());
            Builder builder(positions, positionStride, corners, faceStride, faces, nodes);
            builder.Build(0, uint32_t(faces.size()));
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
    return nodes.capacity() * sizeof(Node) + (faces.capacity() + unbounded.capacity()) * sizeof(uint32_t);
}

} // namespace Mesh
} // namespace Mivo
