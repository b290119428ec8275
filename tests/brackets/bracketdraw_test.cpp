// A bracket drawn into a framebuffer of a real OpenGL context: body colours, handles of the
// active bracket and the chosen position measure.
#include <gtest/gtest.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "math/matrix.h"
#include "support/testutil.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using Mivo::Brackets::Bracket;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

constexpr int kSize = 200;

// The catalogue's body: a 3 x 3 mm plate across the base, just out of the tooth.
extern "C" void FakeOGLR(int, int, int)
{
    // No colour is set here, so the plate takes whatever colour is current when the bracket code
    // calls this function. That is what lets the tests read the bracket's state from a pixel.
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -1.5f, -1.5f);
    glVertex3f(-0.5f, 1.5f, -1.5f);
    glVertex3f(-0.5f, 1.5f, 1.5f);
    glVertex3f(-0.5f, -1.5f, 1.5f);
    glEnd();
}

// 200 x 200 pixels over model x and z in -10..10, looking at the labial face (y = 18).
class BracketDrawing : public BracketFixtures::WithFakeCatalogue
{
protected:
    // The base SetUp runs first because it resets the catalogue and installs the table that is
    // then extended. The bracket is glued before any OpenGL object exists, so a failed assertion
    // there leaves surface, context and target null.
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        // Read back the installed table and replace one entry, so that the other fakes stay in
        // place for gluing.
        Mivo::Brackets::BracketCatalogFunctions table = Mivo::Brackets::GetBracketCatalog();
        table.OGLR = FakeOGLR;
        Mivo::Brackets::SetBracketCatalog(table);
        Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
        tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
        bracket = BracketFixtures::MakeFrontToothBracket();
        bracket.GetSettings().SetEdgeDistance(3.0f);
        bracket.GlueBracket(tooth.get(), false);
        ASSERT_TRUE(bracket.IsGlued());

        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        // A framebuffer object can only be created while a context is current, hence after
        // makeCurrent.
        target.reset(new QOpenGLFramebufferObject(kSize, kSize));
        target->bind();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-10, 10, -10, 10, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        // Model x to eye x, z to eye y, y towards the viewer.
        const GLdouble m[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
        // The matrix is column-major: its second column sends model y to eye z, its third sends
        // model z to eye y. Swapping two axes mirrors the scene and reverses the winding of faces,
        // so culling has to be off below. Without lighting the pixels keep the plain colours that
        // the tests compare.
        glLoadMatrixd(m);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    void TearDown() override
    {
        // The framebuffer goes first, while its context is still current; the context goes before
        // the surface it was made current on. The null check is needed because TearDown also runs
        // after SetUp has stopped early.
        target.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
        WithFakeCatalogue::TearDown();
    }

    // Clears to black, so a black pixel means that nothing was drawn there. Lighting is switched
    // off on each call, so that a state left by an earlier drawing cannot shade the colours.
    QImage Draw(bool active, int choice = 0)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        bracket.Draw(tooth.get(), Matrix(), active, choice);
        glFinish();
        return target->toImage();
    }
    // Ten pixels per unit, with rows counted downwards while z grows upwards; y is dropped. Point
    // (0, 18, -5) gives column 100, row 150. A coordinate of x = 10 or z = -10 would already fall
    // one pixel outside the image.
    static QPoint Pixel(const Point& p)
    {
        return QPoint(static_cast<int>((p.x + 10.0f) * kSize / 20.0f),
                      static_cast<int>((10.0f - p.z) * kSize / 20.0f));
    }
    static QColor At(const QImage& image, const Point& p) { return image.pixelColor(Pixel(p)); }
    static void ExpectColour(const QColor& c, int r, int g, int b)
    {
        EXPECT_NEAR(c.red(), r, 2);
        EXPECT_NEAR(c.green(), g, 2);
        EXPECT_NEAR(c.blue(), b, 2);
    }
    Point BodyCentre() const { return Point(0, 0, 0).Transform(bracket.GetBaseMatrix()); }

