/*
 * Triangles are scaled to grid cells, their edges are walked into one span per row, and each span
 * is filled with interpolated depths that compete with those already stored. The limits decide
 * which depths may enter, and an optional mask built from another buffer of equal size restricts
 * the cells further. Create drops any mask, so a mask has to be made after it and before masked
 * drawing. The span arrays are shared scratch, so one buffer cannot be drawn into by two threads
 * at once.
 */
#include "geometry/geometryjob/zbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

// Grid coordinates are held within +-2^30 so that differences and steps stay in range
// (such a coordinate lies far outside every grid Create accepts).
constexpr double kZBufferCoordinateLimit = double(int64_t(1) << 30);

// trunc(value) towards zero, held within the coordinate limit; false for a NaN.
bool ZBufferGridCoordinate(float value, int32_t& out)
{
    // A NaN passes through no meaningful clamp or integer conversion, so it is refused first.
    if (std::isnan(value))
        return false;
    // Truncation sends both -0.9 and 0.9 to cell 0. The clamp comes before the cast because
    // converting an out-of-range double to int32_t is undefined; an infinity ends at the limit.
    const double t = std::trunc(double(value));
    out = int32_t(std::max(-kZBufferCoordinateLimit, std::min(kZBufferCoordinateLimit, t)));
    return true;
}

template <class T> std::unique_ptr<T[]> ZBufferAllocate(int64_t count)
{
    // At least one element is requested, so null means a failed allocation and not an empty grid.
    // The elements are uninitialised and the caller has to fill them.
    return std::unique_ptr<T[]>(new (std::nothrow) T[size_t(std::max<int64_t>(count, 1))]);
}

struct ZBufferGridPoint
{
    int32_t x, y;
    float z;
};

} // namespace

// The limits survive, which lets Create fill the new depths with a limitA set beforehand.
void ZBuffer::Free()
{
    spanLeftX.reset();
    spanRightX.reset();
    spanLeftZ.reset();
    spanRightZ.reset();
    depth.reset();
    mask.reset();
    written.reset();
    rows = 0;
    width = 0;
}

bool ZBuffer::Create(int32_t newWidth, int32_t newRows, bool withWritten)
{
    Free();
    // The count is formed in 64 bits: a 32-bit product of two large sides wraps to a small
    // number and the arrays would be written far past their ends.
    if (newWidth < 0 || newRows < 0 || newWidth >= kMaximumEntries || newRows >= kMaximumEntries)
        return false;
    const int64_t cells = int64_t(newWidth) * int64_t(newRows);
    if (cells >= kMaximumEntries)
        return false;
    spanLeftX = ZBufferAllocate<int32_t>(newRows);
    spanRightX = ZBufferAllocate<int32_t>(newRows);
    spanLeftZ = ZBufferAllocate<float>(newRows);
    spanRightZ = ZBufferAllocate<float>(newRows);
    depth = ZBufferAllocate<float>(cells);
    if (!spanLeftX || !spanRightX || !spanLeftZ || !spanRightZ || !depth) {
        Free();
        return false;
    }
    if (withWritten)
        written = ZBufferAllocate<uint8_t>(cells);
    width = newWidth;
    rows = newRows;
    std::fill(depth.get(), depth.get() + cells, limitA);
    if (written)
        std::fill(written.get(), written.get() + cells, uint8_t(0));
    std::fill(spanLeftX.get(), spanLeftX.get() + newRows, 0);
    std::fill(spanRightX.get(), spanRightX.get() + newRows, 0);
    std::fill(spanLeftZ.get(), spanLeftZ.get() + newRows, 0.0f);
    std::fill(spanRightZ.get(), spanRightZ.get() + newRows, 0.0f);
    return true;
}

void ZBuffer::Clear(float a, float b)
{
    limitA = a;
    limitB = b;
    const int64_t cells = CellCount();
    if (depth)
        std::fill(depth.get(), depth.get() + cells, a);
    if (written)
        std::fill(written.get(), written.get() + cells, uint8_t(0));
}

bool ZBuffer::CreateMask(const ZBuffer& other, float low, float high)
{
    if (other.rows != rows || other.width != width || !other.depth)
        return false;
    const int64_t cells = CellCount();
    std::unique_ptr<uint8_t[]> made = ZBufferAllocate<uint8_t>(cells);
    if (!made)
        return false;
    for (int64_t i = 0; i < cells; ++i) {
        const float d = other.depth[size_t(i)];
        // Both bounds are strict, so a cell of the other buffer still holding a clear value equal
        // to low or high gets 0.
        made[size_t(i)] = low < d && d < high ? 1 : 0;
    }
    mask = std::move(made);
    return true;
}

void ZBuffer::DrawTriangle(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, bool minimumMode,
                           float scale)
{
    Draw(p1, p2, p3, minimumMode, scale, false);
}

void ZBuffer::DrawTriangleMasked(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3,
                                 bool minimumMode, float scale)
{
    if (!mask)
        return;
    Draw(p1, p2, p3, minimumMode, scale, true);
}

