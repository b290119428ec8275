// Tooth neighbourhood and placement queries on small scenes of boxes.
#include "arches/archcurve.h"
#include "arches/curveangle.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "utils/colorrgba.h"

#include "geometry/scenetoothrelations.h"
#include "placementfixture.h"
#include "setupfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::AddBox;
using PlacementTest::Translation;
using SetupTest::Code;

namespace {

// Upper teeth 13, 12, 11, 21 side by side along x, each box 0.2 mm into the next; lower
// 41 under 11 (reaching into 21's box) and 31 under 21 (reaching into 41's), 0.2 mm up
// into them; tooth 14
// stands apart from the upper teeth above lower tooth 44. Boxes that only touch do not
// meet.
class ToothNeighbourhood : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        const int upper[] = {13, 12, 11, 21};
        for (int i = 0; i < 4; ++i)
            AddBox(scene, Code(upper[i]), Point(4.0f * i, 0, 0), Point(4.0f * i + 4.2f, 4, 8));
        AddBox(scene, Code(41), Point(8.5f, 0, -8), Point(12.6f, 4, 0.2f));
        AddBox(scene, Code(31), Point(12.4f, 0, -8), Point(15.5f, 4, 0.2f));
        AddBox(scene, Code(14), Point(-30, 0, 0), Point(-26, 4, 8));
        AddBox(scene, Code(44), Point(-30, 0, -8), Point(-26, 4, 0.2f));
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    std::set<int32_t> Adjacent(int fdi) const
    {
        const std::vector<int32_t> list = scene.ToothRelations().GetAdjacentTeeth(Code(fdi));
        return std::set<int32_t>(list.begin(), list.end());
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(ToothNeighbourhood, AdjacentTeethOfTheSameJaw)
{
    EXPECT_EQ(Adjacent(12), (std::set<int32_t>{Code(13), Code(11)}));
    EXPECT_EQ(Adjacent(11), (std::set<int32_t>{Code(12), Code(21)}));
    EXPECT_EQ(Adjacent(41), (std::set<int32_t>{Code(31)}));
    EXPECT_EQ(Adjacent(31), (std::set<int32_t>{Code(41)}));
    // Touching only the other jaw: none.
    EXPECT_TRUE(Adjacent(14).empty());
    // A jaw model, a code nobody has and an attachment have none.
    AddBox(scene, 0x0000, Point(-40, -40, -1), Point(40, 40, 1));
    EXPECT_TRUE(scene.ToothRelations().GetAdjacentTeeth(0x0000).empty());
    EXPECT_TRUE(scene.ToothRelations().GetAdjacentTeeth(Code(22)).empty());
    GeometryObject* attachment = AddBox(scene, ~(Code(12) * 10), Point(4, 0, 0), Point(8, 4, 8));
    attachment->GetParameters().attachment = true;
    EXPECT_TRUE(scene.ToothRelations().GetAdjacentTeeth(~(Code(12) * 10)).empty());
    // ... and attachments are no neighbours.
    EXPECT_EQ(Adjacent(12), (std::set<int32_t>{Code(13), Code(11)}));
    // A grouped tooth has none.
    scene.GetGeometryObjectOfType(Code(12))->GetParameters().groupId = 3;
    EXPECT_TRUE(Adjacent(12).empty());
    // The boxes are placed by the teeth's own matrices.
    scene.GetGeometryObjectOfType(Code(21))->SetMatrix(Translation(5, 0, 0));
    EXPECT_EQ(Adjacent(11), (std::set<int32_t>{Code(12)}));
}

TEST_F(ToothNeighbourhood, ContactsAcrossTheJaws)
{
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(11)), (std::set<int32_t>{Code(11), Code(41)}));
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(41)),
              (std::set<int32_t>{Code(41), Code(11), Code(21)}));
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(14)), (std::set<int32_t>{Code(14), Code(44)}));
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(22)), (std::set<int32_t>{Code(22)}));
    // A hidden tooth takes no part.
    scene.GetGeometryObjectOfType(Code(44))->GetParameters().visible = false;
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(14)), (std::set<int32_t>{Code(14)}));

    // The upper jaw base reaches down to tooth 31: it takes part until the teeth are cut.
    AddBox(scene, 0x0700, Point(13, 0, -1), Point(20, 4, 10));
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(31)),
              (std::set<int32_t>{Code(31), Code(21), 0x0700}));
    scene.GetParameters().segmentationStage = 5;
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(31)), (std::set<int32_t>{Code(31), Code(21)}));
    // The world matrices count: the scene matrix moves both alike, the articulator only
    // the lower jaw.
    scene.GetParameters().segmentationStage = 0;
    scene.GetParameters().sceneMatrix.RotateX(40.0f);
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(11)), (std::set<int32_t>{Code(11), Code(41)}));
    scene.GetGeometryObjectOfType(Code(41))->GetParameters().followsBaseMatrix = true;
    scene.GetParameters().protrusion = 6.0f;
    EXPECT_EQ(scene.ToothRelations().GetContactingObjects(Code(11)), (std::set<int32_t>{Code(11)}));
}

