// The scene's fill-holes operation and whole runs of the hole-filling job on generated jaws
// with an open base and on jaws and teeth cut straight across, checked by the CGAL check
// program and admesh; results that are not closed never reach the scene.
#include "contours/contourfixtures.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/geometryjobexport.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/meshboolean/meshbooleanrun.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "support/binarystl.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobFillHoles;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

using Triangle = std::array<uint32_t, 3>;

GeometryObject* AddObject(Geometry& scene, int code, const std::vector<Point>& points,
                          const std::vector<Triangle>& triangles)
{
    return ContourTest::AddMesh(scene, code, points, triangles);
}

void Pick(GeometryObject* object, uint32_t face)
{
    GeometryObjectPoint p;
    const Face& f = object->GetFaces()[face];
    p.point = object->GetVertices()[f.a].position;
    p.typeCode = object->GetType();
    p.faceIndex = face;
    object->AddSpecialPoint(p);
}

struct MeshSnapshot
{
    std::vector<Point> points;
    std::vector<Triangle> faces;
    explicit MeshSnapshot(const GeometryObject& o)
    {
        for (uint32_t i = 0; i < o.GetVertexCount(); ++i)
            points.push_back(o.GetVertices()[i].position);
        for (uint32_t i = 0; i < o.GetFaceCount(); ++i)
            faces.push_back({o.GetFaces()[i].a, o.GetFaces()[i].b, o.GetFaces()[i].c});
    }
    bool operator==(const MeshSnapshot& other) const
    {
        if (points.size() != other.points.size() || faces != other.faces)
            return false;
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].x != other.points[i].x || points[i].y != other.points[i].y ||
                points[i].z != other.points[i].z)
                return false;
        return true;
    }
};

class FillHolesScene : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    void Select(int code)
    {
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = code;
    }
    TestUtil::SceneWithParts scene{nullptr};
};

// A closed octahedron.
GeometryObject* AddOctahedron(Geometry& scene, int code)
{
    return AddObject(
        scene, code, {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
        {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}});
}

} // namespace

TEST_F(FillHolesScene, ClosedMeshIsAddedUnchangedAsOneUndoStep)
{
    GeometryObject* source = AddOctahedron(scene, 0x0100);
    source->GetParameters().name = L"Scan";
    Pick(source, 0);
    Pick(source, 2);
    Pick(source, 5);
    const MeshSnapshot before(*source);
    HistoryManager::Instance().Clear();
    Select(0x0100);

    scene.FillHoles();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u);
    GeometryObject* result = scene.GetGeometryObjects().back();
    EXPECT_NE(result, source);
    EXPECT_TRUE(MeshSnapshot(*result) == before);
    EXPECT_TRUE(MeshSnapshot(*source) == before);
    EXPECT_NE(result->GetType(), source->GetType());
    // Named after its colour, unlike its source.
    EXPECT_NE(result->GetParameters().name, L"Scan");
    EXPECT_FALSE(result->GetParameters().name.empty());
    EXPECT_TRUE(result->GetParameters().specialPoints.empty());
    EXPECT_EQ(source->GetParameters().specialPoints.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(scene.GetGeometryObjects().front(), source);
}

// The filled model is an object of its own: the source's group, hidden flag and attachment
// links stay with the source, so hiding the source's group leaves the result drawn and
// exported; with nothing shown the export is refused and the old file kept.
TEST_F(FillHolesScene, TheResultIsAnObjectOfItsOwnThatStaysShownAndExportable)
{
    auto* group = new Mivo::Geometry::GeometryGroup(&scene);
    group->SetId(3);
    scene.groups.push_back(group);
    GeometryObject* source = AddOctahedron(scene, 0x0100);
    source->AccessParameters().groupId = 3;
    Pick(source, 0);
    Pick(source, 2);
    Pick(source, 5);
    HistoryManager::Instance().Clear();
    Select(0x0100);
    scene.FillHoles();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u);
    GeometryObject* result = scene.GetGeometryObjects().back();
    EXPECT_FALSE(result->IsInGroup());
    EXPECT_TRUE(result->GetAttachments().empty());

    group->SetVisible(false, nullptr);
    EXPECT_TRUE(result->IsVisible());
    const std::vector<GeometryObject*> exported = Mivo::Geometry::GeometryJobExport::GetExportedObjects(scene);
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported[0], result);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filled.stl"));
    ASSERT_TRUE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    EXPECT_EQ(QFile(path).size(), 84 + 50 * qint64(result->GetFaceCount()));

    result->SetVisible(false, nullptr);
    EXPECT_TRUE(Mivo::Geometry::GeometryJobExport::GetExportedObjects(scene).empty());
    EXPECT_FALSE(scene.Files().ExportVisibleObjects(path.toStdWString()));
    EXPECT_EQ(QFile(path).size(), 84 + 50 * qint64(result->GetFaceCount()));
    HistoryManager::Instance().Clear();
}

