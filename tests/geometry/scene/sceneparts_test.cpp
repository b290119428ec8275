// The scene's parts: every scene gets the subsystems' parts when it is made, and the scene
// asks its parts, in the order they were added, at each point where a part's items take
// part: the draw passes, the picks of tool modes, the presses on editable points, the
// point drags and the clearing of the scene.
#include "arches/archscenepart.h"
#include "brackets/bracketscenepart.h"
#include "cephalometry/cephalometryscenepart.h"
#include "contours/contourscenepart.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/placementfixture.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenefiles.h"
#include "geometry/scenemousestate.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "measurements/analyse.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/notescenepart.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::SceneElementGrab;
using Mivo::Geometry::ScenePart;
using Mivo::Geometry::ScenePass;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A tool mode, a drag kind and an edit point that no subsystem uses.
constexpr int kPartToolMode = 90;
constexpr int kPartDragKind = 91;
// A handle drag kind that no subsystem uses.
constexpr int kPartHandleKind = 92;

// Writes down what the scene asks of it; answers only for its own mode and kind.
class RecordingPart : public ScenePart
{
public:
    RecordingPart(Geometry& scene, std::vector<std::string>* log, bool* destroyed)
        : ScenePart(scene), log(log), destroyed(destroyed)
    {
    }
    ~RecordingPart() override { *destroyed = true; }

    void Draw(ScenePass pass) override
    {
        switch (pass) {
        case ScenePass::Measurements:
            log->push_back("draw measurements");
            break;
        case ScenePass::Analysis:
            log->push_back("draw analysis");
            break;
        case ScenePass::Appliances:
            log->push_back("draw appliances");
            break;
        case ScenePass::ApplianceHandles:
            log->push_back("draw appliance handles");
            break;
        case ScenePass::Wires:
            log->push_back("draw wires");
            break;
        case ScenePass::Curves:
            log->push_back("draw curves");
            break;
        }
    }
    bool HasHandles() const override { return handles; }
    bool PickHandle(float x, float, const Matrix&, Mivo::Geometry::SceneHandleHit* hit) override
    {
        log->push_back("pick handle");
        if (!handles || x < 0.0f)
            return false;
        *hit = {kPartHandleKind, 3, 4};
        return true;
    }
    bool DragHandle(const Matrix&, const Point& previous, const Point& current, const Mivo::Math::Vector&,
                    bool first, bool* repaint) override
    {
        if (scene.mouseState.dragKind != kPartHandleKind)
            return false;
        log->push_back("drag " + std::to_string(scene.mouseState.dragIndex) + " " +
                       std::to_string(scene.mouseState.dragAxis) + (first ? " first" : "") + " " +
                       std::to_string(int(current.x - previous.x)));
        *repaint = false;
        return true;
    }
    bool EndHandleDrag(int kind) override
    {
        if (kind != kPartHandleKind)
            return false;
        log->push_back("end drag");
        return true;
    }
    bool OwnsToolMode(int mode) const override { return mode == kPartToolMode; }
    bool IsToolModeReady(int) const override { return ready; }
    bool AddToolPoint(int mode, const GeometryObjectPoint& point) override
    {
        log->push_back("tool point " + std::to_string(mode));
        lastPoint = point;
        return true;
    }
    bool PickEditPoint(float, float, const Matrix&, bool begin, SceneElementGrab* grab) override
    {
        log->push_back(begin ? "press" : "hover");
        if (!grabs)
            return false;
        grab->kind = kPartDragKind;
        grab->listIndex = 4;
        grab->mapKey = 5;
        grab->pointIndex = 6;
        return true;
    }
    bool OwnsElementKind(int kind) const override { return kind == kPartDragKind; }
    bool SetElementPoint(const SceneElementGrab& element, const GeometryObjectPoint& point) override
    {
        log->push_back("set point " + std::to_string(element.listIndex) + " " +
                       std::to_string(element.mapKey) + " " + std::to_string(element.pointIndex));
        lastPoint = point;
        return true;
    }
    void Clear() override { log->push_back("clear"); }
    bool OwnsAdditionalPoint(int mode) const override { return places && mode == kPartToolMode; }
    bool PickAdditionalPoint(float x, float y, const Matrix&, Point* out) override
    {
        log->push_back("additional point");
        if (out)
            *out = Point(x, y, 5.0f);
        return x >= 0.0f;
    }

