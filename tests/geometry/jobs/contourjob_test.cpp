// The contour job's pipeline (preconditions, progress, commit and roll-back) and its cut of
// the jaws into tooth objects and remainders on generated jaws.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourfixtures.h"
#include "contours/contourscenepart.h"
#include "contours/geometryjobcontour.h"
#include "contours/jawclipfixture.h"
#include "contours/toothcontour.h"
#include "contours/workface.h"
#include "contours/workvertex.h"
#include "cutscenefixture.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/meshtopology.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "support/scenewithparts.h"
#include "utils/log.h"
#include "utils/progress.h"

using namespace ContourTest;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Contours::WorkVertex;
using Mivo::Geometry::GeometryJobContour;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Measurements::PointToPointMeasurement;

namespace {

// Counts the job's steps and keeps the range it set.
class CountingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum_) override
    {
        value = minimum;
        maximum = maximum_;
        ranges.push_back(maximum_);
    }
    void SetValue(int32_t v) override
    {
        if (uint32_t(v) <= uint32_t(maximum) && v > value)
            value = v;
    }
    void Step() override
    {
        ++steps;
        Progress::Step();
    }
    int steps = 0;
    std::vector<int32_t> ranges;
};

struct Flags
{
    bool search = false, clip = false, cones = false, manual = false, check = false, useBrackets = false,
         all = false;
};

// Runs a job with the flags; set null lets the job make its own.
std::unique_ptr<GeometryJobContour> RunJob(Geometry& scene, const Flags& f, HistorySet* set, bool commit,
                                           CountingProgress* progress = nullptr)
{
    auto job = std::make_unique<GeometryJobContour>(&scene);
    job->SetParams(f.search, f.clip, f.cones, f.manual, f.check, f.useBrackets, f.all, set, commit);
    job->Run(progress, L"Teeth segmentation...");
    return job;
}

QByteArray VertexDigest(const GeometryObject& object)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        const float xyz[3] = {p.x, p.y, p.z};
        hash.addData(reinterpret_cast<const char*>(xyz), sizeof xyz);
    }
    return hash.result();
}

// What a failed or undone cut must give back exactly.
struct SceneState
{
    std::vector<GeometryObject*> objects;
    std::map<int32_t, std::vector<std::tuple<float, float, float, int32_t>>> contours;
    std::vector<int32_t> measurementCodes;
    int32_t stage = 0;
    std::vector<QByteArray> digests;

    static SceneState Take(Geometry& scene, const std::vector<PointToPointMeasurement*>& measurements)
    {
        SceneState s;
        s.objects = scene.GetGeometryObjects();
        for (const auto& entry : scene.toothContours)
            for (const GeometryObjectPoint& p : entry.second->points)
                s.contours[entry.first].emplace_back(p.point.x, p.point.y, p.point.z, p.typeCode);
        for (const PointToPointMeasurement* m : measurements)
            for (const GeometryObjectPoint& p : m->data.points)
                s.measurementCodes.push_back(p.typeCode);
        s.stage = scene.GetParameters().segmentationStage;
        for (const GeometryObject* object : s.objects)
            s.digests.push_back(VertexDigest(*object));
        return s;
    }

    void ExpectEqual(const SceneState& other) const
    {
        EXPECT_EQ(objects, other.objects);
        EXPECT_EQ(contours, other.contours);
        EXPECT_EQ(measurementCodes, other.measurementCodes);
        EXPECT_EQ(stage, other.stage);
        EXPECT_EQ(digests, other.digests);
    }
};

PointToPointMeasurement* AddMeasurement(Geometry& scene, int32_t codeA, int32_t codeB)
{
    auto* m = new PointToPointMeasurement(&scene, L"test");
    m->data.points[0].typeCode = codeA;
    m->data.points[1].typeCode = codeB;
    m->data.pointSet[0] = m->data.pointSet[1] = true;
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(m);
    return m;
}

PointToPointMeasurement* ToothMeasurement(Geometry& scene, int id, int32_t code)
{
    auto* m =
        dynamic_cast<PointToPointMeasurement*>(Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id));
    if (m)
        for (auto& p : m->data.points)
            p.typeCode = code;
    return m;
}

class ContourJob : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

// --- Pipeline -------------------------------------------------------------------------

