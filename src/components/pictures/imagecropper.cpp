/*
 * Lets the user move and resize a cropping rectangle that is kept in widget coordinates, and
 * converts it to picture pixels when croppedImage is called. A move without a pressed button finds
 * the zone under the pointer; a press stores the start position and the rectangle, and further
 * moves compute a new rectangle from these two. paintEvent centres the scaled picture in the
 * widget, and croppedImage has to use the same placement to cut out what the user sees. The state
 * sits in Private, owned by the widget.
 */
#include "components/pictures/imagecropper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

struct ImageCropper::Private
{
    QPixmap image;
    // Null until the first paint or setCroppingRect gives it a size.
    QRectF croppingRect;
    // The rectangle at the moment of the press; a drag adds its whole movement to this one.
    QRectF lastStaticCroppingRect;
    // Updated only while no drag runs, so a drag keeps the zone it began in even when the pointer
    // leaves it.
    CursorPosition cursorPosition = Undefined;
    bool isMousePressed = false;
    bool isProportionFixed = false;
    QPointF startMousePos;
    QSizeF proportion{1.0, 1.0};
    // The width holds width over height and the height holds height over width, to turn a change
    // of one side into that of the other: a proportion of 4 to 3 gives about 1.333 and 0.75.
    QSizeF deltas{1.0, 1.0};
    QColor backgroundColor = Qt::black;
    QColor croppingRectBorderColor = Qt::white;
    // The picture as last scaled for painting; a drag repaints many times over the same
    // picture and size, and scaling a photo of many megapixels each time makes it stutter.
    QPixmap scaledImage;
    // The cacheKey of the picture scaledImage was made from; a picture with other contents has
    // another key.
    qint64 scaledImageKey = 0;
    QSize scaledForSize;
};

namespace {

const int kHandleSize = 6;
const qreal kNearDistance = 10;

// Where the scaled picture sits in a widget of the given size: centred horizontally when it
// fills the height, otherwise centred vertically.
QSize ImageCropperScaledSize(const QPixmap& image, const QSize& widgetSize)
{
    return image.size().scaled(widgetSize, Qt::KeepAspectRatio);
}

// Both ends are open: for an edge at 100, the values 91 to 109 are near.
bool ImageCropperIsNear(int edge, int p)
{
    return edge - kNearDistance < p && p < edge + kNearDistance;
}

} // namespace

ImageCropper::ImageCropper(QWidget* parent) : QWidget(parent), d(new Private)
{
    setMinimumSize(300, 300);
    // Without tracking, moves with no button held would not arrive and the zone to drag would stay
    // unknown.
    setMouseTracking(true);
}

ImageCropper::~ImageCropper()
{
    delete d;
}

QRectF ImageCropper::croppingRect() const
{
    return d->croppingRect;
}

void ImageCropper::setCroppingRect(const QRectF& rect)
{
    d->croppingRect = rect;
    update();
}

ImageCropper::CursorPosition ImageCropper::cursorPosition() const
{
    return d->cursorPosition;
}

void ImageCropper::setImage(const QPixmap& image)
{
    d->image = image;
    update();
}

void ImageCropper::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
    update();
}

void ImageCropper::setCroppingRectBorderColor(const QColor& color)
{
    d->croppingRectBorderColor = color;
    update();
}

// Both sides have to be nonzero, as each divides the other. The proportion is stored even while it
// is not fixed and takes effect once setProportionFixed turns it on.
void ImageCropper::setProportion(const QSizeF& proportion)
{
    if (d->proportion != proportion) {
        d->proportion = proportion;
        d->deltas.setHeight(static_cast<float>(proportion.height() / proportion.width()));
        d->deltas.setWidth(static_cast<float>(proportion.width() / proportion.height()));
    }

    if (d->isProportionFixed) {
        const float croppingRatio = static_cast<float>(d->croppingRect.width() / d->croppingRect.height());
        const float proportionRatio = static_cast<float>(proportion.width() / proportion.height());
        if (croppingRatio != proportionRatio) {
            // The shorter side stays and the other follows: with 4 to 3, a rectangle of 200 x 100
            // becomes about 133 x 100 and one of 100 x 200 becomes 100 x 75.
            if (d->croppingRect.width() < d->croppingRect.height())
                d->croppingRect.setHeight(d->croppingRect.width() * d->deltas.height());
            else
                d->croppingRect.setWidth(d->croppingRect.height() * d->deltas.width());
            update();
        }
    }
}

