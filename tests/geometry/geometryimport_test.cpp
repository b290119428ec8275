// Importing mesh files into a scene: several objects from one file, placement under a
// scene transform, and a jaw scan split into parts.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/md5.h"
#include "math/meshtopology.h"
#include "studies/study.h"
#include "support/scenewithparts.h"
#include "utils/log.h"

#include "geometry/scenefiles.h"
#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Clears the undo history before the scenes its commands refer to go away.
struct HistoryGuard
{
    ~HistoryGuard() { Mivo::History::HistoryManager::Instance().Clear(); }
};

// Two closed tetrahedra as two OBJ objects.
const char* kTwoObjects = "o first\n"
                          "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n"
                          "f 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n"
                          "o second\n"
                          "v 5 0 0\nv 6 0 0\nv 5 1 0\nv 5 0 1\n"
                          "f 5 7 6\nf 5 6 8\nf 5 8 7\nf 6 7 8\n";

// Provides a temporary directory holding the two-part OBJ file, import options left at their
// defaults unless a test changes them, and an empty undo history. TearDown runs only after the
// locals of a test are gone, which is why tests with a local scene or study also use HistoryGuard.
class GeometryImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        path = dir.filePath("parts.obj").toStdWString();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a missing
        // file.
        ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(path), kTwoObjects));
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    QTemporaryDir dir;
    std::wstring path;
    Mivo::Geometry::Importers::MeshImportSettings options;
};

TEST_F(GeometryImport, ObjectsOfOneFileGetDistinctCodesAndTheirOwnNames)
{
    TestUtil::SceneWithParts scene(nullptr);
    // Declared after the scene and therefore destroyed before it: the history is emptied while the
    // objects its records refer to still exist.
    const HistoryGuard historyGuard;
    options.center = false;
    auto* set = new Mivo::History::HistorySet();
    // The empty name lets the objects keep the names from the file's "o" lines. The given set
    // collects the records of both insertions, and nothing reaches the undo history until AddSet
    // is called.
    ASSERT_TRUE(scene.Files().ImportGeometryObject(path, options, nullptr, -1, std::wstring(), set, false));
    ASSERT_EQ(scene.objects.size(), 2u);
    EXPECT_EQ(scene.objects[0]->GetName(), L"first");
    EXPECT_EQ(scene.objects[1]->GetName(), L"second");
    // The second object takes the next type code, so two parts of one file never share a code.
    EXPECT_EQ(scene.objects[1]->GetType(), scene.objects[0]->GetType() + 1);
    EXPECT_EQ(scene.objects[0]->GetVertexCount(), 4u);
    // Both insertions are one undo step.
    Mivo::History::HistoryManager::Instance().AddSet(set);
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.objects.empty());
}

TEST_F(GeometryImport, ImportedObjectsShowWhereTheFilePutsThemUnderASceneTransform)
{
    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Math::Matrix shifted;
    // The import has to cancel this shift in the object's own transform. For a pure translation by
    // (10, -4, 2) that means (-10, 4, -2).
    shifted.Translate(10.0f, -4.0f, 2.0f);
    scene.GetParameters().sceneMatrix = shifted;
    ASSERT_TRUE(scene.Files().ImportGeometryObject(path, options, nullptr, -1, L"Part", nullptr, false));
    for (const Mivo::Geometry::GeometryObject* object : scene.objects) {
        Mivo::Math::Matrix world = shifted;
        // Scene matrix times object transform is where the object appears; the identity means it
        // shows at the file's own coordinates. The order of the factors matters as soon as the
        // scene matrix also rotates.
        world.Multiply(object->GetParameters().transform);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(world.m[i], Mivo::Math::Matrix().m[i], 1e-9) << i;
        // A name given by the caller overrides those in the file, for both objects.
        EXPECT_EQ(object->GetName(), L"Part");
    }
}

