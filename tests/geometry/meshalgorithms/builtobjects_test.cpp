#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "geometry/doubleworkvertex.h"
#include "geometry/geometryjob/zbuffer.h"
#include "geometry/geometryobject.h"
#include "geometry/workface.h"
#include "geometry/workvertex.h"
#include "meshfixtures.h"

using Mivo::Geometry::DoubleWorkVertex;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::SegmentRecord;
using Mivo::Geometry::WorkFace;
using Mivo::Geometry::WorkVertex;
using Mivo::Geometry::ZBuffer;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using namespace MeshFixtures;

namespace {

// Height fields over columns x rows cells: the solid runs from bottom(x, y) to top(x, y);
// a cell where solid(x, y) is false stays empty.
struct Slab
{
    ZBuffer top, bottom;
    Slab(int32_t columns, int32_t rows)
    {
        top.SetLimits(100.0f, -100.0f);
        bottom.SetLimits(-100.0f, 100.0f);
        EXPECT_TRUE(top.Create(columns, rows, false));
        EXPECT_TRUE(bottom.Create(columns, rows, false));
    }
    void Set(int32_t x, int32_t y, float low, float high)
    {
        bottom.At(x, y) = low;
        top.At(x, y) = high;
    }
};

std::unique_ptr<GeometryObject> Solid(Slab& slab, float step = 0.1f)
{
    return std::unique_ptr<GeometryObject>(GeometryObject::CreateObjectFromZTopAndBottomZBuffers(
        slab.top, slab.bottom, step, step, step, nullptr));
}

} // namespace

TEST(BuiltObjects, BoxIsClosedWithTheSpannedVolume)
{
    GeometryObject box(nullptr, false);
    const Vector e1(2, 0, 0), e2(0.5f, 3, 0), e3(0, 1, 4);
    ASSERT_TRUE(box.CreateBox(Point(1, 2, 3), e1, e2, e3));
    EXPECT_EQ(box.GetVertexCount(), 8u);
    EXPECT_EQ(box.GetFaceCount(), 12u);
    EXPECT_TRUE(IsClosedAndOriented(box));
    EXPECT_TRUE(box.CheckMeshEdges(false));
    const double spanned = std::fabs(e1.DotProduct(e2.CrossProduct(e3)));
    EXPECT_NEAR(std::fabs(SignedVolume(box)), spanned, 1e-4);
    EXPECT_TRUE(box.AreBuffersOutOfDate());
}

TEST(BuiltObjects, HeightFieldSlabsAreClosed)
{
    // 20 x 20 cells of 0.1 mm, 1 mm thick.
    Slab small(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            small.Set(x, y, 5.0f, 6.0f);
    auto solid = Solid(small);
    ASSERT_TRUE(solid);
    EXPECT_GT(solid->GetFaceCount(), 0u);
    EXPECT_TRUE(IsClosedAndOriented(*solid));
    EXPECT_TRUE(solid->CheckMeshEdges(false));
    // The surface of a 20 x 20 x 10 block of voxels.
    EXPECT_EQ(solid->GetVertexCount(), 21u * 21 * 11 - 19u * 19 * 9);
    EXPECT_EQ(solid->GetFaceCount(), 4u * (20 * 20 + 20 * 10 + 20 * 10));
    for (uint32_t j = 0; j < solid->GetFaceCount(); ++j)
        EXPECT_EQ(solid->GetFaces()[j].flags, 1);
    // Between the two heights, shrunk a little by the smoothing.
    for (uint32_t i = 0; i < solid->GetVertexCount(); ++i) {
        EXPECT_GT(solid->GetVertices()[i].position.z, 5.0f - 1e-4f);
        EXPECT_LT(solid->GetVertices()[i].position.z, 6.0f + 1e-4f);
    }

    // Wider than 10 000 columns: every grid point keeps its own vertex.
    Slab wide(10001, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 10001; ++x)
            wide.Set(x, y, 0.0f, 0.3f);
    auto long_ = Solid(wide);
    ASSERT_TRUE(long_);
    EXPECT_TRUE(IsClosedAndOriented(*long_));
    const uint64_t a = 10001, b = 2, c = 3;
    EXPECT_EQ(uint64_t(long_->GetVertexCount()), (a + 1) * (b + 1) * (c + 1) - (a - 1) * (b - 1) * (c - 1));
}

TEST(BuiltObjects, HeightFieldFilterCases)
{
    // Different sizes give null.
    Slab p(3, 3), q(3, 4);
    EXPECT_FALSE(
        GeometryObject::CreateObjectFromZTopAndBottomZBuffers(p.top, q.bottom, 0.1f, 0.1f, 0.1f, nullptr));

    // A lone column, and a slab one voxel thick, are eaten: an object without faces.
    Slab lone(5, 5);
    lone.Set(2, 2, 0.0f, 3.0f);
    auto column = Solid(lone);
    ASSERT_TRUE(column);
    EXPECT_EQ(column->GetFaceCount(), 0u);
    Slab thin(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            thin.Set(x, y, 1.0f, 1.1f);
    auto sheet = Solid(thin);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetFaceCount(), 0u);

    // Two blocks meeting only along a vertical edge are separated: the result is closed and
    // no edge carries four faces.
    Slab corner(8, 8);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            corner.Set(x, y, 0.0f, 1.0f);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            corner.Set(x, y, 0.0f, 1.0f);
    auto blocks = Solid(corner);
    ASSERT_TRUE(blocks);
    EXPECT_GT(blocks->GetFaceCount(), 0u);
    EXPECT_TRUE(IsClosedAndOriented(*blocks));
    EXPECT_TRUE(blocks->CheckMeshEdges(false));

    // A column thinner than 0.1, or near its buffer's clear value, gives nothing.
    Slab faint(4, 4);
    faint.Set(1, 1, 2.0f, 2.05f);
    faint.Set(2, 2, -99.5f, 2.0f);
    auto nothing = Solid(faint);
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->GetFaceCount(), 0u);
}