TEST_F(FillHolesScene, NothingHappensWithoutASelectedObjectWithThreePicks)
{
    GeometryObject* source = AddOctahedron(scene, 0x0100);
    Pick(source, 0);
    Pick(source, 2);
    HistoryManager::Instance().Clear();

    scene.GetParameters().selectionIsObject = false;
    scene.FillHoles();
    Select(0x0200);
    scene.FillHoles();
    Select(0x0100);
    scene.FillHoles(); // two picks only
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Picks that give no plane: the job runs and delivers nothing, so nothing is recorded.
    Pick(source, 2);
    HistoryManager::Instance().Clear();
    scene.FillHoles();
    EXPECT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

namespace FillHolesSceneTest {

// A cup: an ellipsoid's lower part below a wavy rim at the polar angle 40 + 8 sin(3 phi)
// degrees, so that its rim lies in no plane; appended to points and triangles.
void AddWavyCup(std::vector<Point>& points, std::vector<Triangle>& triangles, const Point& centre,
                float radius, int segments)
{
    const double pi = 3.141592653589793;
    const int rings = 12;
    const uint32_t first = uint32_t(points.size());
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const double phi = 2.0 * pi * s / segments;
            const double rim = (40.0 + 8.0 * std::sin(3.0 * phi)) * pi / 180.0;
            const double theta = rim + (pi - rim) * r / rings;
            points.push_back(centre + Point(float(radius * std::sin(theta) * std::cos(phi)),
                                            float(radius * std::sin(theta) * std::sin(phi)),
                                            float(radius * std::cos(theta))));
        }
    points.push_back(centre + Point(0.0f, 0.0f, -radius));
    const uint32_t south = uint32_t(points.size() - 1);
    const auto at = [&](int r, int s) { return first + uint32_t(r * segments + s % segments); };
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            triangles.push_back({at(r, s), at(r + 1, s), at(r + 1, s + 1)});
            triangles.push_back({at(r, s), at(r + 1, s + 1), at(r, s + 1)});
        }
    for (int s = 0; s < segments; ++s)
        triangles.push_back({south, at(rings - 1, s + 1), at(rings - 1, s)});
}

} // namespace FillHolesSceneTest

// Two holes of one model, the rims of two cups: each is filled on its own and checked, so
// the result is one closed model, added as one undo step without a word to the user.
TEST_F(FillHolesScene, EveryHoleOfTheModelIsFilledOneByOne)
{
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    FillHolesSceneTest::AddWavyCup(points, triangles, Point(0.0f, 0.0f, 0.0f), 5.0f, 64);
    FillHolesSceneTest::AddWavyCup(points, triangles, Point(20.0f, 0.0f, 0.0f), 3.0f, 32);
    GeometryObject* source = AddObject(scene, 0x0100, points, triangles);
    ASSERT_NE(source, nullptr);
    // Three faces by the big cup's rim, a third of the turn apart.
    for (uint32_t segment : {0u, 21u, 42u})
        Pick(source, 2 * segment);
    const MeshSnapshot before(*source);
    HistoryManager::Instance().Clear();
    Select(0x0100);

    QString text;
    const auto previous = Mivo::Geometry::SceneJobs::warningMessageSink;
    Mivo::Geometry::SceneJobs::warningMessageSink = [&](const QString&, const QString& x) { text = x; };
    scene.FillHoles();
    Mivo::Geometry::SceneJobs::warningMessageSink = previous;

    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u) << text.toStdString();
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(MeshSnapshot(*source) == before);
    const GeometryObject* result = scene.GetGeometryObjects().back();
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
        const Face& f = result->GetFaces()[i];
        ++directed[{f.a, f.b}];
        ++directed[{f.b, f.c}];
        ++directed[{f.c, f.a}];
    }
    for (const auto& e : directed) {
        EXPECT_EQ(e.second, 1);
        EXPECT_EQ(directed.count({e.first.second, e.first.first}), 1u);
    }
}

// Of two holes, one cannot be patched: an octahedron stands across its opening, so every
// patch over its rim would cut through it. That hole is named with its reason; the other
// is filled all the same, and the user hears how many were.
TEST_F(FillHolesScene, AHoleThatCannotBeFilledIsNamedAndTheOthersAreFilled)
{
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    FillHolesSceneTest::AddWavyCup(points, triangles, Point(0.0f, 0.0f, 0.0f), 5.0f, 64);
    FillHolesSceneTest::AddWavyCup(points, triangles, Point(20.0f, 0.0f, 0.0f), 3.0f, 32);
    // The octahedron across the first cup's opening, and a large closed box far off, so
    // that both openings are holes of a much larger model.
    const auto addClosed = [&](const std::vector<Point>& corners, const std::vector<Triangle>& faces) {
        const uint32_t first = uint32_t(points.size());
        points.insert(points.end(), corners.begin(), corners.end());
        for (const Triangle& t : faces)
            triangles.push_back({first + t[0], first + t[1], first + t[2]});
    };
    const float z = 3.8f, r = 1.5f;
    addClosed({{r, 0, z}, {-r, 0, z}, {0, r, z}, {0, -r, z}, {0, 0, z + r}, {0, 0, z - r}},
              {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}});
    addClosed({{60, -40, -40}, {140, -40, -40}, {140, 40, -40}, {60, 40, -40}, {60, -40, 40}, {140, -40, 40},
               {140, 40, 40}, {60, 40, 40}},
              {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4}, {1, 2, 6}, {1, 6, 5},
               {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}});
    GeometryObject* source = AddObject(scene, 0x0100, points, triangles);
    ASSERT_NE(source, nullptr);
    // Three faces of the box's top.
    const uint32_t box = uint32_t(triangles.size()) - 12;
    for (uint32_t f : {box + 2, box + 4, box + 6})
        Pick(source, f);
    const MeshSnapshot before(*source);
    HistoryManager::Instance().Clear();
    Select(0x0100);

    QString text;
    const auto previous = Mivo::Geometry::SceneJobs::warningMessageSink;
    Mivo::Geometry::SceneJobs::warningMessageSink = [&](const QString&, const QString& x) { text = x; };
    scene.FillHoles();
    Mivo::Geometry::SceneJobs::warningMessageSink = previous;

    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u) << text.toStdString();
    EXPECT_TRUE(MeshSnapshot(*source) == before);
    EXPECT_TRUE(text.startsWith("1 of 2 holes were filled. Not filled: the hole of 64 edges at (")) << text.toStdString();
    EXPECT_TRUE(text.contains("crossing")) << text.toStdString();
    // Open: the first cup's rim alone, its 64 edges.
    const GeometryObject* result = scene.GetGeometryObjects().back();
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
        const Face& f = result->GetFaces()[i];
        ++directed[{f.a, f.b}];
        ++directed[{f.b, f.c}];
        ++directed[{f.c, f.a}];
    }
    int open = 0;
    for (const auto& e : directed) {
        if (directed.count({e.first.second, e.first.first}) == 0) {
            ++open;
            EXPECT_LT(result->GetVertices()[e.first.first].position.x, 10.0f);
        }
    }
    EXPECT_EQ(open, 64);
}