TEST_F(GeometryImport, CentringMovesTheFileAsAWhole)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The last argument asks for centring. Mirrored, the first part spans x -1..0 and the second
    // -6..-5; moved together by 3 they lie at 2..3 and -3..-2. Centring each part on its own would
    // put both at -0.5..0.5, and the range checked below would shrink to that.
    ASSERT_TRUE(
        scene.Files().ImportGeometryObject(path, options, nullptr, -1, std::wstring(), nullptr, false, true));
    // The file spans x -6..0 after the importers' mirroring: centred, -3..3, and the two
    // parts keep their distance.
    float low = 1e9f, high = -1e9f;
    for (const Mivo::Geometry::GeometryObject* object : scene.objects)
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            // Reads the stored vertices without applying the object's transform, so the test
            // demands that centring changes the mesh itself.
            low = std::min(low, object->GetVertices()[i].position.x);
            high = std::max(high, object->GetVertices()[i].position.x);
        }
    EXPECT_FLOAT_EQ(low, -3.0f);
    EXPECT_FLOAT_EQ(high, 3.0f);
}

TEST_F(GeometryImport, AJawScanInPartsBecomesOneModel)
{
    TestUtil::SceneWithParts scene(nullptr);
    const HistoryGuard historyGuard;
    // The fourth argument picks the jaw: false gives the lower one, as the code and name below
    // show. With no set given, the import files its own undo step, which the count at the end
    // confirms.
    ASSERT_TRUE(scene.Files().ImportJawModel(path, options, nullptr, false, false));
    ASSERT_EQ(scene.objects.size(), 1u);
    const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
    EXPECT_EQ(jaw.GetType(), 0x10000);
    EXPECT_EQ(jaw.GetName(), L"Mandible");
    EXPECT_EQ(jaw.GetVertexCount(), 8u);
    EXPECT_EQ(jaw.GetFaceCount(), 8u);
    for (uint32_t i = 0; i < jaw.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = jaw.GetFaces()[i];
        // Joining the parts has to keep face indices inside the combined vertex list. The second
        // part's face "5 7 6" counts from 1 in the file and so means vertices 4, 6 and 5 of the
        // eight.
        EXPECT_LT(std::max({f.a, f.b, f.c}), 8u);
    }
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 1);
}

