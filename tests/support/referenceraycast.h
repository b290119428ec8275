// An exact ray cast over a mesh's triangles, for checking the program's picking: a
// median-split box tree of its own and a Moller-Trumbore test in double precision,
// independent of the pick's search. Shared by the picking test and its benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"

namespace ReferenceRayCast {

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;

// An origin and a direction that need not have unit length: every t in this file counts in lengths
// of d.
struct RefRay
{
    double o[3];
    double d[3];
};

// The caller fills in the bounds and centre as well as the corners. low and high must enclose the
// corners, or the tree skips hits; centre only steers the split.
struct RefTriangle
{
    double a[3], b[3], c[3];
    double low[3], high[3], centre[3];
    uint32_t face;
};

// The parameter along the ray where it meets the triangle's plane inside the triangle.
inline bool RefIntersect(const RefRay& r, const RefTriangle& tri, double& t)
{
    double e1[3], e2[3], s[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = tri.b[k] - tri.a[k];
        e2[k] = tri.c[k] - tri.a[k];
        s[k] = r.o[k] - tri.a[k];
    }
    const double p[3] = {r.d[1] * e2[2] - r.d[2] * e2[1], r.d[2] * e2[0] - r.d[0] * e2[2],
                         r.d[0] * e2[1] - r.d[1] * e2[0]};
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    // Zero means the ray runs parallel to the plane or the triangle has no area. The sign is not
    // tested, so triangles are hit from both sides.
    if (det == 0.0)
        return false;
    // u and v are the weights of b and c, and their limits are inclusive, so a ray through a
    // shared edge can meet both triangles. With a (0,0,0), b (1,0,0), c (0,1,0), origin
    // (0.25,0.25,-1) and d (0,0,2), det is -2, u and v are 0.25 and t is 0.5.
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    const double v = (r.d[0] * q[0] + r.d[1] * q[1] + r.d[2] * q[2]) / det;
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
    return true;
}

// Where the ray meets the triangle's plane, inside or not.
inline double RefPlaneHit(const RefRay& r, const RefTriangle& tri)
{
    double e1[3], e2[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = tri.b[k] - tri.a[k];
        e2[k] = tri.c[k] - tri.a[k];
    }
    // The normal is left unnormalised because its length cancels in num / den, which gives t on
    // the same scale as RefIntersect.
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    double num = 0.0, den = 0.0;
    for (int k = 0; k < 3; ++k) {
        num += n[k] * (tri.a[k] - r.o[k]);
        den += n[k] * r.d[k];
    }
    return num / den;
}

// A box tree split at the median of the longest axis of the centres, walked whole.
class RefTree
{
public:
    explicit RefTree(std::vector<RefTriangle> all) : tris(std::move(all)) { Build(0, tris.size()); }

    // The nearest hit with t at least minT (the part of the line in front of the eye).
    bool Nearest(const RefRay& r, double minT, double& bestT, uint32_t& bestFace) const
    {
        // Starting at infinity lets the first boxes pass whatever their distance. On a miss bestT
        // stays infinite and bestFace is not written.
        bestT = std::numeric_limits<double>::infinity();
        bool found = false;
        Walk(0, r, minT, bestT, bestFace, found);
        return found;
    }

    // Needs Index() first, and a face number that one of the triangles carries; at() throws for
    // numbers past the table.
    const RefTriangle& Triangle(uint32_t face) const { return *byFace.at(face); }

    void Index()
    {
        for (const RefTriangle& t : tris) {
            if (byFace.size() <= t.face)
                byFace.resize(t.face + 1, nullptr);
            // These pointers lead into tris, which is not reordered after the constructor. A
            // copied tree would still point into its source until indexed again.
            byFace[t.face] = &t;
        }
    }

private:
    struct Node
    {
        double low[3], high[3];
        size_t begin, end;
        // A left of -1 marks a leaf, whose triangles are tris[begin, end).
        int left = -1, right = -1;
    };

