#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

class QImage;

namespace Mivo {
namespace OpenGL {

// A picture of any size (typically an X-ray) drawn as a flat textured rectangle in the 3D
// scene. It is cut into square tiles of 256 x 256 pixels, each in its own texture; drawn,
// every tile becomes a 64 x 64 square, a quarter unit per pixel.
class BigImage
{
public:
    static constexpr int kTileSize = 256;

    BigImage();
    // Frees the tile textures when a GL context is current (a picture outliving its
    // context has nothing left to free).
    virtual ~BigImage();

    // Cuts the picture into tiles and loads them into freshly generated textures; the
    // textures of an earlier load are freed first. False on a null picture or when the
    // tile buffer cannot be had (the earlier textures then stay).
    bool Load(const QImage* image);
    // Frees the tile textures; the picture then draws nothing.
    void Unload();

    // The picture in the plane x = 0 after a 90 degree turn about Z, a translation by
    // (-c, b, a) and a turn by angle about X.
    virtual void Draw(float a, float b, float c, float angle, bool smooth);
    // As Draw, with turns about Y, X and Z (in that order) after the translation.
    virtual void DrawRotated(float a, float b, float c, float angleX, float angleY, float angleZ,
                             bool smooth);
    // The picture lying in its own XZ plane; afterwards the corners hold its corner points.
    // Mirrored, its columns run the other way within the same corners.
    void DrawFlat(float a, float b, float angle, bool smooth, bool mirrored = false);

    int GetColumns() const { return columns; }
    int GetRows() const { return rows; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // Texture name of tile (row, column); 0 outside the picture.
    unsigned GetTexture(int row, int column) const;
    int GetFirstTexture() const { return firstTexture; }
    const Math::Point& GetCorner(int index) const { return corners[index & 3]; }
    // The corners DrawFlat gives the loaded picture, known before it is drawn.
    void GetFlatCorners(Math::Point out[4]) const;

    BigImage(const BigImage&) = delete;
    BigImage& operator=(const BigImage&) = delete;

protected:
    // The tiles as triangles; flat puts them in the plane y = 0, else in x = 0.
    void DrawTiles(bool flat, bool smooth) const;

    int columns;
    int rows;
    int width;
    int height;
    // Name of tile (0, 0), or -1 without textures; the others are in textures.
    int firstTexture;
    Math::Point corners[4];
    // Tile (row i, column j) is textures[i * columns + j].
    std::vector<unsigned> textures;
};

} // namespace OpenGL
} // namespace Mivo
