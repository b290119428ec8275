// Box trees of the boolean's operands.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include "geometry/geometryobject.h"
#include "utils/log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Mivo::Geometry::GeometryJobBoolean;
using Mivo::Math::DoubleBoundBox;
using Mivo::Math::DoublePoint;
using namespace MeshBooleanFixtures;

namespace {

constexpr double kBoxEps = 1.1920928955078125e-7;

std::string Describe(const DoubleBoundBox& box)
{
    std::ostringstream out;
    out.precision(17);
    out << "[" << box.min.x << " " << box.min.y << " " << box.min.z << " " << box.max.x << " " << box.max.y
        << " " << box.max.z << " faces";
    for (int32_t f : box.faceIndices)
        out << " " << f;
    for (const DoubleBoundBox& child : box.children)
        out << " " << Describe(child);
    out << "]";
    return out.str();
}

size_t FacesBelow(const DoubleBoundBox& box)
{
    size_t n = box.faceIndices.size();
    for (const DoubleBoundBox& child : box.children)
        n += FacesBelow(child);
    return n;
}

} // namespace

TEST(MeshBooleanBoxTree, SmallOperandGetsOneChildHoldingEveryFace)
{
    LoadedJob loaded(Sphere(5, 8, 12, DoublePoint(1, 2, 3)),
                     Box(DoublePoint(0, 0, 0), DoublePoint(39, 39, 39), 1));
    ASSERT_TRUE(loaded.Load());
    const GeometryJobBoolean& job = *loaded.job;
    // The sphere has 168 faces: its one first-level cell is crowded and divided.
    ASSERT_EQ(job.operandDataA.root.children.size(), 1u);
    EXPECT_TRUE(job.operandDataA.root.faceIndices.empty());
    EXPECT_FALSE(job.operandDataA.root.children.front().children.empty());
    // The box has 12 faces: one cell, not divided, holding all of them in index order.
    const DoubleBoundBox& root = job.operandDataB.root;
    ASSERT_EQ(root.children.size(), 1u);
    const DoubleBoundBox& cell = root.children.front();
    EXPECT_TRUE(cell.children.empty());
    std::vector<int32_t> expected;
    EXPECT_EQ(job.operandDataB.firstFace, 168);
    for (int32_t f = 168; f < 180; ++f)
        expected.push_back(f);
    EXPECT_EQ(std::vector<int32_t>(cell.faceIndices.begin(), cell.faceIndices.end()), expected);
    // The root grew by epsilon, the cell by epsilon more.
    EXPECT_DOUBLE_EQ(root.min.x, -kBoxEps);
    EXPECT_DOUBLE_EQ(cell.min.x, -2 * kBoxEps);
    EXPECT_DOUBLE_EQ(cell.max.z, 39 + 2 * kBoxEps);
}

TEST(MeshBooleanBoxTree, CrowdingThresholdAndCellCounts)
{
    // Strips at z = 0, 1 wide in y; the first cell divides at 50 faces, not at 49.
    for (int n : {49, 50}) {
        LoadedJob loaded(Strip(n, 0, 10), Strip(2, 0, 1));
        ASSERT_TRUE(loaded.Load());
        const DoubleBoundBox& root = loaded.job->operandDataA.root;
        ASSERT_EQ(root.children.size(), 1u) << n;
        EXPECT_EQ(root.children.front().children.empty(), n == 49) << n;
        EXPECT_EQ(root.children.front().faceIndices.empty(), n == 50) << n;
    }
    // 40 wide: two cells of 20; 80 wide: three of 26.67.
    const struct
    {
        double width;
        size_t cells;
    } widths[] = {{39.9, 1}, {40, 2}, {80, 3}};
    for (const auto& w : widths) {
        LoadedJob loaded(Strip(40, 0, w.width), Strip(2, 0, 1));
        ASSERT_TRUE(loaded.Load());
        const DoubleBoundBox& root = loaded.job->operandDataA.root;
        ASSERT_EQ(root.children.size(), w.cells) << w.width;
        // The strip's ends are floats: 39.9 is not exact.
        const double step = (w.width + 2 * kBoxEps) / double(w.cells);
        for (const DoubleBoundBox& cell : root.children)
            EXPECT_NEAR(cell.max.x - cell.min.x, step + 2 * kBoxEps, 1e-5) << w.width;
        // A face across a cell border is listed on both sides.
        EXPECT_GE(FacesBelow(root), 40u);
    }
}

TEST(MeshBooleanBoxTree, FacesAcrossCellsAreListedInEachCell)
{
    // One triangle 78 wide: 2 x 2 first-level cells, its corners in three of them. The
    // fourth only touches its long side at a corner; the quick test cannot reject it.
    Mesh mesh;
    mesh.points = {DoublePoint(1, 1, 0), DoublePoint(79, 1, 0), DoublePoint(1, 79, 0)};
    mesh.triangles = {{0, 1, 2}};
    LoadedJob loaded(mesh, Strip(2, 0, 1));
    ASSERT_TRUE(loaded.Load());
    const DoubleBoundBox& root = loaded.job->operandDataA.root;
    ASSERT_EQ(root.children.size(), 4u);
    for (const DoubleBoundBox& cell : root.children)
        EXPECT_EQ(std::vector<int32_t>(cell.faceIndices.begin(), cell.faceIndices.end()),
                  std::vector<int32_t>{0});
    EXPECT_TRUE(root.faceIndices.empty());
}

TEST(MeshBooleanBoxTree, BuildingTwiceChangesNothing)
{
    LoadedJob loaded(Sphere(30, 30, 40, DoublePoint(0, 0, 0)),
                     Box(DoublePoint(0, 0, 0), DoublePoint(50, 20, 20), 8));
    ASSERT_TRUE(loaded.Load());
    GeometryJobBoolean& job = *loaded.job;
    const std::string a = Describe(job.operandDataA.root);
    const std::string b = Describe(job.operandDataB.root);
    EXPECT_TRUE(job.BuildBoundBoxTree(job.operandDataA));
    EXPECT_TRUE(job.BuildBoundBoxTree(job.operandDataB));
    EXPECT_EQ(Describe(job.operandDataA.root), a);
    EXPECT_EQ(Describe(job.operandDataB.root), b);
    // Every face is somewhere in the leaves.
    EXPECT_GE(FacesBelow(job.operandDataA.root), size_t(job.operandDataA.faceCount));
}

TEST(MeshBooleanBoxTree, AGridOfMoreThanAMillionCellsFailsTheJob)
{
    std::vector<std::string> texts;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& t) { texts.push_back(t); });
    // 4000 units wide: 101 x 101 x 101 first-level cells.
    LoadedJob loaded(Box(DoublePoint(0, 0, 0), DoublePoint(4000, 4000, 4000), 2),
                     Box(DoublePoint(1, 1, 1), DoublePoint(2, 2, 2), 1));
    loaded.job->Run(nullptr, L"Boolean");
    Mivo::Utils::SetLogHandler(previous);
    EXPECT_FALSE(loaded.job->IsOk());
    EXPECT_EQ(loaded.job->TakeResult(), nullptr);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GeometryJobBoolean::DoThreadJob memory error 2"),
              texts.end());
    EXPECT_TRUE(loaded.job->candidatePairs.empty());

    // 3000 wide (76^3 cells) still runs.
    LoadedJob smaller(Box(DoublePoint(0, 0, 0), DoublePoint(3000, 3000, 3000), 2),
                      Box(DoublePoint(1, 1, 1), DoublePoint(2, 2, 2), 1));
    smaller.job->Run(nullptr, L"Boolean");
    EXPECT_TRUE(smaller.job->IsOk());
}
