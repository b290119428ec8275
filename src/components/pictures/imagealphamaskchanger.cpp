/*
 * Keeps the mask polygon in picture pixels and derives from it both the zoomed image and the
 * polygon seen on screen. Mouse positions pass through ToPicture before they are stored, and after
 * a change UpdateDisplayPolygon rebuilds displayPolygon, which paintEvent draws. The widget is
 * fixed to the size of the zoomed image, so a surrounding scroll area can scroll it.
 * SetImageAndPoints supplies the picture; until then the conversions return their input unchanged.
 */
#include "components/pictures/imagealphamaskchanger.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// The zoom stays within these bounds, so that the wheel can always bring it back.
constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 3.1;
// A press within this many display pixels of a point grabs it.
constexpr double kImageAlphaMaskChangerGrabDistance = 9.0;
// A right click whose detour over an edge is at most this many picture pixels lies on it.
constexpr double kEdgeTolerance = 4.0;

} // namespace

// The cast gives null for a parent that is no QScrollArea, and panning then moves nothing. The
// pointer is taken here because QScrollArea::setWidget later reparents the widget to the viewport.
ImageAlphaMaskChanger::ImageAlphaMaskChanger(QWidget* parent)
    : QWidget(parent), scrollArea(qobject_cast<QScrollArea*>(parent))
{
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
}

ImageAlphaMaskChanger::~ImageAlphaMaskChanger() = default;

// The caller's picture has to outlive its use here, unless the copy with an alpha channel takes
// its place. A drag in progress loses its point.
void ImageAlphaMaskChanger::SetImageAndPoints(QImage* image, QVector<QPointF> newPoints)
{
    picture = image;
    if (picture && !picture->hasAlphaChannel()) {
        ownCopy = picture->convertToFormat(QImage::Format_ARGB32);
        picture = &ownCopy;
    }
    if (picture) {
        setFixedSize(picture->size());
        displayImage = *picture;
    }
    points = std::move(newPoints);
    draggedPoint = -1;
    if (!points.isEmpty())
        UpdateDisplayPolygon(false);
    update();
}

// One ratio serves both axes because scaling keeps the aspect ratio: with a picture 400 wide shown
// 600 wide, (100, 50) becomes (150, 75).
QPointF ImageAlphaMaskChanger::ToDisplay(const QPointF& p) const
{
    if (!picture || picture->width() <= 0)
        return p;
    return p * double(displayImage.width()) / double(picture->width());
}

QPointF ImageAlphaMaskChanger::ToPicture(const QPointF& q) const
{
    if (!picture || displayImage.width() <= 0)
        return q;
    return q * double(picture->width()) / double(displayImage.width());
}

// Zero while the widget has the display image's size, which is why mouse positions are converted
// without subtracting it.
QPoint ImageAlphaMaskChanger::ImageOrigin() const
{
    return QPoint(width() / 2 - displayImage.width() / 2, height() / 2 - displayImage.height() / 2);
}

void ImageAlphaMaskChanger::UpdateDisplayPolygon(bool unscaled)
{
    displayPolygon.clear();
    for (const QPointF& p : points)
        displayPolygon << (unscaled ? p : ToDisplay(p));
}

void ImageAlphaMaskChanger::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->localPos();
    if (event->button() == Qt::MiddleButton) {
        panning = true;
        lastPanPosition = event->screenPos();
    } else if (event->button() == Qt::LeftButton) {
        for (int i = 0; i < points.size(); ++i) {
            // Measured on screen, so the reach stays the same at any zoom; of overlapping points
            // the lowest index wins.
            if (QLineF(ToDisplay(points[i]), position).length() < kImageAlphaMaskChangerGrabDistance) {
                draggedPoint = i;
                dragging = true;
                break;
            }
        }
    } else if (event->button() == Qt::RightButton) {
        const QPointF p = ToPicture(position);
        const int n = points.size();
        int insertAt = n;
        for (int i = 0; i < n; ++i) {
            const QPointF a = points[i];
            const QPointF b = points[(i + 1) % n];
            // The detour over p is compared with the edge itself. For an edge from (0, 0) to (100,
            // 0), p at (50, 10) gives about 102, within 104, and goes between a and b; (50, 20)
            // gives about 107.7 and is appended unless a later edge takes it.
            if (QLineF(a, p).length() + QLineF(p, b).length() <= QLineF(a, b).length() + kEdgeTolerance) {
                insertAt = i + 1;
                break;
            }
        }
        points.insert(insertAt, p);
        UpdateDisplayPolygon(false);
        update();
    }
}

