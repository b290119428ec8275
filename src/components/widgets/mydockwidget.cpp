/*
 * Sets no opacity at construction; Qt ignores setWindowOpacity on a widget that is not a window,
 * so docked enter and leave events change nothing.
 */
#include "components/widgets/mydockwidget.h"

namespace Mivo {
namespace Components {

MyDockWidget::MyDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void MyDockWidget::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QDockWidget::enterEvent(event);
}

void MyDockWidget::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QDockWidget::leaveEvent(event);
}

} // namespace Components
} // namespace Mivo
