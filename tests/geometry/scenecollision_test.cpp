// The collision test of two placed objects of a scene, on tooth-like meshes of about
// 5000 triangles, and against CGAL's exact mesh intersection.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#if VELUNDA_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <CGAL/Surface_mesh.h>
#endif

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A closed bumpy ellipsoid (radii rx, ry, rz about the origin): 50 slices and 50 stacks
// give 4900 triangles. With cup set only the part below the bottom of the widest band
// is kept, open at its rim: a cup opening upwards.
void MakeToothMesh(GeometryObject* object, float rx, float ry, float rz, bool cup = false)
{
    const int slices = 50;
    const int stacks = 50;
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    auto radius = [](double theta, double phi) {
        return 1.0 + 0.08 * std::sin(3 * phi) * std::sin(2 * theta);
    };
    const int firstStack = cup ? stacks / 2 : 1;
    // Rings of stacks firstStack .. stacks-1, then the bottom pole (and the top pole
    // unless a cup).
    for (int i = firstStack; i < stacks; ++i) {
        const double theta = kPi * i / stacks;
        for (int j = 0; j < slices; ++j) {
            const double phi = 2 * kPi * j / slices;
            const double r = radius(theta, phi);
            points.push_back(Point(float(rx * r * std::sin(theta) * std::cos(phi)),
                                   float(ry * r * std::sin(theta) * std::sin(phi)),
                                   float(rz * r * std::cos(theta))));
        }
    }
    const int rings = stacks - firstStack;
    auto at = [slices](int ring, int j) { return uint32_t(ring * slices + (j % slices)); };
    for (int ring = 0; ring + 1 < rings; ++ring)
        for (int j = 0; j < slices; ++j) {
            faces.push_back({at(ring, j), at(ring + 1, j), at(ring + 1, j + 1)});
            faces.push_back({at(ring, j), at(ring + 1, j + 1), at(ring, j + 1)});
        }
    const uint32_t bottom = uint32_t(points.size());
    points.push_back(Point(0, 0, -rz));
    for (int j = 0; j < slices; ++j)
        faces.push_back({at(rings - 1, j), bottom, at(rings - 1, j + 1)});
    if (!cup) {
        const uint32_t top = uint32_t(points.size());
        points.push_back(Point(0, 0, rz));
        for (int j = 0; j < slices; ++j)
            faces.push_back({top, at(0, j), at(0, j + 1)});
    }
    ASSERT_TRUE(object->CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(object->CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    object->UpdateBoundBox();
}

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

class SceneCollision : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    GeometryObject* AddTooth(int code, float rx = 4.0f, float ry = 5.0f, float rz = 6.0f, bool cup = false)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        MakeToothMesh(object, rx, ry, rz, cup);
        scene.AppendGeometryObject(object);
        return object;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SceneCollision, PlacedToothMeshes)
{
    GeometryObject* a = AddTooth(0x0B00);
    GeometryObject* b = AddTooth(0x0C00);
    ASSERT_GT(a->GetFaceCount(), 4800u);
    // Half a width (8 mm wide) into each other along each axis.
    for (const Matrix& m : {Translation(4, 0, 0), Translation(0, 5, 0), Translation(0, 0, -6)}) {
        b->SetMatrix(m);
        EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(a, b));
        EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(b, a));
    }
    // Apart by more than their size along any axis.
    for (const Matrix& m : {Translation(9, 0, 0), Translation(0, -11, 0), Translation(0, 0, 13)}) {
        b->SetMatrix(m);
        EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(a, b));
    }
    // Two identical copies at one place: their faces coincide and touch, which the
    // exact test counts as meeting.
    b->SetMatrix(Matrix());
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(a, b));
    // The scene matrix moves both alike.
    b->SetMatrix(Translation(20, 0, 0));
    scene.GetParameters().sceneMatrix.RotateZ(33.0f);
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(a, b));
    b->SetMatrix(Translation(4, 0, 0));
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(a, b));
}

TEST_F(SceneCollision, CupOverAToothWithoutTouching)
{
    GeometryObject* tooth = AddTooth(0x0B00, 3.0f, 3.0f, 3.0f);
    // A wide cup below the tooth, its rim well above the tooth's middle: the boxes
    // overlap, the surfaces never meet.
    GeometryObject* cup = AddTooth(0x0C00, 7.0f, 7.0f, 7.0f, true);
    cup->SetMatrix(Translation(0, 0, 2));
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(tooth, cup));
    // Lowered through the cup's bottom it does.
    tooth->SetMatrix(Translation(0, 0, -3));
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(tooth, cup));
}

