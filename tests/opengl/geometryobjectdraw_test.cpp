// A mesh object drawing itself into an off-screen frame buffer: colours, the selection
// highlight, buffer-object, memory-array and immediate-mode paths, the selection box and
// the rotation sector.
#include <GL/gl.h>

#include <QGLFramebufferObject>
#include <QGLWidget>
#include <QImage>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/stereocolortable.h"
#include "geometry/vertexbuffer.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglstereocolortable.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "support/scenewithparts.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Face;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr int Size = 64;

// Axis-aligned cube of side 2 around the origin, flat faces with outward normals; faces
// 0 and 1 are the front (+z) side.
void MakeCube(GeometryObject& object)
{
    ASSERT_TRUE(object.CreateVertices(8));
    ASSERT_TRUE(object.CreateFaces(12));
    for (uint32_t i = 0; i < 8; ++i) {
        object.GetVertices()[i].position =
            Point((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        object.GetVertices()[i].color = ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f);
    }
    const uint32_t quads[6][4] = {{4, 5, 7, 6}, {0, 2, 3, 1}, {1, 3, 7, 5},
                                  {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}};
    const Vector normals[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int q = 0; q < 6; ++q) {
        Face* f = object.GetFaces() + 2 * q;
        f[0].a = quads[q][0], f[0].b = quads[q][1], f[0].c = quads[q][2];
        f[1].a = quads[q][0], f[1].b = quads[q][2], f[1].c = quads[q][3];
        f[0].normal = f[1].normal = normals[q];
        f[0].flags = f[1].flags = 0;
    }
    object.UpdateBoundBox();
}

class DrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context.reset(new QGLWidget());
        context->makeCurrent();
        Mivo::OpenGL::GetOpenGLFunctions()->ResolveFunctions();
        frame.reset(new QGLFramebufferObject(Size, Size, QGLFramebufferObject::Depth));
        ASSERT_TRUE(frame->bind());
        object = new GeometryObject(&scene, false);
        object->SetTypeCode(0x0B00); // tooth 11
        MakeCube(*object);
        object->GetParameters().color = ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
        scene.AppendGeometryObject(object);
    }
    void TearDown() override
    {
        Mivo::Geometry::VertexBuffer::SetFunctions(nullptr);
        Mivo::Geometry::StereoColorTable::Install(nullptr);
        scene.objects.clear();
        if (object->Release())
            delete object; // gives its buffer names back while the context lives
        frame->release();
        frame.reset();
        context.reset();
    }

    // Looks at the cube's front from +z; the caller's colour is red as the scene sets it.
    QImage Draw(bool faceSelection)
    {
        glViewport(0, 0, Size, Size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // The halved alpha of immediate mode must not tint what the image shows.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glColor4f(1, 0, 0, 1);
        object->OGLRender(Matrix(), Matrix(), false, false, faceSelection);
        glFinish();
        return frame->toImage();
    }

    std::unique_ptr<QGLWidget> context;
    std::unique_ptr<QGLFramebufferObject> frame;
    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* object = nullptr;
};

bool Near(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) <= 3 && std::abs(qGreen(pixel) - g) <= 3 &&
           std::abs(qBlue(pixel) - b) <= 3;
}