    int Build(size_t begin, size_t end)
    {
        Node node;
        node.begin = begin;
        node.end = end;
        for (int k = 0; k < 3; ++k) {
            node.low[k] = std::numeric_limits<double>::infinity();
            node.high[k] = -node.low[k];
        }
        // Bounds of the centres alone, kept apart from the node's box: they choose the split axis.
        double cLow[3] = {1e300, 1e300, 1e300}, cHigh[3] = {-1e300, -1e300, -1e300};
        for (size_t i = begin; i < end; ++i)
            for (int k = 0; k < 3; ++k) {
                node.low[k] = std::min(node.low[k], tris[i].low[k]);
                node.high[k] = std::max(node.high[k], tris[i].high[k]);
                cLow[k] = std::min(cLow[k], tris[i].centre[k]);
                cHigh[k] = std::max(cHigh[k], tris[i].centre[k]);
            }
        const int self = int(nodes.size());
        // Pushed before the children are built, so the root gets index 0, where Nearest starts.
        // The recursion may reallocate nodes, hence the links are set through the index and not a
        // reference.
        nodes.push_back(node);
        if (end - begin > 4) {
            int axis = 0;
            for (int k = 1; k < 3; ++k)
                if (cHigh[k] - cLow[k] > cHigh[axis] - cLow[axis])
                    axis = k;
            // Halving by count ends the recursion even when all centres coincide: 9 triangles
            // become 4 and 5, and the 5 become 2 and 3.
            const size_t middle = begin + (end - begin) / 2;
            std::nth_element(tris.begin() + long(begin), tris.begin() + long(middle), tris.begin() + long(end),
                             [axis](const RefTriangle& a, const RefTriangle& b) {
                                 return a.centre[axis] < b.centre[axis];
                             });
            const int l = Build(begin, middle);
            const int r = Build(middle, end);
            nodes[size_t(self)].left = l;
            nodes[size_t(self)].right = r;
        }
        return self;
    }

    static bool BoxMet(const Node& n, const RefRay& r, double minT, double maxT)
    {
        double enter = minT, leave = maxT;
        for (int k = 0; k < 3; ++k) {
            // Widens the box a little, in proportion to its coordinates, so that rounding does not
            // lose a hit on its border or in a flat box. Bounds of 50 and 50 give about 0.0001.
            const double pad = 1e-6 * (1.0 + std::fabs(n.low[k]) + std::fabs(n.high[k]));
            // A ray parallel to this pair of sides never crosses them, so only its origin counts
            // and the division by zero is avoided.
            if (r.d[k] == 0.0) {
                if (r.o[k] < n.low[k] - pad || r.o[k] > n.high[k] + pad)
                    return false;
                continue;
            }
            double a = (n.low[k] - pad - r.o[k]) / r.d[k], b = (n.high[k] + pad - r.o[k]) / r.d[k];
            // A negative direction meets the high side first: bounds 0 and 2, origin 5 and d -1
            // give 5 and 3 before padding, swapped to enter at 3 and leave at 5.
            if (a > b)
                std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        return enter <= leave;
    }

    void Walk(int index, const RefRay& r, double minT, double& bestT, uint32_t& bestFace, bool& found) const
    {
        const Node& n = nodes[size_t(index)];
        // The best hit so far is the far limit, which prunes boxes beyond it; a box starting
        // exactly there is still walked, so ties are seen.
        if (!BoxMet(n, r, minT, bestT))
            return;
        if (n.left < 0) {
            for (size_t i = n.begin; i < n.end; ++i) {
                double t;
                if (!RefIntersect(r, tris[i], t) || t < minT)
                    continue;
                // Equal distances go to the lowest face number, which keeps the answer independent
                // of the order of the walk.
                if (!found || t < bestT || (t == bestT && tris[i].face < bestFace)) {
                    bestT = t;
                    bestFace = tris[i].face;
                    found = true;
                }
            }
            return;
        }
        Walk(n.left, r, minT, bestT, bestFace, found);
        Walk(n.right, r, minT, bestT, bestFace, found);
    }

    std::vector<RefTriangle> tris;
    std::vector<Node> nodes;
    std::vector<const RefTriangle*> byFace;
};

// The view line through (x, y) in the mesh's own coordinates: unprojected at depth 0
// and 1 of the frame.
inline bool RefLine(const Matrix& frame, float x, float y, RefRay& r)
{
    Matrix inverse = frame;
    // A frame without an inverse gives no line, and r is left as it was.
    if (!inverse.Invert())
        return false;
    const double* m = inverse.m;
    double p[2][3];
    for (int end = 0; end < 2; ++end) {
        const double h[4] = {double(x), double(y), double(end), 1.0};
        double out[4];
        for (int row = 0; row < 4; ++row)
            out[row] = m[row] * h[0] + m[4 + row] * h[1] + m[8 + row] * h[2] + m[12 + row] * h[3];
        // The division by the fourth coordinate undoes a perspective frame.
        for (int k = 0; k < 3; ++k)
            p[end][k] = out[k] / out[3];
    }
    for (int k = 0; k < 3; ++k) {
        r.o[k] = p[0][k];
        // d spans the whole way from depth 0 to depth 1, so t is 0 at the first and 1 at the
        // second.
        r.d[k] = p[1][k] - p[0][k];
    }
    return true;
}

} // namespace ReferenceRayCast
