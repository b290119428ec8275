// Implant layer meshes: ring and cap construction, refusals of unusable profiles, the
// bound box and cell tree, the stored mesh and the STL export (checked with admesh).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <map>
#include <functional>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "geometry/geometryobject.h"
#include "geometry/vertexbuffer.h"
#include "implants/implantlayer.h"
#include "support/testutil.h"

using Mivo::Implants::ImplantLayer;

namespace {

void SetProfile(ImplantLayer& layer, std::vector<double> radii, std::vector<double> heights)
{
    layer.SetHeightVector(heights);
    layer.SetRadiusVector(radii);
}

// Edges used by exactly one face, and edges used twice in the same direction.
void CountBadEdges(const ImplantLayer& layer, int& open, int& misoriented)
{
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (uint32_t i = 0; i < layer.GetFaceCount(); ++i) {
        const auto& f = layer.GetFaces()[i];
        const uint32_t c[3] = {f.a, f.b, f.c};
        for (int e = 0; e < 3; ++e)
            ++directed[{c[e], c[(e + 1) % 3]}];
    }
    open = misoriented = 0;
    for (const auto& entry : directed) {
        if (entry.second > 1)
            ++misoriented;
        if (!directed.count({entry.first.second, entry.first.first}))
            ++open;
    }
}

} // namespace

TEST(ImplantLayerMesh, CountsOfSolidAndTubeProfiles)
{
    struct Case
    {
        const char* name;
        std::vector<double> radii, heights;
        double outer; // < 0: solid
        uint32_t vertices, faces;
    } cases[] = {
        // One segment of 3.7 mm: three ring steps, four rings of 40, two caps of 21.
        {"cylinder 3.7", {2, 2}, {3.7}, -1, 202, 400},
        // Below one millimetre a segment still makes one ring step.
        {"height 0.4", {2, 2}, {0.4}, -1, 2 * 40 + 42, 80 + 160},
        // Two segments 2 + 1.5 mm: 1 + 2 + 1 ring steps.
        {"two segments", {2, 1.5, 1}, {2, 1.5}, -1, 4 * 40 + 42, 3 * 80 + 160},
        // Tube: outer top, inner top, inner bottom, outer bottom; no caps.
        {"tube", {2, 2.5}, {6}, 4, 160, 320},
    };
    for (const Case& c : cases) {
        ImplantLayer layer;
        SetProfile(layer, c.radii, c.heights);
        if (c.outer >= 0)
            layer.SetOuterRadius(c.outer);
        ASSERT_TRUE(layer.Build()) << c.name;
        EXPECT_EQ(layer.GetVertexCount(), c.vertices) << c.name;
        EXPECT_EQ(layer.GetFaceCount(), c.faces) << c.name;
        int open = 0, misoriented = 0;
        CountBadEdges(layer, open, misoriented);
        EXPECT_EQ(open, 0) << c.name;
        EXPECT_EQ(misoriented, 0) << c.name;
        for (uint32_t i = 0; i < layer.GetFaceCount(); ++i)
            ASSERT_NEAR(layer.GetFaces()[i].normal.Length(), 1.0f, 1e-4f) << c.name << " face " << i;
    }
}

TEST(ImplantLayerMesh, ProfileRunsDownFromOffsetWithItsRadii)
{
    ImplantLayer layer;
    SetProfile(layer, {3, 3, 2}, {2, 4});
    layer.offset = 1.5;
    ASSERT_TRUE(layer.Build());
    const auto& box = layer.GetBoundBox();
    EXPECT_NEAR(box.max.z, -1.5f, 1e-5f);
    EXPECT_NEAR(box.min.z, -7.5f, 1e-5f);
    EXPECT_NEAR(box.max.x, 3.0f, 1e-5f);
    EXPECT_NEAR(box.min.y, -3.0f, 1e-3f);
    // The last ring (before the bottom cap) has the last radius.
    const auto* v = layer.GetVertices();
    const uint32_t lastRing = layer.GetVertexCount() - 21 - 40;
    EXPECT_NEAR(v[lastRing].position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v[lastRing].position.z, -7.5f, 1e-5f);
}