void ImageCropper::setProportionFixed(bool fixed)
{
    if (d->isProportionFixed == fixed)
        return;
    d->isProportionFixed = fixed;
    // Passing the stored proportion leaves the factors as they are; the call is made to refit the
    // rectangle, which happens only if fixed is now true.
    setProportion(d->proportion);
}

QPixmap ImageCropper::croppedImage()
{
    const QSize scaled = ImageCropperScaledSize(d->image, size());
    // A very thin picture can scale to a side of zero, which the factors below would divide by.
    if (scaled.isEmpty())
        return QPixmap();
    float left = 0;
    float top = 0;
    if (scaled.height() == height())
        left = static_cast<float>(width() - scaled.width()) * 0.5f;
    else
        top = static_cast<float>(height() - scaled.height()) * 0.5f;
    // A picture of 2000 x 1000 in a widget of 800 x 600 is shown as 800 x 400 with top at 100, so
    // both factors are 2.5. A rectangle at (100, 150) of 200 x 100 then cuts out (250, 125) with
    // 500 x 250 pixels.
    const float xScale = static_cast<float>(d->image.width()) / scaled.width();
    const float yScale = static_cast<float>(d->image.height()) / scaled.height();
    const QRectF source((d->croppingRect.left() - left) * xScale, (d->croppingRect.top() - top) * yScale,
                        d->croppingRect.width() * xScale, d->croppingRect.height() * yScale);
    return d->image.copy(source.toRect());
}

void ImageCropper::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);

    painter.fillRect(rect(), d->backgroundColor);
    if (!d->image.isNull()) {
        if (d->scaledImage.isNull() || d->scaledImageKey != d->image.cacheKey() ||
            d->scaledForSize != size()) {
            d->scaledImage = d->image.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
            d->scaledImageKey = d->image.cacheKey();
            d->scaledForSize = size();
        }
        const QPixmap& scaled = d->scaledImage;
        QPoint offset;
        if (scaled.height() == height())
            offset.setX((width() - scaled.width()) / 2);
        else
            offset.setY((height() - scaled.height()) / 2);
        painter.drawPixmap(offset, scaled);
    }

    // The default waits for a paint because the constructor doesn't know the final widget size. At
    // 800 x 600 the square starts at (325, 225).
    if (d->croppingRect.isNull()) {
        const int side = 150;
        d->croppingRect.setSize(QSizeF(side, side));
        d->croppingRect.moveTo(static_cast<float>((width() - side) * 0.5),
                               static_cast<float>((height() - side) * 0.5));
    }

    QPainterPath surround;
    surround.addRect(d->croppingRect);
    surround.addRect(rect());
    // The rectangle lies inside both shapes, so the odd-even rule leaves it clear and darkens what
    // surrounds it.
    surround.setFillRule(Qt::OddEvenFill);
    painter.setBrush(QBrush(QColor(0, 0, 0, 120)));
    painter.setPen(Qt::transparent);
    painter.drawPath(surround);

    painter.setPen(d->croppingRectBorderColor);
    painter.setBrush(Qt::transparent);
    painter.drawRect(d->croppingRect);

    painter.setBrush(QBrush(d->croppingRectBorderColor));
    const QRectF& r = d->croppingRect;
    // The offsets shift each handle by about half its size, so that it sits over its edge or
    // centre line.
    const qreal xs[3] = {r.left() - 2, r.center().x() - 3, r.right() - 2};
    const qreal ys[3] = {r.top() - 2, r.center().y() - 3, r.bottom() - 2};
    for (qreal x : xs)
        for (qreal y : ys)
            painter.drawRect(static_cast<int>(x), static_cast<int>(y), kHandleSize, kHandleSize);

    QPen dashes(d->croppingRectBorderColor);
    dashes.setStyle(Qt::DashLine);
    painter.setPen(dashes);
    const int cx = static_cast<int>(r.center().x());
    const int cy = static_cast<int>(r.center().y());
    painter.drawLine(cx, static_cast<int>(r.top()), cx, static_cast<int>(r.bottom()));
    painter.drawLine(static_cast<int>(r.left()), cy, static_cast<int>(r.right()), cy);
}