// An integer line walk: the longer axis moves every step and the shorter one when error drops
// below zero. The last cell visited in a row is the one kept. From (0, 0) with z 0 to (4, 2) with
// z 8, dz is 2 and rows 0, 1 and 2 keep x 1, 3 and 4 with z 2, 6 and 8.
void ZBuffer::WalkEdge(int32_t x1, int32_t y1, float z1, int32_t x2, int32_t y2, float z2, bool left)
{
    int32_t* spanX = left ? spanLeftX.get() : spanRightX.get();
    float* spanZ = left ? spanLeftZ.get() : spanRightZ.get();
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
    const int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool alongX = ax > ay;
    const int64_t steps = (alongX ? ax : ay) + 1;
    const float dz = steps > 1 ? (z2 - z1) / float(steps - 1) : 0.0f;
    int64_t error = (alongX ? ax : ay) / 2;
    int64_t x = x1, y = y1;
    for (int64_t i = 0; i < steps; ++i) {
        // Rows off the grid are walked but not stored, since the span arrays have one entry per
        // grid row.
        if (y >= 0 && y < rows) {
            spanX[y] = int32_t(x);
            spanZ[y] = z1 + dz * float(i);
        }
        if (alongX) {
            x += sx;
            error -= ay;
            if (error < 0) {
                y += sy;
                error += ax;
            }
        } else {
            y += sy;
            error -= ax;
            if (error < 0) {
                x += sx;
                error += ay;
            }
        }
    }
}

void ZBuffer::Draw(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, bool minimumMode,
                   float scale, bool masked)
{
    if (!depth || rows <= 0 || width <= 0)
        return;
    ZBufferGridPoint g[3];
    const Math::Point* p[3] = {&p1, &p2, &p3};
    for (int i = 0; i < 3; ++i) {
        // One NaN in x or y drops the whole triangle. A NaN in z is not tested here, but it fails
        // every depth comparison below.
        if (!ZBufferGridCoordinate(p[i]->x * scale, g[i].x) || !ZBufferGridCoordinate(p[i]->y * scale, g[i].y))
            return;
        g[i].z = p[i]->z;
    }
    // Only triangles wholly beyond one side are dropped here; the rest are clipped by row and
    // column further down.
    if ((g[0].y < 0 && g[1].y < 0 && g[2].y < 0) || (g[0].x < 0 && g[1].x < 0 && g[2].x < 0) ||
        (g[0].y >= rows && g[1].y >= rows && g[2].y >= rows) ||
        (g[0].x >= width && g[1].x >= width && g[2].x >= width))
        return;

    // The top vertex (first of the smallest y), then the upper and the lower of the others.
    int top = 0;
    for (int i = 1; i < 3; ++i)
        if (g[i].y < g[top].y)
            top = i;
    ZBufferGridPoint t = g[top], u = g[(top + 1) % 3], l = g[(top + 2) % 3];
    // Keeps the other two vertices in argument order when the second is the top, as the modulo
    // already does for the first and third.
    if (top == 1) {
        u = g[0];
        l = g[2];
    }
    if (l.y < u.y)
        std::swap(u, l);

    // The two-edge path through the middle vertex goes to one side and the long edge to the other.
    // Which is really on the left is settled per row below.
    WalkEdge(t.x, t.y, t.z, u.x, u.y, u.z, true);
    WalkEdge(u.x, u.y, u.z, l.x, l.y, l.z, true);
    WalkEdge(t.x, t.y, t.z, l.x, l.y, l.z, false);

    // Each walk changes y by at most one per step, so both sides have fresh entries for all these
    // rows and nothing from an earlier triangle is read.
    const int32_t firstRow = std::max(t.y, 0), lastRow = std::min(l.y, rows - 1);
    for (int32_t y = firstRow; y <= lastRow; ++y) {
        int32_t startX = spanLeftX[y], endX = spanRightX[y];
        float startZ = spanLeftZ[y], endZ = spanRightZ[y];
        if (endX < startX) {
            std::swap(startX, endX);
            std::swap(startZ, endZ);
        }
        const float step = endX != startX ? (endZ - startZ) / float(int64_t(endX) - startX) : 0.0f;
        const int32_t from = std::max(startX, 0), to = std::min(endX, width - 1);
        for (int32_t x = from; x <= to; ++x) {
            // Depth is measured from the unclipped start. A span from x -2, z 0 to x 8, z 10 has
            // step 1, so its first drawn cell, x 0, gets z 2.
            const float z = startZ + step * float(int64_t(x) - startX);
            const size_t i = Index(x, y);
            const bool open = !masked || mask[i] == 1;
            if (minimumMode) {
                // With limitA 10 and limitB 2, a depth of 7 replaces the initial 10, a later 5
                // replaces the 7, and an 8 is ignored.
                if (open && z < depth[i] && z < limitA && z > limitB) {
                    depth[i] = z;
                    if (written)
                        written[i] = 1;
                }
                // The stored depth stays as it was; only the mask and written flags are cleared,
                // and drawing never sets a mask cell back to 1.
                if (masked && z < limitB) {
                    mask[i] = 0;
                    if (written)
                        written[i] = 0;
                }
            } else {
                // The mirror case: with limitA 0 and limitB 10, a 4 replaces the initial 0, a 6
                // replaces the 4, and a masked 12 closes the cell.
                if (open && z > depth[i] && z > limitA && z < limitB) {
                    depth[i] = z;
                    if (written)
                        written[i] = 1;
                }
                if (masked && z > limitB) {
                    mask[i] = 0;
                    if (written)
                        written[i] = 0;
                }
            }
        }
    }
}

} // namespace Geometry
} // namespace Mivo
