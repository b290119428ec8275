// Picking in the scene through an orthographic view: mesh points under the section and
// half filters, hidden attachment kinds, the drill-guide plane and the X-ray picture with
// its cephalometric actions.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/plane.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "utils/modifierkeysstate.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Cephalometry::CephalometryPoint;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

constexpr int kUpperJawCode = 0;
constexpr int kLowerJawCode = 0x10000;
constexpr int kTooth11 = 0x0B00;
constexpr int kTooth12 = 0x0C00;

GeometryObject* AddBoxObject(Geometry& scene, const Point& lo, const Point& hi, int code)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(8);
    for (int i = 0; i < 8; ++i)
        object->GetVertices()[i].position =
            Point((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    // Bottom, top, then the four sides.
    static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                          {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    object->CreateFaces(12);
    for (int i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    object->UpdateBoundBox();
    scene.AppendGeometryObject(object);
    return object;
}

// Looking down the z axis: 20 mm to a device unit across, a higher z nearer to the eye.
Matrix TopView()
{
    Matrix view;
    view.Scale(0.05f, 0.05f, -0.01f);
    return view;
}

class ScenePicking : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::Utils::GetModifierKeysState().control = false;
    }

    // The hit under the scene point (x, y) seen from above; nothing on a miss.
    std::optional<GeometryObjectPoint> PickAt(float x, float y, const Matrix& view = TopView())
    {
        const Point device = Point(x, y, 0.0f).Transform(view);
        GeometryObjectPoint hit;
        if (!scene.Picking().PickGeometryObjectPoint(device.x, device.y, view, &hit, 0, -2))
            return std::nullopt;
        return hit;
    }

    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

TEST_F(ScenePicking, ClickOverACubeGivesTheTopFacePointInEveryView)
{
    GeometryObject* cube = AddBoxObject(scene, Point(0, 0, 0), Point(10, 10, 10), kTooth11);
    Matrix tilted = TopView();
    tilted.RotateX(25.0f);
    tilted.RotateY(-15.0f);
    Matrix turned = TopView();
    turned.RotateZ(90.0f);
    for (const Matrix& view : {TopView(), tilted, turned}) {
        // The device point where the top-face point (3, 4, 10) appears.
        const Point device = Point(3, 4, 10).Transform(view);
        GeometryObjectPoint hit;
        ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(device.x, device.y, view, &hit, 0, -2));
        EXPECT_EQ(hit.typeCode, kTooth11);
        EXPECT_NEAR(hit.point.x, 3.0f, 1e-5);
        EXPECT_NEAR(hit.point.y, 4.0f, 1e-5);
        EXPECT_NEAR(hit.point.z, 10.0f, 1e-5);
        // The face of the top that holds (3, 4): corners 4, 5, 6.
        EXPECT_EQ(hit.faceIndex, 2u);
        const auto& face = cube->GetFaces()[hit.faceIndex];
        for (uint32_t corner : {face.a, face.b, face.c})
            EXPECT_EQ(cube->GetVertices()[corner].position.z, 10.0f);
    }
    EXPECT_FALSE(PickAt(15.0f, 4.0f)) << "beside the cube";
}

TEST_F(ScenePicking, SectionKeepsTheMiddleBandOfTheModelsHeight)
{
    // Models from z 0 to 20: the band runs from 6 to 14. The upper plane is placed with the
    // first object, the lower one with the lower jaw.
    AddBoxObject(scene, Point(0, 0, 16), Point(10, 10, 20), kUpperJawCode);
    GeometryObject* lower = AddBoxObject(scene, Point(0, 0, 0), Point(10, 10, 4), kLowerJawCode);
    AddBoxObject(scene, Point(20, 0, 8), Point(30, 10, 12), kTooth11);
    AddBoxObject(scene, Point(40, 0, 10), Point(50, 10, 18), kTooth12);

    struct Case
    {
        float x, y;
        bool section;
        std::optional<float> z;
    } cases[] = {
        {3, 4, false, 20.0f},       // the upper jaw's top
        {3, 4, true, std::nullopt}, // both jaws lie outside the band
        {23, 4, true, 12.0f},       // a tooth inside the band
        {43, 4, false, 18.0f},      // the top of the tall tooth
        {43, 4, true, 10.0f},       // its top lies above the band: its bottom is picked
    };
    for (const Case& c : cases) {
        scene.GetParameters().hideBases = c.section;
        const auto hit = PickAt(c.x, c.y);
        ASSERT_EQ(hit.has_value(), c.z.has_value()) << c.x << (c.section ? " section" : "");
        if (hit) {
            EXPECT_NEAR(hit->point.z, *c.z, 1e-5) << c.x << (c.section ? " section" : "");
        }
    }

    // The lower plane moves with the lower jaw: raised by 5 mm it lies at z 11.
    Matrix raised;
    raised.Translate(0.0f, 0.0f, 5.0f);
    lower->SetMatrix(raised);
    scene.GetParameters().hideBases = true;
    EXPECT_FALSE(PickAt(43, 4)) << "z 10 is below the raised band";
    ASSERT_TRUE(PickAt(23, 4));
    EXPECT_NEAR(PickAt(23, 4)->point.z, 12.0f, 1e-5);
}

TEST_F(ScenePicking, HalfSelectorKeepsOneSideOfXWithOrWithoutTheSection)
{
    // No lower jaw: the band has no placement and is left out, so the top at z 10 (the
    // models' very top) stays pickable while the section is on.
    AddBoxObject(scene, Point(-10, 0, 0), Point(10, 10, 10), kUpperJawCode);
    Matrix turned = TopView();
    turned.RotateZ(90.0f);
    struct Case
    {
        int half;
        float x;
        bool hit;
    } cases[] = {
        {0, -5, true}, {0, 5, true}, {1, -5, false}, {1, 5, true}, {2, -5, true}, {2, 5, false},
    };
    for (bool section : {false, true}) {
        scene.GetParameters().hideBases = section;
        for (const Case& c : cases) {
            scene.GetParameters().hiddenSide = c.half;
            for (const Matrix& view : {TopView(), turned}) {
                const auto hit = PickAt(c.x, 5.0f, view);
                ASSERT_EQ(hit.has_value(), c.hit) << "half " << c.half << " x " << c.x;
                if (hit) {
                    EXPECT_NEAR(hit->point.z, 10.0f, 1e-5);
                }
            }
            // The filter itself, asked with a device point of the turned view.
            const Point device = Point(c.x, 5.0f, 10.0f).Transform(turned);
            EXPECT_EQ(scene.Picking().IsPointPickable(device, turned), c.hit)
                << "half " << c.half << " x " << c.x;
        }
    }
}

TEST_F(ScenePicking, HiddenAttachmentKindLetsTheToothBePicked)
{
    AddBoxObject(scene, Point(0, 0, 0), Point(10, 10, 10), kTooth11);
    GeometryObject* attachment = AddBoxObject(scene, Point(2, 2, 10), Point(6, 6, 12), ~(kTooth11 * 10));
    attachment->GetParameters().attachment = true;
    auto& p = scene.GetParameters();
    struct Case
    {
        int kind;
        bool hideFirst, hideNegative, hideOther;
        int expected;
    } cases[] = {
        {2, false, false, false, ~(kTooth11 * 10)}, {2, false, true, false, kTooth11},
        {2, true, false, true, ~(kTooth11 * 10)}, // only its own kind's flag hides it
        {1, true, false, false, kTooth11},          {3, false, false, true, kTooth11},
        {3, true, true, false, ~(kTooth11 * 10)},
    };
    for (const Case& c : cases) {
        attachment->GetParameters().attachmentKind = c.kind;
        p.attachmentsDisabled = c.hideFirst;
        p.negativeAttachmentsDisabled = c.hideNegative;
        p.otherAttachmentsDisabled = c.hideOther;
        const auto hit = PickAt(3.0f, 4.0f);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->typeCode, c.expected) << "kind " << c.kind;
    }
}

