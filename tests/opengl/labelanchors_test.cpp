/*
 * Checks where one-point and two-point labels are anchored, using a real OpenGL context and a
 * scene that records notifications instead of drawing them. Each test sets up the model-view
 * matrix, calls a drawing function and compares the recorded device coordinates with values worked
 * out by hand. The fixture's matrices must be in place first, because the expected numbers assume
 * an identity projection.
 */
#include "geometry/labelanchors.h"

#include <QGLWidget>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "math/point.h"
#include "support/scenewithparts.h"

using Mivo::Math::Point;

namespace {

// A scene that keeps the label notifications instead of passing them on.
class LabelScene : public TestUtil::SceneWithParts
{
public:
    LabelScene() : SceneWithParts(nullptr) {}
    void NotifyLabel(float x, float y, const std::wstring& text, int colour, float pointSize) override
    {
        // Filled by position, so the order of the fields in Label must match this list. The text
        // is copied and outlives the caller's reference.
        labels.push_back({x, y, text, colour, pointSize});
    }
    void NotifyTwoPointLabel(double x1, double y1, double x2, double y2,
                             const std::vector<std::wstring>& lines, int colour, int a, int b) override
    {
        pairs.push_back({x1, y1, x2, y2, lines, colour, a, b});
    }
    struct Label
    {
        float x, y;
        std::wstring text;
        int colour;
        float pointSize;
    };
    struct Pair
    {
        double x1, y1, x2, y2;
        std::vector<std::wstring> lines;
        int colour, a, b;
    };
    std::vector<Label> labels;
    std::vector<Pair> pairs;
};

class LabelAnchorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context.reset(new QGLWidget());
        // The matrix calls below need a current context. Model-view is selected last, so the
        // tests' glScalef and glOrtho act on that matrix.
        context->makeCurrent();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    std::unique_ptr<QGLWidget> context;
};

TEST_F(LabelAnchorsTest, OnePointLabelSitsBelowAndLeftOfItsPoint)
{
    LabelScene scene;
    // Identity projection and model view: eye units are device units.
    Mivo::Geometry::DrawLabel(Point(0, 0, 0), L"0123456789", 0x123456, &scene);
    ASSERT_EQ(scene.labels.size(), 1u);
    // Length of the vector (0.8, 0.8, 0.8), about 1.386. With the further 0.05 the label lands at
    // y = -1.436, and ten characters at 0.01 each give x = -0.1.
    const double l = 0.8 * std::sqrt(3.0);
    EXPECT_NEAR(scene.labels[0].x, -0.1, 1e-5);
    EXPECT_NEAR(scene.labels[0].y, -(l + 0.05), 1e-5);
    EXPECT_EQ(scene.labels[0].text, L"0123456789");
    EXPECT_EQ(scene.labels[0].colour, 0x123456);
    EXPECT_GT(scene.labels[0].pointSize, 0.0f);

    // Zoomed in twice: the local 0.8 vector is twice as long, so the label drops further;
    // the sideways shift stays 0.01 eye units per character.
    glScalef(2.0f, 2.0f, 2.0f);
    Mivo::Geometry::DrawLabel(Point(0.1f, 0, 0), L"abcd", 1, &scene);
    ASSERT_EQ(scene.labels.size(), 2u);
    // The scale takes x from 0.1 to 0.2, then four characters take off 0.04, leaving 0.16.
    EXPECT_NEAR(scene.labels[1].x, 0.2 - 0.04, 1e-5);
    EXPECT_NEAR(scene.labels[1].y, -(2.0 * l + 0.05), 1e-5);

    // The model-view matrix is left as it was.
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_DOUBLE_EQ(m[0], 2.0);
    EXPECT_DOUBLE_EQ(m[12], 0.0);
}

TEST_F(LabelAnchorsTest, TwoPointLabelProjectsBothPoints)
{
    LabelScene scene;
    // Multiplied into the model-view matrix, this divides x and y by 10: 5 becomes 0.5 and -10
    // becomes -1.
    glOrtho(-10, 10, -10, 10, -10, 10);
    const std::vector<std::wstring> lines = {L"12.5 mm", L"second"};
    Mivo::Geometry::DrawTwoPointLabel(Point(5, 0, 0), Point(0, -10, 0), &lines, 7, &scene, 15, 0);
    ASSERT_EQ(scene.pairs.size(), 1u);
    EXPECT_NEAR(scene.pairs[0].x1, 0.5, 1e-9);
    EXPECT_NEAR(scene.pairs[0].y1, 0.0, 1e-9);
    EXPECT_NEAR(scene.pairs[0].x2, 0.0, 1e-9);
    EXPECT_NEAR(scene.pairs[0].y2, -1.0, 1e-9);
    EXPECT_EQ(scene.pairs[0].lines, lines);
    EXPECT_EQ(scene.pairs[0].a, 15);
}

TEST_F(LabelAnchorsTest, NoSceneNoNotification)
{
    const std::vector<std::wstring> lines = {L"x"};
    Mivo::Geometry::DrawLabel(Point(1, 2, 3), L"text", 0, nullptr);
    Mivo::Geometry::DrawTwoPointLabel(Point(1, 2, 3), Point(3, 2, 1), &lines, 0, nullptr, 10, 0);
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // Element 12 is the x translation in column-major order, so a shift to the label point left on
    // the matrix would show here.
    EXPECT_DOUBLE_EQ(m[12], 0.0);
}

} // namespace
