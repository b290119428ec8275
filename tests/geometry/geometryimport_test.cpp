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
#include "utils/log.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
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

class GeometryImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        path = dir.filePath("parts.obj").toStdWString();
        ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(path), kTwoObjects));
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    QTemporaryDir dir;
    std::wstring path;
    Mivo::Geometry::Importers::MeshImportSettings options;
};

TEST_F(GeometryImport, ObjectsOfOneFileGetDistinctCodesAndTheirOwnNames)
{
    Mivo::Geometry::Geometry scene(nullptr);
    const HistoryGuard historyGuard;
    options.center = false;
    auto* set = new Mivo::History::HistorySet();
    ASSERT_TRUE(scene.ImportGeometryObject(path, options, nullptr, -1, std::wstring(), set, false));
    ASSERT_EQ(scene.objects.size(), 2u);
    EXPECT_EQ(scene.objects[0]->GetName(), L"first");
    EXPECT_EQ(scene.objects[1]->GetName(), L"second");
    EXPECT_EQ(scene.objects[1]->GetType(), scene.objects[0]->GetType() + 1);
    EXPECT_EQ(scene.objects[0]->GetVertexCount(), 4u);
    // Both insertions are one undo step.
    Mivo::History::HistoryManager::Instance().AddSet(set);
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.objects.empty());
}

TEST_F(GeometryImport, ImportedObjectsShowWhereTheFilePutsThemUnderASceneTransform)
{
    Mivo::Geometry::Geometry scene(nullptr);
    Mivo::Math::Matrix shifted;
    shifted.Translate(10.0f, -4.0f, 2.0f);
    scene.GetParameters().sceneMatrix = shifted;
    ASSERT_TRUE(scene.ImportGeometryObject(path, options, nullptr, -1, L"Part", nullptr, false));
    for (const Mivo::Geometry::GeometryObject* object : scene.objects) {
        Mivo::Math::Matrix world = shifted;
        world.Multiply(object->GetParameters().transform);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(world.m[i], Mivo::Math::Matrix().m[i], 1e-9) << i;
        EXPECT_EQ(object->GetName(), L"Part");
    }
}

TEST_F(GeometryImport, CentringMovesTheFileAsAWhole)
{
    Mivo::Geometry::Geometry scene(nullptr);
    ASSERT_TRUE(scene.ImportGeometryObject(path, options, nullptr, -1, std::wstring(), nullptr, false, true));
    // The file spans x -6..0 after the importers' mirroring: centred, -3..3, and the two
    // parts keep their distance.
    float low = 1e9f, high = -1e9f;
    for (const Mivo::Geometry::GeometryObject* object : scene.objects)
        for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
            low = std::min(low, object->GetVertices()[i].position.x);
            high = std::max(high, object->GetVertices()[i].position.x);
        }
    EXPECT_FLOAT_EQ(low, -3.0f);
    EXPECT_FLOAT_EQ(high, 3.0f);
}

TEST_F(GeometryImport, AJawScanInPartsBecomesOneModel)
{
    Mivo::Geometry::Geometry scene(nullptr);
    const HistoryGuard historyGuard;
    ASSERT_TRUE(scene.ImportJawModel(path, options, nullptr, false, false));
    ASSERT_EQ(scene.objects.size(), 1u);
    const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
    EXPECT_EQ(jaw.GetType(), 0x10000);
    EXPECT_EQ(jaw.GetName(), L"Mandible");
    EXPECT_EQ(jaw.GetVertexCount(), 8u);
    EXPECT_EQ(jaw.GetFaceCount(), 8u);
    for (uint32_t i = 0; i < jaw.GetFaceCount(); ++i) {
        const Mivo::Geometry::Face& f = jaw.GetFaces()[i];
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
    for (const bool centre : {false, true}) {
        SCOPED_TRACE(centre ? "centred" : "as in the file");
        Mivo::Geometry::Geometry scene(nullptr);
        const HistoryGuard historyGuard;
        ASSERT_TRUE(scene.ImportJawModel(stl.toStdWString(), options, nullptr, true, centre));
        ASSERT_EQ(scene.objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
        EXPECT_FALSE(jaw.HasMeshTopology());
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
        EXPECT_EQ(jaw.GetMeshTopology(), topology); // built once
        ASSERT_EQ(topology->MeshTopologyGetVertexCount(), 4);
        ASSERT_EQ(topology->MeshTopologyGetFaceCount(), 4);
        for (int32_t i = 0; i < 4; ++i) {
            const Mivo::Math::Point p = topology->MeshTopologyGetVertexPosition(i);
            const Mivo::Math::Point& q = jaw.GetVertices()[i].position;
            EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << i;
            const Mivo::Math::MeshTopologyFace* f = topology->MeshTopologyGetFace(i);
            const Mivo::Geometry::Face& g = jaw.GetFaces()[i];
            EXPECT_TRUE(uint32_t(f->a) == g.a && uint32_t(f->b) == g.b && uint32_t(f->c) == g.c) << i;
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
    study.modified = 0;
    ASSERT_EQ(study.GetGeometry(0)->objects.size(), 2u);
    const std::string before = StudyState(study);

    struct Case
    {
        const char* what;
        int kind; // 4 upper jaw, 5 lower jaw, 7 object
    };
    const Case cases[] = {{"upper jaw over the existing one", 4}, {"lower jaw", 5}, {"object", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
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
        delete step;
        EXPECT_NE(std::find(log.begin(), log.end(), "Invalid coordinates in file"), log.end());
        EXPECT_EQ(StudyState(study), before);
    }
}

} // namespace
