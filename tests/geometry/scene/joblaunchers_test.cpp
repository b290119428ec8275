// The scene's job launchers: what each hands its job, what comes back into the scene, the
// undo steps and notifications; the cut along the outline checked by admesh.
#include "brackets/bracketscenepart.h"
#include "contours/contourfixtures.h"
#include "contours/contourjobrequest.h"
#include "contours/contourscenepart.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "math/matrix.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Mivo::Geometry::ContourJobRequest;
using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::DoublePoint;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using MeshBooleanFixtures::Box;
using MeshBooleanFixtures::Mesh;

namespace {

// Runs every job on a thread of its own, as the main window's worker does, and keeps the
// titles it was given.
class ThreadedProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override { Mivo::Utils::Progress::SetRange(minimum, maximum); }
    void SetValue(int32_t v) override { Mivo::Utils::Progress::SetValue(v); }
    void Execute(const std::wstring& text) override
    {
        titles.push_back(text);
        Mivo::Utils::ThreadJob* job = GetJob();
        std::thread worker([job] { job->DoThreadJob(); });
        worker.join();
    }
    std::vector<std::wstring> titles;
};

// A file mesh (anticlockwise from outside) stored the scene's way round.
GeometryObject* AddFileMesh(Geometry& scene, int code, const Mesh& mesh)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    object->CreateVertices(uint32_t(mesh.points.size()));
    object->CreateFaces(uint32_t(mesh.triangles.size()));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        object->GetVertices()[i].position =
            Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Face& face = object->GetFaces()[i];
        face.a = mesh.triangles[i][2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][0];
        face.flags = Face::SmoothFlag;
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

Mesh FileMesh(const GeometryObject& object)
{
    Mesh mesh;
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Point& p = object.GetVertices()[i].position;
        mesh.points.push_back(DoublePoint(p.x, p.y, p.z));
    }
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        mesh.triangles.push_back({f.c, f.b, f.a});
    }
    return mesh;
}

// The volume admesh reads from the object written as binary STL; NaN when admesh did not run.
double AdmeshVolume(const GeometryObject& object)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("object.stl");
    if (!MeshBooleanRun::WriteStl(FileMesh(object), path))
        return std::nan("");
    QProcess process;
    process.start("admesh", {path});
    if (!process.waitForFinished(60000))
        return std::nan("");
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression("Volume\\s*:\\s*([-0-9.eE+]+)").match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

class Launchers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&observer);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        ContourJobRequest::SetRunnerForTests(nullptr);
        Mivo::Geometry::SceneJobs::warningMessageSink = nullptr;
    }
    void SelectObject(int code)
    {
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = code;
    }
    // The outline drawn in the view looking down z, corner by corner.
    void DrawOutline(const std::vector<Point>& corners)
    {
        scene.GetParameters().toolMode = 1;
        for (const Point& c : corners)
            ASSERT_TRUE(scene.Picking().AddViewLine(Point(c.x, c.y, 50.0f), Vector(0.0f, 0.0f, -1.0f)));
        // Drawing the outline is the user's work of its own.
        HistoryManager::Instance().Clear();
        observer.calls.clear();
    }

    // Declared before the scene, so that it outlives it.
    TestSupport::RecordingGeometryObserver observer;
    TestUtil::SceneWithParts scene{nullptr};
};

} // namespace

