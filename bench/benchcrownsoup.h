#pragma once
// The generated crowns and bases of the merge benchmarks (jawfusion, setupmerge): ellipsoids
// made as polygon soups, put into a scene as its objects, and read back into CGAL surface
// meshes for the CGAL side of the comparison.
#include "benchsupport.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"
#include "math/point.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Surface_mesh.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BenchCrownSoup {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using BenchSupport::StoredVolume;
using Mivo::Geometry::GeometryObject;

struct Soup
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles; // outward, counter-clockwise
};

// An ellipsoid of rings x segments quads (poles as triangle fans), slightly turned so that
// its vertices do not line up with those of its neighbours.
inline Soup Ellipsoid(double cx, double cy, double cz, double rx, double ry, double rz, int rings, int segments,
                      double turn)
{
    Soup soup;
    soup.points.emplace_back(cx, cy, cz + rz);
    for (int i = 1; i < rings; ++i) {
        const double theta = M_PI * i / rings;
        for (int j = 0; j < segments; ++j) {
            const double phi = 2.0 * M_PI * j / segments + turn;
            soup.points.emplace_back(cx + rx * std::sin(theta) * std::cos(phi),
                                     cy + ry * std::sin(theta) * std::sin(phi), cz + rz * std::cos(theta));
        }
    }
    soup.points.emplace_back(cx, cy, cz - rz);
    const std::size_t south = soup.points.size() - 1;
    auto at = [segments](int ring, int j) { return std::size_t(1 + (ring - 1) * segments + (j % segments)); };
    for (int j = 0; j < segments; ++j)
        soup.triangles.push_back({0, at(1, j), at(1, j + 1)});
    for (int i = 1; i < rings - 1; ++i)
        for (int j = 0; j < segments; ++j) {
            soup.triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            soup.triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    for (int j = 0; j < segments; ++j)
        soup.triangles.push_back({south, at(rings - 1, j + 1), at(rings - 1, j)});
    return soup;
}

// The soup as an object of the scene, not yet in its list (the scene stores meshes wound the
// other way round).
inline GeometryObject* NewSoupObject(Mivo::Geometry::Geometry& scene, const Soup& soup)
{
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(uint32_t(soup.points.size()));
    object->CreateFaces(uint32_t(soup.triangles.size()));
    for (size_t i = 0; i < soup.points.size(); ++i)
        object->GetVertices()[i].position = Mivo::Math::Point(float(soup.points[i].x()), float(soup.points[i].y()),
                                                              float(soup.points[i].z()));
    for (size_t i = 0; i < soup.triangles.size(); ++i) {
        Mivo::Geometry::Face& f = object->GetFaces()[i];
        f.a = uint32_t(soup.triangles[i][2]);
        f.b = uint32_t(soup.triangles[i][1]);
        f.c = uint32_t(soup.triangles[i][0]);
        f.flags = Mivo::Geometry::Face::SmoothFlag;
    }
    return object;
}

// The soup as an object of the scene, of the type code given.
inline GeometryObject* MakeObject(Mivo::Geometry::Geometry& scene, const Soup& soup, int code)
{
    GeometryObject* object = NewSoupObject(scene, soup);
    object->SetTypeCode(code);
    object->UpdateBoundBox();
    object->CalculateNormals();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// The CGAL side reads back what the scene holds (placed by placement when one is given), so
// that both sides fold exactly the same triangles.
inline Mesh ToMesh(const GeometryObject& object, const Mivo::Math::Matrix* placement = nullptr)
{
    std::vector<Kernel::Point_3> points;
    std::vector<std::vector<std::size_t>> triangles;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& stored = object.GetVertices()[i].position;
        const Mivo::Math::Point p = placement ? stored.Transform(*placement) : stored;
        points.emplace_back(p.x, p.y, p.z);
    }
    for (uint32_t j = 0; j < object.GetFaceCount(); ++j) {
        const auto& f = object.GetFaces()[j];
        triangles.push_back({f.c, f.b, f.a});
    }
    Mesh mesh;
    CGAL::Polygon_mesh_processing::orient_polygon_soup(points, triangles);
    CGAL::Polygon_mesh_processing::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    return mesh;
}

} // namespace BenchCrownSoup
