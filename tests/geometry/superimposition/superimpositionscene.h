#pragma once
// Scenes for the superimposition tests: the sample jaw read from its STL file, copies of it
// under chosen type codes, and a known rigid move.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/point.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace SuperimpositionTest {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

struct Mesh
{
    std::vector<Point> points;
    std::vector<uint32_t> faces; // three indices per face
};

// The binary STL file, three corners per facet.
inline Mesh ReadStlMesh(const QString& path)
{
    Mesh mesh;
    const QByteArray bytes = TestUtil::ReadAll(path);
    if (bytes.size() < 84)
        return mesh;
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (uint64_t(bytes.size()) < 84 + 50ull * count)
        return mesh;
    for (uint32_t j = 0; j < count; ++j) {
        const char* facet = bytes.constData() + 84 + 50 * size_t(j) + 12;
        for (int k = 0; k < 3; ++k) {
            float c[3];
            std::memcpy(c, facet + 12 * k, 12);
            mesh.points.emplace_back(c[0], c[1], c[2]);
            mesh.faces.push_back(uint32_t(mesh.points.size() - 1));
        }
    }
    return mesh;
}

// A new object of the code with the mesh, moved by m, appended to the scene.
inline GeometryObject* AddMesh(Geometry& scene, int code, const Mesh& mesh, const Matrix& m = Matrix())
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    if (!object->CreateVertices(uint32_t(mesh.points.size())) ||
        !object->CreateFaces(uint32_t(mesh.faces.size() / 3)))
        return nullptr;
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position = mesh.points[i].Transform(m);
    for (size_t i = 0; i < mesh.faces.size() / 3; ++i) {
        object->GetFaces()[i].a = mesh.faces[3 * i];
        object->GetFaces()[i].b = mesh.faces[3 * i + 1];
        object->GetFaces()[i].c = mesh.faces[3 * i + 2];
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    scene.AppendGeometryObject(object);
    return object;
}

// The known move of the tests: 12 degrees about the vertical axis and a shift.
inline Matrix KnownMove()
{
    Matrix m;
    m.Translate(3.5f, -2.0f, 1.25f);
    m.RotateZ(12.0f);
    return m;
}

inline std::vector<Point> Positions(const GeometryObject& object)
{
    std::vector<Point> out;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i)
        out.push_back(object.GetVertices()[i].position);
    return out;
}

} // namespace SuperimpositionTest
