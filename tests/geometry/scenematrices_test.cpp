// The scene's matrices, boxes, tooth-map keys, manipulator and clip-plane computations.
#include "brackets/bracketitems.h"
#include "placementfixture.h"

#include "brackets/bracket.h"
#include "contours/toothcontour.h"
#include "geometry/geometrygroup.h"
#include "geometry/scenedrawingswitch.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/viewmodelsource.h"
#include "math/boundbox.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

using namespace PlacementTest;
using Mivo::Math::BoundBox;

namespace {

// The type code ties the point to an object: the scene looks the object up by this code and
// carries the point, given in the object's own coordinates, with that object's matrix.
Mivo::Math::GeometryObjectPoint ObjectPoint(const Point& p, int code)
{
    Mivo::Math::GeometryObjectPoint point;
    point.point = p;
    point.typeCode = code;
    return point;
}

// The history manager is a single instance shared by the whole process, so it is emptied before
// and after each test to keep entries of one scene from reaching the next.
class SceneMatricesTest : public ::testing::Test
{
protected:
    void SetUp() override { Mivo::History::HistoryManager::Instance().Clear(); }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // Replaces the scene matrix rather than adding to it, so a second call does not accumulate. A
    // positive angle takes +x towards +y: at 90 degrees (1, 2, 3) becomes (-2, 1, 3).
    void TurnScene(float degrees)
    {
        Matrix m;
        m.RotateZ(degrees);
        scene.GetParameters().sceneMatrix = m;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(SceneMatricesTest, ObjectMatricesUseTheFirstObjectAndTheSceneMatrix)
{
    TurnScene(90.0f);
    GeometryObject* first = AddBox(scene, 0x500);
    // Both objects carry the same code on purpose; a lookup by code must settle on the one added
    // first, so the move by (7, 7, 7) may not show up in any result.
    GeometryObject* second = AddBox(scene, 0x500);
    first->SetMatrix(Translation(1, 2, 3));
    second->SetMatrix(Translation(7, 7, 7));

    // -1 is the identity even under a turned scene matrix; so is a missing code.
    ExpectMatrixNear(scene.Picking().GetGeometryObjectMatrix(-1), Matrix());
    ExpectMatrixNear(scene.Placement().GetGeometryObjectSceneMatrix(-1), Matrix());
    ExpectMatrixNear(scene.Placement().GetGeometryObjectSceneMatrix(0x777), Matrix());

    // Product applies its right operand first: the object's own move, then the scene's turn. The
    // origin goes to (1, 2, 3) and from there to (-2, 1, 3), as the point check below expects.
    const Matrix expected = Product(scene.GetSceneMatrix(), Translation(1, 2, 3));
    ExpectMatrixNear(scene.Placement().GetGeometryObjectSceneMatrix(0x500), expected);
    ExpectMatrixNear(scene.Picking().GetGeometryObjectMatrix(0x500), expected);
    Point moved;
    ASSERT_TRUE(scene.Picking().TransformGeometryObjectPoint(ObjectPoint(Point(0, 0, 0), 0x500), &moved));
    ExpectPointNear(moved, Point(-2, 1, 3));

    // Starts at a value that is neither 0 nor 1, so a call that left the output unwritten would be
    // noticed.
    uint8_t visible = 7;
    scene.Placement().GetGeometryObjectMatrixAndVisibility(-1, &visible);
    EXPECT_EQ(visible, 1);
    scene.Placement().GetGeometryObjectMatrixAndVisibility(0x777, &visible);
    EXPECT_EQ(visible, 0);
    // Hiding the object changes only the reported flag; its matrix is still returned in full.
    first->GetParameters().visible = false;
    ExpectMatrixNear(scene.Placement().GetGeometryObjectMatrixAndVisibility(0x500, &visible), expected);
    EXPECT_EQ(visible, 0);
}

TEST_F(SceneMatricesTest, JawModelMatrixAndBaseRotationComeFromTheLowerJawOnly)
{
    // Code 0 has a matrix of its own here, yet both results stay the identity, which shows that
    // this object is not consulted.
    GeometryObject* upper = AddBox(scene, 0);
    upper->SetMatrix(Translation(5, 0, 0));
    ExpectMatrixNear(scene.Placement().GetJawModelMatrix(), Matrix());
    ExpectMatrixNear(scene.Placement().GetMandibleBaseRotation(), Matrix());

    // With no lower jaw model in the scene, this base object supplies the jaw matrix.
    GeometryObject* base = AddBox(scene, 0x10700);
    Matrix turned = Translation(0, 0, 4);
    turned.RotateX(30.0f);
    base->SetMatrix(turned);
    ExpectMatrixNear(scene.Placement().GetJawModelMatrix(), turned);
    // The base rotation leaves out the translation by 4 along z and keeps only the 30 degree turn.
    Matrix rotation;
    rotation.RotateX(30.0f);
    ExpectMatrixNear(scene.Placement().GetMandibleBaseRotation(), rotation);

    // The mandible matrix takes the lower jaw model, else its base; without either the
    // argument itself.
    const Matrix m = Translation(1, 1, 1);
    // The base's matrix acts first and the argument after it, so the argument works as an outer
    // frame.
    ExpectMatrixNear(scene.Placement().GetMandibleMatrix(m), Product(m, turned));
    // A second scene is needed because the fixture's scene already holds the base; this one has
    // just the code 0 object.
    TestUtil::SceneWithParts empty(nullptr);
    AddBox(empty, 0);
    ExpectMatrixNear(empty.Placement().GetMandibleMatrix(m), m);
}

TEST_F(SceneMatricesTest, TypeRangeBoxesCompareCodesUnsigned)
{
    AddBox(scene, 0x0B00, Point(0, 0, 0), Point(1, 1, 1));
    AddBox(scene, 0x10000, Point(10, 10, 10), Point(11, 11, 11));
    // As an unsigned number -28160 is 0xFFFF9200, which places it above every positive code
    // instead of below 0.
    AddBox(scene, -28160, Point(-20, -20, -20), Point(-19, -19, -19)); // an attachment
    GeometryObject* loose = AddBox(scene, -1, Point(50, 50, 50), Point(51, 51, 51));

    int count = -1;
    // Only 0x0B00 lies in 0 to 0xFFFF: 0x10000 is just past the end, and the two negative codes
    // are far above it when read as unsigned.
    BoundBox box = scene.Placement().GetBoundBoxOfTypeRange(0, 0xFFFF, &count);
    EXPECT_EQ(count, 1);
    ExpectPointNear(box.max, Point(1, 1, 1));

    // The upper bound is -2 as an int, so a signed comparison would find the range empty.
    // Unsigned, it takes in everything up to 0xFFFFFFFE and leaves out just -1, the loose object,
    // hence 3 and not 4.
    box = scene.Placement().GetBoundBoxOfTypeRange(0, static_cast<int>(0xFFFFFFFEu), &count);
    EXPECT_EQ(count, 3);
    ExpectPointNear(box.min, Point(-20, -20, -20));
    ExpectPointNear(box.max, Point(11, 11, 11));

    // A range without objects resets the count to 0 and gives a box collapsed at the origin, so
    // callers need the count to tell it from a real box there.
    box = scene.Placement().GetBoundBoxOfTypeRange(0x20000, 0x2FFFF, &count);
    EXPECT_EQ(count, 0);
    ExpectPointNear(box.min, Point(0, 0, 0));
    ExpectPointNear(box.max, Point(0, 0, 0));

    // Without pending replacements the pending box is the box of every typed object.
    const BoundBox all = scene.Placement().GetBoundBoxOfTypeRange(0, -2, nullptr);
    BoundBox pending = scene.Placement().GetBoundBoxOfPendingObjects();
    ExpectPointNear(pending.min, all.min);
    ExpectPointNear(pending.max, all.max);

    // One pending replacement brings every object in, code -1 too, and puts the
    // replacement's box in its object's place.
    GeometryObject replacement(&scene, false);
    MakeBox(&replacement, Point(0, 0, 0), Point(2, 2, 2));
    scene.GetGeometryObjects()[0]->pendingReplacement = &replacement;
    pending = scene.Placement().GetBoundBoxOfPendingObjects();
    ExpectPointNear(pending.max, Point(51, 51, 51));
    // The local box ignores object matrices: its largest x stays 51, where the moved object would
    // reach 151.
    loose->SetMatrix(Translation(100, 0, 0));
    EXPECT_NEAR(scene.Placement().GetLocalBoundBox().max.x, 51.0f, 1e-4f); // untransformed
    scene.GetGeometryObjects()[0]->pendingReplacement = nullptr;
}

TEST_F(SceneMatricesTest, ViewBoxesContainTheExactBoxAndSkipHiddenObjects)
{
    GeometryObject* a = AddBox(scene, 0x0B00, Point(0, 0, 0), Point(1, 2, 3));
    GeometryObject* b = AddBox(scene, 0x0C00, Point(5, 5, 5), Point(6, 6, 6));
    a->SetMatrix(Translation(1, 0, 0));
    // The turn by 30 degrees matters: boxes no longer line up with the view's axes, so a box taken
    // around a turned box can be larger than one taken around the vertices. Hence the checks below
    // ask for containment, not equality.
    Matrix view;
    view.RotateZ(30.0f);
    view.Scale(0.1f, 0.1f, 0.1f);

    int loose = 0;
    int exact = 0;
    const BoundBox outer = scene.Placement().GetViewBoundBoxOfTypeRange(0, -2, &loose, view);
    const BoundBox inner = scene.Placement().GetExactViewBoundBoxOfTypeRange(0, -2, &exact, view);
    EXPECT_EQ(loose, 2);
    EXPECT_EQ(exact, loose);
    EXPECT_LE(outer.min.x, inner.min.x);
    EXPECT_LE(outer.min.y, inner.min.y);
    EXPECT_GE(outer.max.x, inner.max.x);
    EXPECT_GE(outer.max.y, inner.max.y);

    // The exact box is the tight box of the carried vertices.
    Matrix full = Product(view, scene.Picking().GetGeometryObjectMatrix(0x0C00));
    const Point corner = Point(6, 6, 6).Transform(full);
    EXPECT_NEAR(inner.max.y, corner.y, 1e-5f);

    b->GetParameters().visible = false;
    scene.Placement().GetExactViewBoundBoxOfTypeRange(0, -2, &exact, view);
    EXPECT_EQ(exact, 1);

    // A member of an invisible group is left out as well.
    b->GetParameters().visible = true;
    // The object itself is made visible again first, so only the group can be what hides it.
    // Membership goes by number: the object's groupId has to match the id set on the group.
    auto* group = new Mivo::Geometry::GeometryGroup(&scene);
    group->SetId(3);
    scene.groups.push_back(group);
    b->GetParameters().groupId = 3;
    group->GetParameters().visible = false;
    scene.Placement().GetViewBoundBoxOfTypeRange(0, -2, &loose, view);
    EXPECT_EQ(loose, 1);
}

TEST_F(SceneMatricesTest, GroupTransformNeedsEveryMemberWithinATolerance)
{
    auto* group = new Mivo::Geometry::GeometryGroup(&scene);
    group->SetId(4);
    scene.groups.push_back(group);
    float angles[3] = {0, 0, 0};
    float shift[3] = {0, 0, 0};
    // A group without members and a null group both report failure instead of an identity
    // transform.
    EXPECT_FALSE(scene.Placement().GetGeometryGroupTransform(group, angles, shift)); // no members
    EXPECT_FALSE(scene.Placement().GetGeometryGroupTransform(nullptr, angles, shift));

    TurnScene(10.0f);
    Matrix together = Translation(3, 4, 5);
    together.RotateY(20.0f);
    for (int code : {0x0B00, 0x0C00, 0x0D00}) {
        GeometryObject* member = AddBox(scene, code);
        member->GetParameters().groupId = 4;
        member->SetMatrix(together);
    }
    // Its matrix differs from the members' by far; if it were counted, the common transform would
    // be refused.
    AddBox(scene, 0x0E00)->SetMatrix(Translation(50, 0, 0)); // not in the group
    ASSERT_TRUE(scene.Placement().GetGeometryGroupTransform(group, angles, shift));
    // The operands are the other way round from the object matrices above: here the scene matrix
    // acts first and the shared matrix second. As the scene matrix is a pure turn, the shift is
    // the shared matrix's own translation.
    const Matrix expected = Product(together, scene.GetSceneMatrix());
    EXPECT_NEAR(shift[0], expected[12], 1e-4);
    EXPECT_NEAR(shift[1], expected[13], 1e-4);
    Point expectedAngles;
    expected.GetRotationAngles(expectedAngles);
    EXPECT_NEAR(angles[2], expectedAngles.z, 1e-4);

    // A turn of 0.002 degrees of one member breaks the common transform; the outputs keep
    // the first member's values.
    Matrix turned = together;
    // 0.002 degrees is about 3.5e-5 radians, so the matrix entries move by no more than about that
    // much; the tolerance between members has to be finer.
    turned.RotateZ(0.002f);
    scene.GetGeometryObjectOfType(0x0D00)->SetMatrix(turned);
    // Left uninitialised, so the values compared below can only have been written by the failing
    // call.
    float a2[3];
    float t2[3];
    EXPECT_FALSE(scene.Placement().GetGeometryGroupTransform(group, a2, t2));
    EXPECT_NEAR(t2[0], shift[0], 1e-6);
    EXPECT_NEAR(a2[2], angles[2], 1e-6);

    float itemAngles[3];
    float itemShift[3];
    EXPECT_FALSE(scene.Placement().GetItemRotationAndTranslation(nullptr, itemAngles, itemShift));
    // A single object gets the same combination with the scene matrix as a group does, so the
    // group's expected matrix serves here too.
    ASSERT_TRUE(scene.Placement().GetItemRotationAndTranslation(scene.GetGeometryObjectOfType(0x0B00),
                                                                itemAngles, itemShift));
    EXPECT_NEAR(itemShift[2], expected[14], 1e-4);
}

TEST_F(SceneMatricesTest, ToothMapKeysTakeCodesAsTheyCome)
{
    struct Case
    {
        int code;
        int key;
    };
    // The low byte plays no part: 0x0BFF shares key 0 with 0x0B00. The rest is not one fixed
    // offset: 0x13 - 0x0B gives 8, but 0x16 - 0x0D gives 9, and for the larger codes 0x11F - 0x10F
    // gives 16 while 0x130 - 0x111 gives 31.
    const Case cases[] = {{0x0B00, 0},  {0x0BFF, 0},   {0x1300, 8},   {0x1600, 9},
                          {0x1C00, 15}, {0x11F00, 16}, {0x12E05, 29}, {0x13000, 31}};
    for (const Case& c : cases)
        EXPECT_EQ(Mivo::Geometry::ScenePlacement::GetToothMapKey(c.code), c.key) << std::hex << c.code;

    // 0 is the answer when no bracket is stored under the code's key, yet 0 is also a valid key,
    // that of 0x0B00. The index alone therefore does not prove that a bracket exists.
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).GetToothBracketIndexOfType(0x1600), 0); // nothing stored
    Mivo::Brackets::ItemsOf(scene).brackets[9] = new Mivo::Brackets::Bracket(&scene, 9, 0);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).GetToothBracketIndexOfType(0x1600), 9);
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).GetToothBracketIndexOfType(0x1300), 0); // key 8 is not stored
    EXPECT_EQ(Mivo::Brackets::ItemsOf(scene).GetBracketCount(), 1);

    EXPECT_EQ(scene.Placement().GetToothContourOfType(0x10000), nullptr);
    EXPECT_EQ(scene.Placement().GetToothContourIndexOfType(0x1600), 0);
}

