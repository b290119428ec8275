/*
 * Checks what the importers share: how the factory picks one from a file name, and how the
 * settings turn file coordinates and corner order into stored ones. The first test works on names
 * alone and reads no file. The second writes one triangle in four formats and runs each through
 * the same settings, so a reader that departs from the common convention fails here.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "geometry/importers/objimporter.h"
#include "geometry/importers/plyimporter.h"
#include "geometry/importers/stlimporter.h"
#include "geometry/importers/vrmlimporter.h"
#include "importtestsupport.h"

using namespace Mivo::Geometry::Importers;
using namespace ImportTest;

// None of the named files is written, so the choice rests on the name. Only the last extension
// counts: "jaw.stl.bak" gets no importer, nor does "stl" without a dot, while ".obj" needs no base
// name.
TEST(ImporterFactory, ChoosesByExtensionIgnoringCase)
{
    MeshImportSettings settings;
    struct Case
    {
        const wchar_t* name;
        const char* type; // null: no importer
    } cases[] = {
        {L"/a/jaw.stl", typeid(STLImporter).name()},
        {L"JAW.STL", typeid(STLImporter).name()},
        {L"jaw.Stl", typeid(STLImporter).name()},
        {L"m.obj", typeid(ObjImporter).name()},
        {L".obj", typeid(ObjImporter).name()},
        {L"m.PLY", typeid(PlyImporter).name()},
        {L"scene.wrl", typeid(VRMLImporter).name()},
        {L"jaw.stl.bak", nullptr},
        {L"mesh.off", nullptr},
        {L"stl", nullptr},
        {L"", nullptr},
        {L"a.vrml", nullptr},
    };
    for (const Case& c : cases) {
        auto importer = CreateGeometryObjectImporter(c.name, nullptr, nullptr, &settings);
        if (!c.type) {
            EXPECT_EQ(importer, nullptr) << QString::fromWCharArray(c.name).toStdString();
        } else {
            ASSERT_NE(importer, nullptr) << QString::fromWCharArray(c.name).toStdString();
            // Dereferencing gives typeid the dynamic type, so this compares the concrete importer
            // and not the base class.
            EXPECT_STREQ(typeid(*importer).name(), c.type);
            EXPECT_EQ(importer->GetFileName(), std::wstring(c.name));
        }
    }
}

// Every format stores (x, y, z) as (-x * scale, y * scale, z * scale) + offset, and
// "invert" reverses the corners; the same triangle in all four formats.
TEST(ImporterFactory, CoordinateConventionAndInversionInEveryFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stl = dir.filePath("t.stl"), obj = dir.filePath("t.obj"), ply = dir.filePath("t.ply"),
                  wrl = dir.filePath("t.wrl");
    ASSERT_TRUE(Write(stl, MakeStl({1, 2, 3, 4, 5, 6, 7, 8, 9}, {})));
    ASSERT_TRUE(Write(obj, "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n"));
    ASSERT_TRUE(Write(ply,
                      "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                      "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                      "1 2 3\n4 5 6\n7 8 9\n3 0 1 2\n"));
    ASSERT_TRUE(Write(wrl,
                      "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 1 2 3, "
                      "4 5 6, 7 8 9 ] } coordIndex [ 0, 1, 2, -1 ] } }\n"));
    for (const QString& path : {stl, obj, ply, wrl}) {
        for (bool invert : {false, true}) {
            MeshImportSettings settings;
            settings.scale = 2.0f;
            // The offset is added after the scaling and is not scaled itself. The first vertex (1,
            // 2, 3) at scale 2 becomes (-2 + 10, 4, 6) = (8, 4, 6); adding the offset before the
            // scale would give x = 18.
            settings.offset = Mivo::Math::Point(10.0f, 0.0f, 0.0f);
            settings.invert = invert;
            ImportResult r = Import(path, settings);
            ASSERT_EQ(r.size(), 1u) << path.toStdString() << r.AllLog();
            GeometryObject& o = r[0];
            ASSERT_EQ(o.GetVertexCount(), 3u);
            ASSERT_EQ(o.GetFaceCount(), 1u);
            const Mivo::Math::Point& p = o.GetVertices()[0].position;
            EXPECT_FLOAT_EQ(p.x, 8.0f);
            EXPECT_FLOAT_EQ(p.y, 4.0f);
            EXPECT_FLOAT_EQ(p.z, 6.0f);
            const auto& f = o.GetFaces()[0];
            // Inversion changes only the face. The vertices keep their order, which is why vertex
            // 0 is expected at the same place in both runs.
            if (invert)
                EXPECT_EQ((std::vector<uint32_t>{f.a, f.b, f.c}), (std::vector<uint32_t>{2, 1, 0}));
            else
                EXPECT_EQ((std::vector<uint32_t>{f.a, f.b, f.c}), (std::vector<uint32_t>{0, 1, 2}));
        }
    }
}
