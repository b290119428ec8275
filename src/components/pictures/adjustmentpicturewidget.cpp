/*
 * Previews brightness, contrast and gamma changes on a picture. SetImage keeps the picture as
 * source, and each slider movement recomputes adjusted from that source and hands the preview a
 * copy. The owner reads the slider values through the getters.
 */
#include "components/pictures/adjustmentpicturewidget.h"

#include "components/pictures/scaledviewpicturewidget.h"
#include "images/pictureadjustments.h"

#include <QLabel>
#include <QSlider>

namespace Mivo {
namespace Components {

namespace {

QSlider* AdjustmentPictureWidgetMakeSlider(QWidget* parent, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The range comes first because a slider clamps its value: under Qt's default maximum of 99, a
    // start value of 100 would become 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

} // namespace

AdjustmentPictureWidget::AdjustmentPictureWidget(QWidget* parent) : QWidget(parent)
{
    contrastLabel = new QLabel(tr("Contrast"), this);
    brightnessLabel = new QLabel(tr("Brightness"), this);
    gammaLabel = new QLabel(tr("Gamma"), this);
    contrastSlider = AdjustmentPictureWidgetMakeSlider(this, 0, 260, 100);
    brightnessSlider = AdjustmentPictureWidgetMakeSlider(this, -75, 75, 0);
    gammaSlider = AdjustmentPictureWidgetMakeSlider(this, 0, 260, 100);
    preview = new ScaledViewPictureWidget(this);
    // Connected only now, since the slot reads all three sliders and the preview, and the start
    // values should not trigger it.
    for (QSlider* slider : {contrastSlider, brightnessSlider, gammaSlider})
        connect(slider, &QSlider::valueChanged, this, &AdjustmentPictureWidget::ValueSliderChanged);

    // Fixed positions from the size the parent has now; later resizes leave them alone.
    if (parent)
        resize(parent->width(), parent->height());
    const int w = width();
    const int h = height();
    // For a parent of 800 x 600 the preview gets 800 x 400, the rows start at y 420, 450 and 480,
    // and the sliders are 660 wide from x 105.
    preview->setGeometry(0, 0, w, h - 200);
    contrastLabel->setGeometry(0, h - 180, 100, 30);
    contrastSlider->setGeometry(105, h - 180, w - 140, 30);
    brightnessLabel->setGeometry(0, h - 150, 100, 30);
    brightnessSlider->setGeometry(105, h - 150, w - 140, 30);
    gammaLabel->setGeometry(0, h - 120, 100, 30);
    gammaSlider->setGeometry(105, h - 120, w - 140, 30);

    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
}

void AdjustmentPictureWidget::SetImage(const QImage& picture)
{
    source = picture;
    adjusted = picture;
    preview->SetImage(adjusted.copy());
}

int AdjustmentPictureWidget::GetBrightness() const
{
    return brightnessSlider ? brightnessSlider->value() : 0;
}

int AdjustmentPictureWidget::GetContrast() const
{
    return contrastSlider ? contrastSlider->value() : 100;
}

int AdjustmentPictureWidget::GetGamma() const
{
    return gammaSlider ? gammaSlider->value() : 100;
}

void AdjustmentPictureWidget::ValueSliderChanged(int)
{
    // Starts from source each time so that changes don't add up: brightness 20 followed by 30
    // gives 30, not 50. Code that applies the values elsewhere must keep this order of steps to
    // match the preview.
    adjusted = Images::AdjustBrightness(source, brightnessSlider->value());
    adjusted = Images::AdjustContrast(adjusted, contrastSlider->value());
    adjusted = Images::AdjustGamma(adjusted, gammaSlider->value());
    preview->SetImage(adjusted.copy());
    preview->update();
    preview->repaint();
}

} // namespace Components
} // namespace Mivo
