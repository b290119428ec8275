/*
 * Checks how triangle arrays are allocated, moved into GL buffer objects and drawn. The buffer
 * calls go through one replaceable set of functions shared by the VertexBuffer objects: some tests
 * install a recorder and compare the exact calls without a GL context, while the drawing tests use
 * a real context and compare pixels. The usual path is Allocate, fill the arrays, set
 * trianglesToDraw, Upload, render and Release. With null functions the data stays in memory and is
 * drawn from there.
 */
#include "geometry/vertexbuffer.h"

#include <QGLWidget>
#include <QImage>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/testutil.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/vertexbufferfunctions.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglvertexbufferfunctions.h"
#include "utils/log.h"

using Mivo::Geometry::VertexBuffer;
using Mivo::Geometry::VertexBufferFunctions;

namespace {

// Buffer entry points that only record what they were asked.
class RecordingFunctions : public VertexBufferFunctions
{
public:
    bool HasVertexBuffers() const override { return supported; }
    void GenBuffers(int n, unsigned* names) override
    {
        // Numbers run on across calls, so a name tells which request it came from: with flags 7
        // the positions get 1, the normals 2 and the colours 3.
        for (int i = 0; i < n; ++i)
            names[i] = nextName++;
        calls.push_back("gen " + std::to_string(n));
    }
    void DeleteBuffers(int n, unsigned* names) override
    {
        for (int i = 0; i < n; ++i)
            calls.push_back("delete " + std::to_string(names[i]));
    }
    void BindBuffer(unsigned, unsigned name) override { calls.push_back("bind " + std::to_string(name)); }
    void BufferData(unsigned, long long size, const void* data, unsigned) override
    {
        calls.push_back("data " + std::to_string(size));
        // Null data would reserve storage without filling it, so an upload has to pass its array.
        EXPECT_NE(data, nullptr);
    }
    bool supported = true;
    // Starts at 1 because a name of 0 means that there is no buffer.
    unsigned nextName = 1;
    std::vector<std::string> calls;
};

class VertexBufferTest : public ::testing::Test
{
protected:
    // Saved because tests install pointers to local objects, which are gone when the test body
    // returns; such a pointer must not stay installed for the next test.
    void SetUp() override { previous = VertexBuffer::GetFunctions(); }
    void TearDown() override { VertexBuffer::SetFunctions(previous); }
    VertexBufferFunctions* previous = nullptr;
};

TEST_F(VertexBufferTest, AllocateMakesTheArraysOfTheFlagsAndOneNameEach)
{
    RecordingFunctions functions;
    VertexBuffer::SetFunctions(&functions);
    VertexBuffer buffer;

    // Zero triangles count as success, but make neither arrays nor names.
    EXPECT_TRUE(buffer.Allocate(7, 0));
    EXPECT_EQ(buffer.positions, nullptr);
    EXPECT_TRUE(functions.calls.empty());

    // 11 is 1 + 2 + 8: positions, normals and texture coordinates, without the 4 for colours. Each
    // array asks for its own name, in that order.
    ASSERT_TRUE(buffer.Allocate(11, 4));
    EXPECT_NE(buffer.positions, nullptr);
    EXPECT_NE(buffer.normals, nullptr);
    EXPECT_EQ(buffer.colors, nullptr);
    EXPECT_NE(buffer.textureCoordinates, nullptr);
    EXPECT_EQ(buffer.positionBuffer, 1u);
    EXPECT_EQ(buffer.normalBuffer, 2u);
    EXPECT_EQ(buffer.colorBuffer, 0u);
    EXPECT_EQ(buffer.textureCoordinateBuffer, 3u);
    EXPECT_EQ(functions.calls, (std::vector<std::string>{"gen 1", "gen 1", "gen 1"}));

    // Names are kept when the owner allocates again.
    functions.calls.clear();
    buffer.FreeClientArrays();
    ASSERT_TRUE(buffer.Allocate(11, 4));
    EXPECT_TRUE(functions.calls.empty());
    EXPECT_EQ(buffer.positionBuffer, 1u);
}

TEST_F(VertexBufferTest, SizesBeyondThirtyTwoBitsFail)
{
    VertexBuffer::SetFunctions(nullptr);
    std::vector<std::string> log;
    // The handler writes to the local log, so the old one has to be put back before this test
    // ends.
    auto old = Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
    VertexBuffer buffer;
    // 36 bytes per triangle: 119304648 triangles need 2^32 + 16 bytes.
    EXPECT_FALSE(buffer.Allocate(1, 119304648u));
    EXPECT_EQ(buffer.positions, nullptr);
    // Positions fit, colours (48 bytes) do not: the arrays made before stay.
    EXPECT_FALSE(buffer.Allocate(5, 100000000u));
    EXPECT_NE(buffer.positions, nullptr);
    EXPECT_EQ(buffer.colors, nullptr);
    Mivo::Utils::SetLogHandler(old);
    EXPECT_EQ(log.size(), 2u);
    // The failed call left its positions allocated, so Release has to cope with a partly filled
    // buffer.
    buffer.Release();
    EXPECT_EQ(buffer.positions, nullptr);
}

TEST_F(VertexBufferTest, AnArrayOfAnotherSizeIsMadeAgain)
{
    VertexBuffer::SetFunctions(nullptr);
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(7, 2));
    // The owner allocates for more triangles without freeing first; filling them all must
    // stay inside the arrays (the sanitizer build checks the writes).
    ASSERT_TRUE(buffer.Allocate(7, 50));
    for (unsigned i = 0; i < 50 * VertexBuffer::ColorFloats; ++i)
        buffer.colors[i] = 1.0f;
    for (unsigned i = 0; i < 50 * VertexBuffer::PositionFloats; ++i)
        buffer.positions[i] = buffer.normals[i] = 0.0f;
    // Capacities count triangles, not floats or bytes.
    EXPECT_EQ(buffer.colorsCapacity, 50u);
    EXPECT_EQ(buffer.positionsCapacity, 50u);
}

