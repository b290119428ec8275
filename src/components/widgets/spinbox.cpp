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
        stepKey = false;
        break;
    }
    return QSpinBox::eventFilter(watched, event);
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
