// The scene's tool overlays: where their labels land on the screen, what each overlay
// draws for its points, and the occlusion legend's texts.
#include "geometry/overlayscene.h"
#include "geometry/placementfixture.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "math/geometryobjectpoint.h"
#include "zebris/zebris.h"

#include <QFont>
#include <QGuiApplication>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using OverlayTest::GLContext;
using OverlayTest::OverlayScene;

namespace {

class SceneOverlays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!gl.Make()) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
    }
    float FontSize() const { return float(QGuiApplication::font().pointSizeF()); }

    GLContext gl;
    OverlayScene scene;
};

// The label sits below its point by the marker's size (mode 1) or a small gap, 0.1 eye
// units nearer, and left by 0.01 eye units per character, under a perspective camera that
// turns, zooms and moves the model.
TEST_F(SceneOverlays, LabelLandsWhereTheAnalyticProjectionPutsIt)
{
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1.0, 1.0, -1.0, 1.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(0.0f, 0.0f, -20.0f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glScalef(1.5f, 1.5f, 1.5f);
    const Point p(1.0f, 2.0f, 3.0f);

    // Eye coordinates of p: scaled, turned about y, moved back.
    const double pi = 3.14159265358979323846;
    const double c = std::cos(30.0 * pi / 180.0), s = std::sin(30.0 * pi / 180.0);
    const double sx = 1.5 * p.x, sy = 1.5 * p.y, sz = 1.5 * p.z;
    const double ex = sx * c + sz * s, ey = sy, ez = -sx * s + sz * c - 20.0;

    const struct
    {
        const wchar_t* text;
        int mode;
    } cases[] = {{L"A", 1}, {L"0123456789", 1}, {L"A", 0}, {L"0123456789", 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << " length " << std::wcslen(k.text));
        scene.labels.clear();
        scene.Drawing().OGLRenderLabel(&p, k.text, 0x123456, k.mode, 0.0f);
        ASSERT_EQ(scene.labels.size(), 1u);
        const double down = k.mode == 1 ? 1.5 * 0.8 * std::sqrt(3.0) + 0.05 : 0.02;
        const double ax = ex - 0.01 * double(std::wcslen(k.text)), ay = ey - down, az = ez - 0.1;
        // The frustum maps eye (x, y, z) to device (x / -z, y / -z).
        EXPECT_NEAR(scene.labels[0].x, ax / -az, 1e-4);
        EXPECT_NEAR(scene.labels[0].y, ay / -az, 1e-4);
        EXPECT_EQ(scene.labels[0].text, k.text);
        EXPECT_EQ(scene.labels[0].colour, 0x123456);
    }
    // The model view is left as it was and the usual blending is back.
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(m[14], -20.0, 1e-9);
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(SceneOverlays, LabelFontFollowsTheApplicationFontAndItsScale)
{
    const Point p(0.0f, 0.0f, 0.0f);
    for (float scale : {0.0f, 2.0f, 0.5f})
        scene.Drawing().OGLRenderLabel(&p, L"x", 0, 0, scale);
    ASSERT_EQ(scene.labels.size(), 3u);
    EXPECT_FLOAT_EQ(scene.labels[0].size, FontSize());
    EXPECT_FLOAT_EQ(scene.labels[1].size, 2.0f * FontSize());
    EXPECT_FLOAT_EQ(scene.labels[2].size, 0.5f * FontSize());
    // No point, no label.
    scene.Drawing().OGLRenderLabel(nullptr, L"x", 0, 0, 0.0f);
    EXPECT_EQ(scene.labels.size(), 3u);
}

// The orientation points are drawn where their objects stand now; a point off every object
// where it was picked.
TEST_F(SceneOverlays, ToolPointsAreNumberedOrientationsInLightBlue)
{
    Mivo::Geometry::GeometryObject* model = PlacementTest::AddBox(scene, 0x100);
    model->SetMatrix(PlacementTest::Translation(10, 0, 0));
    GeometryObjectPoint onModel, free;
    onModel.point = Point(1, 0, 0);
    onModel.typeCode = 0x100;
    free.point = Point(5, 5, 5);
    free.typeCode = -1;
    scene.parameters.pickedPoints = {onModel, free};
    scene.Drawing().OGLRenderToolPoints(Mivo::Math::Matrix());
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"Orientation 1", L"Orientation 2"}));
    for (const auto& label : scene.labels) {
        EXPECT_EQ(label.colour, 0xFF4040);
        EXPECT_FLOAT_EQ(label.size, FontSize());
    }
    const auto points = scene.recorder.Of("tool point");
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(points[0].values.size(), 5u);
    EXPECT_NEAR(points[0].values[1], 11.0, 1e-5);
    EXPECT_EQ(points[1].values, (std::vector<double>{2, 5, 5, 5, 0.4}));
}

