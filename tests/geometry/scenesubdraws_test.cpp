// The scene's sub-draws: which brackets, handles, bone curves, contours, measurements,
// pictures, manipulators and notes are drawn, checked through the draw recorder in a real
// OpenGL context.
#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketscenepart.h"
#include "brackets/motion.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/collectingdrawrecorder.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scene/scenemeshes.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenexray.h"
#include "geometry/vertex.h"
#include "images/internalimage.h"
#include "math/point.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::SceneDrawRecord;
using Mivo::Math::Point;

namespace {

// Copies the bytes of a float into an integer of the same size, as the picture values keep floats
// in integer slots. 4.0f becomes 0x40800000, where a conversion would give 4. The memcpy avoids
// reading the float through a pointer of another type.
int32_t FloatBits(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A scene with teeth in a current GL context; the recorder collects every decision.
class SceneSubDraws : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The surface must exist before the context can be made current on it, and the context
        // must be current before a test draws.
        surface.create();
        if (!context.create() || !context.makeCurrent(&surface)) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        scene = std::make_unique<TestUtil::SceneWithParts>(nullptr);
        // The scene keeps a plain pointer to the recorder, which TearDown takes back before the
        // scene goes.
        scene->Drawing().drawRecorder = &recorder;
        // Both jaws start visible, so tests that hide one can see the effect of that alone.
        scene->SetUpperLowerVisible(true, true);
    }

    void TearDown() override
    {
        // The scene is still null when SetUp stopped for lack of a context, because TearDown runs
        // after a skipped SetUp too.
        if (scene)
            scene->Drawing().drawRecorder = nullptr;
        // Destroyed while the context is still current, since OpenGL objects can only be deleted
        // then.
        scene.reset();
        context.doneCurrent();
    }

    // Builds a tooth with a small ellipsoid mesh and appends it to the given scene. The index
    // decides the type code and with it the jaw: the tests use 0 as an upper and 20 as a lower
    // tooth.
    GeometryObject* AddTooth(Geometry& into, int index)
    {
        auto* tooth = new GeometryObject(&into, false);
        tooth->SetTypeCode(Geometry::GetToothTypeCode(index));
        // EXPECT is used because the fatal ASSERT form returns without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_TRUE(TestSupport::FillEllipsoid(*tooth, Point(0, 0, 0), 3.0f, 2.5f, 4.0f, 4, 8));
        // Normals and bounding box are derived from the mesh, so both come after it has been
        // filled.
        tooth->CalculateNormals();
        tooth->UpdateBoundBox();
        into.AppendGeometryObject(tooth);
        return tooth;
    }

    // Puts the bracket into the slot of its tooth, whether or not that tooth exists in the scene.
    // With midPoints it also gets two mid points and the mark that they are built, which the
    // handles need.
    Bracket* AddBracket(int index, bool midPoints)
    {
        auto* bracket = new Bracket(scene.get(), index, 0);
        if (midPoints) {
            bracket->GetSettings().RestoreMidPoint(0, Point(1, 2, 3), true);
            bracket->GetSettings().RestoreMidPoint(1, Point(4, 5, 6), true);
            bracket->GetSettings().SetMidPointsBuilt(true);
        }
        Mivo::Brackets::PartOf(scene).brackets[index] = bracket;
        return bracket;
    }