TEST(ImplantLayerMesh, TopSegmentTiltAndRotation)
{
    ImplantLayer tilted;
    SetProfile(tilted, {2, 2, 2}, {5, 3});
    tilted.topSegmentAngle = 15;
    ASSERT_TRUE(tilted.Build());
    const auto* v = tilted.GetVertices();
    // Vertex 40 is the top cap's centre, the last vertex the bottom cap's inner ring end;
    // the bottom cap's centre sits 21 from the end.
    EXPECT_NEAR(v[40].position.x, 1.3397f, 1e-4f);
    EXPECT_NEAR(v[40].position.z, 0.0f, 1e-6f);
    const auto* bottomCentre = &v[tilted.GetVertexCount() - 21];
    EXPECT_NEAR(bottomCentre->position.x, 0.0f, 1e-5f);
    // The ring at the end of the first segment (after 5 ring steps) is centred again.
    const uint32_t endOfFirst = 40 + 21 + 4 * 40;
    double sumX = 0;
    for (int j = 0; j < 40; ++j)
        sumX += v[endOfFirst + j].position.x;
    EXPECT_NEAR(sumX / 40, 0.0, 1e-5);
    EXPECT_NEAR(v[endOfFirst].position.z, -5.0f, 1e-5f);

    ImplantLayer straight, turned;
    SetProfile(straight, {2, 1.5}, {3});
    SetProfile(turned, {2, 1.5}, {3});
    turned.rotation = 90;
    ASSERT_TRUE(straight.Build());
    ASSERT_TRUE(turned.Build());
    // Every vertex and every normal (computed after the turn) is the straight one turned
    // by 90 degrees about z: (x, y, z) -> (-y, x, z).
    ASSERT_EQ(turned.GetVertexCount(), straight.GetVertexCount());
    for (uint32_t i = 0; i < turned.GetVertexCount(); ++i) {
        const auto& s = straight.GetVertices()[i];
        const auto& t = turned.GetVertices()[i];
        ASSERT_NEAR(t.position.x, -s.position.y, 1e-5f) << i;
        ASSERT_NEAR(t.position.y, s.position.x, 1e-5f) << i;
        ASSERT_NEAR(t.normal.x, -s.normal.y, 1e-4f) << i;
        ASSERT_NEAR(t.normal.y, s.normal.x, 1e-4f) << i;
        ASSERT_NEAR(t.normal.z, s.normal.z, 1e-4f) << i;
    }
    // The normals point into the solid: the wall face after the first ring faces -x there.
    EXPECT_LT(straight.GetFaces()[80].normal.x + straight.GetFaces()[81].normal.x, 0.0f);
}

TEST(ImplantLayerMesh, StartAngleAndOddCircleSegmentsStayClosed)
{
    ImplantLayer layer;
    SetProfile(layer, {2, 2}, {2});
    layer.circleSegments = 37; // written directly: the build uses the setter's rule (36)
    layer.startAngle = 5;
    ASSERT_TRUE(layer.Build());
    EXPECT_EQ(layer.GetVertexCount(), 3u * 36 + 2 * 19);
    EXPECT_NEAR(layer.GetVertices()[0].position.x, 2.0f * std::cos(5.0 * M_PI / 180), 1e-5);
    int open = 0, misoriented = 0;
    CountBadEdges(layer, open, misoriented);
    EXPECT_EQ(open + misoriented, 0);
}

TEST(ImplantLayerMesh, NoSegmentsGiveAnEmptyMesh)
{
    ImplantLayer layer;
    SetProfile(layer, {2, 2}, {3});
    ASSERT_TRUE(layer.Build());
    layer.SetNumberOfSegments(0);
    ASSERT_TRUE(layer.Build());
    EXPECT_EQ(layer.GetVertexCount(), 0u);
    EXPECT_EQ(layer.GetFaceCount(), 0u);
    EXPECT_EQ(layer.GetBoundBox().min, Mivo::Math::Point(0, 0, 0));
    EXPECT_EQ(layer.GetBoundBox().max, Mivo::Math::Point(0, 0, 0));
}

