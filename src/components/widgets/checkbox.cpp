/*
 * Swallows mouse presses and releases while locked, and otherwise leaves them to QCheckBox.
 */
#include "components/widgets/checkbox.h"

#include <QMouseEvent>

namespace Mivo {
namespace Components {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void CheckBox::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event also keeps it from passing on to the parent widget.
    if (locked) {
        event->accept();
        return;
    }
    QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (locked) {
        event->accept();
        return;
    }
    QCheckBox::mouseReleaseEvent(event);
}

} // namespace Components
} // namespace Mivo