void ImageCropper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->isMousePressed = true;
        d->startMousePos = event->localPos();
        d->lastStaticCroppingRect = d->croppingRect;
    }
    updateCursorIcon(event->localPos());
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF mousePos = event->localPos();
    if (!d->isMousePressed) {
        d->cursorPosition = cursorPositionAt(d->croppingRect, mousePos);
        updateCursorIcon(mousePos);
        return;
    }
    if (d->cursorPosition == Undefined)
        return;

    // Measured from the press and not from the last move, so errors don't add up, and after a
    // refused position the edge meets the pointer again as soon as it returns.
    const QPointF delta = mousePos - d->startMousePos;
    if (d->cursorPosition == Middle) {
        d->croppingRect.moveTo(d->lastStaticCroppingRect.topLeft() + delta);
    } else {
        const QRectF next = calculateGeometry(d->lastStaticCroppingRect, d->cursorPosition, delta);
        if (!next.isNull())
            d->croppingRect = next;
    }
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent* event)
{
    d->isMousePressed = false;
    updateCursorIcon(event->localPos());
}

// Zones lie inside the rectangle, near its edges. Corners are tested first because a corner is
// also near two edges. In a square from (100, 100) to (250, 250), the point (105, 108) is TopLeft,
// (105, 180) is Left and (180, 180) is Middle.
ImageCropper::CursorPosition ImageCropper::cursorPositionAt(const QRectF& rect, const QPointF& point) const
{
    if (!rect.contains(point))
        return Undefined;
    const int x = static_cast<int>(point.x());
    const int y = static_cast<int>(point.y());
    const bool top = ImageCropperIsNear(static_cast<int>(rect.top()), y);
    const bool bottom = ImageCropperIsNear(static_cast<int>(rect.bottom()), y);
    const bool left = ImageCropperIsNear(static_cast<int>(rect.left()), x);
    const bool right = ImageCropperIsNear(static_cast<int>(rect.right()), x);
    if (top && left)
        return TopLeft;
    if (bottom && left)
        return BottomLeft;
    if (top && right)
        return TopRight;
    if (bottom && right)
        return BottomRight;
    if (left)
        return Left;
    if (right)
        return Right;
    if (top)
        return Top;
    if (bottom)
        return Bottom;
    return Middle;
}

// Tests the current rectangle afresh instead of reading cursorPosition, so a press or release
// inside switches between closed and open hand at once.
void ImageCropper::updateCursorIcon(const QPointF& point)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (cursorPositionAt(d->croppingRect, point)) {
    case Middle:
        shape = d->isMousePressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
        break;
    case Top:
    case Bottom:
        shape = Qt::SizeVerCursor;
        break;
    case Left:
    case Right:
        shape = Qt::SizeHorCursor;
        break;
    case TopLeft:
    case BottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case TopRight:
    case BottomLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    case Undefined:
        break;
    }
    setCursor(shape);
}