// Library and study files are outside input: a profile that cannot be built safely is
// refused before anything is allocated, and the layer keeps its mesh.
TEST(ImplantLayerMesh, UnusableProfilesAreRefusedKeepingTheOldMesh)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        std::function<void(ImplantLayer&)> damage;
    } cases[] = {
        {"negative segment count", [](ImplantLayer& l) { l.numberOfSegments = -3; }},
        {"radii shorter than segments", [](ImplantLayer& l) { l.radiusVector.resize(1); }},
        {"heights shorter than segments", [](ImplantLayer& l) { l.numberOfSegments = 2; }},
        {"negative height", [](ImplantLayer& l) { l.heightVector[0] = -2; }},
        {"NaN height", [nan](ImplantLayer& l) { l.heightVector[0] = nan; }},
        {"infinite height", [inf](ImplantLayer& l) { l.heightVector[0] = inf; }},
        {"1e9 mm height", [](ImplantLayer& l) { l.heightVector[0] = 1e9; }},
        {"1e12 mm height", [](ImplantLayer& l) { l.heightVector[0] = 1e12; }},
        {"rings past the bound over many segments", [](ImplantLayer& l) {
             l.SetHeightVector(std::vector<double>(4, 3000.0));
             l.SetRadiusVector(std::vector<double>(5, 2.0));
         }},
        {"negative radius", [](ImplantLayer& l) { l.radiusVector[1] = -1; }},
        {"NaN radius", [nan](ImplantLayer& l) { l.radiusVector[0] = nan; }},
        {"NaN offset", [nan](ImplantLayer& l) { l.offset = nan; }},
        {"infinite tilt", [inf](ImplantLayer& l) { l.topSegmentAngle = inf; }},
        {"NaN outer radius", [nan](ImplantLayer& l) { l.SetOuterRadius(nan); }},
    };
    for (const Case& c : cases) {
        ImplantLayer layer;
        SetProfile(layer, {2, 2}, {3.7});
        ASSERT_TRUE(layer.Build());
        const auto* before = layer.GetVertices();
        const Mivo::Math::Point first = before[0].position;
        c.damage(layer);
        EXPECT_FALSE(layer.Build()) << c.name;
        EXPECT_EQ(layer.GetVertexCount(), 202u) << c.name;
        EXPECT_EQ(layer.GetFaceCount(), 400u) << c.name;
        EXPECT_EQ(layer.GetVertices(), before) << c.name;
        EXPECT_EQ(layer.GetVertices()[0].position, first) << c.name;
    }
    // The bound itself still builds: 9999 one-millimetre ring steps.
    ImplantLayer longest;
    SetProfile(longest, {1, 1}, {ImplantLayer::kMaxRingCount - 1});
    longest.SetCircleSegments(10);
    EXPECT_TRUE(longest.Build());
    // A tube does not subdivide, so a long tube is one ring step.
    ImplantLayer tube;
    SetProfile(tube, {1, 1}, {1e6});
    tube.SetOuterRadius(2);
    EXPECT_TRUE(tube.Build());
    EXPECT_EQ(tube.GetVertexCount(), 160u);
}

namespace {

// Every index of the tree, each counted once per box that holds it.
void CollectVertices(const Mivo::Math::BoundBox& box, std::multiset<int32_t>& out, std::set<int32_t>& ids)
{
    out.insert(box.vertexIndices.begin(), box.vertexIndices.end());
    ids.insert(box.level);
    for (const auto& child : box.children)
        CollectVertices(child, out, ids);
}

} // namespace

