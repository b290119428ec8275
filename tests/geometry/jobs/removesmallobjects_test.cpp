// The geometry job protocol and the removal of small shells.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjob.h"
#include "geometry/geometryjob/geometryjobremovesmallobjects.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mesh/vertexconnections.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/memorypool.h"
#include "utils/progress.h"
#include "utils/threadjob.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJob;
using Mivo::Geometry::GeometryJobRemoveSmallObjects;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Vertex;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Runs every job on a thread of its own, as the main window's worker does, and writes
// down every value reported.
class ThreadedProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        ranges.push_back(maximum);
        values.push_back(minimum);
    }
    void SetValue(int32_t v) override
    {
        Mivo::Utils::Progress::SetValue(v);
        values.push_back(v);
    }
    void Execute(const std::wstring& text) override
    {
        title = text;
        Mivo::Utils::ThreadJob* job = GetJob();
        std::thread worker([job] { job->DoThreadJob(); });
        worker.join();
    }
    std::vector<int32_t> ranges, values;
    std::wstring title;
};

// A worker that cannot be started: the job never runs.
class RefusingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
    }
    void SetValue(int32_t v) override { Mivo::Utils::Progress::SetValue(v); }
    void Execute(const std::wstring&) override {}
};

class CountingJob : public GeometryJob
{
public:
    using GeometryJob::GeometryJob;
    void DoThreadJob() override
    {
        ++runs;
        thread = std::this_thread::get_id();
    }
    int runs = 0;
    std::thread::id thread;
};

// A strip of n triangles on n + 2 vertices along x at height z, offset so that strips
// never share a position.
void AppendStrip(std::vector<Point>& points, std::vector<Face>& faces, uint32_t n, float y)
{
    const uint32_t base = uint32_t(points.size());
    for (uint32_t i = 0; i < n + 2; ++i)
        points.push_back(Point(float(i / 2) * 0.5f, y + float(i % 2), 0.0f));
    for (uint32_t i = 0; i < n; ++i) {
        Face f;
        f.a = base + i;
        f.b = base + (i % 2 ? i + 2 : i + 1);
        f.c = base + (i % 2 ? i + 1 : i + 2);
        f.flags = Face::SmoothFlag;
        faces.push_back(f);
    }
}

void Fill(GeometryObject* object, const std::vector<Point>& points, const std::vector<Face>& faces)
{
    ASSERT_TRUE(object->CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(object->CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    std::memcpy(object->GetFaces(), faces.data(), faces.size() * sizeof(Face));
    object->CalculateNormals();
    object->UpdateBoundBox();
}

QByteArray ExportBytes(GeometryObject* object, const QString& path)
{
    object->SetProgress(std::wstring(), nullptr);
    EXPECT_TRUE(object->Export(path.toStdWString()));
    return TestUtil::ReadAll(path);
}

class RemoveSmallObjects : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Shells of 20000, 19999 and 5 faces, the 19999 one in the middle of the face list,
    // and 7 vertices that no face uses.
    GeometryObject* AddShells()
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(0x0100);
        std::vector<Point> points;
        std::vector<Face> faces;
        AppendStrip(points, faces, 5, 0.0f);
        for (int i = 0; i < 4; ++i)
            points.push_back(Point(-5.0f, float(i), 1.0f));
        AppendStrip(points, faces, 19999, 10.0f);
        for (int i = 0; i < 3; ++i)
            points.push_back(Point(-7.0f, float(i), 1.0f));
        AppendStrip(points, faces, 20000, 20.0f);
        Fill(object, points, faces);
        scene.AppendGeometryObject(object);
        return object;
    }

    TestUtil::SceneWithParts scene{nullptr};
    QTemporaryDir dir;
};

} // namespace

