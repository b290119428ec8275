/*
 * Paints the text and keeps its bounding rectangle, which the mouse handlers use to decide whether
 * the pointer is over it. The rectangle is measured while painting, so hit tests rely on an
 * earlier paint.
 */
#include "components/labelwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace Mivo {
namespace Components {

LabelWidget::LabelWidget()
{
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setMinimumHeight(20);
    setMinimumWidth(50);
}

void LabelWidget::SetText(const QString& value)
{
    text = value;
    repaint();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect rect = painter.fontMetrics().boundingRect(text);
    // Minimum sizes are touched only when the measured text changes, so an ordinary repaint does
    // not disturb the layout.
    if (rect != textRect) {
        textRect = rect;
        setMinimumHeight(textRect.height());
        setMinimumWidth(textRect.width());
    }
    if (hovered)
        painter.setPen(QApplication::palette().color(QPalette::Current, QPalette::Link));
    const int x = rightAligned ? width() - textRect.width() - 1 : 0;
    // drawText takes the baseline: a height of 20 puts it at 20 - 4 = 16.
    painter.drawText(x, textRect.height() - textRect.height() / 5, text);
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!clickable)
        return;
    const int x = event->x();
    const int y = event->y();
    const bool over = rightAligned ? (x > width() - textRect.width() - 1 && y < textRect.height())
                                   : (x < textRect.width() && y < textRect.height());
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    hovered = over;
    repaint();
}

void LabelWidget::leaveEvent(QEvent*)
{
    if (!clickable)
        return;
    hovered = false;
    setCursor(Qt::ArrowCursor);
    repaint();
}

void LabelWidget::mousePressEvent(QMouseEvent*)
{
    if (clickable && hovered)
        emit Clicked();
}

} // namespace Components
} // namespace Mivo
