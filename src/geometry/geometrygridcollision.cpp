// Collision test of two placed mesh objects through their bound-box grids.
#include "geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/triangleintersection.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "math/matrix.h"

namespace Mivo {
namespace Geometry {

namespace {

struct D3
{
    double x, y, z;
};

D3 Sub(const D3& a, const D3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

D3 Cross(const D3& a, const D3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const D3& a, const D3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Coord(const D3& p, int axis)
{
    return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
}

// The placement of a point by a matrix in double precision, with the homogeneous divide
// of Point::Transform.
D3 Place(const Math::Point& p, const Math::Matrix& matrix)
{
    const double* m = matrix.m;
    const double x = p.x, y = p.y, z = p.z;
    const double tx = m[0] * x + m[4] * y + m[8] * z + m[12];
    const double ty = m[1] * x + m[5] * y + m[9] * z + m[13];
    const double tz = m[2] * x + m[6] * y + m[10] * z + m[14];
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    if (w == 0.0)
        return {0.0, 0.0, 0.0};
    return {tx / w, ty / w, tz / w};
}

// A face placed in scene coordinates with its plane and its box.
struct PlacedFace
{
    D3 p[3];
    D3 normal; // not normalised; zero for a degenerate face
    D3 lo, hi;
    bool degenerate;
};

PlacedFace MakePlacedFace(const D3& a, const D3& b, const D3& c)
{
    PlacedFace f;
    f.p[0] = a;
    f.p[1] = b;
    f.p[2] = c;
    f.normal = Cross(Sub(b, a), Sub(c, a));
    f.degenerate = f.normal.x == 0.0 && f.normal.y == 0.0 && f.normal.z == 0.0;
    f.lo = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
    f.hi = {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
    return f;
}

bool BoxesOverlap(const PlacedFace& f, const PlacedFace& g)
{
    return f.lo.x <= g.hi.x && g.lo.x <= f.hi.x && f.lo.y <= g.hi.y && g.lo.y <= f.hi.y && f.lo.z <= g.hi.z &&
           g.lo.z <= f.hi.z;
}

// True when all three corners of g lie strictly on the same side of f's plane.
bool StrictlyOnOneSide(const PlacedFace& f, const PlacedFace& g)
{
    if (f.degenerate)
        return false;
    int positive = 0;
    int negative = 0;
    for (const D3& p : g.p) {
        const double d = Dot(f.normal, Sub(p, f.p[0]));
        positive += d > 0.0;
        negative += d < 0.0;
    }
    return positive == 3 || negative == 3;
}

struct P2
{
    double u, v;
};

double Orient(const P2& a, const P2& b, const P2& c)
{
    return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

bool OnSegment(const P2& a, const P2& b, const P2& p)
{
    return std::min(a.u, b.u) <= p.u && p.u <= std::max(a.u, b.u) && std::min(a.v, b.v) <= p.v &&
           p.v <= std::max(a.v, b.v);
}

// Closed segments in the plane, collinear overlaps included.
bool SegmentsMeet(const P2& p1, const P2& p2, const P2& q1, const P2& q2)
{
    const double d1 = Orient(q1, q2, p1);
    const double d2 = Orient(q1, q2, p2);
    const double d3 = Orient(p1, p2, q1);
    const double d4 = Orient(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return (d1 == 0 && OnSegment(q1, q2, p1)) || (d2 == 0 && OnSegment(q1, q2, p2)) ||
           (d3 == 0 && OnSegment(p1, p2, q1)) || (d4 == 0 && OnSegment(p1, p2, q2));
}

bool InsideTriangle(const P2& a, const P2& b, const P2& c, const P2& p)
{
    const double o1 = Orient(a, b, p);
    const double o2 = Orient(b, c, p);
    const double o3 = Orient(c, a, p);
    return (o1 >= 0 && o2 >= 0 && o3 >= 0) || (o1 <= 0 && o2 <= 0 && o3 <= 0);
}

// A segment lying in the plane of a (non-degenerate) triangle: both are projected onto
// the coordinate plane the triangle faces most.
bool CoplanarSegmentMeetsTriangle(const D3& p, const D3& q, const PlacedFace& t)
{
    const double ax = std::abs(t.normal.x), ay = std::abs(t.normal.y), az = std::abs(t.normal.z);
    const int drop = (ax >= ay && ax >= az) ? 0 : (ay >= az ? 1 : 2);
    const int i = drop == 0 ? 1 : 0;
    const int j = drop == 2 ? 1 : 2;
    auto project = [i, j](const D3& d) { return P2{Coord(d, i), Coord(d, j)}; };
    const P2 a = project(t.p[0]), b = project(t.p[1]), c = project(t.p[2]);
    const P2 s = project(p), e = project(q);
    return InsideTriangle(a, b, c, s) || InsideTriangle(a, b, c, e) || SegmentsMeet(s, e, a, b) ||
           SegmentsMeet(s, e, b, c) || SegmentsMeet(s, e, c, a);
}

// Closed segment against closed triangle.
bool SegmentMeetsTriangle(const D3& p, const D3& q, const PlacedFace& t)
{
    if (t.degenerate)
        return false;
    const double dp = Dot(t.normal, Sub(p, t.p[0]));
    const double dq = Dot(t.normal, Sub(q, t.p[0]));
    if ((dp > 0.0 && dq > 0.0) || (dp < 0.0 && dq < 0.0))
        return false;
    if (dp == 0.0 && dq == 0.0)
        return CoplanarSegmentMeetsTriangle(p, q, t);
    // The segment reaches the plane; the line through it meets the triangle when it
    // passes every edge on the same side.
    const D3 r = Sub(q, p);
    const D3 a = Sub(t.p[0], p), b = Sub(t.p[1], p), c = Sub(t.p[2], p);
    const double s0 = Dot(r, Cross(a, b));
    const double s1 = Dot(r, Cross(b, c));
    const double s2 = Dot(r, Cross(c, a));
    return (s0 >= 0.0 && s1 >= 0.0 && s2 >= 0.0) || (s0 <= 0.0 && s1 <= 0.0 && s2 <= 0.0);
}

// Two closed triangles meet exactly when an edge of one meets the other: every corner of
// their common part lies on an edge of one of them.
bool TrianglesMeet(const PlacedFace& f, const PlacedFace& g)
{
    if (!BoxesOverlap(f, g) || StrictlyOnOneSide(f, g) || StrictlyOnOneSide(g, f))
        return false;
    for (int k = 0; k < 3; ++k)
        if (SegmentMeetsTriangle(f.p[k], f.p[(k + 1) % 3], g))
            return true;
    for (int k = 0; k < 3; ++k)
        if (SegmentMeetsTriangle(g.p[k], g.p[(k + 1) % 3], f))
            return true;
    return false;
}

// The scene-space box around a cell placed by an affine matrix; a projective matrix
// gives no box and the exact test alone decides.
struct PlacedExtent
{
    double lo[3];
    double hi[3];
    bool valid;
};

bool IsAffine(const Math::Matrix& m)
{
    return m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0;
}

PlacedExtent Extent(const Math::BoundBox& box, const Math::Matrix& m, bool affine)
{
    PlacedExtent e;
    e.valid = affine;
    if (!affine)
        return e;
    const double c[3] = {0.5 * (double(box.min.x) + box.max.x), 0.5 * (double(box.min.y) + box.max.y),
                         0.5 * (double(box.min.z) + box.max.z)};
    const double h[3] = {0.5 * (double(box.max.x) - box.min.x), 0.5 * (double(box.max.y) - box.min.y),
                         0.5 * (double(box.max.z) - box.min.z)};
    for (int r = 0; r < 3; ++r) {
        const double centre = m[r] * c[0] + m[4 + r] * c[1] + m[8 + r] * c[2] + m[12 + r];
        const double half = std::abs(m[r] * h[0]) + std::abs(m[4 + r] * h[1]) + std::abs(m[8 + r] * h[2]);
        // Room for the rounding of the placed corners of the exact test.
        const double slack = 1e-5 + 1e-6 * (std::abs(centre) + half);
        e.lo[r] = centre - half - slack;
        e.hi[r] = centre + half + slack;
    }
    return e;
}

// False only when the placed boxes are clearly apart. Crossing faces share a point, and
// each face is listed in every cell it touches, so the cells holding that point pass.
bool MayMeet(const PlacedExtent& a, const PlacedExtent& b)
{
    if (!a.valid || !b.valid)
        return true;
    for (int r = 0; r < 3; ++r)
        if (a.hi[r] < b.lo[r] || b.hi[r] < a.lo[r])
            return false;
    return true;
}

class GridWalk
{
public:
    GridWalk(const GeometryObject* a, const Math::Matrix& ma, const GeometryObject* b, const Math::Matrix& mb)
        : objectA(a), matrixA(ma), objectB(b), matrixB(mb), affineA(IsAffine(ma)), affineB(IsAffine(mb))
    {
    }

    bool Walk(const Math::BoundBox& a, const Math::BoundBox& b)
    {
        return Walk(a, Extent(a, matrixA, affineA), b, Extent(b, matrixB, affineB));
    }

private:
    // While the first box has cells, each is tested against the whole second box; then the
    // second box's cells against the first leaf; two leaves compare their faces.
    bool Walk(const Math::BoundBox& a, const PlacedExtent& ea, const Math::BoundBox& b,
              const PlacedExtent& eb)
    {
        // The cheap scene-space box test first; the placed-box test decides.
        if (!MayMeet(ea, eb) || !Math::BoundBoxesIntersect(a, matrixA, b, matrixB))
            return false;
        if (!a.children.empty()) {
            for (const Math::BoundBox& child : a.children)
                if (Walk(child, Extent(child, matrixA, affineA), b, eb))
                    return true;
            return false;
        }
        if (!b.children.empty()) {
            for (const Math::BoundBox& child : b.children)
                if (Walk(a, ea, child, Extent(child, matrixB, affineB)))
                    return true;
            return false;
        }
        return CompareLeaves(a, b);
    }

    static void PlaceFaces(const GeometryObject* object, const Math::BoundBox& leaf, const Math::Matrix& m,
                           std::vector<PlacedFace>& out)
    {
        out.clear();
        const uint32_t faceCount = object->GetFaceCount();
        const uint32_t vertexCount = object->GetVertexCount();
        const Face* faces = object->GetFaces();
        const Vertex* vertices = object->GetVertices();
        for (int32_t index : leaf.faceIndices) {
            if (index < 0 || uint32_t(index) >= faceCount)
                continue;
            const Face& face = faces[index];
            if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                continue;
            out.push_back(MakePlacedFace(Place(vertices[face.a].position, m),
                                         Place(vertices[face.b].position, m),
                                         Place(vertices[face.c].position, m)));
        }
    }

    bool CompareLeaves(const Math::BoundBox& a, const Math::BoundBox& b)
    {
        if (a.faceIndices.empty() || b.faceIndices.empty())
            return false;
        // The walk finishes one leaf of A against all of B before it moves on, so one
        // placed leaf of A and every placed leaf of B are kept.
        if (currentLeafA != &a) {
            PlaceFaces(objectA, a, matrixA, facesA);
            currentLeafA = &a;
        }
        auto found = leavesB.find(&b);
        if (found == leavesB.end()) {
            found = leavesB.emplace(&b, std::vector<PlacedFace>()).first;
            PlaceFaces(objectB, b, matrixB, found->second);
        }
        for (const PlacedFace& f : facesA)
            for (const PlacedFace& g : found->second)
                if (TrianglesMeet(f, g))
                    return true;
        return false;
    }

    const GeometryObject* objectA;
    const Math::Matrix& matrixA;
    const GeometryObject* objectB;
    const Math::Matrix& matrixB;
    const bool affineA;
    const bool affineB;
    const Math::BoundBox* currentLeafA = nullptr;
    std::vector<PlacedFace> facesA;
    std::unordered_map<const Math::BoundBox*, std::vector<PlacedFace>> leavesB;
};

} // namespace

bool TrianglesIntersect(const Math::Point a[3], const Math::Point b[3])
{
    auto d3 = [](const Math::Point& p) { return D3{p.x, p.y, p.z}; };
    return TrianglesMeet(MakePlacedFace(d3(a[0]), d3(a[1]), d3(a[2])), MakePlacedFace(d3(b[0]), d3(b[1]), d3(b[2])));
}

bool SceneQueriesMembers::IsGridCollision(const GeometryObject* objectA, const Math::BoundBox& gridA,
                                          const Math::Matrix& matrixA, const GeometryObject* objectB,
                                          const Math::BoundBox& gridB, const Math::Matrix& matrixB)
{
    if (!objectA || !objectB || !objectA->GetFaces() || !objectB->GetFaces() || !objectA->GetVertices() ||
        !objectB->GetVertices())
        return false;
    GridWalk walk(objectA, matrixA, objectB, matrixB);
    return walk.Walk(gridA, gridB);
}

} // namespace Geometry
} // namespace Mivo
