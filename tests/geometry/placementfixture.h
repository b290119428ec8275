#pragma once
// Small scenes for the placement tests: objects with box meshes under chosen type codes.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "math/point.h"

#include <gtest/gtest.h>

#include <cmath>

namespace PlacementTest {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

// Replaces the object's mesh by the axis-aligned box lo..hi (8 vertices, 12 faces).
inline void MakeBox(GeometryObject* object, const Point& lo, const Point& hi)
{
    ASSERT_TRUE(object->CreateVertices(8));
    ASSERT_TRUE(object->CreateFaces(12));
    Mivo::Geometry::Vertex* v = object->GetVertices();
    for (int i = 0; i < 8; ++i)
        v[i].position = Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    static const uint32_t faces[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                          {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    Mivo::Geometry::Face* f = object->GetFaces();
    for (int i = 0; i < 12; ++i) {
        f[i].a = faces[i][0];
        f[i].b = faces[i][1];
        f[i].c = faces[i][2];
    }
    object->UpdateBoundBox();
}

// An object of the code with a box mesh, appended to the scene.
inline GeometryObject* AddBox(Geometry& scene, int code, const Point& lo = Point(-1, -1, -1),
                              const Point& hi = Point(1, 1, 1))
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    MakeBox(object, lo, hi);
    scene.AppendGeometryObject(object);
    return object;
}

inline Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

inline Matrix Product(Matrix a, const Matrix& b)
{
    a.Multiply(b);
    return a;
}

inline void ExpectMatrixNear(const Matrix& a, const Matrix& b, double tolerance = 1e-5)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a[i], b[i], tolerance) << "element " << i;
}

inline void ExpectPointNear(const Point& a, const Point& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Angle of the rotation part of m, in degrees.
inline double RotationAngle(const Matrix& m)
{
    const double c = std::max(-1.0, std::min(1.0, (m[0] + m[5] + m[10] - 1.0) / 2.0));
    return std::acos(c) * 180.0 / 3.14159265358979323846;
}

} // namespace PlacementTest
