#pragma once
// Small meshes and a loaded boolean job for the mesh boolean tests.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobboolean.h"
#include "math/doublepoint.h"
#include "support/scenewithparts.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace MeshBooleanFixtures {

struct Mesh
{
    std::vector<Mivo::Math::DoublePoint> points;
    std::vector<std::array<uint32_t, 3>> triangles;

    Mesh& Translate(double x, double y, double z);
    void Append(const Mesh& other);
};

// Closed meshes with outward normals.
Mesh Sphere(double radius, int rings, int segments, const Mivo::Math::DoublePoint& centre);
// A box whose every side is an n x n grid of squares split into two triangles each.
Mesh Box(const Mivo::Math::DoublePoint& low, const Mivo::Math::DoublePoint& high, int n);
// A straight prism over a regular n-gon round centre (first corner at angle phase, radians),
// from z0 up to z1; each cap is a fan of triangles from its first corner.
Mesh Prism(const Mivo::Math::DoublePoint& centre, double radius, int n, double phase, double z0, double z1);
// A flat strip of n triangles along x from x0 to x1 at y in [0, 1], z = 0.
Mesh Strip(int n, double x0, double x1);
// A binary STL file, equal positions merged; empty on failure.
Mesh ReadStl(const QString& path);

// A scene with two objects made from the meshes and a boolean job on them.
struct LoadedJob
{
    LoadedJob(const Mesh& a, const Mesh& b, double epsilon = 1.1920928955078125e-7);
    ~LoadedJob();
    // Loads both operands unplaced (working mesh, degenerate edges, box trees).
    bool Load();

    TestUtil::SceneWithParts scene{nullptr};
    Mivo::Geometry::GeometryObject* objectA = nullptr;
    Mivo::Geometry::GeometryObject* objectB = nullptr;
    std::unique_ptr<Mivo::Geometry::GeometryJobBoolean> job;
};

// Every triangle of a loaded operand as nine coordinates, in face order.
std::vector<std::array<double, 9>> Triangles(const Mivo::Geometry::GeometryJobBoolean& job, int32_t firstFace,
                                             int32_t faceCount);

} // namespace MeshBooleanFixtures