TEST_F(ToothNeighbourhood, ToothCheckColourRows)
{
    GeometryObject* t11 = scene.GetGeometryObjectOfType(Code(11));
    GeometryObject* t16 = AddBox(scene, Code(16), Point(-60, 0, 0), Point(-50, 4, 8));
    struct Case
    {
        GeometryObject* tooth;
        float first, second, lowered;
        bool fails;
        float green;
    } cases[] = {
        {t11, 0, 50, 0, true, 0},  {t11, 0, 45, 0, true, 1},     {t11, 0, 39, 0, false, 0},
        {t11, 4, 35, 0, true, 0},  {t11, 2, 35, 0, true, 1},     {t11, 1, 35, 3, true, 1},
        {t11, 1, 35, 2, false, 0}, {t11, 1, 35, 3.5f, true, 0},  {t11, 1, 35, -3, true, 0},
        {t16, 0, 35, 0, true, 0},  {t16, 0, 25, 0, true, 1},     {t16, 1, 10, 0.7f, true, 1},
        {t16, 1, 10, 1, true, 0},  {t16, 1, 10, 0.2f, false, 0},
    };
    for (const Case& c : cases) {
        // Lowered by l: the tooth's reference point ends l below where it was cut.
        c.tooth->SetMatrix(Translation(0, 0, -c.lowered));
        ColorRGBA colour(0.5f, 0.5f, 0.5f, 0.5f);
        EXPECT_EQ(scene.ToothRelations().GetToothCheckColor(c.tooth, c.first, c.second, &colour), c.fails)
            << c.tooth->GetType() << " " << c.first << " " << c.second << " " << c.lowered;
        if (c.fails) {
            EXPECT_EQ(colour.red, 1.0f);
            EXPECT_EQ(colour.green, c.green) << c.tooth->GetType() << " " << c.second << " " << c.lowered;
            EXPECT_EQ(colour.blue, 0.0f);
            EXPECT_EQ(colour.alpha, 1.0f);
        } else {
            EXPECT_EQ(colour.green, 0.5f);
        }
    }
}

// A bracket with plane points 0-2 within 1 mm of the z axis and plane point 3 at 10 mm;
// mid points on the z axis.
Bracket* AddBracket(Geometry& scene, int index, bool midPoints)
{
    auto* bracket = new Bracket(&scene, index, 0);
    const Point plane[4] = {Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 1), Point(10, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        GeometryObjectPoint p;
        p.point = plane[i];
        bracket->GetSettings().SetPlanePoint(p, i);
    }
    if (midPoints) {
        bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
        bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
        bracket->GetSettings().SetMidPointsBuilt(true);
    }
    Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
    return bracket;
}

TEST_F(ToothNeighbourhood, BracketDeviationUsesThreeOrFourPoints)
{
    AddBox(scene, Code(16), Point(-60, 0, 0), Point(-50, 4, 8));
    AddBracket(scene, 0, true);  // 11, front
    AddBracket(scene, 5, false); // 16, back
    // A turn of 60 degrees about z moves a point at radius r by r.
    Matrix turn;
    turn.RotateZ(60.0f);
    float distance = -1, cosine = -1;
    scene.ToothRelations().GetBracketDeviation(Code(11), Matrix(), turn, &distance, &cosine);
    EXPECT_NEAR(distance, 1.0f, 1e-4);
    // The plane through the mid-point line (the z axis) turns by the same angle.
    EXPECT_NEAR(cosine, 0.5f, 1e-5);
    scene.ToothRelations().GetBracketDeviation(Code(16), Matrix(), turn, &distance, &cosine);
    EXPECT_NEAR(distance, 10.0f, 1e-3);
    EXPECT_EQ(cosine, 0.0f);
    Matrix tilt;
    tilt.RotateX(60.0f);
    scene.ToothRelations().GetBracketDeviation(Code(11), Matrix(), tilt, &distance, &cosine);
    EXPECT_NEAR(std::fabs(cosine), 0.5f, 1e-4);
    // Without tooth or bracket both stay 0.
    scene.ToothRelations().GetBracketDeviation(Code(12), Matrix(), turn, &distance, &cosine);
    EXPECT_EQ(distance, 0.0f);
    EXPECT_EQ(cosine, 0.0f);
    scene.ToothRelations().GetBracketDeviation(Code(17), Matrix(), turn, &distance, &cosine);
    EXPECT_EQ(distance, 0.0f);
}