TEST_F(DrawTest, RedCubeAndSelectedFacesInEachDrawingPath)
{
    for (int path = 0; path < 3; ++path) {
        SCOPED_TRACE(path == 0 ? "buffer objects" : path == 1 ? "memory arrays" : "immediate mode");
        if (path == 0)
            Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
        else
            Mivo::Geometry::VertexBuffer::SetFunctions(nullptr);
        object->GetFaces()[0].flags = 0;
        object->GetFaces()[1].flags = 0;
        object->buffersOutOfDate = true;

        QImage image = Draw(false);
        EXPECT_TRUE(Near(image.pixel(Size / 2, Size / 2), 255, 0, 0))
            << std::hex << image.pixel(Size / 2, Size / 2);
        if (path < 2) {
            ASSERT_TRUE(object->IsBufferReady());
            // Buffer objects take the arrays, which are then dropped; memory arrays stay.
            if (path == 0) {
                EXPECT_NE(object->GetVertexBuffer()->positionBuffer, 0u);
            }
            EXPECT_EQ(object->GetVertexBuffer()->positions == nullptr, path == 0);
        }
        EXPECT_FALSE(object->AreBuffersOutOfDate());

        // Select the front's second triangle; the selection tool draws with the buffer's colours.
        object->GetFaces()[1].flags = Face::SelectedFlag;
        scene.UpdateVertexBuffers(0);
        if (path == 2) {
            object->buffersOutOfDate = false;
            object->colorsOutOfDate = false;
            object->bufferReady = false;
        }
        image = Draw(true);
        // Face 1 covers the upper-left half of the front square (corners 4, 7, 6).
        const QRgb selected = image.pixel(Size / 2 - 10, Size / 2 - 10);
        const QRgb other = image.pixel(Size / 2 + 10, Size / 2 + 10);
        if (path < 2) {
            EXPECT_TRUE(Near(selected, 13, 178, 229)) << std::hex << selected;
            EXPECT_TRUE(Near(other, 255, 0, 0)) << std::hex << other;
        } else {
            // Immediate mode has no selection colours: flat faces take the current colour,
            // ordinary faces their vertex colours once a colour switch is on.
            EXPECT_TRUE(Near(other, 255, 0, 0)) << std::hex << other;
            object->GetFaces()[0].flags = Face::SmoothFlag;
            for (uint32_t i = 0; i < 8; ++i)
                object->GetVertices()[i].normal = Vector(0, 0, 1);
            image = Draw(true);
            EXPECT_TRUE(Near(image.pixel(Size / 2 + 10, Size / 2 + 10), 0, 255, 0));
            image = Draw(false);
            EXPECT_TRUE(Near(image.pixel(Size / 2 + 10, Size / 2 + 10), 255, 0, 0))
                << "switches off: no colours";
        }
    }
}

// Counts of what a drawing sent through the pipeline, read back in feedback mode.
struct Primitives
{
    int lines = 0;
    int polygons = 0;
};

template <class Draw> Primitives Feedback(Draw draw)
{
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    Primitives counted;
    for (GLint i = 0; i < used;) {
        const GLint token = GLint(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++counted.lines;
            i += 6;
        } else if (token == GL_POLYGON_TOKEN) {
            ++counted.polygons;
            i += 3 * GLint(buffer[i]) + 1;
        } else if (token == GL_POINT_TOKEN || token == GL_PASS_THROUGH_TOKEN) {
            i += token == GL_POINT_TOKEN ? 3 : 1;
        } else {
            ADD_FAILURE() << "unknown token " << token;
            break;
        }
    }
    return counted;
}

void WideView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

TEST_F(DrawTest, InvisibleObjectDrawsNothingAndKeepsItsFlags)
{
    WideView();
    object->GetParameters().visible = false;
    object->buffersOutOfDate = true;
    const Primitives drawn = Feedback([&] { object->OGLRender(Matrix(), Matrix(), false, false, false); });
    EXPECT_EQ(drawn.polygons, 0);
    EXPECT_TRUE(object->AreBuffersOutOfDate());
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1) << "the push is balanced";
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(DrawTest, SelectionBoxOnlyForTheSelectedToothOfACutScene)
{
    WideView();
    object->bufferReady = false; // immediate mode: the triangles come through feedback too
    object->buffersOutOfDate = false;
    auto draw = [&] { return Feedback([&] { object->OGLRender(Matrix(), Matrix(), false, false, false); }); };
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0B00;
    EXPECT_EQ(draw().lines, 0) << "teeth not cut yet";

    scene.GetParameters().segmentationStage = 5;
    const Primitives drawn = draw();
    EXPECT_EQ(drawn.polygons, 12);
    EXPECT_EQ(drawn.lines, 12);

    scene.archesTabVisible = 1;
    EXPECT_EQ(draw().lines, 0) << "arches panel shown";
    scene.archesTabVisible = 0;

    // A group selection takes the members of that group.
    scene.GetParameters().selectionIsObject = false;
    scene.GetParameters().selectedGroupId = 4;
    EXPECT_EQ(draw().lines, 0);
    object->AccessParameters().groupId = 4;
    EXPECT_EQ(draw().lines, 12);

    // Never for the jaw model.
    object->SetTypeCode(0x0000);
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x0000;
    EXPECT_EQ(draw().lines, 0);
}