namespace {

// A generated jaw with an open base as a scene object, with picks on the crown tops of the
// two last molars and of the incisors (the highest faces there, the lowest on an upper jaw).
struct OpenJaw
{
    QTemporaryDir dir;
    GeometryObject* object = nullptr;
    std::array<uint32_t, 3> picks{};

    bool Make(Geometry& scene, const QString& jaw, int triangles, float scale = 1.0f)
    {
        const QString stl = dir.filePath(jaw + ".stl");
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT, {"--jaw", jaw, "--triangles", QString::number(triangles),
                                                "--base", "open", "--out", stl, "--quiet"});
        std::vector<Point> points;
        std::vector<Triangle> faces;
        if (!process.waitForFinished(300000) || process.exitCode() != 0 ||
            !ContourTest::ReadStl(stl, points, faces))
            return false;
        // Held as the program's import holds a mesh: mirrored in x with the file's vertex
        // order, so the stored face normals point into the jaw.
        for (Point& p : points) {
            p = p * scale;
            p.x = -p.x;
        }
        object = AddObject(scene, 0x0100, points, faces);
        if (!object)
            return false;
        const float up = jaw == "upper" ? -1.0f : 1.0f;
        float yMin = 1e30f, yMax = -1e30f;
        for (const Point& p : points) {
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        const float reach = 6.0f * scale;
        // 0: back on the patient's left (+x), 1: back on the right, 2: front.
        std::array<float, 3> best{-1e30f, -1e30f, -1e30f};
        for (uint32_t f = 0; f < faces.size(); ++f) {
            const Point c = (points[faces[f][0]] + points[faces[f][1]] + points[faces[f][2]]) * (1.0f / 3.0f);
            const float height = up * c.z;
            int slot = -1;
            if (c.y > yMax - reach)
                slot = c.x > 0 ? 0 : 1;
            else if (c.y < yMin + reach)
                slot = 2;
            if (slot >= 0 && height > best[size_t(slot)]) {
                best[size_t(slot)] = height;
                picks[size_t(slot)] = f;
            }
        }
        for (uint32_t f : picks) {
            GeometryObjectPoint p;
            p.point = points[faces[f][0]];
            p.typeCode = object->GetType();
            p.faceIndex = f;
            object->AddSpecialPoint(p);
        }
        return true;
    }
};

bool WriteObjectStl(const GeometryObject& object, const QString& path)
{
    QByteArray bytes(80, '\0');
    const uint32_t count = object.GetFaceCount();
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (uint32_t i = 0; i < count; ++i) {
        const Face& f = object.GetFaces()[i];
        float record[12] = {f.normal.x, f.normal.y, f.normal.z};
        const uint32_t corner[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const Point& p = object.GetVertices()[corner[k]].position;
            record[3 + 3 * k] = p.x;
            record[4 + 3 * k] = p.y;
            record[5 + 3 * k] = p.z;
        }
        bytes.append(reinterpret_cast<const char*>(record), 48);
        bytes.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(600000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

int Number(const QString& text, const char* pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Fills the jaw through the scene and checks the result with both references.
void FillAndCheck(const QString& jaw, int triangles)
{
    HistoryManager::Instance().Clear();
    TestUtil::SceneWithParts scene{nullptr};
    OpenJaw open;
    if (!open.Make(scene, jaw, triangles)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    const MeshSnapshot before(*open.object);
    HistoryManager::Instance().Clear();
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = open.object->GetType();
    scene.FillHoles();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u);
    GeometryObject* result = scene.GetGeometryObjects().back();
    EXPECT_TRUE(MeshSnapshot(*open.object) == before);
    EXPECT_GT(result->GetFaceCount(), open.object->GetFaceCount() / 2);

    // Every vertex is used by a face, and every edge is shared by exactly two faces in
    // opposite directions.
    std::vector<bool> used(result->GetVertexCount(), false);
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
        const Face& f = result->GetFaces()[i];
        const uint32_t c[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            used[c[k]] = true;
            ++directed[{c[k], c[(k + 1) % 3]}];
        }
    }
    size_t unused = 0;
    for (bool u : used)
        unused += u ? 0 : 1;
    EXPECT_EQ(unused, 0u);
    size_t open_edges = 0, doubled = 0;
    for (const auto& entry : directed) {
        if (entry.second > 1)
            ++doubled;
        if (directed.find({entry.first.second, entry.first.first}) == directed.end())
            ++open_edges;
    }
    EXPECT_EQ(open_edges, 0u);
    EXPECT_EQ(doubled, 0u);

    const QString path = open.dir.filePath("filled.stl");
    ASSERT_TRUE(WriteObjectStl(*result, path));
    const QString check = QCoreApplication::applicationDirPath() + "/mesh_cgal_check";
    if (QFile::exists(check)) {
        const QString info = Run(check, {"info", path});
        EXPECT_EQ(Number(info, "closed (\\d)"), 1) << info.toStdString();
        EXPECT_EQ(Number(info, "self_intersecting (\\d)"), 0) << info.toStdString();
    } else {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    const QString report = Run("admesh", {path});
    if (Number(report, "Number of facets\\s*:\\s*(\\d+)") < 0) {
        SKIP_OR_FAIL("admesh not available");
    }
    EXPECT_EQ(Number(report, "Edges fixed\\s*:\\s*(\\d+)"), 0) << report.toStdString();
    EXPECT_EQ(Number(report, "Facets added\\s*:\\s*(\\d+)"), 0) << report.toStdString();
    EXPECT_EQ(Number(report, "Backwards edges\\s*:\\s*(\\d+)"), 0) << report.toStdString();

    HistoryManager::Instance().Undo();
    ASSERT_EQ(scene.GetGeometryObjects().size(), 1u);
    EXPECT_EQ(scene.GetGeometryObjects().front(), open.object);
    HistoryManager::Instance().Clear();
}

} // namespace

// The loop the first pass leaves on an open jaw is the outer outline of the rim and of the
// middle surface beyond the chord, with the faces inside it: the front cannot close it, and
// the job closes it with a wall down to a flat base beyond the jaw.
TEST(FillHolesJaws, OpenLowerJawIsClosed)
{
    FillAndCheck("lower", 50000);
}

TEST(FillHolesJaws, OpenUpperJawIsClosed)
{
    FillAndCheck("upper", 50000);
}

// A jaw of a million faces, the size of a fine scan: the longest of these tests (about half
// a minute of one core), and run with them, so that what only shows at that size is seen.
TEST(FillHolesJaws, MillionFaceLowerJawIsClosed)
{
    FillAndCheck("lower", 1000000);
}

TEST(FillHolesJaws, JawInMicrometresEndsQuicklyWithoutResult)
{
    TestUtil::SceneWithParts scene{nullptr};
    OpenJaw open;
    if (!open.Make(scene, "lower", 50000, 1000.0f)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    GeometryJobFillHoles job(&scene);
    job.SetParams(open.object, int32_t(open.picks[0]), int32_t(open.picks[1]), int32_t(open.picks[2]));
    // "Quickly" is the work the job does, so it is measured in the process's CPU time: on a
    // loaded machine the wall clock also counts the waits for a core. The wall clock only
    // guards against a hang.
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = TestUtil::ProcessCpuMs();
    job.Run(nullptr, L"filling holes...");
    EXPECT_LT(TestUtil::ProcessCpuMs() - cpuBefore, 1000.0);
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(job.IsOk());
    EXPECT_EQ(job.GetResult(), nullptr);
}

// ---- Models cut straight across ----
// Made as a user makes them: the model imported as File > Import does, cut by a plane the
// way the Measurements panel's section cuts, the piece with the wanted side shown, three
// points picked on it, then filled through the scene. The cut leaves the piece open along a
// flat loop: the fill must close it flat, with about the area of the flat polygon, as the
// CGAL check program's hole filling does.

namespace FillHolesCutTest {

struct Edge
{
    uint32_t from, to;
};

// Edges that no face runs the other way, in face order.
std::vector<Edge> OpenEdges(const GeometryObject& o)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Face& f = o.GetFaces()[i];
        ++directed[{f.a, f.b}];
        ++directed[{f.b, f.c}];
        ++directed[{f.c, f.a}];
    }
    std::vector<Edge> open;
    for (const auto& e : directed)
        if (directed.count({e.first.second, e.first.first}) == 0)
            open.push_back({e.first.first, e.first.second});
    return open;
}

double SurfaceArea(const GeometryObject& o)
{
    double area = 0.0;
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Face& f = o.GetFaces()[i];
        const Point& a = o.GetVertices()[f.a].position;
        const Point& b = o.GetVertices()[f.b].position;
        const Point& c = o.GetVertices()[f.c].position;
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
        area += 0.5 * std::sqrt(x * x + y * y + z * z);
    }
    return area;
}

// The area the open edges enclose seen along z: the flat patch of least area over a rim in
// a plane z = constant (every loop counted, each by its own sense, so nested loops subtract).
double EnclosedArea(const GeometryObject& o, const std::vector<Edge>& open)
{
    double twice = 0.0;
    for (const Edge& e : open) {
        const Point& p = o.GetVertices()[e.from].position;
        const Point& q = o.GetVertices()[e.to].position;
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return std::fabs(twice) * 0.5;
}

// Picks three faces as a user clicks them: the topmost face (along up) in each third of the
// turn about the model's centre, so the three lie apart on what faces the user.
std::array<uint32_t, 3> PickApart(const GeometryObject& o, float up)
{
    const auto box = o.GetBoundBox();
    const float cx = (box.min.x + box.max.x) * 0.5f, cy = (box.min.y + box.max.y) * 0.5f;
    std::array<uint32_t, 3> picks{};
    std::array<float, 3> best{-1e30f, -1e30f, -1e30f};
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Face& f = o.GetFaces()[i];
        const Point c =
            (o.GetVertices()[f.a].position + o.GetVertices()[f.b].position + o.GetVertices()[f.c].position) *
            (1.0f / 3.0f);
        const double turn = std::atan2(double(c.y - cy), double(c.x - cx)) + 3.141592653589793;
        const int sector = std::min(2, int(turn / (2.0 * 3.141592653589793 / 3.0)));
        // Faces facing the user's side only, as a click on the visible surface finds them.
        if (up * f.normal.z > 0.0f)
            continue; // stored normals point into the object
        if (up * c.z > best[size_t(sector)]) {
            best[size_t(sector)] = up * c.z;
            picks[size_t(sector)] = i;
        }
    }
    return picks;
}

struct CutCase
{
    const char* name;
    QString file;   // a file under the test folder, or a jaw or tooth to generate
    float share;    // height of the cut in the model's bound box, from below
    bool keepAbove; // fill the piece above the cut (else the one below)
};

// Imports the file, cuts it at the share of its height, shows the wanted piece and picks
// three faces on it. Null when a step failed (the failure is reported).
GeometryObject* ImportAndCut(Geometry& scene, const QString& path, float share, bool keepAbove, float& cutZ)
{
    Mivo::Geometry::Importers::MeshImportSettings options;
    options.center = false;
    if (!scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, -1, std::wstring(),
                                            nullptr, false)) {
        ADD_FAILURE() << "import failed: " << path.toStdString();
        return nullptr;
    }
    const auto box = scene.objects[0]->GetBoundBox();
    cutZ = box.min.z + share * (box.max.z - box.min.z);
    // A plane of the Measurements panel, three points on no object, and its section.
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Cut", Point(0.0f, 0.0f, cutZ), 2);
    const Point points[3] = {Point(-100.0f, -100.0f, cutZ), Point(100.0f, -100.0f, cutZ),
                             Point(0.0f, 100.0f, cutZ)};
    for (int i = 0; i < 3; ++i) {
        plane->points[i].point = points[i];
        plane->points[i].typeCode = -1;
        plane->pointSet[i] = true;
    }
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    scene.parameters.selectedPlane = int(Mivo::Measurements::ItemsOf(scene).planes.size()) - 1;
    scene.Sections().SectionByActivePlane();
    GeometryObject* shown = scene.objects[0];
    if (!shown->GetAlternativeObject()) {
        ADD_FAILURE() << "the plane did not cut the model";
        return nullptr;
    }
    const auto shownBox = shown->GetBoundBox();
    const bool shownAbove = shownBox.min.z + shownBox.max.z > 2.0f * cutZ;
    if (shownAbove != keepAbove)
        scene.SwapAlternativeGeometryObjects(nullptr);
    GeometryObject* piece = scene.objects[0];
    // The cut closes the piece with a flat cap; without it the piece has the planar rim
    // whose filling is under test.
    std::vector<Face> kept;
    for (uint32_t i = 0; i < piece->GetFaceCount(); ++i) {
        const Face& f = piece->GetFaces()[i];
        // The section lies a hair off the plane: the cap is flat within rounding and near it.
        const float za = piece->GetVertices()[f.a].position.z, zb = piece->GetVertices()[f.b].position.z,
                    zc = piece->GetVertices()[f.c].position.z;
        const bool inPlane =
            std::max({za, zb, zc}) - std::min({za, zb, zc}) < 1e-5f && std::fabs(za - cutZ) < 0.01f;
        if (!inPlane)
            kept.push_back(f);
    }
    if (kept.size() == piece->GetFaceCount() || !piece->CreateFaces(uint32_t(kept.size()))) {
        ADD_FAILURE() << "the cut left no cap to take off";
        return nullptr;
    }
    std::copy(kept.begin(), kept.end(), piece->GetFaces());
    piece->CalculateNormals();
    piece->UpdateBoundBox();
    for (uint32_t f : PickApart(*piece, keepAbove ? 1.0f : -1.0f)) {
        GeometryObjectPoint p;
        p.point = piece->GetVertices()[piece->GetFaces()[f].a].position;
        p.typeCode = piece->GetType();
        p.faceIndex = f;
        piece->AddSpecialPoint(p);
    }
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = piece->GetType();
    return piece;
}

// The area of the surface in an OFF file as the CGAL check program writes it; -1 when the
// file cannot be read.
double OffArea(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1.0;
    const QStringList tokens =
        QString::fromUtf8(file.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (tokens.size() < 4 || tokens[0] != "OFF")
        return -1.0;
    const int nv = tokens[1].toInt(), nf = tokens[2].toInt();
    std::vector<std::array<double, 3>> points;
    int k = 4;
    for (int i = 0; i < nv && k + 2 < tokens.size(); ++i, k += 3)
        points.push_back({tokens[k].toDouble(), tokens[k + 1].toDouble(), tokens[k + 2].toDouble()});
    double area = 0.0;
    for (int i = 0; i < nf && k < tokens.size(); ++i) {
        const int count = tokens[k].toInt();
        if (k + count >= tokens.size())
            return -1.0;
        // A fan from the first corner.
        const auto& a = points[size_t(tokens[k + 1].toInt())];
        for (int j = 2; j < count; ++j) {
            const auto& b = points[size_t(tokens[k + j].toInt())];
            const auto& c = points[size_t(tokens[k + j + 1].toInt())];
            const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
            const double vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
            const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
            area += 0.5 * std::sqrt(x * x + y * y + z * z);
        }
        k += 1 + count;
    }
    return area;
}

QString MakeModel(const QTemporaryDir& dir, const QString& what)
{
    if (what.startsWith("tests/data/"))
        return TestUtil::DataPath(what.mid(11));
    if (what.startsWith("jaw:")) {
        const QString jaw = what.mid(4);
        const QString stl = dir.filePath(jaw + ".stl");
        QProcess process;
        process.start(CONTOUR_FIXTURES_SCRIPT,
                      {"--jaw", jaw, "--triangles", "20000", "--base", "closed", "--out", stl, "--quiet"});
        return process.waitForFinished(300000) && process.exitCode() == 0 ? stl : QString();
    }
    // "tooth:292": a phantom tooth of the program's tooth generator.
    QProcess process;
    process.start(TestUtil::DataPath("../../scripts/make-phantom-teeth"), {dir.path()});
    const QString stl = dir.filePath(what.mid(6) + ".stl");
    return process.waitForFinished(300000) && process.exitCode() == 0 && QFile::exists(stl) ? stl : QString();
}

// A denser scan of the same surface: each face of the binary STL file split into four at
// its sides' midpoints, levels times, written as a new file. A midpoint is computed from
// its side's two corners alone, so the faces on either side give it the same bits and the
// import joins them.
QString DenserStl(const QString& from, const QString& to, int levels)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = in.readAll();
    uint32_t count = 0;
    if (!TestUtil::StlFaceCount(data, count))
        return QString();
    using Corner = std::array<float, 3>;
    std::vector<std::array<Corner, 3>> faces(count);
    for (uint32_t i = 0; i < count; ++i) {
        float f[12];
        TestUtil::StlFace(data, i, f);
        for (int k = 0; k < 3; ++k)
            faces[i][size_t(k)] = {f[3 + 3 * k], f[4 + 3 * k], f[5 + 3 * k]};
    }
    const auto middle = [](const Corner& a, const Corner& b) {
        return Corner{(a[0] + b[0]) * 0.5f, (a[1] + b[1]) * 0.5f, (a[2] + b[2]) * 0.5f};
    };
    for (int level = 0; level < levels; ++level) {
        std::vector<std::array<Corner, 3>> next;
        next.reserve(faces.size() * 4);
        for (const auto& f : faces) {
            const Corner ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            next.push_back({f[0], ab, ca});
            next.push_back({ab, f[1], bc});
            next.push_back({ca, bc, f[2]});
            next.push_back({ab, bc, ca});
        }
        faces.swap(next);
    }
    QByteArray bytes(80, '\0');
    const uint32_t denser = uint32_t(faces.size());
    bytes.append(reinterpret_cast<const char*>(&denser), 4);
    for (const auto& f : faces) {
        float record[12] = {0.0f, 0.0f, 0.0f};
        for (int k = 0; k < 3; ++k)
            std::copy(f[size_t(k)].begin(), f[size_t(k)].end(), record + 3 + 3 * k);
        bytes.append(reinterpret_cast<const char*>(record), 48);
        bytes.append(2, '\0');
    }
    QFile out(to);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? to : QString();
}

} // namespace FillHolesCutTest

TEST(FillHolesCutModels, PlanarCutsAreClosedFlatWithTheAreaOfTheFlatPatch)
{
    using namespace FillHolesCutTest;
    const CutCase cases[] = {
        {"jaw base cut at 40%", "tests/data/sample_lower_10k.stl", 0.4f, false},
        {"jaw base cut at 50%", "tests/data/sample_lower_10k.stl", 0.5f, false},
        {"jaw base cut at 60%", "tests/data/sample_lower_10k.stl", 0.6f, false},
        {"upper jaw base cut at 50%", "jaw:upper", 0.5f, true},
        {"lower jaw's crowns cut at 50%", "jaw:lower", 0.5f, true},
        {"lower molar's crown", "tooth:292", 0.5f, true},
        {"lower incisor's root part", "tooth:287", 0.4f, false},
        {"upper canine's crown", "tooth:13", 0.5f, false},
    };
    const QString check = MeshBooleanRun::CgalCheckProgram();
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryManager::Instance().Clear();
        QTemporaryDir dir;
        const QString path = MakeModel(dir, c.file);
        ASSERT_FALSE(path.isEmpty()) << "the model generator did not run";
        TestUtil::SceneWithParts scene{nullptr};
        float cutZ = 0.0f;
        GeometryObject* piece = ImportAndCut(scene, path, c.share, c.keepAbove, cutZ);
        ASSERT_NE(piece, nullptr);
        const std::vector<Edge> rim = OpenEdges(*piece);
        ASSERT_FALSE(rim.empty()) << "the cut left the piece closed: nothing to fill";
        for (const Edge& e : rim)
            ASSERT_NEAR(piece->GetVertices()[e.from].position.z, cutZ, 0.01f) << "the cut's rim is not flat";
        const MeshSnapshot before(*piece);
        const size_t objectCount = scene.GetGeometryObjects().size();
        HistoryManager::Instance().Clear();

        QString warning;
        const auto previousSink = Mivo::Geometry::SceneJobs::warningMessageSink;
        Mivo::Geometry::SceneJobs::warningMessageSink = [&warning](const QString&, const QString& text) {
            warning = text;
        };
        scene.FillHoles();
        Mivo::Geometry::SceneJobs::warningMessageSink = previousSink;
        ASSERT_EQ(scene.GetGeometryObjects().size(), objectCount + 1) << warning.toStdString();
        const GeometryObject* result = scene.GetGeometryObjects().back();
        EXPECT_TRUE(MeshSnapshot(*piece) == before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        // Closed: every edge run once each way, no face twice on an edge.
        EXPECT_TRUE(OpenEdges(*result).empty());
        std::map<std::pair<uint32_t, uint32_t>, int> directed;
        for (uint32_t i = 0; i < result->GetFaceCount(); ++i) {
            const Face& f = result->GetFaces()[i];
            for (const auto& e :
                 {std::make_pair(f.a, f.b), std::make_pair(f.b, f.c), std::make_pair(f.c, f.a)})
                ++directed[e];
        }
        size_t doubled = 0;
        for (const auto& e : directed)
            doubled += e.second > 1 ? 1 : 0;
        EXPECT_EQ(doubled, 0u);
        // The patch lies in the cut, and its area is that of the flat polygon the rim bounds.
        for (uint32_t v = 0; v < result->GetVertexCount(); ++v) {
            const Point& p = result->GetVertices()[v].position;
            if (c.keepAbove ? p.z < cutZ - 0.01f : p.z > cutZ + 0.01f)
                ADD_FAILURE() << "vertex " << v << " beyond the cut at z " << p.z;
        }
        const double flat = EnclosedArea(*piece, rim);
        const double patch = SurfaceArea(*result) - SurfaceArea(*piece);
        EXPECT_NEAR(patch, flat, 0.01 * flat);

        // The reference: CGAL's own check of our result, and its hole filling of the piece.
        if (check.isEmpty()) {
            SKIP_OR_FAIL("the CGAL check program was not built");
        }
        const QString ours = dir.filePath("ours.stl"), input = dir.filePath("piece.stl"),
                      theirs = dir.filePath("cgal.off");
        ASSERT_TRUE(WriteObjectStl(*result, ours));
        ASSERT_TRUE(WriteObjectStl(*piece, input));
        const QString info = ::Run(check, {"info", ours});
        EXPECT_EQ(Number(info, "closed (\\d)"), 1) << info.toStdString();
        EXPECT_EQ(Number(info, "self_intersecting (\\d)"), 0) << info.toStdString();
        const QString filled = ::Run(check, {"fillholes", input, theirs});
        EXPECT_EQ(Number(filled, "closed (\\d)"), 1) << filled.toStdString();
        const double theirPatch = OffArea(theirs) - SurfaceArea(*piece);
        std::printf("[ cut fill ] %-30s flat %.3f ours %.3f CGAL %.3f\n", c.name, flat, patch, theirPatch);
        // CGAL fairs its patch into the walls around it, which only adds area.
        EXPECT_LE(patch, theirPatch * 1.001);
    }
    HistoryManager::Instance().Clear();
}

// A molar cut across its long axis by taking off every face above 55 % of its height: the
// rim runs along the mesh's own edges, jagged and not flat. The fill either gives a closed
// model that does not cross itself, whose patch is within twice the area of the CGAL check
// program's hole filling and stays by its rim, or it is refused with its reason; never a
// patch far larger than the hole.
TEST(FillHolesCutModels, AJaggedCutMolarGetsAPatchNearTheReferenceOrIsRefused)
{
    using namespace FillHolesCutTest;
    const QString check = MeshBooleanRun::CgalCheckProgram();
    if (check.isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    // The generated crowns as they come, and two of them scanned denser (each face split
    // into 64), whose cut rims have some two hundred edges.
    const struct
    {
        const char* tooth;
        int levels;
        size_t fewestRimEdges;
    } cases[] = {{"tooth:292", 0, 20},
                 {"tooth:26", 0, 20},
                 {"tooth:16", 0, 20},
                 {"tooth:26", 3, 150},
                 {"tooth:292", 3, 150}};
    for (const auto& c : cases) {
        const char* tooth = c.tooth;
        SCOPED_TRACE(std::string(tooth) + " split " + std::to_string(c.levels) + " times");
        HistoryManager::Instance().Clear();
        QTemporaryDir dir;
        QString path = MakeModel(dir, tooth);
        ASSERT_FALSE(path.isEmpty()) << "the tooth generator did not run";
        if (c.levels > 0) {
            path = DenserStl(path, dir.filePath("denser.stl"), c.levels);
            ASSERT_FALSE(path.isEmpty());
        }
        TestUtil::SceneWithParts scene{nullptr};
        Mivo::Geometry::Importers::MeshImportSettings options;
        options.center = false;
        ASSERT_TRUE(scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, -1,
                                                       std::wstring(), nullptr, false));
        GeometryObject* piece = scene.objects[0];
        const auto box = piece->GetBoundBox();
        const float cutZ = box.min.z + 0.55f * (box.max.z - box.min.z);
        std::vector<Face> kept;
        for (uint32_t i = 0; i < piece->GetFaceCount(); ++i) {
            const Face& f = piece->GetFaces()[i];
            if (std::max({piece->GetVertices()[f.a].position.z, piece->GetVertices()[f.b].position.z,
                          piece->GetVertices()[f.c].position.z}) <= cutZ)
                kept.push_back(f);
        }
        ASSERT_TRUE(piece->CreateFaces(uint32_t(kept.size())));
        std::copy(kept.begin(), kept.end(), piece->GetFaces());
        piece->CalculateNormals();
        piece->UpdateBoundBox();
        const std::vector<Edge> rim = OpenEdges(*piece);
        ASSERT_GT(rim.size(), c.fewestRimEdges);
        for (uint32_t f : PickApart(*piece, -1.0f)) {
            GeometryObjectPoint p;
            p.point = piece->GetVertices()[piece->GetFaces()[f].a].position;
            p.typeCode = piece->GetType();
            p.faceIndex = f;
            piece->AddSpecialPoint(p);
        }
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = piece->GetType();
        const QString input = dir.filePath("piece.stl"), theirs = dir.filePath("cgal.off");
        ASSERT_TRUE(WriteObjectStl(*piece, input));
        const QString filled = ::Run(check, {"fillholes", input, theirs});
        ASSERT_EQ(Number(filled, "closed (\\d)"), 1) << filled.toStdString();
        const double theirPatch = OffArea(theirs) - SurfaceArea(*piece);

        QString warning;
        const auto previousSink = Mivo::Geometry::SceneJobs::warningMessageSink;
        Mivo::Geometry::SceneJobs::warningMessageSink = [&warning](const QString&, const QString& text) {
            warning = text;
        };
        scene.FillHoles();
        Mivo::Geometry::SceneJobs::warningMessageSink = previousSink;
        if (scene.GetGeometryObjects().size() == 1) {
            std::printf("[ jagged ] %s/%d rim %zu refused: %s\n", tooth, c.levels, rim.size(),
                        warning.toStdString().c_str());
            EXPECT_FALSE(warning.isEmpty());
            continue;
        }
        const GeometryObject* result = scene.GetGeometryObjects().back();
        const double patch = SurfaceArea(*result) - SurfaceArea(*piece);
        std::printf("[ jagged ] %s/%d rim %zu ours %.3f CGAL %.3f\n", tooth, c.levels, rim.size(), patch,
                    theirPatch);
        EXPECT_TRUE(OpenEdges(*result).empty());
        EXPECT_LE(patch, 2.0 * theirPatch);
        const auto filledBox = result->GetBoundBox();
        EXPECT_LE(filledBox.max.z, cutZ + 0.5f * (box.max.x - box.min.x));
        const QString ours = dir.filePath("ours.stl");
        ASSERT_TRUE(WriteObjectStl(*result, ours));
        const QString info = ::Run(check, {"info", ours});
        EXPECT_EQ(Number(info, "closed (\\d)"), 1) << info.toStdString();
        EXPECT_EQ(Number(info, "self_intersecting (\\d)"), 0) << info.toStdString();
    }
    HistoryManager::Instance().Clear();
}

// A closed jaw imported as File > Import does, with six round holes of 1 to 3 mm punched
// into it (every face whose centre lies within the radius taken off): each hole is filled on
// its own, and the result is closed, does not cross itself (the CGAL check program's
// reading) and has patches of no more than twice the area of CGAL's own hole filling.
TEST(FillHolesCutModels, AJawWithSixSmallHolesHasEveryHoleFilled)
{
    using namespace FillHolesCutTest;
    const QString check = MeshBooleanRun::CgalCheckProgram();
    if (check.isEmpty()) {
        SKIP_OR_FAIL("the CGAL check program was not built");
    }
    HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString path = MakeModel(dir, "jaw:lower");
    ASSERT_FALSE(path.isEmpty()) << "the model generator did not run";
    TestUtil::SceneWithParts scene{nullptr};
    Mivo::Geometry::Importers::MeshImportSettings options;
    options.center = false;
    ASSERT_TRUE(scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, -1, std::wstring(),
                                                   nullptr, false));
    GeometryObject* jaw = scene.objects[0];
    const auto centreOf = [jaw](const Face& f) {
        return (jaw->GetVertices()[f.a].position + jaw->GetVertices()[f.b].position +
                jaw->GetVertices()[f.c].position) *
               (1.0f / 3.0f);
    };
    // Six centres on the outside of the jaw, each far from the others: faces taken in
    // steps through the list, the next one at least 8 mm from those taken.
    std::vector<Point> centres;
    const float radii[6] = {0.5f, 0.75f, 1.0f, 1.0f, 1.25f, 1.5f};
    for (uint32_t i = 0; i < jaw->GetFaceCount() && centres.size() < 6; i += 97) {
        const Point c = centreOf(jaw->GetFaces()[i]);
        bool apart = true;
        for (const Point& other : centres)
            apart = apart && (c - other).Length() > 8.0f;
        if (apart)
            centres.push_back(c);
    }
    ASSERT_EQ(centres.size(), 6u);
    std::vector<Face> kept;
    for (uint32_t i = 0; i < jaw->GetFaceCount(); ++i) {
        const Point c = centreOf(jaw->GetFaces()[i]);
        bool punched = false;
        for (size_t k = 0; k < 6; ++k)
            punched = punched || (c - centres[k]).Length() < radii[k];
        if (!punched)
            kept.push_back(jaw->GetFaces()[i]);
    }
    ASSERT_LT(kept.size(), jaw->GetFaceCount());
    ASSERT_TRUE(jaw->CreateFaces(uint32_t(kept.size())));
    std::copy(kept.begin(), kept.end(), jaw->GetFaces());
    jaw->CalculateNormals();
    jaw->UpdateBoundBox();
    const std::vector<Edge> rim = OpenEdges(*jaw);
    // Each rim vertex belongs to one of the six holes.
    std::vector<int> perHole(6, 0);
    for (const Edge& e : rim) {
        const Point& p = jaw->GetVertices()[e.from].position;
        size_t nearest = 0;
        for (size_t k = 1; k < 6; ++k)
            if ((p - centres[k]).Length() < (p - centres[nearest]).Length())
                nearest = k;
        ++perHole[nearest];
    }
    for (int count : perHole)
        ASSERT_GE(count, 3);
    for (uint32_t f : PickApart(*jaw, 1.0f)) {
        GeometryObjectPoint p;
        p.point = jaw->GetVertices()[jaw->GetFaces()[f].a].position;
        p.typeCode = jaw->GetType();
        p.faceIndex = f;
        jaw->AddSpecialPoint(p);
    }
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = jaw->GetType();

