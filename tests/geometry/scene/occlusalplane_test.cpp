// The occlusal plane fitted to the generated jaws and to small scenes: its three points,
// the rectangle over the teeth near it, and which objects take part.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include "geometry/placementfixture.h"
#include "geometry/scenepicking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using PlacementTest::AddBox;
using PlacementTest::Translation;

namespace {

GeometryObject* ImportJaw(Geometry& scene, const QString& file, int code)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr, &scene,
                                                                            &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    if (objects.size() != 1)
        return nullptr;
    objects[0]->SetTypeCode(code);
    scene.AppendGeometryObject(objects[0]);
    return objects[0];
}

// A flat square of two triangles in the plane y = 0 around (0, 0, z).
GeometryObject* AddFlatSquare(Geometry& scene, int code, float z)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    EXPECT_TRUE(object->CreateVertices(4));
    EXPECT_TRUE(object->CreateFaces(2));
    const Point corners[4] = {Point(-5, 0, z), Point(5, 0, z), Point(5, 0, z + 1), Point(-5, 0, z + 1)};
    for (int i = 0; i < 4; ++i)
        object->GetVertices()[i].position = corners[i];
    const uint32_t faces[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int f = 0; f < 2; ++f) {
        object->GetFaces()[f].a = faces[f][0];
        object->GetFaces()[f].b = faces[f][1];
        object->GetFaces()[f].c = faces[f][2];
    }
    object->UpdateBoundBox();
    scene.AppendGeometryObject(object);
    return object;
}

double Distance(const Point& a, const Point& b)
{
    return std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                     double(a.z - b.z) * (a.z - b.z));
}

double Dot(const Point& a, const Point& b)
{
    return double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z;
}

class OcclusalPlane : public ::testing::Test
{
protected:
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }
    TestUtil::SceneWithParts scene{nullptr};
};

