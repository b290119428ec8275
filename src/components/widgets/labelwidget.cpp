/*
 * Paints a text and makes it act as a link. Painting measures the text and stores its rectangle.
 * Mouse moves test the pointer against that rectangle to set the hover flag, and a press emits the
 * signal only while that flag is set.
 */
#include "components/widgets/labelwidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace Mivo {
namespace Components {

LabelWidget::LabelWidget() : QWidget(nullptr)
{
    // Without tracking, moves arrive only while a button is held, so hovering would go unnoticed.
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
    const QRect bounds = painter.fontMetrics().boundingRect(text);
    if (bounds != textRect) {
        textRect = bounds;
        setMinimumHeight(textRect.height());
        setMinimumWidth(textRect.width());
    }
    if (hovered)
        painter.setPen(QApplication::palette().color(QPalette::Current, QPalette::Link));
    const int x = rightAligned ? width() - textRect.width() - 1 : 0;
    // drawText takes the baseline: a height of 20 gives 20 - 20 / 5 = 16, leaving a fifth for
    // descenders.
    const int y = textRect.height() - textRect.height() / 5;
    painter.drawText(x, y, text);
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!clickable)
        return;
    const QPoint p = event->pos();
    const bool overText = rightAligned ? p.x() > width() - textRect.width() - 1 && p.y() < textRect.height()
                                       : p.x() < textRect.width() && p.y() < textRect.height();
    setCursor(overText ? Qt::PointingHandCursor : Qt::ArrowCursor);
    hovered = overText;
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
