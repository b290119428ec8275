/*
 * Cuts a picture into square texture tiles and draws them as one rectangle. Load fills the tile
 * list and the sizes; the three draw methods each set up a transformation and hand over to
 * DrawTiles, which places every tile by its row and column. Uploading and drawing need a current
 * GL context. The transformation calls read in reverse: the last one before DrawTiles is the first
 * applied to the corners.
 */
#include "geometry/bigimage.h"

#include <QImage>
#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#ifndef GL_CLAMP
#define GL_CLAMP 0x2900
#endif

namespace Mivo {
namespace OpenGL {

BigImage::BigImage() : columns(0), rows(0), width(0), height(0), firstTexture(-1) {}

BigImage::~BigImage()
{
    Unload();
}

// Width and height keep their values, so GetFlatCorners still answers for the last picture. With
// rows and columns at zero DrawTiles has nothing to loop over.
void BigImage::Unload()
{
    // Texture names belong to the shared context group; without a current context there
    // is nobody to hand them back to.
    if (!textures.empty() && QOpenGLContext::currentContext())
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    textures.clear();
    firstTexture = -1;
    columns = 0;
    rows = 0;
}

unsigned BigImage::GetTexture(int row, int column) const
{
    // Checked before the index is formed, since a bad column would land in another row: with 3
    // columns, (0, 3) would give index 3, which is tile (1, 0).
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return 0;
    const size_t index = static_cast<size_t>(row) * columns + column;
    return index < textures.size() ? textures[index] : 0;
}

bool BigImage::Load(const QImage* image)
{
    if (!image || image->isNull())
        return false;
    const size_t bufferSize = static_cast<size_t>(kTileSize) * kTileSize * 4;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bufferSize]);
    if (!buffer)
        return false;

    // Declared outside the block because source points to it until the last tile is copied. ARGB32
    // lets the copy loop read each line as QRgb words.
    QImage converted;
    const QImage* source = image;
    if (image->format() != QImage::Format_ARGB32) {
        converted = image->convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither);
        if (converted.isNull())
            return false;
        source = &converted;
    }

    // Rounded up so that a partly filled last tile counts: 600 pixels give (600 + 255) / 256 = 3
    // columns, 512 give exactly 2.
    const int newColumns = (source->width() + kTileSize - 1) / kTileSize;
    const int newRows = (source->height() + kTileSize - 1) / kTileSize;
    // The names start at 0, which glGenTextures does not hand out, so a 0 left afterwards marks a
    // failure.
    std::vector<unsigned> names(static_cast<size_t>(newColumns) * newRows, 0u);
    glGenTextures(static_cast<GLsizei>(names.size()), names.data());
    if (std::find(names.begin(), names.end(), 0u) != names.end()) {
        // No names to be had (no context): keep what was loaded before.
        std::vector<unsigned> given;
        for (unsigned name : names)
            if (name)
                given.push_back(name);
        if (!given.empty())
            glDeleteTextures(static_cast<GLsizei>(given.size()), given.data());
        return false;
    }
    // The old textures go only once the new names are certain. Unload zeroes rows and columns, so
    // the new values must be set after it.
    Unload();
    textures.swap(names);
    columns = newColumns;
    rows = newRows;
    width = source->width();
    height = source->height();
    firstTexture = textures.empty() ? -1 : static_cast<int>(textures.front());

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The copy loops stop at the picture's edge, so the rest must be cleared for each
            // tile: at width 600 the third tile gets pixels 512 to 599, and without this the
            // remainder would show the previous tile's pixels.
            std::memset(buffer.get(), 0, bufferSize);
            for (int r = 0; r < kTileSize; ++r) {
                const int y = i * kTileSize + r;
                if (y >= height)
                    break;
                const uint8_t* line = source->constScanLine(y);
                uint8_t* out = buffer.get() + static_cast<size_t>(r) * kTileSize * 4;
                for (int l = 0; l < kTileSize; ++l) {
                    const int x = j * kTileSize + l;
                    if (x >= width)
                        break;
                    // Stored as a 32-bit ARGB word: blue, green, red, alpha in memory
                    // on a little-endian machine; the texture wants red, green, blue, alpha.
                    const QRgb pixel = reinterpret_cast<const QRgb*>(line)[x];
                    out[l * 4 + 0] = static_cast<uint8_t>(qRed(pixel));
                    out[l * 4 + 1] = static_cast<uint8_t>(qGreen(pixel));
                    out[l * 4 + 2] = static_cast<uint8_t>(qBlue(pixel));
                    out[l * 4 + 3] = static_cast<uint8_t>(qAlpha(pixel));
                }
            }
            glBindTexture(GL_TEXTURE_2D, textures[static_cast<size_t>(i) * columns + j]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTileSize, kTileSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         buffer.get());
        }
    }
    return true;
}