TEST_F(SceneMatricesTest, ManipulatorAngleRunsOnceRoundBySide)
{
    // With no axis flag set there is nothing to turn about, and the angle is exactly 0 wherever
    // the pointer is.
    scene.Placement().manipulatorAxisFlags = 0;
    EXPECT_EQ(scene.Placement().GetManipulatorAngle(Matrix(), Point(1, 0, 0), Point(0, 0, 0)), 0.0f);

    // About Z: zero along +y, the sign side along +x.
    scene.Placement().manipulatorAxisFlags = 0x20;
    struct Case
    {
        float x, y, angle;
    };
    // The angle grows from +y towards +x, so it follows atan2(x, y) with negative results raised
    // by 360: (-1, 0) gives -90 and becomes 270.
    const Case cases[] = {{0, 1, 0}, {1, 1, 45}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {-1, 1, 315}};
    for (const Case& c : cases) {
        const float angle =
            scene.Placement().GetManipulatorAngle(Matrix(), Point(c.x, c.y, 0), Point(0, 0, 0));
        EXPECT_NEAR(angle, c.angle, 0.01f) << c.x << "," << c.y;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
    // Walks the full circle in 5 degree steps at a radius of 0.4. Angles up to 180 must belong to
    // the +x side; the small allowance on x is for i = 36, where sin(t) is 0 only up to rounding.
    for (int i = 0; i < 72; ++i) {
        const float t = i * 5.0f * 3.14159265f / 180.0f;
        const Point pointer(std::sin(t) * 0.4f, std::cos(t) * 0.4f, 0.0f);
        const float angle = scene.Placement().GetManipulatorAngle(Matrix(), pointer, Point(0, 0, 0));
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
        EXPECT_EQ(angle <= 180.0f, pointer.x >= -1e-6f) << i;
    }
}

TEST_F(SceneMatricesTest, AxisHandleHitsStopAtTheHandleEnd)
{
    const Point centre(0, 0, 0);
    Matrix view;
    view.RotateX(-30.0f); // Z projects onto the screen's y axis
    // The x handle points towards -x. A pointer 0.01 off its line still hits, and one 0.05 off
    // does not, so the catch distance lies between the two.
    EXPECT_EQ(scene.Placement().HitTestManipulatorAxis(centre, view, Point(-0.25f, 0.01f, 0), 0.5f), 1);
    EXPECT_EQ(scene.Placement().HitTestManipulatorAxis(centre, view, Point(-0.25f, 0.05f, 0), 0.5f), 0);
    EXPECT_EQ(scene.Placement().HitTestManipulatorAxis(centre, view, Point(-0.55f, 0.0f, 0), 0.5f),
              0); // beyond
    EXPECT_EQ(scene.Placement().HitTestManipulatorAxis(centre, view, Point(0.1f, 0.0f, 0), 0.5f),
              0); // behind
    // The pointer is a screen position, so only x and y of the projected handle end are used and
    // the depth is set to 0. Half of them is the middle of the handle as seen.
    const Point yEnd = Point(0, -0.5f, 0).Transform(view);
    EXPECT_EQ(
        scene.Placement().HitTestManipulatorAxis(centre, view, Point(yEnd.x * 0.5f, yEnd.y * 0.5f, 0), 0.5f),
        2);
    const Point zEnd = Point(0, 0, 0.5f).Transform(view);
    EXPECT_EQ(
        scene.Placement().HitTestManipulatorAxis(centre, view, Point(zEnd.x * 0.5f, zEnd.y * 0.5f, 0), 0.5f),
        4);
    // Turned by 30 degrees, the z handle of length 0.5 shows as 0.25 on the screen. The pointer at
    // 1.2 times that is 0.3 from the centre: less than 0.5, yet a miss, because the end is judged
    // on the projected handle.
    EXPECT_EQ(
        scene.Placement().HitTestManipulatorAxis(centre, view, Point(zEnd.x * 1.2f, zEnd.y * 1.2f, 0), 0.5f),
        0);
}

TEST_F(SceneMatricesTest, ClipPlaneChoiceRefusesComparedModelsWhileAPlaneIsPicked)
{
    EXPECT_TRUE(scene.Placement().SetClipPlanesForObject(0x20001));
    // Three points make a picked plane. They stay set for the rest of the test, so the later calls
    // differ only in the code and the segmentation stage.
    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    EXPECT_FALSE(scene.Placement().SetClipPlanesForObject(0x20001));
    EXPECT_TRUE(scene.Placement().SetClipPlanesForObject(0));
    EXPECT_TRUE(scene.Placement().SetClipPlanesForObject(-28160));
    scene.GetParameters().segmentationStage = 5;
    EXPECT_FALSE(scene.Placement().SetClipPlanesForObject(0));     // the jaw once its teeth are cut
    EXPECT_TRUE(scene.Placement().SetClipPlanesForObject(0x0B00)); // a tooth
    EXPECT_TRUE(scene.Placement().SetClipPlanesForObject(-28160)); // an attachment
}

TEST_F(SceneMatricesTest, SuperimpositionOfTwoPairsIsATranslationAndSceneTurnsUndo)
{
    AddBox(scene, 0x0B00)->SetMatrix(Translation(1, 0, 0));
    Mivo::Geometry::GeometryParameters& p = scene.GetParameters();
    // Points and counterparts pair up by index. In both lists the second lies 2 along x from the
    // first, so a shift alone brings the pairs together.
    p.registrationPoints = {ObjectPoint(Point(0, 0, 0), 0x0B00), ObjectPoint(Point(2, 0, 0), 0x0B00)};
    p.registrationCounterparts = {Point(10, 5, 0), Point(12, 5, 0)};
    // c1 = (2, 0, 0) after the object's move, c2 = (11, 5, 0).
    ExpectMatrixNear(scene.Placement().CalculateSuperimpositionMatrix(), Translation(9, 5, 0), 1e-4);

    TurnScene(90.0f);
    // Holds only while scene drawing is enabled; with it off the inverse rotation is the identity,
    // as the last test shows.
    ExpectMatrixNear(Product(scene.Placement().GetInverseSceneRotation(0), scene.GetSceneMatrix()), Matrix(),
                     1e-6);

    scene.Placement().xRayPictureCorners[0] = Point(0, 0, 0);
    scene.Placement().xRayPictureCorners[1] = Point(1, 0, 0);
    scene.Placement().xRayPictureCorners[2] = Point(0, 1, 0);
    // The three corners lie in the plane z = 0, so the normal runs along z with length 1. Its sign
    // is left open by taking the absolute value.
    const Mivo::Math::Vector n = scene.Placement().GetXRayImagePlaneNormal();
    EXPECT_NEAR(std::fabs(n.z), 1.0f, 1e-6f);
}

} // namespace