    // Selects by type code, so the object must be in the scene with a code of its own to be found.
    void Select(const GeometryObject* object)
    {
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = object->GetType();
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
    CollectingDrawRecorder recorder;
    // Declared last and therefore destroyed first, before the recorder and the context it uses.
    std::unique_ptr<Geometry> scene;
};

TEST_F(SceneSubDraws, BracketsFollowTheBracketAndContourPanels)
{
    AddTooth(*scene, 0);
    AddTooth(*scene, 17);
    AddBracket(0, false);
    AddBracket(17, false);
    AddBracket(5, false); // no tooth object of its own
    // Tooth 17 has both an object and a bracket, so the highlight check below finds exactly one
    // active bracket among the drawn ones.
    scene->GetParameters().activeBracketTooth = 17;
    struct Case
    {
        // With the contour panel on, the shown flag decides, even when the ipa panel is on as
        // well: {true, true, false} draws nothing. With the ipa panel alone the flag is ignored.
        // Two is the most that can be drawn, because bracket 5 has no tooth.
        bool ipa, contour, shown;
        size_t drawn;
    } cases[] = {
        {false, false, true, 0}, {true, false, false, 2}, {false, true, true, 2},
        {true, true, false, 0},  {false, true, false, 0}, {true, true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ipa " << c.ipa << " contour " << c.contour << " shown " << c.shown);
        scene->ipaTabVisible = c.ipa;
        scene->Panels().contourTabVisible = c.contour;
        scene->bracketsShown = c.shown;
        // Records add up until cleared, so without this each case would also count the brackets of
        // the cases before it.
        recorder.Clear();
        Mivo::Brackets::PartOf(scene).DrawBrackets();
        const auto drawn = recorder.Of("Bracket");
        ASSERT_EQ(drawn.size(), c.drawn);
        for (const SceneDrawRecord& r : drawn)
            EXPECT_EQ(r.values[1], r.values[0] == 17 ? 1.0 : 0.0) << "only the active bracket is highlighted";
    }
    // A hidden tooth hides its bracket.
    scene->ipaTabVisible = 1;
    scene->Panels().contourTabVisible = 0;
    // Only the tooth object is hidden; its bracket stays in its slot, so the missing record comes
    // from the tooth's visibility.
    scene->GetToothObject(0)->SetVisible(false, nullptr);
    recorder.Clear();
    Mivo::Brackets::PartOf(scene).DrawBrackets();
    ASSERT_EQ(recorder.Count("Bracket"), 1u);
    EXPECT_EQ(recorder.Of("Bracket")[0].values[0], 17.0);
}

// Draws the same scene twice, first without and then with the motion panel, and checks the
// sequence of records: the bracket comes first, the appliance is inserted behind it and the picked
// point stays last.
TEST_F(SceneSubDraws, AppliancesDrawBracketsMotionsArchesAndPickedPointsInOrder)
{
    GeometryObject* tooth = AddTooth(*scene, 3);
    AddBracket(3, false);
    Mivo::Brackets::PartOf(scene).motions[3] = new Mivo::Brackets::Motion(scene.get(), 3, nullptr);
    scene->GetParameters().activeMotion = 3;
    // One picked point with its default face index is enough to produce a record for the last
    // place in the order.
    tooth->GetParameters().specialPoints.resize(1);
    Select(tooth);
    scene->ipaTabVisible = 1;
    scene->Drawing().OGLRenderAppliances();
    std::vector<std::string> order;
    for (const SceneDrawRecord& r : recorder.records)
        order.push_back(r.what);
    // Comparing the whole list catches a wrong order and also an unexpected extra draw.
    EXPECT_EQ(order, (std::vector<std::string>{"Bracket", "PickedPoint"}))
        << "no appliance without the motion panel";

    recorder.Clear();
    scene->motionTabVisible = 1;
    scene->Drawing().OGLRenderAppliances();
    ASSERT_EQ(recorder.Count("Appliance"), 1u);
    // The first value is the tooth index, the second is 1 because this motion is the active one.
    EXPECT_EQ(recorder.Of("Appliance")[0].values, (std::vector<double>{3, 1}));
    EXPECT_EQ(recorder.records[1].what, "Appliance");
    EXPECT_EQ(recorder.records.back().what, "PickedPoint");
}

TEST_F(SceneSubDraws, PickedPointsSitOnTheirFacesWithLinesForThree)
{
    GeometryObject* tooth = AddTooth(*scene, 4);
    // The expected positions are worked out from the same mesh that the drawing reads.
    const Mivo::Geometry::Face* faces = tooth->GetFaces();
    const Mivo::Geometry::Vertex* vertices = tooth->GetVertices();
    auto& picked = tooth->GetParameters().specialPoints;
    picked.resize(3);
    const uint32_t faceIndices[3] = {0, 5, 12};
    for (int i = 0; i < 3; ++i)
        picked[i].faceIndex = faceIndices[i];
    Select(tooth);

    scene->Drawing().OGLRenderSelectedObjectPoints();
    const auto points = recorder.Of("PickedPoint");
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Mivo::Geometry::Face& f = faces[faceIndices[i]];
        // The sphere belongs at the centroid, the mean of the three corners. The tooth has not
        // been moved, so mesh coordinates can be compared with the recorded ones directly.
        const Point centre =
            (vertices[f.a].position + vertices[f.b].position + vertices[f.c].position) * (1.0f / 3.0f);
        EXPECT_NEAR(points[i].values[1], centre.x, 1e-4);
        EXPECT_NEAR(points[i].values[2], centre.y, 1e-4);
        EXPECT_NEAR(points[i].values[3], centre.z, 1e-4);
        EXPECT_EQ(points[i].values[4], 0.5);
        // Red for the first two, pale red for the others.
        EXPECT_EQ(points[i].values[6], i < 2 ? 0.0 : 0.5);
    }
    const auto lines = recorder.Of("PickedPointLine");
    ASSERT_EQ(lines.size(), 3u);
    // Three picked points give three lines, two of length 20 and one of length 60.
    const double lengths[3] = {20, 20, 60};
    for (int i = 0; i < 3; ++i) {
        const auto& v = lines[i].values;
        // A line record holds its start in values 0 to 2 and its end in 3 to 5, so this is the
        // distance between the two ends.
        EXPECT_NEAR(std::sqrt((v[3] - v[0]) * (v[3] - v[0]) + (v[4] - v[1]) * (v[4] - v[1]) +
                              (v[5] - v[2]) * (v[5] - v[2])),
                    lengths[i], 1e-3);
    }

    // Two points: spheres only; a face index outside the mesh is left out.
    recorder.Clear();
    picked.resize(2);
    // Valid indices run from 0 to the count minus one, so this is the first one outside the mesh.
    // It leaves one sphere of two and must not be read as a face.
    picked[1].faceIndex = tooth->GetFaceCount();
    scene->Drawing().OGLRenderSelectedObjectPoints();
    EXPECT_EQ(recorder.Count("PickedPoint"), 1u);
    EXPECT_EQ(recorder.Count("PickedPointLine"), 0u);
}

TEST_F(SceneSubDraws, BracketHandlesOnlyWhileShiftIsHeld)
{
    GeometryObject* first = AddTooth(*scene, 0);
    AddTooth(*scene, 1);
    AddBracket(0, true);
    AddBracket(1, false); // mid points not built: no handles
    scene->ipaTabVisible = 1;
    // Outside the set-up panel this choice decides whose handles appear, and tooth 0 is the one
    // with built mid points.
    scene->GetParameters().activeBracketTooth = 0;

    scene->Picking().SetShiftPressed(false);
    scene->Drawing().OGLRenderBracketHandles();
    EXPECT_EQ(recorder.Count("BracketHandle"), 0u);

    scene->Picking().SetShiftPressed(true);
    scene->Drawing().OGLRenderBracketHandles();
    const auto handles = recorder.Of("BracketHandle");
    // One handle per mid point of the active bracket.
    ASSERT_EQ(handles.size(), 2u);
    // Identity scene and tooth matrices: the handles sit at the mid points, with the
    // marker's length 5, cone radius 0.3 and cone height 1.5.
    const double expected[2][3] = {{1, 2, 3}, {4, 5, 6}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(handles[i].values[0], i);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(handles[i].values[1 + k], expected[i][k], 1e-5);
        EXPECT_NEAR(handles[i].values[4], 5.0, 1e-6);
        EXPECT_NEAR(handles[i].values[5], 0.3, 1e-6);
        EXPECT_NEAR(handles[i].values[6], 1.5, 1e-6);
    }

    // In the set-up panel the selected tooth's bracket is the one.
    recorder.Clear();
    // The ipa panel is still on and tooth 0 is still the active bracket tooth, but now the
    // selection decides. Tooth 1 has no built mid points, so selecting it gives no handles.
    scene->setupTabVisible = 1;
    Select(scene->GetToothObject(1));
    scene->Drawing().OGLRenderBracketHandles();
    EXPECT_EQ(recorder.Count("BracketHandle"), 0u);
    Select(first);
    scene->Drawing().OGLRenderBracketHandles();
    EXPECT_EQ(recorder.Count("BracketHandle"), 2u);

    // Neither panel: nothing, Shift or not.
    recorder.Clear();
    scene->setupTabVisible = 0;
    scene->ipaTabVisible = 0;
    // Shift has been held since the second draw, so the missing panels are the only reason for the
    // empty result.
    scene->Drawing().OGLRenderBracketHandles();
    EXPECT_EQ(recorder.Count("BracketHandle"), 0u);
}

TEST_F(SceneSubDraws, BoneCurveSpheresTakeTheBoneThicknessOfUpperTeeth)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object is shared by the whole process, so the old thickness is kept and put
    // back at the end of the test.
    const float savedThickness = settings.GetBoneThickness();
    GeometryObject* upper = AddTooth(*scene, 0);
    GeometryObject* lower = AddTooth(*scene, 20);
    // The two lists differ in length, so the number of spheres tells which jaw's points were
    // drawn: two for the upper, three for the lower.
    scene->Placement().upperBonePoints = {Point(0, 0, 0), Point(10, 0, 0)};
    scene->Placement().lowerBonePoints = {Point(0, 0, -5), Point(10, 0, -5), Point(20, 0, -5)};
    scene->Panels().contourTabVisible = 1;
    scene->SetMovementRestriction(true);
    struct Case
    {
        // A thickness of zero or less falls back to a radius of 2.5, and a positive one becomes
        // the radius for an upper tooth. A lower tooth keeps 2.5 even with 3.25 set, and its
        // spheres have an alpha of 0.75 instead of 0.35.
        GeometryObject* selected;
        float thickness;
        size_t spheres;
        double radius, alpha;
    } cases[] = {
        {upper, 0.0f, 2, 2.5, 0.35},
        {upper, -1.0f, 2, 2.5, 0.35},
        {upper, 3.25f, 2, 3.25, 0.35},
        {lower, 3.25f, 3, 2.5, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thickness " << c.thickness << " upper " << (c.selected == upper));
        settings.SetBoneThickness(c.thickness);
        Select(c.selected);
        // The draw leaves GL_GREATER behind. Setting another function before each case ensures
        // that the value read afterwards comes from this draw and not from the previous one.
        glDepthFunc(GL_LESS);
        recorder.Clear();
        scene->Drawing().OGLRenderBoneCurvesAndArches();
        const auto spheres = recorder.Of("BoneSphere");
        ASSERT_EQ(spheres.size(), c.spheres);
        for (const SceneDrawRecord& r : spheres) {
            EXPECT_NEAR(r.values[3], c.radius, 1e-6);
            EXPECT_NEAR(r.values[7], c.alpha, 1e-6);
        }
        // The spheres show where the model hides them, and the depth test stays so.
        GLint depthFunction = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
        EXPECT_EQ(depthFunction, GL_GREATER);
    }
    // Without the restriction, or outside the contour panel, no spheres.
    settings.SetBoneThickness(0.0f);
    Select(upper);
    recorder.Clear();
    // The two draws share one cleared recorder: the first lacks only the restriction, the second
    // only the contour panel. A final count of zero therefore covers both.
    scene->SetMovementRestriction(false);
    scene->Drawing().OGLRenderBoneCurvesAndArches();
    scene->SetMovementRestriction(true);
    scene->Panels().contourTabVisible = 0;
    scene->Drawing().OGLRenderBoneCurvesAndArches();
    EXPECT_EQ(recorder.Count("BoneSphere"), 0u);
    settings.SetBoneThickness(savedThickness);
}

TEST_F(SceneSubDraws, ContourDrawsByStage)
{
    // One contour per jaw, with a single point each, so a count of 2 means that both jaws were
    // drawn and 1 that one was hidden.
    for (int tooth : {0, 20}) {
        auto* contour = new Mivo::Contours::ToothContour(scene.get(), tooth);
        Mivo::Math::GeometryObjectPoint p;
        p.typeCode = Geometry::GetToothTypeCode(tooth);
        contour->points.push_back(p);
        scene->toothContours[tooth] = contour;
    }
    // Only tooth 0 gets an object and a bracket, and it is also made the active tooth.
    AddTooth(*scene, 0);
    AddBracket(0, false);
    scene->setupTabVisible = 1;
    scene->GetParameters().activeTooth = 0;
    // Calls the three contour draws together on an empty recorder, so each count below belongs to
    // one stage.
    const auto run = [&] {
        recorder.Clear();
        Mivo::Contours::PartOf(scene).OGLRenderContourPoints();
        Mivo::Contours::PartOf(scene).OGLRenderActiveToothAxis();
        Mivo::Contours::PartOf(scene).OGLRenderToothContours();
    };
    struct Case
    {
        // Stage 1 draws nothing and stage 2 just the points. Stage 3 adds outlines, axes and the
        // handles of the active tooth, and stage 4 keeps outlines and two axes but drops points
        // and handles.
        int stage;
        size_t points, outlines, axes, handles;
    } cases[] = {{1, 0, 0, 0, 0}, {2, 2, 0, 0, 0}, {3, 2, 2, 3, 2}, {4, 0, 2, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        scene->GetParameters().segmentationStage = c.stage;
        run();
        EXPECT_EQ(recorder.Count("ContourPoints"), c.points);
        EXPECT_EQ(recorder.Count("ContourOutline"), c.outlines);
        EXPECT_EQ(recorder.Count("ContourAxis"), c.axes);
        EXPECT_EQ(recorder.Count("AxisHandle"), c.handles);
    }
    // A hidden jaw hides its contours; the active tooth's axis goes with the upper jaw.
    scene->GetParameters().segmentationStage = 3;
    // Tooth 0 lies in the upper jaw that is hidden here, so the contour of tooth 20 is the one
    // left in both counts.
    scene->SetUpperLowerVisible(false, true);
    run();
    EXPECT_EQ(recorder.Count("ContourPoints"), 1u);
    EXPECT_EQ(recorder.Count("ContourOutline"), 1u);
    EXPECT_EQ(recorder.Count("AxisHandle"), 0u);
    // Nothing outside the set-up panel.
    scene->SetUpperLowerVisible(true, true);
    scene->setupTabVisible = 0;
    run();
    EXPECT_TRUE(recorder.records.empty());
}

TEST_F(SceneSubDraws, MeasurementsByPanel)
{
    using namespace Mivo::Measurements;
    Measurement* overjet = new OverjetMeasurement(scene.get());
    Measurement* distance = new PointToPointMeasurement(scene.get());
    Measurement* overbite = new OverbiteMeasurement(scene.get());
    // The order in this list is the expected drawing order, and the positions in it are what the
    // selection refers to.
    Mivo::Measurements::ItemsOf(scene).measurements = {overjet, distance, overbite};
    scene->GetParameters().selectedMeasurement = 2;
    struct Case
    {
        // The analysis panel alone leaves out the point-to-point distance. As soon as the
        // measurements panel is on, all three are drawn, with or without the analysis panel.
        bool measurementsPanel, analysisPanel;
        std::vector<const void*> drawn;
    } cases[] = {
        {false, false, {}},
        {false, true, {overjet, overbite}},
        {true, false, {overjet, distance, overbite}},
        {true, true, {overjet, distance, overbite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "measurements " << c.measurementsPanel << " analysis " << c.analysisPanel);
        scene->measurementsTabVisible = c.measurementsPanel;
        scene->analysisTabVisible = c.analysisPanel;
        recorder.Clear();
        scene->Drawing().OGLRenderMeasurements();
        const auto drawn = recorder.Of("Measurement");
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Compares addresses, so both the choice of measurements and their order are checked.
            EXPECT_EQ(drawn[i].item, c.drawn[i]);
            // The selected position 2 counts in the full list. Under the analysis panel the
            // overbite is only the second one drawn, yet it must still be the highlighted one.
            EXPECT_EQ(drawn[i].values[1], drawn[i].item == overbite ? 1.0 : 0.0)
                << "highlighted at its position";
        }
    }
}

TEST_F(SceneSubDraws, PlanesInTheAnalysisPanelGoWithTheirJaw)
{
    using Mivo::Measurements::CustomPlane;
    auto* upperPlane = new CustomPlane(scene.get(), L"Upper", Point(0, 0, 0), 2);
    auto* lowerPlane = new CustomPlane(scene.get(), L"Lower", Point(0, 0, 0), 2);
    // Has neither projection flag and so belongs to no jaw: the analysis panel leaves it out even
    // while a jaw is visible.
    auto* other = new CustomPlane(scene.get(), L"Other", Point(0, 0, 0), 2);
    upperPlane->maxillaProjectionPlane = true;
    lowerPlane->mandibleProjectionPlane = true;
    Mivo::Measurements::ItemsOf(scene).planes = {upperPlane, lowerPlane, other};
    scene->analysisTabVisible = 1;
    scene->SetUpperLowerVisible(true, false);
    scene->Drawing().OGLRenderMeasurements();
    ASSERT_EQ(recorder.Count("Plane"), 1u);
    EXPECT_EQ(recorder.Of("Plane")[0].item, upperPlane);

    recorder.Clear();
    // The analysis panel stays on and the lower jaw hidden, so the rise from one plane to three
    // comes from this panel alone.
    scene->measurementsTabVisible = 1;
    scene->Drawing().OGLRenderMeasurements();
    EXPECT_EQ(recorder.Count("Plane"), 3u) << "the measurements panel shows every plane";
}

TEST_F(SceneSubDraws, ManipulatorNeedsAnOpenLockAndNoApplianceOrArchPanel)
{
    auto* jaw = new GeometryObject(scene.get(), false);
    jaw->SetTypeCode(0x10000); // the lower jaw model moves
    // The jaw needs a mesh before its bounding box can be updated, and both are in place before it
    // joins the scene.
    ASSERT_TRUE(TestSupport::FillEllipsoid(*jaw, Point(0, 0, 0), 20.0f, 20.0f, 10.0f, 4, 8));
    jaw->UpdateBoundBox();
    scene->AppendGeometryObject(jaw);
    Select(jaw);
    scene->GetParameters().moveEnabled = true;
    struct Case
    {
        // The first case is the plain one that draws; the others change one condition each. The
        // ipa panel, the arches panel and the lock suppress the manipulator, while the dragging
        // switch does not affect whether it appears.
        bool ipa, arches, switchOn, locked;
        size_t drawn;
    } cases[] = {
        {false, false, true, false, 1},  {true, false, true, false, 0}, {false, true, true, false, 0},
        {false, false, false, false, 1}, {false, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ipa " << c.ipa << " arches " << c.arches << " switch "
                                        << c.switchOn << " locked " << c.locked);
        scene->ipaTabVisible = c.ipa;
        scene->archesTabVisible = c.arches;
        scene->Placement().objectsMoveEnabled = c.switchOn;
        // A stored digest that neither the entered password nor this run opened.
        scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock] =
            c.locked ? "0123456789abcdef" : "";
        // Given a text that the lock's own copy does not hold, because a match between those two
        // would open the lock as well.
        scene->lockTexts[Mivo::Geometry::SceneLocks::kSharedUnlockDigest] = "fedcba9876543210";
        ASSERT_EQ(scene->Locks().IsObjectMovementsLockOpen(), c.locked);
        recorder.Clear();
        scene->Drawing().OGLRenderTransformManipulator(true, false);
        EXPECT_EQ(recorder.Count("Manipulator"), c.drawn);
    }
    // With the transform tool and a dragging switch on, an object that moves freely gets its
    // own manipulator; without a switch it keeps the scene's, whose handles the hit tests grab.
    scene->ipaTabVisible = 0;
    scene->archesTabVisible = 0;
    // The last case of the table left the lock set, which would suppress the manipulator in the
    // loop below.
    scene->lockTexts[Mivo::Geometry::SceneLocks::kObjectMovementsLock].clear();
    scene->EnableTransformTool(true);
    for (uint8_t switchOn : {1, 0}) {
        scene->Placement().objectsMoveEnabled = switchOn;
        recorder.Clear();
        scene->Drawing().OGLRenderTransformManipulator(true, false);
        ASSERT_EQ(recorder.Count("Manipulator"), 1u);
        // One manipulator is drawn either way. The first value tells which: 0 for the object's
        // own, 1 for the scene's.
        EXPECT_EQ(recorder.Of("Manipulator")[0].values[0], switchOn ? 0.0 : 1.0);
    }
}

TEST_F(SceneSubDraws, RegionNotesOnlyWithTheNotesPanel)
{
    // Inserted in the order 7, 2 but expected as 2, 7 below, so the notes are drawn by ascending
    // key and not by insertion.
    for (uint8_t key : {7, 2}) {
        auto* note = new Mivo::Studies::RegionNote(scene.get());
        note->text = L"note";
        scene->GetRegionNotes()[key] = note;
    }
    // Without the panel the notes exist and are still not drawn. The two numbers are passed
    // through to each record.
    Mivo::Studies::DrawRegionNotes(*scene, 500, 400);
    EXPECT_EQ(recorder.Count("RegionNote"), 0u);
    scene->notesTabVisible = 1;
    Mivo::Studies::DrawRegionNotes(*scene, 500, 400);
    const auto notes = recorder.Of("RegionNote");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].values, (std::vector<double>{2, 500, 400}));
    EXPECT_EQ(notes[1].values[0], 7.0);
}

