// The scene's fill-holes operation and whole runs of the hole-filling job on generated jaws
// with an open base, checked by the CGAL check program and admesh.
#include "contours/contourfixtures.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryjob/geometryjobfillholes.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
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
#include <map>
#include <memory>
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
    Geometry scene{nullptr};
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
    Geometry scene{nullptr};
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

// A million faces take longer than the other tests: VELUNDA_FILLHOLES_MILLION=1 runs it.
TEST(FillHolesJaws, MillionFaceLowerJawIsClosed)
{
    if (qEnvironmentVariableIntValue("VELUNDA_FILLHOLES_MILLION") != 1)
        GTEST_SKIP() << "set VELUNDA_FILLHOLES_MILLION=1 to run the million-face jaw";
    FillAndCheck("lower", 1000000);
}

TEST(FillHolesJaws, JawInMicrometresEndsQuicklyWithoutResult)
{
    Geometry scene{nullptr};
    OpenJaw open;
    if (!open.Make(scene, "lower", 50000, 1000.0f)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    GeometryJobFillHoles job(&scene);
    job.SetParams(open.object, int32_t(open.picks[0]), int32_t(open.picks[1]), int32_t(open.picks[2]));
    QElapsedTimer timer;
    timer.start();
    job.Run(nullptr, L"filling holes...");
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(job.IsOk());
    EXPECT_EQ(job.GetResult(), nullptr);
}