    std::unique_ptr<GeometryObject> tooth;
    Bracket bracket;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

TEST_F(BracketDrawing, BodyColourTellsTheBracketsState)
{
    // The angulations of 91 and -91 lie just past a quarter turn. The last row repeats 91 with the
    // accepted flag set, which shows that acceptance wins over being turned over.
    const struct
    {
        const char* what;
        bool accepted;
        float angulation;
        int r, g, b;
    } cases[] = {
        {"still to be placed", false, 10.0f, 255, 0, 0},
        {"turned over", false, 91.0f, 0, 102, 153},
        {"turned over the other way", false, -91.0f, 0, 102, 153},
        {"accepted, whatever its angulation", true, 91.0f, 0, 255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One bracket serves all rows, so both settings are written each time and nothing carries
        // over.
        bracket.GetSettings().SetAccepted(c.accepted);
        bracket.GetSettings().SetAngulation(c.angulation);
        const QImage image = Draw(false);
        ExpectColour(At(image, BodyCentre()), c.r, c.g, c.b);
        // An inactive bracket shows its body only: nothing far out on its handles.
        const Point a0 = bracket.GetSettings().GetAxisFramePoint(0);
        const Point a2 = bracket.GetSettings().GetAxisFramePoint(2);
        ExpectColour(At(image, a0 + (a2 - a0) * 0.9f), 0, 0, 0);
    }
}

TEST_F(BracketDrawing, TheActiveBracketShowsItsHandlesEvenUnglued)
{
    const Point a0 = bracket.GetSettings().GetAxisFramePoint(0);
    const Point a2 = bracket.GetSettings().GetAxisFramePoint(2);
    // The sample sits 2.5 along the handle, more than the plate's half side of 1.5. A handle
    // longer than 3 keeps it clear of the tip; at length 5 the factor is 0.5.
    ASSERT_GT(a2.DistanceTo(a0), 3.0f);
    const Point onYHandle = a0 + (a2 - a0) * (2.5f / a2.DistanceTo(a0));

    const QImage glued = Draw(true);
    ExpectColour(At(glued, onYHandle), 255, 255, 0);

    bracket.GetSettings().SetGlued(false);
    const QImage unglued = Draw(true);
    ExpectColour(At(unglued, onYHandle), 255, 255, 0);
    // This spot is off the centre but within the plate's half side of 1.5, so black here means
    // that the body was left out.
    ExpectColour(At(unglued, BodyCentre() + Point(1.2f, 0, 1.2f)), 0, 0, 0);
    // Inactive and unglued: nothing at all.
    const QImage nothing = Draw(false);
    ExpectColour(At(nothing, onYHandle), 0, 0, 0);
}

TEST_F(BracketDrawing, TheChosenMeasureIsDrawnAtTheActiveBracket)
{
    Point from, to;
    // Choices count from 1 and positionMeasures from 0, so choice 3 belongs to entry 2.
    ASSERT_TRUE(bracket.GetPositionMeasureSegment(3, from, to));
    EXPECT_NEAR(from.DistanceTo(to), bracket.positionMeasures[2], 1e-4f);
    const QPoint a = Pixel(from);
    const QPoint b = Pixel(to);
    // The view drops y, so a segment running along y would shrink to a point. More than 4 pixels
    // means more than 0.4 units across the image.
    ASSERT_GT((a - b).manhattanLength(), 4) << "the segment is seen end-on";
    const Point middle = (from + to) * 0.5f;
    ExpectColour(At(Draw(true, 3), middle), 255, 255, 255);
    // Not without the choice, and not at an inactive bracket.
    EXPECT_NE(At(Draw(true, 0), middle), QColor(Qt::white));
    // Only white is ruled out, because the body or a handle may cover this pixel in its own
    // colour.
    EXPECT_NE(At(Draw(false, 3), middle), QColor(Qt::white));
}

// Needs no drawing, so it runs without the fixture and installs just the two contact-point
// functions.
TEST(BracketPositionMeasures, EachChoiceSpansItsMeasure)
{
    Catalogue() = BracketFixtures::FakeCatalogue();
    Mivo::Brackets::BracketCatalogFunctions table;
    table.GetNOCP = BracketFixtures::FakeGetNOCP;
    table.GetCP = BracketFixtures::FakeGetCP;
    Mivo::Brackets::SetBracketCatalog(table);
    Catalogue().contacts = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};
    const std::unique_ptr<GeometryObject> tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
    Bracket bracket = BracketFixtures::MakeFrontToothBracket();
    bracket.GetSettings().SetEdgeDistance(3.0f);
    bracket.GlueBracket(tooth.get(), false);
    for (int choice = 1; choice <= 7; ++choice) {
        Point a, b;
        // A refused choice must be 4 and its measure must be 0; the others must give a segment as
        // long as their measure.
        if (!bracket.GetPositionMeasureSegment(choice, a, b)) {
            EXPECT_EQ(choice, 4); // only C can be undefined
            EXPECT_FLOAT_EQ(bracket.positionMeasures[3], 0.0f);
            continue;
        }
        EXPECT_NEAR(a.DistanceTo(b), bracket.positionMeasures[choice - 1], 1e-4f) << choice;
    }
    Point a, b;
    // 0 and 8 are the values just outside the valid range 1 to 7.
    EXPECT_FALSE(bracket.GetPositionMeasureSegment(0, a, b));
    EXPECT_FALSE(bracket.GetPositionMeasureSegment(8, a, b));
    // The table and the catalogue outlive this test, so they are reset by hand. The checks above
    // are all EXPECTs, which do not return early, so a failed one still reaches this reset.
    Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
    Catalogue() = BracketFixtures::FakeCatalogue();
}

} // namespace
