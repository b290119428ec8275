// The occlusion map of two jaws: signed distances, colours, histogram and the partial
// update after a move; checked on imported slabs and against a k-d tree reference.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using Mivo::Geometry::Face;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Vertex;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

struct Tri
{
    Point a, b, c;
};

// A closed box of 1 mm vertex grids, faces turning counter-clockwise seen from outside.
std::vector<Tri> GridBox(float x0, float x1, float y0, float y1, float z0, float z1)
{
    // Splits a span into cells of about 1 mm, at least one, and ends on hi itself instead of a
    // computed value, so that neighbouring sides meet in identical coordinates. A span of 10 gives
    // 11 values, a span of 2 gives 3.
    auto axis = [](float lo, float hi) {
        std::vector<float> v;
        const int n = std::max(1, int(std::lround(hi - lo)));
        for (int i = 0; i <= n; ++i)
            v.push_back(i == n ? hi : lo + (hi - lo) * float(i) / float(n));
        return v;
    };
    const std::vector<float> xs = axis(x0, x1), ys = axis(y0, y1), zs = axis(z0, z1);
    std::vector<Tri> out;
    // One side: p(i, j) over the two lattices; outward normal = u x v.
    auto side = [&](const std::vector<float>& us, const std::vector<float>& vs, auto point) {
        // Two triangles per cell, both starting at p00 and turning from u towards v.
        for (size_t i = 0; i + 1 < us.size(); ++i)
            for (size_t j = 0; j + 1 < vs.size(); ++j) {
                const Point p00 = point(us[i], vs[j]), p10 = point(us[i + 1], vs[j]);
                const Point p11 = point(us[i + 1], vs[j + 1]), p01 = point(us[i], vs[j + 1]);
                out.push_back({p00, p10, p11});
                out.push_back({p00, p11, p01});
            }
    };
    // The order of the two lattices sets the outward direction: y before x points to -z for the
    // bottom, x before y to +z for the top, and the four walls follow the same rule.
    side(ys, xs, [&](float y, float x) { return Point(x, y, z0); });
    side(xs, ys, [&](float x, float y) { return Point(x, y, z1); });
    side(zs, ys, [&](float z, float y) { return Point(x0, y, z); });
    side(ys, zs, [&](float y, float z) { return Point(x1, y, z); });
    side(xs, zs, [&](float x, float z) { return Point(x, y0, z); });
    side(zs, xs, [&](float z, float x) { return Point(x, y1, z); });
    return out;
}

bool WriteStl(const QString& path, const std::vector<Tri>& tris)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    // Binary STL is little-endian, whereas QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    // By default QDataStream writes even a float as 8 bytes. Single precision keeps a triangle at
    // the 50 bytes of the format: twelve floats and a 16-bit field.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(tris.size());
    for (const Tri& t : tris) {
        // The stored normal is zero, so the corner order is what tells the outside of the
        // triangle.
        out << 0.0f << 0.0f << 0.0f;
        for (const Point& p : {t.a, t.b, t.c})
            out << p.x << p.y << p.z;
        out << quint16(0);
    }
    return true;
}

// A height field over a square of n x n vertices, spacing s, normals (stored, after
// CalculateNormals) pointing up when up is set.
void HeightField(GeometryObject* object, int n, float s, bool up, float (*height)(float, float))
{
    // Two triangles per grid cell: n = 158 gives 24964 vertices and 49298 faces.
    ASSERT_TRUE(object->CreateVertices(uint32_t(n * n)));
    ASSERT_TRUE(object->CreateFaces(uint32_t(2 * (n - 1) * (n - 1))));
    // Centres the square on the origin; 158 vertices spaced 0.3 reach from -23.55 to 23.55.
    const float half = s * float(n - 1) * 0.5f;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = float(i) * s - half, y = float(j) * s - half;
            object->GetVertices()[j * n + i].position = Point(x, y, height(x, y));
        }
    Face* f = object->GetFaces();
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const uint32_t p00 = uint32_t(j * n + i), p10 = p00 + 1, p01 = p00 + uint32_t(n), p11 = p01 + 1;
            const uint32_t tris[2][3] = {{p00, p10, p11}, {p00, p11, p01}};
            for (const auto& t : tris) {
                f->a = t[0];
                // Swapping the last two corners reverses the turn of the triangle and with it the
                // normal.
                f->b = up ? t[1] : t[2];
                f->c = up ? t[2] : t[1];
                f->flags = Face::SmoothFlag;
                ++f;
            }
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