    std::vector<std::string>* log;
    bool* destroyed;
    bool ready = false;
    bool grabs = false;
    bool handles = false;
    bool places = false;
    GeometryObjectPoint lastPoint;
};

// A scene made without the subsystems' parts is the scene alone: it takes a jaw as File >
// Import does, picks on it, answers the parts' questions with nothing, clears and goes.
TEST(ScenePartRegistration, ASceneMadeWithoutPartsWorksAsTheSceneAlone)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene(nullptr);
        EXPECT_TRUE(scene.GetSceneParts().empty());
        EXPECT_EQ(Mivo::Measurements::ScenePartOf(scene), nullptr);
        EXPECT_EQ(Mivo::Implants::ScenePartOf(scene), nullptr);
        EXPECT_EQ(Mivo::Arches::ScenePartOf(scene), nullptr);
        EXPECT_EQ(Mivo::Brackets::ScenePartOf(scene), nullptr);
        EXPECT_EQ(Mivo::Contours::ScenePartOf(scene), nullptr);

        Mivo::Geometry::Importers::MeshImportSettings options;
        ASSERT_TRUE(scene.Files().ImportJawModel(TestUtil::DataPath("sample_upper_10k.stl").toStdWString(),
                                                 options, nullptr, true, false));
        ASSERT_EQ(scene.objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
        ASSERT_GT(jaw.GetFaceCount(), 0u);

        // A view straight down the z axis onto the middle of a face of the jaw: the pick
        // finds the jaw there.
        const Mivo::Geometry::Face& face = jaw.GetFaces()[jaw.GetFaceCount() / 2];
        const Point& a = jaw.GetVertices()[face.a].position;
        const Point& b = jaw.GetVertices()[face.b].position;
        const Point& c = jaw.GetVertices()[face.c].position;
        const Point aim = Point((a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f, (a.z + b.z + c.z) / 3.0f)
                              .Transform(jaw.GetCurrentMatrix());
        Matrix view;
        GeometryObjectPoint hit;
        ASSERT_TRUE(scene.Picking().PickGeometryObjectPoint(aim.x, aim.y, view, &hit, 0, -2));
        EXPECT_EQ(hit.typeCode, 0);

        // Without parts nothing keeps tooth appliances, strippings or wire placements.
        EXPECT_TRUE(Mivo::Geometry::GetToothAppliances(scene).empty());
        EXPECT_EQ(Mivo::Geometry::FindToothStripping(scene, 11, 0), 0.0f);
        EXPECT_TRUE(Mivo::Geometry::ConfirmSetupChange(scene));

        scene.Clear();
        EXPECT_TRUE(scene.objects.empty());
    }
    HistoryManager::Instance().Clear();
}

class SceneParts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene = std::make_unique<TestUtil::SceneWithParts>(nullptr);
        auto made = std::make_unique<RecordingPart>(*scene, &log, &destroyed);
        part = made.get();
        scene->AddScenePart(std::move(made));
    }
    void TearDown() override
    {
        scene.reset();
        HistoryManager::Instance().Clear();
    }

    std::unique_ptr<Geometry> scene;
    RecordingPart* part = nullptr;
    std::vector<std::string> log;
    bool destroyed = false;
};

} // namespace

