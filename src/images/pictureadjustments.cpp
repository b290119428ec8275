/*
 * Computes adjusted, mirrored and turned copies of pictures. Brightness, contrast and gamma share
 * one path: AdjustImage maps each colour channel through MapChannel, by way of the colour table if
 * the picture has one and pixel by pixel otherwise.
 */
#include "images/pictureadjustments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QTransform>

namespace Mivo {
namespace Images {

namespace {

int MapChannel(int x, int a, int kind)
{
    int result = x;
    switch (kind) {
    case BrightnessAdjustment:
        // Integer percent of the full range: 20 adds 51, so 100 becomes 151.
        result = x + a * 255 / 100;
        break;
    case ContrastAdjustment:
        // Scales the distance from 127, which stays fixed: at 150 percent, 200 becomes 73 * 150 /
        // 100 + 127 = 236.
        result = (x - 127) * a / 100 + 127;
        break;
    case GammaAdjustment:
        if (a == 0)
            result = x < 255 ? 0 : 255; // the exponent is infinite
        else
            result = static_cast<int>(std::trunc(std::pow(x / 255.0, 100.0 / a) * 255.0));
        break;
    default:
        break;
    }
    return std::clamp(result, 0, 255);
}

} // namespace

QImage AdjustBrightness(const QImage& picture, int value)
{
    // The neutral shortcut also keeps the pixel format, which AdjustImage may convert.
    return value == 0 ? picture.copy() : AdjustImage(picture, value, BrightnessAdjustment);
}

QImage AdjustContrast(const QImage& picture, int value)
{
    return value == 100 ? picture.copy() : AdjustImage(picture, value, ContrastAdjustment);
}

QImage AdjustGamma(const QImage& picture, int value)
{
    return value == 100 ? picture.copy() : AdjustImage(picture, value, GammaAdjustment);
}

QImage AdjustImage(const QImage& picture, int value, int kind)
{
    QImage copy = picture.copy();
    if (copy.isNull())
        return copy;

    // Indexed pixels stay as they are; only their colours change, and each entry becomes opaque.
    if (!copy.colorTable().isEmpty()) {
        QVector<QRgb> table = copy.colorTable();
        for (QRgb& entry : table)
            entry = qRgba(MapChannel(qRed(entry), value, kind), MapChannel(qGreen(entry), value, kind),
                          MapChannel(qBlue(entry), value, kind), 255);
        copy.setColorTable(table);
        return copy;
    }

    // The QRgb access below needs 32-bit pixels in this layout.
    if (copy.format() != QImage::Format_ARGB32)
        copy = copy.convertToFormat(QImage::Format_ARGB32);
    uint8_t lookup[256];
    for (int x = 0; x < 256; ++x)
        lookup[x] = static_cast<uint8_t>(MapChannel(x, value, kind));

    // Alpha is left alone: mapping it through the table would make an opaque picture
    // translucent whenever brightness or contrast is lowered.
    for (int y = 0; y < copy.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(lookup[qRed(p)], lookup[qGreen(p)], lookup[qBlue(p)], qAlpha(p));
        }
    }
    return copy;
}

QImage AdjustPicture(const QImage& picture, int brightness, int contrast, int gamma)
{
    // Order matters because each step clamps: with brightness 50 and contrast 50, 200 becomes 255
    // and then 191; contrast first would give 163 and then 255.
    return AdjustGamma(AdjustContrast(AdjustBrightness(picture, brightness), contrast), gamma);
}

QImage RotateAndMirrorPicture(const QImage& picture, int angle, bool horizontal, bool vertical)
{
    QImage result = (horizontal || vertical) ? picture.mirrored(horizontal, vertical) : picture;
    // Whole turns such as 360 or -720 skip the resampling.
    if (angle % 360 != 0)
        result = result.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    return result;
}

} // namespace Images
} // namespace Mivo