// Runs that cannot start fail before recording anything: no contours and neither brackets
// mode, or the active tooth without a contour in manual mode.
TEST_F(ContourJob, RunsThatCannotStartRecordNothing)
{
    struct Case
    {
        const char* name;
        Flags flags;
        bool contourOnOtherTooth;
    };
    const Case cases[] = {
        {"search", {true}, false},
        {"clip", {false, true}, false},
        {"clip and cones", {false, true, true}, false},
        {"all teeth", {false, false, false, false, false, false, true}, false},
        {"manual, no contours", {false, false, false, true}, false},
        {"manual, active tooth without contour", {false, false, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUtil::SceneWithParts scene(nullptr);
        scene.GetParameters().activeTooth = 3;
        if (c.contourOnOtherTooth) {
            auto* contour = new ToothContour(&scene, 5);
            contour->points.push_back(GeometryObjectPoint());
            scene.toothContours[5] = contour;
        }
        for (bool given : {false, true}) {
            HistorySet set;
            CountingProgress progress;
            auto job = RunJob(scene, c.flags, given ? &set : nullptr, true, &progress);
            EXPECT_FALSE(job->IsOk());
            EXPECT_EQ(set.GetCount(), 0);
            EXPECT_EQ(progress.steps, 0);
            EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet(), nullptr);
        }
    }
}

// The brackets check: the first complete bracket with a mid point ends the search; without
// one the job fails after one step per tooth. Its own set is never committed.
TEST_F(ContourJob, CheckBracketsNeedsACompleteBracketWithMidPoint)
{
    struct Case
    {
        const char* name;
        bool complete, midPoint;
        bool ok;
        int steps;
    };
    const Case cases[] = {
        {"no bracket", false, false, false, 32},
        {"complete, no mid point", true, false, false, 32},
        {"mid point, incomplete", false, true, false, 32},
        {"complete with mid point on tooth 5", true, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUtil::SceneWithParts scene(nullptr);
        if (c.complete || c.midPoint) {
            auto* bracket = new Mivo::Brackets::Bracket(&scene, 5, 0);
            Mivo::Brackets::ItemsOf(scene).brackets[5] = bracket;
            for (unsigned i = 0; i < 4; ++i) {
                GeometryObjectPoint p;
                p.point = Point(float(i), 1.0f, 2.0f);
                bracket->GetSettings().RestoreToothPoint(i, p, c.complete || i < 3);
            }
            if (c.midPoint) {
                bracket->GetSettings().RestoreMidPoint(0, Point(1.0f, 2.0f, 3.0f), true);
                bracket->GetSettings().RestoreMidPoint(1, Point(2.0f, 2.0f, 3.0f), true);
                bracket->GetSettings().SetMidPointsBuilt(true);
            }
        }
        CountingProgress progress;
        Flags flags;
        flags.check = true;
        auto job = RunJob(scene, flags, nullptr, false, &progress);
        EXPECT_EQ(job->IsOk(), c.ok);
        EXPECT_EQ(progress.steps, c.steps);
        EXPECT_EQ(progress.ranges, std::vector<int32_t>{32});
        EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet(), nullptr);
    }
}

// A set the caller hands in stays the caller's after success, whatever the commit flag;
// a set of the job's own goes onto the history.
TEST_F(ContourJob, GivenSetIsNeverCommitted)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 0, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[0] = bracket;
    for (unsigned i = 0; i < 4; ++i)
        bracket->GetSettings().RestoreToothPoint(i, GeometryObjectPoint(), true);
    bracket->GetSettings().RestoreMidPoint(0, Point(1.0f, 2.0f, 3.0f), true);
    bracket->GetSettings().RestoreMidPoint(1, Point(2.0f, 2.0f, 3.0f), true);
    bracket->GetSettings().SetMidPointsBuilt(true);
    ASSERT_TRUE(bracket->IsMidPointDefined());
    Flags flags;
    flags.check = true;

    HistorySet given;
    EXPECT_TRUE(RunJob(scene, flags, &given, true)->IsOk());
    EXPECT_GT(given.GetCount(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet(), nullptr);

    EXPECT_TRUE(RunJob(scene, flags, nullptr, true)->IsOk());
    EXPECT_NE(HistoryManager::Instance().GetTopUndoSet(), nullptr);
}

// Cutting together with the cones skips the contour search: its 100 steps are not in the
// range, and the segmentation stage never shows the search's stage.
TEST_F(ContourJob, ClipWithConesNeverSearches)
{
    TestUtil::SceneWithParts scene(nullptr);
    auto* contour = new ToothContour(&scene, 0);
    contour->points.push_back(GeometryObjectPoint());
    scene.toothContours[0] = contour;
    Flags flags;
    flags.search = flags.clip = flags.cones = true;
    CountingProgress progress;
    auto job = RunJob(scene, flags, nullptr, true, &progress);
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{140 + 103});
    EXPECT_NE(scene.GetParameters().segmentationStage, 3);

    // The search alone runs its 100 steps and sets the stage.
    TestUtil::SceneWithParts other(nullptr);
    auto* c2 = new ToothContour(&other, 0);
    c2->points.push_back(GeometryObjectPoint());
    other.toothContours[0] = c2;
    Flags search;
    search.search = true;
    CountingProgress p2;
    HistorySet set;
    EXPECT_TRUE(RunJob(other, search, &set, false, &p2)->IsOk());
    EXPECT_EQ(p2.steps, 100);
    EXPECT_EQ(other.GetParameters().segmentationStage, 3);
}