namespace {

class FixedViewModel : public Mivo::Geometry::ViewModelSource
{
public:
    explicit FixedViewModel(const Matrix& m) : own(m) {}
    Matrix GetOwnModelMatrix() const override { return own; }
    Matrix own;
};

} // namespace

TEST_F(SceneMatricesTest, ViewMatrixPutsTheSceneMatrixBeforeTheViewsOwn)
{
    TurnScene(90.0f);
    const FixedViewModel view(Translation(4, 5, 6));
    // The cast gives the null pointer a type for choosing the overload. Without a view the result
    // is the identity, not the scene matrix, although the scene is turned.
    ExpectMatrixNear(scene.GetViewMatrix(static_cast<const Mivo::Geometry::ViewModelSource*>(nullptr)), Matrix());
    ExpectMatrixNear(scene.GetViewMatrix(&view), Product(scene.GetSceneMatrix(), Translation(4, 5, 6)));
}

TEST_F(SceneMatricesTest, InverseSceneRotationIsTheIdentityWhileDrawingIsOff)
{
    TurnScene(90.0f);
    using Mivo::Geometry::SetSceneDrawingEnabled;
    // The drawing switch belongs to no scene and the fixture does not reset it, so its earlier
    // state is kept here and put back at the end for the tests that follow.
    const bool was = Mivo::Geometry::IsSceneDrawingEnabled();
    SetSceneDrawingEnabled(false);
    ExpectMatrixNear(scene.Placement().GetInverseSceneRotation(0), Matrix());
    SetSceneDrawingEnabled(true);
    Matrix undo;
    undo.RotateZ(-90.0f);
    ExpectMatrixNear(scene.Placement().GetInverseSceneRotation(0), undo);
    SetSceneDrawingEnabled(was);
}
