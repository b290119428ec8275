#include "components/measurements/measurementedit.h"

namespace Mivo {
namespace Components {

MeasurementEdit::MeasurementEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setAttribute(Qt::WA_Hover);
}

void MeasurementEdit::SetType(const QString& text, int32_t value)
{
    caption = text;
    code = value;
    setToolTip(text);
}

void MeasurementEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The window handing the focus back on activation, or a closing popup, is no request
    // to pick: the panels would take one more undo step each time the user comes back.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    emit FocusIn(this);
}

void MeasurementEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit FocusOut(this);
}

void MeasurementEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DoubleClick(this);
}

void MeasurementEdit::enterEvent(QEvent* event)
{
    QLineEdit::enterEvent(event);
    emit HoverEnter(this);
}

void MeasurementEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    emit HoverLeave(this);
}

} // namespace Components
} // namespace Mivo