TEST_F(VertexBufferTest, UploadLoadsTheTrianglesToDrawAndDropsTheMemoryCopies)
{
    RecordingFunctions functions;
    VertexBuffer::SetFunctions(&functions);
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(7, 10));
    buffer.trianglesToDraw = 6;
    functions.calls.clear();
    buffer.Upload();
    // Sizes follow the 6 triangles to draw, not the 10 allocated: 6 x 36 = 216 bytes for positions
    // and for normals (9 floats a triangle), 6 x 48 = 288 for colours (12 floats).
    EXPECT_EQ(functions.calls,
              (std::vector<std::string>{"bind 1", "data 216", "bind 2", "data 216", "bind 3", "data 288"}));
    EXPECT_EQ(buffer.positions, nullptr);
    EXPECT_EQ(buffer.normals, nullptr);
    EXPECT_EQ(buffer.colors, nullptr);

    // Release gives the names back in the order position, normal, colour.
    functions.calls.clear();
    buffer.Release();
    EXPECT_EQ(functions.calls,
              (std::vector<std::string>{"bind 1", "delete 1", "bind 2", "delete 2", "bind 3", "delete 3"}));
    // A second release cannot give away names another buffer may hold by now.
    functions.calls.clear();
    buffer.Release();
    EXPECT_TRUE(functions.calls.empty());
}

TEST_F(VertexBufferTest, WithoutBufferObjectsTheMemoryArraysStay)
{
    RecordingFunctions functions;
    functions.supported = false;
    VertexBuffer::SetFunctions(&functions);
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(7, 3));
    buffer.trianglesToDraw = 3;
    buffer.Upload();
    // Nothing was uploaded, so dropping the arrays here would leave nothing to draw from.
    EXPECT_NE(buffer.positions, nullptr);
    EXPECT_EQ(buffer.positionBuffer, 0u);
    buffer.Release();
    EXPECT_TRUE(functions.calls.empty());

    // Names of 0 make no GL call even with buffer objects.
    functions.supported = true;
    VertexBuffer unused;
    unused.Release();
    EXPECT_TRUE(functions.calls.empty());
}

// Draws into a real context: a quad (two triangles) over the middle of a 64 x 64 view.
class VertexBufferDrawTest : public VertexBufferTest
{
protected:
    void SetUp() override
    {
        // The base class saves the installed functions before a drawing test can replace them.
        VertexBufferTest::SetUp();
        widget.reset(new QGLWidget());
        widget->resize(64, 64);
        widget->makeCurrent();
        // Entry points are looked up through the current context, so makeCurrent has to come
        // first.
        Mivo::OpenGL::GetOpenGLFunctions()->ResolveFunctions();
    }
    void TearDown() override
    {
        Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
        // Released names are kept in a free list, and GenBuffers takes from it. They belong to
        // this context, so the list is emptied before the context goes; otherwise the next test
        // could be handed names its own context never made.
        while (gl->GetFreeBufferNameCount() > 0) {
            unsigned name = 0;
            gl->GenBuffers(1, &name);
        }
        widget.reset();
        VertexBufferTest::TearDown();
    }

