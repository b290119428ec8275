/*
 * Paints a bar chart of intensity counts with a selected window over it, and turns mouse drags
 * into new window bounds. PositionOf and ValueAt convert between intensities and pixels; drawing
 * the window, hit testing and dragging rely on them, so an edge can be grabbed where it is drawn.
 * A press picks what to drag and stores the window as it was, moves work from that snapshot and
 * emit RangeChangedSignal when a bound changes, and the release ends the drag. SetData and
 * SetRange change the same bounds without a signal.
 */
#include "components/dicom/rangeselectwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Space left and right of the full range, so that an edge at either end stays grabbable.
const int kMargin = 5;
// How near (in pixels) the cursor must be to an edge to take it.
const int kGrip = 4;

// Crossed limits give low: Bounded(5, 50, -100) is 50, where the min and max alone would give
// -100.
int Bounded(int value, int low, int high)
{
    if (high < low)
        return low;
    return std::min(std::max(value, low), high);
}

} // namespace

RangeSelectWidget::RangeSelectWidget(QWidget* parent) : QWidget(parent)
{
    // Listeners may queue the signal; its argument type must be known for that.
    qRegisterMetaType<uint16_t>("uint16_t");
    // Without tracking, Qt sends moves only while a button is held, and the cursor shape would not
    // follow a hovering mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RangeSelectWidget::sizeHint() const
{
    return QSize(256, 64);
}

QSize RangeSelectWidget::minimumSizeHint() const
{
    return QSize(64, 32);
}

void RangeSelectWidget::SetData(const std::vector<uint32_t>& data, uint16_t start, uint16_t end, uint16_t low,
                                uint16_t high)
{
    // GetData hands out a reference to this vector, so a caller can pass it back to change the
    // bounds alone.
    if (&data != &distribution)
        distribution = data;
    rangeStart = start;
    rangeEnd = end;
    minimum = low;
    maximum = high;
    repaint();
}

// A window drag in progress keeps its own copy of the bounds, so its next move replaces what is
// set here.
void RangeSelectWidget::SetRange(uint16_t start, uint16_t end)
{
    rangeStart = start;
    rangeEnd = end;
    repaint();
}

// Maps linearly without clamping, so a value outside the full range lands beyond the margins. At
// width 256 the span is 245 pixels; with a range of 0 to 4095, value 2048 gives 5 + round(122.53)
// = 128.
int RangeSelectWidget::PositionOf(int value) const
{
    const int span = width() - 1 - 2 * kMargin;
    // An empty range would divide by zero, and a widget of 11 pixels or less has no span left
    // between the margins.
    if (maximum <= minimum || span <= 0)
        return kMargin;
    return kMargin + int(std::lround(double(value - minimum) * span / double(maximum - minimum)));
}

// Inverse of PositionOf up to rounding: in the same setting pixel 128 gives round(2055.86) = 2056,
// not 2048. The result is clamped, so a drag that leaves the widget stops at the minimum or
// maximum.
int RangeSelectWidget::ValueAt(int x) const
{
    const int span = width() - 1 - 2 * kMargin;
    if (maximum <= minimum || span <= 0)
        return minimum;
    const long value = minimum + std::lround(double(x - kMargin) * double(maximum - minimum) / span);
    return Bounded(int(value), minimum, maximum);
}

void RangeSelectWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, QColor(40, 40, 40));

    const int left = kMargin;
    const int right = width() - 1 - kMargin;
    const int bottom = height() - 1;
    const int top = kMargin;

    // The distribution over the full range, one bar per pixel column holding the largest
    // count that falls in it; logarithmic so that a dominant background leaves the rest visible.
    if (!distribution.empty() && right > left) {
        const uint32_t largest = *std::max_element(distribution.begin(), distribution.end());
        // The test avoids a division by zero when all counts are 0. At height 64 with a largest
        // count of 999 the scale is 58 / 6.91, so a count of 9 still gets a bar of 19 pixels.
        const double scale = largest > 0 ? (bottom - top) / std::log1p(double(largest)) : 0.0;
        const size_t n = distribution.size();
        const int columns = right - left + 1;
        painter.setPen(QColor(150, 150, 150));
        for (int c = 0; c < columns; ++c) {
            size_t first = size_t(double(c) * n / columns);
            // With fewer entries than columns a slice could be empty and leave a gap. For 100
            // entries over 246 columns, column 0 would cover 0 to 0 and is widened to 0 to 1.
            size_t last = std::max(first + 1, size_t(double(c + 1) * n / columns));
            last = std::min(last, n);
            uint32_t value = 0;
            for (size_t i = first; i < last; ++i)
                value = std::max(value, distribution[i]);
            const int bar = int(std::log1p(double(value)) * scale);
            if (bar > 0)
                painter.drawLine(left + c, bottom, left + c, bottom - bar);
        }
    }

    // The window, whichever way round its two ends are stored.
    const int a = PositionOf(rangeStart);
    const int b = PositionOf(rangeEnd);
    const int from = std::min(a, b);
    const int to = std::max(a, b);
    painter.fillRect(QRect(QPoint(from, 0), QPoint(to, bottom)), QColor(255, 170, 0, 70));
    painter.setPen(QPen(QColor(255, 170, 0), 2));
    painter.drawLine(a, 0, a, bottom);
    painter.drawLine(b, 0, b, bottom);
    for (int x : {a, b}) {
        QPainterPath grip;
        grip.moveTo(x - kGrip, 0);
        grip.lineTo(x + kGrip, 0);
        grip.lineTo(x, kGrip + 2);
        grip.closeSubpath();
        painter.fillPath(grip, QColor(255, 170, 0));
    }

    painter.setPen(QColor(230, 230, 230));
    painter.drawText(area.adjusted(kMargin + 2, 2, -kMargin - 2, -2), Qt::AlignTop | Qt::AlignLeft,
                     QString::number(rangeStart));
    painter.drawText(area.adjusted(kMargin + 2, 2, -kMargin - 2, -2), Qt::AlignTop | Qt::AlignRight,
                     QString::number(rangeEnd));
}