// A 10 mm square drawn through a 20 mm cube takes a 10 x 10 x 20 prism out of it: 8000 mm³
// become 6000, read back by admesh; one undo puts the cube back, redo the cut copy.
TEST_F(Launchers, OutlineCutTakesThePrismOutOfTheCubeAsOneUndoStep)
{
    for (bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "behind a progress" : "without a progress");
        ThreadedProgress progress;
        scene.SetProgress(threaded ? &progress : nullptr);
        GeometryObject* cube =
            AddFileMesh(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
        cube->GetParameters().name = L"Cube";
        SelectObject(0x0100);
        DrawOutline({Point(-5, -5, 0), Point(5, -5, 0), Point(5, 5, 0), Point(-5, 5, 0)});
        EXPECT_NEAR(AdmeshVolume(*cube), 8000.0, 1e-2);

        ASSERT_TRUE(scene.Jobs().CutObjects());
        GeometryObject* cut = scene.GetGeometryObjectOfType(0x0100);
        ASSERT_NE(cut, nullptr);
        EXPECT_NE(cut, cube);
        EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
        EXPECT_EQ(cut->GetParameters().name, L"Cube");
        const double volume = AdmeshVolume(*cut);
        if (std::isnan(volume)) {
            SKIP_OR_FAIL("admesh is not installed");
        }
        EXPECT_NEAR(volume, 6000.0, 1e-2);
        EXPECT_EQ(MeshBooleanRun::BadEdges(FileMesh(*cut)), 0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        EXPECT_EQ(observer.calls, (std::vector<int>{15, 0, 2}));
        if (threaded) {
            EXPECT_EQ(progress.titles, (std::vector<std::wstring>{L"Cutting objects..."}));
        }

        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{cube}));
        EXPECT_NEAR(AdmeshVolume(*cube), 8000.0, 1e-2);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{cut}));

        HistoryManager::Instance().Clear();
        scene.Clear();
        scene.GetParameters().viewLinePoints.clear();
    }
}

// A selected group is cut member by member, all in one undo step.
TEST_F(Launchers, OutlineCutTakesEveryObjectOfTheSelectedGroup)
{
    auto* group = new GeometryGroup(&scene);
    group->SetId(5);
    scene.groups.push_back(group);
    GeometryObject* left =
        AddFileMesh(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
    GeometryObject* right =
        AddFileMesh(scene, 0x0200, Box(DoublePoint(30, -10, -10), DoublePoint(50, 10, 10), 2));
    left->GetParameters().groupId = 5;
    right->GetParameters().groupId = 5;
    AddFileMesh(scene, 0x0300, Box(DoublePoint(-10, 30, -10), DoublePoint(10, 50, 10), 2));
    scene.GetParameters().selectionIsObject = false;
    scene.GetParameters().selectedGroupId = 5;
    // 15 mm of each cube along x, 10 mm across, through the whole height.
    DrawOutline({Point(-5, -5, 0), Point(45, -5, 0), Point(45, 5, 0), Point(-5, 5, 0)});

    ASSERT_TRUE(scene.Jobs().CutObjects());
    for (int code : {0x0100, 0x0200}) {
        GeometryObject* cut = scene.GetGeometryObjectOfType(code);
        ASSERT_NE(cut, nullptr);
        EXPECT_NEAR(std::fabs(MeshBooleanRun::Volume(FileMesh(*cut))), 5000.0, 1e-2) << code;
        EXPECT_EQ(cut->GetGroupId(), 5);
    }
    EXPECT_NEAR(std::fabs(MeshBooleanRun::Volume(FileMesh(*scene.GetGeometryObjectOfType(0x0300)))), 8000.0, 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x0100), left);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x0200), right);
}

// Refusals change nothing, record nothing and tell nobody.
TEST_F(Launchers, OutlineCutAndWaferRefuseWithoutWork)
{
    GeometryObject* cube =
        AddFileMesh(scene, 0x0100, Box(DoublePoint(-10, -10, -10), DoublePoint(10, 10, 10), 2));
    SelectObject(0x0100);
    DrawOutline({Point(-5, -5, 0), Point(5, -5, 0)});
    EXPECT_FALSE(scene.Jobs().CutObjects());

    // A whole outline with nothing selected.
    DrawOutline({Point(5, 5, 0), Point(-5, 5, 0)});
    scene.GetParameters().selectedObjectType = 0x0999;
    EXPECT_FALSE(scene.Jobs().CutObjects());

    // An outline beside the object cuts nothing: no work, no success.
    scene.GetParameters().viewLinePoints.clear();
    DrawOutline({Point(20, 20, 0), Point(30, 20, 0), Point(30, 30, 0), Point(20, 30, 0)});
    SelectObject(0x0100);
    EXPECT_FALSE(scene.Jobs().CutObjects());

    // An outline that swallows the object leaves nothing to keep: no cut either.
    scene.GetParameters().viewLinePoints.clear();
    DrawOutline({Point(-20, -20, 0), Point(20, -20, 0), Point(20, 20, 0), Point(-20, 20, 0)});
    SelectObject(0x0100);
    EXPECT_FALSE(scene.Jobs().CutObjects());

    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    EXPECT_FALSE(scene.Jobs().CreateWafer(0, L"Wafer"));

    EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{cube}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
}