// A binary STL of a tetrahedron; with nanCorner, one corner coordinate is NaN.
QByteArray Tetrahedron(bool nanCorner)
{
    const float p[4][3] = {{1, 2, 3}, {3, 2, 3}, {1, 6, 3}, {1, 2, 5}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    QByteArray bytes(80, '\0');
    const uint32_t count = 4;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (int f = 0; f < 4; ++f) {
        const float normal[3] = {0.0f, 0.0f, 0.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (int k = 0; k < 3; ++k) {
            float corner[3] = {p[faces[f][k]][0], p[faces[f][k]][1], p[faces[f][k]][2]};
            // Face 2 is {0, 3, 2}, so this spoils y of vertex 3 in that face only. The two other
            // faces using vertex 3 keep finite values, and a reader has to look at every corner to
            // notice.
            if (nanCorner && f == 2 && k == 1)
                corner[1] = std::numeric_limits<float>::quiet_NaN();
            bytes.append(reinterpret_cast<const char*>(corner), 12);
        }
        bytes.append(2, '\0');
    }
    return bytes;
}

// A jaw import builds no topology; the first reader gets one made from the mesh as the
// import left it (merged, and centred when asked), vertex for vertex and face for face.
TEST_F(GeometryImport, AJawGetsItsTopologyOnFirstUseFromTheFinishedMesh)
{
    const QString stl = dir.filePath("tetrahedron.stl");
    ASSERT_TRUE(TestUtil::WriteAll(stl, Tetrahedron(false)));
    // Both rounds read the same file, so the only difference is whether the mesh moves after
    // reading. A topology built too early would show the uncentred positions in the second round.
    for (const bool centre : {false, true}) {
        SCOPED_TRACE(centre ? "centred" : "as in the file");
        TestUtil::SceneWithParts scene(nullptr);
        const HistoryGuard historyGuard;
        ASSERT_TRUE(scene.Files().ImportJawModel(stl.toStdWString(), options, nullptr, true, centre));
        ASSERT_EQ(scene.objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
        // Asking whether a topology exists must not create one; only GetMeshTopology below does.
        EXPECT_FALSE(jaw.HasMeshTopology());
        // STL repeats the corners for each triangle, 12 in this file. Four vertices show that
        // equal corners were merged.
        ASSERT_EQ(jaw.GetVertexCount(), 4u);
        // The file's x runs from 1 to 3 and is mirrored on import: centred it spans -1..1.
        const float lowX = centre ? -1.0f : -3.0f;
        float seenLowX = std::numeric_limits<float>::max();
        for (uint32_t i = 0; i < jaw.GetVertexCount(); ++i)
            seenLowX = std::min(seenLowX, jaw.GetVertices()[i].position.x);
        EXPECT_EQ(seenLowX, lowX);

        const Mivo::Math::MeshTopology* topology = jaw.GetMeshTopology();
        ASSERT_NE(topology, nullptr);
        EXPECT_TRUE(jaw.HasMeshTopology());
        // The same pointer comes back, so the second call reuses the stored topology instead of
        // building another.
        EXPECT_EQ(jaw.GetMeshTopology(), topology); // built once
        ASSERT_EQ(topology->MeshTopologyGetVertexCount(), 4);
        ASSERT_EQ(topology->MeshTopologyGetFaceCount(), 4);
        // A tetrahedron has as many faces as vertices, so one index walks through both.
        for (int32_t i = 0; i < 4; ++i) {
            const Mivo::Math::Point p = topology->MeshTopologyGetVertexPosition(i);
            const Mivo::Math::Point& q = jaw.GetVertices()[i].position;
            // Compared exactly, without a tolerance, as the topology has to carry over the very
            // same floats.
            EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << i;
            const Mivo::Math::MeshTopologyFace* f = topology->MeshTopologyGetFace(i);
            const Mivo::Geometry::Face& g = jaw.GetFaces()[i];
            EXPECT_TRUE(uint32_t(f->a) == g.a && uint32_t(f->b) == g.b && uint32_t(f->c) == g.c) << i;
            // In a closed tetrahedron three faces meet at each corner.
            EXPECT_EQ(topology->MeshTopologyGetVertex(i)->faces.Size(), 3) << i;
        }
    }
}

// What a refused import must leave alone: every object's name, code and mesh digest, the
// undo history and the study's flags.
std::string StudyState(const Mivo::Studies::Study& study)
{
    std::string state = std::to_string(study.GetGeometryCount()) + " modified " +
                        std::to_string(study.modified) + " undo " +
                        std::to_string(Mivo::History::HistoryManager::Instance().GetUndoCount());
    for (int g = 0; g < study.GetGeometryCount(); ++g) {
        for (const Mivo::Geometry::GeometryObject* object : study.GetGeometry(g)->objects) {
            Mivo::Math::MD5 md5;
            object->AddToDigest(md5);
            unsigned char digest[16];
            md5.Final(digest);
            state += "\n" + QString::fromStdWString(object->GetName()).toStdString() + " " +
                     std::to_string(object->GetType()) + " " + std::to_string(object->GetVertexCount()) +
                     " " + QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toStdString();
        }
    }
    return state;
}

TEST_F(GeometryImport, AnStlWithOneNaNCornerIsRefusedAndTheOpenStudyStaysAsItWas)
{
    const std::wstring good = dir.filePath("good.stl").toStdWString();
    const std::wstring bad = dir.filePath("bad.stl").toStdWString();
    ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(good), Tetrahedron(false)));
    ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(bad), Tetrahedron(true)));

    Mivo::Studies::Study study(true);
    const HistoryGuard historyGuard;
    Mivo::Studies::Study::ImportSettings request;
    request.flag1 = 0; // not centred
    // An upper jaw and a free object already in the study.
    study.SetMaxillaImport(good, request, nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    study.SetObjectImport(good, request, L"Splint", nullptr);
    auto* set = new Mivo::History::HistorySet();
    study.Load(set, false, false);
    ASSERT_EQ(study.importSucceeded, 1);
    Mivo::History::HistoryManager::Instance().AddSet(set);
    // Lowered again after the successful imports, so that a refused import that marks the study as
    // modified shows up in the comparison.
    study.modified = 0;
    ASSERT_EQ(study.GetGeometry(0)->objects.size(), 2u);
    const std::string before = StudyState(study);

    struct Case
    {
        const char* what;
        int kind; // 4 upper jaw, 5 lower jaw, 7 object
    };
    // The first case is the delicate one: the jaw already there must not be removed before the new
    // file has proved readable.
    const Case cases[] = {{"upper jaw over the existing one", 4}, {"lower jaw", 5}, {"object", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        // The handler writes into the local log by reference, so the previous handler has to be
        // back in place before log goes out of scope at the end of this round.
        const auto previous =
            Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
        auto* step = new Mivo::History::HistorySet();
        if (c.kind == 4)
            study.SetMaxillaImport(bad, request, nullptr);
        else if (c.kind == 5)
            study.SetMandibleImport(bad, request, nullptr);
        else
            study.SetObjectImport(bad, request, L"Splint", nullptr);
        EXPECT_FALSE(study.Load(step, false, false));
        Mivo::Utils::SetLogHandler(previous);
        EXPECT_EQ(study.importSucceeded, 0);
        EXPECT_TRUE(step->IsEmpty());
        // The empty set was never passed to AddSet, so it still belongs to the test.
        delete step;
        EXPECT_NE(std::find(log.begin(), log.end(), "Invalid coordinates in file"), log.end());
        EXPECT_EQ(StudyState(study), before);
    }
}

} // namespace

