/*
 * Shows a picture either fitted to a reference widget or at its own size, and lets the user pick
 * two points on it to set its scale. The source image keeps the full pixels and the shown image is
 * derived from it, so each fit or calibration starts from the source again. Mouse presses collect
 * the points and signal when both are there; Calibrate then uses them up. Painting draws the shown
 * image first, then the labels and the points over it.
 */
#include "components/pictures/picturewidget.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {
// Limit for each side of a calibrated picture, in pixels.
constexpr int kMaximumSide = 20000;
}

PictureWidget::PictureWidget(QWidget* referenceWidget_) : QWidget(referenceWidget_), referenceWidget(referenceWidget_)
{
}

// The reference widget must not be null; both callers check it. A 1000 x 500 picture in an 800 x
// 600 reference is shown at 800 x 400.
void PictureWidget::FitToReference()
{
    setMinimumSize(referenceWidget->size());
    setMaximumSize(referenceWidget->size());
    // Qt applies the size limits to the widget at once; scale to the size they leave.
    if (!sourceImage.isNull())
        shownImage = sourceImage.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    else
        shownImage = QImage();
}

void PictureWidget::SetImage(const QImage& image)
{
    sourceImage = image;
    // In fit mode without a reference only the source is replaced, and the shown image stays as it
    // was.
    if (fitToReference) {
        if (referenceWidget)
            FitToReference();
        return;
    }
    shownImage = sourceImage;
    setMinimumSize(sourceImage.size());
    setMaximumSize(sourceImage.size());
}

void PictureWidget::SetShowOrientationLabels(bool value)
{
    orientationLabels = value;
    update();
}

// Resamples the picture so that the distance between the two points becomes four pixels per unit
// of length. With points 100 pixels apart and a length of 50 the factor is 4 * 50 / 100 = 2, so a
// shown 600 x 400 picture becomes 1200 x 800. Every early return leaves the picture and the points
// unchanged.
void PictureWidget::Calibrate(unsigned length)
{
    if (pointCount != 2 || shownImage.isNull() || shownImage.width() <= 0)
        return;
    const float dx = static_cast<float>(secondPoint.x() - firstPoint.x());
    const float dy = static_cast<float>(secondPoint.y() - firstPoint.y());
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // Two points under a pixel apart give no usable scale (and a division by zero).
    if (d < 1.0)
        return;
    // The points lie on the shown picture, so the factor applies to the shown size; the
    // pixels are always taken from the untouched source, so a second calibration on the
    // resampled picture neither rescales from the wrong size nor blurs twice.
    const float r = static_cast<float>(4.0 * static_cast<double>(length) / d);
    const int w = static_cast<int>(static_cast<float>(shownImage.width()) * r);
    const int h = static_cast<int>(static_cast<float>(shownImage.height()) * r);
    // Points picked a pixel apart with a long length would ask for a picture of gigabytes.
    if (w <= 0 || h <= 0 || w > kMaximumSide || h > kMaximumSide)
        return;
    QImage scaled = sourceImage.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (scaled.isNull())
        return;
    shownImage = scaled;
    setMinimumSize(shownImage.size());
    setMaximumSize(shownImage.size());
    // The points were measured on the old size and mean nothing on the new one.
    pointCount = 0;
    repaint();
}

void PictureWidget::MirrorHorizontally()
{
    // Both images are flipped, because a later fit or calibration rebuilds the shown one from the
    // source and would otherwise undo the mirroring.
    shownImage = shownImage.mirrored(true, false);
    sourceImage = sourceImage.mirrored(true, false);
    repaint();
}

void PictureWidget::MirrorVertically()
{
    shownImage = shownImage.mirrored(false, true);
    sourceImage = sourceImage.mirrored(false, true);
    repaint();
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (calibrationMode) {
        // A third press starts a new pair: the old points are reported as cleared, and this press
        // becomes the first point.
        if (pointCount == 2) {
            emit CalibratePointsCleared();
            pointCount = 0;
        }
        (pointCount == 0 ? firstPoint : secondPoint) = event->pos();
        // Counted before the signal, since a directly connected slot may call Calibrate, which
        // accepts exactly two points. The repaint comes last and so shows whatever the slot
        // changed.
        ++pointCount;
        if (pointCount == 2)
            emit CalibratePointsReady();
        repaint();
    } else {
        emit Clicked();
    }
    event->accept();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width();
    const int H = height();
    // The fitted picture is centred: 800 x 400 in an 800 x 600 widget starts at y = 100. Otherwise
    // it starts at the origin, so mouse positions are also picture positions.
    if (fitToReference)
        painter.drawImage(static_cast<int>((W - shownImage.width()) * 0.5),
                          static_cast<int>((H - shownImage.height()) * 0.5), shownImage);
    else
        painter.drawImage(0, 0, shownImage);

    if (orientationLabels) {
        painter.setPen(QColor(0, 255, 0));
        QFont font(painter.font().family(), 10, QFont::Bold);
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        const auto drawAt = [&](const QString& text, int x, int y) { painter.drawText(x, y, text); };
        const QString head = tr("Head");
        const QString feet = tr("Feet");
        const QString posterior = tr("Posterior");
        const QString anterior = tr("Anterior");
        QRect b = metrics.boundingRect(head);
        // drawText takes the baseline, so the text height as y keeps the top label inside the
        // widget.
        drawAt(head, (W - b.width()) / 2, b.height());
        b = metrics.boundingRect(feet);
        drawAt(feet, (W - b.width()) / 2, H);
        b = metrics.boundingRect(posterior);
        drawAt(posterior, 0, (H - b.height()) / 2);
        b = metrics.boundingRect(anterior);
        drawAt(anterior, W - b.width(), (H - b.height()) / 2);
    }

    if (pointCount > 0) {
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        const auto cross = [&painter](const QPoint& p) {
            painter.drawLine(p.x() - 5, p.y(), p.x() + 5, p.y());
            painter.drawLine(p.x(), p.y() - 5, p.x(), p.y() + 5);
        };
        cross(firstPoint);
        if (pointCount == 2) {
            cross(secondPoint);
            painter.drawLine(firstPoint, secondPoint);
        }
    }
}

void PictureWidget::showEvent(QShowEvent* event)
{
    // The reference may have been resized since the image was set, so the fit is repeated on each
    // show.
    if (fitToReference && referenceWidget)
        FitToReference();
    QWidget::showEvent(event);
}

} // namespace Components
} // namespace Mivo
