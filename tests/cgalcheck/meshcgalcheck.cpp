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
#include <cctype>
#include <climits>
#include <cmath>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unordered_map>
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

// Set by --soup: every mesh goes through the soup path, whatever it holds.
bool g_soupOnly = false;
// Set by --tell-read: each mesh read says on stderr which path read it.
bool g_tellRead = false;

// Spreads every bit of x over the whole word (the finaliser of splitmix64): coordinates read
// from floats leave the low bits of a double zero.
uint64_t Mix(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A corner's coordinates as the file stores them; -0 and 0 are one point, as they compare
// equal.
struct FloatPoint
{
    float xyz[3];
    bool operator==(const FloatPoint& o) const
    {
        return xyz[0] == o.xyz[0] && xyz[1] == o.xyz[1] && xyz[2] == o.xyz[2];
    }
};
struct FloatPointHash
{
    std::size_t operator()(const FloatPoint& p) const
    {
        uint64_t h = 0;
        for (float c : p.xyz) {
            const float key = c + 0.0f; // -0 hashes as 0
            uint32_t bits;
            std::memcpy(&bits, &key, 4);
            h = Mix(h + bits);
        }
        return std::size_t(h);
    }
};

// A binary STL file as CGAL's reader takes it (corners merged where their coordinates are
// equal, numbered in order of first use), read straight into a mesh when it already is a
// consistently oriented manifold: every face has three distinct corners, every directed edge
// is used once (so no edge has more than two faces and neighbours agree on the winding), no
// two faces share all three corners, and the faces round each corner form one fan. On such
// a soup, repairing and orienting change nothing, so the mesh is the one the soup path
// builds, face for face. False when the file is not such a mesh (or is not one this reader
// knows to read as CGAL does); the caller then takes the soup path.
bool ReadOrientedManifoldStl(const char* path, Mesh& mesh)
{
    const std::size_t length = std::strlen(path);
    if (length < 4 || std::strcmp(path + length - 4, ".stl") != 0)
        return false;
    std::ifstream in(path, std::ios::binary);
    char header[80];
    uint32_t count = 0;
    if (!in.read(header, 80) || !in.read(reinterpret_cast<char*>(&count), 4) || count == 0)
        return false;
    // CGAL reads a file that starts with white space or "solid" as ASCII first.
    if (std::isspace(static_cast<unsigned char>(header[0])) || std::strncmp(header, "solid", 5) == 0)
        return false;
    std::vector<char> records(std::size_t(count) * 50);
    if (!in.read(records.data(), std::streamsize(records.size())))
        return false;

    std::vector<Kernel::Point_3> points;
    std::vector<std::array<std::size_t, 3>> triangles(count);
    std::unordered_map<FloatPoint, uint32_t, FloatPointHash> index;
    index.reserve(std::size_t(count));
    points.reserve(std::size_t(count) / 2 + 3);
    for (uint32_t t = 0; t < count; ++t) {
        const char* record = records.data() + std::size_t(t) * 50 + 12;
        for (int k = 0; k < 3; ++k) {
            FloatPoint p;
            std::memcpy(p.xyz, record + 12 * k, 12);
            if (!std::isfinite(p.xyz[0]) || !std::isfinite(p.xyz[1]) || !std::isfinite(p.xyz[2]))
                return false;
            const auto found = index.emplace(p, uint32_t(points.size()));
            if (found.second)
                points.emplace_back(double(p.xyz[0]), double(p.xyz[1]), double(p.xyz[2]));
            triangles[t][size_t(k)] = found.first->second;
        }
        const auto& f = triangles[t];
        if (f[0] == f[1] || f[1] == f[2] || f[2] == f[0])
            return false;
    }

    // Directed edges, each with the face that uses it.
    auto key = [](std::size_t u, std::size_t v) { return (uint64_t(u) << 32) | uint64_t(v); };
    std::unordered_map<uint64_t, uint32_t> edgeFace;
    edgeFace.reserve(std::size_t(count) * 3);
    for (uint32_t t = 0; t < count; ++t)
        for (int k = 0; k < 3; ++k)
            if (!edgeFace.emplace(key(triangles[t][size_t(k)], triangles[t][size_t((k + 1) % 3)]), t).second)
                return false;
    // Corners of faces round one point that share an edge belong to one fan.
    std::vector<uint32_t> parent(std::size_t(count) * 3);
    for (std::size_t c = 0; c < parent.size(); ++c)
        parent[c] = uint32_t(c);
    auto find = [&parent](uint32_t c) {
        while (parent[c] != c)
            c = parent[c] = parent[parent[c]];
        return c;
    };
    auto cornerOf = [&triangles](uint32_t t, std::size_t v) {
        const auto& f = triangles[t];
        return uint32_t(t * 3 + (f[0] == v ? 0 : f[1] == v ? 1 : 2));
    };
    for (uint32_t t = 0; t < count; ++t) {
        int twinsInOneFace = 0;
        uint32_t firstTwin = 0;
        for (int k = 0; k < 3; ++k) {
            const std::size_t u = triangles[t][size_t(k)], v = triangles[t][size_t((k + 1) % 3)];
            const auto twin = edgeFace.find(key(v, u));
            if (twin == edgeFace.end())
                continue;
            const uint32_t g = twin->second;
            if (k == 0)
                firstTwin = g;
            if (g == firstTwin)
                ++twinsInOneFace;
            if (g < t)
                continue; // joined from g's side already
            parent[find(cornerOf(t, u))] = find(cornerOf(g, u));
            parent[find(cornerOf(t, v))] = find(cornerOf(g, v));
        }
        if (twinsInOneFace == 3)
            return false; // the same three corners as another face, wound against it
    }
    std::vector<uint32_t> fan(points.size(), UINT32_MAX);
    for (uint32_t t = 0; t < count; ++t)
        for (int k = 0; k < 3; ++k) {
            const uint32_t root = find(uint32_t(t * 3 + uint32_t(k)));
            uint32_t& seen = fan[triangles[t][size_t(k)]];
            if (seen == UINT32_MAX)
                seen = root;
            else if (seen != root)
                return false; // a point where two fans of faces meet
        }
    PMP::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    return !mesh.is_empty();
}

bool ReadMesh(const char* path, Mesh& mesh)
{
    if (!g_soupOnly && ReadOrientedManifoldStl(path, mesh)) {
        if (g_tellRead)
            std::fprintf(stderr, "read direct %s\n", path);
        return true;
    }
    mesh.clear();
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> polygons;
    if (!CGAL::IO::read_polygon_soup(path, points, polygons))
        return false;
    PMP::repair_polygon_soup(points, polygons);
    PMP::orient_polygon_soup(points, polygons);
    PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
    if (g_tellRead)
        std::fprintf(stderr, "read soup %s\n", path);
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
    std::vector<CGAL::Bbox_3> grownOf;
    grownOf.reserve(mesh.number_of_faces());
    std::vector<char> selected(mesh.number_of_faces(), 0);
    CGAL::Bbox_3 changedSpan; // empty
    for (Mesh::Face_index f : mesh.faces()) {
        std::array<Kernel::Point_3, 3> corner;
        int k = 0;
        for (Mesh::Vertex_index v : CGAL::vertices_around_face(mesh.halfedge(f), mesh))
            if (k < 3)
                corner[size_t(k++)] = mesh.point(v);
        const CGAL::Bbox_3 box = corner[0].bbox() + corner[1].bbox() + corner[2].bbox();
        const CGAL::Bbox_3 grown(box.xmin() - margin, box.ymin() - margin, box.zmin() - margin, box.xmax() + margin,
                                 box.ymax() + margin, box.zmax() + margin);
        grownOf.push_back(grown);
        if (k != 3 || !std::binary_search(kept.begin(), kept.end(), CornersOf(corner[0], corner[1], corner[2]))) {
            changed.push_back(Box(grown, std::size_t(f.idx())));
            selected[f.idx()] = 1;
            changedSpan += grown;
        }
    }
    *changedCount = changed.size();
    // Only faces whose boxes meet the span of the changed faces' boxes can meet one of them.
    if (!changed.empty()) {
        for (Mesh::Face_index f : mesh.faces())
            if (CGAL::do_overlap(grownOf[f.idx()], changedSpan))
                all.push_back(Box(grownOf[f.idx()], std::size_t(f.idx())));
        CGAL::box_intersection_d(all.begin(), all.end(), changed.begin(), changed.end(),
                                 [&](const Box& a, const Box&) { selected[a.info()] = 1; });
    }
    for (Mesh::Face_index f : mesh.faces())
        if (selected[f.idx()])
            faces.push_back(f);
    *checkedCount = faces.size();
    return !faces.empty() && PMP::does_self_intersect(faces, mesh);
}

int Usage()
{
    std::fprintf(stderr, "usage: mesh_cgal_check [--soup] [--tell-read] pairs|union|difference|info|changed|hausdorff|fillholes FILES...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Options before the command: --soup reads every mesh as a polygon soup (merged, repaired
    // and oriented) even when it could be read directly; --tell-read names the path taken.
    while (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) {
        if (std::strcmp(argv[1], "--soup") == 0)
            g_soupOnly = true;
        else if (std::strcmp(argv[1], "--tell-read") == 0)
            g_tellRead = true;
        else
            return Usage();
        ++argv;
        --argc;
    }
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