TEST_F(ScenePicking, PanelsThatOwnTheClicksRefuseMeshPicks)
{
    AddBoxObject(scene, Point(0, 0, 0), Point(10, 10, 10), kTooth11);
    struct Case
    {
        uint8_t brackets, contour;
        bool hit;
    } cases[] = {{1, 0, true}, {0, 1, true}, {1, 1, false}};
    for (const Case& c : cases) {
        scene.bracketsShown = c.brackets;
        scene.Panels().contourTabVisible = c.contour;
        EXPECT_EQ(PickAt(3, 4).has_value(), c.hit) << int(c.brackets) << int(c.contour);
    }
}

TEST_F(ScenePicking, DrillGuidePointsLandOnThePlaneOfTheFirstThreeWhateverTheOffset)
{
    auto& guide = scene.GetParameters().drillGuideSettings;
    guide.points = {Point(0, 0, 5), Point(10, 0, 7), Point(0, 10, 6)};
    Mivo::Math::Plane plane;
    plane.SetPlaneFromPoints(guide.points[0], guide.points[1], guide.points[2]);
    scene.GetParameters().toolMode = 26;
    Matrix tilted = TopView();
    tilted.RotateX(20.0f);

    Point out;
    EXPECT_FALSE(scene.Picking().PickAdditionalPoint(0.1f, 0.1f, TopView(), &out))
        << "drill-guide panel hidden";
    scene.pointPickingFlag = 1;
    for (float offset : {0.0f, 1.0f, 2.5f, -3.0f}) {
        guide.offset = offset;
        for (const Matrix& view : {TopView(), tilted}) {
            for (const Point& device :
                 {Point(0.1f, 0.1f, 0), Point(-0.3f, 0.45f, 0), Point(0.7f, -0.2f, 0)}) {
                ASSERT_TRUE(scene.Picking().PickAdditionalPoint(device.x, device.y, view, &out));
                EXPECT_NEAR(plane.GetPlaneSignedDistance(out), 0.0, 1e-4) << "offset " << offset;
            }
        }
    }
    // Seen from above without offset the point is the one under the cursor.
    guide.offset = 0.0f;
    ASSERT_TRUE(scene.Picking().PickAdditionalPoint(0.25f, 0.25f, TopView(), &out));
    EXPECT_NEAR(out.x, 5.0f, 1e-4);
    EXPECT_NEAR(out.y, 5.0f, 1e-4);
    EXPECT_NEAR(out.z, 6.5f, 1e-4);
}

