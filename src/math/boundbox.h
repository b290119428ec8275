#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

class Matrix;

// An axis-aligned box in an object's own coordinates with an optional grid of child
// cells, each listing the vertex and face indices that touch it. Children are owned by
// value and kept in the order they were added; the lists are flat arrays (a grid of a
// million faces holds millions of entries).
//
// Corners are numbered 0 (min x, min y, min z), 1 (max x, min y, min z), 2 (max x, max y,
// min z), 3 (min x, max y, min z) round the min-z face and 4 to 7 likewise round the
// max-z face.
class BoundBox
{
public:
    BoundBox() = default;
    BoundBox(const Point& minCorner, const Point& maxCorner, int32_t boxLevel);

    // Corners and level as given, three empty lists.
    void InitBoundBox(Point minCorner, Point maxCorner, int32_t boxLevel);
    // Frees the index lists and the child boxes with everything they hold.
    void DestroyBoundBox();
    // min = max = p
    void ResetBoundBox(const Point& p);
    // Grows the box to include p.
    void ExtendBoundBox(const Point& p);
    // Grows the box to include other's corners.
    void MergeBoundBox(const BoundBox& other);
    void ScaleBoundBox(float s);
    // min -= (m, m, m), max += (m, m, m)
    void InflateBoundBox(float m);
    Point GetBoundBoxCenter() const;
    void GetBoundBoxCorners(Point out[8]) const;
    // Inclusive test with the float epsilon added to the faces in single precision.
    bool BoundBoxContainsPoint(const Point& p) const;
    // False only when all three points lie strictly beyond the same face.
    bool BoundBoxOverlapsTriangle(const Point& a, const Point& b, const Point& c) const;

    int32_t level = 0;
    Point min;
    Point max;
    using IndexList = std::vector<int32_t>;
    std::vector<BoundBox> children;
    IndexList vertexIndices;
    IndexList faceIndices;
};

// Whether box a placed by ma can meet box b placed by mb: false when all eight placed
// corners of one box lie outside the same face plane of the other (a corner on a face
// plane counts as outside). Boxes apart only across an edge direction may report true.
bool BoundBoxesIntersect(const BoundBox& a, const Matrix& ma, const BoundBox& b, const Matrix& mb);

// Free forms for callers that pass the box first.
BoundBox InitBoundBox(const Point& minCorner, const Point& maxCorner, int32_t level);
void InitBoundBox(BoundBox& box, const Point& minCorner, const Point& maxCorner, int32_t level);
void DestroyBoundBox(BoundBox& box);
void ResetBoundBox(BoundBox& box, const Point& p);
void ExtendBoundBox(BoundBox& box, const Point& p);
void MergeBoundBox(BoundBox& box, const BoundBox& other);
void ScaleBoundBox(BoundBox& box, float s);
void InflateBoundBox(BoundBox& box, float m);
Point GetBoundBoxCenter(const BoundBox& box);
void GetBoundBoxCorners(const BoundBox& box, Point out[8]);
bool BoundBoxContainsPoint(const BoundBox& box, const Point& p);
bool BoundBoxOverlapsTriangle(const BoundBox& box, const Point& a, const Point& b, const Point& c);

} // namespace Math
} // namespace Mivo
