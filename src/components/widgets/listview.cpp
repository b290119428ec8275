/*
 * Replaces the base class's double-click handling with a signal and accepts the event.
 */
#include "components/widgets/listview.h"

#include <QMouseEvent>

namespace Mivo {
namespace Components {

ListView::ListView() : QListView(nullptr) {}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked();
    if (event)
        event->accept();
}

} // namespace Components
} // namespace Mivo