// A file a user imports through File > Import (the study's object or jaw import) whose
// faces name a vertex that does not exist: every reader refuses it with its message, and
// the study stays as it was.
TEST_F(GeometryImport, AFaceNamingNoVertexRefusesTheFileInEveryFormat)
{
    // Three vertices and one face; each ASCII case appends its own face line, so the valid indices
    // are 0 to 2.
    const QByteArray plyHead = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                               "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                               "end_header\n0 0 0\n1 0 0\n0 1 0\n";
    // The same mesh in binary form. After the header come nine floats, one count byte and three
    // 32-bit indices, 49 bytes in all, and the last index is -3.
    QByteArray binaryPly = "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\n"
                           "property float y\nproperty float z\nelement face 1\n"
                           "property list uchar int vertex_indices\nend_header\n";
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f})
        binaryPly.append(reinterpret_cast<const char*>(&f), 4);
    binaryPly.append(char(3));
    for (int32_t i : {0, 1, -3})
        binaryPly.append(reinterpret_cast<const char*>(&i), 4);
    // In a coordIndex list -1 ends a face, so the bad negative index has to be a different one: -3
    // must not pass as an end mark. The other value used, 7, lies beyond the three points.
    const QByteArray vrml = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ "
                            "0 0 0, 1 0 0, 0 1 0 ] } coordIndex [ 0 1 %1 -1 ] } }\n";
    // Eight vertices and two valid faces. The bad face comes last, so the refusal happens after
    // usable geometry has already been read. OBJ counts from 1, which makes 0 as invalid as 99.
    const QByteArray cube = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
                            "f 1 3 2\nf 1 4 3\n";
    struct Case
    {
        const char* file;
        QByteArray bytes;
        std::string message; // the reader's, in the log
    };
    // The form in which the PLY and VRML cases expect their error in the log: the reader's text
    // wrapped together with the full path.
    const auto exception = [](const char* text, const QString& path) {
        return std::string("Exception \"") + text + "\" while reading file: " + path.toStdString();
    };
    std::vector<Case> cases = {
        {"v99.obj", cube + "f 1 2 99\n", "Vertex index out of range"},
        {"v0.obj", cube + "f 0 2 3\n", "Vertex index out of range"},
        {"minus3.ply", plyHead + "3 0 1 -3\n", ""},
        {"minus3bin.ply", binaryPly, ""},
        {"minus3.wrl", QString::fromLatin1(vrml).arg(-3).toLatin1(), ""},
        {"beyond.wrl", QString::fromLatin1(vrml).arg(7).toLatin1(), ""},
    };
    // An empty message marks the cases whose text contains the file path, which can only be put
    // together here.
    for (Case& c : cases) {
        const QString file = dir.filePath(c.file);
        if (c.message.empty())
            c.message = exception(QByteArray(c.file).endsWith(".wrl") ? "Coordinate index out of range"
                                                                      : "Vertex index out of range",
                                  file);
    }

    Mivo::Studies::Study study(true);
    const HistoryGuard historyGuard;
    Mivo::Studies::Study::ImportSettings request;
    request.flag1 = 0;
    // Gives the study the fixture's valid file as content, so that a refused import has something
    // it could damage.
    study.SetObjectImport(path, request, L"Splint", nullptr);
    auto* set = new Mivo::History::HistorySet();
    study.Load(set, false, false);
    ASSERT_EQ(study.importSucceeded, 1);
    Mivo::History::HistoryManager::Instance().AddSet(set);
    study.modified = 0;
    const std::string before = StudyState(study);

    for (const Case& c : cases) {
        const QString file = dir.filePath(c.file);
        ASSERT_TRUE(TestUtil::WriteAll(file, c.bytes));
        // Each file goes through both the object and the jaw import, since both must refuse it and
        // leave the study unchanged.
        for (const bool jaw : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (jaw ? " as lower jaw" : " as object"));
            std::vector<std::string> log;
            const auto previous =
                Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
            auto* step = new Mivo::History::HistorySet();
            if (jaw)
                study.SetMandibleImport(file.toStdWString(), request, nullptr);
            else
                study.SetObjectImport(file.toStdWString(), request, L"Splint", nullptr);
            study.Load(step, false, false);
            Mivo::Utils::SetLogHandler(previous);
            EXPECT_EQ(study.importSucceeded, 0);
            EXPECT_TRUE(step->IsEmpty());
            delete step;
            EXPECT_NE(std::find(log.begin(), log.end(), c.message), log.end());
            EXPECT_EQ(StudyState(study), before);
        }
    }
}

