#pragma once

namespace Mivo {
namespace OpenGL {

// The process-wide state of a tiled render: a picture larger than the drawing surface is
// drawn tile by tile, each draw's projection narrowed to the current tile.
struct TileState
{
    bool tileRenderingActive = false;
    int currentRow = 0;
    int currentColumn = 0;
    int rows = 0;
    int columns = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int totalTiles = 0;
};

const TileState& GetTileState();
bool IsTileRenderingActive();

// Starts a tiled render of an image of imageWidth x imageHeight from tiles of the drawing
// surface's size; (1, 1, 1, 1) switches the tiled behaviours on for one untiled draw.
// Tile sizes below 1 count as 1. Always true.
bool BeginTileRendering(int imageWidth, int imageHeight, int tileWidth, int tileHeight);
// Steps to the next tile (left to right, then top to bottom); false, and the render
// ends, after the last.
bool NextTile();
int GetTileX();
int GetTileY();
int TileCount(int width, int height, int tileWidth, int tileHeight);

// The six box values narrowed to the current tile (unchanged without a tiled render).
void GetTileBox(double& left, double& right, double& bottom, double& top);
// glFrustum and glOrtho through the current tile.
void TileFrustum(double left, double right, double bottom, double top, double zNear, double zFar);
void TileOrtho(double left, double right, double bottom, double top, double zNear, double zFar);

} // namespace OpenGL
} // namespace Mivo