// An analysis run leaves the teeth already in the scene as they are: only the teeth a cut
// of this run made have their borders smoothed.
TEST_F(ContourJob, RunsWithoutCutLeaveExistingTeethUnchanged)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    MakeCreasedGrid(6, 3.0, 1.0, points, triangles);
    for (size_t i = 0; i < points.size(); ++i)
        points[i].z += float((i * 7) % 5) * 0.3f; // a rough, open surface smoothing would change
    GeometryObject* tooth = AddMesh(scene, Mivo::Geometry::Geometry::GetToothTypeCode(0), points, triangles);
    ASSERT_TRUE(tooth);
    auto* bracket = new Mivo::Brackets::Bracket(&scene, 0, 0);
    Mivo::Brackets::ItemsOf(scene).brackets[0] = bracket;
    for (unsigned i = 0; i < 4; ++i)
        bracket->GetSettings().RestoreToothPoint(i, GeometryObjectPoint(), true);
    bracket->GetSettings().RestoreMidPoint(0, Point(1.0f, 2.0f, 3.0f), true);
    bracket->GetSettings().RestoreMidPoint(1, Point(2.0f, 2.0f, 3.0f), true);
    bracket->GetSettings().SetMidPointsBuilt(true);
    const QByteArray before = VertexDigest(*tooth);
    Flags flags;
    flags.check = true;
    EXPECT_TRUE(RunJob(scene, flags, nullptr, false)->IsOk());
    EXPECT_EQ(VertexDigest(*tooth), before);
}

// --- Working mesh and rings -----------------------------------------------------------

// All models of one jaw go into one working mesh, each model's corners after those of the
// models before it; other objects stay out.
TEST_F(ContourJob, JawWorkMeshJoinsTheJawsModels)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    MakeCreasedGrid(2, 1.0, 0.5, points, triangles); // 9 corners, 8 faces
    AddMesh(scene, 0x0000, points, triangles);
    AddMesh(scene, 0x0B00, points, triangles); // a tooth: not a jaw model
    std::vector<Point> shifted = points;
    for (Point& p : shifted)
        p.x += 10.0f;
    GeometryObject* second = AddMesh(scene, 0x0001, shifted, triangles);
    second->GetFaces()[2].flags2 = 3;
    AddMesh(scene, 0x10000, points, triangles);

    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    Mivo::Contours::PartOf(scene).PrepareJawWorkMesh(1, faces, vertices);
    ASSERT_EQ(faces.size(), 16u);
    ASSERT_EQ(vertices.size(), 18u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(faces[8 + k].a, faces[k].a + 9);
        EXPECT_EQ(faces[8 + k].b, faces[k].b + 9);
        EXPECT_EQ(faces[8 + k].c, faces[k].c + 9);
        EXPECT_EQ(faces[k].label, 0);
        EXPECT_EQ(faces[k].removed, 0);
    }
    EXPECT_EQ(faces[10].flags, uint16_t(Mivo::Geometry::Face::SmoothFlag | (3 << 8)));
    EXPECT_EQ(vertices[9 + 4].position.x, double(points[4].x) + 10.0);
    EXPECT_EQ(vertices[4].position.z, double(points[4].z));

    Mivo::Contours::PartOf(scene).PrepareJawWorkMesh(0, faces, vertices);
    EXPECT_EQ(faces.size(), 8u);
    EXPECT_EQ(vertices.size(), 9u);

    TestUtil::SceneWithParts empty(nullptr);
    Mivo::Contours::PartOf(empty).PrepareJawWorkMesh(1, faces, vertices);
    EXPECT_TRUE(faces.empty());
    EXPECT_TRUE(vertices.empty());
}