void BigImage::DrawTiles(bool flat, bool smooth) const
{
    // These are whole-number divisions, so the picture is centred only to within a unit: width
    // 1003 gives w8 = 125 and a span of 250.75. GetFlatCorners repeats this arithmetic, and the
    // two must change together.
    const float w8 = static_cast<float>(width / 8);
    const float h8 = static_cast<float>(height / 8);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // Modulation multiplies the texels by the current colour, which is how a caller's
            // colour and alpha reach the picture.
            glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
            glBindTexture(GL_TEXTURE_2D, GetTexture(i, j));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            // Load uploads level 0 alone; the default minifying filter expects mipmaps and would
            // leave the tile untextured.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
            const float left = w8 - 64.0f * j;
            const float right = w8 - 64.0f - 64.0f * j;
            const float top = h8 - 64.0f * i;
            const float bottom = h8 - 64.0f - 64.0f * i;
            // Corners in the order top left, bottom left, bottom right, top right.
            float corner[4][3];
            if (flat) {
                // The traced picture's columns run towards the larger first coordinate,
                // which the turn into the tracing plane makes the larger y: seen from +x,
                // with z up, the picture reads as the film does and the tracing's angles
                // keep the sense a clinician reads them in. The rectangle is the one the
                // flat corners give.
                const float flatLeft = w8 - static_cast<float>(width) / 4.0f + 64.0f * j;
                const float flatRight = flatLeft + 64.0f;
                const float c[4][3] = {{flatLeft, 0, top}, {flatLeft, 0, bottom}, {flatRight, 0, bottom},
                                       {flatRight, 0, top}};
                std::memcpy(corner, c, sizeof(corner));
            } else {
                // Negated so that the columns run towards larger y: at width 1000 the first tile
                // spans y from -125 to -61.
                const float c[4][3] = {
                    {0, -left, top}, {0, -left, bottom}, {0, -right, bottom}, {0, -right, top}};
                std::memcpy(corner, c, sizeof(corner));
            }
            static const float texture[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static const int order[6] = {0, 1, 2, 0, 2, 3};
            glBegin(GL_TRIANGLES);
            for (int k : order) {
                glTexCoord2f(texture[k][0], texture[k][1]);
                glVertex3f(corner[k][0], corner[k][1], corner[k][2]);
            }
            glEnd();
        }
    }
}

// The corners turn about X, move by (-c, b, a) and then turn about Z, which takes (x, y, z) to
// (-y, x, z), so the picture's origin ends at (-b, -c, a). Lighting is left off and culling on,
// whatever they were before.
void BigImage::Draw(float a, float b, float c, float angle, bool smooth)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(-c, b, a);
    glRotatef(angle, 1.0f, 0.0f, 0.0f);
    DrawTiles(false, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

// The corners meet the turns as Z, X, Y and only then the translation, so the picture turns about
// its own origin.
void BigImage::DrawRotated(float a, float b, float c, float angleX, float angleY, float angleZ, bool smooth)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(-c, b, a);
    glRotatef(angleY, 0.0f, 1.0f, 0.0f);
    glRotatef(angleX, 1.0f, 0.0f, 0.0f);
    glRotatef(angleZ, 0.0f, 0.0f, 1.0f);
    DrawTiles(false, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
}

// The turn about Z carries the XZ rectangle into the plane x = 0, with its origin at (0, -b, a).
void BigImage::DrawFlat(float a, float b, float angle, bool smooth, bool mirrored)
{
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
    glTranslatef(-b, 0.0f, a);
    glRotatef(angle, 0.0f, 1.0f, 0.0f);
    if (mirrored) {
        // About the middle of the picture's columns, so that the corners stay where they are.
        const float middle = static_cast<float>(width / 8) - static_cast<float>(width) / 8.0f;
        glTranslatef(middle, 0.0f, 0.0f);
        glScalef(-1.0f, 1.0f, 1.0f);
        glTranslatef(-middle, 0.0f, 0.0f);
    }
    DrawTiles(true, smooth);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);

    // Kept in the picture's own coordinates, before turn and translation.
    GetFlatCorners(corners);
}

// Top pair first, then bottom, each with the larger x first, so this is no walk round the rim. A
// 1000 x 800 picture gives (125, 0, 100), (-125, 0, 100), (125, 0, -100) and (-125, 0, -100).
void BigImage::GetFlatCorners(Math::Point out[4]) const
{
    const float w8 = static_cast<float>(width / 8);
    const float h8 = static_cast<float>(height / 8);
    const float w4 = static_cast<float>(width) / 4.0f;
    const float h4 = static_cast<float>(height) / 4.0f;
    out[0] = Math::Point(w8, 0.0f, h8);
    out[1] = Math::Point(w8 - w4, 0.0f, h8);
    out[2] = Math::Point(w8, 0.0f, h8 - h4);
    out[3] = Math::Point(w8 - w4, 0.0f, h8 - h4);
}

} // namespace OpenGL
} // namespace Mivo
