#include "components/russiandoublespinbox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// Smaller differences are rounding noise of the displayed decimals, not a change.
constexpr double kChangeTolerance = 0.00001;

bool IsStepKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

} // namespace

RussianDoubleSpinBox::RussianDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &RussianDoubleSpinBox::valueChangedSlot);
    connect(this, &QDoubleSpinBox::editingFinished, this, &RussianDoubleSpinBox::editingFinishedSlot);
    installEventFilter(this);
}

bool RussianDoubleSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        held = true;
        break;
    case QEvent::MouseButtonRelease:
        held = false;
        break;
    case QEvent::KeyPress:
        if (IsStepKey(static_cast<QKeyEvent*>(event)->key()))
            held = true;
        break;
    case QEvent::KeyRelease:
        if (IsStepKey(static_cast<QKeyEvent*>(event)->key()))
            held = false;
        break;
    case QEvent::MouseButtonDblClick:
        doubleClicked = true;
        break;
    default:
        // A mouse move and every other event end a double click.
        doubleClicked = false;
        break;
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

void RussianDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    firstReport = true;
    lastValue = value();
    QDoubleSpinBox::focusInEvent(event);
}

void RussianDoubleSpinBox::Report()
{
    const double v = value();
    if (!(std::fabs(lastValue - v) > kChangeTolerance))
        return;
    const bool first = firstReport;
    lastValue = v;
    emit valueChanged(v, first);
    firstReport = false;
}

void RussianDoubleSpinBox::valueChangedSlot(double)
{
    // Typed characters change the value without a step or a double click: those changes
    // wait for the end of editing.
    if (!doubleClicked && !held)
        return;
    Report();
    doubleClicked = false;
}

void RussianDoubleSpinBox::editingFinishedSlot()
{
    Report();
}

} // namespace Components
} // namespace Mivo