TEST(GeometryJobRun, RunsHereOrThroughTheProgressAndKeepsItsOwnTitle)
{
    CountingJob silent(nullptr);
    silent.Run(nullptr, L"Silent");
    EXPECT_EQ(silent.runs, 1);
    EXPECT_EQ(silent.thread, std::this_thread::get_id());
    EXPECT_EQ(silent.GetTitle(), L"Silent");
    EXPECT_TRUE(silent.IsOk());

    ThreadedProgress progress;
    CountingJob threaded(nullptr);
    threaded.SetTitle(L"Own title");
    threaded.Run(&progress, threaded.GetTitle());
    EXPECT_EQ(threaded.runs, 1);
    EXPECT_NE(threaded.thread, std::this_thread::get_id());
    EXPECT_EQ(threaded.GetTitle(), L"Own title");
    EXPECT_EQ(progress.title, L"Own title");
    EXPECT_EQ(threaded.GetProgress(), &progress);
    EXPECT_TRUE(threaded.IsOk());
    EXPECT_EQ(progress.GetJob(), nullptr);

    // A worker that never started is no success.
    RefusingProgress refusing;
    CountingJob never(nullptr);
    never.Run(&refusing, L"Never");
    EXPECT_EQ(never.runs, 0);
    EXPECT_FALSE(never.IsOk());
}

TEST_F(RemoveSmallObjects, KeepsTheShellsAtTheThresholdWithTheSameBytesOnAnyThread)
{
    GeometryObject* source = AddShells();
    ASSERT_EQ(source->GetFaceCount(), 40004u);
    ASSERT_EQ(source->GetVertexCount(), 7u + 20001u + 20002u + 7u);

    GeometryJobRemoveSmallObjects silent(&scene);
    silent.SetParams(source, 20000);
    silent.Run(nullptr, L"Removing small objects...");
    ASSERT_NE(silent.GetResult(), nullptr);
    EXPECT_EQ(silent.GetResult()->GetFaceCount(), 20000u);
    EXPECT_EQ(silent.GetResult()->GetVertexCount(), 20002u);
    EXPECT_EQ(silent.GetResult()->GetType(), 0x0100);
    // Every kept vertex is one of the big strip's, in their old order.
    const Vertex* kept = silent.GetResult()->GetVertices();
    EXPECT_FLOAT_EQ(kept[0].position.y, 20.0f);
    EXPECT_FLOAT_EQ(kept[20001].position.x, 5000.0f);
    // The source is untouched.
    EXPECT_EQ(source->GetFaceCount(), 40004u);

    ThreadedProgress progress;
    GeometryJobRemoveSmallObjects threaded(&scene);
    threaded.SetParams(source, 20000);
    threaded.Run(&progress, L"Removing small objects...");
    ASSERT_NE(threaded.GetResult(), nullptr);
    EXPECT_EQ(progress.ranges, (std::vector<int32_t>{3}));
    EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(ExportBytes(silent.GetResult(), dir.filePath("silent.stl")),
              ExportBytes(threaded.GetResult(), dir.filePath("threaded.stl")));

    // One face above the big shell drops everything: an empty object, not none.
    GeometryJobRemoveSmallObjects none(&scene);
    none.SetParams(source, 20001);
    none.Run(nullptr, L"");
    ASSERT_NE(none.GetResult(), nullptr);
    EXPECT_EQ(none.GetResult()->GetFaceCount(), 0u);
    EXPECT_EQ(none.GetResult()->GetVertexCount(), 0u);

    // Threshold 0 keeps every face and drops only the unused vertices.
    GeometryJobRemoveSmallObjects all(&scene);
    all.SetParams(source, 0);
    all.Run(nullptr, L"");
    ASSERT_NE(all.GetResult(), nullptr);
    EXPECT_EQ(all.GetResult()->GetFaceCount(), 40004u);
    EXPECT_EQ(all.GetResult()->GetVertexCount(), 40010u);

    // The optimising mode reports on a range of 25 and ends there.
    ThreadedProgress optimising;
    GeometryJobRemoveSmallObjects optimise(&scene);
    optimise.SetParams(source, 19999, 7.0, 0.15);
    optimise.Run(&optimising, L"Optimizing...");
    ASSERT_NE(optimise.GetResult(), nullptr);
    ASSERT_FALSE(optimising.ranges.empty());
    EXPECT_EQ(optimising.ranges.front(), 25);
    EXPECT_EQ(optimising.GetValue(), 25);
}