    // Two triangles covering [-0.5, 0.5]^2, red vertices, normals towards the viewer;
    // triangles past the first `drawn` are never drawn.
    static void Fill(VertexBuffer& buffer, unsigned drawn)
    {
        // The first triangle is the lower-right half and the second the upper-left one, split
        // along the diagonal from bottom left to top right, so a pixel on either side shows which
        // triangle was drawn.
        const float corners[6][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                     {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
        for (int v = 0; v < 6; ++v) {
            buffer.positions[3 * v] = corners[v][0];
            buffer.positions[3 * v + 1] = corners[v][1];
            buffer.positions[3 * v + 2] = 0.0f;
            buffer.normals[3 * v] = buffer.normals[3 * v + 1] = 0.0f;
            buffer.normals[3 * v + 2] = 1.0f;
            buffer.colors[4 * v] = 1.0f;
            buffer.colors[4 * v + 1] = buffer.colors[4 * v + 2] = 0.0f;
            buffer.colors[4 * v + 3] = 1.0f;
        }
        buffer.trianglesToDraw = drawn;
    }

    QImage Draw(VertexBuffer& buffer, int mask)
    {
        // With identity matrices the quad spans pixels 16 to 48 on both axes, so (32, 32) lies
        // inside it and (2, 2) on the background.
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Green differs from the red vertex colours, so the picture tells whether the colour array
        // was used.
        glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
        buffer.OGLRender(mask);
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return widget->grabFrameBuffer();
    }

    std::unique_ptr<QGLWidget> widget;
};

QRgb At(const QImage& image, int x, int y)
{
    // Drops alpha, which depends on the surface format, and leaves 0xRRGGBB.
    return image.pixel(x, y) & 0xFFFFFFu;
}

TEST_F(VertexBufferDrawTest, BufferObjectsAndMemoryArraysDrawTheSame)
{
    Mivo::OpenGL::OpenGLVertexBufferFunctions::Install();
    if (!VertexBuffer::HasVertexBuffers()) {
        SKIP_OR_FAIL("no buffer objects in this context");
    }
    VertexBuffer withBuffers;
    ASSERT_TRUE(withBuffers.Allocate(7, 2));
    Fill(withBuffers, 2);
    withBuffers.Upload();
    EXPECT_EQ(withBuffers.positions, nullptr);
    const QImage a = Draw(withBuffers, 7);
    withBuffers.Release();

    // Null functions select the other path: Upload keeps the arrays and drawing reads them from
    // memory.
    VertexBuffer::SetFunctions(nullptr);
    VertexBuffer inMemory;
    ASSERT_TRUE(inMemory.Allocate(7, 2));
    Fill(inMemory, 2);
    inMemory.Upload();
    EXPECT_NE(inMemory.positions, nullptr);
    const QImage b = Draw(inMemory, 7);
    inMemory.Release();

    EXPECT_EQ(At(a, 32, 32), 0xFF0000u);
    EXPECT_EQ(At(a, 2, 2), 0x000000u);
    EXPECT_EQ(a, b);
}

TEST_F(VertexBufferDrawTest, MaskAndTriangleCountSelectWhatIsDrawn)
{
    VertexBuffer::SetFunctions(nullptr);
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(7, 2));
    Fill(buffer, 2);
    // Mask 1: positions only; the current colour (green) instead of the red vertex colours.
    QImage image = Draw(buffer, 1);
    EXPECT_EQ(At(image, 32, 32), 0x00FF00u);
    image = Draw(buffer, 7);
    EXPECT_EQ(At(image, 32, 32), 0xFF0000u);

    // One triangle of two: the lower-right half only (y grows upwards in GL, downwards in
    // the image).
    buffer.trianglesToDraw = 1;
    image = Draw(buffer, 7);
    // (40, 40) is right of and below the centre, inside the first triangle; (24, 24) is left of
    // and above it, inside the second.
    EXPECT_EQ(At(image, 40, 40), 0xFF0000u);
    EXPECT_EQ(At(image, 24, 24), 0x000000u);

    // More triangles to draw than allocated never reads past the arrays.
    buffer.trianglesToDraw = 1000;
    image = Draw(buffer, 7);
    // Red here shows that the second triangle is drawn again: the count is cut to the 2 allocated,
    // and the draw is not refused.
    EXPECT_EQ(At(image, 24, 24), 0xFF0000u);

    // Nothing allocated: nothing drawn.
    VertexBuffer empty;
    ASSERT_TRUE(empty.Allocate(7, 0));
    image = Draw(empty, 7);
    EXPECT_EQ(At(image, 32, 32), 0x000000u);
    buffer.Release();
}

} // namespace
