// A jaw scan imported with centring merges its corners while the STL file is read; the
// model must come out exactly as the plain way makes it: three vertices per triangle,
// shifted, merged within the float epsilon, topology and normals built afterwards.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/importers/windingconsistency.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "math/meshtopology.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// Compares the stored bytes rather than the values: 0.0f and -0.0f are equal under == but differ
// here, and a NaN matches a NaN with the same bits.
bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Goes coordinate by coordinate, so one flipped sign of zero in x, y or z is enough to tell two
// points apart.
bool SamePoint(const Mivo::Math::FloatTriple& a, const Mivo::Math::FloatTriple& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// The import as it ran before positions were merged while reading.
std::unique_ptr<GeometryObject> PlainImport(Mivo::Geometry::Geometry& scene, const std::wstring& path,
                                            Mivo::Geometry::Importers::MeshImportSettings settings,
                                            bool centre = true)
{
    // The settings came in by value, so whatever the importer does through this pointer stays out
    // of the caller's copy.
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(path, nullptr, &scene, &settings);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> list = importer->Import();
    if (list.size() != 1)
        return nullptr;
    // From here the model belongs to the unique_ptr, so later returns need no delete.
    std::unique_ptr<GeometryObject> model(list.front());
    // The comparison rests on starting from unmerged corners. This is EXPECT and not ASSERT
    // because a fatal assertion can only return from a void function.
    EXPECT_EQ(model->GetVertexCount(), 3 * model->GetFaceCount());
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    // Starting from the largest negative float lets the first vertex replace both limits, also
    // when all coordinates are below zero.
    float high[3] = {-low[0], -low[1], -low[2]};
    for (uint32_t i = 0; i < model->GetVertexCount(); ++i) {
        const Point& p = model->GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    }
    // The results are compared by bits, so the rounding of this expression counts: an equivalent
    // formula such as low + (high - low) / 2 may give a middle one float step away and fail the
    // test.
    const Point middle((low[0] + high[0]) * 0.5f, (low[1] + high[1]) * 0.5f, (low[2] + high[2]) * 0.5f);
    const Point by(-middle.x, -middle.y, -middle.z);
    // Without centring nothing is added: adding 0 would turn -0 into +0.
    for (uint32_t i = 0; centre && i < model->GetVertexCount(); ++i) {
        Point& p = model->GetVertices()[i].position;
        p.x += by.x;
        p.y += by.y;
        p.z += by.z;
    }
    // The positions were changed directly in the vertex array, so the box is brought up to date
    // before the model is worked on further.
    model->UpdateBoundBox();
    // Has to follow the shift, because rounding in the shift can make different corners equal.
    // Merged earlier, those corners would stay separate vertices.
    model->MergeDuplicateVertices();
    // The import makes the faces' windings agree after the merge.
    Mivo::Geometry::Importers::MakeWindingConsistent(model->GetFaces(), model->GetFaceCount(), nullptr);
    // Built only now, since merging changes which vertices the faces share and the winding step
    // may reorder a face's corners.
    model->CreateMeshTopology();
    // A face's winding decides which way its normal points, so the normals come after the windings
    // are settled.
    model->CalculateNormals();
    return model;
}

// Compares index by index, so the same surface with its vertices or faces in another order fails.
// A fatal assertion leaves only this function and the caller carries on.
void ExpectSameMesh(const GeometryObject& got, const GeometryObject& want)
{
    // Both counts are checked first, as the loops below index the two models with the limits of
    // want.
    ASSERT_EQ(got.GetVertexCount(), want.GetVertexCount());
    ASSERT_EQ(got.GetFaceCount(), want.GetFaceCount());
    for (uint32_t i = 0; i < want.GetVertexCount(); ++i) {
        const Mivo::Geometry::Vertex& a = got.GetVertices()[i];
        const Mivo::Geometry::Vertex& b = want.GetVertices()[i];
        ASSERT_TRUE(SamePoint(a.position, b.position) && SamePoint(a.normal, b.normal) &&
                    SamePoint(a.offset, b.offset))
            << "vertex " << i;
        ASSERT_TRUE(SameBits(a.color.red, b.color.red) && SameBits(a.color.alpha, b.color.alpha));
    }
    for (uint32_t i = 0; i < want.GetFaceCount(); ++i) {
        const Face& a = got.GetFaces()[i];
        const Face& b = want.GetFaces()[i];
        ASSERT_TRUE(a.a == b.a && a.b == b.b && a.c == b.c && SamePoint(a.normal, b.normal) &&
                    a.flags == b.flags && a.flags2 == b.flags2)
            << "face " << i;
    }
    const Mivo::Math::MeshTopology* t = got.GetMeshTopology();
    const Mivo::Math::MeshTopology* u = want.GetMeshTopology();
    // Both topologies must exist before they are dereferenced below.
    ASSERT_TRUE(t && u);
    ASSERT_EQ(t->MeshTopologyGetVertexCount(), u->MeshTopologyGetVertexCount());
    ASSERT_EQ(t->MeshTopologyGetFaceCount(), u->MeshTopologyGetFaceCount());
    for (int32_t i = 0; i < u->MeshTopologyGetVertexCount(); ++i)
        ASSERT_TRUE(SamePoint(t->MeshTopologyGetVertexPosition(i), u->MeshTopologyGetVertexPosition(i)));
    for (int32_t i = 0; i < u->MeshTopologyGetFaceCount(); ++i) {
        const Mivo::Math::MeshTopologyFace* a = t->MeshTopologyGetFace(i);
        const Mivo::Math::MeshTopologyFace* b = u->MeshTopologyGetFace(i);
        ASSERT_TRUE(a->a == b->a && a->b == b->b && a->c == b->c);
    }
}

// Triangles whose corners come from a small pool: exact repeats, neighbours one or two
// units in the last place apart or within the merge epsilon, and both zeros.
QByteArray AwkwardStl()
{
    // The fixed seed makes the triangles repeat from run to run with the same standard library.
    std::mt19937 random(7);
    std::vector<Point> pool;
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    for (int i = 0; i < 300; ++i)
        pool.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    for (int i = 0; i < 100; ++i) {
        const Point& p = pool[size_t(i)];
        pool.emplace_back(std::nextafter(p.x, 100.0f), p.y, p.z);
        pool.emplace_back(p.x, std::nextafter(std::nextafter(p.y, -100.0f), -100.0f), p.z);
        pool.emplace_back(p.x + 6e-8f, p.y, p.z - 6e-8f);
    }
    for (float x : {0.0f, -0.0f})
        for (float y : {0.0f, -0.0f})
            pool.emplace_back(x, y, 1e-7f), pool.emplace_back(x, 1e-30f, y);
    // Both bounds are inclusive, hence size() - 1. The pool holds 300 + 300 + 8 = 608 points and
    // 9000 corners are drawn, so a point is used about 15 times on average. A triangle may also
    // draw one point twice and be degenerate.
    std::uniform_int_distribution<size_t> any(0, pool.size() - 1);
    const uint32_t count = 3000;
    // Binary STL: an 80-byte header, a 4-byte triangle count, then 50 bytes per triangle, here 84
    // + 3000 * 50 = 150084 bytes.
    QByteArray bytes(80, '\0');
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (uint32_t f = 0; f < count; ++f) {
        const float normal[3] = {0.0f, 0.0f, 1.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (int k = 0; k < 3; ++k) {
            const Point& p = pool[any(random)];
            const float corner[3] = {p.x, p.y, p.z};
            bytes.append(reinterpret_cast<const char*>(corner), 12);
        }
        // The two attribute bytes complete the record: 12 for the normal, 36 for the corners and 2
        // here make 50.
        bytes.append(2, '\0');
    }
    return bytes;
}

// Corners that differ in the file but land on one float once centred: fine steps near 0.001
// in x, moved by about +50 where a float step is some 4e-6. The corners that meet lie 2 or
// more away from 0 in every coordinate, where only equal values are within the epsilon.
QByteArray CornersTheShiftJoins()
{
    QByteArray bytes(80, '\0');
    const uint32_t count = 40;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    float x = 0.001f;
    for (uint32_t f = 0; f < count; ++f) {
        const float normal[3] = {0.0f, 0.0f, 1.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        // The first triangle sets the lowest x, 0.001, so the middle is about (50.0005, 20, 34.5)
        // and the first corner moves to about (-49.9995, -10, -24.5). The 40 x values span only
        // some 4.5e-9, far less than a float step there. The second corners stay apart through z
        // and the third is the same throughout, so 81 different corners in the file become 1 + 40
        // + 1 = 42 positions.
        const float corners[3][3] = {{x, 10.0f, 10.0f}, {100.0f, 10.0f, 20.0f + float(f)}, {50.0f, 30.0f, 10.0f}};
        bytes.append(reinterpret_cast<const char*>(corners), sizeof corners);
        bytes.append(2, '\0');
        // One float step per triangle keeps the first corners different in the file, though
        // barely.
        x = std::nextafter(x, 1.0f);
    }
    return bytes;
}

// Each case is imported twice from the same file, once through the scene's jaw import and once
// through PlainImport, with equal settings and in separate scenes.
TEST(JawImportMerge, TheModelEqualsThePlainImportBitForBit)
{
    QTemporaryDir dir;
    const QString awkward = dir.filePath("awkward.stl");
    ASSERT_TRUE(TestUtil::WriteAll(awkward, AwkwardStl()));
    const QString joined = dir.filePath("joined.stl");
    ASSERT_TRUE(TestUtil::WriteAll(joined, CornersTheShiftJoins()));
    struct Case
    {
        const char* what;
        QString path;
        bool invert;
        float scale;
        bool centre;
    };
    // The uncentred cases cover the path where coordinates, including -0, must pass through
    // unshifted. The joined file is used only with centring, as its corners meet only through the
    // shift.
    const Case cases[] = {
        {"jaw scan", TestUtil::DataPath("sample_upper_10k.stl"), false, 1.0f, true},
        {"jaw scan, inverted and scaled", TestUtil::DataPath("sample_lower_10k.stl"), true, 0.1f, true},
        {"jaw scan, not centred", TestUtil::DataPath("sample_upper_10k.stl"), false, 1.0f, false},
        {"near and exact repeats", awkward, false, 1.0f, true},
        {"near and exact repeats, inverted", awkward, true, 1.0f, true},
        {"near and exact repeats, not centred", awkward, false, 1.0f, false},
        {"corners the centring joins", joined, false, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The history is one instance shared by the whole process, so entries from earlier tests
        // or cases are dropped first.
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::Geometry::Importers::MeshImportSettings settings;
        settings.invert = c.invert;
        settings.scale = c.scale;
        {
            TestUtil::SceneWithParts scene(nullptr);
            ASSERT_TRUE(
                scene.Files().ImportJawModel(c.path.toStdWString(), settings, nullptr, true, c.centre));
            GeometryObject* model = scene.GetGeometryObjectOfType(0);
            ASSERT_NE(model, nullptr);
            // Fewer vertices than corners, or nothing was merged at all.
            EXPECT_LT(model->GetVertexCount(), 3 * model->GetFaceCount());
            TestUtil::SceneWithParts plainScene(nullptr);
            // Declared after plainScene, so the model is destroyed before the scene it was
            // imported with.
            const std::unique_ptr<GeometryObject> plain =
                PlainImport(plainScene, c.path.toStdWString(), settings, c.centre);
            // Null means that no importer was made for the path or that the file did not give
            // exactly one object.
            ASSERT_TRUE(plain);
            ExpectSameMesh(*model, *plain);
            // Cleared inside the inner block, while both scenes still exist, so no history entry
            // of this case outlives the objects it may refer to.
            Mivo::History::HistoryManager::Instance().Clear();
        }
    }
}

} // namespace
