/*
 * Builds small meshes by hand and checks what GeometryObject computes from them against values
 * that can be worked out on paper. SetMesh writes vertices and faces straight into the object's
 * buffers, and MakeCube supplies a closed body with known volume and area. The tests then call one
 * operation at a time and read the same buffers back: normals, border loops, vertex merging, edge
 * tables, topology round trips, weighted offsets, mirrored copies and the digest. The history
 * manager is a singleton shared between tests, so the fixture empties it around each one.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "contours/borderedge.h"
#include "geometry/duplicatecontext.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometryobject_recordingobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "math/meshtopology.h"
#include "mesh/vertexconnections.h"

using Mivo::Contours::BorderEdge;
using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::OffsetControl;
using Mivo::Geometry::VertexConnections;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using TestSupport::RecordingObjectObserver;

namespace {

// Both buffers must be created before they are indexed. A failed ASSERT here returns from this
// helper only, so the calling test still runs on. Faces need three indices each, and the same
// flags value goes to all of them; the default 1 is the value that makes faces contribute to
// vertex normals.
void SetMesh(GeometryObject& o, const std::vector<Point>& points,
             const std::vector<std::vector<uint32_t>>& faces, uint8_t flags = 1)
{
    ASSERT_TRUE(o.CreateVertices(uint32_t(points.size())));
    ASSERT_TRUE(o.CreateFaces(uint32_t(faces.size())));
    for (size_t i = 0; i < points.size(); ++i)
        o.GetVertices()[i].position = points[i];
    for (size_t i = 0; i < faces.size(); ++i) {
        o.GetFaces()[i].a = faces[i][0];
        o.GetFaces()[i].b = faces[i][1];
        o.GetFaces()[i].c = faces[i][2];
        o.GetFaces()[i].flags = flags;
    }
}

// The closed unit cube with outward faces.
void MakeCube(GeometryObject& o, bool reversed = false)
{
    const std::vector<Point> v = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Two triangles per side, wound so that the cross product points out of the cube. For {0, 2,
    // 1} it is (1,1,0) x (1,0,0) = (0,0,-1), which is down and away from the body. Swapping the
    // first and last index turns every normal inward.
    std::vector<std::vector<uint32_t>> f = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                            {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    if (reversed)
        for (auto& face : f)
            std::swap(face[0], face[2]);
    SetMesh(o, v, f);
}

// Without the clearing, an undo step left by one test would make the CanUndo check in the offsets
// test pass for the wrong reason.
class GeometryObjectMesh : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

std::string Digest(const GeometryObject& o)
{
    Mivo::Math::MD5 md5;
    o.AddToDigest(md5);
    unsigned char out[16];
    md5.Final(out);
    // The length is passed explicitly because the digest is raw binary: a zero byte among the 16
    // would otherwise end the string early and hide differences after it.
    return std::string(reinterpret_cast<char*>(out), 16);
}

} // namespace

TEST_F(GeometryObjectMesh, NormalsWeighSmoothFacesOnly)
{
    // The face normal is expected for all three flag values, but the vertices receive it only for
    // exactly 1. With 5 the lowest bit is set as well, yet the vertex normals stay zero, so
    // testing that bit alone would not be enough.
    for (uint8_t flags : {uint8_t(1), uint8_t(0), uint8_t(5)}) {
        GeometryObject o(nullptr, false);
        SetMesh(o, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, flags);
        EXPECT_EQ(o.CalculateNormals(), 0);
        const Vector& n = o.GetFaces()[0].normal;
        EXPECT_FLOAT_EQ(n.z, 1.0f);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(o.GetVertices()[i].normal.z, flags == 1 ? 1.0f : 0.0f) << int(flags);
    }
    // Larger faces weigh more: a vertex shared by a large and a small face.
    GeometryObject o(nullptr, false);
    // Vertex 0 gets the unnormalized cross products of both faces: (0,0,16) from the large one and
    // (1,0,0) from the small one. Their sum (1,0,16) normalizes to z = 16 / sqrt(257), about
    // 0.998; equal weights would give about 0.707.
    SetMesh(o, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 1}, {0, -1, 0}}, {{0, 1, 2}, {0, 3, 4}});
    o.CalculateNormals();
    const Vector& n = o.GetVertices()[0].normal;
    EXPECT_NEAR(n.z, 16.0 / std::sqrt(16.0 * 16.0 + 1.0), 1e-6);
}

TEST_F(GeometryObjectMesh, CubeVolumeAreaAndBoxes)
{
    for (bool reversed : {false, true}) {
        GeometryObject o(nullptr, false);
        MakeCube(o, reversed);
        // A signed sum over the faces would give -1 for the reversed cube, so this pins the volume
        // as independent of winding.
        EXPECT_FLOAT_EQ(o.GetVolume(), 1.0f);
        EXPECT_FLOAT_EQ(o.GetSurfaceArea(), 6.0f);
        EXPECT_FLOAT_EQ(o.GetFaceArea(3), 0.5f);
        // The cube has faces 0 to 11, so 12 is one past the end and must yield zero instead of
        // reading beyond the buffer.
        EXPECT_EQ(o.GetFaceArea(12), 0.0f);
    }
    GeometryObject o(nullptr, false);
    MakeCube(o);
    Matrix m;
    // Element 12 holds the x translation, which moves the box from 0..1 to 5..6 while the stored
    // vertices stay where they are.
    m[12] = 5.0;
    o.SetMatrix(m);
    const auto box = o.GetTransformedBoundBox();
    EXPECT_FLOAT_EQ(box.min.x, 5.0f);
    EXPECT_FLOAT_EQ(box.max.x, 6.0f);
    GeometryObject empty(nullptr, false);
    // With no vertices the box collapses to zero and does not expose inverted start limits.
    EXPECT_EQ(empty.GetTransformedBoundBox().max.x, 0.0f);
}

TEST_F(GeometryObjectMesh, BorderLoopIsTheLongestChain)
{
    GeometryObject square(nullptr, false);
    SetMesh(square, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    // Starts with a stale entry, so the size check below also proves that the call replaces the
    // contents and does not append.
    std::vector<BorderEdge> loop{BorderEdge{}};
    ASSERT_TRUE(square.GetBorderLoop(loop));
    ASSERT_EQ(loop.size(), 4u);
    // Against the faces' winding, each edge starting where the previous one ended.
    std::vector<std::pair<int, int>> edges;
    for (const BorderEdge& e : loop) {
        edges.emplace_back(e.first, e.second);
        EXPECT_EQ(e.label, 0);
    }
    // The diagonal runs 2 to 0 in one face and 0 to 2 in the other, so it is not a border. The
    // remaining edges 0-1, 1-2, 2-3 and 3-0 come back reversed.
    EXPECT_EQ(edges, (std::vector<std::pair<int, int>>{{1, 0}, {0, 3}, {3, 2}, {2, 1}}));

    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    // In a closed mesh every edge has a partner, so there is no border: the result is false and
    // the loop left by the square is emptied.
    EXPECT_FALSE(cube.GetBorderLoop(loop));
    EXPECT_TRUE(loop.empty());

    // Two separate open pieces: a triangle and a square; the square's four edges win.
    GeometryObject two(nullptr, false);
    SetMesh(two, {{5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
            {{0, 1, 2}, {3, 4, 5}, {3, 5, 6}});
    ASSERT_TRUE(two.GetBorderLoop(loop));
    ASSERT_EQ(loop.size(), 4u);
    for (size_t i = 0; i < loop.size(); ++i) {
        // Indices 0 to 2 belong to the triangle, so any value below 3 would mean the shorter chain
        // was returned or mixed in. The modulo in the next check also requires the last edge to
        // lead back to the first.
        EXPECT_GE(loop[i].first, 3);
        EXPECT_EQ(loop[i].second, loop[(i + 1) % loop.size()].first);
    }
}

TEST_F(GeometryObjectMesh, MergeDuplicateVerticesWithinTheFloatEpsilon)
{
    struct Case
    {
        float dx;
        uint32_t expected;
        uint32_t corner; // where the fourth vertex ends up
    } cases[] = {{0.0f, 3u, 0u}, {1e-8f, 3u, 2u}, {1e-6f, 4u, 3u}};
    // The float epsilon is about 1.2e-7, so 1e-8 merges and 1e-6 does not. For an exact duplicate,
    // vertex 0 survives and the corner becomes 0. For 1e-8, vertex 3 sorts ahead of vertex 0 and
    // survives; vertices 1, 2, 3 then close up to 0, 1, 2, giving corner 2.
    for (const Case& c : cases) {
        GeometryObject o(nullptr, false);
        SetMesh(o, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {c.dx, 0, 0}}, {{0, 1, 2}, {3, 2, 1}});
        o.MergeDuplicateVertices();
        EXPECT_EQ(o.GetVertexCount(), c.expected) << c.dx;
        EXPECT_EQ(o.GetFaces()[1].a, c.corner) << c.dx;
        EXPECT_TRUE(o.AreBuffersOutOfDate());
    }
    // The survivor of a shared position is the first in the descending order (here the
    // copy with y = 1e-8), moved to the first free slot in index order; faces follow.
    GeometryObject o(nullptr, false);
    // Survivors are one copy of (5,5,5), vertex 3 and vertex 5, which move to slots 0, 1 and 2.
    // Face {0, 1, 3} therefore becomes {2, 0, 1}. In face {2, 4, 5} the first and last corners
    // fall together, and the face is kept as {2, 0, 2} and not dropped.
    SetMesh(o, {{2, 0, 0}, {5, 5, 5}, {2, 0, 0}, {1, 0, 0}, {5, 5, 5}, {2, 1e-8f, 0}},
            {{0, 1, 3}, {2, 4, 5}});
    o.MergeDuplicateVertices();
    ASSERT_EQ(o.GetVertexCount(), 3u);
    EXPECT_EQ(o.GetVertices()[0].position.x, 5.0f);
    EXPECT_EQ(o.GetVertices()[1].position.x, 1.0f);
    EXPECT_EQ(o.GetVertices()[2].position.y, 1e-8f);
    EXPECT_EQ((std::vector<uint32_t>{o.GetFaces()[0].a, o.GetFaces()[0].b, o.GetFaces()[0].c}),
              (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_EQ((std::vector<uint32_t>{o.GetFaces()[1].a, o.GetFaces()[1].b, o.GetFaces()[1].c}),
              (std::vector<uint32_t>{2, 0, 2}));
}

// Many points on one grid line share x exactly: the merge must neither miss duplicates
// there nor fall back to comparing everything with everything.
TEST_F(GeometryObjectMesh, MergeOfAGridKeepsOnePerPosition)
{
    // Gives 299 x 299 cells with six unshared vertices each, 536,406 in total, for 90,000 distinct
    // positions. An interior grid line has 1,794 vertices with the same x, so sorting or searching
    // by x alone would leave long runs to compare.
    const uint32_t side = 300;
    std::vector<Point> points;
    std::vector<std::vector<uint32_t>> faces;
    for (uint32_t i = 0; i + 1 < side; ++i) {
        for (uint32_t j = 0; j + 1 < side; ++j) {
            const Point p[4] = {{float(i), float(j), 0},
                                {float(i + 1), float(j), 0},
                                {float(i + 1), float(j + 1), 0},
                                {float(i), float(j + 1), 0}};
            const uint32_t base = uint32_t(points.size());
            for (int k : {0, 1, 2, 0, 2, 3})
                points.push_back(p[k]);
            faces.push_back({base, base + 1, base + 2});
            faces.push_back({base + 3, base + 4, base + 5});
        }
    }
    GeometryObject o(nullptr, false);
    SetMesh(o, points, faces);
    o.MergeDuplicateVertices();
    ASSERT_EQ(o.GetVertexCount(), side * side);
    for (uint32_t i = 0; i < o.GetFaceCount(); ++i) {
        const Face& f = o.GetFaces()[i];
        ASSERT_LT(std::max({f.a, f.b, f.c}), o.GetVertexCount());
        // Neighbouring grid points are a full unit apart, so a face with two equal corners would
        // mean that distinct positions were merged.
        ASSERT_TRUE(f.a != f.b && f.b != f.c && f.a != f.c);
    }
    o.CalculateNormals();
    std::vector<BorderEdge> loop;
    ASSERT_TRUE(o.GetBorderLoop(loop));
    // Each side of the grid has 299 edges, 1,196 together. One missed duplicate inside would open
    // a seam and change this count.
    EXPECT_EQ(loop.size(), 4u * (side - 1));
}

TEST_F(GeometryObjectMesh, EdgeTablesAndFaceEdgeIds)
{
    GeometryObject o(nullptr, false);
    SetMesh(o, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    std::vector<VertexConnections> table(o.GetVertexCount());
    int32_t counter = 10;
    ASSERT_TRUE(o.BuildEdgeTable(table, counter));
    // Ids continue from the caller's counter, here 10 to 14, and the counter is left at the next
    // free id. This lets several meshes share one numbering.
    EXPECT_EQ(counter, 15); // five undirected edges
    int32_t e[2][3];
    for (uint32_t f = 0; f < 2; ++f)
        o.GetFaceEdgeIds(table, f, e[f][0], e[f][1], e[f][2]);
    EXPECT_EQ(e[0][2], e[1][0]); // the shared diagonal (2, 0) / (0, 2)
    EXPECT_EQ(e[0][0], 10);
    int32_t x = 7, y = 7, z = 7;
    o.GetFaceEdgeIds(table, 2, x, y, z);
    // Face 2 does not exist; the outputs are set to zero and do not keep the caller's 7.
    EXPECT_EQ(std::vector<int32_t>({x, y, z}), std::vector<int32_t>({0, 0, 0}));

    std::vector<VertexConnections> directed(o.GetVertexCount()), undirected(o.GetVertexCount());
    ASSERT_TRUE(o.BuildEdgeFaceTable(directed, true));
    ASSERT_TRUE(o.BuildEdgeFaceTable(undirected, false));
    // Directed: (2 -> 0) of face 0 sits in the list of 2; undirected it moves to 0.
    ASSERT_EQ(directed[2].count, 4);
    // Each edge takes two items in a list. Vertex 2 starts the edges 2 to 0 and 2 to 3, hence four
    // items, and the first pair is end vertex 0 with face 0.
    EXPECT_EQ(directed[2].items[0], 0);
    EXPECT_EQ(directed[2].items[1], 0);
    // Undirected edges are filed under their lower vertex: 0-1, 0-2 from face 0, 0-2 from face 1,
    // and 0-3 make four pairs. The diagonal stays listed once per face, which is how both
    // neighbours can be found.
    ASSERT_EQ(undirected[0].count, 8);
    EXPECT_EQ(undirected[2].count, 2);
}

TEST_F(GeometryObjectMesh, TopologyRoundTripKeepsVerticesAndSelection)
{
    GeometryObject o(nullptr, false);
    SetMesh(o, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}, {{0, 1, 2}, {3, 2, 1}});
    o.GetFaces()[1].flags = 5;
    o.GetVertices()[1].color = Mivo::Geometry::ColorRGBA(0.5f, 0.25f, 1.0f, 1.0f);
    o.CreateMeshTopology();
    ASSERT_NE(o.GetMeshTopology(), nullptr);
    EXPECT_EQ(o.GetMeshTopology()->MeshTopologyGetVertexCount(), 4); // nothing merged
    EXPECT_EQ(o.GetMeshTopology()->MeshTopologyGetFace(1)->selected, 1);
    // Creating the topology does not yet mark it valid; PrepareMeshTopology does that, and writing
    // the mesh back clears the mark again.
    EXPECT_FALSE(o.topologyValid);

    o.PrepareMeshTopology();
    EXPECT_TRUE(o.topologyValid);
    // Removal is only a mark on the topology face; the object's face buffer shrinks when
    // UpdateMeshFromTopology runs.
    o.GetMeshTopology()->MeshTopologyGetFace(0)->removed = 1;
    o.UpdateMeshFromTopology();
    EXPECT_FALSE(o.topologyValid);
    ASSERT_EQ(o.GetFaceCount(), 1u);
    EXPECT_EQ(o.GetFaces()[0].flags, 1);
    // Vertex 0 is no longer used by the remaining face {3, 2, 1}, yet it stays, so vertex indices
    // and their colours keep their places.
    EXPECT_EQ(o.GetVertexCount(), 4u);
    EXPECT_EQ(o.GetVertices()[1].color.red, 0.5f);
    EXPECT_TRUE(o.AreBuffersOutOfDate());
    // Refreshed: normals and box.
    EXPECT_FLOAT_EQ(std::fabs(o.GetFaces()[0].normal.z), 1.0f);
    EXPECT_FLOAT_EQ(o.GetBoundBox().max.y, 1.0f);
}

TEST_F(GeometryObjectMesh, VertexOffsetsFromWeightedControls)
{
    GeometryObject o(nullptr, false);
    SetMesh(o, {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, {{0, 1, 2}});
    std::map<int32_t, OffsetControl> centres;
    centres[3] = OffsetControl{Point(0, 0, 0), 2.0f};
    centres[5] = OffsetControl{Point(10, 0, 0), 1.0f};
    o.PrepareVertexOffsetWeights(centres);
    ASSERT_TRUE(o.offsetWeights);
    // Vertex 1 lies at distance 1 from control 3, half of its reach of 2.0, which gives weight
    // 0.5. Control 5 is 9 away with a reach of 1.0 and leaves no entry.
    EXPECT_EQ((*o.offsetWeights)[1], (Mivo::Geometry::OffsetWeightList{{0.5f, 3}}));
    // Built once only.
    o.PrepareVertexOffsetWeights({});
    EXPECT_EQ((*o.offsetWeights)[1].size(), 1u);

    std::map<int32_t, OffsetControl> moves;
    moves[3] = OffsetControl{Point(0, 0, 4), 0.0f};
    // The displacement is scaled by the stored weights: 1.0 x 4 for vertex 0 and 0.5 x 4 for
    // vertex 1. With no history set passed, the change becomes an undo step of its own, as the
    // last check confirms.
    o.SetVertexOffsets(moves, nullptr, true);
    EXPECT_FLOAT_EQ(o.GetVertices()[0].offset.z, 4.0f);
    EXPECT_FLOAT_EQ(o.GetVertices()[1].offset.z, 2.0f);
    EXPECT_EQ(o.GetVertices()[2].offset.z, 0.0f); // key 5 has no displacement
    EXPECT_EQ(o.GetParameters().offsetControls.size(), 1u);
    EXPECT_TRUE(o.AreColorsOutOfDate());
    EXPECT_TRUE(HistoryManager::Instance().CanUndo());
}

TEST_F(GeometryObjectMesh, MirroredDuplicateKeepsOutwardFaces)
{
    GeometryObject source(nullptr, false);
    SetMesh(source, {{1, 0, 0}, {3, 0, 0}, {1, 2, 0}, {1, 0, 5}},
            {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}});
    source.GetParameters().name = L"Tooth";
    source.SetTypeCode(0x0B00);
    source.GetParameters().color.alpha = 0.5f;
    source.CalculateNormals();
    const float volume = source.GetVolume();

    Mivo::History::HistorySet set;
    Mivo::Geometry::DuplicateContext context;
    context.mirror = 1;
    context.groupId = 4;
    context.set = &set;
    std::unique_ptr<GeometryObject> copy(static_cast<GeometryObject*>(source.Duplicate(context)));
    ASSERT_TRUE(copy);
    ASSERT_EQ(context.objects.size(), 1u);
    EXPECT_EQ(copy->GetName(), L"Tooth Duplicate");
    EXPECT_EQ(copy->GetType(), -1);
    EXPECT_EQ(copy->GetSourceType(), 0x0B00);
    EXPECT_EQ(copy->GetGroupId(), 4);
    EXPECT_EQ(copy->GetParameters().color.alpha, 0.5f);
    EXPECT_EQ(copy->GetVertices()[1].position.x, -3.0f);
    // Volume ignores winding, so this only shows that the size survived; the normal checks below
    // are what would catch a copy turned inside out.
    EXPECT_FLOAT_EQ(copy->GetVolume(), volume);
    // Outward normals mirror with the mesh: the face normal's x flips, its z stays.
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(copy->GetFaces()[i].normal.x, -source.GetFaces()[i].normal.x);
        EXPECT_FLOAT_EQ(copy->GetFaces()[i].normal.z, source.GetFaces()[i].normal.z);
    }
    // The copy is destroyed before the context, since locals go in reverse order. Emptying the
    // list first leaves no entry for it by then.
    context.objects.clear();

    GeometryObject target(nullptr, false);
    EXPECT_FALSE(target.CopyMesh(nullptr, 0));
    ASSERT_TRUE(target.CopyMesh(&source, 0));
    EXPECT_EQ(target.GetVertices()[1].position.x, 3.0f);
    EXPECT_EQ(target.GetFaces()[0].b, 2u);
}

TEST_F(GeometryObjectMesh, SmallStateEdits)
{
    GeometryObject o(nullptr, false);
    RecordingObjectObserver observer;
    o.AddObserver(&observer);

    o.SetCollision(7, 1.0f, 2.0f);
    o.SetCollision(7, 5.0f, 7.0f);
    // Repeated calls for one key widen the stored range: the minimum of 1 and 5, and the maximum
    // of 2 and 7.
    EXPECT_EQ(o.collisions.at(7), std::make_pair(1.0f, 7.0f));

    for (int i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = Point(float(i), 0, 0);
        EXPECT_TRUE(o.AddSpecialPoint(p));
    }
    ASSERT_EQ(o.GetParameters().specialPoints.size(), 1u);
    // Four points at x = 0 to 3 were accepted, but each replaced the one before, so only the last
    // remains.
    EXPECT_EQ(o.GetParameters().specialPoints[0].point.x, 3.0f);
    EXPECT_EQ(std::vector<std::string>(observer.calls.begin(), observer.calls.begin() + 3),
              (std::vector<std::string>{"Modified", "Changed2", "Changed1"}));

    Matrix same;
    same[12] = 1.0;
    Matrix other;
    other[13] = 2.0;
    o.GetParameters().stepMatrices = {{0, same}, {1, same}, {2, same}};
    // Equal matrices in all steps collapse to a single one. Below, one differing step brings back
    // all three, including the two equal ones, so this is not a removal of duplicates.
    EXPECT_EQ(o.GetStepMatrices().size(), 1u);
    o.GetParameters().stepMatrices = {{0, same}, {1, other}, {2, same}};
    EXPECT_EQ(o.GetStepMatrices().size(), 3u);
    o.GetParameters().stepMatrices.clear();
    EXPECT_TRUE(o.GetStepMatrices().empty());

    // Drops the earlier notifications so that the final check sees exactly what ApplyMatrix sends.
    observer.calls.clear();
    Matrix move;
    move[12] = 3.0;
    Mivo::History::HistorySet set;
    o.GetParameters().centerPoints[0] = Point(1, 1, 1);
    o.ApplyMatrix(move, &set);
    EXPECT_EQ(o.GetMatrix()[12], 3.0);
    EXPECT_EQ(o.GetParameters().centerPoints[0].x, 4.0f);
    EXPECT_EQ(observer.calls, std::vector<std::string>{"Modified"});
}

TEST_F(GeometryObjectMesh, DigestFollowsTheFingerprintedState)
{
    GeometryObject a(nullptr, false), b(nullptr, false);
    MakeCube(a);
    MakeCube(b);
    EXPECT_EQ(Digest(a), Digest(b));
    b.GetParameters().groupId = 3;
    EXPECT_NE(Digest(a), Digest(b));
    // Each change is taken back before the next, so every mismatch can be traced to a single
    // field.
    b.GetParameters().groupId = a.GetParameters().groupId;
    b.GetVertices()[5].position.z = 1.5f;
    EXPECT_NE(Digest(a), Digest(b));
    b.GetVertices()[5].position.z = 1.0f;
    b.GetParameters().visible = false;
    EXPECT_NE(Digest(a), Digest(b));
    b.GetParameters().visible = true;
    // Normals and colours are not part of it.
    b.GetVertices()[0].normal = Vector(1, 0, 0);
    EXPECT_EQ(Digest(a), Digest(b));
}
