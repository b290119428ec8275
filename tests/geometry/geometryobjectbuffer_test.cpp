// Filling a mesh object's vertex buffer: what lands in the per-triangle arrays for the
// colour switches, textures, region notes, groups and the face selection, and the
// out-of-date flags around it. Without buffer objects the arrays stay in memory, so no
// OpenGL context is needed to read them back.
#include <gtest/gtest.h>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertexbuffer.h"
#include "math/meshtopology.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::StereoColorTable;
using Mivo::Geometry::VertexBuffer;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

struct Rgba
{
    float r, g, b, a;
};

// The colour a corner is drawn in: from the colour array, or the one colour of a mesh
// filled without it.
void ExpectCorner(const VertexBuffer& buffer, uint32_t face, int corner, Rgba want, const char* what)
{
    const float* c = buffer.colors ? buffer.colors + face * 12 + corner * 4
                                   : (buffer.uniformColour ? buffer.colour : nullptr);
    ASSERT_NE(c, nullptr) << what;
    EXPECT_NEAR(c[0], want.r, 1e-6) << what;
    EXPECT_NEAR(c[1], want.g, 1e-6) << what;
    EXPECT_NEAR(c[2], want.b, 1e-6) << what;
    EXPECT_NEAR(c[3], want.a, 1e-6) << what;
}

void ExpectFace(const VertexBuffer& buffer, uint32_t face, Rgba want, const char* what)
{
    for (int k = 0; k < 3; ++k)
        ExpectCorner(buffer, face, k, want, what);
}

class HalvedBlue : public StereoColorTable
{
public:
    float GetStereoBlueFactor() const override { return 0.5f; }
};

// Two triangles sharing vertices 1 and 2; face 0 smooth, face 1 flat. Vertex colours red,
// green, blue and white; vertex 3 carries an offset.
class BufferFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = new GeometryObject(&scene, false);
        object->SetTypeCode(0x100);
        ASSERT_TRUE(object->CreateVertices(4));
        ASSERT_TRUE(object->CreateFaces(2));
        auto* v = object->GetVertices();
        v[0].position = Point(0, 0, 0);
        v[1].position = Point(1, 0, 0);
        v[2].position = Point(0, 1, 0);
        v[3].position = Point(1, 1, 0);
        v[3].offset = Vector(0, 0, 2);
        const ColorRGBA colours[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
        for (int i = 0; i < 4; ++i) {
            v[i].color = colours[i];
            v[i].normal = Vector(0, float(i), 1);
        }
        Face* f = object->GetFaces();
        f[0].a = 0, f[0].b = 1, f[0].c = 2, f[0].flags = Face::SmoothFlag;
        f[1].a = 1, f[1].b = 3, f[1].c = 2, f[1].flags = 0;
        f[0].normal = Vector(0, 0, 1);
        f[1].normal = Vector(1, 0, 0);
        object->GetParameters().color = ColorRGBA(0.2f, 0.4f, 0.6f, 0.8f);
        scene.AppendGeometryObject(object);
    }
    void TearDown() override { StereoColorTable::Install(nullptr); }
    const VertexBuffer& Buffer() const { return *object->GetVertexBuffer(); }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* object = nullptr;
};

TEST_F(BufferFillTest, PositionsNormalsAndColoursPerSwitch)
{
    object->FillVertexBuffer(false, false);
    ASSERT_TRUE(object->IsBufferReady());
    const VertexBuffer& b = Buffer();
    EXPECT_EQ(b.trianglesToDraw, 2u);
    ASSERT_NE(b.positions, nullptr);
    // Face 1 corner 1 is vertex 3 moved by its offset.
    EXPECT_FLOAT_EQ(b.positions[9 + 3 + 2], 2.0f);
    // Smooth face: vertex normals; flat face: the face normal three times.
    EXPECT_FLOAT_EQ(b.normals[1 * 3 + 1], 1.0f);
    EXPECT_FLOAT_EQ(b.normals[9 + 0], 1.0f);
    EXPECT_FLOAT_EQ(b.normals[9 + 6], 1.0f);
    // One colour everywhere: no colour array, the colour kept once for the draw.
    EXPECT_EQ(b.colors, nullptr);
    EXPECT_EQ(b.flags, VertexBuffer::Positions | VertexBuffer::Normals);
    ExpectFace(b, 0, {0.2f, 0.4f, 0.6f, 0.8f}, "object colour");
    ExpectFace(b, 1, {0.2f, 0.4f, 0.6f, 0.8f}, "object colour");
    EXPECT_EQ(b.textureCoordinates, nullptr);

    // Vertex colours: corner by corner on the smooth face, their mean on the flat one,
    // with the object's alpha; the stereo factors tint every colour.
    HalvedBlue stereo;
    StereoColorTable::Install(&stereo);
    object->FillVertexBuffer(true, false);
    ExpectCorner(Buffer(), 0, 0, {1, 0, 0, 0.8f}, "vertex 0");
    ExpectCorner(Buffer(), 0, 2, {0, 0, 0.5f, 0.8f}, "vertex 2, blue halved");
    ExpectFace(Buffer(), 1, {1.0f / 3, 2.0f / 3, 1.0f / 3, 0.8f}, "mean of green, white and blue");
}

TEST_F(BufferFillTest, TexturedObjectFillsTextureCoordinatesAndNoColours)
{
    ASSERT_TRUE(object->CreateTextureCooridnates(2));
    object->GetTextureCoordinates()[1].uv[2][1] = 0.75f;
    object->GetFaces()[0].flags |= Face::SelectedFlag;
    object->FillVertexBuffer(true, true);
    ASSERT_TRUE(object->IsBufferReady());
    EXPECT_EQ(Buffer().flags, 11);
    EXPECT_EQ(Buffer().colors, nullptr);
    ASSERT_NE(Buffer().textureCoordinates, nullptr);
    EXPECT_FLOAT_EQ(Buffer().textureCoordinates[6 + 5], 0.75f);
}

