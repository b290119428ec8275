#include "components/widgets/doublespinbox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Smaller differences are rounding noise of the displayed decimals, not a change.
constexpr double ChangeTolerance = 1e-5;

bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

DoubleSpinBox::DoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &DoubleSpinBox::valueChangedSlot);
    connect(this, &QDoubleSpinBox::editingFinished, this, &DoubleSpinBox::editingFinishedSlot);
    doubleClicked = false;
    stepping = false;
    installEventFilter(this);
}

void DoubleSpinBox::SetValue(double value)
{
    lastReported = value;
    setValue(value);
}

bool DoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        stepping = true;
        break;
    case QEvent::MouseButtonRelease:
        stepping = false;
        break;
    case QEvent::KeyPress:
        if (IsStepKey(static_cast<QKeyEvent*>(event)->key()))
            stepping = true;
        break;
    case QEvent::KeyRelease:
        if (IsStepKey(static_cast<QKeyEvent*>(event)->key()))
            stepping = false;
        break;
    case QEvent::MouseButtonDblClick:
        doubleClicked = true;
        break;
    default:
        // Mouse moves and every other event end a double click.
        doubleClicked = false;
        break;
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void DoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    firstChange = true;
    lastReported = value();
    QDoubleSpinBox::focusInEvent(event);
}

void DoubleSpinBox::Report()
{
    lastReported = value();
    emit valueChanged(lastReported, firstChange);
    firstChange = false;
}

void DoubleSpinBox::valueChangedSlot(double)
{
    // Typing, the wheel and program code change the value without a step or double click;
    // those changes are reported when editing finishes, or not at all.
    if (!doubleClicked && !stepping)
        return;
    if (std::fabs(value() - lastReported) > ChangeTolerance)
        Report();
    doubleClicked = false;
}

void DoubleSpinBox::editingFinishedSlot()
{
    if (std::fabs(value() - lastReported) > ChangeTolerance)
        Report();
}

} // namespace Components
} // namespace Mivo