namespace {

// A study whose scene shows an X-ray picture of 100 x 100 mm with a tracing of three
// landmarks (by hand, constructed, by hand), looked at from the front (+x): device x is
// scene y, device y scene z, 50 mm to a device unit, centred on the picture.
class XRayPicking : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene = study.GetGeometry(0);
        ASSERT_NE(scene, nullptr);
        picture = new Mivo::Images::InternalImage(-1);
        scene->internalImages.push_back(picture);
        tracing = new Cephalometry(scene);
        for (int i = 0; i < 3; ++i) {
            auto* landmark = new CephalometryPoint;
            landmark->id = i;
            landmark->function = i == 1 ? 2 : 0;
            tracing->landmarks.push_back(landmark);
        }
        tracing->SetCurrentPointIndex(0);
        picture->SetCephalometry(tracing);
        scene->GetParameters().xRayIndex = 0;
        scene->cephalometryTabVisible = 1;
        // Kept in the picture's own plane y = 0, drawn turned into x = 0.
        scene->Placement().xRayPictureCorners[0] = Point(100, 0, 100);
        scene->Placement().xRayPictureCorners[1] = Point(0, 0, 100);
        scene->Placement().xRayPictureCorners[2] = Point(100, 0, 0);
        const double e[16] = {0, 0, -0.01, 0, 0.02, 0, 0, 0, 0, 0.02, 0, 0, -1, -1, 0, 1};
        view = Matrix(e);
        ASSERT_EQ(Mivo::Cephalometry::PartOf(scene).GetCephalometry(), tracing);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Mivo::Utils::GetModifierKeysState().control = false;
    }

    // A click at the picture point (y, z) in the tool mode.
    void ClickAt(float y, float z)
    {
        Point unused;
        EXPECT_FALSE(scene->Picking().PickAdditionalPoint(0.02f * y - 1.0f, 0.02f * z - 1.0f, view, &unused));
    }

    Mivo::Studies::Study study{true};
    Geometry* scene = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    Cephalometry* tracing = nullptr;
    Matrix view;
};

} // namespace