// What each contour launcher hands the job, and what it reads back.
TEST_F(Launchers, ContourLaunchersGiveTheJobTheirSwitchesAndTitles)
{
    std::vector<ContourJobRequest> seen;
    bool answer = true;
    ContourJobRequest::SetRunnerForTests([&](Geometry&, ContourJobRequest& request) {
        seen.push_back(request);
        request.ok = answer;
    });
    Mivo::History::HistorySet set;
    auto* contour = new Mivo::Contours::ToothContour(&scene);
    contour->points.resize(4);
    scene.toothContours[3] = contour;
    scene.GetParameters().activeTooth = 3;

    std::wstring errors;
    std::vector<int> failed;
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).SegmentTeeth(&set, errors, failed));
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).CreateContours(nullptr));
    Mivo::Contours::PartOf(scene).FindContours(&set);
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).CreateToothContour());
    answer = false;
    EXPECT_FALSE(Mivo::Contours::PartOf(scene).AnalyseModel());
    EXPECT_FALSE(Mivo::Contours::PartOf(scene).CreateToothContour());

    struct Expected
    {
        const wchar_t* title;
        bool search, clip, manual, check, all;
        Mivo::History::HistorySet* set;
        bool commit;
    };
    const Expected expected[] = {
        {L"Teeth segmentation...", false, true, false, false, false, &set, true},
        {L"Conturing...", false, false, false, false, true, nullptr, true},
        {L"Searching contours...", true, false, false, false, false, &set, false},
        {L"Creating tooth contour...", false, false, true, false, false, nullptr, true},
        {L"Analysing model...", false, false, false, true, false, nullptr, false},
        {L"Creating tooth contour...", false, false, true, false, false, nullptr, true},
    };
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        const ContourJobRequest& r = seen[i];
        EXPECT_EQ(r.title, expected[i].title);
        EXPECT_EQ(r.searchContours, expected[i].search);
        EXPECT_EQ(r.clipTeeth, expected[i].clip);
        EXPECT_FALSE(r.addCones);
        EXPECT_EQ(r.manualContour, expected[i].manual);
        EXPECT_EQ(r.checkBrackets, expected[i].check);
        EXPECT_FALSE(r.useBrackets);
        EXPECT_EQ(r.contourAllTeeth, expected[i].all);
        EXPECT_EQ(r.set, expected[i].set);
        EXPECT_EQ(r.commit, expected[i].commit);
    }
    // Contour finding and contouring leave the stage at 2 and snapshot into a given set;
    // the failed analysis leaves it alone.
    EXPECT_EQ(scene.Segmentation().GetSegmentationStage(), 2);
    EXPECT_EQ(set.GetCount(), 1);
}

// A cut that fails on two teeth reports both errors, each followed by one blank, and both
// teeth; a successful one leaves the report alone.
TEST_F(Launchers, SegmentationReportsEveryFailedTooth)
{
    ContourJobRequest::SetRunnerForTests([](Geometry&, ContourJobRequest& request) {
        request.ok = false;
        request.errors = {L"Tooth:13", L"Tooth:22"};
        request.failedTeeth = {2, 9};
    });
    std::wstring errors = L"old text";
    std::vector<int> failed;
    EXPECT_FALSE(Mivo::Contours::PartOf(scene).SegmentTeeth(nullptr, errors, failed));
    EXPECT_EQ(errors, L"Tooth:13 Tooth:22 ");
    EXPECT_EQ(failed, (std::vector<int>{2, 9}));
    EXPECT_TRUE(observer.calls.empty());

    ContourJobRequest::SetRunnerForTests([](Geometry&, ContourJobRequest& request) { request.ok = true; });
    errors = L"kept";
    failed = {7};
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).SegmentTeeth(nullptr, errors, failed));
    EXPECT_EQ(errors, L"kept");
    EXPECT_EQ(failed, (std::vector<int>{7}));
}