namespace {

using Mivo::Math::Point;

// A closed sphere of radius r around c: an octahedron whose faces are split levels times,
// corners pushed onto the sphere, wound outwards.
void Sphere(float r, const Point& c, int levels, std::vector<Point>& points,
            std::vector<std::array<uint32_t, 3>>& faces)
{
    points = {Point(1, 0, 0),  Point(-1, 0, 0), Point(0, 1, 0),
              Point(0, -1, 0), Point(0, 0, 1),  Point(0, 0, -1)};
    faces = {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}};
    for (int level = 0; level < levels; ++level) {
        // Remembers the midpoint made for each edge of this level. Neighbouring faces run along
        // their common edge in opposite directions, so the key puts the smaller index first and
        // both find the same vertex. With separate midpoints the sphere would be cut open along
        // its edges.
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
        const auto middle = [&](uint32_t a, uint32_t b) {
            const auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto it = middles.find(key);
            if (it != middles.end())
                return it->second;
            const Point m((points[a].x + points[b].x) / 2, (points[a].y + points[b].y) / 2,
                          (points[a].z + points[b].z) / 2);
            // Dividing by the length puts the midpoint back on the unit sphere. This works only
            // while the sphere is centred on the origin, so radius and centre are applied after
            // the last level.
            const float n = std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z);
            points.push_back(Point(m.x / n, m.y / n, m.z / n));
            return middles[key] = uint32_t(points.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> next;
        for (const auto& f : faces) {
            const uint32_t ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            // Three corner triangles and the middle one, all listed in the parent's direction, so
            // the outward winding is passed on to the next level.
            next.push_back({f[0], ab, ca});
            next.push_back({ab, f[1], bc});
            next.push_back({ca, bc, f[2]});
            next.push_back({ab, bc, ca});
        }
        faces = next;
    }
    for (Point& p : points)
        p = Point(c.x + r * p.x, c.y + r * p.y, c.z + r * p.z);
}

// Nine significant digits are enough to bring a 32-bit float back unchanged, so the file adds no
// rounding of its own. Indices are raised by one because OBJ counts from 1.
QByteArray Obj(const std::vector<Point>& points, const std::vector<std::array<uint32_t, 3>>& faces)
{
    QByteArray text;
    for (const Point& p : points)
        text += QByteArray("v ") + QByteArray::number(p.x, 'g', 9) + " " + QByteArray::number(p.y, 'g', 9) +
                " " + QByteArray::number(p.z, 'g', 9) + "\n";
    for (const auto& f : faces)
        text += "f " + QByteArray::number(f[0] + 1) + " " + QByteArray::number(f[1] + 1) + " " +
                QByteArray::number(f[2] + 1) + "\n";
    return text;
}

// Edges of two faces that both run the same way.
int SameWayEdges(const std::vector<std::array<uint32_t, 3>>& faces)
{
    // Counts each edge by direction. Faces {0, 1, 2} and {1, 0, 3} agree: one runs 0 to 1, the
    // other 1 to 0, and both counts stay at 1. With {0, 1, 3} as the second face, 0 to 1 is
    // counted twice and the edge is reported.
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (const auto& c : faces)
        for (int k = 0; k < 3; ++k)
            ++directed[{c[k], c[(k + 1) % 3]}];
    int same = 0;
    for (const auto& e : directed)
        same += e.second == 2 ? 1 : 0;
    return same;
}

// Compares vertex indices, not positions, so it finds shared edges only where the import has
// neighbouring faces use the same vertices.
int SameWayEdges(const Mivo::Geometry::GeometryObject& o)
{
    std::vector<std::array<uint32_t, 3>> faces;
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = o.GetFaces()[i];
        faces.push_back({f.a, f.b, f.c});
    }
    return SameWayEdges(faces);
}

