/*
 * Turns and mirrors a picture and keeps the outcome in resultImage. The angle lives in the slider
 * and the mirroring in two flags; a button changes one or the other, and UpdatePreview then
 * renders the whole result anew from sourceImage. The turn buttons reach it indirectly, through
 * the slider's valueChanged signal, while the mirror buttons call it themselves.
 */
#include "components/pictures/rotatepicturewidget.h"

#include "components/pictures/scaledviewpicturewidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTransform>

#include <algorithm>

namespace Mivo {
namespace Components {

RotatePictureWidget::RotatePictureWidget(QWidget* host_) : QWidget(host_), host(host_)
{
    const QSize hostSize = host ? host->size() : QSize(800, 600);
    const int W = hostSize.width();
    const int H = hostSize.height();
    resize(W, H);
    const int half = static_cast<int>(W * 0.5 - 20);
    const int right = static_cast<int>(W * 0.5 - 5);
    // With the fallback size of 800 x 600 the preview gets 770 x 390 and ends above the first row
    // of controls at 400. A host lower than 210 would give a negative height, hence the floor at
    // zero.
    const QSize previewSize(std::max(W - 30, 0), std::max(H - 210, 0));

    preview = new ScaledViewPictureWidget(this, false, true);
    preview->setGeometry(0, 2, previewSize.width(), previewSize.height());
    preview->setMinimumSize(previewSize);
    preview->setMaximumSize(previewSize);
    title = new QLabel(tr("Rotate"), this);
    title->setGeometry(0, H - 200, 100, 30);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(-180, 180);
    slider->setValue(0);
    slider->setGeometry(105, H - 200, W - 130, 30);
    mirrorVerticalButton = new QPushButton(tr("Mirror verticaly"), this);
    mirrorVerticalButton->setGeometry(0, H - 165, half, 30);
    mirrorHorizontalButton = new QPushButton(tr("Mirror horizontaly"), this);
    mirrorHorizontalButton->setGeometry(right, H - 165, half, 30);
    rotateLeftButton = new QPushButton(tr("Rotate left"), this);
    rotateLeftButton->setGeometry(0, H - 130, half, 30);
    rotateRightButton = new QPushButton(tr("Rotate right"), this);
    rotateRightButton->setGeometry(right, H - 130, half, 30);

    connect(slider, &QSlider::valueChanged, this, &RotatePictureWidget::ValueSliderChanged);
    connect(rotateLeftButton, &QPushButton::clicked, this, &RotatePictureWidget::RotateLeft);
    connect(rotateRightButton, &QPushButton::clicked, this, &RotatePictureWidget::RotateRight);
    connect(mirrorVerticalButton, &QPushButton::clicked, this, &RotatePictureWidget::MirrorVerticalClicked);
    connect(mirrorHorizontalButton, &QPushButton::clicked, this, &RotatePictureWidget::MirrorHorizontalClicked);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_MouseTracking);
}

// The picture goes to the preview as it is; an angle or mirror flag set earlier comes into play at
// the next UpdatePreview.
void RotatePictureWidget::SetImage(const QImage& image)
{
    sourceImage = image;
    resultImage = image;
    preview->SetImage(image);
}

int RotatePictureWidget::GetAngle() const
{
    return slider->value();
}

void RotatePictureWidget::ValueSliderChanged(int)
{
    UpdatePreview();
}

void RotatePictureWidget::MirrorVerticalClicked()
{
    verticalMirror = !verticalMirror;
    UpdatePreview();
}

void RotatePictureWidget::MirrorHorizontalClicked()
{
    horizontalMirror = !horizontalMirror;
    UpdatePreview();
}

// The slider holds its value within -180 to 180 and signals only a real change: from -120 a left
// turn stops at -180, and another one redraws nothing.
void RotatePictureWidget::RotateLeft()
{
    slider->setValue(slider->value() - 90);
}

void RotatePictureWidget::RotateRight()
{
    slider->setValue(slider->value() + 90);
}

void RotatePictureWidget::UpdatePreview()
{
    QTransform rotation;
    rotation.rotate(slider->value(), Qt::ZAxis);
    // Always from the untouched source, so that turns and mirrors never pile up errors.
    resultImage = sourceImage.mirrored(horizontalMirror, verticalMirror);
    // Mirroring comes before turning; the other order gives a different picture at most angles.
    // The result takes the size of the turned outline, so 100 x 50 at 90 degrees becomes 50 x 100.
    resultImage = resultImage.transformed(rotation, Qt::SmoothTransformation);
    preview->SetImage(resultImage);
    preview->update();
    preview->repaint();
}

} // namespace Components
} // namespace Mivo