// For x below 0 the height stays between -0.25 and 0.75, so it can dip under peaks of the lower
// field, which reach up to 0.25. At x = 23.55 the last term adds about 1.88 and lifts the surface
// clear.
float UpperHeight(float x, float y)
{
    // Rising towards +x, out of reach of the lower jaw there.
    return 0.25f + 0.5f * std::sin(x * 0.4f) * std::sin(y * 0.3f) + 0.08f * std::max(0.0f, x);
}

// Stays between -0.75 and 0.25, which overlaps the range of UpperHeight and so allows distances of
// both signs.
float LowerHeight(float x, float y)
{
    return -0.25f - 0.5f * std::sin(x * 0.35f + 1.0f) * std::cos(y * 0.25f);
}

// World position and unit world normal of every vertex, as the map computes them.
void WorldRows(Geometry& scene, GeometryObject* object, std::vector<float>& rows)
{
    const Matrix m = scene.Jobs().GetFullObjectMatrix(object);
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
        const Vertex& v = object->GetVertices()[i];
        const Point p = v.position.Transform(m);
        // The normal is carried along as the difference of two transformed points, so the rotation
        // acts on it and the translation cancels out. It must not be zero, since it is divided by
        // its length below.
        const Point tip = (v.position + v.normal).Transform(m);
        double n[3] = {double(tip.x) - p.x, double(tip.y) - p.y, double(tip.z) - p.z};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // Six floats per vertex are appended, so the rows of two objects can be chained in one
        // buffer.
        rows.insert(rows.end(),
                    {p.x, p.y, p.z, float(n[0] / length), float(n[1] / length), float(n[2] / length)});
    }
}

// The reference distances of a and b from the scipy script; empty when it cannot run.
std::vector<float> Reference(Geometry& scene, GeometryObject* a, GeometryObject* b, const QString& dir)
{
    // The rows of a come first, and the returned distances keep that order: those of b begin at
    // the vertex count of a.
    std::vector<float> rows;
    WorldRows(scene, a, rows);
    WorldRows(scene, b, rows);
    QByteArray input;
    // The input starts with two 32-bit counts, followed by the rows, in the machine's own byte
    // order.
    const int32_t counts[2] = {int32_t(a->GetVertexCount()), int32_t(b->GetVertexCount())};
    input.append(reinterpret_cast<const char*>(counts), sizeof(counts));
    input.append(reinterpret_cast<const char*>(rows.data()), int(rows.size() * sizeof(float)));
    const QString path = dir + "/rows.bin";
    if (!TestUtil::WriteAll(path, input))
        return {};
    QProcess python;
    python.start("/usr/bin/python3",
                 {TestUtil::DataPath("../geometry/colourmaps/occlusion_reference.py"), path});
    // An interpreter that does not start, a run of more than 60 seconds or a non-zero exit code
    // gives an empty result, which the caller takes as no reference available.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {};
    const QByteArray out = python.readAllStandardOutput();
    std::vector<float> values(size_t(out.size()) / sizeof(float));
    std::memcpy(values.data(), out.constData(), values.size() * sizeof(float));
    return values;
}