// Every subsystem finds its own part in each new scene, never another scene's: the parts and
// the measurement records a scene starts with are made for it and bound to it.
TEST(ScenePartRegistration, EachNewSceneHasPartsAndMeasurementRecordsOfItsOwn)
{
    // The study's first model set and a scene it makes later.
    Mivo::Studies::Study study(true);
    ASSERT_EQ(study.GetGeometryCount(), 1);
    Geometry& first = *study.GetGeometry(0);
    const std::shared_ptr<Geometry> made = study.MakeScene();
    ASSERT_TRUE(made);
    Geometry& second = *made;
    for (Geometry* scene : {&first, &second}) {
        Geometry& other = scene == &first ? second : first;
        ASSERT_NE(Mivo::Measurements::ScenePartOf(*scene), nullptr);
        ASSERT_NE(Mivo::Implants::ScenePartOf(*scene), nullptr);
        ASSERT_NE(Mivo::Arches::ScenePartOf(*scene), nullptr);
        ASSERT_NE(Mivo::Brackets::ScenePartOf(*scene), nullptr);
        ASSERT_NE(Mivo::Contours::ScenePartOf(*scene), nullptr);
        // The contours' part comes last: a press tries the contour points after every other
        // part's edit points and handles.
        EXPECT_EQ(scene->GetSceneParts().back().get(), Mivo::Contours::ScenePartOf(*scene));
        EXPECT_NE(Mivo::Contours::ScenePartOf(*scene), Mivo::Contours::ScenePartOf(other));
        EXPECT_NE(Mivo::Measurements::ScenePartOf(*scene), Mivo::Measurements::ScenePartOf(other));
        EXPECT_NE(Mivo::Implants::ScenePartOf(*scene), Mivo::Implants::ScenePartOf(other));
        EXPECT_NE(Mivo::Arches::ScenePartOf(*scene), Mivo::Arches::ScenePartOf(other));
        EXPECT_NE(Mivo::Brackets::ScenePartOf(*scene), Mivo::Brackets::ScenePartOf(other));
        // Each part answers once: no subsystem registered twice.
        int measurementParts = 0;
        for (const auto& part : scene->GetSceneParts())
            measurementParts += dynamic_cast<Mivo::Measurements::MeasurementScenePart*>(part.get()) != nullptr;
        EXPECT_EQ(measurementParts, 1);
        int cephalometryParts = 0;
        for (const auto& part : scene->GetSceneParts())
            cephalometryParts += dynamic_cast<Mivo::Cephalometry::CephalometryScenePart*>(part.get()) != nullptr;
        EXPECT_EQ(cephalometryParts, 1);

        // The analyses a new scene offers are its own, the first one current.
        ASSERT_FALSE(Mivo::Measurements::PartOf(scene).GetAnalyses().empty());
        for (Mivo::Measurements::Analyse* analyse : Mivo::Measurements::PartOf(scene).GetAnalyses())
            EXPECT_EQ(analyse->GetGeometry(), scene);
        EXPECT_EQ(Mivo::Measurements::PartOf(scene).GetCurrentAnalyse(),
                  Mivo::Measurements::PartOf(scene).GetAnalyses().front());
        EXPECT_EQ(Mivo::Measurements::PartOf(scene).GetCurrentAnalyseIndex(), 0);
        ASSERT_NE(Mivo::Measurements::PartOf(scene).GetMeasurementRecord(), nullptr);
        ASSERT_NE(Mivo::Measurements::PartOf(scene).GetMacroRecord(), nullptr);
        EXPECT_NE(Mivo::Measurements::PartOf(scene).GetMeasurementRecord(),
                  Mivo::Measurements::PartOf(other).GetMeasurementRecord());
        EXPECT_NE(Mivo::Measurements::PartOf(scene).GetMacroRecord(),
                  Mivo::Measurements::PartOf(other).GetMacroRecord());
    }
}

TEST_F(SceneParts, DrawPassesReachEveryPartInItsPass)
{
    scene->Drawing().OGLRenderMeasurements();
    scene->Drawing().OGLRenderAnalysis();
    EXPECT_EQ(log, (std::vector<std::string>{"draw measurements", "draw analysis"}));
}

TEST_F(SceneParts, TheAppliancePassesReachEveryPartAroundTheScenesOwnDrawing)
{
    // The appliances, then the wires after the bone curves; the handles on their own.
    scene->Drawing().OGLRenderAppliances();
    scene->Drawing().OGLRenderBracketHandles();
    scene->Drawing().OGLRenderBoneCurvesAndArches();
    scene->Drawing().OGLRenderWireCurves();
    EXPECT_EQ(log, (std::vector<std::string>{"draw appliances", "draw wires", "draw appliance handles",
                                             "draw wires", "draw curves"}));
}

