// The box routines themselves are written once, for both precisions, in math/boxroutines.h.
#include "math/doubleboundbox.h"

#include "math/boxroutines.h"
#include "math/doubleplane.h"
#include "math/matrix.h"

namespace Mivo {
namespace Math {

DoubleBoundBox::DoubleBoundBox(const DoublePoint& minCorner, const DoublePoint& maxCorner, int32_t boxLevel)
    : level(boxLevel), min(minCorner), max(maxCorner)
{
}

void DoubleBoundBox::InitDoubleBoundBox(DoublePoint minCorner, DoublePoint maxCorner, int32_t boxLevel)
{
    DestroyDoubleBoundBox();
    level = boxLevel;
    min = minCorner;
    max = maxCorner;
}

void DoubleBoundBox::DestroyDoubleBoundBox()
{
    vertexIndices.clear();
    faceIndices.clear();
    children.clear();
}

void DoubleBoundBox::ResetDoubleBoundBox(const DoublePoint& p)
{
    BoxRoutines::Reset(*this, p);
}

void DoubleBoundBox::ExtendDoubleBoundBox(const DoublePoint& p)
{
    BoxRoutines::Extend(*this, p);
}

void DoubleBoundBox::InflateDoubleBoundBox(double m)
{
    BoxRoutines::Inflate(*this, m);
}

void DoubleBoundBox::GetDoubleBoundBoxCorners(DoublePoint out[8]) const
{
    BoxRoutines::Corners(*this, out);
}

bool DoubleBoundBox::DoubleBoundBoxContainsPoint(const DoublePoint& p) const
{
    return BoxRoutines::ContainsPoint(*this, p, 2.220446049250313e-16);
}

bool DoubleBoundBox::DoubleBoundBoxOverlapsTriangle(const DoublePoint& a, const DoublePoint& b,
                                                    const DoublePoint& c) const
{
    return BoxRoutines::OverlapsTriangle(*this, a, b, c);
}

namespace {

// The double-precision corners and face planes of the placed-box test.
struct DoubleBoxPrecision
{
    using PointType = DoublePoint;
    using PlaneType = DoublePlane;
    static DoublePoint Place(const DoublePoint& p, const Matrix& m) { return p.TransformDoublePoint(m); }
    static void SetPlane(DoublePlane& plane, const DoublePoint& a, const DoublePoint& b, const DoublePoint& c)
    {
        plane.SetDoublePlaneFromPoints(a, b, c);
    }
    static bool IsAbove(const DoublePlane& plane, const DoublePoint& p)
    {
        return IsDoublePointAbovePlane(plane, p, kPlaneSideTolerance);
    }
};

} // namespace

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

void ResetDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p)
{
    box.ResetDoubleBoundBox(p);
}

void ExtendDoubleBoundBox(DoubleBoundBox& box, const DoublePoint& p)
{
    box.ExtendDoubleBoundBox(p);
}

void InflateDoubleBoundBox(DoubleBoundBox& box, double m)
{
    box.InflateDoubleBoundBox(m);
}

bool DoubleBoundBoxContainsPoint(const DoubleBoundBox& box, const DoublePoint& p)
{
    return box.DoubleBoundBoxContainsPoint(p);
}

bool DoubleBoundBoxOverlapsTriangle(const DoubleBoundBox& box, const DoublePoint& a, const DoublePoint& b,
                                    const DoublePoint& c)
{
    return box.DoubleBoundBoxOverlapsTriangle(a, b, c);
}

} // namespace Math
} // namespace Mivo
