#include "geometry/axesmanipulator.h"
#include "geometry/bigimage.h"
#include "geometry/bigimagewithmatrix.h"
#include "history/historymanager.h"

#include <QGLWidget>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QPointF>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::OpenGL::AxesManipulator;
using Mivo::OpenGL::BigImage;
using Mivo::OpenGL::BigImageWithMatrix;

namespace {

class PictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.reset(new QGLWidget());
        widget->makeCurrent();
    }
    void TearDown() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        widget.reset();
    }
    // The texels of a tile's texture, row 0 first, as red, green, blue, alpha bytes.
    static std::vector<uint8_t> Texels(unsigned name)
    {
        std::vector<uint8_t> texels(256 * 256 * 4, 0xAB);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        return texels;
    }
    std::unique_ptr<QGLWidget> widget;
};

class Notifier : public Mivo::History::OpenGL::HistoryBigImageWithMatrixNotify
{
public:
    void OnBigImageMatrixChanged() override { ++calls; }
    int calls = 0;
};

TEST_F(PictureTest, TilesHoldThePictureAndTransparentBlackBeyondIt)
{
    // 300 x 200 in RGB32 (converted on load): a gradient that tells the columns apart.
    QImage image(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb(x % 256, y, 7));
    BigImage picture;
    ASSERT_TRUE(picture.Load(&image));
    EXPECT_EQ(picture.GetColumns(), 2);
    EXPECT_EQ(picture.GetRows(), 1);
    EXPECT_EQ(picture.GetWidth(), 300);
    EXPECT_EQ(picture.GetHeight(), 200);

    const std::vector<uint8_t> right = Texels(picture.GetTexture(0, 1));
    auto texel = [&](int row, int column) { return &right[(static_cast<size_t>(row) * 256 + column) * 4]; };
    // Row 0 is the picture's top row; column l of the right tile is picture column 256 + l.
    for (int row : {0, 10, 199}) {
        for (int column : {0, 20, 43}) {
            const uint8_t* t = texel(row, column);
            EXPECT_EQ(t[0], (256 + column) % 256) << row << "," << column;
            EXPECT_EQ(t[1], row);
            EXPECT_EQ(t[2], 7);
            EXPECT_EQ(t[3], 255);
        }
        for (int column : {44, 100, 255}) {
            const uint8_t* t = texel(row, column);
            EXPECT_EQ(t[0] | t[1] | t[2] | t[3], 0) << row << "," << column;
        }
    }
    // Below the picture's last row everything is transparent black too.
    const uint8_t* below = texel(200, 10);
    EXPECT_EQ(below[0] | below[1] | below[2] | below[3], 0);

    // An ARGB32 picture loads as it is, alpha included.
    QImage argb(10, 10, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 40));
    ASSERT_TRUE(picture.Load(&argb));
    const std::vector<uint8_t> tile = Texels(picture.GetTexture(0, 0));
    EXPECT_EQ(std::vector<uint8_t>(tile.begin(), tile.begin() + 4), (std::vector<uint8_t>{10, 20, 30, 40}));

    // A null picture is refused and leaves the textures.
    QImage null;
    const unsigned before = picture.GetTexture(0, 0);
    EXPECT_FALSE(picture.Load(&null));
    EXPECT_FALSE(picture.Load(nullptr));
    EXPECT_EQ(picture.GetTexture(0, 0), before);
    EXPECT_TRUE(glIsTexture(before));
}

TEST_F(PictureTest, TextureNamesAreGeneratedDisjointAndFreedOnReload)
{
    QImage big(600, 300, QImage::Format_ARGB32);
    big.fill(Qt::white);
    BigImage first;
    BigImage second;
    ASSERT_TRUE(first.Load(&big));
    ASSERT_TRUE(second.Load(&big));
    std::vector<unsigned> firstNames;
    std::vector<unsigned> secondNames;
    for (int i = 0; i < first.GetRows(); ++i)
        for (int j = 0; j < first.GetColumns(); ++j) {
            firstNames.push_back(first.GetTexture(i, j));
            secondNames.push_back(second.GetTexture(i, j));
        }
    ASSERT_EQ(firstNames.size(), 6u);
    for (unsigned a : firstNames) {
        EXPECT_TRUE(glIsTexture(a));
        for (unsigned b : secondNames)
            EXPECT_NE(a, b);
    }
    EXPECT_EQ(first.GetFirstTexture(), static_cast<int>(firstNames.front()));

    // Reloading a smaller picture frees every old name.
    QImage small(100, 100, QImage::Format_ARGB32);
    small.fill(Qt::black);
    ASSERT_TRUE(first.Load(&small));
    EXPECT_EQ(first.GetColumns(), 1);
    for (unsigned name : firstNames)
        if (name != first.GetTexture(0, 0)) {
            EXPECT_FALSE(glIsTexture(name)) << name;
        }
    for (unsigned name : secondNames)
        EXPECT_TRUE(glIsTexture(name));

    // Destruction frees the rest.
    const unsigned last = first.GetTexture(0, 0);
    {
        BigImage scoped;
        ASSERT_TRUE(scoped.Load(&small));
        firstNames = {scoped.GetTexture(0, 0)};
    }
    EXPECT_FALSE(glIsTexture(firstNames.front()));
    EXPECT_TRUE(glIsTexture(last));
}

