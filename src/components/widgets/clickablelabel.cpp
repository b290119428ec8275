/*
 * Each protected event handler calls its public slot, which emits the matching signal with the
 * same event pointer. Calling a slot directly therefore emits the signal without a real event.
 */
#include "components/widgets/clickablelabel.h"

namespace Mivo {
namespace Components {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::onMousePressed(QMouseEvent* event)
{
    // Qt owns the event and it lives only while being handled, so receivers need a direct
    // connection and must not keep the pointer.
    emit mousePressed(event);
}

void ClickableLabel::onMouseReleased(QMouseEvent* event)
{
    emit mouseReleased(event);
}

void ClickableLabel::onMouseDoubleClicked(QMouseEvent* event)
{
    emit mouseDoubleClicked(event);
}

void ClickableLabel::onMouseMoved(QMouseEvent* event)
{
    emit mouseMoved(event);
}

void ClickableLabel::onEntered(QEvent* event)
{
    emit mouseEntered(event);
}

void ClickableLabel::onLeft(QEvent* event)
{
    emit mouseLeft(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    onMousePressed(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    onMouseReleased(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    onMouseDoubleClicked(event);
}

// Without mouse tracking, Qt sends moves only while a button is held.
void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    onMouseMoved(event);
}

void ClickableLabel::enterEvent(QEvent* event)
{
    onEntered(event);
}

void ClickableLabel::leaveEvent(QEvent* event)
{
    onLeft(event);
}

} // namespace Components
} // namespace Mivo