TEST(BuiltObjects, FromFacesTakesTheChosenBits)
{
    GeometryObject cube(nullptr, false);
    MakeCube(cube);
    cube.SetTypeCode(0x1100);
    cube.GetParameters().name = L"tooth";
    // Faces 0 and 1 (the bottom) are set.
    const std::vector<uint32_t> bits = {0x3};
    std::unique_ptr<GeometryObject> bottom(cube.CreateObjectFromFaces(bits, true));
    std::unique_ptr<GeometryObject> rest(cube.CreateObjectFromFaces(bits, false));
    ASSERT_TRUE(bottom && rest);
    EXPECT_EQ(bottom->GetFaceCount(), 2u);
    EXPECT_EQ(bottom->GetVertexCount(), 4u);
    EXPECT_EQ(rest->GetFaceCount(), 10u);
    EXPECT_EQ(rest->GetVertexCount(), 8u);
    EXPECT_EQ(rest->GetSourceType(), 0x1100);
    EXPECT_EQ(rest->GetType(), -1);
    EXPECT_EQ(rest->GetParameters().name, L"tooth");
    // Renumbered in index order: face 0 (0, 2, 1) keeps its vertices 0, 2, 1 as 0, 2, 1.
    EXPECT_EQ(bottom->GetFaces()[0].a, 0u);
    EXPECT_EQ(bottom->GetFaces()[0].b, 2u);
    EXPECT_EQ(bottom->GetFaces()[0].c, 1u);
    EXPECT_EQ(bottom->GetVertices()[3].position, Point(0, 1, 0));
}

TEST(BuiltObjects, FromWorkFaces)
{
    std::vector<WorkVertex> vertices(5);
    for (int i = 0; i < 5; ++i)
        vertices[i].vertex.position = Point(float(i), float(i * i), 0);
    std::vector<WorkFace> faces(3);
    faces[0].face.a = 1, faces[0].face.b = 3, faces[0].face.c = 4, faces[0].kind = 10;
    faces[1].face.a = 0, faces[1].face.b = 1, faces[1].face.c = 2, faces[1].kind = 11;
    faces[2].face.a = 2, faces[2].face.b = 3, faces[2].face.c = 4, faces[2].kind = 10, faces[2].removed = 1;
    const std::list<SegmentRecord> pairs = {{3, 0, 9, true}, {4, 1, 0, false}};
    Mivo::Geometry::GeometryObjectParameters parameters;
    parameters.name = L"part";

    std::unique_ptr<GeometryObject> used(
        GeometryObject::CreateObjectFromWorkFaces(faces, vertices, 10, parameters, pairs, nullptr, true));
    ASSERT_TRUE(used);
    EXPECT_EQ(used->GetFaceCount(), 1u);
    EXPECT_EQ(used->GetVertexCount(), 3u);
    EXPECT_EQ(used->GetVertices()[0].position, Point(1, 1, 0));
    EXPECT_EQ(used->GetParameters().name, L"part");
    EXPECT_EQ(used->GetType(), -1);
    // Vertex 3 became 1, vertex 0 is not taken (0), 4 became 2, 1 became 0.
    ASSERT_EQ(used->segmentList.size(), 2u);
    EXPECT_EQ(used->segmentList.front().first, 1u);
    EXPECT_EQ(used->segmentList.front().second, 0u);
    EXPECT_EQ(used->segmentList.front().value, 9);
    EXPECT_EQ(used->segmentList.back().first, 2u);

    // With the flag clear every work vertex is copied.
    std::unique_ptr<GeometryObject> all(
        GeometryObject::CreateObjectFromWorkFaces(faces, vertices, 10, parameters, pairs, nullptr, false));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->GetVertexCount(), 5u);
    EXPECT_EQ(all->GetFaces()[0].b, 3u);

    // No face of the key: null.
    EXPECT_FALSE(
        GeometryObject::CreateObjectFromWorkFaces(faces, vertices, 12, parameters, pairs, nullptr, true));

    std::vector<DoubleWorkVertex> doubles(5);
    for (int i = 0; i < 5; ++i)
        doubles[i].x = i, doubles[i].y = 0.5 * i, doubles[i].z = 2.0;
    std::unique_ptr<GeometryObject> fromDoubles(
        GeometryObject::CreateObjectFromDoubleWorkFaces(faces, doubles, 11, parameters, pairs, nullptr));
    ASSERT_TRUE(fromDoubles);
    EXPECT_EQ(fromDoubles->GetVertexCount(), 3u);
    EXPECT_EQ(fromDoubles->GetVertices()[2].position, Point(2, 1, 2));
}