// The generated jaw pair: one point in front and one on each side, midway between the
// jaws; the rectangle lies in their plane, its sides run across and along the arch, and
// it reaches 1 mm beyond the nearest vertices of each jaw within that jaw's limit.
TEST_F(OcclusalPlane, GeneratedJawsGiveThreePointsAndARectangle)
{
    GeometryObject* upper = ImportJaw(scene, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")), 0x0000);
    GeometryObject* lower = ImportJaw(scene, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")), 0x10000);
    ASSERT_TRUE(upper && lower);
    // The jaws stand apart by a few millimetres, and the lower jaw is turned a little, so
    // that the plane is not one of the axes'.
    Mivo::Math::Matrix turn = Translation(0, 0, -1.5f);
    turn.RotateX(4.0f);
    lower->SetMatrix(turn);
    scene.parameters.planeValue1 = 3.0f;
    scene.parameters.planeValue2 = 6.0f;

    scene.CalculateOcclusalPlanePoints();
    std::vector<Point> points = scene.parameters.planePoints;
    ASSERT_EQ(points.size(), 3u);
    std::vector<Point> byX = points;
    std::sort(byX.begin(), byX.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    EXPECT_LT(byX[0].x, -15.0f);
    EXPECT_GT(byX[2].x, 15.0f);
    EXPECT_LT(std::fabs(byX[1].x), 3.0f);
    // The front point lies ahead of the two side points.
    EXPECT_LT(byX[1].y, std::min(byX[0].y, byX[2].y) - 10.0f);
    for (const Point& p : points) {
        EXPECT_GT(p.z, -6.0f);
        EXPECT_LT(p.z, 6.0f);
    }

    scene.CalculateOcclusalPlaneRectangle();
    const std::vector<Point> withCorners = scene.parameters.planePoints;
    ASSERT_EQ(withCorners.size(), 7u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(withCorners[i], points[i]);
    Mivo::Math::Plane plane;
    plane.SetPlaneFromPoints(points[0], points[1], points[2]);
    const Point centre = (points[0] + points[1] + points[2]) * (1.0f / 3.0f);
    const Point* corner = &withCorners[3];
    Point middle(0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(plane.GetPlanePointDistance(corner[i]), 1e-3);
        middle = middle + corner[i] * 0.25f;
        // A rectangle: every corner's two edges meet at a right angle.
        const Point a = corner[(i + 1) % 4] - corner[i];
        const Point b = corner[(i + 3) % 4] - corner[i];
        EXPECT_LT(std::fabs(Dot(a, b)) / (Distance(a, Point(0, 0, 0)) * Distance(b, Point(0, 0, 0))), 1e-4);
    }
    // Its first side runs across the patient, the second along.
    const Point across = corner[1] - corner[0];
    const Point along = corner[2] - corner[1];
    EXPECT_GT(std::fabs(across.x) / Distance(across, Point(0, 0, 0)), 0.95);
    EXPECT_GT(std::fabs(along.y) / Distance(along, Point(0, 0, 0)), 0.95);
    (void)centre;

    // Each side's nearest counted vertex stands exactly 1 mm inside it.
    const Point unitAcross = across * (1.0f / float(Distance(across, Point(0, 0, 0))));
    const Point unitAlong = along * (1.0f / float(Distance(along, Point(0, 0, 0))));
    double inside[4] = {1e9, 1e9, 1e9, 1e9};
    int counted = 0;
    for (const GeometryObject* jaw : {upper, lower}) {
        const float limit = jaw == upper ? 3.0f : 6.0f;
        const Mivo::Math::Matrix world = scene.Picking().GetGeometryObjectMatrix(jaw->GetType());
        for (uint32_t v = 0; v < jaw->GetVertexCount(); ++v) {
            const Point p = jaw->GetVertices()[v].position.Transform(world);
            if (plane.GetPlanePointDistance(p) > limit)
                continue;
            ++counted;
            const double s = Dot(p - corner[0], unitAcross);
            const double t = Dot(p - corner[0], unitAlong);
            const double width = Distance(across, Point(0, 0, 0));
            const double length = Distance(along, Point(0, 0, 0));
            inside[0] = std::min(inside[0], s);
            inside[1] = std::min(inside[1], width - s);
            inside[2] = std::min(inside[2], t);
            inside[3] = std::min(inside[3], length - t);
        }
    }
    EXPECT_GT(counted, 100);
    for (double margin : inside)
        EXPECT_NEAR(margin, 1.0, 2e-3);

    // Again: the corners are made anew from the first three points.
    scene.CalculateOcclusalPlaneRectangle();
    ASSERT_EQ(scene.parameters.planePoints.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_LT(Distance(scene.parameters.planePoints[i], withCorners[i]), 1e-5);
}

// Which objects take part: compared studies never; on a side with teeth only the teeth.
TEST_F(OcclusalPlane, TeethStandInForTheirJawAndComparedModelsAreLeftOut)
{
    const auto fill = [](Geometry& s) {
        AddBox(s, 0x0B00, Point(-20, -20, 1), Point(20, 10, 6)); // tooth 11
        AddBox(s, 0x10000, Point(-22, -22, -6), Point(22, 12, -1));
    };
    TestUtil::SceneWithParts reference(nullptr);
    fill(reference);
    reference.CalculateOcclusalPlanePoints();
    ASSERT_EQ(reference.parameters.planePoints.size(), 3u);

    fill(scene);
    AddBox(scene, 0x0000, Point(-50, -50, 30), Point(50, 50, 40));   // upper jaw model beside a tooth
    AddBox(scene, 0x20001, Point(-50, -50, -40), Point(50, 50, -30)); // a compared model
    scene.CalculateOcclusalPlanePoints();
    ASSERT_EQ(scene.parameters.planePoints.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scene.parameters.planePoints[i], reference.parameters.planePoints[i]) << i;

    // With teeth in the lower jaw too, its model drops out as well and the result moves.
    AddBox(scene, 0x11F00, Point(-20, -20, -8), Point(20, 10, -3)); // tooth 31
    scene.CalculateOcclusalPlanePoints();
    ASSERT_EQ(scene.parameters.planePoints.size(), 3u);
    EXPECT_GT(Distance(scene.parameters.planePoints[0], reference.parameters.planePoints[0]), 0.1);
}

// Too little to fit: one side only gives no point; flat jaws fill one region only and give
// one point, and the rectangle then leaves the list alone; old points are dropped first.
TEST_F(OcclusalPlane, TooLittleToFit)
{
    scene.parameters.planePoints = {Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9)};
    AddBox(scene, 0x0000, Point(-20, -20, 1), Point(20, 10, 6));
    scene.CalculateOcclusalPlanePoints();
    EXPECT_TRUE(scene.parameters.planePoints.empty());
    scene.CalculateOcclusalPlaneRectangle();
    EXPECT_TRUE(scene.parameters.planePoints.empty());

    TestUtil::SceneWithParts flat(nullptr);
    AddFlatSquare(flat, 0x0000, 2.0f);
    AddFlatSquare(flat, 0x10000, -3.0f);
    flat.CalculateOcclusalPlanePoints();
    ASSERT_EQ(flat.parameters.planePoints.size(), 1u);
    // Midway between the upper mean (z 2.5) and the lower mean (z -2.5).
    EXPECT_LT(Distance(flat.parameters.planePoints[0], Point(0, 0, 0)), 1e-5);
    flat.CalculateOcclusalPlaneRectangle();
    EXPECT_EQ(flat.parameters.planePoints.size(), 1u);
}

} // namespace
