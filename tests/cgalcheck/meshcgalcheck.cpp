// Check program for the mesh boolean and hole filling: an independent reference built on
// CGAL, run by hand or by test scripts on binary STL files. Never part of the program.
//
//   mesh_cgal_check pairs A.stl B.stl            truly intersecting triangle pairs, "a b" per
//                                                line (triangle indices in file order)
//   mesh_cgal_check union A.stl B.stl OUT.stl    corefine_and_compute_union, then "info" of OUT
//   mesh_cgal_check difference A.stl B.stl OUT.stl
//   mesh_cgal_check info A.stl                   closed, self-intersecting, volume
//   mesh_cgal_check changed A.stl BEFORE.stl     "info" of A, its self-intersection looked for
//                                                only among the faces of A that BEFORE does not
//                                                hold (the same three corners, exactly) and the
//                                                faces whose boxes meet theirs; BEFORE must not
//                                                cut into itself (check it with "info")
//   mesh_cgal_check hausdorff A.stl B.stl        approximate symmetric Hausdorff distance
//   mesh_cgal_check fillholes A.stl OUT.stl      triangulate_refine_and_fair_hole on every hole
#include "cgalcheck/cgaltrianglepairs.h"

#include <CGAL/IO/polygon_soup_io.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/distance.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#if defined(CGAL_EIGEN3_ENABLED)
#include <CGAL/Polygon_mesh_processing/triangulate_hole.h>
#endif
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/IO/polygon_mesh_io.h>
#include <CGAL/boost/graph/helpers.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace PMP = CGAL::Polygon_mesh_processing;
using Kernel = CgalCheck::Kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;

namespace {

// The triangles of a binary STL file in file order; false when the file is short.
bool ReadTriangles(const char* path, std::vector<CgalCheck::Triangle9>& out)
{
    std::ifstream in(path, std::ios::binary);
    char header[80];
    uint32_t count = 0;
    if (!in.read(header, 80) || !in.read(reinterpret_cast<char*>(&count), 4))
        return false;
    in.seekg(0, std::ios::end);
    const uint64_t size = uint64_t(in.tellg());
    if (size < 84 + uint64_t(count) * 50)
        return false;
    in.seekg(84);
    out.resize(count);
    for (uint32_t t = 0; t < count; ++t) {
        char record[50];
        in.read(record, 50);
        float xyz[9];
        std::memcpy(xyz, record + 12, 36);
        for (int k = 0; k < 9; ++k)
            out[t][size_t(k)] = xyz[k];
    }
    return bool(in);
}

bool ReadMesh(const char* path, Mesh& mesh)
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> polygons;
    if (!CGAL::IO::read_polygon_soup(path, points, polygons))
        return false;
    PMP::repair_polygon_soup(points, polygons);
    PMP::orient_polygon_soup(points, polygons);
    PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
    return !mesh.is_empty();
}

void PrintInfo(const Mesh& mesh)
{
    const bool closed = CGAL::is_closed(mesh);
    std::printf("faces %zu\n", std::size_t(mesh.number_of_faces()));
    std::printf("closed %d\n", closed ? 1 : 0);
    std::printf("self_intersecting %d\n", PMP::does_self_intersect(mesh) ? 1 : 0);
    if (closed)
        std::printf("volume %.12g\n", CGAL::to_double(PMP::volume(mesh)));
}

// A triangle by its corners whatever their order: the corners sorted.
using CornerSet = std::array<double, 9>;
CornerSet CornersOf(const Kernel::Point_3& p, const Kernel::Point_3& q, const Kernel::Point_3& r)
{
    std::array<std::array<double, 3>, 3> c = {{{p.x(), p.y(), p.z()}, {q.x(), q.y(), q.z()}, {r.x(), r.y(), r.z()}}};
    std::sort(c.begin(), c.end());
    return {c[0][0], c[0][1], c[0][2], c[1][0], c[1][1], c[1][2], c[2][0], c[2][1], c[2][2]};
}

// Whether the mesh cuts into itself, looked for where it differs from before. Two faces that
// before holds both cannot cross, as before does not cut into itself; so every crossing has
// a face before lacks in it, and the other face's box meets that face's box. Only those faces
// go to the test, with the connectivity of the whole mesh, so that neighbours sharing an
// edge or a corner are judged as the whole test judges them.
bool ChangedSelfIntersect(const Mesh& mesh, const std::vector<CgalCheck::Triangle9>& before, size_t* changedCount,
                          size_t* checkedCount)
{
    std::vector<CornerSet> kept;
    kept.reserve(before.size());
    for (const CgalCheck::Triangle9& t : before)
        kept.push_back(CornersOf(Kernel::Point_3(t[0], t[1], t[2]), Kernel::Point_3(t[3], t[4], t[5]),
                                 Kernel::Point_3(t[6], t[7], t[8])));
    std::sort(kept.begin(), kept.end());
    using Box = CGAL::Box_intersection_d::Box_with_info_d<double, 3, std::size_t>;
    // The boxes are grown a little beyond the corners, so that rounding in the boxes can
    // leave out no face that touches a changed one.
    const double margin = 1e-3;
    std::vector<Mesh::Face_index> faces;
    std::vector<Box> all, changed;
    std::vector<char> selected(mesh.number_of_faces(), 0);
    for (Mesh::Face_index f : mesh.faces()) {
        std::array<Kernel::Point_3, 3> corner;
        int k = 0;
        for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
            if (k < 3)
                corner[size_t(k++)] = mesh.point(v);
        const CGAL::Bbox_3 box = corner[0].bbox() + corner[1].bbox() + corner[2].bbox();
        const CGAL::Bbox_3 grown(box.xmin() - margin, box.ymin() - margin, box.zmin() - margin, box.xmax() + margin,
                                 box.ymax() + margin, box.zmax() + margin);
        all.push_back(Box(grown, std::size_t(f.idx())));
        if (k != 3 || !std::binary_search(kept.begin(), kept.end(), CornersOf(corner[0], corner[1], corner[2]))) {
            changed.push_back(Box(grown, std::size_t(f.idx())));
            selected[f.idx()] = 1;
        }
    }
    *changedCount = changed.size();
    CGAL::box_intersection_d(all.begin(), all.end(), changed.begin(), changed.end(),
                             [&](const Box& a, const Box&) { selected[a.info()] = 1; });
    for (Mesh::Face_index f : mesh.faces())
        if (selected[f.idx()])
            faces.push_back(f);
    *checkedCount = faces.size();
    return !faces.empty() && PMP::does_self_intersect(faces, mesh);
}