// Model points follow their objects and keep their numbers when one object is gone; the
// volume points are drawn where they are, in green.
TEST_F(SceneOverlays, RegistrationPointsKeepTheirNumbers)
{
    Mivo::Geometry::GeometryObject* model = PlacementTest::AddBox(scene, 0x100);
    model->SetMatrix(PlacementTest::Translation(10, 0, 0));
    GeometryObjectPoint a, gone, b;
    a.typeCode = b.typeCode = 0x100;
    gone.typeCode = 0x999;
    a.point = Point(1, 0, 0);
    b.point = Point(0, 2, 0);
    scene.parameters.registrationPoints = {a, gone, b};
    scene.Drawing().OGLRenderRegistrationModelPoints();
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"1", L"3"}));
    for (const auto& label : scene.labels)
        EXPECT_EQ(label.colour, 0xFF0000);
    const auto points = scene.recorder.Of("registration model point");
    ASSERT_EQ(points.size(), 2u);
    const Point placed = a.point.Transform(scene.Picking().GetGeometryObjectMatrix(0x100));
    EXPECT_NEAR(placed.x, 11.0f, 1e-4);
    EXPECT_EQ(points[0].values, (std::vector<double>{1, placed.x, placed.y, placed.z}));
    EXPECT_EQ(points[1].values[0], 3);
    EXPECT_EQ(scene.recorder.Count("registration model point lines"), 1u);

    scene.labels.clear();
    scene.parameters.registrationCounterparts = {Point(0, 0, 0), Point(3, 4, 5)};
    scene.Drawing().OGLRenderRegistrationVolumePoints();
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"1", L"2"}));
    for (const auto& label : scene.labels)
        EXPECT_EQ(label.colour, 0x00FF00);
    EXPECT_EQ(scene.recorder.Count("registration volume point"), 2u);

    // A single point has no line.
    scene.recorder.Clear();
    scene.parameters.registrationCounterparts.resize(1);
    scene.Drawing().OGLRenderRegistrationVolumePoints();
    EXPECT_EQ(scene.recorder.Count("registration volume point lines"), 0u);
    EXPECT_EQ(scene.recorder.Count("registration volume point"), 1u);
}

// One or two points show an endless cut as a strip; three or more the closed outline with
// its walls. "Front" and "Back" name the handles that two points already have.
TEST_F(SceneOverlays, CurveDrawsWhatItsPointCountAllows)
{
    const struct
    {
        std::vector<Point> points;
        std::vector<std::wstring> texts;
        size_t strips, outlines, centres;
    } cases[] = {
        {{Point(0, 0, 0)}, {L"1"}, 1, 0, 0},
        {{Point(-1, 0, 0), Point(1, 0, 0)}, {L"Front", L"Back", L"1", L"2"}, 1, 0, 1},
        {{Point(-1, 0, 0), Point(1, 0, 0), Point(0, 0, 2)}, {L"Front", L"Back", L"1", L"2", L"3"}, 0, 1, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.points.size() << " points");
        scene.labels.clear();
        scene.recorder.Clear();
        scene.parameters.viewLinePoints = k.points;
        scene.parameters.viewLinePoint = Point(0, 5, 0);
        scene.Drawing().OGLRenderCurve();
        EXPECT_EQ(scene.Texts(), k.texts);
        for (const auto& label : scene.labels)
            EXPECT_EQ(label.colour, 0xFF9048);
        EXPECT_EQ(scene.recorder.Count("curve strip"), k.strips);
        EXPECT_EQ(scene.recorder.Count("curve outline"), k.outlines);
        EXPECT_EQ(scene.recorder.Count("curve centre"), k.centres);
        EXPECT_EQ(scene.recorder.Count("curve point"), k.points.size());
    }
}

