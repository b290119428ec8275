/*
 * Builds cubes, tori and spheres as plain point and index lists, loads them into a GeometryObject
 * and measures objects independently of its own algorithms. The data builders append to the
 * caller's lists, and SetMesh then copies those lists into the object. The cube and both spheres
 * shift their indices by the number of points already present, so several shapes can share one
 * pair of lists, while the torus counts from zero and needs an empty point list. The checks at the
 * end read vertices and faces directly, so they can judge the result of an edit as well as a fresh
 * shape.
 */
#pragma once
// Meshes with known answers for the mesh algorithm tests, and checks that do not use the
// code under test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "geometry/geometryobject.h"
#include "math/point.h"

namespace MeshFixtures {

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

// Replaces the object's mesh with the given lists. Each face needs three indices below
// points.size(); they are not checked here. Normals and bounds come last because they depend on
// the copied positions and faces. A failed ASSERT ends only this function, and the calling test
// goes on with the failure recorded.
inline void SetMesh(GeometryObject& o, const std::vector<Point>& points,
                    const std::vector<std::vector<uint32_t>>& faces, uint8_t flags = 1)
{
    ASSERT_TRUE(o.CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(o.CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        o.GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        o.GetFaces()[i].a = faces[i][0];
        o.GetFaces()[i].b = faces[i][1];
        o.GetFaces()[i].c = faces[i][2];
        o.GetFaces()[i].flags = flags;
    }
    o.CalculateNormals();
    o.UpdateBoundBox();
}

// Cube of edge size at origin with outward faces (counter-clockwise seen from outside).
inline void CubeData(std::vector<Point>& v, std::vector<std::vector<uint32_t>>& f, float size = 1.0f,
                     Point origin = Point(0, 0, 0))
{
    // Taken before any corner is added, so it is the index of this cube's first corner.
    const uint32_t base = uint32_t(v.size());
    const float s = size;
    for (const Point& p : {Point(0, 0, 0), Point(s, 0, 0), Point(s, s, 0), Point(0, s, 0), Point(0, 0, s),
                           Point(s, 0, s), Point(s, s, s), Point(0, s, s)})
        v.push_back(p + origin);
    // Corners 0 to 3 go round the bottom and corner i + 4 lies above corner i. The order of each
    // triple gives the outward side: for {0, 2, 1}, (s, s, 0) x (s, 0, 0) = (0, 0, -s * s), which
    // points down, out of the bottom.
    const std::vector<std::vector<uint32_t>> faces = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7},
                                                      {0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5},
                                                      {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    // Copied by value because the table is const and the indices are shifted. For a second cube in
    // the same lists {0, 2, 1} becomes {8, 10, 9}.
    for (auto face : faces) {
        for (uint32_t& i : face)
            i += base;
        f.push_back(face);
    }
}

inline void MakeCube(GeometryObject& o, float size = 1.0f)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    CubeData(v, f, size);
    SetMesh(o, v, f);
}

// Torus about the z axis: major radius R, minor radius r, nu x nv quads (2 nu nv faces),
// outward faces.
inline void TorusData(std::vector<Point>& v, std::vector<std::vector<uint32_t>>& f, float R, float r,
                      uint32_t nu, uint32_t nv)
{
    const double pi = 3.14159265358979323846;
    for (uint32_t i = 0; i < nu; ++i)
        for (uint32_t j = 0; j < nv; ++j) {
            // The angle u runs round the z axis and w round the tube. Neither loop reaches the
            // full turn, so no vertex is repeated at the seams.
            const double u = 2 * pi * i / nu, w = 2 * pi * j / nv;
            v.emplace_back(float((R + r * std::cos(w)) * std::cos(u)),
                           float((R + r * std::cos(w)) * std::sin(u)), float(r * std::sin(w)));
        }
    // The remainders join the last row and column to the first: with nu = nv = 100, at(100, 5) is
    // 5, the same vertex as at(0, 5). Without them the last quads would refer to vertices that do
    // not exist.
    auto at = [&](uint32_t i, uint32_t j) { return (i % nu) * nv + (j % nv); };
    for (uint32_t i = 0; i < nu; ++i)
        for (uint32_t j = 0; j < nv; ++j) {
            // Both triangles contain the diagonal from (i, j) to (i + 1, j + 1) but run along it
            // in opposite directions, which keeps the orientation consistent.
            f.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            f.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

// Icosphere: 20 x 4^level faces, radius r, centre c, outward faces.
inline void SphereData(std::vector<Point>& v, std::vector<std::vector<uint32_t>>& f, float r, int level,
                       Point c = Point(0, 0, 0))
{
    const uint32_t base = uint32_t(v.size());
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    std::vector<std::tuple<double, double, double>> p = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                                         {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                                         {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::vector<uint32_t>> tri = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                              {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                              {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                              {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Brings the twelve corners of the icosahedron to length 1. Subdivision then works on a unit
    // sphere in double, and radius and centre are applied only at the end.
    for (auto& q : p) {
        const double n = std::sqrt(std::get<0>(q) * std::get<0>(q) + std::get<1>(q) * std::get<1>(q) +
                                   std::get<2>(q) * std::get<2>(q));
        q = {std::get<0>(q) / n, std::get<1>(q) / n, std::get<2>(q) / n};
    }
    for (int l = 0; l < level; ++l) {
        // Maps an edge to its midpoint vertex, fresh for each level. The key is sorted because the
        // two triangles at an edge name its ends in opposite order; without the lookup each would
        // add its own midpoint and the mesh would come apart there.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto middle = [&](uint32_t a, uint32_t b) {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            const auto it = mid.find(key);
            if (it != mid.end())
                return it->second;
            double x = (std::get<0>(p[a]) + std::get<0>(p[b])) / 2,
                   y = (std::get<1>(p[a]) + std::get<1>(p[b])) / 2,
                   z = (std::get<2>(p[a]) + std::get<2>(p[b])) / 2;
            const double n = std::sqrt(x * x + y * y + z * z);
            // The midpoint of a chord lies inside the sphere, so it is pushed out to length 1.
            p.emplace_back(x / n, y / n, z / n);
            mid[key] = uint32_t(p.size() - 1);
            return uint32_t(p.size() - 1);
        };
        std::vector<std::vector<uint32_t>> next;
        for (const auto& tr : tri) {
            const uint32_t ab = middle(tr[0], tr[1]), bc = middle(tr[1], tr[2]), ca = middle(tr[2], tr[0]);
            // Three corner triangles and the middle one, all turning the same way as their parent.
            // Level 1 gives 80 faces and 12 + 30 = 42 vertices, one new vertex per edge.
            next.push_back({tr[0], ab, ca});
            next.push_back({tr[1], bc, ab});
            next.push_back({tr[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        tri.swap(next);
    }
    for (const auto& q : p)
        v.emplace_back(float(std::get<0>(q) * r) + c.x, float(std::get<1>(q) * r) + c.y,
                       float(std::get<2>(q) * r) + c.z);
    for (auto face : tri) {
        for (uint32_t& i : face)
            i += base;
        f.push_back(face);
    }
}

// Latitude-longitude sphere of radius r: 2 slices (stacks - 1) faces, outward.
inline void UVSphereData(std::vector<Point>& v, std::vector<std::vector<uint32_t>>& f, float r,
                         uint32_t slices, uint32_t stacks)
{
    const double pi = 3.14159265358979323846;
    const uint32_t base = uint32_t(v.size());
    // Each pole is a single vertex; the stacks - 1 rings lie between them. Needs stacks of at
    // least 2 and slices of at least 3 to enclose a volume.
    v.emplace_back(0.0f, 0.0f, r);
    for (uint32_t i = 1; i < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j) {
            const double t = pi * i / stacks, p = 2 * pi * j / slices;
            v.emplace_back(float(r * std::sin(t) * std::cos(p)), float(r * std::sin(t) * std::sin(p)),
                           float(r * std::cos(t)));
        }
    v.emplace_back(0.0f, 0.0f, -r);
    const uint32_t south = uint32_t(v.size() - 1);
    // Index of slice j on ring i, where i starts at 1 because the north pole comes before the
    // rings. The remainder closes the ring: with 400 slices, at(2, 400) is base + 401, the same as
    // at(2, 0).
    auto at = [&](uint32_t i, uint32_t j) { return base + 1 + (i - 1) * slices + (j % slices); };
    for (uint32_t j = 0; j < slices; ++j)
        f.push_back({base, at(1, j), at(1, j + 1)});
    for (uint32_t i = 1; i + 1 < stacks; ++i)
        for (uint32_t j = 0; j < slices; ++j) {
            f.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            f.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    // The slices are taken in reverse order compared with the north fan, since the outward side is
    // now below. The two fans give 2 * slices faces and the stacks - 2 bands between the rings 2 *
    // slices each.
    for (uint32_t j = 0; j < slices; ++j)
        f.push_back({south, at(stacks - 1, j + 1), at(stacks - 1, j)});
}

// Signed volume in double: positive for a closed mesh with outward faces.
inline double SignedVolume(const GeometryObject& o)
{
    double sum = 0.0;
    const auto* v = o.GetVertices();
    for (uint32_t j = 0; j < o.GetFaceCount(); ++j) {
        const auto& f = o.GetFaces()[j];
        const Point& a = v[f.a].position;
        const Point& b = v[f.b].position;
        const Point& c = v[f.c].position;
        // Each face forms a tetrahedron with the origin, with the signed volume a . (b x c) / 6.
        // Parts outside the mesh cancel, so the position of a closed mesh does not matter. For the
        // unit cube, the six faces through the origin give 0 and the other six 1/6 each, together
        // 1. Doubles limit the rounding error when large terms cancel.
        sum += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
                double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
                double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
               6.0;
    }
    return sum;
}

// Every directed edge occurs exactly once and its reverse exactly once: closed, manifold
// along edges and consistently oriented.
inline bool IsClosedAndOriented(const GeometryObject& o)
{
    // Counts edges by vertex index, not by position, so a seam between unmerged vertices counts as
    // open. An object with no faces passes.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t j = 0; j < o.GetFaceCount(); ++j) {
        const auto& f = o.GetFaces()[j];
        ++directed[{f.a, f.b}];
        ++directed[{f.b, f.c}];
        ++directed[{f.c, f.a}];
    }
    for (const auto& e : directed) {
        // A count of 2 means that two faces run along the edge in the same direction: one is
        // turned over, or more than two faces meet there.
        if (e.second != 1)
            return false;
        const auto back = directed.find({e.first.second, e.first.first});
        // An edge without its reverse belongs to one face only, so it lies on a boundary.
        if (back == directed.end() || back->second != 1)
            return false;
    }
    return true;
}

// Number of vertex pairs sharing an exact position.
inline size_t CoincidentVertices(const GeometryObject& o)
{
    std::set<std::tuple<float, float, float>> seen;
    size_t repeats = 0;
    for (uint32_t i = 0; i < o.GetVertexCount(); ++i) {
        const Point& p = o.GetVertices()[i].position;
        // Each vertex after the first at a position adds one, so three vertices at one point give
        // 2. The comparison is exact, without a tolerance, but 0.0 and -0.0 count as equal.
        if (!seen.insert(std::make_tuple(p.x, p.y, p.z)).second)
            ++repeats;
    }
    return repeats;
}

} // namespace MeshFixtures