TEST_F(XRayPicking, PicturePointsInsideAndBeside)
{
    // Every point of the picture is hit, on the diagonal too; every point beside it misses.
    for (float y = 2.5f; y < 100.0f; y += 9.5f) {
        for (float z = 1.0f; z < 100.0f; z += 7.0f) {
            GeometryObjectPoint hit;
            ASSERT_TRUE(
                scene->Picking().PickXRayPicturePoint(0.02f * y - 1.0f, 0.02f * z - 1.0f, view, &hit, true))
                << y << " " << z;
            EXPECT_NEAR(hit.point.x, 0.0f, 1e-4);
            EXPECT_NEAR(hit.point.y, y, 1e-3);
            EXPECT_NEAR(hit.point.z, z, 1e-3);
            EXPECT_LT(hit.faceIndex, 4u);
        }
    }
    for (const Point& beside : {Point(0, 105, 50), Point(0, -3, 50), Point(0, 50, 101), Point(0, 120, 120)}) {
        GeometryObjectPoint hit;
        const float x = 0.02f * beside.y - 1.0f;
        const float y = 0.02f * beside.z - 1.0f;
        EXPECT_FALSE(scene->Picking().PickXRayPicturePoint(x, y, view, &hit, true))
            << beside.y << " " << beside.z;
        EXPECT_FALSE(scene->Picking().PickXRayPoint(x, y, view, &hit, false, false));
        // Without the bounds check the picture's plane answers.
        EXPECT_TRUE(scene->Picking().PickXRayPicturePoint(x, y, view, &hit, false));
    }
    // The scene matrix places the picture; hits come back in the picture's scene frame.
    scene->GetParameters().sceneMatrix.Translate(0.0f, 10.0f, 0.0f);
    GeometryObjectPoint moved;
    ASSERT_TRUE(scene->Picking().PickXRayPicturePoint(0.02f * 60.0f - 1.0f, 0.0f, view, &moved, true));
    EXPECT_NEAR(moved.point.y, 50.0f, 1e-3);
    EXPECT_FALSE(scene->Picking().PickXRayPicturePoint(0.02f * 5.0f - 1.0f, 0.0f, view, &moved, true));

    // Not shown without the cephalometry panel.
    scene->cephalometryTabVisible = 0;
    EXPECT_FALSE(scene->Picking().PickXRayPicturePoint(0.0f, 0.0f, view, &moved, true));
}

TEST_F(XRayPicking, ClickPlacesTheCurrentLandmarkAndStepsOnInOneUndoStep)
{
    scene->GetParameters().toolMode = 28;
    ClickAt(105.0f, 50.0f); // beside the picture
    EXPECT_FALSE(tracing->landmarks[0]->placed);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    ClickAt(30.0f, 70.0f);
    EXPECT_TRUE(tracing->landmarks[0]->placed);
    EXPECT_NEAR(tracing->landmarks[0]->position.y, 30.0f, 1e-3);
    EXPECT_NEAR(tracing->landmarks[0]->position.z, 70.0f, 1e-3);
    // The constructed landmark needs no click.
    EXPECT_TRUE(tracing->landmarks[1]->placed);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    ClickAt(60.0f, 20.0f);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 3) << "complete";
    ClickAt(10.0f, 10.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "a complete tracing takes no click";

    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 2);
    EXPECT_FALSE(tracing->landmarks[2]->placed);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 0);
    EXPECT_FALSE(tracing->landmarks[0]->placed);
    EXPECT_EQ(tracing->landmarks[0]->position, Point(0, 0, 0));
}