void ImageAlphaMaskChanger::mouseMoveEvent(QMouseEvent* event)
{
    if (panning) {
        // Screen coordinates, because scrolling moves the widget under the pointer and would
        // distort local positions.
        const QPointF now = event->screenPos();
        const QPointF delta = now - lastPanPosition;
        lastPanPosition = now;
        if (scrollArea) {
            QScrollBar* horizontal = scrollArea->horizontalScrollBar();
            QScrollBar* vertical = scrollArea->verticalScrollBar();
            horizontal->setValue(int(horizontal->value() - delta.x()));
            vertical->setValue(int(vertical->value() - delta.y()));
        }
    }
    if (dragging && draggedPoint >= 0 && draggedPoint < points.size()) {
        points[draggedPoint] = ToPicture(event->localPos());
        UpdateDisplayPolygon(false);
        update();
    }
}

void ImageAlphaMaskChanger::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        panning = false;
    else if (event->button() == Qt::LeftButton) {
        dragging = false;
        draggedPoint = -1;
    }
}

// Replaces QWidget's handling, which hands a double click to mousePressEvent, so the second press
// places no further point.
void ImageAlphaMaskChanger::mouseDoubleClickEvent(QMouseEvent*) {}

void ImageAlphaMaskChanger::wheelEvent(QWheelEvent* event)
{
    const double step = event->angleDelta().y() > 0 ? 0.1 : -0.1;
    zoom = std::max(kSmallestZoom, std::min(kLargestZoom, zoom + step));
    if (!picture)
        return;
    // Scales the original picture rather than the last display image, so zooming out and in again
    // loses no detail.
    const int w = int(std::floor(picture->width() * zoom + 0.5));
    const int h = int(std::floor(picture->height() * zoom + 0.5));
    displayImage =
        picture->scaled(std::max(1, w), std::max(1, h), Qt::KeepAspectRatio, Qt::FastTransformation);
    UpdateDisplayPolygon(false);
    setFixedSize(displayImage.size());
    update();
}

void ImageAlphaMaskChanger::DrawCheckerboard(QPainter* painter)
{
    const int cell = std::max(1, int(zoom * 10.0));
    // The added half makes the count cover a remainder: with cells of 10, a height of 95 gives 10
    // rows and 100 gives 11, the last one clipped.
    const long rows = std::lround(float(height()) / float(cell) + 0.5f);
    const long columns = std::lround(float(width()) / float(cell) + 0.5f);
    painter->setPen(Qt::NoPen);
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < columns; ++c)
            painter->fillRect(int(c) * cell, int(r) * cell, cell, cell,
                              (r + c) % 2 == 0 ? QColor(Qt::gray) : QColor(Qt::lightGray));
}

void ImageAlphaMaskChanger::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    DrawCheckerboard(&painter);
    if (displayImage.isNull())
        return;
    QPixmap overlay(displayImage.size());
    overlay.fill(Qt::transparent);
    {
        // The inner block ends this painter before the overlay itself is drawn onto the widget.
        QPainter overlayPainter(&overlay);
        overlayPainter.setBrush(QColor(50, 50, 255, 150));
        overlayPainter.drawPolygon(displayPolygon);
        overlayPainter.setBrush(Qt::green);
        for (const QPointF& p : displayPolygon)
            overlayPainter.drawEllipse(p, 5.0, 5.0);
    }
    const QPoint origin = ImageOrigin();
    painter.drawImage(origin, displayImage);
    painter.drawPixmap(origin, overlay);
}

void ImageAlphaMaskChanger::resetPoints()
{
    displayPolygon.clear();
    points.clear();
    draggedPoint = -1;
    dragging = false;
    update();
}

} // namespace Components
} // namespace Mivo
