// The lazily built topology of an imported jaw asked for by several threads at once: one
// build, shared by all, and whole.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/meshtopology.h"

#include "geometry/scenefiles.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A binary STL of a wavy jaw-sized surface of 2 * n * n triangles: big enough that a
// topology takes a while to build, so threads asking at once really overlap.
QByteArray WavySurfaceStl(int n)
{
    auto corner = [n](int i, int j) {
        const float x = 60.0f * float(i) / float(n);
        const float y = 50.0f * float(j) / float(n);
        return std::vector<float>{x, y, 5.0f * std::sin(x * 0.2f) * std::cos(y * 0.15f)};
    };
    QByteArray bytes(80, '\0');
    const uint32_t count = uint32_t(2 * n * n);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    auto triangle = [&bytes](const std::vector<float>& a, const std::vector<float>& b,
                             const std::vector<float>& c) {
        const float normal[3] = {0.0f, 0.0f, 0.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (const std::vector<float>* p : {&a, &b, &c})
            bytes.append(reinterpret_cast<const char*>(p->data()), 12);
        bytes.append(2, '\0');
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            triangle(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1));
            triangle(corner(i, j), corner(i + 1, j + 1), corner(i, j + 1));
        }
    return bytes;
}

struct TopologyFirstUseHistory
{
    TopologyFirstUseHistory() { Mivo::History::HistoryManager::Instance().Clear(); }
    ~TopologyFirstUseHistory() { Mivo::History::HistoryManager::Instance().Clear(); }
};

// Compares the topology with the object's arrays: every vertex and face in its place, and
// each vertex listing exactly the faces that name it (worked out here from the faces).
void ExpectTopologyOfArrays(const Mivo::Geometry::GeometryObject& object,
                            const Mivo::Math::MeshTopology& topology)
{
    const uint32_t vertexCount = object.GetVertexCount();
    const uint32_t faceCount = object.GetFaceCount();
    ASSERT_EQ(topology.MeshTopologyGetVertexCount(), int32_t(vertexCount));
    ASSERT_EQ(topology.MeshTopologyGetFaceCount(), int32_t(faceCount));
    std::vector<std::vector<int32_t>> uses(vertexCount);
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Mivo::Geometry::Face& f = object.GetFaces()[i];
        const Mivo::Math::MeshTopologyFace* g = topology.MeshTopologyGetFace(int32_t(i));
        ASSERT_TRUE(uint32_t(g->a) == f.a && uint32_t(g->b) == f.b && uint32_t(g->c) == f.c) << "face " << i;
        for (uint32_t corner : {f.a, f.b, f.c})
            uses[corner].push_back(int32_t(i));
    }
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const Mivo::Math::MeshTopologyVertex* v = topology.MeshTopologyGetVertex(int32_t(i));
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        ASSERT_TRUE(v->position.x == p.x && v->position.y == p.y && v->position.z == p.z) << "vertex " << i;
        std::vector<int32_t> listed(v->faces.begin(), v->faces.end());
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed, uses[i]) << "faces of vertex " << i;
    }
}

TEST(MeshTopologyFirstUse, ThreadsAskingAtOnceShareOneWholeTopology)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("jaw.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, WavySurfaceStl(90)));
    const TopologyFirstUseHistory history;
    Mivo::Geometry::Importers::MeshImportSettings options;

    // Several fresh imports, so that the race gets more than one chance.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        TestUtil::SceneWithParts scene(nullptr);
        ASSERT_TRUE(scene.Files().ImportJawModel(path.toStdWString(), options, nullptr, false, false));
        ASSERT_EQ(scene.objects.size(), 1u);
        const Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
        ASSERT_GT(jaw.GetFaceCount(), 10000u);
        ASSERT_FALSE(jaw.HasMeshTopology());

        const int threadCount = 8;
        std::vector<const Mivo::Math::MeshTopology*> seen(threadCount, nullptr);
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([&, t] {
                ready.fetch_add(1);
                while (!go.load())
                    std::this_thread::yield();
                seen[size_t(t)] = jaw.GetMeshTopology();
            });
        while (ready.load() < threadCount)
            std::this_thread::yield();
        go.store(true);
        for (std::thread& thread : threads)
            thread.join();

        ASSERT_NE(seen[0], nullptr);
        for (int t = 1; t < threadCount; ++t)
            EXPECT_EQ(seen[size_t(t)], seen[0]) << "thread " << t;
        EXPECT_EQ(jaw.GetMeshTopology(), seen[0]);
        ExpectTopologyOfArrays(jaw, *seen[0]);
    }
}

// The edits that fill the topology themselves go on working on the one the getter made.
TEST(MeshTopologyFirstUse, AnEditPreparesTheTopologyTheGetterMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("jaw.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, WavySurfaceStl(12)));
    const TopologyFirstUseHistory history;
    Mivo::Geometry::Importers::MeshImportSettings options;
    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Files().ImportJawModel(path.toStdWString(), options, nullptr, true, false));
    ASSERT_EQ(scene.objects.size(), 1u);
    Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
    const Mivo::Math::MeshTopology* first = jaw.GetMeshTopology();
    ASSERT_NE(first, nullptr);
    jaw.PrepareMeshTopology();
    EXPECT_EQ(jaw.GetMeshTopology(), first);
    ExpectTopologyOfArrays(jaw, *first);
    const uint32_t faces = jaw.GetFaceCount();
    jaw.UpdateMeshFromTopology();
    EXPECT_EQ(jaw.GetFaceCount(), faces);
    const Mivo::Math::MeshTopology* rebuilt = jaw.GetMeshTopology();
    ASSERT_NE(rebuilt, nullptr);
    jaw.CreateMeshTopology();
    EXPECT_EQ(jaw.GetMeshTopology(), rebuilt);
    ExpectTopologyOfArrays(jaw, *rebuilt);
}

// An edit made on the topology and written back to the mesh (as the cut smooths each new
// tooth's border): a reader afterwards gets the topology of the edited mesh, not an empty one.
TEST(MeshTopologyFirstUse, AfterAnEditIsWrittenBackReadersGetTheEditedMesh)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("jaw.stl");
    ASSERT_TRUE(TestUtil::WriteAll(path, WavySurfaceStl(12)));
    const TopologyFirstUseHistory history;
    Mivo::Geometry::Importers::MeshImportSettings options;
    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Files().ImportJawModel(path.toStdWString(), options, nullptr, true, false));
    ASSERT_EQ(scene.objects.size(), 1u);
    Mivo::Geometry::GeometryObject& jaw = *scene.objects[0];
    const uint32_t faces = jaw.GetFaceCount();
    ASSERT_GT(faces, 20u);
    jaw.PrepareMeshTopology();
    for (int32_t i = 0; i < 10; ++i)
        jaw.GetMeshTopology()->MeshTopologyGetFace(i)->removed = 1;
    jaw.UpdateMeshFromTopology();
    ASSERT_EQ(jaw.GetFaceCount(), faces - 10);
    const Mivo::Math::MeshTopology* topology = jaw.GetMeshTopology();
    ASSERT_NE(topology, nullptr);
    EXPECT_EQ(topology->MeshTopologyGetFaceCount(), int32_t(faces - 10));
    ExpectTopologyOfArrays(jaw, *topology);
}

} // namespace
