#pragma once
// Contrast, brightness and gamma sliders over a preview of the adjusted picture. The widget
// never changes the picture it was given; its owner applies the slider values to the full
// picture after the user confirms.
#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;

namespace Mivo {
namespace Components {

class ScaledViewPictureWidget;

class AdjustmentPictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AdjustmentPictureWidget(QWidget* parent = nullptr);

    void SetImage(const QImage& picture);
    int GetBrightness() const;
    int GetContrast() const;
    int GetGamma() const;

    // The picture currently previewed (the source with the slider values applied).
    const QImage& GetAdjustedImage() const { return adjusted; }
    QSlider* GetContrastSlider() const { return contrastSlider; }
    QSlider* GetBrightnessSlider() const { return brightnessSlider; }
    QSlider* GetGammaSlider() const { return gammaSlider; }
    ScaledViewPictureWidget* GetPreview() const { return preview; }

public slots:
    void ValueSliderChanged(int);

private:
    QImage source;
    QImage adjusted;
    QLabel* contrastLabel = nullptr;
    QLabel* brightnessLabel = nullptr;
    QLabel* gammaLabel = nullptr;
    QSlider* contrastSlider = nullptr;
    QSlider* brightnessSlider = nullptr;
    QSlider* gammaSlider = nullptr;
    ScaledViewPictureWidget* preview = nullptr;
};

} // namespace Components
} // namespace Mivo
