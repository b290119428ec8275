#pragma once
// A height field on a regular grid, filled by rasterising triangles: per cell it keeps the
// smallest (minimum mode) or the largest (maximum mode) depth seen inside a depth window.
// The drill-guide job turns meshes into such fields in the guide's own frame and back.
//
// The window has two readings: in minimum mode a depth z is accepted when
// limitB < z < limitA, in maximum mode when limitA < z < limitB. Clearing fills the depth
// with limitA, the start of the window on the side the drawing moves away from.
#include <cstdint>
#include <memory>

namespace Mivo {
namespace Math {
class Point;
}
namespace Geometry {

struct ZBuffer
{
    // Sizes at or above this many entries are refused by Create: the grid of a far-off
    // vertex or of a mesh in the wrong units, which would not fit in 32-bit indices.
    static constexpr int64_t kMaximumEntries = int64_t(1) << 30;

    ZBuffer() = default;
    ZBuffer(const ZBuffer&) = delete;
    ZBuffer& operator=(const ZBuffer&) = delete;

    // Frees the old arrays and allocates the span arrays, the depth (filled with limitA)
    // and, when asked, the written map (filled with 0; simply absent when it cannot be
    // allocated). False, with the buffer left empty, for a negative size, a size or a
    // cell count at or above kMaximumEntries, or when an array cannot be allocated.
    bool Create(int32_t newWidth, int32_t newRows, bool withWritten);
    // limitA = a, limitB = b; every depth = a, the written map (when present) 0. The mask
    // is not touched.
    void Clear(float a, float b);
    // limitA = a, limitB = b, nothing else.
    void SetLimits(float a, float b)
    {
        limitA = a;
        limitB = b;
    }
    // Replaces the mask by one that is 1 where low < other's depth < high. False, with the
    // old mask kept, when the other buffer has another size or the mask cannot be
    // allocated.
    bool CreateMask(const ZBuffer& other, float low, float high);
    // Frees every array; sizes become 0.
    void Free();

    // Rasterises one triangle; grid x and y are trunc(coordinate x scale), z is the depth.
    void DrawTriangle(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, bool minimumMode,
                      float scale);
    // The same, writing only cells whose mask is 1; a depth beyond limitB takes its cell
    // out of the mask (and out of the written map), so that no later triangle writes it.
    // Nothing without a mask.
    void DrawTriangleMasked(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3,
                            bool minimumMode, float scale);

    int64_t CellCount() const { return int64_t(rows) * int64_t(width); }
    size_t Index(int32_t x, int32_t y) const { return size_t(y) * size_t(width) + size_t(x); }
    float& At(int32_t x, int32_t y) { return depth[Index(x, y)]; }
    float At(int32_t x, int32_t y) const { return depth[Index(x, y)]; }

    int32_t rows = 0;
    int32_t width = 0;
    // Per row, the two span ends of the triangle being drawn (scratch shared by all
    // triangles).
    std::unique_ptr<int32_t[]> spanLeftX, spanRightX;
    std::unique_ptr<float[]> spanLeftZ, spanRightZ;
    // width x rows depths, cell (x, y) at x + y * width.
    std::unique_ptr<float[]> depth;
    // Cells that may be written (1) or not (0); none until CreateMask.
    std::unique_ptr<uint8_t[]> mask;
    // 1 where a triangle has set the cell's depth; present when Create asked for it.
    std::unique_ptr<uint8_t[]> written;
    float limitA = 0.0f;
    float limitB = 1.0f;

private:
    void Draw(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, bool minimumMode, float scale,
              bool masked);
    // Walks the edge (x1, y1, z1) - (x2, y2, z2) into the left or right span arrays.
    void WalkEdge(int32_t x1, int32_t y1, float z1, int32_t x2, int32_t y2, float z2, bool left);
};

} // namespace Geometry
} // namespace Mivo
