// Check program for the mesh boolean and hole filling: an independent reference built on
// CGAL, run by hand or by test scripts on binary STL files. Never part of the program.
//
//   mesh_cgal_check pairs A.stl B.stl            truly intersecting triangle pairs, "a b" per
//                                                line (triangle indices in file order)
//   mesh_cgal_check union A.stl B.stl OUT.stl    corefine_and_compute_union, then "info" of OUT
//   mesh_cgal_check difference A.stl B.stl OUT.stl
//   mesh_cgal_check info A.stl                   closed, self-intersecting, volume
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

int Usage()
{
    std::fprintf(stderr, "usage: mesh_cgal_check pairs|union|difference|info|hausdorff|fillholes FILES...\n");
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