TEST(ImplantLayerCellTree, CellsOnlyFromTenMillimetresAndEveryVertexOnce)
{
    struct Case
    {
        double width;
        int segments;
        size_t children; // a 3 x 3 x 3 grid keeps no inner cell: the mesh is a surface
    } cases[] = {{9.99, 40, 0}, {10.5, 40, 8}, {10.5, 360, 8}, {24, 360, 26}};
    for (const Case& c : cases) {
        ImplantLayer layer;
        SetProfile(layer, {c.width / 2, c.width / 2}, {c.width});
        layer.SetCircleSegments(c.segments);
        ASSERT_TRUE(layer.Build());
        layer.BuildCellTree();
        ASSERT_TRUE(layer.IsCellTreeBuilt());
        const auto& root = layer.GetBoundBox();
        EXPECT_EQ(root.children.size(), c.children) << c.width << "/" << c.segments;
        std::multiset<int32_t> seen;
        std::set<int32_t> ids;
        CollectVertices(root, seen, ids);
        // Vertices move from the parent into exactly one cell.
        EXPECT_EQ(seen.size(), layer.GetVertexCount()) << c.width;
        EXPECT_EQ(std::set<int32_t>(seen.begin(), seen.end()).size(), layer.GetVertexCount()) << c.width;
        // Each face is listed by some box (moved or shared).
        std::set<int32_t> faces;
        std::function<void(const Mivo::Math::BoundBox&)> collect = [&](const Mivo::Math::BoundBox& b) {
            faces.insert(b.faceIndices.begin(), b.faceIndices.end());
            for (const auto& child : b.children)
                collect(child);
        };
        collect(root);
        EXPECT_EQ(faces.size(), layer.GetFaceCount()) << c.width;
        // Ids are unique.
        size_t boxes = 0;
        std::function<void(const Mivo::Math::BoundBox&)> count = [&](const Mivo::Math::BoundBox& b) {
            ++boxes;
            for (const auto& child : b.children)
                count(child);
        };
        count(root);
        EXPECT_EQ(ids.size(), boxes) << c.width;
    }
}

TEST(ImplantLayerCellTree, BuiltOncePerMeshAndClearedByBuild)
{
    ImplantLayer layer;
    SetProfile(layer, {6, 6}, {12});
    ASSERT_TRUE(layer.Build());
    layer.BuildCellTree();
    ASSERT_FALSE(layer.GetBoundBox().children.empty());
    layer.BuildCellTree(); // no second split of the same lists
    std::multiset<int32_t> seen;
    std::set<int32_t> ids;
    CollectVertices(layer.GetBoundBox(), seen, ids);
    EXPECT_EQ(seen.size(), layer.GetVertexCount());
    ASSERT_TRUE(layer.Build());
    EXPECT_FALSE(layer.IsCellTreeBuilt());
    EXPECT_TRUE(layer.GetBoundBox().children.empty());
}

TEST(ImplantLayerStoredMesh, MadeFromCheckedBytesOnce)
{
    auto bytes = [](uint32_t v, uint32_t f, std::vector<uint32_t> indices, size_t cut = 0) {
        std::vector<uint8_t> out;
        auto u32 = [&](uint32_t x) {
            for (int i = 0; i < 4; ++i)
                out.push_back(uint8_t(x >> (8 * i)));
        };
        u32(v);
        for (uint32_t i = 0; i < v; ++i) {
            const float p[3] = {float(i), float(i % 2), 0.5f};
            for (float c : p) {
                uint32_t raw;
                std::memcpy(&raw, &c, 4);
                u32(raw);
            }
        }
        u32(f);
        for (uint32_t i : indices)
            u32(i);
        out.resize(out.size() - cut);
        return out;
    };
    ImplantLayer layer;
    EXPECT_FALSE(layer.EnsureStoredMesh()); // no bytes
    EXPECT_EQ(layer.GetStoredMesh(), nullptr);
    const std::vector<std::vector<uint8_t>> bad = {
        {1, 2, 3, 4, 5, 6, 7},                      // 7 bytes
        bytes(3, 1, {0, 1, 2}, 4),                  // faces cut short
        bytes(3, 1, {0, 1, 3}),                     // index past the vertices
        {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0}, // vertex count past the bytes
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        layer.SetFileData(bad[i]);
        EXPECT_FALSE(layer.EnsureStoredMesh()) << i;
        EXPECT_EQ(layer.GetStoredMesh(), nullptr) << i;
    }
    layer.SetFileData(bytes(3, 1, {0, 1, 2}));
    ASSERT_TRUE(layer.EnsureStoredMesh());
    auto* mesh = layer.GetStoredMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), 3u);
    EXPECT_EQ(mesh->GetFaceCount(), 1u);
    EXPECT_TRUE(layer.EnsureStoredMesh());
    EXPECT_EQ(layer.GetStoredMesh(), mesh);
    // New bytes drop the mesh made from the old ones.
    layer.SetFileData(bytes(4, 2, {0, 1, 2, 1, 3, 2}));
    EXPECT_EQ(layer.GetStoredMesh(), nullptr);
    ASSERT_TRUE(layer.EnsureStoredMesh());
    EXPECT_EQ(layer.GetStoredMesh()->GetFaceCount(), 2u);
}

