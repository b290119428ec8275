#pragma once
// The colour of the 3D side: four floats 0..1 (no range enforced), copied by value (every
// mesh vertex embeds one), with the two packed forms the settings and study files use:
// RGB 0x00BBGGRR and RGBA 0xAABBGGRR. Packing truncates and unpacking divides by 255, so
// a channel survives a round trip only to within 1/255. The settings, the meshes and the
// scene share it, so it sits below all of them.
#include <cstdint>

namespace Mivo {
namespace Geometry {

struct ColorRGBA
{
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    float alpha = 1.0f;

    ColorRGBA() = default;
    ColorRGBA(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}

    ColorRGBA& SetColor(float r, float g, float b, float a);
    // True when any channel differs (exact comparison; a NaN channel counts as different).
    bool ColorDiffers(const ColorRGBA& other) const;

    // Channel x 255 in single precision, truncated toward zero.
    int ColorRedByte() const;
    int ColorGreenByte() const;
    int ColorBlueByte() const;

    // R + 256 G + 65536 B with each byte the channel x 255 in double precision, truncated.
    // A channel above 1 carries into the next byte; callers keep channels within 0..1.
    uint32_t PackColorRGB() const;
    // As PackColorRGB plus 16777216 A.
    uint32_t PackColorRGBA() const;

    // Each byte / 255; alpha unchanged.
    void SetColorFromBytes(uint8_t r, uint8_t g, uint8_t b);
    // From 0x00BBGGRR; alpha unchanged.
    void SetColorFromRGB(uint32_t packed);
    // From 0xAABBGGRR, all four channels.
    void SetColorFromRGBA(uint32_t packed);

    // Makes red, green, blue and the given alpha the current OpenGL colour through the
    // OpenGL function table's SetOpenGLColor, which applies the stereo colour factors.
    // Any table with SetOpenGLColor(float, float, float, float) serves.
    template <class OpenGLTable> void ApplyColorWithAlpha(OpenGLTable* table, float a) const
    {
        if (table)
            table->SetOpenGLColor(red, green, blue, a);
    }
    // glColor4f with red, green, blue and the given alpha, without stereo factors. Defined
    // with the scene's drawing (geometry/colorrgbadraw.cpp): this layer has no OpenGL.
    void ApplyColorWithAlphaDirect(float a) const;
};

} // namespace Geometry
} // namespace Mivo