TEST_F(XRayPicking, ContourAndHelpLineModesTakeTheirPointsFromThePicture)
{
    scene->GetParameters().toolMode = 33;
    ClickAt(10, 10);
    ClickAt(20, 10);
    ASSERT_EQ(tracing->contours.size(), 1u);
    EXPECT_EQ(tracing->contours[0]->points.size(), 2u);
    // Control starts a new outline, which becomes current.
    Mivo::Utils::GetModifierKeysState().control = true;
    ClickAt(60, 60);
    Mivo::Utils::GetModifierKeysState().control = false;
    ClickAt(70, 60);
    ASSERT_EQ(tracing->contours.size(), 2u);
    EXPECT_EQ(tracing->contours[1]->points.size(), 2u);
    EXPECT_EQ(tracing->currentContourIndex, 1);

    // The element test makes the outline near the click current.
    GeometryObjectPoint hit;
    ASSERT_TRUE(
        scene->Picking().PickXRayPoint(0.02f * 20.5f - 1.0f, 0.02f * 10.0f - 1.0f, view, &hit, true, false));
    EXPECT_EQ(tracing->currentContourIndex, 0);
    EXPECT_EQ(tracing->contours[0]->points.size(), 2u) << "the element test adds no point";

    // Erasing takes out the point within half a millimetre, undoably.
    scene->GetParameters().toolMode = 34;
    ClickAt(20.3f, 10.0f);
    EXPECT_EQ(tracing->contours[0]->points.size(), 1u);
    ClickAt(60.0f, 61.0f); // a millimetre away: nothing
    EXPECT_EQ(tracing->contours[1]->points.size(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->contours[0]->points.size(), 2u);
    // Undoing the click that started the second outline takes the outline out again.
    HistoryManager::Instance().Undo(); // its second point
    HistoryManager::Instance().Undo(); // its first point and itself
    EXPECT_EQ(tracing->contours.size(), 1u);

    // Help lines: three clicks give one whole line and the first end of a second, current.
    scene->GetParameters().toolMode = 32;
    ClickAt(10, 90);
    ClickAt(90, 90);
    ClickAt(50, 50);
    ASSERT_EQ(tracing->helpLines.size(), 2u);
    EXPECT_TRUE(tracing->helpLines[0]->record.secondSet);
    EXPECT_NEAR(tracing->helpLines[0]->record.secondEnd.y, 90.0f, 1e-3);
    EXPECT_TRUE(tracing->helpLines[1]->record.firstSet);
    EXPECT_FALSE(tracing->helpLines[1]->record.secondSet);
    EXPECT_EQ(tracing->currentHelpLineIndex, 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tracing->helpLines.size(), 1u);
    EXPECT_EQ(tracing->currentHelpLineIndex, 0);
}

TEST_F(XRayPicking, ToothLandmarkTakesTheMeshPointWithoutUndoOrStep)
{
    AddBoxObject(*scene, Point(-10, 20, 20), Point(0, 40, 40), kTooth11);
    tracing->landmarks[0]->toothPoint = true;
    scene->GetParameters().toolMode = 35;
    // The front of the tooth (x = 0) under the picture point (30, 30).
    Point out;
    ASSERT_TRUE(scene->Picking().PickAdditionalPoint(0.02f * 30.0f - 1.0f, 0.02f * 30.0f - 1.0f, view, &out));
    const CephalometryPoint& landmark = *tracing->landmarks[0];
    EXPECT_TRUE(landmark.placed);
    EXPECT_EQ(landmark.pickedPoint.typeCode, kTooth11);
    EXPECT_NEAR(landmark.pickedPoint.point.y, 30.0f, 1e-4);
    EXPECT_NEAR(out.z, 30.0f, 1e-4);
    EXPECT_EQ(tracing->GetCurrentPointIndex(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Beside the tooth nothing is placed.
    tracing->landmarks[0]->placed = false;
    EXPECT_FALSE(scene->Picking().PickAdditionalPoint(0.02f * 80.0f - 1.0f, 0.0f, view, &out));
    EXPECT_FALSE(tracing->landmarks[0]->placed);
}

TEST_F(XRayPicking, LandmarkDragFollowsThePictureInOneUndoStep)
{
    scene->GetParameters().toolMode = 28;
    ClickAt(30.0f, 70.0f);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    scene->mouseState.dragKind = 9;
    scene->mouseState.dragIndex = 0;
    const auto device = [](float y, float z) { return Point(0.02f * y - 1.0f, 0.02f * z - 1.0f, 0.0f); };
    const auto drag = [&](float y, float z, bool first) {
        scene->Picking().DragAppliance(view, device(y, z), device(y, z), Mivo::Math::Vector(0, 0, 0), first);
    };

    drag(40.0f, 60.0f, true);
    drag(45.0f, 55.0f, false);
    drag(120.0f, 55.0f, false); // beside the picture: held where it is
    EXPECT_NEAR(tracing->landmarks[0]->position.y, 45.0f, 1e-3);
    EXPECT_NEAR(tracing->landmarks[0]->position.z, 55.0f, 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "the drag is one step";

    HistoryManager::Instance().Undo();
    EXPECT_NEAR(tracing->landmarks[0]->position.y, 30.0f, 1e-3);
    EXPECT_NEAR(tracing->landmarks[0]->position.z, 70.0f, 1e-3);

    // The tracing's own modes leave landmarks to their elements.
    scene->GetParameters().toolMode = 34;
    drag(80.0f, 80.0f, true);
    EXPECT_NEAR(tracing->landmarks[0]->position.y, 30.0f, 1e-3);
}