TEST_F(SceneOverlays, CurveStripRunsAlongTheCutFromItsMiddle)
{
    // Two points: 200 mm each way along the line of the points from their middle.
    scene.parameters.viewLinePoints = {Point(-1, 0, 0), Point(3, 0, 0)};
    scene.parameters.viewLinePoint = Point(0, 5, 0);
    scene.Drawing().OGLRenderCurve();
    // One point: across the cut vector and the scene's up direction.
    scene.parameters.viewLinePoints = {Point(2, 0, 0)};
    scene.Drawing().OGLRenderCurve();
    const auto strips = scene.recorder.Of("curve strip");
    ASSERT_EQ(strips.size(), 2u);
    const std::vector<double>& two = strips[0].values;
    EXPECT_NEAR(two[0], 1 - 200, 1e-3); // the middle moved towards the first point
    EXPECT_NEAR(two[3], 1 + 200, 1e-3);
    EXPECT_NEAR(two[7], 5, 1e-3);              // the far edge at the cut vector's tip
    EXPECT_NEAR(std::fabs(two[11]), 50, 1e-3); // the wall 50 deep across the strip
    const std::vector<double>& one = strips[1].values;
    EXPECT_NEAR(std::fabs(one[0] - 2), 200, 1e-3);
    EXPECT_NEAR(one[1], 0, 1e-3);
    EXPECT_NEAR(one[2], 0, 1e-3);
}

// While the curve is turned, the sector runs from the start angle in 5 degree chords,
// the last one ending at the current angle.
TEST_F(SceneOverlays, CurveRotationSectorEndsAtTheCurrentAngle)
{
    scene.parameters.viewLinePoints = {Point(-1, 0, 0), Point(1, 0, 0), Point(0, 0, 2)};
    scene.parameters.viewLinePoint = Point(0, 5, 0);
    scene.mouseState.curveRotationAxis = 32;
    scene.mouseState.curveStartAngle = 10.0f;
    scene.mouseState.curveCurrentAngle = 22.0f;
    scene.Drawing().OGLRenderCurve();
    EXPECT_EQ(scene.recorder.Count("curve sector"), 0u); // not turning
    scene.mouseState.curveRotating = 1;
    scene.Drawing().OGLRenderCurve();
    const auto sectors = scene.recorder.Of("curve sector");
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(sectors[0].values, (std::vector<double>{32, 10, 22, 3}));
}

TEST_F(SceneOverlays, ArticulatorShowsTheIncisalPointOnlyWithARecording)
{
    scene.Drawing().OGLRenderArticulator(Mivo::Math::Matrix());
    EXPECT_TRUE(scene.labels.empty()); // the panel is hidden

    scene.Articulator().articulatorShown = 1;
    scene.Drawing().OGLRenderArticulator(Mivo::Math::Matrix());
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"Right Condyle", L"Left Condyle"}));
    EXPECT_EQ(scene.recorder.Count("articulator marker"), 2u);
    for (const auto& label : scene.labels)
        EXPECT_EQ(label.colour, 0x00FFFF);

    scene.labels.clear();
    scene.recorder.Clear();
    scene.zebrisData = new Mivo::Zebris::Zebris();
    scene.Drawing().OGLRenderArticulator(Mivo::Math::Matrix());
    EXPECT_EQ(scene.Texts(),
              (std::vector<std::wstring>{L"Right Condyle", L"Left Condyle", L"Incisal Point"}));
    EXPECT_EQ(scene.recorder.Count("articulator marker"), 3u);
}

// The dragged point tells how far it went; the guidance lines fall from the condyles at
// their eminence angles.
TEST_F(SceneOverlays, ArticulatorDragAndGuidance)
{
    scene.Articulator().articulatorShown = 1;
    scene.parameters.rightCondylePoint = Point(45, 25, 36);
    scene.parameters.rightCondyleEminenceAngle = 30.0f;
    scene.mouseState.articulatorAccumulating = 1;
    scene.mouseState.dragIndex = 1;
    scene.mouseState.articulatorDragTotal = 1.234f;
    scene.Drawing().OGLRenderArticulator(Mivo::Math::Matrix());
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"Right Condyle", L"Left Condyle (1.23 mm)"}));
    const auto guidance = scene.recorder.Of("articulator guidance");
    ASSERT_EQ(guidance.size(), 2u);
    const double theta = 30.0 * 3.1415 / 180.0;
    EXPECT_NEAR(guidance[0].values[1], 45, 1e-4);
    EXPECT_NEAR(guidance[0].values[2], 25 - 20 * std::cos(theta), 1e-4);
    EXPECT_NEAR(guidance[0].values[3], 36 - 20 * std::sin(theta), 1e-4);
}

