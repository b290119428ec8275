#pragma once
// The routines of the axis-aligned boxes, written once for both precisions: BoundBox (float
// points, the objects' grids) and DoubleBoundBox (double points, the mesh boolean's tree).
// A box is anything with public min and max corners of one point type; the placed-box test
// takes a precision that says how a corner is placed by a matrix, how a face plane is made
// and which side of it a point lies on.
//
// Corners are numbered 0 (min x, min y, min z), 1 (max x, min y, min z), 2 (max x, max y,
// min z), 3 (min x, max y, min z) round the min-z face and 4 to 7 likewise round the max-z
// face.

namespace Mivo {
namespace Math {

class Matrix;

namespace BoxRoutines {

template <class Box, class P> void Reset(Box& box, const P& p)
{
    box.min = p;
    box.max = p;
}

template <class Box, class P> void Extend(Box& box, const P& p)
{
    if (p.x < box.min.x)
        box.min.x = p.x;
    if (p.y < box.min.y)
        box.min.y = p.y;
    if (p.z < box.min.z)
        box.min.z = p.z;
    if (p.x > box.max.x)
        box.max.x = p.x;
    if (p.y > box.max.y)
        box.max.y = p.y;
    if (p.z > box.max.z)
        box.max.z = p.z;
}

// Grows box to include other's corners: other's min corner can only lower box's min and its
// max corner only raise box's max, so an empty box (min above max) changes nothing.
template <class Box> void Merge(Box& box, const Box& other)
{
    if (other.min.x < box.min.x)
        box.min.x = other.min.x;
    if (other.min.y < box.min.y)
        box.min.y = other.min.y;
    if (other.min.z < box.min.z)
        box.min.z = other.min.z;
    if (other.max.x > box.max.x)
        box.max.x = other.max.x;
    if (other.max.y > box.max.y)
        box.max.y = other.max.y;
    if (other.max.z > box.max.z)
        box.max.z = other.max.z;
}

// min -= (m, m, m), max += (m, m, m)
template <class Box, class S> void Inflate(Box& box, S m)
{
    const decltype(box.min) margin(m, m, m);
    box.min -= margin;
    box.max += margin;
}

template <class Box, class P> void Corners(const Box& box, P out[8])
{
    const P& lo = box.min;
    const P& hi = box.max;
    out[0] = P(lo.x, lo.y, lo.z);
    out[1] = P(hi.x, lo.y, lo.z);
    out[2] = P(hi.x, hi.y, lo.z);
    out[3] = P(lo.x, hi.y, lo.z);
    out[4] = P(lo.x, lo.y, hi.z);
    out[5] = P(hi.x, lo.y, hi.z);
    out[6] = P(hi.x, hi.y, hi.z);
    out[7] = P(lo.x, hi.y, hi.z);
}

// Inclusive test with e added to the faces, in the box's own precision.
template <class Box, class P, class S> bool ContainsPoint(const Box& box, const P& p, S e)
{
    return p.x >= box.min.x - e && p.x <= box.max.x + e && p.y >= box.min.y - e && p.y <= box.max.y + e &&
           p.z >= box.min.z - e && p.z <= box.max.z + e;
}

// False only when all three points lie strictly beyond the same face.
template <class Box, class P> bool OverlapsTriangle(const Box& box, const P& a, const P& b, const P& c)
{
    const P& lo = box.min;
    const P& hi = box.max;
    if (a.x < lo.x && b.x < lo.x && c.x < lo.x)
        return false;
    if (a.x > hi.x && b.x > hi.x && c.x > hi.x)
        return false;
    if (a.y < lo.y && b.y < lo.y && c.y < lo.y)
        return false;
    if (a.y > hi.y && b.y > hi.y && c.y > hi.y)
        return false;
    if (a.z < lo.z && b.z < lo.z && c.z < lo.z)
        return false;
    if (a.z > hi.z && b.z > hi.z && c.z > hi.z)
        return false;
    return true;
}

// True when all eight corners lie outside the same face of the box whose placed corners
// span the planes. The three opposite face pairs are taken as corner triples (min-z/max-z,
// min-x/max-x, min-y/max-y); both planes of a pair are built with the same corner pattern,
// so their normals agree.
template <class Precision, class P> bool AllOutsideOneFace(const P planeCorners[8], const P corners[8])
{
    static constexpr int kFaceCorners[6][3] = {{0, 1, 2}, {4, 5, 6}, {0, 3, 4}, {1, 2, 5}, {0, 1, 4}, {3, 2, 7}};
    typename Precision::PlaneType planes[6];
    for (int i = 0; i < 6; ++i)
        Precision::SetPlane(planes[i], planeCorners[kFaceCorners[i][0]], planeCorners[kFaceCorners[i][1]],
                            planeCorners[kFaceCorners[i][2]]);
    for (int pair = 0; pair < 3; ++pair) {
        int aboveBoth = 0;
        int aboveNeither = 0;
        for (int i = 0; i < 8; ++i) {
            const bool first = Precision::IsAbove(planes[2 * pair], corners[i]);
            const bool second = Precision::IsAbove(planes[2 * pair + 1], corners[i]);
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

// Whether box a placed by ma can meet box b placed by mb: false when all eight placed
// corners of one box lie outside the same face plane of the other (a corner on a face
// plane counts as outside). Boxes apart only across an edge direction may report true.
template <class Precision, class Box> bool PlacedBoxesIntersect(const Box& a, const Matrix& ma, const Box& b, const Matrix& mb)
{
    using P = typename Precision::PointType;
    P cornersA[8];
    P cornersB[8];
    Corners(a, cornersA);
    Corners(b, cornersB);
    for (int i = 0; i < 8; ++i) {
        cornersA[i] = Precision::Place(cornersA[i], ma);
        cornersB[i] = Precision::Place(cornersB[i], mb);
    }
    if (AllOutsideOneFace<Precision>(cornersA, cornersB))
        return false;
    if (AllOutsideOneFace<Precision>(cornersB, cornersA))
        return false;
    return true;
}

} // namespace BoxRoutines
} // namespace Math
} // namespace Mivo