    QString warning;
    const auto previousSink = Mivo::Geometry::SceneJobs::warningMessageSink;
    Mivo::Geometry::SceneJobs::warningMessageSink = [&warning](const QString&, const QString& text) {
        warning = text;
    };
    QElapsedTimer timer;
    timer.start();
    scene.FillHoles();
    const qint64 ours = timer.elapsed();
    Mivo::Geometry::SceneJobs::warningMessageSink = previousSink;
    ASSERT_EQ(scene.GetGeometryObjects().size(), 2u) << warning.toStdString();
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    const GeometryObject* result = scene.GetGeometryObjects().back();
    EXPECT_TRUE(OpenEdges(*result).empty());

    const QString input = dir.filePath("punched.stl"), theirs = dir.filePath("cgal.off"),
                  filled = dir.filePath("ours.stl");
    ASSERT_TRUE(WriteObjectStl(*jaw, input));
    ASSERT_TRUE(WriteObjectStl(*result, filled));
    const QString info = ::Run(check, {"info", filled});
    EXPECT_EQ(Number(info, "closed (\\d)"), 1) << info.toStdString();
    EXPECT_EQ(Number(info, "self_intersecting (\\d)"), 0) << info.toStdString();
    timer.restart();
    const QString reference = ::Run(check, {"fillholes", input, theirs});
    const qint64 cgal = timer.elapsed();
    ASSERT_EQ(Number(reference, "closed (\\d)"), 1) << reference.toStdString();
    const double patch = SurfaceArea(*result) - SurfaceArea(*jaw);
    const double theirPatch = OffArea(theirs) - SurfaceArea(*jaw);
    std::printf("[ six holes ] rim %zu ours %.3f mm2 in %lld ms, CGAL %.3f mm2 in %lld ms\n", rim.size(), patch,
                (long long)ours, theirPatch, (long long)cgal);
    EXPECT_GT(patch, 0.0);
    EXPECT_LE(patch, 2.0 * theirPatch);
    HistoryManager::Instance().Clear();
}
