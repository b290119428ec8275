// The import scale: every format multiplies each vertex by it, so a scale of 0 (every vertex
// on one point) or below (the mesh mirrored through the origin, inside out) is refused
// before the file is read, in every format and on both scene imports; the smallest scale
// the options dialog offers still imports.
#include "geometry/geometry.h"
#include "geometry/importers/stlimporter.h"
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "importtestsupport.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ImportTest;

namespace {

struct ImportScaleHistoryGuard
{
    ~ImportScaleHistoryGuard() { Mivo::History::HistoryManager::Instance().Clear(); }
};

// One triangle, (1, 2, 3) (4, 5, 6) (7, 8, 9), in each of the four formats.
std::vector<QString> WriteTriangleInEveryFormat(const QTemporaryDir& dir)
{
    const QString stl = dir.filePath("t.stl"), obj = dir.filePath("t.obj"), ply = dir.filePath("t.ply"),
                  wrl = dir.filePath("t.wrl");
    if (!Write(stl, MakeStl({1, 2, 3, 4, 5, 6, 7, 8, 9}, {})) ||
        !Write(obj, "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n") ||
        !Write(ply, "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                    "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                    "1 2 3\n4 5 6\n7 8 9\n3 0 1 2\n") ||
        !Write(wrl, "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 1 2 3, "
                    "4 5 6, 7 8 9 ] } coordIndex [ 0, 1, 2, -1 ] } }\n"))
        return {};
    return {stl, obj, ply, wrl};
}

} // namespace

TEST(ImportScale, ZeroOrBelowIsRefusedInEveryFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QString> files = WriteTriangleInEveryFormat(dir);
    ASSERT_EQ(files.size(), 4u);
    const float refused[] = {0.0f, -0.0f, -1.0f, -0.1f, std::numeric_limits<float>::quiet_NaN()};
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        for (float scale : refused) {
            SCOPED_TRACE(scale);
            MeshImportSettings settings;
            settings.scale = scale;
            const ImportResult r = Import(path, settings);
            EXPECT_TRUE(r.empty());
            EXPECT_TRUE(r.Logged("Invalid import scale")) << r.AllLog();
        }
        // 0.1, the smallest scale the options dialog gives: (x, y, z) becomes
        // (-x / 10, y / 10, z / 10).
        MeshImportSettings settings;
        settings.scale = 0.1f;
        ImportResult r = Import(path, settings);
        ASSERT_EQ(r.size(), 1u) << r.AllLog();
        ASSERT_EQ(r[0].GetVertexCount(), 3u);
        const Mivo::Math::Point& last = r[0].GetVertices()[2].position;
        EXPECT_NEAR(last.x, -0.7f, 1e-6f);
        EXPECT_NEAR(last.y, 0.8f, 1e-6f);
        EXPECT_NEAR(last.z, 0.9f, 1e-6f);
    }

    // The STL reader that fills an existing object leaves it as it was.
    MeshImportSettings zero;
    zero.scale = 0.0f;
    Mivo::Geometry::Importers::STLImporter importer(files[0].toStdWString(), nullptr, nullptr, &zero);
    GeometryObject target(nullptr, false);
    ASSERT_TRUE(target.CreateVertices(5));
    importer.ImportInto(&target);
    EXPECT_EQ(target.GetVertexCount(), 5u);
}

// The scene's imports (a free object or tooth, and a jaw scan) add nothing and leave no undo
// step when the scale is refused.
TEST(ImportScale, SceneImportsAddNothingWithAScaleOfZero)
{
    ImportScaleHistoryGuard guard;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QString> files = WriteTriangleInEveryFormat(dir);
    ASSERT_EQ(files.size(), 4u);
    MeshImportSettings zero;
    zero.scale = 0.0f;
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        TestUtil::SceneWithParts scene(nullptr);
        EXPECT_FALSE(scene.Files().ImportGeometryObject(path.toStdWString(), zero, nullptr, -1,
                                                        std::wstring(), nullptr, false));
        EXPECT_FALSE(scene.Files().ImportJawModel(path.toStdWString(), zero, nullptr, true, true));
        EXPECT_TRUE(scene.objects.empty());
        EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());

        // The same file at scale 1 goes in, as a check that the refusal was the scale's.
        EXPECT_TRUE(
            scene.Files().ImportJawModel(path.toStdWString(), MeshImportSettings(), nullptr, true, true));
        EXPECT_EQ(scene.objects.size(), 1u);
        Mivo::History::HistoryManager::Instance().Clear();
    }
}
