#pragma once

#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

// Read-only view of the positions of the work vertices of a cut. The mesh cut keeps its
// positions inside larger vertex records; the view steps over them by the record size, so
// the clipper reads them in place without copying a million points.
class PlaneClipperPoints
{
public:
    PlaneClipperPoints(const std::vector<Point>& points)
        : first(points.empty() ? nullptr : reinterpret_cast<const unsigned char*>(points.data())),
          count(static_cast<int32_t>(points.size())), stride(sizeof(Point))
    {
    }
    // count positions, the first at firstPosition, each stride bytes after the one before.
    PlaneClipperPoints(const Point* firstPosition, int32_t positionCount, size_t strideBytes)
        : first(reinterpret_cast<const unsigned char*>(firstPosition)),
          count(firstPosition && positionCount > 0 ? positionCount : 0), stride(strideBytes)
    {
    }

    int32_t Count() const { return count; }
    bool IsValidIndex(int32_t i) const { return i >= 0 && i < count; }
    // Callers pass a valid index.
    const Point& operator[](int32_t i) const
    {
        return *reinterpret_cast<const Point*>(first + static_cast<size_t>(i) * stride);
    }

private:
    const unsigned char* first;
    int32_t count;
    size_t stride;
};

} // namespace Math
} // namespace Mivo
