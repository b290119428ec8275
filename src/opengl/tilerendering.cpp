/*
 * Splits a large image into surface-sized tiles and narrows each projection to the tile being
 * drawn. BeginTileRendering makes the first tile current, so the caller draws before each NextTile
 * call and stops when that returns false. The position lives in one unsynchronised state for the
 * whole process, so two tiled renders can't overlap.
 */
#include "opengl/tilerendering.h"

#include <GL/gl.h>

#include <algorithm>

namespace Mivo {
namespace OpenGL {

namespace {

TileState tiles;

int CeilDiv(int value, int divisor)
{
    // Rounds up so that a partly filled tile still counts: 250 pixels in tiles of 100 give 349 /
    // 100 = 3. Zero or negative sizes give no tiles.
    return value <= 0 ? 0 : (value + divisor - 1) / divisor;
}

} // namespace

const TileState& GetTileState()
{
    return tiles;
}

bool IsTileRenderingActive()
{
    return tiles.tileRenderingActive;
}

int TileCount(int width, int height, int tileWidth, int tileHeight)
{
    tileWidth = std::max(tileWidth, 1);
    tileHeight = std::max(tileHeight, 1);
    return CeilDiv(width, tileWidth) * CeilDiv(height, tileHeight);
}

bool BeginTileRendering(int imageWidth, int imageHeight, int tileWidth, int tileHeight)
{
    // A zero tile size would divide by zero; callers leave such surfaces out, this keeps
    // a stray one harmless.
    tileWidth = std::max(tileWidth, 1);
    tileHeight = std::max(tileHeight, 1);
    tiles.tileRenderingActive = true;
    tiles.currentRow = 0;
    tiles.currentColumn = 0;
    tiles.imageWidth = imageWidth;
    tiles.imageHeight = imageHeight;
    tiles.tileWidth = tileWidth;
    tiles.tileHeight = tileHeight;
    tiles.columns = CeilDiv(imageWidth, tileWidth);
    tiles.rows = CeilDiv(imageHeight, tileHeight);
    tiles.totalTiles = tiles.rows * tiles.columns;
    return true;
}

bool NextTile()
{
    if (!tiles.tileRenderingActive)
        return false;
    ++tiles.currentColumn;
    if (tiles.currentColumn < tiles.columns)
        return true;
    tiles.currentColumn = 0;
    ++tiles.currentRow;
    if (tiles.currentRow < tiles.rows)
        return true;
    // Only the active flag is cleared. The sizes stay, and currentRow is left past the last row.
    tiles.tileRenderingActive = false;
    return false;
}

int GetTileX()
{
    return tiles.tileWidth * tiles.currentColumn;
}

int GetTileY()
{
    return tiles.tileHeight * tiles.currentRow;
}

void GetTileBox(double& left, double& right, double& bottom, double& top)
{
    if (!tiles.tileRenderingActive || tiles.imageWidth <= 0 || tiles.imageHeight <= 0)
        return;
    const double w = tiles.imageWidth;
    const double h = tiles.imageHeight;
    const int tx = tiles.tileWidth * tiles.currentColumn;
    const int ty = tiles.tileHeight * tiles.currentRow;
    // The box is split in proportion to pixels, with row 0 at the top. For an image 250 wide,
    // tiles of 100 and a box from 0 to 250, column 2 gets 200 to 300. The last tile may reach past
    // the image because narrowing it would change the scale.
    const double newLeft = left + tx * (right - left) / w;
    const double newRight = newLeft + tiles.tileWidth * (right - left) / w;
    const double newTop = top - ty * (top - bottom) / h;
    const double newBottom = newTop - tiles.tileHeight * (top - bottom) / h;
    left = newLeft;
    right = newRight;
    bottom = newBottom;
    top = newTop;
}

void TileFrustum(double left, double right, double bottom, double top, double zNear, double zFar)
{
    GetTileBox(left, right, bottom, top);
    glFrustum(left, right, bottom, top, zNear, zFar);
}

void TileOrtho(double left, double right, double bottom, double top, double zNear, double zFar)
{
    GetTileBox(left, right, bottom, top);
    glOrtho(left, right, bottom, top, zNear, zFar);
}

} // namespace OpenGL
} // namespace Mivo
