/*
 * Builds a box mesh in a geometry object with many small triangles on every side. The three axes
 * are cut into positions, the six sides are gridded over pairs of them, and all sides draw vertex
 * numbers from one coordinate map, so the surface is closed along the box edges. Points and
 * triangles are gathered first, because the object is told its counts before it is filled.
 */
#pragma once
// A closed box from (x0, y0, z0) to (x1, y1, z1) on a lattice of about 1 mm with shared
// vertices; faces clockwise seen from outside, so that the vertex normals point into it (the
// occlusion searches and maps expect the scans' winding).
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

inline void MakeLatticeBox(Mivo::Geometry::GeometryObject* object, float x0, float x1, float y0, float y1,
                           float z0, float z1)
{
    auto axis = [](float lo, float hi) {
        std::vector<float> v;
        const int n = std::max(1, int(std::lround(hi - lo)));
        // The end value is hi itself, since other sides use x1, y1 or z1 directly as map keys and
        // a rounded value would split the shared edge. From 0 to 2.4, n is 2 and the values are 0,
        // 1.2, 2.4.
        for (int i = 0; i <= n; ++i)
            v.push_back(i == n ? hi : lo + (hi - lo) * float(i) / float(n));
        return v;
    };
    const std::vector<float> xs = axis(x0, x1), ys = axis(y0, y1), zs = axis(z0, z1);
    std::map<std::tuple<float, float, float>, uint32_t> index;
    std::vector<Mivo::Math::Point> points;
    std::vector<uint32_t> tris;
    auto id = [&](const Mivo::Math::Point& p) {
        auto found = index.emplace(std::make_tuple(p.x, p.y, p.z), uint32_t(points.size()));
        if (found.second)
            points.push_back(p);
        return found.first->second;
    };
    // Both triangles turn from v towards u, so each call below must order its axes so that u cross
    // v points out of the box; swapping them flips that side's winding.
    auto side = [&](const std::vector<float>& us, const std::vector<float>& vs, auto point) {
        for (size_t i = 0; i + 1 < us.size(); ++i)
            for (size_t j = 0; j + 1 < vs.size(); ++j) {
                const uint32_t p00 = id(point(us[i], vs[j])), p10 = id(point(us[i + 1], vs[j]));
                const uint32_t p11 = id(point(us[i + 1], vs[j + 1])), p01 = id(point(us[i], vs[j + 1]));
                tris.insert(tris.end(), {p00, p11, p10, p00, p01, p11});
            }
    };
    side(ys, xs, [&](float y, float x) { return Mivo::Math::Point(x, y, z0); });
    side(xs, ys, [&](float x, float y) { return Mivo::Math::Point(x, y, z1); });
    side(zs, ys, [&](float z, float y) { return Mivo::Math::Point(x0, y, z); });
    side(ys, zs, [&](float y, float z) { return Mivo::Math::Point(x1, y, z); });
    side(xs, zs, [&](float x, float z) { return Mivo::Math::Point(x, y0, z); });
    side(zs, xs, [&](float z, float x) { return Mivo::Math::Point(x, y1, z); });
    ASSERT_TRUE(object->CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(object->CreateFaces(uint32_t(tris.size() / 3)));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < tris.size() / 3; ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = tris[3 * i];
        f.b = tris[3 * i + 1];
        f.c = tris[3 * i + 2];
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
}
