/*
 * Holds a colour as four float channels and converts it to and from bytes and packed integers.
 * Both packed forms share the truncation in PackByte, and the alpha form only adds a fourth term
 * to the RGB one. Unpacking goes through SetColorFromBytes, which leaves alpha alone, so
 * SetColorFromRGBA sets it afterwards.
 */
#include "utils/colorrgba.h"

#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

// Truncation toward zero that stays defined for NaN and huge values.
inline int32_t Truncate(double v)
{
    // Only NaN is unequal to itself; it becomes 0.
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    // The lowest value is written as a subtraction because 2147483648 does not fit an int.
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int32_t>(v);
}

inline int32_t PackByte(float channel)
{
    return Truncate(static_cast<double>(channel) * 255.0);
}

} // namespace

ColorRGBA& ColorRGBA::SetColor(float r, float g, float b, float a)
{
    red = r;
    green = g;
    blue = b;
    alpha = a;
    return *this;
}

bool ColorRGBA::ColorDiffers(const ColorRGBA& other) const
{
    return !(red == other.red) || !(green == other.green) || !(blue == other.blue) || !(alpha == other.alpha);
}

int ColorRGBA::ColorRedByte() const
{
    return Truncate(red * 255.0f);
}

int ColorRGBA::ColorGreenByte() const
{
    return Truncate(green * 255.0f);
}

int ColorRGBA::ColorBlueByte() const
{
    return Truncate(blue * 255.0f);
}

uint32_t ColorRGBA::PackColorRGB() const
{
    // Unsigned arithmetic: an out-of-range byte wraps instead of overflowing.
    return static_cast<uint32_t>(PackByte(red)) + 256u * static_cast<uint32_t>(PackByte(green)) +
           65536u * static_cast<uint32_t>(PackByte(blue));
}

uint32_t ColorRGBA::PackColorRGBA() const
{
    // Channels 1, 0.5, 0 and alpha 1 give bytes 255, 127, 0 and 255, packed as 0xFF007FFF.
    return PackColorRGB() + 16777216u * static_cast<uint32_t>(PackByte(alpha));
}

void ColorRGBA::SetColorFromBytes(uint8_t r, uint8_t g, uint8_t b)
{
    // The float quotient never falls below the exact one, so truncation on packing returns the
    // same byte: 128 becomes about 0.50196 and packs to 128 again.
    red = r / 255.0f;
    green = g / 255.0f;
    blue = b / 255.0f;
}

void ColorRGBA::SetColorFromRGB(uint32_t packed)
{
    SetColorFromBytes(static_cast<uint8_t>(packed & 0xFF), static_cast<uint8_t>((packed >> 8) & 0xFF),
                      static_cast<uint8_t>((packed >> 16) & 0xFF));
}

void ColorRGBA::SetColorFromRGBA(uint32_t packed)
{
    SetColorFromRGB(packed);
    alpha = static_cast<uint8_t>((packed >> 24) & 0xFF) / 255.0f;
}

} // namespace Geometry
} // namespace Mivo