// Fixture with a scene and a temporary directory for the mesh and reference files, which is
// removed along with it. The map's result is read from the alpha of the vertex colours, where the
// signed distance is stored.
class OcclusionMap : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Two slabs 10 x 10 x 2 mm, the upper one's bottom at gap / 2 and the lower one's top
    // at -gap / 2, read through the STL import as the two jaw models.
    void ImportSlabs(float gap)
    {
        const QString upper = dir.filePath("upper.stl"), lower = dir.filePath("lower.stl");
        ASSERT_TRUE(WriteStl(upper, GridBox(-5, 5, -5, 5, gap / 2, gap / 2 + 2)));
        ASSERT_TRUE(WriteStl(lower, GridBox(-5, 5, -5, 5, -gap / 2 - 2, -gap / 2)));
        Mivo::Geometry::Importers::MeshImportSettings options;
        // The tests find faces by the z they were written with and depend on the exact gap, so the
        // meshes must not be shifted on import.
        options.center = false;
        // The fourth argument chooses the jaw: true gives type code 0 and false gives 0x10000, the
        // codes under which the tests look the slabs up.
        ASSERT_TRUE(scene.Files().ImportJawModel(upper.toStdWString(), options, nullptr, true, false));
        ASSERT_TRUE(scene.Files().ImportJawModel(lower.toStdWString(), options, nullptr, false, false));
        // A failed ASSERT leaves this helper alone, so tests that use the two jaws check their
        // pointers again.
        ASSERT_EQ(scene.objects.size(), 2u);
    }

    // Alphas of the vertices of a face plane z (within 1e-4).
    static std::vector<float> AlphasAtZ(const GeometryObject* o, float z)
    {
        // Stays empty when no vertex lies on the plane, so callers check the count before they
        // loop over the values.
        std::vector<float> out;
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
            if (std::fabs(o->GetVertices()[i].position.z - z) < 1e-4f)
                out.push_back(o->GetVertices()[i].color.alpha);
        return out;
    }

    TestUtil::SceneWithParts scene{nullptr};
    QTemporaryDir dir;
};

} // namespace

TEST_F(OcclusionMap, SlabsApartGiveTheGapInBandSeventyFive)
{
    // Puts the two facing planes at z = 0.1275 and z = -0.1275.
    ImportSlabs(0.255f);
    scene.Jobs().ThreadCalculateOcclusion();
    GeometryObject* upper = scene.GetGeometryObjectOfType(0);
    GeometryObject* lower = scene.GetGeometryObjectOfType(0x10000);
    ASSERT_TRUE(upper && lower);
    const std::vector<float> facingUpper = AlphasAtZ(upper, 0.1275f);
    const std::vector<float> facingLower = AlphasAtZ(lower, -0.1275f);
    // The plane has 11 x 11 grid points. The exact count also shows that the import merged corners
    // shared by several triangles, which STL stores separately.
    ASSERT_EQ(facingUpper.size(), 121u);
    ASSERT_EQ(facingLower.size(), 121u);
    for (float d : facingUpper)
        EXPECT_NEAR(d, 0.255f, 1e-5f);
    for (float d : facingLower)
        EXPECT_NEAR(d, 0.255f, 1e-5f);
    // All the facing vertices share this entry, 121 + 121 = 242, and no others are counted in it.
    EXPECT_EQ(scene.Jobs().occlusionHistogram[75], 242);
    // Entry trunc(0.455 x 182.14) = 82 of the scale: segment 2, band 1.
    const Vertex* v = upper->GetVertices();
    // The upper slab has vertex layers at z = 0.1275, 1.1275 and 2.1275; the middle one matches
    // neither branch and is left unchecked.
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
        if (std::fabs(v[i].position.z - 0.1275f) < 1e-4f) {
            // The colour lies 0.2 of the way from (233, 68, 9) to (247, 163, 0), which is (235.8,
            // 87, 7.2) out of 255.
            EXPECT_NEAR(v[i].color.red, (233.0f + 14.0f * 0.2f) / 255.0f, 1e-5f);
            EXPECT_NEAR(v[i].color.green, (68.0f + 95.0f * 0.2f) / 255.0f, 1e-5f);
            EXPECT_NEAR(v[i].color.blue, 9.0f * 0.8f / 255.0f, 1e-5f);
        } else if (v[i].position.z > 1.5f) {
            // Out of reach: distance 10, white.
            EXPECT_FLOAT_EQ(v[i].color.alpha, 10.0f);
            EXPECT_FLOAT_EQ(v[i].color.red + v[i].color.green + v[i].color.blue, 3.0f);
        }
    }
    // Every facing vertex falls in the band from 0.2 to 0.4 mm.
    int32_t first[9], counts[9];
    upper->GetOcclusionStatistics(first, counts);
    EXPECT_GE(counts[2], 121);
    // The facing plane measures 10 x 10 = 100 square mm, so nearly all of it must be credited to
    // this band.
    EXPECT_GT(upper->occlusionAreas[2], 99.0f);
}

