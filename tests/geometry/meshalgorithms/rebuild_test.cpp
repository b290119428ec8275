/*
 * Runs the operations that rebuild a mesh (splitting into shells, reducing triangles, building
 * adjacency tables, flipping faces, loading from bytes) on small shapes whose counts and volumes
 * are known beforehand. The helpers prepare the input as a merged triangle soup or a packed byte
 * buffer, and record the progress calls a job makes. Each test then compares the result with exact
 * numbers or with the signed volume, which turns negative when the faces are wound inwards. The
 * undo history and the log handler are shared by the whole process, so the tests that use them put
 * them back in order before they end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mesh/vertexconnections.h"
#include "meshfixtures.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "utils/progress.h"

using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::VertexConnections;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using namespace MeshFixtures;

namespace {

// Every override passes the call on to the base class as well as recording it, so a job sees
// ordinary progress behaviour while the test can check the order of ranges and values afterwards.
class RebuildProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ranges.push_back({minimum, maximum});
    }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        values.push_back(v);
    }
    void Execute(const std::wstring& title) override
    {
        ++executed;
        Progress::Execute(title);
    }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    int executed = 0;
};

// As an STL file gives it: three vertices per face, then merged.
void SoupThenMerge(GeometryObject& o, const std::vector<Point>& v,
                   const std::vector<std::vector<uint32_t>>& f)
{
    std::vector<Point> soup;
    std::vector<std::vector<uint32_t>> faces;
    for (const auto& face : f) {
        // Each face gets three vertices of its own, so its indices are simply the next three: the
        // third face uses 6, 7 and 8.
        const uint32_t base = uint32_t(soup.size());
        for (uint32_t i : face)
            soup.push_back(v[i]);
        faces.push_back({base, base + 1, base + 2});
    }
    SetMesh(o, soup, faces);
    // Until this merge no two faces share an index, so the soup has no common edges and no
    // connected shells. A sphere of 320 faces goes in with 960 vertices and should come out with
    // 162.
    o.MergeDuplicateVertices();
    o.CalculateNormals();
    o.UpdateBoundBox();
}

// Packs a mesh as a 32-bit vertex count, 12 bytes of position per vertex, a 32-bit face count and
// 12 bytes of indices per face, all in the machine's byte order. Copying 12 bytes straight from a
// Point relies on its three floats lying at its start.
std::vector<uint8_t> Buffer(const std::vector<Point>& v, const std::vector<std::vector<uint32_t>>& f)
{
    std::vector<uint8_t> out;
    auto put = [&](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    const uint32_t n = uint32_t(v.size()), m = uint32_t(f.size());
    put(&n, 4);
    for (const Point& p : v)
        put(&p, 12);
    put(&m, 4);
    for (const auto& face : f)
        for (uint32_t i : face)
            put(&i, 4);
    return out;
}

} // namespace

TEST(MeshSplit, TwoSpheresSplitThroughTheJob)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    SphereData(v, f, 5.0f, 2);                  // 320 faces
    // The second call appends to the same lists, and a centre 20 away leaves a gap between two
    // spheres of radius 5, so the merge cannot join them.
    SphereData(v, f, 5.0f, 3, Point(20, 0, 0)); // 1280 faces
    GeometryObject both(nullptr, false);
    SoupThenMerge(both, v, f);
    ASSERT_EQ(both.GetFaceCount(), 1600u);
    both.SetTypeCode(0x1000);
    both.GetParameters().name = L"spheres";
    RebuildProgress progress;
    both.SetProgress(L"Split", &progress);

    std::vector<GeometryObject*> out;
    std::list<GeometryGroup*> groups;
    // The first argument is the start face. Face 0 belongs to the smaller sphere, so that shell is
    // expected first in the list.
    ASSERT_TRUE(both.Split(0, out, groups));
    ASSERT_EQ(out.size(), 2u);
    // The parts arrive as raw pointers, and the test takes ownership of them here.
    std::unique_ptr<GeometryObject> first(out[0]), second(out[1]);
    EXPECT_EQ(progress.executed, 1);
    ASSERT_FALSE(progress.ranges.empty());
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 5));
    EXPECT_EQ(progress.values.back(), 5);
    EXPECT_EQ(first->GetFaceCount(), 320u);
    EXPECT_EQ(second->GetFaceCount(), 1280u);
    EXPECT_EQ(first->GetVertexCount(), 162u);
    EXPECT_EQ(second->GetVertexCount(), 642u);
    for (GeometryObject* part : {first.get(), second.get()}) {
        EXPECT_TRUE(IsClosedAndOriented(*part));
        // The parts carry the original type code as their source type only; their own type is
        // reset to -1.
        EXPECT_EQ(part->GetSourceType(), 0x1000);
        EXPECT_EQ(part->GetType(), -1);
    }
    EXPECT_TRUE(first->GetVisibleFlag());
    EXPECT_EQ(first->GetParameters().name, L"spheres");
    EXPECT_FALSE(second->GetVisibleFlag());
    EXPECT_FALSE(second->GetParameters().name.empty());
    EXPECT_NE(second->GetParameters().name, L"spheres");
    EXPECT_TRUE(groups.empty());

    // One shell: nothing is split.
    std::vector<GeometryObject*> none;
    // Face 5 exists, but every face hangs together with it, so the call reports false and must
    // leave the output list empty.
    EXPECT_FALSE(first->Split(5, none, groups));
    EXPECT_TRUE(none.empty());
    // A start face that does not exist splits nothing.
    EXPECT_FALSE(both.Split(1600, none, groups));
    EXPECT_TRUE(none.empty());
}

TEST(MeshOptimize, SphereLosesFacesStaysClosed)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    SphereData(v, f, 8.0f, 6); // 81920 faces, edges about 0.15 mm
    GeometryObject sphere(nullptr, false);
    SetMesh(sphere, v, f);
    const double volume = SignedVolume(sphere);
    RebuildProgress progress;
    progress.SetRange(0, 1000);
    sphere.OptimizeTriangles(0.3f, 5.0f, &progress);
    EXPECT_LT(sphere.GetFaceCount(), 81920u / 2);
    // The lower bound catches a reduction that runs away, which the upper bound alone would let
    // pass.
    EXPECT_GT(sphere.GetFaceCount(), 1000u);
    EXPECT_TRUE(IsClosedAndOriented(sphere));
    EXPECT_TRUE(sphere.CheckMeshEdges(false));
    EXPECT_NEAR(SignedVolume(sphere) / volume, 1.0, 0.01);
    // The collapse distance follows from the length passed in, one tenth of it: 0.3 gives 0.03.
    EXPECT_FLOAT_EQ(sphere.collapseDistance, 0.03f);
    for (uint32_t i = 0; i < sphere.GetVertexCount(); ++i)
        EXPECT_NEAR(sphere.GetVertices()[i].position.Length(), 8.0f, 0.05f);
}

TEST(MeshOptimize, LongEdgesAndSharpCornersKeepEveryFace)
{
    GeometryObject cube(nullptr, false);
    // Edges of 10 are far above the length limit of 0.3, and the right angles between the sides
    // are far above the 5 degree limit.
    MakeCube(cube, 10.0f);
    std::vector<std::string> log;
    auto previous = Mivo::Utils::SetLogHandler([&](const std::string& t) { log.push_back(t); });
    cube.OptimizeTriangles(0.3f, 5.0f, nullptr);
    // The handler writes to a vector local to this test, so it has to be replaced before that
    // vector goes away.
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_EQ(cube.GetFaceCount(), 12u);
    EXPECT_EQ(cube.GetVertexCount(), 8u);
    EXPECT_NE(std::find(log.begin(), log.end(), "Faces before 12 and after 12"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Vertices before 8 and after 8"), log.end());
}

TEST(MeshOptimize, EdgeOfThreeFacesIsNeverCollapsed)
{
    GeometryObject fin(nullptr, false);
    // All three faces share the edge from 0 to 1. It is only 0.01 long, so the length limit of 0.3
    // would not protect it; the number of its faces must.
    SetMesh(fin, {{0, 0, 0}, {0.01f, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
            {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
    Mivo::Utils::MemoryPool pool;
    std::vector<VertexConnections> table(fin.GetVertexCount());
    ASSERT_TRUE(fin.BuildVertexFaceTable(table));
    // One flag per face, not per vertex: the fin has three faces and five vertices.
    const std::vector<bool> alive(3, true);
    EXPECT_FALSE(fin.CanCollapseEdge(table, alive, 0, 1, Point(0.005f, 0, 0)));
    fin.OptimizeTriangles(0.3f, 5.0f, nullptr);
    EXPECT_EQ(fin.GetFaceCount(), 3u);
}

TEST(MeshTables, VertexFacesAndNeighbours)
{
    // A tetrahedron.
    GeometryObject tetra(nullptr, false);
    SetMesh(tetra, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
            {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}});
    std::vector<VertexConnections> faces, neighbours;
    ASSERT_TRUE(tetra.BuildVertexFaceTable(faces));
    ASSERT_TRUE(tetra.BuildVertexNeighbourTable(neighbours));
    auto items = [](const VertexConnections& list) {
        return std::vector<int32_t>(list.items, list.items + list.count);
    };
    // The comparison covers the order too: faces are listed by rising index, and vertex 0 is
    // missing only from face 2.
    EXPECT_EQ(items(faces[0]), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(items(faces[3]), (std::vector<int32_t>{1, 2, 3}));
    // Face (0, 2, 1) puts 2 then 1 into list 0 and 2 then 0 into list 1; face (0, 1, 3)
    // adds 3 to both.
    EXPECT_EQ(items(neighbours[0]), (std::vector<int32_t>{2, 1, 3}));
    // Face (1, 2, 3) meets 2 and 3 again, but a neighbour already in the list is not added twice.
    EXPECT_EQ(items(neighbours[1]), (std::vector<int32_t>{2, 0, 3}));
}

TEST(MeshFlip, TwiceRestoresAndUndoFlipsBack)
{
    HistoryManager::Instance().Clear();
    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    // A copy is needed because flipping changes the faces in place.
    std::vector<Mivo::Geometry::Face> before(cube.GetFaces(), cube.GetFaces() + 12);
    ASSERT_TRUE(cube.CreateTextureCooridnates(12));
    for (uint32_t j = 0; j < 12; ++j)
        for (int k = 0; k < 3; ++k)
            cube.GetTextureCoordinates()[j].uv[k][0] = float(j * 3 + k);
    cube.FlipFacesWithoutHistory();
    EXPECT_LT(SignedVolume(cube), 0.0);
    // A flip swaps the first and third corner, and the texture coordinates must move with them:
    // face 4 holds 12, 13, 14 and then reads 14, 13, 12.
    EXPECT_EQ(cube.GetTextureCoordinates()[4].uv[0][0], 14.0f);
    EXPECT_EQ(cube.GetTextureCoordinates()[4].uv[2][0], 12.0f);
    cube.FlipFacesWithoutHistory();
    for (uint32_t j = 0; j < 12; ++j)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cube.GetTextureCoordinates()[j].uv[k][0], float(j * 3 + k));
    for (uint32_t j = 0; j < 12; ++j) {
        EXPECT_EQ(cube.GetFaces()[j].a, before[j].a);
        EXPECT_EQ(cube.GetFaces()[j].c, before[j].c);
    }
    EXPECT_GT(SignedVolume(cube), 0.0);

    cube.FlipFaces();
    // A count of one also shows that the two flips without history recorded nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_LT(SignedVolume(cube), 0.0);
    HistoryManager::Instance().Undo();
    EXPECT_GT(SignedVolume(cube), 0.0);
    EXPECT_EQ(cube.GetFaces()[0].a, before[0].a);
    HistoryManager::Instance().Redo();
    EXPECT_LT(SignedVolume(cube), 0.0);
    HistoryManager::Instance().Clear();
}

TEST(MeshBuffer, SizesAndIndices)
{
    std::vector<Point> v;
    std::vector<std::vector<uint32_t>> f;
    CubeData(v, f);
    const std::vector<uint8_t> good = Buffer(v, f);
    ASSERT_EQ(good.size(), 8u + 12u * (8 + 12));

    std::vector<uint8_t> badIndex = good;
    const uint32_t eight = 8;
    // The offset skips both counts (8 bytes), eight positions (96), five faces (60) and one index
    // (4), so it lands at byte 168, the second corner of face 5. The value 8 is one past the last
    // valid index, 7.
    std::memcpy(badIndex.data() + 8 + 12 * 8 + 12 * 5 + 4, &eight, 4);
    // A vertex count whose positions would need more bytes than 32-bit arithmetic holds.
    std::vector<uint8_t> huge(16, 0);
    // Times 12 this is 2^32 + 8, which wraps to 8 in 32 bits. With the two counts that makes 16
    // bytes, exactly the buffer's size, so a wrapped size check would accept it.
    const uint32_t n = 0x15555556u;
    std::memcpy(huge.data(), &n, 4);

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        // Kept apart from the bytes so that a good buffer can be announced as shorter than it is.
        // Seven is one less than the two counts alone need.
        size_t size;
        bool ok;
    } cases[] = {
        {"exact size", good, good.size(), true},
        {"one byte short", good, good.size() - 1, false},
        {"index equal to the vertex count", badIndex, badIndex.size(), false},
        {"huge vertex count in 16 bytes", huge, huge.size(), false},
        {"seven bytes", good, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject o(nullptr, false);
        // The object starts as a cube of volume 27, so a rejected buffer can be told from a loaded
        // one, whose volume is 1.
        MakeCube(o, 3.0f);
        EXPECT_EQ(o.CreateFromBuffer(c.bytes.data(), c.size), c.ok);
        if (c.ok) {
            EXPECT_EQ(o.GetVertexCount(), 8u);
            EXPECT_EQ(o.GetFaceCount(), 12u);
            EXPECT_NEAR(SignedVolume(o), 1.0, 1e-6);
            // The buffer holds no normals, so this one must have been computed during loading.
            EXPECT_FLOAT_EQ(o.GetFaces()[0].normal.z, -1.0f);
        } else {
            // Unchanged.
            EXPECT_NEAR(SignedVolume(o), 27.0, 1e-4);
        }
    }
}