int Usage()
{
    std::fprintf(stderr, "usage: mesh_cgal_check pairs|union|difference|info|changed|hausdorff|fillholes FILES...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    if (command == "pairs" && argc == 4) {
        std::vector<CgalCheck::Triangle9> a, b;
        if (!ReadTriangles(argv[2], a) || !ReadTriangles(argv[3], b)) {
            std::fprintf(stderr, "cannot read the STL files\n");
            return 1;
        }
        for (const auto& pair : CgalCheck::IntersectingPairs(a, b))
            std::printf("%d %d\n", pair.first, pair.second);
        return 0;
    }
    if ((command == "union" || command == "difference") && argc == 5) {
        Mesh a, b, out;
        if (!ReadMesh(argv[2], a) || !ReadMesh(argv[3], b)) {
            std::fprintf(stderr, "cannot read the meshes\n");
            return 1;
        }
        const bool done = command == "union" ? PMP::corefine_and_compute_union(a, b, out)
                                             : PMP::corefine_and_compute_difference(a, b, out);
        if (!done) {
            std::printf("failed 1\n");
            return 1;
        }
        PrintInfo(out);
        return CGAL::IO::write_polygon_mesh(argv[4], out, CGAL::parameters::stream_precision(17)) ? 0 : 1;
    }
    if (command == "info" && argc == 3) {
        Mesh mesh;
        if (!ReadMesh(argv[2], mesh))
            return 1;
        PrintInfo(mesh);
        return 0;
    }
    if (command == "changed" && argc == 4) {
        Mesh mesh;
        std::vector<CgalCheck::Triangle9> before;
        if (!ReadMesh(argv[2], mesh) || !ReadTriangles(argv[3], before))
            return 1;
        const bool closed = CGAL::is_closed(mesh);
        size_t changed = 0, checked = 0;
        const bool crossing = ChangedSelfIntersect(mesh, before, &changed, &checked);
        std::printf("faces %zu\n", std::size_t(mesh.number_of_faces()));
        std::printf("closed %d\n", closed ? 1 : 0);
        std::printf("self_intersecting %d\n", crossing ? 1 : 0);
        if (closed)
            std::printf("volume %.12g\n", CGAL::to_double(PMP::volume(mesh)));
        std::printf("changed %zu\n", changed);
        std::printf("checked %zu\n", checked);
        return 0;
    }
    if (command == "hausdorff" && argc == 4) {
        Mesh a, b;
        if (!ReadMesh(argv[2], a) || !ReadMesh(argv[3], b))
            return 1;
        const double d = PMP::approximate_symmetric_Hausdorff_distance<CGAL::Sequential_tag>(a, b);
        std::printf("hausdorff %.12g\n", d);
        return 0;
    }
#if defined(CGAL_EIGEN3_ENABLED)
    if (command == "fillholes" && argc == 4) {
        Mesh mesh;
        if (!ReadMesh(argv[2], mesh))
            return 1;
        std::vector<Mesh::Halfedge_index> borders;
        for (Mesh::Halfedge_index h : mesh.halfedges())
            if (mesh.is_border(h))
                borders.push_back(h);
        std::vector<bool> seen(mesh.number_of_halfedges(), false);
        int holes = 0;
        for (Mesh::Halfedge_index h : borders) {
            if (seen[h.idx()])
                continue;
            for (Mesh::Halfedge_index g : CGAL::halfedges_around_face(h, mesh))
                seen[g.idx()] = true;
            std::vector<Mesh::Face_index> faces;
            std::vector<Mesh::Vertex_index> vertices;
            const auto result = PMP::triangulate_refine_and_fair_hole(mesh, h, std::back_inserter(faces),
                                                                      std::back_inserter(vertices));
            std::printf("hole %d faces %zu vertices %zu faired %d\n", holes++, faces.size(), vertices.size(),
                        std::get<0>(result) ? 1 : 0);
        }
        PrintInfo(mesh);
        return CGAL::IO::write_polygon_mesh(argv[3], mesh, CGAL::parameters::stream_precision(17)) ? 0 : 1;
    }
#endif
    return Usage();
}