// One tooth's contour: the refusals warn and run nothing; four points run the job.
TEST_F(Launchers, ToothContourNeedsFourPointsOfAnOpenContour)
{
    int runs = 0;
    ContourJobRequest::SetRunnerForTests([&](Geometry&, ContourJobRequest& request) {
        ++runs;
        request.ok = true;
    });
    std::vector<std::pair<QString, QString>> warnings;
    Mivo::Geometry::SceneJobs::warningMessageSink = [&](const QString& title, const QString& text) {
        warnings.emplace_back(title, text);
    };
    auto* contour = new Mivo::Contours::ToothContour(&scene);
    scene.toothContours[8] = contour;

    const struct
    {
        int activeTooth;
        size_t points;
        bool finished;
        const char* warning;
        int runs;
    } cases[] = {
        {9, 6, false, nullptr, 0},                      // no contour for the tooth
        {8, 6, true, "Contour already created", 0},    // finished already
        {8, 3, false, "Pick at least 4 points", 0},    // too few points
        {8, 4, false, nullptr, 1},                      // enough
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tooth " << c.activeTooth << " points " << c.points);
        runs = 0;
        warnings.clear();
        scene.GetParameters().activeTooth = c.activeTooth;
        contour->points.assign(c.points, GeometryObjectPoint());
        contour->SetFinished(c.finished);
        EXPECT_TRUE(Mivo::Contours::PartOf(scene).CreateToothContour());
        EXPECT_EQ(runs, c.runs);
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].first, "Warning");
            EXPECT_EQ(warnings[0].second, c.warning);
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

