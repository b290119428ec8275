#pragma once

#include "math/basicboundbox.h"
#include "math/boxroutines.h"
#include "math/doublepoint.h"

#include <cstdint>
#include <list>

namespace Mivo {
namespace Math {

class Matrix;

// The double-precision twin of BoundBox used by the mesh boolean job (which files face
// indices in the second list). Corners are numbered as in BoundBox.
class DoubleBoundBox : public BasicBoundBox<DoublePoint, std::list<DoubleBoundBox>, std::list<int32_t>>
{
public:
    DoubleBoundBox() = default;
    DoubleBoundBox(const DoublePoint& minCorner, const DoublePoint& maxCorner, int32_t boxLevel)
        : BasicBoundBox(minCorner, maxCorner, boxLevel)
    {
    }

    void InitDoubleBoundBox(DoublePoint minCorner, DoublePoint maxCorner, int32_t boxLevel)
    {
        Assign(minCorner, maxCorner, boxLevel);
    }
    void DestroyDoubleBoundBox() { Release(); }
    void ResetDoubleBoundBox(const DoublePoint& p) { BoxRoutines::Reset(*this, p); }
    void ExtendDoubleBoundBox(const DoublePoint& p) { BoxRoutines::Extend(*this, p); }
    void InflateDoubleBoundBox(double m) { BoxRoutines::Inflate(*this, m); }
    void GetDoubleBoundBoxCorners(DoublePoint out[8]) const { BoxRoutines::Corners(*this, out); }
    // Inclusive test with 2^-52 added to the faces.
    bool DoubleBoundBoxContainsPoint(const DoublePoint& p) const
    {
        return BoxRoutines::ContainsPoint(*this, p, 2.220446049250313e-16);
    }
    // False only when all three points lie strictly beyond the same face.
    bool DoubleBoundBoxOverlapsTriangle(const DoublePoint& a, const DoublePoint& b,
                                        const DoublePoint& c) const
    {
        return BoxRoutines::OverlapsTriangle(*this, a, b, c);
    }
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