// Pictures need a study: the scene takes them from the study's picture list.
class SceneSubDrawPictures : public SceneSubDraws
{
protected:
    void SetUp() override
    {
        SceneSubDraws::SetUp();
        // A skip in the base SetUp ends only that call. Without this check the code below would go
        // on with no OpenGL context.
        if (IsSkipped())
            return;
        study = std::make_unique<Mivo::Studies::Study>(true);
        pictureScene = study->GetActiveGeometry();
        ASSERT_NE(pictureScene, nullptr);
        // The same recorder serves both the base scene and this one; the tests draw through this
        // one.
        pictureScene->Drawing().drawRecorder = &recorder;
        // Two white 64 by 64 pictures, at positions 0 and 1 of the list. White makes the darkening
        // towards the outline easy to detect.
        for (int i = 0; i < 2; ++i) {
            auto* picture = new Mivo::Images::InternalImage(-1);
            QImage source(64, 64, QImage::Format_RGB32);
            source.fill(Qt::white);
            ASSERT_TRUE(picture->LoadFromFile(source, L"Picture", L""));
            pictureScene->internalImages.push_back(picture);
        }
    }

    void TearDown() override
    {
        // Null when SetUp was skipped. Otherwise the recorder is detached before the study takes
        // its scene down.
        if (pictureScene)
            pictureScene->Drawing().drawRecorder = nullptr;
        // Must come before the base TearDown, which gives up the context that the textures need
        // for their deletion.
        study.reset();
        SceneSubDraws::TearDown();
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    // Belongs to the study and is valid only until the study is reset.
    Geometry* pictureScene = nullptr;
};

// Checks three things in turn: the values handed to the draw, the texels of the texture built for
// it, and when that texture is built again.
TEST_F(SceneSubDrawPictures, SetupPictureAlphaIsInTheImageAndTheColourAlphaClamps)
{
    Geometry& s = *pictureScene;
    s.Panels().contourTabVisible = 1;
    auto& p = s.GetParameters();
    p.secondPictureIndex = 1;
    // This field carries the picture's transparency here, in percent: 50 gives half opaque texels
    // and also reaches the colour alpha unscaled.
    p.pictureCount = 50;
    // The first value reaches the draw as it is. The third is shifted, so the stored -10 arrives
    // as 20.
    p.pictureValues1[0] = FloatBits(4.0f);
    p.pictureValues1[2] = FloatBits(-10.0f);
    // The outline: the middle half of the picture.
    s.internalImages[1]->SetPoints({QPointF(16, 16), QPointF(48, 16), QPointF(48, 48), QPointF(16, 48)});
    s.Drawing().OGLRenderSetupPicture();

    const auto drawn = recorder.Of("SetupPicture");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].values[0], 4.0);
    EXPECT_EQ(drawn[0].values[2], 20.0) << "third value raised by 30";
    EXPECT_EQ(drawn[0].values[5], 50.0) << "the alpha given as colour";
    EXPECT_EQ(drawn[0].values[6], 1.0) << "which OpenGL clamps to 1";

    // The transparency is in the texture: half opaque outside the outline, clear inside.
    const GLuint texture = s.Drawing().subDrawState.setupPictureTexture.GetTexture(0, 0);
    ASSERT_NE(texture, 0u);
    // Four bytes for each texel of a 256 by 256 texture. The read-back below fills the whole
    // level, so a smaller buffer would be overrun.
    std::vector<uint8_t> texels(256 * 256 * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Rows are 256 texels wide and alpha is the fourth byte: for (4, 4) the offset is (4 * 256 +
    // 4) * 4 + 3 = 4115.
    const auto alphaAt = [&](int x, int y) { return int(texels[(size_t(y) * 256 + x) * 4 + 3]); };
    // Half of 255 is 127.5. The point lies outside the outline, which starts at 16.
    EXPECT_NEAR(alphaAt(4, 4), 127, 2);
    // Inside the outline: clear at the middle, black and half opaque at the rim.
    EXPECT_LE(alphaAt(32, 32), 10);
    // One texel inside the left edge of the outline at 16, where the fade towards the clear middle
    // has barely begun; hence a value slightly below 127 with a wider tolerance.
    EXPECT_NEAR(alphaAt(17, 32), 120, 8);
    EXPECT_LE(int(texels[(size_t(32) * 256 + 17) * 4]), 10) << "black towards the rim";
    // The 64 by 64 picture fills only a corner of the texture, and the rest stays fully
    // transparent.
    EXPECT_EQ(alphaAt(100, 100), 0) << "outside the picture";

    // Not built again while nothing changed; a new transparency builds it again.
    recorder.Clear();
    s.Drawing().OGLRenderSetupPicture();
    EXPECT_EQ(recorder.Count("SetupPictureLoad"), 0u);
    // The transparency is part of the texels, so changing it forces exactly one rebuild.
    p.pictureCount = 100;
    s.Drawing().OGLRenderSetupPicture();
    EXPECT_EQ(recorder.Count("SetupPictureLoad"), 1u);
    // Outside the contour panel nothing is drawn.
    recorder.Clear();
    s.Panels().contourTabVisible = 0;
    s.Drawing().OGLRenderSetupPicture();
    EXPECT_TRUE(recorder.records.empty());
}

// Shows which pictures appear, and where, for each panel, and then that their textures are loaded
// once and again only after being marked as changed.
TEST_F(SceneSubDrawPictures, ScenePicturesByPanel)
{
    Geometry& s = *pictureScene;
    auto& p = s.GetParameters();
    p.xRayIndex = 0;
    p.secondPictureIndex = 1;
    p.frontXRayImagePositionX = 1.0f;
    p.frontXRayImagePositionY = 2.0f;
    p.frontXRayImagePositionZ = 3.0f;
    // Moves the second picture: the stored 70 gives the height 20 in the articulator case.
    p.pictureValues1[2] = FloatBits(70.0f);
    struct Case
    {
        // The articulator shows both pictures, the first at its front position (1, 2, 3). The
        // cephalometry panel shows only the first, at the origin, and ignores that position.
        bool articulator, cephalometry;
        // Three plane points suppress both pictures, even with the articulator shown.
        size_t planePoints;
        std::vector<std::vector<double>> drawn; // which, x, y, z
    } cases[] = {
        {false, false, 0, {}},
        {true, false, 0, {{0, 1, 2, 3}, {1, 0, 0, 20}}},
        {false, true, 0, {{0, 0, 0, 0}}},
        {true, false, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "articulator " << c.articulator << " cephalometry "
                                        << c.cephalometry << " plane points " << c.planePoints);
        s.Articulator().articulatorShown = c.articulator;
        s.cephalometryTabVisible = c.cephalometry;
        // Replaces the old content, so a case with 0 also removes the points of an earlier one.
        p.planePoints.assign(c.planePoints, Point(0, 0, 0));
        recorder.Clear();
        s.Drawing().OGLRenderScenePictures();
        const auto drawn = recorder.Of("ScenePicture");
        ASSERT_EQ(drawn.size(), c.drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(drawn[i].values[k], c.drawn[i][k], 1e-5);
    }
    // Loaded once; marked changed, both are loaded again.
    s.Articulator().articulatorShown = 1;
    s.cephalometryTabVisible = 0;
    // The last case left three plane points, which would keep the pictures from being drawn at
    // all.
    p.planePoints.clear();
    recorder.Clear();
    s.Drawing().OGLRenderScenePictures();
    // The cases above have already loaded both textures, so this draw has nothing to load.
    EXPECT_EQ(recorder.Count("ScenePictureLoad"), 0u);
    s.XRay().MarkPictureTexturesChanged();
    s.Drawing().OGLRenderScenePictures();
    EXPECT_EQ(recorder.Count("ScenePictureLoad"), 2u);
    // The draw resets the mark itself, so the next draw would not load the picture again.
    EXPECT_EQ(s.pictureTexturesDirty[0], 0);
}

} // namespace
