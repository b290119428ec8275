#include "components/widgets/myscrollarea.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QCoreApplication>
#include <QWheelEvent>

namespace Mivo {
namespace Components {

MyScrollArea::MyScrollArea(QWidget* parent) : QScrollArea(parent) {}

void MyScrollArea::mousePressEvent(QMouseEvent* event)
{
    dragging = true;
    lastPosition = event->pos();
    setCursor(Qt::ClosedHandCursor);
}

void MyScrollArea::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
    setCursor(Qt::OpenHandCursor);
}

void MyScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    const float dx = static_cast<float>(event->pos().x() - lastPosition.x());
    const float dy = static_cast<float>(event->pos().y() - lastPosition.y());
    if (QScrollBar* bar = horizontalScrollBar())
        bar->setValue(bar->value() - static_cast<int>(dx));
    if (QScrollBar* bar = verticalScrollBar())
        bar->setValue(bar->value() - static_cast<int>(dy));
    lastPosition = event->pos();
}

void MyScrollArea::wheelEvent(QWheelEvent* event)
{
    // The window holding the area zooms on the wheel instead of scrolling. Qt does not carry
    // an ignored wheel event past a scroll area reliably, so it is handed over here.
    QWidget* owner = window();
    if (owner && owner != this) {
        QCoreApplication::sendEvent(owner, event);
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace Components
} // namespace Mivo