TEST_F(SceneParts, APartsHandleIsPickedDraggedAndReleasedThroughTheScene)
{
    const Matrix view;
    // A part without handles to try leaves the press to the others.
    EXPECT_FALSE(scene->Picking().IsApplianceDragPossible());
    part->handles = true;
    EXPECT_TRUE(scene->Picking().IsApplianceDragPossible());

    struct Row
    {
        float x;
        bool testOnly;
        bool hit;
        int kind; // the drag kind the scene keeps afterwards
    };
    // A hover finds the handle but takes no drag of a kind the cursor does not follow; a
    // press takes it; a miss takes nothing.
    const Row rows[] = {
        {0.5f, true, true, 0}, {0.5f, false, true, kPartHandleKind}, {-0.5f, false, false, 0}};
    for (const Row& row : rows) {
        log.clear();
        EXPECT_EQ(scene->Picking().PickHandle(row.x, 0.0f, view, 100, 100, row.testOnly), row.hit) << row.x;
        EXPECT_EQ(log, std::vector<std::string>{"pick handle"});
        EXPECT_EQ(scene->mouseState.dragKind, row.kind);
    }

    ASSERT_TRUE(scene->Picking().PickHandle(0.5f, 0.0f, view, 100, 100, false));
    EXPECT_EQ(scene->mouseState.dragIndex, 3);
    EXPECT_EQ(scene->mouseState.dragAxis, 4);
    log.clear();
    scene->Picking().DragAppliance(view, Point(0, 0, 0), Point(2, 0, 0), Mivo::Math::Vector(2, 0, 0), true);
    scene->Picking().DragAppliance(view, Point(2, 0, 0), Point(5, 0, 0), Mivo::Math::Vector(3, 0, 0), false);
    scene->Picking().FinishToolDrag();
    EXPECT_EQ(log, (std::vector<std::string>{"drag 3 4 first 2", "drag 3 4 3", "end drag"}));
    EXPECT_EQ(scene->mouseState.dragKind, 0);

    // A drag of another kind does not reach the part.
    log.clear();
    scene->mouseState.dragKind = kPartHandleKind + 1;
    scene->Picking().DragAppliance(view, Point(0, 0, 0), Point(1, 0, 0), Mivo::Math::Vector(1, 0, 0), true);
    scene->Picking().FinishToolDrag();
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneParts, APartsToolModeIsReadyWithItsPanelAndTakesThePickedPoints)
{
    scene->GetParameters().toolMode = kPartToolMode;
    GeometryObjectPoint point;
    point.point = Point(1, 2, 3);
    point.typeCode = 0;
    EXPECT_FALSE(scene->Picking().IsCurrentModeComplete());
    EXPECT_FALSE(scene->Picking().AddGeometryObjectPoint(point));
    EXPECT_TRUE(log.empty());

    part->ready = true;
    EXPECT_TRUE(scene->Picking().IsCurrentModeComplete());
    EXPECT_TRUE(scene->Picking().AddGeometryObjectPoint(point));
    EXPECT_EQ(log, (std::vector<std::string>{"tool point 90"}));
    EXPECT_EQ(part->lastPoint.point.y, 2.0f);

    // The measuring modes stay with the measurement part, which answers first: a point to
    // point measurement without its panel is refused and never reaches a later part.
    log.clear();
    scene->GetParameters().toolMode = 7;
    EXPECT_FALSE(scene->Picking().IsCurrentModeComplete());
    scene->measurementsTabVisible = 1;
    EXPECT_TRUE(scene->Picking().IsCurrentModeComplete());
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneParts, APressOnAPartsPointStartsItsDragAndTheDragMovesThatPoint)
{
    const Matrix view;
    // Nothing of the part under the pointer: the scene asks and finds nothing.
    EXPECT_FALSE(scene->Picking().PickEditPoint(0.0f, 0.0f, view, false));
    EXPECT_EQ(log, (std::vector<std::string>{"hover"}));

    part->grabs = true;
    log.clear();
    EXPECT_TRUE(scene->Picking().PickEditPoint(0.0f, 0.0f, view, false));
    // Hovering leaves any drag unrecorded.
    EXPECT_EQ(scene->Picking().pointDragCode, 0);
    EXPECT_TRUE(scene->Picking().PickEditPoint(0.0f, 0.0f, view, true));
    EXPECT_EQ(scene->Picking().pointDragCode, kPartDragKind);
    EXPECT_EQ(scene->mouseState.elementListIndex, 4);
    EXPECT_EQ(scene->mouseState.elementMapKey, 5);
    EXPECT_EQ(scene->mouseState.elementPointIndex, 6);

    GeometryObjectPoint point;
    point.point = Point(7, 8, 9);
    EXPECT_TRUE(scene->Picking().SetElementPoint(kPartDragKind, 4, 5, 6, point));
    EXPECT_EQ(log.back(), "set point 4 5 6");
    EXPECT_EQ(part->lastPoint.point.z, 9.0f);
    // A kind no part owns moves nothing.
    log.clear();
    EXPECT_FALSE(scene->Picking().SetElementPoint(77, 0, 0, 0, point));
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneParts, TheMeasurementPartTakesItsKindsBeforeLaterParts)
{
    // A selected point-to-point measurement on a box under its panel: the press on its
    // second point takes it as drag kind 1 and a later part is not asked.
    Matrix view;
    view.Scale(0.05f, 0.05f, 0.05f);
    ASSERT_NE(PlacementTest::AddBox(*scene, 0, Point(-10, -10, -1), Point(-2, 10, 1)), nullptr);
    auto* distance = new Mivo::Measurements::PointToPointMeasurement(scene.get());
    Mivo::Measurements::PartOf(scene).measurements.push_back(distance);
    GeometryObjectPoint first, second;
    ASSERT_TRUE(scene->Picking().PickGeometryObjectPoint(-0.4f, 0.0f, view, &first, 0, -2));
    ASSERT_TRUE(scene->Picking().PickGeometryObjectPoint(-0.2f, 0.0f, view, &second, 0, -2));
    distance->SetPoint(0, first);
    distance->SetPoint(1, second);
    scene->GetParameters().selectedMeasurement = 0;
    scene->measurementsTabVisible = 1;
    part->grabs = true;
    ASSERT_TRUE(scene->Picking().PickEditPoint(-0.2f, 0.0f, view, true));
    EXPECT_EQ(scene->Picking().pointDragCode, 1);
    EXPECT_EQ(scene->mouseState.elementListIndex, 0);
    EXPECT_EQ(scene->mouseState.elementPointIndex, 1);
    EXPECT_TRUE(log.empty());

    // Its drag moves the measurement's point through the measurement part; a list index
    // past the measurements moves nothing.
    GeometryObjectPoint moved;
    ASSERT_TRUE(scene->Picking().PickGeometryObjectPoint(-0.3f, 0.2f, view, &moved, 0, -2));
    EXPECT_TRUE(scene->Picking().SetElementPoint(1, 0, 0, 1, moved));
    Point now;
    ASSERT_TRUE(distance->GetLocalPoint(1, now));
    EXPECT_NEAR(now.x, -6.0f, 1e-3f);
    EXPECT_NEAR(now.y, 4.0f, 1e-3f);
    EXPECT_FALSE(scene->Picking().SetElementPoint(1, 3, 0, 1, first));
    EXPECT_FALSE(scene->Picking().SetElementPoint(1, 0, 0, 2, first));
    ASSERT_TRUE(distance->GetLocalPoint(1, now));
    EXPECT_NEAR(now.x, -6.0f, 1e-3f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneParts, ClearingTheSceneClearsThePartsAndTheSceneDeletesThem)
{
    Mivo::Measurements::PartOf(scene).measurements.push_back(
        new Mivo::Measurements::PointToPointMeasurement(scene.get()));
    scene->Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"clear"}));
    EXPECT_TRUE(Mivo::Measurements::PartOf(scene).measurements.empty());
    EXPECT_FALSE(destroyed);
    scene.reset();
    EXPECT_TRUE(destroyed);
}

