/*
 * Draws a framed caption, filled red while selected, and turns both mouse and keyboard focus into
 * the FocusIn signal. Pressing a mark that already has the focus emits nothing.
 */
#include "components/setup/toothedit.h"

#include <QPainter>

namespace Mivo {
namespace Components {

ToothEdit::ToothEdit(int index, const QString& caption, QWidget* parent)
    : QWidget(parent), toothIndex(index), text(caption)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(sizeHint());
}

void ToothEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // At 26 x 22 this gives a box of 23 x 19 at (1, 1). The outline adds one pixel right and
    // below, leaving an even one-pixel margin.
    const QRect box = rect().adjusted(1, 1, -2, -2);
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
    if (selected)
        painter.fillRect(box, QColor(255, 64, 64));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, text);
}

void ToothEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit FocusIn(this);
}

void ToothEdit::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
}

} // namespace Components
} // namespace Mivo