// Rings on a 5 x 5 corner grid cut into triangles along one diagonal: an inner corner has
// six neighbours, a corner of the grid three.
TEST_F(ContourJob, GrowVertexRingsCountsRingsFromTheSeeds)
{
    TestUtil::SceneWithParts scene(nullptr);
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    MakeCreasedGrid(4, 10.0, 0.0, points, triangles);
    GeometryObject* grid = AddMesh(scene, 0x0000, points, triangles);
    grid->PrepareMeshTopology();
    ASSERT_TRUE(grid->GetMeshTopology());
    const Mivo::Math::MeshTopology& topology = *grid->GetMeshTopology();
    const int32_t centre = topology.MeshTopologyFindNearestVertex(2.0f, 2.0f, 0.0f);
    const int32_t corner = topology.MeshTopologyFindNearestVertex(0.0f, 0.0f, 0.0f);
    struct Case
    {
        int rings;
        std::vector<int32_t> seeds;
        size_t size;
    };
    const Case cases[] = {
        {0, {centre}, 1},  {1, {centre}, 7}, {2, {centre}, 19},
        {5, {centre}, 25}, {1, {corner}, 4}, {0, {centre, corner}, 2},
        {0, {}, 0},        {3, {}, 0},       {1, {centre, centre}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rings << " rings, " << c.seeds.size() << " seeds");
        const auto result = GeometryJobContour::GrowVertexRings(topology, c.rings, c.seeds);
        EXPECT_EQ(result.size(), c.size);
        for (int32_t seed : c.seeds)
            EXPECT_TRUE(result.count(seed));
    }
}

// --- The cut --------------------------------------------------------------------------

namespace {

// Two flat jaws with round crowns: upper 11 and 21 cut, 13 with a contour but no bracket;
// lower 41 cut. Tooth 21's bracket lacks a tooth point.
struct CrownedJaws
{
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    PointToPointMeasurement* general = nullptr;
    PointToPointMeasurement* width11 = nullptr;
    PointToPointMeasurement* width13 = nullptr;
    PointToPointMeasurement* width41 = nullptr;
    Mivo::Measurements::CustomPlane* plane = nullptr;

    CrownedJaws()
    {
        const Point c11(-10, 0, 0), c21(10, 0, 0), c13(0, 12, 0);
        upper = AddCrownedJaw(scene, 0x0000, 0.0f, {c11, c21, c13});
        lower = AddCrownedJaw(scene, 0x10000, -30.0f, {c11});
        AddCrownTooth(scene, 0, c11, 0.0f);
        AddCrownTooth(scene, 8, c21, 0.0f);
        Mivo::Brackets::ItemsOf(scene).GetToothBracket(8)->GetSettings().RestoreToothPoint(
            3, GeometryObjectPoint(), false);
        AddCrownTooth(scene, 2, c13, 0.0f, false);
        AddCrownTooth(scene, 24, c11, -30.0f);
        general = AddMeasurement(scene, 0x0000, 0x10000);
        width11 = ToothMeasurement(scene, 0, 0x0000);
        width13 = ToothMeasurement(scene, 2, 0x0000);
        width41 = ToothMeasurement(scene, 24, 0x10000);
        plane = new Mivo::Measurements::CustomPlane(&scene, L"plane", Point(0, 0, 0), 2);
        plane->points[0].typeCode = 0x10000;
        Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    }

    std::vector<PointToPointMeasurement*> Measurements() const
    {
        return {general, width11, width13, width41};
    }
};

std::string FirstError(const GeometryJobContour& job)
{
    return job.errors.empty() ? std::string() : QString::fromStdWString(job.errors[0]).toStdString();
}

} // namespace

