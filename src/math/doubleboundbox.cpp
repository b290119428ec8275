#include "math/doubleboundbox.h"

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
    min = p;
    max = p;
}

void DoubleBoundBox::ExtendDoubleBoundBox(const DoublePoint& p)
{
    if (p.x < min.x)
        min.x = p.x;
    if (p.y < min.y)
        min.y = p.y;
    if (p.z < min.z)
        min.z = p.z;
    if (p.x > max.x)
        max.x = p.x;
    if (p.y > max.y)
        max.y = p.y;
    if (p.z > max.z)
        max.z = p.z;
}

void DoubleBoundBox::InflateDoubleBoundBox(double m)
{
    const DoublePoint margin(m, m, m);
    min -= margin;
    max += margin;
}

void DoubleBoundBox::GetDoubleBoundBoxCorners(DoublePoint out[8]) const
{
    out[0] = DoublePoint(min.x, min.y, min.z);
    out[1] = DoublePoint(max.x, min.y, min.z);
    out[2] = DoublePoint(max.x, max.y, min.z);
    out[3] = DoublePoint(min.x, max.y, min.z);
    out[4] = DoublePoint(min.x, min.y, max.z);
    out[5] = DoublePoint(max.x, min.y, max.z);
    out[6] = DoublePoint(max.x, max.y, max.z);
    out[7] = DoublePoint(min.x, max.y, max.z);
}

bool DoubleBoundBox::DoubleBoundBoxContainsPoint(const DoublePoint& p) const
{
    const double e = 2.220446049250313e-16;
    return p.x >= min.x - e && p.x <= max.x + e && p.y >= min.y - e && p.y <= max.y + e && p.z >= min.z - e &&
           p.z <= max.z + e;
}

bool DoubleBoundBox::DoubleBoundBoxOverlapsTriangle(const DoublePoint& a, const DoublePoint& b,
                                                    const DoublePoint& c) const
{
    if (a.x < min.x && b.x < min.x && c.x < min.x)
        return false;
    if (a.x > max.x && b.x > max.x && c.x > max.x)
        return false;
    if (a.y < min.y && b.y < min.y && c.y < min.y)
        return false;
    if (a.y > max.y && b.y > max.y && c.y > max.y)
        return false;
    if (a.z < min.z && b.z < min.z && c.z < min.z)
        return false;
    if (a.z > max.z && b.z > max.z && c.z > max.z)
        return false;
    return true;
}

namespace {

constexpr int kDoubleBoxFaceCorners[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 3, 4},
                                             {1, 2, 5}, {0, 1, 4}, {3, 2, 7}};

void PlacedCorners(const DoubleBoundBox& box, const Matrix& m, DoublePoint out[8])
{
    box.GetDoubleBoundBoxCorners(out);
    for (int i = 0; i < 8; ++i)
        out[i] = out[i].TransformDoublePoint(m);
}

bool AllOutsideOneFace(const DoublePoint planeCorners[8], const DoublePoint corners[8])
{
    DoublePlane planes[6];
    for (int i = 0; i < 6; ++i)
        planes[i].SetDoublePlaneFromPoints(planeCorners[kDoubleBoxFaceCorners[i][0]],
                                           planeCorners[kDoubleBoxFaceCorners[i][1]],
                                           planeCorners[kDoubleBoxFaceCorners[i][2]]);
    for (int pair = 0; pair < 3; ++pair) {
        int aboveBoth = 0;
        int aboveNeither = 0;
        for (int i = 0; i < 8; ++i) {
            const bool first = IsDoublePointAbovePlane(planes[2 * pair], corners[i], kPlaneSideTolerance);
            const bool second =
                IsDoublePointAbovePlane(planes[2 * pair + 1], corners[i], kPlaneSideTolerance);
            if (first && second)
                ++aboveBoth;
            else if (!first && !second)
                ++aboveNeither;
        }
        if (aboveBoth == 8 || aboveNeither == 8)
            return true;
    }
    return false;
}

} // namespace

bool DoubleBoundBoxesIntersect(const DoubleBoundBox& a, const Matrix& ma, const DoubleBoundBox& b,
                               const Matrix& mb)
{
    DoublePoint cornersA[8];
    DoublePoint cornersB[8];
    PlacedCorners(a, ma, cornersA);
    PlacedCorners(b, mb, cornersB);
    if (AllOutsideOneFace(cornersA, cornersB))
        return false;
    if (AllOutsideOneFace(cornersB, cornersA))
        return false;
    return true;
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