// The real job on the generated upper jaw: six picks round tooth 11 close into its contour,
// one undo step.
TEST_F(Launchers, ToothContourOfTheGeneratedJawIsOneUndoStep)
{
    QTemporaryDir dir;
    std::vector<Point> points;
    std::vector<ContourTest::Triangle> faces;
    const QString path = ContourTest::MakeSampleJaw(dir, "upper", 20000);
    if (path.isEmpty() || !ContourTest::ReadStl(path, points, faces)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    GeometryObject* jaw = ContourTest::AddMesh(scene, 0, points, faces);
    ASSERT_NE(jaw, nullptr);
    auto* contour = new Mivo::Contours::ToothContour(&scene, 0);
    scene.toothContours[0] = contour;
    contour->points = ContourTest::PickAroundTooth11(points, faces, *jaw);
    scene.GetParameters().activeTooth = 0;
    observer.calls.clear();

    ThreadedProgress progress;
    scene.SetProgress(&progress);
    EXPECT_TRUE(Mivo::Contours::PartOf(scene).CreateToothContour());
    EXPECT_TRUE(contour->IsFinished());
    EXPECT_GT(contour->points.size(), 6u);
    EXPECT_EQ(progress.titles, (std::vector<std::wstring>{L"Creating tooth contour..."}));
    // The launcher's own notifications close the run.
    ASSERT_GE(observer.calls.size(), 3u);
    EXPECT_EQ(std::vector<int>(observer.calls.end() - 3, observer.calls.end()), (std::vector<int>{1, 2, 15}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(contour->IsFinished());
    EXPECT_EQ(contour->points.size(), 6u);
}

// Hole filling with other than three picks runs nothing, not even a progress dialog.
TEST_F(Launchers, FillHolesWithoutThreePicksOpensNoProgress)
{
    ThreadedProgress progress;
    scene.SetProgress(&progress);
    GeometryObject* cube = AddFileMesh(scene, 0x0100, Box(DoublePoint(-1, -1, -1), DoublePoint(1, 1, 1), 1));
    SelectObject(0x0100);
    for (size_t picks : {size_t(2), size_t(4)}) {
        GeometryObjectPoint p;
        p.typeCode = 0x0100;
        p.faceIndex = 0;
        cube->GetParameters().specialPoints.assign(picks, p);
        scene.FillHoles();
        EXPECT_TRUE(progress.titles.empty()) << picks;
    }
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

namespace {

// A cylinder along z of the radius through ±height/2, anticlockwise from outside.
Mesh Cylinder(double radius, double height, int segments)
{
    const double pi = 3.14159265358979323846;
    Mesh mesh;
    const double top = height / 2.0;
    mesh.points.push_back(DoublePoint(0, 0, top));
    mesh.points.push_back(DoublePoint(0, 0, -top));
    for (int s = 0; s < segments; ++s) {
        const double phi = 2.0 * pi * s / segments;
        mesh.points.push_back(DoublePoint(radius * std::cos(phi), radius * std::sin(phi), top));
        mesh.points.push_back(DoublePoint(radius * std::cos(phi), radius * std::sin(phi), -top));
    }
    for (int s = 0; s < segments; ++s) {
        const uint32_t t0 = uint32_t(2 + 2 * s), b0 = t0 + 1;
        const uint32_t t1 = uint32_t(2 + 2 * ((s + 1) % segments)), b1 = t1 + 1;
        mesh.triangles.push_back({0, t0, t1});
        mesh.triangles.push_back({1, b1, b0});
        mesh.triangles.push_back({t0, b0, b1});
        mesh.triangles.push_back({t0, b1, t1});
    }
    return mesh;
}

void StoreLayer(Mivo::Geometry::Renderable& target, const Mesh& mesh)
{
    ASSERT_TRUE(target.CreateVertices(uint32_t(mesh.points.size())));
    ASSERT_TRUE(target.CreateFaces(uint32_t(mesh.triangles.size())));
    for (size_t i = 0; i < mesh.points.size(); ++i)
        target.GetVertices()[i].position =
            Point(float(mesh.points[i].x), float(mesh.points[i].y), float(mesh.points[i].z));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        Face& face = target.GetFaces()[i];
        face.a = mesh.triangles[i][2];
        face.b = mesh.triangles[i][1];
        face.c = mesh.triangles[i][0];
        face.flags = Face::SmoothFlag;
    }
}

} // namespace

// The implant's body cuts its hole into a copy that takes the slab's place; undo brings the
// slab back. Without a selected object nothing is replaced.
TEST_F(Launchers, HoleCutReplacesTheSelectedObjectUndoably)
{
    GeometryObject* slab =
        AddFileMesh(scene, 0x0700, Box(DoublePoint(-10, -10, -5), DoublePoint(10, 10, 5), 1));
    auto* implant = new Mivo::Implants::Implant(&scene);
    implant->GetParameters().visible = true;
    StoreLayer(*implant->GetSettings()->GetLayer(7), Cylinder(1.5, 14.0, 24));
    scene.implants.push_back(implant);

    EXPECT_FALSE(Mivo::Implants::PartOf(scene).CutHolesForImplants());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    ThreadedProgress progress;
    scene.SetProgress(&progress);
    SelectObject(0x0700);
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CutHolesForImplants());
    GeometryObject* cut = scene.GetGeometryObjectOfType(0x0700);
    ASSERT_NE(cut, nullptr);
    EXPECT_NE(cut, slab);
    EXPECT_LT(std::fabs(MeshBooleanRun::Volume(FileMesh(*cut))), 4000.0 - 1.0);
    EXPECT_EQ(progress.titles, (std::vector<std::wstring>{L"Cutting holes in object..."}));
    EXPECT_EQ(observer.calls, (std::vector<int>{1, 2}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjects(), (std::vector<GeometryObject*>{slab}));
}

// The progress texts of the insert operations by their two switches.
TEST_F(Launchers, InsertOperationsNameTheirWork)
{
    ThreadedProgress progress;
    scene.SetProgress(&progress);
    const struct
    {
        bool cut, inserts;
        const wchar_t* title;
    } cases[] = {{true, true, L"Cutting holes in object..."},
                 {false, true, L"Adding inserts to object..."},
                 {true, false, L"Cutting holes in object..."},
                 {false, false, L"Adding abutments to object..."}};
    for (const auto& c : cases) {
        progress.titles.clear();
        // Nothing selected: the job runs and delivers nothing.
        EXPECT_FALSE(Mivo::Implants::PartOf(scene).CutOrAddInserts(c.cut, c.inserts));
        EXPECT_EQ(progress.titles, (std::vector<std::wstring>{c.title}));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

namespace {

// The guide plane near the cusp tips of the generated upper jaw and an outline round the
// teeth from 15 to 25.
Mivo::Geometry::DrillGuideSettings GuideRecord()
{
    Mivo::Geometry::DrillGuideSettings record;
    record.points = {Point(20, -5, 0),   Point(0, -25, 0),  Point(-20, -5, 0), Point(-27, 2, 0), Point(-24, -17, 0),
                     Point(-9, -31, 0), Point(9, -31, 0), Point(24, -17, 0), Point(27, 2, 0)};
    return record;
}

} // namespace

// Guides take the codes from 0x1F500 up, one above the highest guide there is; each is a
// red "Drill guide", one undo step, and uses up the picked outline.
TEST_F(Launchers, DrillGuidesAreNumberedAboveTheHighestGuide)
{
    QTemporaryDir dir;
    std::vector<Point> points;
    std::vector<ContourTest::Triangle> faces;
    const QString path = ContourTest::MakeSampleJaw(dir, "upper", 20000);
    if (path.isEmpty() || !ContourTest::ReadStl(path, points, faces)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    // Files wind anticlockwise from outside; the scene keeps the opposite order.
    for (ContourTest::Triangle& t : faces)
        std::swap(t[0], t[2]);
    ASSERT_NE(ContourTest::AddMesh(scene, 0, points, faces), nullptr);

    scene.GetParameters().drillGuideSettings = GuideRecord();
    bool problem = true;
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateDrillGuide(false, false, &problem));
    EXPECT_FALSE(problem);
    GeometryObject* first = scene.GetGeometryObjectOfType(0x1F500);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParameters().name, L"Drill guide");
    const auto& colour = first->GetParameters().color;
    EXPECT_EQ(std::vector<float>({colour.red, colour.green, colour.blue, colour.alpha}),
              std::vector<float>({1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(scene.GetParameters().drillGuideSettings.points.empty());
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2}));

    // A guide numbered 0x1F503 (from an older study) sets the next number.
    AddFileMesh(scene, 0x1F503, Box(DoublePoint(60, 60, 60), DoublePoint(61, 61, 61), 1));
    ThreadedProgress progress;
    scene.SetProgress(&progress);
    scene.GetParameters().drillGuideSettings = GuideRecord();
    ASSERT_TRUE(Mivo::Implants::PartOf(scene).CreateDrillGuide(false, false, &problem));
    EXPECT_NE(scene.GetGeometryObjectOfType(0x1F504), nullptr);
    EXPECT_EQ(progress.titles, (std::vector<std::wstring>{L"Creating drill guide..."}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    // Undo takes the guide out and gives the outline back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x1F504), nullptr);
    EXPECT_EQ(scene.GetParameters().drillGuideSettings.points.size(), GuideRecord().points.size());

    // An outline without its plane gives no guide and records nothing.
    scene.GetParameters().drillGuideSettings.points.resize(2);
    EXPECT_FALSE(Mivo::Implants::PartOf(scene).CreateDrillGuide(false, false, &problem));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// Both jaw switches off: the library job still runs (with nothing to do) and the scene is
// told, repaint first.
TEST_F(Launchers, BracketLibraryRunsAndNotifiesWithBothJawsOff)
{
    ThreadedProgress progress;
    scene.SetProgress(&progress);
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(1, false, false, true, nullptr));
    EXPECT_EQ(progress.titles, (std::vector<std::wstring>{L"Creating brackets set..."}));
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 2, 15}));
}

// Switching the automatic occlusion update on twice is one undo step; undo switches the
// map off again.
TEST_F(Launchers, AutomaticOcclusionSwitchRecordsOnlyAChange)
{
    scene.Jobs().AutomaticallyUpdateOcclusion(true);
    scene.Jobs().AutomaticallyUpdateOcclusion(true);
    EXPECT_TRUE(scene.GetParameters().autoUpdateOcclusion);
    EXPECT_TRUE(scene.GetParameters().colourMapOn);
    EXPECT_EQ(scene.GetParameters().colourMapMode, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().autoUpdateOcclusion);
    EXPECT_FALSE(scene.GetParameters().colourMapOn);
}
