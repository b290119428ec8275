#pragma once

#include <cstdint>

namespace Mivo {
namespace Math {

// The record both bound boxes are made of, written once for both precisions: the level, the
// min and max corners, the owned child boxes and the vertex and face index lists, in that
// order, with their construction and release. BoundBox (float points, the objects' grids)
// and DoubleBoundBox (double points, the mesh boolean's tree) build on it with their own
// containers; the box routines are in math/boxroutines.h, and what differs between the two
// (operation names, tolerances, the precision of the placed-box test) stays with each box.
template <class PointT, class ChildList, class Indices> class BasicBoundBox
{
public:
    using PointType = PointT;

    BasicBoundBox() = default;
    BasicBoundBox(const PointT& minCorner, const PointT& maxCorner, int32_t boxLevel)
        : level(boxLevel), min(minCorner), max(maxCorner)
    {
    }

    int32_t level = 0;
    PointT min;
    PointT max;
    ChildList children;
    Indices vertexIndices;
    Indices faceIndices;

protected:
    // Corners and level as given, three empty lists. The corners come by value: the caller
    // may pass a corner of a child that Release frees.
    void Assign(PointT minCorner, PointT maxCorner, int32_t boxLevel)
    {
        Release();
        level = boxLevel;
        min = minCorner;
        max = maxCorner;
    }

    // Frees the two index lists, then the children with everything they hold; swapping with
    // empty containers gives their memory back, which clear() alone need not do.
    void Release()
    {
        Indices().swap(vertexIndices);
        Indices().swap(faceIndices);
        ChildList().swap(children);
    }
};

} // namespace Math
} // namespace Mivo