// Adds up a . (b x c) / 6 over the faces, the signed volumes of the tetrahedra between each face
// and the origin. The face (1,0,0), (0,1,0), (0,0,1) gives 1/6, and -1/6 with two corners swapped.
// For a closed mesh wound outwards the sum is its volume. For an open one it depends on where the
// mesh lies, so it can only be compared with a mesh in the same place.
double SignedVolume(const Mivo::Geometry::GeometryObject& o)
{
    double v = 0;
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = o.GetFaces()[i];
        const Point& a = o.GetVertices()[f.a].position;
        const Point& b = o.GetVertices()[f.b].position;
        const Point& c = o.GetVertices()[f.c].position;
        v += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
              double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
              double(a.z) * (double(b.x) * c.y - double(b.y) * c.x)) /
             6.0;
    }
    return v;
}

} // namespace

// A scan whose faces disagree in winding with their neighbours (faces stored turned round)
// is made consistent on import, keeping the winding most faces have; the log says so. A
// one-sided surface, which no winding makes consistent, is imported and the user told.
TEST_F(GeometryImport, FacesWoundAgainstTheirNeighboursAreTurnedOnImportOrReported)
{
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    Sphere(10.0f, Point(3, 4, 5), 3, points, faces); // 512 faces
    // The reference: the sphere as generated, wound outwards. Its volume in the scene is
    // the file's, as the mirror in x turns the winding too.
    const QString good = dir.filePath("good.obj");
    ASSERT_TRUE(TestUtil::WriteAll(good, Obj(points, faces)));
    // Every seventh face turned round, 74 of 512, scattered over the whole sphere.
    std::vector<std::array<uint32_t, 3>> turned = faces;
    int turnedCount = 0;
    // Swapping two corners reverses the direction of a face without moving it. The indices 0, 7,
    // ... 511 give the 74 faces.
    for (size_t i = 0; i < turned.size(); i += 7, ++turnedCount)
        std::swap(turned[i][1], turned[i][2]);
    const QString bad = dir.filePath("turned.obj");
    ASSERT_TRUE(TestUtil::WriteAll(bad, Obj(points, turned)));

    TestUtil::SceneWithParts reference(nullptr);
    const HistoryGuard historyGuard;
    ASSERT_TRUE(reference.Files().ImportJawModel(good.toStdWString(), options, nullptr, false, false));
    const double referenceVolume = SignedVolume(*reference.objects[0]);
    // A full sphere of radius 10 has a volume of about 4189, and the faceted one slightly less.
    // The bound makes sure that the relative tolerance below is not measured against an empty or
    // collapsed mesh.
    ASSERT_GT(std::abs(referenceVolume), 3000.0);
    ASSERT_EQ(SameWayEdges(*reference.objects[0]), 0);

    for (const bool jaw : {false, true}) {
        SCOPED_TRACE(jaw ? "lower jaw" : "object");
        TestUtil::SceneWithParts scene(nullptr);
        std::vector<std::string> log;
        const auto previous =
            Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
        if (jaw)
            ASSERT_TRUE(scene.Files().ImportJawModel(bad.toStdWString(), options, nullptr, false, false));
        else
            ASSERT_TRUE(scene.Files().ImportGeometryObject(bad.toStdWString(), options, nullptr, -1,
                                                           std::wstring(), nullptr, false));
        Mivo::Utils::SetLogHandler(previous);
        ASSERT_EQ(scene.objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& o = *scene.objects[0];
        EXPECT_EQ(SameWayEdges(o), 0);
        // Agreement between neighbours alone would also hold if the majority had been turned to
        // match the minority. The volume would then have the opposite sign, so this check settles
        // which side was kept.
        EXPECT_NEAR(SignedVolume(o), referenceVolume, 1e-6 * std::abs(referenceVolume));
        // The edge count is taken from the faces written to the file, so the log line must report
        // the state before the repair.
        const std::string expected = "Import: " + std::to_string(SameWayEdges(turned)) + " edges of " +
                                     bad.toStdString() + " had two faces running the same way; " +
                                     std::to_string(turnedCount) + " faces turned, 0 such edges left";
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << (log.empty() ? "" : log.back());
        // A fully repaired file is reported in the log only; no notice for the user may be left
        // waiting.
        EXPECT_TRUE(Mivo::Geometry::SceneFiles::TakeImportNotice().empty());
    }

    // A Moebius band of 12 quads: no winding makes its faces agree.
    std::vector<Point> band;
    std::vector<std::array<uint32_t, 3>> bandFaces;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * M_PI * i / n;
        for (const double s : {-1.0, 1.0}) {
            // The cross-section, two units wide, turns by half the angle travelled. After a full
            // round cos(t / 2) is -1, so the s = -1 corner arrives where the s = 1 corner started.
            const double w = s * std::cos(t / 2), h = s * std::sin(t / 2);
            band.push_back(Point(float((10 + w) * std::cos(t)), float((10 + w) * std::sin(t)), float(h)));
        }
    }
    for (int i = 0; i < n; ++i) {
        const uint32_t a = 2 * i, b = 2 * i + 1;
        // The last quad joins the first one's corners swapped: the half twist.
        const uint32_t c = i + 1 < n ? 2 * (i + 1) : 1, d = i + 1 < n ? 2 * (i + 1) + 1 : 0;
        // The two triangles of a quad agree, and so do neighbouring quads, except at the closing
        // edge: there the last quad and the first one both run from vertex 1 to vertex 0. That is
        // the single edge expected below.
        bandFaces.push_back({a, c, b});
        bandFaces.push_back({b, c, d});
    }
    const QString moebius = dir.filePath("band.obj");
    ASSERT_TRUE(TestUtil::WriteAll(moebius, Obj(band, bandFaces)));
    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Files().ImportJawModel(moebius.toStdWString(), options, nullptr, true, false));
    const QString notice = QString::fromStdWString(Mivo::Geometry::SceneFiles::TakeImportNotice());
    EXPECT_TRUE(notice.contains("band.obj") && notice.contains("1 edges")) << notice.toStdString();
    EXPECT_EQ(SameWayEdges(*scene.objects[0]), 1);
    // Taking the notice also clears it, so a message is handed out once and does not turn up again
    // after a later import.
    EXPECT_TRUE(Mivo::Geometry::SceneFiles::TakeImportNotice().empty());
}

