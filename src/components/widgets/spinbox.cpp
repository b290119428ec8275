#include "components/widgets/spinbox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace Mivo {
namespace Components {

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent)
{
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &SpinBox::valueChangedSlot);
    connect(this, &QSpinBox::editingFinished, this, &SpinBox::editingFinishedSlot);
    stepKey = false;
    mousePressed = false;
    installEventFilter(this);
}

void SpinBox::SetValue(int value)
{
    lastReported = value;
    setValue(value);
}

bool SpinBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePressed = true;
        break;
    case QEvent::MouseButtonRelease:
        mousePressed = false;
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
            stepKey = true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        stepKey = true;
        break;
    default:
        // Other events leave the flag alone: the step of a key press comes while the press
        // is handled, and the line edit's text change asks the box for its input-method
        // state (an InputMethodQuery) before the new value is announced. event() ends the
        // flag once the press or double click that set it has been handled.
        break;
    }
    return QSpinBox::eventFilter(watched, event);
}

bool SpinBox::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handled = QSpinBox::event(event);
    // A step key that changed nothing (at the end of the range, on a disabled box) must not
    // leave the flag for a later change by program code.
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonDblClick)
        stepKey = false;
    return handled;
}

void SpinBox::focusInEvent(QFocusEvent* event)
{
    firstChange = 1;
    lastReported = value();
    QSpinBox::focusInEvent(event);
}

void SpinBox::valueChangedSlot(int)
{
    // Typing and program code change the value without a step key or a pressed button;
    // typed values are reported when editing finishes.
    if (stepKey || mousePressed) {
        if (value() != lastReported) {
            lastReported = value();
            emit valueChanged(lastReported, firstChange != 0);
            firstChange = 0;
        }
    }
    stepKey = false;
}

void SpinBox::editingFinishedSlot()
{
    if (value() == lastReported)
        return;
    lastReported = value();
    emit valueChanged(lastReported, firstChange != 0);
    firstChange = 0;
}

} // namespace Components
} // namespace Mivo
