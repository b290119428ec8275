/*
 * Gives side panels a context menu for moving their tab, passing the move on to the main window,
 * and remembers the dock area last reported.
 */
#include "components/settings/tabvisibility.h"

#include "components/windowhost.h"

#include <QAction>
#include <QMenu>

namespace Mivo {
namespace Components {

TabVisibility::TabVisibility(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), mainWindow(WindowHost::Of(parent)), active(false),
      dockArea(Qt::NoDockWidgetArea), moveUpAction(nullptr), moveDownAction(nullptr)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Window opacity applies to top-level windows, so it shows only while the panel is a window of
    // its own.
    setWindowOpacity(0.5);
}

void TabVisibility::dockLocationChanged(Qt::DockWidgetArea area)
{
    dockArea = area;
}

void TabVisibility::ContextTabMenuRequestedSlot(QPoint point)
{
    moveUpAction = new QAction(tr("Move tab up"), this);
    connect(moveUpAction, &QAction::triggered, this, &TabVisibility::MoveTabUp);
    moveDownAction = new QAction(tr("Move tab down"), this);
    connect(moveDownAction, &QAction::triggered, this, &TabVisibility::MoveTabDown);

    // popup returns at once, so the menu must live on the heap and delete itself on closing. The
    // actions belong to the panel, so their pointers stay valid after that.
    QMenu* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(moveUpAction);
    menu->addAction(moveDownAction);
    menu->popup(mapToGlobal(point));
}

void TabVisibility::MoveTabUp()
{
    if (mainWindow)
        mainWindow->MoveTabUp(this);
}

void TabVisibility::MoveTabDown()
{
    if (mainWindow)
        mainWindow->MoveTabDown(this);
}

} // namespace Components
} // namespace Mivo