TEST_F(DrawTest, RotationSectorSegmentsOfFiveDegrees)
{
    WideView();
    auto& settings = object->GetParameters().appliance.GetSettings();
    const Point points[4] = {{0, 10, 0}, {0, 0, 0}, {0, 0, 0}, {-10, 0, 0}};
    for (unsigned i = 0; i < 4; ++i) {
        Mivo::Math::GeometryObjectPoint p;
        p.point = points[i];
        settings.SetObjectPoint(i, p);
    }
    object->rotating = false;
    EXPECT_EQ(Feedback([&] { object->DrawBracketRotationSector(); }).lines, 0) << "no rotation under way";

    object->rotating = true;
    object->startAngle = 0.0f;
    object->currentAngle = 12.0f;
    // Arcs 0-5, 5-10 and 10-12, each with two triangles, then the two radii.
    Primitives drawn = Feedback([&] { object->DrawBracketRotationSector(); });
    EXPECT_EQ(drawn.lines, 3 + 2);
    EXPECT_EQ(drawn.polygons, 3 * 2);

    object->currentAngle = 48.0f;
    drawn = Feedback([&] { object->DrawBracketRotationSector(); });
    EXPECT_EQ(drawn.lines, 10 + 2);
}

// An importer reads the picture of a textured mesh on its own thread, where no GL context
// is current; the texture is made on the drawing thread at the next draw. A texel of
// (128, 255, 255) under the red object colour shows as (128, 0, 0); the bare object as
// (255, 0, 0).
TEST_F(DrawTest, ATexturePictureReadOffTheDrawingThreadIsUploadedAtTheNextDraw)
{
    Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("texture.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(128, 255, 255));
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(object->CreateTextureCooridnates(object->GetFaceCount()));
    for (uint32_t i = 0; i < object->GetFaceCount(); ++i)
        for (auto& corner : object->GetTextureCoordinates()[i].uv)
            corner[0] = corner[1] = 0.5f;
    object->buffersOutOfDate = true;

    std::unique_ptr<QThread> importer(QThread::create([&] {
        EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
        object->LoadTexture(path.toStdWString());
    }));
    importer->start();
    // Waited for without a limit: a thread object destroyed while it runs aborts the program.
    importer->wait();
    EXPECT_EQ(object->GetTextureImage().size(), QSize(4, 4));
    EXPECT_EQ(object->GetTextureName(), 0u) << "no GL call on the importer's thread";
    EXPECT_TRUE(object->IsTextureUploadPending());

    const QImage image = Draw(false);
    EXPECT_NE(object->GetTextureName(), 0u);
    EXPECT_FALSE(object->IsTextureUploadPending());
    EXPECT_TRUE(Near(image.pixel(Size / 2, Size / 2), 128, 0, 0))
        << std::hex << image.pixel(Size / 2, Size / 2);

    // A picture that does not load leaves the texture as it was.
    const unsigned name = object->GetTextureName();
    object->LoadTexture(dir.filePath(QStringLiteral("missing.png")).toStdWString());
    EXPECT_FALSE(object->IsTextureUploadPending());
    Draw(false);
    EXPECT_EQ(object->GetTextureName(), name);
}

} // namespace
