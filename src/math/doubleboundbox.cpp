// The box record is written once in math/basicboundbox.h and the box routines in
// math/boxroutines.h, both for both precisions; the inline members in the header call them.
#include "math/doubleboundbox.h"

#include "math/boxroutines.h"
#include "math/doubleplane.h"
#include "math/matrix.h"

namespace Mivo {
namespace Math {

namespace {

// The double-precision corners and face planes of the placed-box test.
struct DoubleBoxPrecision
{
    using PointType = DoublePoint;
    using PlaneType = DoublePlane;
    // Each placed corner comes back rounded through float and divided by w, so the face planes and
    // side tests below work on corners of single precision held in doubles.
    static DoublePoint Place(const DoublePoint& p, const Matrix& m) { return p.TransformDoublePoint(m); }
    static void SetPlane(DoublePlane& plane, const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
    {
        plane.SetDoublePlaneFromPoints(a, b, c);
    }
    // Above means not more than kPlaneSideTolerance beneath the plane, so a corner lying on the
    // plane counts as above.
    static bool IsAbove(const DoublePlane& plane, const DoublePoint& p)
    {
        return IsDoublePointAbovePlane(plane, p, kPlaneSideTolerance);
    }
};

} // namespace

// Places both sets of corners in one common space, then tests each box's face planes against the
// other's corners. With identity matrices, a cube from 0 to 1 and a box from x = 3 to 4, the
// cube's two x planes both face -x; the far corners lie at -3 or -4 from one and -2 or -3 from the
// other, so they are above neither and the result is false.
bool DoubleBoundBoxesIntersect(const DoubleBoundBox& a, const Matrix& ma, const DoubleBoundBox& b,
                               const Matrix& mb)
{
    return BoxRoutines::PlacedBoxesIntersect<DoubleBoxPrecision>(a, ma, b, mb);
}

DoubleBoundBox InitDoubleBoundBox(const DoublePoint& minCorner, const DoublePoint& maxCorner, int32_t level)
{
    return DoubleBoundBox(minCorner, maxCorner, level);
}

void InitDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& minCorner, const DoublePoint& maxCorner,
                        int32_t level)
{
    box.InitDoubleBoundBox(minCorner, maxCorner, level);
}

void DestroyDoubleBoundBox(DoubleBoundBox& box)
{
    box.DestroyDoubleBoundBox();
}

// Collapses the box to p, dropping its old extent; do this before extending over a new set of
// points, or the old corners stay included.
void ResetDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p)
{
    box.ResetDoubleBoundBox(p);
}

void ExtendDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p)
{
    box.ExtendDoubleBoundBox(p);
}

// A negative m shrinks the box and can push min past max, as nothing clamps it.
void InflateDoubleBoundBox(DoubleBoundBox& box, double m)
{
    box.InflateDoubleBoundBox(m);
}

// The added margin is absolute: it moves a max face at 1.0 by one double step, but at 8.0 the sum
// rounds back to 8.0.
bool DoubleBoundBoxContainsPoint(const DoubleBoundBox& box, const DoublePoint& p)
{
    return box.DoubleBoundBoxContainsPoint(p);
}

// Tests the box's axes alone, so true is not proof of contact: for the box 0 to 1, the triangle
// (3, 0, 0), (0, 3, 0), (3, 3, 0) passes although it misses the box.
bool DoubleBoundBoxOverlapsTriangle(const DoubleBoundBox& box, const DoublePoint& a, const DoublePoint& b,
                                    const DoublePoint& c)
{
    return box.DoubleBoundBoxOverlapsTriangle(a, b, c);
}

} // namespace Math
} // namespace Mivo