TEST_F(PictureTest, DrawFlatSetsTheCornersAndDrawMapsAQuarterUnitPerPixel)
{
    QImage image(1024, 512, QImage::Format_ARGB32);
    image.fill(Qt::white);
    BigImage picture;
    ASSERT_TRUE(picture.Load(&image));
    QOpenGLFramebufferObject target(200, 200);
    target.bind();
    glViewport(0, 0, 200, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-200, 200, -200, 200, -500, 500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    picture.DrawFlat(0, 0, 0, false);
    const Point expected[4] = {{128, 0, 64}, {-128, 0, 64}, {128, 0, -64}, {-128, 0, -64}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(picture.GetCorner(i).x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(picture.GetCorner(i).y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(picture.GetCorner(i).z, expected[i].z) << i;
    }

    // Draw: the picture stands in the plane y = 0 after the turn about Z, 256 x 128
    // units around the origin; seen from the front (looking along y) it covers x within
    // +-128 and z within +-64.
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f); // z up on screen, looking along +y
    picture.Draw(0, 0, 0, 0, false);
    const QImage shot = target.toImage();
    target.release();
    auto lit = [&](float x, float z) {
        const int px = int(100 + x * 200 / 400), py = int(100 - z * 200 / 400);
        return qRed(shot.pixel(px, py)) > 200;
    };
    EXPECT_TRUE(lit(0, 0));
    EXPECT_TRUE(lit(120, 56));
    EXPECT_TRUE(lit(-120, -56));
    EXPECT_FALSE(lit(140, 0));
    EXPECT_FALSE(lit(0, 80));
    // Never loaded: nothing drawn, nothing to free.
    BigImage empty;
    EXPECT_EQ(empty.GetColumns(), 0);
    empty.Draw(0, 0, 0, 0, true);
}

TEST_F(PictureTest, RecordedTranslateIsOneUndoStepThatTellsTheNotifier)
{
    BigImageWithMatrix picture;
    Notifier notifier;
    picture.Translate(1, 2, 3, false, &notifier);
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());
    EXPECT_DOUBLE_EQ(picture.matrix[12], 1.0);

    picture.matrix.RotateZ(90.0f);
    const Matrix before = picture.matrix;
    picture.Translate(10, 0, 0, true, &notifier);
    // The move is in world coordinates, after the placement's turn.
    EXPECT_DOUBLE_EQ(picture.matrix[12], 11.0);
    EXPECT_DOUBLE_EQ(picture.matrix[13], 2.0);
    ASSERT_TRUE(Mivo::History::HistoryManager::Instance().CanUndo());
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(picture.matrix, before);
    EXPECT_EQ(notifier.calls, 1);
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());
    Mivo::History::HistoryManager::Instance().Redo();
    EXPECT_DOUBLE_EQ(picture.matrix[12], 11.0);
    EXPECT_EQ(notifier.calls, 2);
}

// The axes seen from the front with a view that maps 100 mm to the unit: x to the right,
// z up.
Matrix FrontView()
{
    Matrix view;
    view.Scale(0.01f, 0.01f, 0.01f);
    view.RotateX(-90.0f);
    return view;
}

TEST_F(PictureTest, AxesHitTest)
{
    BigImageWithMatrix picture;
    AxesManipulator& axes = picture.axes;
    const Matrix view = FrontView();
    // Hidden axes are never hit.
    EXPECT_EQ(axes.HitTest(view, QPointF(0.10, 0.0)), 0);
    axes.visible = true;

    const struct
    {
        QPointF mouse;
        int expected;
        const char* what;
    } cases[] = {
        {{0.10, 0.0}, 1, "halfway along the second axis (x)"},
        {{0.10, 0.02}, 1, "within 0.03 of it"},
        {{0.10, 0.05}, 0, "farther than 0.03 from it"},
        {{0.0, 0.10}, 3, "halfway along the first axis (z)"},
        {{0.25, 0.0}, 0, "on the extension beyond the second axis' end"},
        {{-0.05, 0.0}, 0, "behind the start"},
        {{0.0, 0.0}, 0, "at the third axis, seen end-on"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(axes.HitTest(view, c.mouse), c.expected) << c.what;

    // The third axis (y) points into the screen here; from above it is hit.
    Matrix top;
    top.Scale(0.01f, 0.01f, 0.01f);
    EXPECT_EQ(axes.HitTest(top, QPointF(0.0, 0.10)), 2);

    // After a move the axes start at the new place and still point along the world axes.
    picture.Translate(30, 0, 0, false, nullptr);
    EXPECT_FLOAT_EQ(axes.GetStart().x, 30.0f);
    EXPECT_EQ(axes.HitTest(view, QPointF(0.10, 0.0)), 0);
    EXPECT_EQ(axes.HitTest(view, QPointF(0.40, 0.0)), 1);
    EXPECT_EQ(axes.HitTest(view, QPointF(0.30, 0.10)), 3);
}

TEST_F(PictureTest, AxesDrawInTheirColoursOnlyWhenVisible)
{
    QOpenGLFramebufferObject target(200, 200);
    target.bind();
    glViewport(0, 0, 200, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-30, 30, -30, 30, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    BigImageWithMatrix picture;
    picture.axes.Draw(1.0f);
    EXPECT_EQ(target.toImage().pixel(100 + 10 * 200 / 60, 100) & 0xFFFFFF, 0u);
    picture.axes.visible = true;
    picture.axes.Draw(1.0f);
    const QImage shot = target.toImage();
    target.release();
    // Looking down -z: the second axis (x, red) to the right, the third (y, blue) up.
    auto near = [&](float x, float y, QRgb colour) {
        const int cx = int(100 + x * 200 / 60), cy = int(100 - y * 200 / 60);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if ((shot.pixel(cx + dx, cy + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    };
    EXPECT_TRUE(near(10, 0, qRgb(255, 0, 0)));
    EXPECT_TRUE(near(0, 10, qRgb(0, 0, 255)));
    // The arrow head's tip lies 2 beyond the end.
    EXPECT_TRUE(near(21.5f, 0, qRgb(255, 0, 0)));
}

} // namespace
