#pragma once
// Brightness, contrast and gamma of a picture. Each function returns an adjusted copy and
// never changes its input; callers apply them in the order brightness, contrast, gamma.
#include <QImage>

namespace Mivo {
namespace Images {

enum AdjustmentKind
{
    BrightnessAdjustment = 0,
    ContrastAdjustment = 1,
    GammaAdjustment = 2
};

// value in -75..75, neutral 0 (a plain copy).
QImage AdjustBrightness(const QImage& picture, int value);
// value in percent, neutral 100 (a plain copy).
QImage AdjustContrast(const QImage& picture, int value);
// value in percent, neutral 100 (a plain copy); 0 maps everything below 255 to 0.
QImage AdjustGamma(const QImage& picture, int value);
QImage AdjustImage(const QImage& picture, int value, int kind);
// The three in their order: brightness, then contrast, then gamma.
QImage AdjustPicture(const QImage& picture, int brightness, int contrast, int gamma);

// Mirrors first (left-right, top-bottom as asked), then turns by the angle in degrees
// (positive turns clockwise on screen) with smooth transformation. Quarter turns and
// mirrors move pixels exactly.
QImage RotateAndMirrorPicture(const QImage& picture, int angle, bool horizontal, bool vertical);

} // namespace Images
} // namespace Mivo