// A badly wound scan may have most of its faces turned inwards: a closed piece is then
// wound outwards by its volume, not by its majority, and the log says so; an open piece,
// which has no inside, keeps the winding most of its faces have.
TEST_F(GeometryImport, ClosedPiecesAreWoundOutwardsByTheirVolumeOpenOnesByTheirMajority)
{
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> sphere;
    const Point centre(3, 4, 5);
    Sphere(10.0f, centre, 3, points, sphere);
    // The height of the face's middle above the sphere's centre. It does not depend on the order
    // of the corners, so a face keeps its height when turned.
    const auto height = [&](const std::array<uint32_t, 3>& f) {
        return (points[f[0]].z + points[f[1]].z + points[f[2]].z) / 3.0f - centre.z;
    };
    std::vector<std::array<uint32_t, 3>> open;
    // Leaves out the cap around the lowest point, which gives the piece a rim and thus no enclosed
    // volume.
    for (const auto& f : sphere)
        if (height(f) > -6.0f)
            open.push_back(f);
    // Every face above a fifth of the radius below the equator turned: seven in ten.
    const auto turnUpper = [&](std::vector<std::array<uint32_t, 3>> faces) {
        size_t turned = 0;
        for (auto& f : faces)
            if (height(f) > -2.0f) {
                std::swap(f[1], f[2]);
                ++turned;
            }
        EXPECT_GT(turned * 10, faces.size() * 6);
        return faces;
    };
    const auto turnAll = [](std::vector<std::array<uint32_t, 3>> faces) {
        for (auto& f : faces)
            std::swap(f[1], f[2]);
        return faces;
    };
    const auto import = [&](const char* file, const std::vector<std::array<uint32_t, 3>>& faces,
                            std::vector<std::string>* log) {
        const QString path = dir.filePath(file);
        // The point list is shared by all files, so the open piece's file also contains vertices
        // that no face uses. The volume sum goes by faces and is not affected.
        EXPECT_TRUE(TestUtil::WriteAll(path, Obj(points, faces)));
        // Held by pointer so that the scene, and the mesh in it, outlives this call and can be
        // measured by the caller.
        auto scene = std::make_unique<TestUtil::SceneWithParts>(nullptr);
        const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) {
            if (log)
                log->push_back(text);
        });
        EXPECT_TRUE(scene->Files().ImportJawModel(path.toStdWString(), options, nullptr, false, false));
        Mivo::Utils::SetLogHandler(previous);
        EXPECT_TRUE(Mivo::Geometry::SceneFiles::TakeImportNotice().empty());
        return scene;
    };
    const HistoryGuard historyGuard;
    struct Case
    {
        const char* name;
        std::vector<std::array<uint32_t, 3>> faces;
        // The file whose import the repaired one must equal: wound as it should come out.
        std::vector<std::array<uint32_t, 3>> expected;
        bool turnedOutwards;
    };
    // In the closed case the turned majority has to give way, and the result is the original
    // outward sphere. In the open case the turned majority wins and the remaining faces follow it,
    // so the expected piece has every face turned.
    const Case cases[] = {
        {"closed.obj", turnUpper(sphere), sphere, true},
        {"open.obj", turnUpper(open), turnAll(open), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reference = import("reference.obj", c.expected, nullptr);
        std::vector<std::string> log;
        const auto scene = import(c.name, c.faces, &log);
        ASSERT_EQ(scene->objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& o = *scene->objects[0];
        EXPECT_EQ(SameWayEdges(o), 0);
        const double expected = SignedVolume(*reference->objects[0]);
        // The sign decides here: a result that is consistent but wound the wrong way would give
        // the negative of the expected value. The open piece's sum is no real volume, but the
        // reference has the same points and position.
        EXPECT_NEAR(SignedVolume(o), expected, 1e-6 * std::abs(expected));
        const bool logged = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("1 closed pieces") != std::string::npos &&
                   line.find("wound outwards by their volume") != std::string::npos;
        });
        // Checked in both directions: the open piece must not be reported as wound by its volume.
        EXPECT_EQ(logged, c.turnedOutwards);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("faces turned, 0 such edges left") != std::string::npos;
        }));
    }
}