// Edges win over the window's body, so a very narrow window can still be resized. With both edges
// at pixel 100, pixels 96 to 99 take the start and 100 to 104 the end.
RangeSelectWidget::Drag RangeSelectWidget::HitTest(int x) const
{
    const int a = PositionOf(rangeStart);
    const int b = PositionOf(rangeEnd);
    const bool nearStart = std::abs(x - a) <= kGrip;
    const bool nearEnd = std::abs(x - b) <= kGrip;
    if (nearStart && nearEnd)
        // Both edges on one spot: the side the cursor is on tells which one to pull out.
        return x >= b ? Drag::End : Drag::Start;
    if (nearStart)
        return Drag::Start;
    if (nearEnd)
        return Drag::End;
    if (x > std::min(a, b) && x < std::max(a, b))
        return Drag::Window;
    return Drag::None;
}

void RangeSelectWidget::UpdateCursor(int x)
{
    // A running drag decides the shape by itself, so the cursor does not change when the mouse
    // strays from the edge.
    switch (drag != Drag::None ? drag : HitTest(x)) {
    case Drag::Start:
    case Drag::End:
        setCursor(Qt::SizeHorCursor);
        break;
    case Drag::Window:
        setCursor(Qt::OpenHandCursor);
        break;
    case Drag::None:
        unsetCursor();
        break;
    }
}

void RangeSelectWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || maximum <= minimum) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = event->pos().x();
    drag = HitTest(x);
    if (drag == Drag::None) {
        // A press beside the window takes its nearer edge there.
        const int value = ValueAt(x);
        // Distances are compared in intensities; a tie takes the start.
        drag = std::abs(value - int(rangeStart)) <= std::abs(value - int(rangeEnd)) ? Drag::Start : Drag::End;
    }
    // The snapshot has to be complete before the move below, which reads dragStart and dragEnd as
    // limits.
    dragOrigin = ValueAt(x);
    dragStart = rangeStart;
    dragEnd = rangeEnd;
    // An edge jumps to the cursor at once, which can already emit the signal.
    if (drag != Drag::Window)
        mouseMoveEvent(event);
    UpdateCursor(x);
}

void RangeSelectWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    if (drag == Drag::None) {
        UpdateCursor(x);
        return;
    }
    const int value = ValueAt(x);
    int start = rangeStart;
    int end = rangeEnd;
    switch (drag) {
    case Drag::Start:
        // An edge never passes the other one.
        start = Bounded(value, minimum, std::max(int(minimum), dragEnd));
        break;
    case Drag::End:
        end = Bounded(value, std::min(int(maximum), dragStart), maximum);
        break;
    case Drag::Window: {
        const int low = std::min(dragStart, dragEnd);
        const int high = std::max(dragStart, dragEnd);
        // Limiting the shift instead of each end keeps the window's width. In a full range of 0 to
        // 4095, dragging the window 1000 to 3000 up by 1500 is cut to 1095 and gives 2095 to 4095.
        const int shift = Bounded(value - dragOrigin, minimum - low, maximum - high);
        start = dragStart + shift;
        end = dragEnd + shift;
        break;
    }
    case Drag::None:
        break;
    }
    // Moves that map to the same bounds, as when pushing on past a limit, neither repaint nor
    // signal.
    if (start == rangeStart && end == rangeEnd)
        return;
    rangeStart = uint16_t(start);
    rangeEnd = uint16_t(end);
    update();
    emit RangeChangedSignal(rangeStart, rangeEnd);
}

void RangeSelectWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position still counts, so the move runs while drag is set; clearing drag first
    // would reduce it to a cursor update.
    if (event->button() == Qt::LeftButton && drag != Drag::None) {
        mouseMoveEvent(event);
        drag = Drag::None;
        UpdateCursor(event->pos().x());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace Components
} // namespace Mivo
