#pragma once
// The truly intersecting triangle pairs of two triangle soups by CGAL (exact predicates):
// box_intersection_d over the triangles' boxes, then do_intersect on each pair found. An
// independent reference for the mesh boolean's crossing candidates; used only by tests,
// the check program and benchmarks, never by the program.
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/box_intersection_d.h>
#include <CGAL/intersections.h>

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace CgalCheck {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangle9 = std::array<double, 9>;

// Pairs (index into a, index into b) of triangles that meet, touching included. Degenerate
// triangles are left out.
inline std::set<std::pair<int32_t, int32_t>> IntersectingPairs(const std::vector<Triangle9>& a,
                                                               const std::vector<Triangle9>& b)
{
    using Box = CGAL::Box_intersection_d::Box_with_info_d<double, 3, int32_t>;
    auto triangle = [](const Triangle9& t) {
        return Kernel::Triangle_3(Kernel::Point_3(t[0], t[1], t[2]), Kernel::Point_3(t[3], t[4], t[5]),
                                  Kernel::Point_3(t[6], t[7], t[8]));
    };
    std::vector<Kernel::Triangle_3> ta, tb;
    std::vector<Box> ba, bb;
    auto fill = [&](const std::vector<Triangle9>& soup, std::vector<Kernel::Triangle_3>& triangles,
                    std::vector<Box>& boxes) {
        triangles.reserve(soup.size());
        for (size_t i = 0; i < soup.size(); ++i) {
            triangles.push_back(triangle(soup[i]));
            if (triangles.back().is_degenerate())
                continue;
            boxes.push_back(Box(triangles.back().bbox(), int32_t(i)));
        }
    };
    fill(a, ta, ba);
    fill(b, tb, bb);
    std::set<std::pair<int32_t, int32_t>> pairs;
    CGAL::box_intersection_d(ba.begin(), ba.end(), bb.begin(), bb.end(), [&](const Box& x, const Box& y) {
        if (CGAL::do_intersect(ta[size_t(x.info())], tb[size_t(y.info())]))
            pairs.emplace(x.info(), y.info());
    });
    return pairs;
}

} // namespace CgalCheck