TEST(ImplantLayerExport, StlIsClosedWithTheProfileVolume)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("layer.stl");
    ImplantLayer layer;
    SetProfile(layer, {2, 2}, {3.7});
    ASSERT_TRUE(layer.Build());
    ASSERT_TRUE(layer.ExportToFile(path.toStdWString()));
    EXPECT_EQ(QFileInfo(path).size(), 84 + 50 * 400);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("layer.tmpsave")));

    QProcess admesh;
    admesh.start("admesh", {path});
    if (!admesh.waitForStarted()) {
        SKIP_OR_FAIL("admesh is not installed");
    }
    ASSERT_TRUE(admesh.waitForFinished(30000));
    const QString report = QString::fromUtf8(admesh.readAllStandardOutput());
    auto number = [&](const QString& label) {
        const QRegularExpression re(QRegularExpression::escape(label) + "\\s*:\\s*(-?[0-9.]+)");
        const auto match = re.match(report);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    EXPECT_EQ(number("Number of facets"), 400) << report.toStdString();
    EXPECT_EQ(number("Edges fixed"), 0) << report.toStdString();
    EXPECT_EQ(number("Facets removed"), 0) << report.toStdString();
    EXPECT_EQ(number("Facets reversed"), 0) << report.toStdString();
    EXPECT_EQ(number("Backwards edges"), 0) << report.toStdString();
    EXPECT_NEAR(number("Volume"), 46.3046, 1e-3) << report.toStdString();
}

// Without buffer objects (no context here) the drawing arrays stay in memory to be read.
TEST(ImplantLayerDrawing, VertexBufferHoldsEveryTriangleWithItsNormals)
{
    ImplantLayer layer;
    SetProfile(layer, {2, 1}, {2});
    ASSERT_TRUE(layer.Build());
    layer.GetFaces()[5].flags = 1; // drawn smooth: its vertex normals
    layer.PrepareVertexBuffer();
    const auto* buffer = layer.GetVertexBuffer();
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->trianglesToDraw, layer.GetFaceCount());
    ASSERT_NE(buffer->positions, nullptr);
    ASSERT_NE(buffer->normals, nullptr);
    for (uint32_t i : {0u, 5u, layer.GetFaceCount() - 1}) {
        const auto& f = layer.GetFaces()[i];
        const uint32_t corners[3] = {f.a, f.b, f.c};
        for (int k = 0; k < 3; ++k) {
            const auto& v = layer.GetVertices()[corners[k]];
            const float* p = buffer->positions + 9 * i + 3 * k;
            const float* n = buffer->normals + 9 * i + 3 * k;
            EXPECT_EQ(p[0], v.position.x);
            EXPECT_EQ(p[2], v.position.z);
            const auto& expected = i == 5 ? v.normal : f.normal;
            EXPECT_EQ(n[0], expected.x) << i;
            EXPECT_EQ(n[1], expected.y) << i;
            EXPECT_EQ(n[2], expected.z) << i;
        }
    }
    // A rebuild drops the cache; the next draw makes it again.
    ASSERT_TRUE(layer.Build());
    EXPECT_EQ(layer.GetVertexBuffer(), nullptr);
}