TEST_F(OcclusionMap, OverlappingSlabsGoNegativeAndBlue)
{
    // With a negative gap the upper slab's bottom lies at -0.1225 and the lower one's top at
    // 0.1225, an overlap of 0.245.
    ImportSlabs(-0.245f);
    scene.Jobs().ThreadCalculateOcclusion();
    GeometryObject* upper = scene.GetGeometryObjectOfType(0);
    GeometryObject* lower = scene.GetGeometryObjectOfType(0x10000);
    ASSERT_TRUE(upper && lower);
    // Inner vertices of the faces that passed into the other slab.
    for (const auto& entry : {std::make_pair(upper, -0.1225f), std::make_pair(lower, 0.1225f)}) {
        int inner = 0;
        const Vertex* v = entry.first->GetVertices();
        for (uint32_t i = 0; i < entry.first->GetVertexCount(); ++i) {
            // Vertices on the rim, at x or y = 5 or -5, also lie on the side walls of the other
            // slab, so they are left out.
            if (std::fabs(v[i].position.z - entry.second) > 1e-4f || std::fabs(v[i].position.x) > 4.5f ||
                std::fabs(v[i].position.y) > 4.5f)
                continue;
            ++inner;
            EXPECT_NEAR(v[i].color.alpha, -0.245f, 1e-5f);
            EXPECT_EQ(v[i].color.red, 0.0f);
            EXPECT_EQ(v[i].color.green, 0.0f);
            EXPECT_EQ(v[i].color.blue, 1.0f);
        }
        // The 11 x 11 grid without its rim has 9 x 9 = 81 vertices; the count also proves that the
        // checks above ran.
        EXPECT_EQ(inner, 81);
    }
}

