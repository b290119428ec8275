/*
 * Checks a signed distance between two boxes, measured through a real GL context: positive for a
 * gap, negative for an overlap, and near 1000000 when the two do not face each other within the
 * drawn range. The boxes are built in local coordinates and placed by their matrix alone, so the
 * measure has to honour the placement. The fixture makes a context current before each test body;
 * the state queries and the drawing depend on it. The last test also changes the GL state before
 * measuring and reads it back afterwards.
 */
#include "geometry/penetrationdepth.h"

#include <QGLWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/point.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Mesh::CalculatePenetrationDept;

namespace {

// A closed box from (0, 0, 0) to (size, size, size), placed by a translation.
std::unique_ptr<GeometryObject> MakeBox(float size, const Point& at)
{
    std::unique_ptr<GeometryObject> object(new GeometryObject(nullptr, false));
    object->CreateVertices(8);
    // The bits of i pick the corner: bit 0 chooses x, bit 1 y and bit 2 z, so i = 5 is (size, 0,
    // size). The face table below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        object->GetVertices()[i].position =
            Point((i & 1) ? size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f);
    // Two triangles for each of the six sides, wound counter-clockwise as seen from outside. Face
    // {0, 2, 1} goes from the origin to +y and then to +x, so its normal points to -z, away from
    // the box.
    static const uint32_t faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                          {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    object->CreateFaces(12);
    for (int i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
        object->GetFaces()[i].flags = 1;
    }
    // Refreshed once the corners are in place, since the vertices were created before their
    // positions were known.
    object->UpdateBoundBox();
    Matrix m;
    m.Translate(at.x, at.y, at.z);
    object->SetMatrix(m);
    return object;
}

class PenetrationDepth : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.reset(new QGLWidget());
        // GL calls act on the thread's current context, so this has to come before anything that
        // draws or queries.
        widget->makeCurrent();
    }
    void TearDown() override { widget.reset(); }
    std::unique_ptr<QGLWidget> widget;
};

} // namespace

TEST_F(PenetrationDepth, GapsAndOverlapsAlongTheLineBetweenTheCentres)
{
    struct Case
    {
        const char* what;
        float size;
        Point b;
        Point a;
        float expected;
    };
    // Equal cubes on one axis make the expected value the distance between the positions minus the
    // size: 2 - 1 = 1 for the first row, 3 - 4 = -1 for the overlap and 2 - 2 = 0 for the touching
    // pair.
    const Case cases[] = {
        {"unit boxes 1 apart along x", 1, {0, 0, 0}, {2, 0, 0}, 1.0f},
        {"unit boxes 1 apart, b on the far side", 1, {2, 0, 0}, {0, 0, 0}, 1.0f},
        {"boxes overlapping by 1 along x", 4, {0, 0, 0}, {3, 0, 0}, -1.0f},
        {"unit boxes 4 apart along y", 1, {0, 0, 0}, {0, 5, 0}, 4.0f},
        {"unit boxes 1 apart along z (the view frame needs another up)", 1, {0, 0, 0}, {0, 0, 2}, 1.0f},
        {"touching boxes", 2, {0, 0, 0}, {2, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        // The same pair near the origin and 50 mm and more away from it.
        for (const Point& offset :
             {Point(0, 0, 0), Point(50, 0, 0), Point(50, 50, 50), Point(-35, 20, -60)}) {
            // Both boxes get the same offset, so the expected value stays the same; a differing
            // result would mean that absolute coordinates leak into the measure.
            auto a = MakeBox(c.size, c.a + offset);
            auto b = MakeBox(c.size, c.b + offset);
            EXPECT_NEAR(CalculatePenetrationDept(a.get(), b.get()), c.expected, 1e-3f)
                << c.what << " at " << offset.x << " " << offset.y << " " << offset.z;
        }
    }
}

TEST_F(PenetrationDepth, ObjectsThatDoNotFaceEachOtherGiveTheAbsentValue)
{
    // 100 mm apart: beyond the drawn depth range, so no pixel holds both.
    auto a = MakeBox(1, Point(100, 0, 0));
    auto b = MakeBox(1, Point(0, 0, 0));
    const float result = CalculatePenetrationDept(a.get(), b.get());
    EXPECT_GE(result, 1000000.0f - 80.0f);
    EXPECT_LE(result, 1000000.0f + 80.0f);
    // A missing object gives NaN, which a caller can tell apart from the large value for objects
    // that do not face each other.
    EXPECT_TRUE(std::isnan(CalculatePenetrationDept(nullptr, b.get())));
}

TEST_F(PenetrationDepth, LeavesTheCallersStateAsItWas)
{
    QOpenGLFunctions gl(QOpenGLContext::currentContext());
    // The viewport, clear values, depth function, masks and pack alignment are set away from the
    // GL defaults, so a measure that reset them to defaults instead of restoring them would be
    // caught below.
    gl.glViewport(10, 20, 30, 40);
    gl.glClearColor(0.1f, 0.2f, 0.3f, 0.4f);
    gl.glClearDepthf(0.25f);
    gl.glDepthFunc(GL_EQUAL);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glEnable(GL_CULL_FACE);
    gl.glEnable(GL_BLEND);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(0, 0, 4, 4);
    gl.glDepthMask(GL_FALSE);
    gl.glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);

    // Even with these settings (scissor on, depth writes off) the measure is right.
    auto a = MakeBox(1, Point(2, 0, 0));
    auto b = MakeBox(1, Point(0, 0, 0));
    EXPECT_NEAR(CalculatePenetrationDept(a.get(), b.get()), 1.0f, 1e-3f);

    GLint viewport[4];
    gl.glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[1], 20);
    EXPECT_EQ(viewport[2], 30);
    EXPECT_EQ(viewport[3], 40);
    GLfloat clear[4];
    gl.glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.1f);
    EXPECT_FLOAT_EQ(clear[3], 0.4f);
    GLfloat depth = 0;
    gl.glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_FLOAT_EQ(depth, 0.25f);
    GLint value = 0;
    gl.glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_EQUAL);
    EXPECT_FALSE(gl.glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(gl.glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(gl.glIsEnabled(GL_BLEND));
    EXPECT_TRUE(gl.glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    GLboolean mask[4];
    gl.glGetBooleanv(GL_DEPTH_WRITEMASK, mask);
    EXPECT_EQ(mask[0], GL_FALSE);
    gl.glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(mask[1], GL_FALSE);
    EXPECT_EQ(mask[2], GL_TRUE);
    gl.glGetIntegerv(GL_PACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 1);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
    EXPECT_EQ(static_cast<GLuint>(value), texture);
    gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &value);
    // A widget's drawing target need not be framebuffer 0, so the binding is compared with the
    // context's own default.
    EXPECT_EQ(static_cast<GLuint>(value), QOpenGLContext::currentContext()->defaultFramebufferObject());
    gl.glGetIntegerv(0x8B8D /* GL_CURRENT_PROGRAM */, &value);
    EXPECT_EQ(value, 0);
    gl.glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &value);
    EXPECT_EQ(value, 0);
    // Deleted last, because deleting a bound texture resets the binding to 0 and would spoil the
    // check of it.
    gl.glDeleteTextures(1, &texture);
}