// Both jaws cut: one object per tooth with contour and bracket, with its code, name and
// pivot; the remainders in the gingiva colour; measurements on the objects that now hold
// their points; stage 4. One undo gives the jaws and everything else back.
TEST_F(ContourJob, CutMakesTeethAndRemaindersAndUndoesInOneStep)
{
    CrownedJaws jaws;
    Geometry& scene = jaws.scene;
    const SceneState before = SceneState::Take(scene, jaws.Measurements());
    const uint32_t upperFaces = jaws.upper->GetFaceCount();

    Flags flags;
    flags.clip = true;
    CountingProgress progress;
    auto job = RunJob(scene, flags, nullptr, true, &progress);
    ASSERT_TRUE(job->IsOk()) << FirstError(*job);
    EXPECT_TRUE(job->errors.empty());
    EXPECT_TRUE(job->failedTeeth.empty());
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{140});
    EXPECT_EQ(progress.steps, 2 * 69);

    const auto objects = scene.GetGeometryObjects();
    EXPECT_TRUE(std::is_sorted(objects.begin(), objects.end(),
                               [](auto* a, auto* b) { return a->GetType() < b->GetType(); }));
    std::map<int32_t, GeometryObject*> byCode;
    for (GeometryObject* object : objects)
        byCode[object->GetType()] = object;
    EXPECT_EQ(byCode.size(), 5u);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), jaws.upper), 0);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), jaws.lower), 0);

    const auto gingiva = Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(29);
    for (int32_t code : {0x0700, 0x10700}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(byCode.count(code));
        const GeometryObject* rest = byCode[code];
        EXPECT_EQ(rest->GetParameters().color.red, gingiva.red);
        EXPECT_EQ(rest->GetParameters().color.green, gingiva.green);
        EXPECT_EQ(rest->GetParameters().color.blue, gingiva.blue);
        EXPECT_GT(rest->GetFaceCount(), 15000u);
    }
    // The cut crowns left the upper remainder; crown 13 (no bracket) stayed on it.
    const auto highestNear = [](const GeometryObject& object, float x, float y) {
        float top = -1e9f;
        for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
            const Point& p = object.GetVertices()[i].position;
            if (std::hypot(p.x - x, p.y - y) < 3.0f)
                top = std::max(top, p.z);
        }
        return top;
    };
    EXPECT_LT(highestNear(*byCode[0x0700], -10, 0), 1.0f);
    EXPECT_LT(highestNear(*byCode[0x0700], 10, 0), 1.0f);
    EXPECT_GT(highestNear(*byCode[0x0700], 0, 12), 4.9f);
    EXPECT_LT(highestNear(*byCode[0x10700], -10, 0), -29.0f);

    struct Expected
    {
        int32_t tooth, code;
        const wchar_t* name;
        Point pivot; // bracket's tooth-point centre, or the contour's mean when incomplete
    };
    const Expected teeth[] = {
        {0, 0x0B00, L"Tooth: 11", Point(-10, 0, 4)},
        {8, 0x1500, L"Tooth: 21", Point(10, 0, 0)},
        {24, 0x12900, L"Tooth: 41", Point(-10, 0, -26)},
    };
    for (const Expected& e : teeth) {
        SCOPED_TRACE(e.tooth);
        ASSERT_TRUE(byCode.count(e.code));
        const GeometryObject* tooth = byCode[e.code];
        EXPECT_EQ(tooth->GetParameters().name, e.name);
        // The crown: about the faces of its round top and wall, nothing of the flat jaw.
        EXPECT_GT(tooth->GetFaceCount(), 500u);
        EXPECT_LT(tooth->GetFaceCount(), 2000u);
        const Point pivot = tooth->GetParameters().centerPoints[tooth->GetParameters().pivotIndex];
        EXPECT_NEAR(pivot.x, e.pivot.x, 1e-4);
        EXPECT_NEAR(pivot.y, e.pivot.y, 1e-4);
        EXPECT_NEAR(pivot.z, e.pivot.z, 1e-4);
    }
    EXPECT_EQ(scene.GetParameters().segmentationStage, 4);

    // Measurements follow the objects that now hold their points.
    EXPECT_EQ(jaws.general->data.points[0].typeCode, 0x0700);
    EXPECT_EQ(jaws.general->data.points[1].typeCode, 0x10700);
    EXPECT_EQ(jaws.width11->data.points[0].typeCode, 0x0B00);
    EXPECT_EQ(jaws.width41->data.points[1].typeCode, 0x12900);
    EXPECT_EQ(jaws.width13->data.points[0].typeCode, 0x0700); // 13 has no tooth object
    EXPECT_EQ(jaws.plane->points[0].typeCode, 0x10700);

    // One undo step puts everything back; redo brings the cut again.
    ASSERT_NE(HistoryManager::Instance().GetTopUndoSet(), nullptr);
    HistoryManager::Instance().Undo();
    SceneState::Take(scene, jaws.Measurements()).ExpectEqual(before);
    EXPECT_EQ(jaws.upper->GetFaceCount(), upperFaces);
    EXPECT_EQ(jaws.plane->points[0].typeCode, 0x10000);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(scene.GetGeometryObjects(), objects);
    EXPECT_EQ(jaws.general->data.points[0].typeCode, 0x0700);
}

