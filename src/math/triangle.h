#pragma once

#include "math/point.h"

#include <cstdint>

namespace Mivo {
namespace Math {

// A triangle of a soup cut by planes: three corners in winding order p0 -> p1 -> p2 and an
// id per corner, so that neighbouring triangles can share the corners made on their edges.
struct Triangle
{
    Point p0;
    Point p1;
    Point p2;
    int32_t id0 = 0;
    int32_t id1 = 0;
    int32_t id2 = 0;

    // All nine coordinates and the three ids 0.
    Triangle() = default;
    Triangle(const Point& a, const Point& b, const Point& c, int32_t ida, int32_t idb, int32_t idc)
        : p0(a), p1(b), p2(c), id0(ida), id1(idb), id2(idc)
    {
    }

    const Point& Corner(int i) const { return i == 0 ? p0 : (i == 1 ? p1 : p2); }
    int32_t Id(int i) const { return i == 0 ? id0 : (i == 1 ? id1 : id2); }
};

// The zeroed triangle.
inline Triangle InitTriangle()
{
    return Triangle();
}

} // namespace Math
} // namespace Mivo
