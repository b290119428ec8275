// Splitting an object at a picked face into the clicked piece and the rest, as one undo step.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Builds scenes of unit cubes, calls SplitObject with a made-up pick and compares the object list,
// visibility, groups and tool mode before and after Undo and Redo. AddCubes packs several
// unconnected cubes into one object, so the number of corners sets the number of pieces. The
// fixture adds two bystanders, one of them in a group, to show what the split hides. The undo
// history is a singleton shared by the tests, so it is cleared around each one.
constexpr int kCubes = 0x0003;
constexpr int kOther = 0x0001;
constexpr int kGrouped = 0x10001;

// Closed unit-size cubes at the given corners, one object, faces turning outwards.
GeometryObject* AddCubes(Geometry& scene, int code, const std::vector<Point>& corners)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    const uint32_t cubes = uint32_t(corners.size());
    // Each cube gets its own 8 vertices and 12 triangles. Sharing none between cubes is what keeps
    // them separate pieces of one object.
    if (!object->CreateVertices(8 * cubes) || !object->CreateFaces(12 * cubes))
        return nullptr;
    static const int kFaces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                      {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
    for (uint32_t c = 0; c < cubes; ++c) {
        for (uint32_t k = 0; k < 8; ++k) {
            // Corners 0 to 3 run round the square at z 0, and 4 to 7 repeat them at z 1. Corner 6
            // of a cube at (5, 0, 0) lands at (6, 1, 1).
            const float x = (k == 1 || k == 2 || k == 5 || k == 6) ? 1.0f : 0.0f;
            const float y = (k == 2 || k == 3 || k == 6 || k == 7) ? 1.0f : 0.0f;
            const float z = k >= 4 ? 1.0f : 0.0f;
            object->GetVertices()[8 * c + k].position = corners[c] + Point(x, y, z);
        }
        for (uint32_t f = 0; f < 12; ++f) {
            auto& face = object->GetFaces()[12 * c + f];
            // The table holds indices within one cube, so they are shifted by 8 per cube: face 3
            // of the second cube, {4, 6, 7}, becomes {12, 14, 15}.
            face.a = 8 * c + uint32_t(kFaces[f][0]);
            face.b = 8 * c + uint32_t(kFaces[f][1]);
            face.c = 8 * c + uint32_t(kFaces[f][2]);
        }
    }
    // Normals and box depend on the positions and faces, so they come after both loops.
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

// Fills in only the type code and face index; no position is set.
GeometryObjectPoint PickFace(int code, uint32_t face)
{
    GeometryObjectPoint point;
    point.typeCode = code;
    point.faceIndex = face;
    return point;
}

class SplitObject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        other = AddCubes(scene, kOther, {Point(20, 0, 0)});
        grouped = AddCubes(scene, kGrouped, {Point(-20, 0, 0)});
        group = new GeometryGroup(&scene);
        group->SetId(1);
        scene.groups.push_back(group);
        // Membership is by id: this must equal the id given to the group above.
        grouped->AccessParameters().groupId = 1;
        ASSERT_TRUE(other && grouped);
        // A non-zero start value makes the reset to 0, and its return on undo, visible.
        scene.GetParameters().toolMode = 6;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Keeps the list's order, so comparing the result checks ordering as well as membership.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const GeometryObject* object : scene.objects)
            codes.push_back(object->GetType());
        return codes;
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* other = nullptr;
    GeometryObject* grouped = nullptr;
    GeometryGroup* group = nullptr;
};

