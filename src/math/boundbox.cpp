#include "math/boundbox.h"

#include "math/matrix.h"
#include "math/plane.h"

namespace Mivo {
namespace Math {

BoundBox::BoundBox(const Point& minCorner, const Point& maxCorner, int32_t boxLevel)
    : level(boxLevel), min(minCorner), max(maxCorner)
{
}

void BoundBox::InitBoundBox(Point minCorner, Point maxCorner, int32_t boxLevel)
{
    DestroyBoundBox();
    level = boxLevel;
    min = minCorner;
    max = maxCorner;
}

void BoundBox::DestroyBoundBox()
{
    IndexList().swap(vertexIndices);
    IndexList().swap(faceIndices);
    std::vector<BoundBox>().swap(children);
}

void BoundBox::ResetBoundBox(const Point& p)
{
    min = p;
    max = p;
}

void BoundBox::ExtendBoundBox(const Point& p)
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

void BoundBox::MergeBoundBox(const BoundBox& other)
{
    if (other.min.x < min.x)
        min.x = other.min.x;
    if (other.min.y < min.y)
        min.y = other.min.y;
    if (other.min.z < min.z)
        min.z = other.min.z;
    if (other.max.x > max.x)
        max.x = other.max.x;
    if (other.max.y > max.y)
        max.y = other.max.y;
    if (other.max.z > max.z)
        max.z = other.max.z;
}

void BoundBox::ScaleBoundBox(float s)
{
    min *= s;
    max *= s;
}

void BoundBox::InflateBoundBox(float m)
{
    const Point margin(m, m, m);
    min -= margin;
    max += margin;
}

Point BoundBox::GetBoundBoxCenter() const
{
    return (min + max) * 0.5f;
}

void BoundBox::GetBoundBoxCorners(Point out[8]) const
{
    out[0] = Point(min.x, min.y, min.z);
    out[1] = Point(max.x, min.y, min.z);
    out[2] = Point(max.x, max.y, min.z);
    out[3] = Point(min.x, max.y, min.z);
    out[4] = Point(min.x, min.y, max.z);
    out[5] = Point(max.x, min.y, max.z);
    out[6] = Point(max.x, max.y, max.z);
    out[7] = Point(min.x, max.y, max.z);
}

bool BoundBox::BoundBoxContainsPoint(const Point& p) const
{
    const float e = kFloatEqualityTolerance;
    return p.x >= min.x - e && p.x <= max.x + e && p.y >= min.y - e && p.y <= max.y + e && p.z >= min.z - e &&
           p.z <= max.z + e;
}

bool BoundBox::BoundBoxOverlapsTriangle(const Point& a, const Point& b, const Point& c) const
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

// The three opposite face pairs as corner triples: min-z/max-z, min-x/max-x, min-y/max-y.
// Both planes of a pair are built with the same corner pattern, so their normals agree.
constexpr int kFaceCorners[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 3, 4}, {1, 2, 5}, {0, 1, 4}, {3, 2, 7}};

void PlacedCorners(const BoundBox& box, const Matrix& m, Point out[8])
{
    box.GetBoundBoxCorners(out);
    for (int i = 0; i < 8; ++i)
        out[i] = out[i].Transform(m);
}

// True when all eight corners lie outside the same face of the box whose placed corners
// span the planes.
bool AllOutsideOneFace(const Point planeCorners[8], const Point corners[8])
{
    Plane planes[6];
    for (int i = 0; i < 6; ++i)
        planes[i].SetPlaneFromPoints(planeCorners[kFaceCorners[i][0]], planeCorners[kFaceCorners[i][1]],
                                     planeCorners[kFaceCorners[i][2]]);
    for (int pair = 0; pair < 3; ++pair) {
        int aboveBoth = 0;
        int aboveNeither = 0;
        for (int i = 0; i < 8; ++i) {
            const bool first = IsPointAbovePlane(planes[2 * pair], corners[i], kPlaneSideTolerance);
            const bool second = IsPointAbovePlane(planes[2 * pair + 1], corners[i], kPlaneSideTolerance);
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

bool BoundBoxesIntersect(const BoundBox& a, const Matrix& ma, const BoundBox& b, const Matrix& mb)
{
    Point cornersA[8];
    Point cornersB[8];
    PlacedCorners(a, ma, cornersA);
    PlacedCorners(b, mb, cornersB);
    if (AllOutsideOneFace(cornersA, cornersB))
        return false;
    if (AllOutsideOneFace(cornersB, cornersA))
        return false;
    return true;
}

BoundBox InitBoundBox(const Point& minCorner, const Point& maxCorner, int32_t level)
{
    return BoundBox(minCorner, maxCorner, level);
}

void InitBoundBox(BoundBox& box, const Point& minCorner, const Point& maxCorner, int32_t level)
{
    box.InitBoundBox(minCorner, maxCorner, level);
}

void DestroyBoundBox(BoundBox& box)
{
    box.DestroyBoundBox();
}

void ResetBoundBox(BoundBox& box, const Point& p)
{
    box.ResetBoundBox(p);
}

void ExtendBoundBox(BoundBox& box, const Point& p)
{
    box.ExtendBoundBox(p);
}

void MergeBoundBox(BoundBox& box, const BoundBox& other)
{
    box.MergeBoundBox(other);
}

void ScaleBoundBox(BoundBox& box, float s)
{
    box.ScaleBoundBox(s);
}

void InflateBoundBox(BoundBox& box, float m)
{
    box.InflateBoundBox(m);
}

Point GetBoundBoxCenter(const BoundBox& box)
{
    return box.GetBoundBoxCenter();
}

void GetBoundBoxCorners(const BoundBox& box, Point out[8])
{
    box.GetBoundBoxCorners(out);
}

bool BoundBoxContainsPoint(const BoundBox& box, const Point& p)
{
    return box.BoundBoxContainsPoint(p);
}

bool BoundBoxOverlapsTriangle(const BoundBox& box, const Point& a, const Point& b, const Point& c)
{
    return box.BoundBoxOverlapsTriangle(a, b, c);
}

} // namespace Math
} // namespace Mivo