// A width or height of zero is refused too: moving the left edge of a rectangle from 100 to 250 by
// 150 gives a null result.
QRectF ImageCropper::calculateGeometry(const QRectF& base, CursorPosition position,
                                       const QPointF& delta) const
{
    QRectF result = d->isProportionFixed ? calculateGeometryWithFixedProportions(base, position, delta)
                                         : calculateGeometryWithCustomProportions(base, position, delta);
    // A drag that would turn the rectangle inside out is ignored by the caller.
    if (result.left() >= result.right() || result.top() >= result.bottom())
        result = QRectF();
    return result;
}

// The edge setters of QRectF leave the opposite edge in place, so a side that position doesn't
// name stays where base has it.
QRectF ImageCropper::calculateGeometryWithCustomProportions(const QRectF& base, CursorPosition position,
                                                            const QPointF& delta) const
{
    QRectF r = base;
    const qreal dx = delta.x();
    const qreal dy = delta.y();
    switch (position) {
    case Top:
        r.setTop(base.top() + dy);
        break;
    case Bottom:
        r.setBottom(base.bottom() + dy);
        break;
    case Left:
        r.setLeft(base.left() + dx);
        break;
    case Right:
        r.setRight(base.right() + dx);
        break;
    case TopLeft:
        r.setTop(base.top() + dy);
        r.setLeft(base.left() + dx);
        break;
    case TopRight:
        r.setTop(base.top() + dy);
        r.setRight(base.right() + dx);
        break;
    case BottomLeft:
        r.setBottom(base.bottom() + dy);
        r.setLeft(base.left() + dx);
        break;
    case BottomRight:
        r.setBottom(base.bottom() + dy);
        r.setRight(base.right() + dx);
        break;
    default:
        break;
    }
    return r;
}

// Each change of one side is matched by a change of the other through W or H, which keeps the
// proportion only if base already has it; setProportion sees to that while the proportion is
// fixed.
QRectF ImageCropper::calculateGeometryWithFixedProportions(const QRectF& base, CursorPosition position,
                                                           const QPointF& delta) const
{
    QRectF r = base;
    const qreal dx = delta.x();
    const qreal dy = delta.y();
    const qreal W = d->deltas.width();
    const qreal H = d->deltas.height();
    switch (position) {
    // With H at 0.75, dx of -20 widens by 20 and raises the top by 15; the bottom right corner
    // stays.
    case Left:
        r.setTop(base.top() + dx * H);
        r.setLeft(base.left() + dx);
        break;
    case Right:
        r.setTop(base.top() - dx * H);
        r.setRight(base.right() + dx);
        break;
    case Top:
        r.setTop(base.top() + dy);
        r.setRight(base.right() - dy * W);
        break;
    case Bottom:
        r.setBottom(base.bottom() + dy);
        r.setRight(base.right() + dy * W);
        break;
    // The corner cases follow the movement that gives the larger rectangle. With H at 0.75, dx -40
    // and dy -10, dx * H is -30 and dy is greater, so the left edge moves by -40 and the top by
    // -30. With dy -50 the height leads, and the left edge moves by about -66.7.
    case TopLeft:
        if (dy > dx * H) {
            r.setTop(base.top() + dx * H);
            r.setLeft(base.left() + dx);
        } else {
            r.setTop(base.top() + dy);
            r.setLeft(base.left() + dy * W);
        }
        break;
    case TopRight:
        if (dy > -dx * H) {
            r.setTop(base.top() - dx * H);
            r.setRight(base.right() + dx);
        } else {
            r.setTop(base.top() + dy);
            r.setRight(base.right() - dy * W);
        }
        break;
    case BottomLeft:
        if (-dy > dx * H) {
            r.setBottom(base.bottom() - dx * H);
            r.setLeft(base.left() + dx);
        } else {
            r.setBottom(base.bottom() + dy);
            r.setLeft(base.left() - dy * W);
        }
        break;
    case BottomRight:
        if (dx * H > dy) {
            r.setBottom(base.bottom() + dx * H);
            r.setRight(base.right() + dx);
        } else {
            r.setBottom(base.bottom() + dy);
            r.setRight(base.right() + dy * W);
        }
        break;
    default:
        break;
    }
    return r;
}
