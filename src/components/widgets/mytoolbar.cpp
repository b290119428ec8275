/*
 * The bar keeps its default opacity until the first enter or leave event; while docked both calls
 * have no effect in Qt.
 */
#include "components/widgets/mytoolbar.h"

namespace Mivo {
namespace Components {

MyToolbar::MyToolbar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

void MyToolbar::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QToolBar::enterEvent(event);
}

void MyToolbar::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QToolBar::leaveEvent(event);
}

} // namespace Components
} // namespace Mivo
