#pragma once

#include "math/doublepoint.h"

#include <cstdint>
#include <list>

namespace Mivo {
namespace Math {

class Matrix;

// The double-precision twin of BoundBox used by the mesh boolean job (which files face
// indices in the second list). Corners are numbered as in BoundBox.
class DoubleBoundBox
{
public:
    DoubleBoundBox() = default;
    DoubleBoundBox(const DoublePoint& minCorner, const DoublePoint& maxCorner, int32_t boxLevel);

    void InitDoubleBoundBox(DoublePoint minCorner, DoublePoint maxCorner, int32_t boxLevel);
    void DestroyDoubleBoundBox();
    void ResetDoubleBoundBox(const DoublePoint& p);
    void ExtendDoubleBoundBox(const DoublePoint& p);
    void InflateDoubleBoundBox(double m);
    void GetDoubleBoundBoxCorners(DoublePoint out[8]) const;
    // Inclusive test with 2^-52 added to the faces.
    bool DoubleBoundBoxContainsPoint(const DoublePoint& p) const;
    // False only when all three points lie strictly beyond the same face.
    bool DoubleBoundBoxOverlapsTriangle(const DoublePoint& a, const DoublePoint& b,
                                        const DoublePoint& c) const;

    int32_t level = 0;
    DoublePoint min;
    DoublePoint max;
    std::list<DoubleBoundBox> children;
    std::list<int32_t> vertexIndices;
    std::list<int32_t> faceIndices;
};

// The placed-box test of BoundBoxesIntersect in double precision.
bool DoubleBoundBoxesIntersect(const DoubleBoundBox& a, const Matrix& ma, const DoubleBoundBox& b,
                               const Matrix& mb);

DoubleBoundBox InitDoubleBoundBox(const DoublePoint& minCorner, const DoublePoint& maxCorner, int32_t level);
void InitDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& minCorner, const DoublePoint& maxCorner,
                        int32_t level);
void DestroyDoubleBoundBox(DoubleBoundBox& box);
void ResetDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p);
void ExtendDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p);
void InflateDoubleBoundBox(DoubleBoundBox& box, double m);
bool DoubleBoundBoxContainsPoint(const DoubleBoundBox& box, const DoublePoint& p);
bool DoubleBoundBoxOverlapsTriangle(const DoubleBoundBox& box, const DoublePoint& a, const DoublePoint& b,
                                    const DoublePoint& c);

} // namespace Math
} // namespace Mivo