TEST_F(BufferFillTest, RegionNoteColoursOnlyWhenTheNoteShowsItsColour)
{
    auto* note = new Mivo::Studies::RegionNote(&scene);
    note->colour = ColorRGBA(1.0f, 0.5f, 0.0f, 1.0f);
    note->visible = false;
    scene.regionNotes[9] = note;
    object->GetFaces()[1].flags = 2; // marked, flat
    object->GetFaces()[1].flags2 = 9;

    object->FillVertexBuffer(false, true);
    ExpectFace(Buffer(), 1, {0.2f, 0.4f, 0.6f, 0.8f}, "colour-disabled note keeps the colour before");
    note->visible = true;
    object->FillVertexBuffer(false, false);
    ExpectFace(Buffer(), 1, {0.2f, 0.4f, 0.6f, 0.8f}, "marker switch off");
    object->FillVertexBuffer(false, true);
    ExpectFace(Buffer(), 1, {1.0f, 0.5f, 0.0f, 0.8f}, "note colour, object alpha");
    object->GetFaces()[1].flags2 = 10;
    object->FillVertexBuffer(false, true);
    ExpectFace(Buffer(), 1, {0.2f, 0.4f, 0.6f, 0.8f}, "no note of that id");
}

TEST_F(BufferFillTest, GroupColourAndSelectedFacesWithTheGroupsAlpha)
{
    auto* outer = new GeometryGroup(&scene);
    outer->SetId(1);
    outer->GetParameters().color = ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f);
    auto* inner = new GeometryGroup(&scene);
    inner->SetId(2);
    inner->AccessParameters().groupId = 1;
    // The alpha of the object's own group counts, its colour does not.
    inner->GetParameters().color = ColorRGBA(1.0f, 0.0f, 0.0f, 0.5f);
    scene.groups.push_back(outer);
    scene.groups.push_back(inner);
    object->AccessParameters().groupId = 2;
    object->GetFaces()[1].flags |= Face::SelectedFlag;

    object->FillVertexBuffer(false, false);
    ExpectFace(Buffer(), 0, {0.0f, 1.0f, 0.0f, 0.5f}, "top-most group's colour, own group's alpha");
    ExpectFace(Buffer(), 1, {0.05f, 0.7f, 0.9f, 0.5f}, "selected face");
}

TEST_F(BufferFillTest, FlagsStateMachine)
{
    // Both flags clear after an update, also for an empty mesh.
    object->colorsOutOfDate = true;
    object->UpdateBuffers(false, false);
    EXPECT_FALSE(object->AreBuffersOutOfDate());
    EXPECT_FALSE(object->AreColorsOutOfDate());
    ExpectFace(Buffer(), 1, {0.2f, 0.4f, 0.6f, 0.8f}, "filled");

    // A mesh in one colour has no colour array, so the first selected face needs a refill.
    EXPECT_EQ(Buffer().colors, nullptr);
    EXPECT_TRUE(Buffer().uniformColour);
    object->GetFaces()[1].flags |= Face::SelectedFlag;
    scene.UpdateVertexBuffers(0);
    object->UpdateBuffers(false, false);
    ASSERT_NE(Buffer().colors, nullptr);
    EXPECT_FALSE(Buffer().uniformColour);
    ExpectFace(Buffer(), 1, {0.05f, 0.7f, 0.9f, 0.8f}, "selected after the refill");

    // Colours only: the memory arrays are still there (no buffer objects), so the selected
    // face is repainted in place without a refill.
    object->GetFaces()[0].flags |= Face::SelectedFlag;
    object->GetVertices()[0].position = Point(5, 5, 5); // would show after a refill
    scene.UpdateVertexBuffers(0);
    object->UpdateBuffers(false, false);
    ExpectFace(Buffer(), 0, {0.05f, 0.7f, 0.9f, 0.8f}, "recoloured");
    EXPECT_FLOAT_EQ(Buffer().positions[0], 0.0f) << "no refill";
    EXPECT_FALSE(object->AreBuffersOutOfDate());
    object->GetFaces()[1].flags = 0;

    // Deselection asks for the full rebuild.
    object->GetFaces()[0].flags = Face::SmoothFlag;
    scene.UpdateVertexBuffers(1);
    object->UpdateBuffers(false, false);
    ExpectFace(Buffer(), 0, {0.2f, 0.4f, 0.6f, 0.8f}, "rebuilt");
    EXPECT_FLOAT_EQ(Buffer().positions[0], 5.0f);

    // With the arrays gone a colour update becomes a rebuild.
    const_cast<VertexBuffer*>(&Buffer())->FreeClientArrays();
    object->colorsOutOfDate = true;
    object->RefreshSelectionColors();
    EXPECT_TRUE(object->AreBuffersOutOfDate());
}

TEST_F(BufferFillTest, TopologyKeepsVerticesThatShareAPosition)
{
    object->GetVertices()[3].position = object->GetVertices()[0].position;
    object->GetFaces()[1].flags = Face::SmoothFlag | Face::SelectedFlag;
    object->CreateMeshTopology();
    Mivo::Math::MeshTopology* topology = object->GetMeshTopology();
    ASSERT_NE(topology, nullptr);
    EXPECT_EQ(topology->MeshTopologyGetVertexCount(), 4);
    EXPECT_EQ(topology->MeshTopologyGetFaceCount(), 2);
    EXPECT_EQ(topology->MeshTopologyGetFace(1)->selected, 1);
    EXPECT_EQ(topology->MeshTopologyGetFace(1)->mark, 0);
}

} // namespace