TEST_F(RemoveSmallObjects, SharedVertexRecordsJoinShellsAndMissingInputsGiveNothing)
{
    // Two triangles meeting in one vertex record form one shell of two; a third touching
    // them only in space, through a vertex record of its own, is a shell of its own.
    auto* object = new GeometryObject(&scene, false);
    std::vector<Point> points = {Point(0, 0, 0),  Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 0),
                                 Point(0, -1, 0), Point(0, 0, 0), Point(1, 1, 1), Point(2, 1, 1)};
    std::vector<Face> faces(3);
    faces[0].a = 0, faces[0].b = 1, faces[0].c = 2;
    faces[1].a = 0, faces[1].b = 3, faces[1].c = 4;
    faces[2].a = 5, faces[2].b = 6, faces[2].c = 7;
    Fill(object, points, faces);
    scene.AppendGeometryObject(object);
    GeometryJobRemoveSmallObjects job(&scene);
    job.SetParams(object, 2);
    job.Run(nullptr, L"");
    ASSERT_NE(job.GetResult(), nullptr);
    EXPECT_EQ(job.GetResult()->GetFaceCount(), 2u);
    EXPECT_EQ(job.GetResult()->GetVertexCount(), 5u);

    GeometryJobRemoveSmallObjects noSource(&scene);
    noSource.SetParams(nullptr, 1);
    noSource.Run(nullptr, L"");
    EXPECT_EQ(noSource.GetResult(), nullptr);
    GeometryJobRemoveSmallObjects noOwner(nullptr);
    noOwner.SetParams(object, 1);
    noOwner.Run(nullptr, L"");
    EXPECT_EQ(noOwner.GetResult(), nullptr);
}

// A vertex shared by 70,000 faces cannot be listed: the job ends without a result and
// the vertex lists are given back cleanly.
TEST_F(RemoveSmallObjects, FanPastTheListLimitEndsWithoutResult)
{
    auto* fan = new GeometryObject(&scene, false);
    const uint32_t n = 70000;
    std::vector<Point> points(n + 2);
    std::vector<Face> faces(n);
    for (uint32_t i = 0; i <= n; ++i)
        points[i + 1] = Point(std::cos(i * 1e-4f), std::sin(i * 1e-4f), 0.0f);
    for (uint32_t i = 0; i < n; ++i) {
        faces[i].a = 0;
        faces[i].b = i + 1;
        faces[i].c = i + 2;
    }
    Fill(fan, points, faces);
    scene.AppendGeometryObject(fan);
    Mivo::Utils::MemoryPool pool(10000000);
    std::vector<Mivo::Geometry::VertexConnections> table(fan->GetVertexCount());
    for (auto& list : table)
        list.pool = &pool;
    EXPECT_FALSE(fan->BuildVertexFaceTable(table));

    ThreadedProgress progress;
    GeometryJobRemoveSmallObjects job(&scene);
    job.SetParams(fan, 1);
    job.Run(&progress, L"");
    EXPECT_EQ(job.GetResult(), nullptr);
    // The guard still ends the report.
    EXPECT_EQ(progress.GetValue(), 3);
}

TEST_F(RemoveSmallObjects, SceneReplacesTheSelectedObjectAsOneUndoStep)
{
    GeometryObject* source = AddShells();
    source->GetParameters().name = L"Scan";
    // Nothing selected: no result, nothing changes.
    scene.GetParameters().selectionIsObject = false;
    EXPECT_FALSE(scene.Jobs().RemoveSmallObjects(20000));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0100;
    ASSERT_TRUE(scene.Jobs().RemoveSmallObjects(20000));
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    GeometryObject* result = scene.GetGeometryObjects().front();
    EXPECT_NE(result, source);
    EXPECT_EQ(result->GetFaceCount(), 20000u);
    EXPECT_EQ(result->GetName(), L"Scan");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(scene.GetGeometryObjects().front(), source);
    HistoryManager::Instance().Redo();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(scene.GetGeometryObjects().front(), result);
}