TEST_F(ToothNeighbourhood, ToothPointsAboveAndBelowTheBracketPlane)
{
    Bracket* bracket = AddBracket(scene, 0, true);
    // Plane points 0-2 span a plane whose normal is (p3 - p1) x (p2 - p1).
    GeometryObjectPoint a, b;
    a.point = Point(0, 0, 9);
    a.typeCode = 1;
    b.point = Point(0, 0, -9);
    b.typeCode = 2;
    bracket->GetSettings().RestoreToothPoint(0, a, true);
    bracket->GetSettings().RestoreToothPoint(1, b, true);
    const GeometryObjectPoint above = Mivo::Brackets::BracketItems::GetToothPointAboveBracketPlane(*bracket);
    const GeometryObjectPoint below = Mivo::Brackets::BracketItems::GetToothPointBelowBracketPlane(*bracket);
    EXPECT_NE(above.typeCode, below.typeCode);
    bracket->GetSettings().RestoreToothPoint(0, b, true);
    bracket->GetSettings().RestoreToothPoint(1, a, true);
    // Swapping the two points swaps the answers' positions, not their sides.
    EXPECT_EQ(Mivo::Brackets::BracketItems::GetToothPointAboveBracketPlane(*bracket).typeCode,
              above.typeCode);
    EXPECT_EQ(Mivo::Brackets::BracketItems::GetToothPointBelowBracketPlane(*bracket).typeCode,
              below.typeCode);
}

TEST_F(ToothNeighbourhood, ArchValuesAndTheCurveAngle)
{
    auto& cache = scene.GetParameters().interproximalContacts;
    cache.distancesByType[Code(11)] = 0.3f;
    cache.contacts.resize(1);
    EXPECT_EQ(scene.ToothRelations().GetToothArchValue(Code(11), 1, 0), 0.0f);
    cache.contacts.resize(2);
    EXPECT_FLOAT_EQ(scene.ToothRelations().GetToothArchValue(Code(11), 1, 0), 0.3f);
    EXPECT_EQ(scene.ToothRelations().GetToothArchValue(Code(12), 1, 0), 0.0f);
    EXPECT_EQ(scene.ToothRelations().GetToothArchValue(Code(11), 3, 0), 0.0f);
    // Without a Fiorelli arch the jaw's arch record answers.
    scene.GetUpperArchRecord()->SetStripping(Code(11), 1, -0.25f, nullptr);
    EXPECT_FLOAT_EQ(scene.ToothRelations().GetToothArchValue(Code(11), 2, 1), -0.25f);

    // A point more than 1.5 mm from both ends takes the segment's own direction.
    const Point p1(0, 0, 0), p2(10, 0, 0);
    const float plain =
        Mivo::Arches::GetCurveAngle(Point(-10, 0, 0), p1, p2, Point(20, 0, 0), 0.5f, Point(0, 1, 0));
    const float bent =
        Mivo::Arches::GetCurveAngle(Point(-5, 8, 0), p1, p2, Point(14, -9, 0), 0.5f, Point(0, 1, 0));
    EXPECT_FLOAT_EQ(plain, bent);
    EXPECT_NEAR(plain, 270.0f, 1e-3);
    // Near an end the neighbour bends it.
    const float nearEnd =
        Mivo::Arches::GetCurveAngle(Point(-5, 8, 0), p1, p2, Point(14, -9, 0), 0.99f, Point(0, 1, 0));
    EXPECT_GT(std::fabs(nearEnd - plain), 1.0f);
}

TEST_F(ToothNeighbourhood, VertexDistanceOrder)
{
    GeometryObject* box = scene.GetGeometryObjectOfType(Code(12)); // corners (4..8.2, 0..4, 0..8)
    EXPECT_TRUE(Geometry::IsVertexFartherFromOrigin(box, 0, 7));
    EXPECT_FALSE(Geometry::IsVertexFartherFromOrigin(box, 7, 0));
    EXPECT_FALSE(Geometry::IsVertexFartherFromOrigin(box, 3, 3));
    EXPECT_FALSE(Geometry::IsVertexFartherFromOrigin(box, 0, 99));
}

} // namespace