TEST_F(OcclusionMap, JawPairMatchesTheKdTreeReferenceAndUpdatesOnlyTheMovedJaw)
{
    auto* upper = new GeometryObject(&scene, false);
    auto* lower = new GeometryObject(&scene, false);
    upper->SetTypeCode(0);
    lower->SetTypeCode(0x10000);
    HeightField(upper, 158, 0.3f, true, UpperHeight);
    HeightField(lower, 158, 0.3f, false, LowerHeight);
    scene.AppendGeometryObject(upper);
    scene.AppendGeometryObject(lower);
    Matrix tilt;
    tilt.Translate(0.3f, -0.2f, 0.05f);
    tilt.RotateZ(3.0f);
    // With a placement of its own for the lower jaw, the distances come out right only when they
    // are taken in world space.
    lower->SetMatrix(tilt);

    scene.Jobs().ThreadCalculateOcclusion();
    // The reference reads the matrices as they are now, so it has to be made before the jaw is
    // moved.
    const std::vector<float> expected = Reference(scene, upper, lower, dir.path());
    if (expected.empty()) {
        SKIP_OR_FAIL("python3 with scipy (python3-scipy) is not available");
    }
    ASSERT_EQ(expected.size(), size_t(upper->GetVertexCount() + lower->GetVertexCount()));
    int negative = 0, positive = 0, far = 0;
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
        const float d = upper->GetVertices()[i].color.alpha;
        ASSERT_NEAR(d, expected[i], 1e-5f) << "upper vertex " << i;
        // Each comparison adds 0 or 1. The map stores exactly 10 for a vertex without a partner,
        // and a distance of exactly 0 is counted nowhere.
        negative += d < 0.0f;
        positive += d > 0.0f && d < 10.0f;
        far += d == 10.0f;
    }
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i)
        ASSERT_NEAR(lower->GetVertices()[i].color.alpha, expected[upper->GetVertexCount() + i], 1e-5f)
            << "lower vertex " << i;
    // The fixture covers both signs and the vertices without partner.
    EXPECT_GT(negative, 100);
    EXPECT_GT(positive, 100);
    EXPECT_GT(far, 100);

    // The lower jaw moves; only it is in the changed set.
    std::vector<float> before;
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i)
        before.push_back(upper->GetVertices()[i].color.alpha);
    // The matrix already holds the first placement, so this shifts the jaw by a further -0.3 in z.
    tilt.Translate(0.0f, 0.0f, -0.3f);
    lower->SetMatrix(tilt);
    // The set holds type codes. The upper jaw's code 0 is left out, although its true distances to
    // the moved jaw change as well.
    scene.Jobs().changedObjects = {0x10000};
    scene.Jobs().UpdateOcclusionOfChangedObjects();
    // The update reads the set but does not empty it.
    EXPECT_EQ(scene.Jobs().changedObjects.size(), 1u);
    // Exact equality, because the upper values must be left alone and not merely recalculated to
    // something close.
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i)
        ASSERT_EQ(upper->GetVertices()[i].color.alpha, before[i]) << "upper vertex " << i;
    // The new reference covers both jaws, but its upper part is not compared, since those vertices
    // keep their old distances.
    const std::vector<float> moved = Reference(scene, upper, lower, dir.path());
    ASSERT_EQ(moved.size(), expected.size());
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i)
        ASSERT_NEAR(lower->GetVertices()[i].color.alpha, moved[upper->GetVertexCount() + i], 1e-5f)
            << "lower vertex " << i;
}

TEST_F(OcclusionMap, SwitchIsOneUndoStepAndWaferDoesNothing)
{
    ImportSlabs(0.255f);
    // Drops whatever the import recorded, so the count of 1 below belongs to the switch.
    HistoryManager::Instance().Clear();
    scene.Jobs().CalculateOcclusion(true, nullptr);
    EXPECT_TRUE(scene.IsOcclusionShown());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.IsOcclusionShown());
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.IsOcclusionShown());
    scene.Jobs().CalculateOcclusion(false, nullptr);
    // Switching off resets the mode along with the flag.
    EXPECT_FALSE(scene.GetParameters().colourMapOn);
    EXPECT_EQ(scene.GetParameters().colourMapMode, 0);

    // The wafer with three picked plane points: no mesh is defined, so nothing happens.
    scene.GetParameters().planePoints = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    // Taken as a baseline, so the steps left by the switching above do not matter.
    const int undo = HistoryManager::Instance().GetUndoCount();
    Mivo::Math::MD5 before;
    // The digest stands for the scene's state before the attempt and is compared with a second one
    // taken afterwards.
    scene.CalculateMD5(before);
    EXPECT_FALSE(scene.Jobs().CreateWafer(0, L"Wafer"));
    // The job is run by hand on this thread although CreateWafer returned false, to show that it
    // yields no result either.
    scene.pendingOperation = 0;
    scene.DoThreadJob();
    EXPECT_FALSE(scene.Jobs().waferResult);
    Mivo::Math::MD5 after;
    scene.CalculateMD5(after);
    unsigned char digestBefore[16], digestAfter[16];
    before.Final(digestBefore);
    after.Final(digestAfter);
    EXPECT_EQ(std::memcmp(digestBefore, digestAfter, 16), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    // The picked points must survive the refused attempt.
    EXPECT_EQ(scene.GetParameters().planePoints.size(), 3u);
}