TEST_F(SplitObject, TwoCubesBecomeTwoObjectsWithOnlyTheClickedOneShown)
{
    GeometryObject* cubes = AddCubes(scene, kCubes, {Point(0, 0, 0), Point(5, 0, 0)});
    ASSERT_NE(cubes, nullptr);
    const size_t groupsBefore = scene.groups.size();

    // Faces are numbered 12 per cube, so 15 is face 3 of the second cube.
    scene.SplitObject(PickFace(kCubes, 15)); // a face of the second cube
    EXPECT_EQ(scene.GetToolMode(), 0);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(std::find(scene.objects.begin(), scene.objects.end(), cubes), scene.objects.end());
    ASSERT_EQ(scene.objects.size(), 4u);
    // The pieces take distinct free codes of the source's block, and the list stays ordered.
    EXPECT_EQ(Codes(), (std::vector<int>{kOther, kCubes, kCubes + 1, kGrouped}));
    GeometryObject* clicked = scene.GetGeometryObjectOfType(kCubes);
    GeometryObject* rest = scene.GetGeometryObjectOfType(kCubes + 1);
    ASSERT_TRUE(clicked && rest);
    EXPECT_EQ(clicked->GetFaceCount(), 12u);
    EXPECT_EQ(rest->GetFaceCount(), 12u);
    // The second cube spans x 5 to 6, centre 5.5; the first has its centre at 0.5.
    EXPECT_GT(clicked->GetBoundBox().GetBoundBoxCenter().x, 4.0f); // the second cube
    EXPECT_LT(rest->GetBoundBox().GetBoundBoxCenter().x, 2.0f);
    EXPECT_TRUE(clicked->GetVisibleFlag());
    EXPECT_FALSE(rest->GetVisibleFlag());
    EXPECT_FALSE(other->GetVisibleFlag());
    EXPECT_FALSE(group->GetParameters().visible);
    // The source has no group, so its pieces must not create one.
    EXPECT_EQ(scene.groups.size(), groupsBefore);

    // One undo: the object is back, everything shown again, the tool still on.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), (std::vector<int>{kOther, kCubes, kGrouped}));
    // Compares pointers: undo must bring back the original object, not a copy.
    EXPECT_EQ(scene.GetGeometryObjectOfType(kCubes), cubes);
    EXPECT_EQ(cubes->GetFaceCount(), 24u);
    EXPECT_TRUE(cubes->GetVisibleFlag());
    EXPECT_TRUE(other->GetVisibleFlag());
    EXPECT_TRUE(group->GetParameters().visible);
    EXPECT_EQ(scene.GetToolMode(), 6);

    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(), (std::vector<int>{kOther, kCubes, kCubes + 1, kGrouped}));
    // Redo likewise reinstates the very piece the first split made.
    EXPECT_EQ(scene.GetGeometryObjectOfType(kCubes), clicked);
    EXPECT_FALSE(other->GetVisibleFlag());
}

TEST_F(SplitObject, APieceOfAGroupedObjectGetsANewGroup)
{
    GeometryObject* cubes = AddCubes(scene, kCubes, {Point(0, 0, 0), Point(5, 0, 0), Point(0, 5, 0)});
    ASSERT_NE(cubes, nullptr);
    cubes->AccessParameters().groupId = 1;
    // Face 0 belongs to the first cube. The other two cubes don't touch each other, yet they stay
    // together as one rest object of 24 faces.
    scene.SplitObject(PickFace(kCubes, 0));
    ASSERT_EQ(scene.groups.size(), 2u);
    // The fixture's group was there first, so the last entry is the one made by the split.
    GeometryGroup* made = scene.groups.back();
    GeometryObject* clicked = scene.GetGeometryObjectOfType(kCubes);
    GeometryObject* rest = scene.GetGeometryObjectOfType(kCubes + 1);
    ASSERT_TRUE(clicked && rest);
    EXPECT_EQ(rest->GetFaceCount(), 24u);
    EXPECT_EQ(rest->GetGroupId(), made->GetId());
    // The clicked piece stays in the source's group, which alone is shown again.
    EXPECT_EQ(clicked->GetGroupId(), 1);
    EXPECT_TRUE(group->GetParameters().visible);
    EXPECT_FALSE(other->GetVisibleFlag());

    HistoryManager::Instance().Undo();
    // Undo has to remove the added group along with the pieces.
    EXPECT_EQ(scene.groups.size(), 1u);
    EXPECT_EQ(scene.GetGeometryObjectOfType(kCubes), cubes);
    EXPECT_EQ(scene.GetGeometryObjectOfType(kCubes + 1), nullptr);
}

TEST_F(SplitObject, OnePieceOrNoObjectChangesNothingButTheToolMode)
{
    GeometryObject* cube = AddCubes(scene, kCubes, {Point(0, 0, 0)});
    ASSERT_NE(cube, nullptr);
    // The cube was added after the object with code 0x10001, while the comparisons below expect
    // ascending codes.
    scene.OrderObjectsByTypeCode();
    // Three picks that cannot split: a cube that is a single piece, a code no object has, and face
    // 99 of an object with 12 faces.
    for (const GeometryObjectPoint& point : {PickFace(kCubes, 3), PickFace(0x0777, 0), PickFace(kCubes, 99)}) {
        HistoryManager::Instance().Clear();
        // Each pass sets the mode again and starts with an empty history, so the count of 1 below
        // belongs to this pick alone.
        scene.GetParameters().toolMode = 6;
        scene.SplitObject(point);
        EXPECT_EQ(Codes(), (std::vector<int>{kOther, kCubes, kGrouped}));
        EXPECT_EQ(scene.GetGeometryObjectOfType(kCubes), cube);
        EXPECT_TRUE(cube->GetVisibleFlag());
        EXPECT_TRUE(other->GetVisibleFlag());
        EXPECT_EQ(scene.GetToolMode(), 0);
        // The scene record still goes onto the history; its undo brings the tool back.
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetToolMode(), 6);
    }
}

} // namespace
