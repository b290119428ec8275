// Tooth frames: teeth placed through their brackets along the movement stage and the
// set-up steps, attachments riding on their teeth, axes and pivot points.
#include "brackets/bracketitems.h"
#include "placementfixture.h"

#include "brackets/bracket.h"
#include "geometry/sceneplacement.h"
#include "history/historyset.h"
#include "math/meshtopology.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

#include <cstring>

using namespace PlacementTest;
using Mivo::Brackets::Bracket;
using Mivo::Math::Vector;

namespace {

constexpr uint32_t kInitialId = 1;
constexpr uint32_t kSetupId = 2;

class ToothFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        // An "Initial position" arrangement that is not the active one, so each object's
        // initial matrix is its stored one.
        auto& record = scene.GetNamedMatricesRecord();
        record.names[kInitialId] = L"Initial position";
        record.names[kSetupId] = L"Set-up";
        record.initialId = kInitialId;
        record.activeId = kSetupId;
        scene.initialNamedMatrix = 1000;
        scene.finalNamedMatrix = 1000;
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    // A tooth box with a bracket on its labial face (y = 4) in the tooth's own frame.
    GeometryObject* AddTooth(int code, int index)
    {
        GeometryObject* tooth = AddBox(scene, code, Point(-3, -4, -5), Point(3, 4, 5));
        auto* bracket = new Bracket(&scene, index, 0);
        Mivo::Brackets::BracketSettings& s = bracket->GetSettings();
        s.RestoreMidPoint(0, Point(0.5f, 4.0f, 2.0f), true);
        s.RestoreMidPoint(1, Point(0.5f, 4.0f, -2.0f), true);
        s.SetMidPointsBuilt(true);
        Mivo::Math::GeometryObjectPoint t0;
        t0.point = Point(-3, 4, 0);
        Mivo::Math::GeometryObjectPoint t1;
        t1.point = Point(3, 4, 0);
        s.RestoreToothPoint(0, t0, true);
        s.RestoreToothPoint(1, t1, true);
        s.RestorePlanePoint(0, Point(-2, 4, 3), true);
        s.RestorePlanePoint(1, Point(1, 4, 4), true);
        s.RestorePlanePoint(2, Point(2, 4, -3), true);
        Mivo::Brackets::ItemsOf(scene).brackets[index] = bracket;
        return tooth;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

TEST_F(ToothFramesTest, StageRunsFromTheInitialMatrixToTheTransform)
{
    GeometryObject* jaw = AddBox(scene, 0x10000, Point(-30, -30, -5), Point(30, 30, 5));
    const Matrix j = Translation(0, -3, -8);
    jaw->SetMatrix(j);
    GeometryObject* tooth = AddTooth(0x12B00, 26); // lower canine 43
    const Matrix initial = Translation(1, 2, 3);
    Matrix a = Translation(4, -1, 2);
    a.RotateZ(24.0f);
    a.RotateX(-10.0f);
    Matrix c;
    c.Scale(1.0f, 1.1f, 1.0f);
    tooth->SetNamedMatrix(kInitialId, initial, nullptr);
    tooth->SetMatrix(a);
    tooth->GetParameters().scaleMatrix = c;

    scene.initialNamedMatrix = 0;
    ExpectMatrixNear(tooth->GetCurrentMatrix(), Product(Product(j, initial), c));
    scene.initialNamedMatrix = 1000;
    ExpectMatrixNear(tooth->GetCurrentMatrix(), Product(Product(j, a), c));

    // Halfway: mid point 0 halfway between its two places, half the turn.
    tooth->GetParameters().scaleMatrix = Matrix();
    scene.initialNamedMatrix = 500;
    const Matrix half = tooth->GetCurrentMatrix();
    const Point m0 = Mivo::Brackets::ItemsOf(scene).GetToothBracket(26)->GetMidPoint(0);
    const Point from = m0.Transform(Product(j, initial));
    const Point to = m0.Transform(Product(j, a));
    ExpectPointNear(m0.Transform(half), (from + to) * 0.5f, 1e-4f);
    Matrix inverseInitial = initial;
    ASSERT_TRUE(inverseInitial.Invert());
    Matrix jInverse = j;
    ASSERT_TRUE(jInverse.Invert());
    const double full = RotationAngle(Product(a, inverseInitial));
    const double halfAngle = RotationAngle(Product(Product(jInverse, half), inverseInitial));
    EXPECT_NEAR(halfAngle, full / 2.0, 1e-4);

    // The coordinate system takes separate stages for translation and rotation.
    const Matrix moveOnly = tooth->GetToothCoordinateSystem(1000, 0);
    ExpectPointNear(m0.Transform(moveOnly), to, 1e-3f);
    EXPECT_NEAR(RotationAngle(Product(Product(jInverse, moveOnly), inverseInitial)), 0.0, 1e-3);
    ExpectMatrixNear(tooth->GetToothCoordinateSystem(-1, -1), half, 1e-4);
}

TEST_F(ToothFramesTest, SetupStepsPickTheirOwnOrTheHighestPlacement)
{
    GeometryObject* tooth = AddTooth(0x0D00, 2); // upper canine 13
    const Matrix initial = Translation(1, 1, 1);
    tooth->SetNamedMatrix(kInitialId, initial, nullptr);
    tooth->SetMatrix(Translation(9, 9, 9));
    tooth->GetParameters().stepMatrices[0] = Translation(0, 0, 1);
    tooth->GetParameters().stepMatrices[5] = Translation(0, 0, 5);
    scene.Placement().alignerStepsOn = 1;

    struct Case
    {
        int common, upper, lower;
        float z; // of the origin's place; -1 for the transform (steps not used)
    };
    const Case cases[] = {
        {3, -1, -1, 5}, {0, -1, -1, 1}, {5, -1, -1, 5},
        {-1, 3, -1, 5}, {-1, -1, 0, 1}, // upper tooth, no upper step: -1 selects the initial matrix
        {-1, -1, -1, 9}};
    for (const Case& c : cases) {
        scene.Placement().commonAlignerStep = c.common;
        scene.Placement().upperAlignerStep = c.upper;
        scene.Placement().lowerAlignerStep = c.lower;
        const Point origin = Point(0, 0, 0).Transform(tooth->GetCurrentMatrix());
        EXPECT_FLOAT_EQ(origin.z, c.z) << c.common << " " << c.upper << " " << c.lower;
    }
    tooth->GetParameters().stepMatrices.clear();
    scene.Placement().commonAlignerStep = 3;
    ExpectMatrixNear(tooth->GetCurrentMatrix(), initial);
}

TEST_F(ToothFramesTest, ObjectsWithoutBracketsKeepTheirTransform)
{
    GeometryObject* jaw = AddBox(scene, 0x10000);
    jaw->SetMatrix(Translation(0, 0, -10));
    Matrix c;
    c.Scale(2.0f, 2.0f, 2.0f);
    // A lower clipped-teeth object moves with the lower jaw; the jaw and the upper objects
    // do not; no scale matrix in either case.
    GeometryObject* clipped = AddBox(scene, 0x10600);
    clipped->SetMatrix(Translation(1, 0, 0));
    clipped->GetParameters().scaleMatrix = c;
    ExpectMatrixNear(clipped->GetCurrentMatrix(), Translation(1, 0, -10));
    ExpectMatrixNear(jaw->GetCurrentMatrix(), Translation(0, 0, -10));
    GeometryObject* loose = AddBox(scene, 0x20);
    loose->SetMatrix(Translation(2, 0, 0));
    ExpectMatrixNear(loose->GetCurrentMatrix(), Translation(2, 0, 0));
    // A tooth without a bracket.
    GeometryObject* tooth = AddBox(scene, 0x0E00);
    tooth->SetMatrix(Translation(3, 0, 0));
    tooth->GetParameters().scaleMatrix = c;
    ExpectMatrixNear(tooth->GetCurrentMatrix(), Translation(3, 0, 0));
}

TEST_F(ToothFramesTest, AttachmentsRideOnTheirTooth)
{
    GeometryObject* tooth = AddTooth(0x0D00, 2);
    tooth->SetNamedMatrix(kInitialId, Matrix(), nullptr);
    Matrix a = Translation(2, 3, 4);
    a.RotateZ(15.0f);
    tooth->SetMatrix(a);
    GeometryObject* attachment = AddBox(scene, -33280, Point(-0.5f, -0.5f, -0.5f), Point(0.5f, 0.5f, 0.5f));
    attachment->MakeAttachment(-33280, tooth);
    const Matrix b = Translation(0, 4.5f, 0);
    Matrix c;
    c.Scale(1.0f, 1.5f, 1.0f);
    attachment->GetParameters().supportMatrix = b;
    attachment->GetParameters().scaleMatrix = c;

    // Kind 0: tooth x C x B.
    attachment->GetParameters().attachmentKind = 0;
    ExpectMatrixNear(attachment->GetCurrentMatrix(), Product(Product(tooth->GetCurrentMatrix(), c), b));
    ExpectMatrixNear(attachment->GetSupportMatrix(), tooth->GetCurrentMatrix());

    // Kind 1 without free movement: tooth x C x the appliance's base matrix.
    Bracket& appliance = attachment->GetParameters().appliance;
    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = Point(i == 1 ? 1.0f : 0.0f, 4.0f + (i == 3 ? 1.0f : 0.0f), i == 2 ? 1.0f : 0.0f);
        appliance.GetSettings().SetBasePoint(static_cast<unsigned>(i), p);
    }
    appliance.SetFreeMovementAllowed(false);
    attachment->GetParameters().attachmentKind = 1;
    const Matrix expected = Product(Product(tooth->GetCurrentMatrix(), c), appliance.GetBaseMatrix());
    ExpectMatrixNear(attachment->GetCurrentMatrix(), expected);
    appliance.SetFreeMovementAllowed(true);
    ExpectMatrixNear(attachment->GetCurrentMatrix(), Product(Product(tooth->GetCurrentMatrix(), c), b));

    // The attachment's frame is its tooth's.
    tooth->CalculateAxes();
    attachment->CalculateAxes();
    ExpectPointNear(attachment->GetAxialAxis(), tooth->GetAxialAxis());
    attachment->axialAxis = Vector(0, 0, 0);
    attachment->CopyToothFrame();
    ExpectPointNear(attachment->GetAxialAxis(), tooth->GetAxialAxis());
    ExpectPointNear(attachment->GetManipulatorPivot(), tooth->GetManipulatorPivot());
}

TEST_F(ToothFramesTest, AxesAndPivotsFollowTheBracket)
{
    // A new object without tooth data.
    GeometryObject* loose = AddBox(scene, 0x30);
    loose->CalculateAxes();
    ExpectPointNear(loose->GetAxialAxis(), Point(0, 0, -20));
    ExpectPointNear(loose->GetSagittalAxis(), Point(-20, 0, 0));
    ExpectPointNear(loose->GetCoronalAxis(), Point(0, -20, 0));
    ExpectPointNear(loose->GetPivotPoint(), Point(0, 0, 0));

    // A tooth with a bracket: axial along mid point 0 - mid point 1, the centre point
    // 35 % of the way from mid point 0 towards mid point 1.
    GeometryObject* canine = AddTooth(0x0D00, 2);
    canine->SetNamedMatrix(kInitialId, Matrix(), nullptr);
    canine->CalculateAxes();
    ExpectPointNear(canine->GetAxialAxis(), Point(0, 0, 20));
    ExpectPointNear(canine->GetSagittalAxis(), Point(-20, 0, 0));
    ExpectPointNear(canine->GetParameters().centerPoints[0], Point(0.5f, 4.0f, 0.6f));

    // A canine turns about a point 2 |p1 - p0| beyond plane point 1, away from mid point 1.
    const Bracket* bracket = Mivo::Brackets::ItemsOf(scene).GetToothBracket(2);
    const Point p0 = bracket->GetPlanePoint(0);
    const Point p1 = bracket->GetPlanePoint(1);
    const Point pivot = canine->GetPivotPoint();
    EXPECT_NEAR((pivot - p1).Length(), 2.0f * (p1 - p0).Length(), 1e-4f);
    Point away = p1 - bracket->GetMidPoint(1);
    away.Normalize();
    Point along = pivot - p1;
    along.Normalize();
    ExpectPointNear(along, away);

    // A premolar (24, index 11) takes the middle of plane points 1 and 2.
    GeometryObject* premolar = AddTooth(0x1800, 11);
    const Bracket* second = Mivo::Brackets::ItemsOf(scene).GetToothBracket(11);
    const Point m = (second->GetPlanePoint(1) + second->GetPlanePoint(2)) * 0.5f;
    EXPECT_NEAR((premolar->GetPivotPoint() - m).Length(), 2.0f * (p1 - p0).Length(), 1e-4f);

    // A tooth without its own bracket does not take tooth 11's (the map's "none" key).
    AddTooth(0x0B00, 0);
    GeometryObject* lateral = AddBox(scene, 0x0C00);
    lateral->CalculateAxes();
    ExpectPointNear(lateral->GetAxialAxis(), Point(0, 0, -20));
}

TEST_F(ToothFramesTest, SeatIndexOutsideTheToothLeavesTheSupportUnmoved)
{
    GeometryObject* tooth = AddTooth(0x0D00, 2);
    tooth->PrepareMeshTopology();
    ASSERT_NE(tooth->GetMeshTopology(), nullptr);
    GeometryObject* attachment = AddBox(scene, -33280, Point(-0.5f, -0.5f, -0.5f), Point(0.5f, 0.5f, 0.5f));
    attachment->MakeAttachment(-33280, tooth);
    tooth->CalculateAxes();

    for (int32_t seat : {1000, -3, 6}) {
        attachment->GetParameters().supportMatrix = Matrix();
        std::memcpy(&attachment->furtherPoints[4].x, &seat, sizeof(seat));
        const Point centre = attachment->GetCenter();
        attachment->RebuildAttachmentVectors();
        const Matrix b = attachment->GetParameters().supportMatrix;
        if (seat == 6) {
            const Point expected =
                tooth->GetMeshTopology()->MeshTopologyGetVertexPosition(6) - tooth->GetManipulatorPivot();
            ExpectPointNear(b.GetTranslation(), expected);
        } else {
            ExpectMatrixNear(b, Matrix());
            // The coordinate system then has no seat shift either.
            Matrix expected = tooth->GetCurrentMatrix();
            expected.Translate(attachment->furtherPoints[0].x, attachment->furtherPoints[0].y,
                               attachment->furtherPoints[0].z);
            ExpectMatrixNear(attachment->GetToothCoordinateSystem(-1, -1), expected);
        }
        ExpectPointNear(attachment->furtherPoints[1], centre + Point(20, 0, 0));
    }
}

} // namespace
