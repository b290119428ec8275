/*
 * Checks how a large image is split into tiles and how each tile narrows the projection. A render
 * starts on its first tile; NextTile steps to the following one and returns false after the last,
 * which also ends the render. This progress and the print flags are shared between tests, so a
 * test has to finish its render and put back the flags it changed.
 */
#include "opengl/tilerendering.h"

#include <QGLWidget>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "opengl/printrenderflags.h"

using namespace Mivo::OpenGL;

namespace {

// Leaves no tiled render behind for the next test.
void EndTiles()
{
    // Stepping past the last tile is what ends a render, so no separate reset is needed, and with
    // no render active the loop stops at once.
    while (NextTile()) {
    }
}

} // namespace

TEST(TileRenderingTest, ThousandSquareFromFourHundredByThreeHundredTiles)
{
    ASSERT_TRUE(BeginTileRendering(1000, 1000, 400, 300));
    const TileState& s = GetTileState();
    EXPECT_TRUE(s.tileRenderingActive);
    // Partial tiles count as whole ones: 1000 / 400 rounds up to 3 columns and 1000 / 300 to 4
    // rows.
    EXPECT_EQ(s.columns, 3);
    EXPECT_EQ(s.rows, 4);
    EXPECT_EQ(s.totalTiles, 12);
    EXPECT_EQ(TileCount(1000, 1000, 400, 300), 12);

    // Left to right, then top to bottom.
    std::vector<std::pair<int, int>> origins{{GetTileX(), GetTileY()}};
    int trues = 0;
    while (NextTile()) {
        ++trues;
        origins.emplace_back(GetTileX(), GetTileY());
    }
    // The first tile is current as soon as the render begins, so 12 tiles give 11 successful
    // steps.
    EXPECT_EQ(trues, 11);
    EXPECT_FALSE(IsTileRenderingActive());
    EXPECT_FALSE(NextTile());
    ASSERT_EQ(origins.size(), 12u);
    EXPECT_EQ(origins[1], std::make_pair(400, 0));
    EXPECT_EQ(origins[2], std::make_pair(800, 0));
    EXPECT_EQ(origins[3], std::make_pair(0, 300));
    EXPECT_EQ(origins[11], std::make_pair(800, 900));
}

TEST(TileRenderingTest, SingleTileAndDegenerateSizes)
{
    BeginTileRendering(1, 1, 1, 1);
    EXPECT_EQ(GetTileState().totalTiles, 1);
    EXPECT_FALSE(NextTile());

    // A zero tile size must not divide by zero.
    BeginTileRendering(100, 100, 0, 0);
    // A tile size of 0 counts as 1 pixel, which gives 100 x 100 = 10000 tiles.
    EXPECT_EQ(GetTileState().totalTiles, 10000);
    EndTiles();
    EXPECT_EQ(TileCount(0, 100, 10, 10), 0);
}

TEST(TileRenderingTest, TileBoxNarrowsTheProjection)
{
    double l = -1, r = 1, b = -1, t = 1;
    GetTileBox(l, r, b, t);
    EXPECT_DOUBLE_EQ(l, -1.0); // no tiled render: unchanged
    EXPECT_DOUBLE_EQ(t, 1.0);

    // Column 1 of a 2 x 1 tiling of an 800 x 300 image from a 400 x 300 surface.
    BeginTileRendering(800, 300, 400, 300);
    ASSERT_TRUE(NextTile());
    l = -1, r = 1, b = -1, t = 1;
    GetTileBox(l, r, b, t);
    // Column 1 covers pixels 400 to 800 of 800, the right half, so [-1, 1] becomes [0, 1] while
    // the single row keeps its full height.
    EXPECT_DOUBLE_EQ(l, 0.0);
    EXPECT_DOUBLE_EQ(r, 1.0);
    EXPECT_DOUBLE_EQ(b, -1.0);
    EXPECT_DOUBLE_EQ(t, 1.0);
    EndTiles();

    // Rows count from the top: row 1 of 2 is the lower half.
    BeginTileRendering(100, 200, 100, 100);
    ASSERT_TRUE(NextTile());
    l = -1, r = 1, b = -1, t = 1;
    GetTileBox(l, r, b, t);
    EXPECT_DOUBLE_EQ(t, 0.0);
    EXPECT_DOUBLE_EQ(b, -1.0);
    EndTiles();
}

TEST(TileRenderingTest, TileOrthoLoadsTheTilesBoxIntoTheGL)
{
    std::unique_ptr<QGLWidget> widget(new QGLWidget());
    widget->makeCurrent();
    // The identity is loaded first because glOrtho and glFrustum multiply onto the current matrix.
    // The parameter is a plain function pointer, so the lambdas passed in must capture nothing.
    auto projection = [](void (*call)()) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        call();
        GLdouble m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        return std::vector<double>(m, m + 16);
    };
    BeginTileRendering(800, 300, 400, 300);
    ASSERT_TRUE(NextTile());
    const auto tiled = projection([] { TileOrtho(-1, 1, -1, 1, 1, 50); });
    EndTiles();
    const auto expected = projection([] { glOrtho(0, 1, -1, 1, 1, 50); });
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(tiled[i], expected[i], 1e-6) << i;

    // No render is active any more, so TileFrustum has to match a plain glFrustum.
    const auto untiled = projection([] { TileFrustum(-1, 1, -1, 1, 1, 50); });
    const auto frustum = projection([] { glFrustum(-1, 1, -1, 1, 1, 50); });
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(untiled[i], frustum[i], 1e-6) << i;
}

TEST(PrintRenderFlagsTest, OverlaysOnTilesOnlyForOneTileWhileAllowed)
{
    PrintRenderFlags& flags = GetPrintRenderFlags();
    EXPECT_FALSE(flags.forceOrthographic);
    EXPECT_FALSE(flags.whiteBackground);
    EXPECT_FALSE(flags.transparentClear);
    EXPECT_FALSE(flags.opaqueGrab);
    EXPECT_TRUE(flags.overlaysOnTiles);

    EXPECT_TRUE(AreOverlaysDrawn());
    BeginTileRendering(1, 1, 1, 1);
    EXPECT_TRUE(AreOverlaysDrawn());
    flags.overlaysOnTiles = false;
    EXPECT_FALSE(AreOverlaysDrawn());
    // Allowed again before the two-tile render, or the check there would hold because of the flag
    // and not because of the tile count.
    flags.overlaysOnTiles = true;
    EndTiles();
    BeginTileRendering(800, 300, 400, 300);
    EXPECT_FALSE(AreOverlaysDrawn());
    EndTiles();
    EXPECT_TRUE(AreOverlaysDrawn());
}