TEST_F(SceneOverlays, CuttingPlaneSlabNeedsItsFourCorners)
{
    scene.parameters.planePoints = {Point(0, 0, 0), Point(1, 0, 0)};
    scene.Drawing().OGLRenderCuttingPlane();
    EXPECT_EQ(scene.recorder.Count("cutting plane"), 0u);

    scene.parameters.planePoints.push_back(Point(0, 1, 0));
    scene.Drawing().OGLRenderCuttingPlane();
    EXPECT_EQ(scene.recorder.Count("cutting plane"), 1u);
    EXPECT_EQ(scene.recorder.Count("section slab"), 0u);

    for (const Point& corner : {Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)})
        scene.parameters.planePoints.push_back(corner);
    scene.parameters.planeValue1 = 2.0f;
    scene.parameters.planeValue2 = 3.0f;
    scene.Drawing().OGLRenderCuttingPlane();
    const auto slab = scene.recorder.Of("section slab");
    ASSERT_EQ(slab.size(), 1u);
    EXPECT_EQ(slab[0].values[0], 2.0);
    EXPECT_EQ(slab[0].values[1], 3.0);
    EXPECT_NEAR(std::fabs(slab[0].values[4]), 1.0, 1e-6); // across the plane z = 0
}

// Values between shown teeth: green above 0, red otherwise (0 included); pairs with a
// hidden tooth or a hidden group are left out.
TEST_F(SceneOverlays, PairValuesAreWrittenForShownPairsOnly)
{
    for (int code : {0x100, 0x200, 0x300})
        PlacementTest::AddBox(scene, code);
    auto& contacts = scene.parameters.interproximalContacts;
    contacts.contacts = {{Point(0, 0, 0), 0.0f}, {Point(1, 0, 0), 0.25f}, {Point(2, 0, 0), -0.3f}};
    contacts.contactsByPair = {
        {{0x100, 0x200}, 0}, {{0x200, 0x300}, 1}, {{0x100, 0x300}, 2}, {{0x100, 0x999}, 1}};

    scene.Drawing().OGLRenderPairValueLabels();
    EXPECT_TRUE(scene.labels.empty()); // the curves are not shown

    scene.curvesShown = 1;
    scene.setupCurvesShown = 1;
    scene.Drawing().OGLRenderPairValueLabels();
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"0.00", L"-0.30", L"0.25"}));
    ASSERT_EQ(scene.labels.size(), 3u);
    EXPECT_EQ(scene.labels[0].colour, 0x0000C0);
    EXPECT_EQ(scene.labels[1].colour, 0x0000C0);
    EXPECT_EQ(scene.labels[2].colour, 0x00C000);

    scene.labels.clear();
    scene.GetGeometryObjectOfType(0x300)->SetVisible(false, nullptr);
    scene.Drawing().OGLRenderPairValueLabels();
    EXPECT_EQ(scene.Texts(), (std::vector<std::wstring>{L"0.00"}));
}

TEST_F(SceneOverlays, OcclusionLegendWritesItsScaleInWhite)
{
    scene.Jobs().occlusionHistogram[0] = 40;
    scene.Drawing().OGLRenderOcclusionLegend(250, 20);
    ASSERT_EQ(scene.pixelLabels.size(), 4u);
    const struct
    {
        int x, y;
        const wchar_t* text;
    } expected[] = {{238, 7, L"-0,5 mm"}, {441, 7, L"1,5 mm"}, {275, 116, L"100"}, {280, 66, L"50"}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scene.pixelLabels[i].x, expected[i].x);
        EXPECT_EQ(scene.pixelLabels[i].y, expected[i].y);
        EXPECT_EQ(scene.pixelLabels[i].text, expected[i].text);
        EXPECT_EQ(scene.pixelLabels[i].colour, 0xFFFFFF);
        EXPECT_FLOAT_EQ(scene.pixelLabels[i].size, FontSize());
    }
    EXPECT_TRUE(scene.labels.empty());
}

} // namespace