TEST_F(SceneParts, APartThatPlacesItsOwnPointsOnTheModelsAnswersForTheAdditionalPoint)
{
    // The tracing panel's modes make the scene pick additional points.
    scene->cephalometryTabVisible = 1;
    scene->GetParameters().toolMode = kPartToolMode;
    const Matrix view;
    Point out(0, 0, 0);
    // Not the part's point now: the scene's own additional points (none here) answer.
    EXPECT_FALSE(scene->Picking().PickAdditionalPoint(0.5f, 0.25f, view, &out));
    EXPECT_TRUE(log.empty());

    part->places = true;
    struct Row
    {
        const char* what;
        float x;
        bool taken;
    } rows[] = {{"the part takes the point", 0.5f, true}, {"the part finds no model", -0.5f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        log.clear();
        out = Point(0, 0, 0);
        EXPECT_EQ(scene->Picking().PickAdditionalPoint(row.x, 0.25f, view, &out), row.taken);
        EXPECT_EQ(log, (std::vector<std::string>{"additional point"}));
        EXPECT_EQ(out.x, row.x);
        EXPECT_EQ(out.z, 5.0f);
    }
}

TEST(ScenePartDragHooks, TheProgramsHooksMoveTheImplantWithOneUndoStep)
{
    using Mivo::Geometry::SceneDragHooks;
    const auto savedImplant = SceneDragHooks::dragImplant;
    const auto savedEnd = SceneDragHooks::endImplantDrag;
    const auto savedTracing = SceneDragHooks::dragCephalometry;
    const auto savedNote = SceneDragHooks::addNoteStrokePoint;
    SceneDragHooks::dragImplant = nullptr;
    SceneDragHooks::endImplantDrag = nullptr;
    SceneDragHooks::dragCephalometry = nullptr;
    Mivo::Studies::InstallSceneDragHooks();
    ASSERT_TRUE(SceneDragHooks::dragImplant);
    ASSERT_TRUE(SceneDragHooks::endImplantDrag);
    EXPECT_TRUE(SceneDragHooks::dragCephalometry);
    EXPECT_TRUE(SceneDragHooks::addNoteStrokePoint);

    HistoryManager::Instance().Clear();
    {
        TestUtil::SceneWithParts scene(nullptr);
        Mivo::Implants::ImplantSettings type;
        type.GetLayer(0)->SetHeightVector({10.0});
        type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
        Matrix placement;
        placement.Translate(3.0f, 0.0f, 0.0f);
        ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateImplant(&type, placement));
        HistoryManager::Instance().Clear();
        Mivo::Implants::Implant* implant = scene.implants.at(0);
        const Point before = implant->GetCurrentPoint();

        // Two moves of one drag in a view of one unit per millimetre: the implant follows
        // the pointer, and the drag is one undo step.
        const Matrix view;
        SceneDragHooks::dragImplant(scene, 0, true, view, Point(0, 0, 0), Point(1, 2, 0), true);
        SceneDragHooks::dragImplant(scene, 0, true, view, Point(1, 2, 0), Point(2, 3, 0), false);
        SceneDragHooks::endImplantDrag(scene, 0);
        const Point after = implant->GetCurrentPoint();
        EXPECT_NEAR(after.x - before.x, 2.0f, 1e-4f);
        EXPECT_NEAR(after.y - before.y, 3.0f, 1e-4f);
        EXPECT_NEAR(after.z - before.z, 0.0f, 1e-4f);
        EXPECT_FALSE(implant->IsMovedOrRotated());
        ASSERT_TRUE(HistoryManager::Instance().CanUndo());
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(HistoryManager::Instance().CanUndo());
        const Point undone = implant->GetCurrentPoint();
        EXPECT_NEAR(undone.x, before.x, 1e-4f);
        EXPECT_NEAR(undone.y, before.y, 1e-4f);

        // An implant the scene does not have, or a tracing on a scene without an X-ray
        // picture: nothing moves and nothing is recorded.
        SceneDragHooks::dragImplant(scene, 3, true, view, Point(0, 0, 0), Point(1, 1, 0), true);
        SceneDragHooks::endImplantDrag(scene, -1);
        const int elements[2] = {0, 0};
        SceneDragHooks::dragCephalometry(scene, 9, 0, elements, GeometryObjectPoint(), true);
        EXPECT_FALSE(HistoryManager::Instance().CanUndo());
    }
    HistoryManager::Instance().Clear();
    SceneDragHooks::dragImplant = savedImplant;
    SceneDragHooks::endImplantDrag = savedEnd;
    SceneDragHooks::dragCephalometry = savedTracing;
    SceneDragHooks::addNoteStrokePoint = savedNote;
}