// A generated mesh in sheets of many sizes: the shells found match the regions of VTK's
// connectivity filter, and the kept faces are those of the regions at the threshold and
// above. CI runs 250,000 faces; VELUNDA_SHELL_FACES=1000000 runs the million-face case.
TEST_F(RemoveSmallObjects, MillionFaceShellsMatchVtkRegions)
{
    const size_t target = size_t(qEnvironmentVariableIntValue("VELUNDA_SHELL_FACES")) >= 250000
                              ? size_t(qEnvironmentVariableIntValue("VELUNDA_SHELL_FACES"))
                              : 250000;
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(0x0100);
    std::vector<Point> points;
    std::vector<Face> faces;
    // One sheet of w x h quads at height z; a few sheets share a corner vertex record
    // with the previous one, so that shells join through a single vertex.
    auto sheet = [&](int w, int h, float z, bool joinPrevious) {
        const uint32_t base = uint32_t(points.size());
        for (int j = 0; j <= h; ++j)
            for (int i = 0; i <= w; ++i)
                points.push_back(Point(float(i), float(j), z));
        auto at = [&](int i, int j) { return base + uint32_t(j * (w + 1) + i); };
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                Face f;
                f.a = at(i, j), f.b = at(i + 1, j), f.c = at(i + 1, j + 1);
                faces.push_back(f);
                f.b = at(i + 1, j + 1), f.c = at(i, j + 1);
                faces.push_back(f);
            }
        if (joinPrevious && base > 0) {
            // The last face reuses the previous sheet's last vertex in place of its own.
            faces.back().c = base - 1;
        }
    };
    const int rows = int(target * 84 / 100 / 1400); // the big sheet: 84 % of the faces
    sheet(700, rows, 0.0f, false);
    float z = 1.0f;
    int k = 0;
    while (faces.size() < target) {
        const int w = 1 + (k * 37) % 60, h = 1 + (k * 53) % 45;
        sheet(w, h, z, k % 7 == 3);
        z += 1.0f;
        ++k;
    }
    for (int i = 0; i < 9; ++i)
        points.push_back(Point(-1.0f, -1.0f, float(-i))); // unused
    Fill(object, points, faces);
    scene.AppendGeometryObject(object);

    QByteArray input;
    const int32_t counts[2] = {int32_t(points.size()), int32_t(faces.size())};
    input.append(reinterpret_cast<const char*>(counts), sizeof(counts));
    for (const Point& p : points)
        input.append(reinterpret_cast<const char*>(&p.x), 3 * sizeof(float));
    for (const Face& f : faces) {
        const int32_t abc[3] = {int32_t(f.a), int32_t(f.b), int32_t(f.c)};
        input.append(reinterpret_cast<const char*>(abc), sizeof(abc));
    }
    const QString path = dir.filePath("mesh.bin");
    ASSERT_TRUE(TestUtil::WriteAll(path, input));
    QProcess python;
    python.start("/usr/bin/python3", {TestUtil::DataPath("../geometry/jobs/shell_regions.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        SKIP_OR_FAIL("python3 with VTK (python3-vtk9) is not available");
    }
    std::vector<int32_t> regions;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            regions.push_back(line.trimmed().toInt());

    Mivo::Utils::MemoryPool pool(10000000);
    std::vector<Mivo::Geometry::VertexConnections> table(object->GetVertexCount());
    for (auto& list : table)
        list.pool = &pool;
    ASSERT_TRUE(object->BuildVertexFaceTable(table));
    std::vector<int32_t> shellIndex, shells;
    GeometryJobRemoveSmallObjects::FindShells(*object, table, shellIndex, shells);
    std::sort(shells.rbegin(), shells.rend());
    ASSERT_EQ(shells, regions);

    const uint32_t threshold = 1000;
    uint32_t expected = 0;
    for (int32_t size : regions)
        if (size >= int32_t(threshold))
            expected += uint32_t(size);
    GeometryJobRemoveSmallObjects job(&scene);
    job.SetParams(object, threshold);
    job.Run(nullptr, L"");
    ASSERT_NE(job.GetResult(), nullptr);
    EXPECT_EQ(job.GetResult()->GetFaceCount(), expected);
    EXPECT_GE(job.GetResult()->GetFaceCount(), uint32_t(1400 * rows));
    EXPECT_LT(job.GetResult()->GetFaceCount(), faces.size());
}