// A cut that fails on one tooth reports it by name and index and leaves objects, contours
// and measurements exactly as before; the tooth cut before it is dropped.
TEST_F(ContourJob, FailedToothRollsTheWholeCutBack)
{
    CrownedJaws jaws;
    Geometry& scene = jaws.scene;
    // Tooth 12's contour lies far below the jaw: no point finds a face, its cut fails.
    ToothContour* broken = AddCrownTooth(scene, 1, Point(0, -12, 0), 0.0f);
    for (GeometryObjectPoint& p : broken->points)
        p.point.z -= 40.0f;
    const SceneState before = SceneState::Take(scene, jaws.Measurements());

    for (bool given : {true, false}) {
        SCOPED_TRACE(given ? "caller's set" : "job's set");
        Flags flags;
        flags.clip = true;
        HistorySet set;
        auto job = RunJob(scene, flags, given ? &set : nullptr, true);
        EXPECT_FALSE(job->IsOk());
        EXPECT_EQ(job->errors, std::vector<std::wstring>{L"Tooth: 12"});
        EXPECT_EQ(job->failedTeeth, std::vector<int>{1});
        SceneState::Take(scene, jaws.Measurements()).ExpectEqual(before);
        EXPECT_EQ(HistoryManager::Instance().GetTopUndoSet(), nullptr);
    }
}

// All 14 crowns of both generated jaws, along contours that the contour job made from a
// few points of each crown's outline, as the user makes them (the raw outlines leave the
// surface between their points).
TEST_F(ContourJob, BothJawsWithAllCrownsComeApart)
{
    CutScene cut;
    ASSERT_TRUE(cut.LoadJaw(0, 60000));
    ASSERT_TRUE(cut.LoadJaw(1, 60000));
    std::set<int32_t> expected;
    for (const auto& entry : cut.crowns) {
        // A fixed seed keeps each contour, and so its cut, the same each run.
        cut.AddTooth(entry.first)->SetRandomSeed(uint32_t(ToothIndexOfFdi(entry.first)) + 1);
        expected.insert(Mivo::Geometry::Geometry::GetToothTypeCode(ToothIndexOfFdi(entry.first)));
    }
    ASSERT_EQ(expected.size(), 28u);
    ASSERT_TRUE(RemakeContoursByJob(cut.scene, *cut.jaws[0], false));
    ASSERT_TRUE(RemakeContoursByJob(cut.scene, *cut.jaws[1], true));
    HistoryManager::Instance().Clear();
    const SceneState before = SceneState::Take(cut.scene, {});
    Flags flags;
    flags.clip = true;
    auto job = RunJob(cut.scene, flags, nullptr, true);
    ASSERT_TRUE(job->IsOk()) << (job->errors.empty() ? ""
                                                     : QString::fromStdWString(job->errors[0]).toStdString());
    std::set<int32_t> codes;
    for (GeometryObject* object : cut.Objects())
        codes.insert(object->GetType());
    expected.insert(0x0700);
    expected.insert(0x10700);
    EXPECT_EQ(codes, expected);
    HistoryManager::Instance().Undo();
    SceneState::Take(cut.scene, {}).ExpectEqual(before);
}