TEST_F(SceneCollision, NullObjectBuildsNoGrid)
{
    GeometryObject* a = AddTooth(0x0B00);
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(a, nullptr));
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(nullptr, a));
    EXPECT_TRUE(a->GetBoundBoxGrid().children.empty());
    GeometryObject* b = AddTooth(0x0C00);
    b->SetMatrix(Translation(30, 0, 0));
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(a, b));
    EXPECT_FALSE(a->GetBoundBoxGrid().children.empty());
}

TEST_F(SceneCollision, ArticulatorOpeningSeparatesTheJaws)
{
    // An upper tooth resting on a lower one, 0.5 mm into it; the lower jaw's tooth rides
    // on the articulator.
    GeometryObject* upper = AddTooth(0x0B00);
    GeometryObject* lower = AddTooth(0x11F00);
    lower->GetParameters().followsBaseMatrix = true;
    upper->SetMatrix(Translation(0, -10, 6));
    lower->SetMatrix(Translation(0, -10, -5.5f));
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(upper, lower));
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(lower, upper));
    // Opening turns the lower jaw about the condyles, its front away from the upper one.
    scene.GetParameters().rotationAroundCondyles = 10.0f;
    const Point placed = Point(0, 0, 0).Transform(scene.Picking().GetGeometryObjectMatrix(0x11F00));
    ASSERT_LT(placed.z, -5.5f - 3.0f) << "the jaw does not open for this sign";
    EXPECT_FALSE(scene.ToothRelations().IsCollisionBetween(upper, lower));
    scene.GetParameters().rotationAroundCondyles = 0.0f;
    EXPECT_TRUE(scene.ToothRelations().IsCollisionBetween(upper, lower));
}

#if VELUNDA_HAVE_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;

// The object's mesh placed by its world matrix, in double precision as the test places it.
Mesh PlacedMesh(const GeometryObject* object, const Matrix& m)
{
    Mesh mesh;
    std::vector<Mesh::Vertex_index> vertices;
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
        const Point& p = object->GetVertices()[i].position;
        const double x = p.x, y = p.y, z = p.z;
        vertices.push_back(mesh.add_vertex(Kernel::Point_3(m[0] * x + m[4] * y + m[8] * z + m[12],
                                                           m[1] * x + m[5] * y + m[9] * z + m[13],
                                                           m[2] * x + m[6] * y + m[10] * z + m[14])));
    }
    for (uint32_t i = 0; i < object->GetFaceCount(); ++i) {
        const auto& f = object->GetFaces()[i];
        mesh.add_face(vertices[f.a], vertices[f.b], vertices[f.c]);
    }
    return mesh;
}
#endif

TEST_F(SceneCollision, RandomPlacementsAgreeWithCgal)
{
#if VELUNDA_HAVE_CGAL
    GeometryObject* a = AddTooth(0x0B00);
    GeometryObject* b = AddTooth(0x0C00, 3.5f, 4.5f, 5.0f);
    std::mt19937 random(24);
    std::uniform_real_distribution<float> shift(-11.0f, 11.0f);
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    int meeting = 0;
    for (int trial = 0; trial < 50; ++trial) {
        Matrix ma;
        ma.Translate(shift(random) * 0.2f, shift(random) * 0.2f, shift(random) * 0.2f);
        ma.RotateZ(angle(random));
        ma.RotateX(angle(random));
        Matrix mb;
        mb.Translate(shift(random), shift(random), shift(random));
        mb.RotateY(angle(random));
        mb.RotateZ(angle(random));
        a->SetMatrix(ma);
        b->SetMatrix(mb);
        const bool ours = scene.ToothRelations().IsCollisionBetween(a, b);
        const Mesh meshA = PlacedMesh(a, scene.Picking().GetGeometryObjectMatrix(0x0B00));
        const Mesh meshB = PlacedMesh(b, scene.Picking().GetGeometryObjectMatrix(0x0C00));
        const bool exact = CGAL::Polygon_mesh_processing::do_intersect(meshA, meshB);
        EXPECT_EQ(ours, exact) << "trial " << trial;
        meeting += exact ? 1 : 0;
    }
    // The placements cover both answers.
    EXPECT_GT(meeting, 5);
    EXPECT_LT(meeting, 45);
#else
    SKIP_OR_FAIL("CGAL (libcgal-dev) is not installed");
#endif
}

} // namespace
