#pragma once

#include <QMargins>
#include <QWidget>

class QAction;

namespace Mivo {
namespace Components {

class WindowHost;

// The common base of the main window's side panels: a link to the main window, the
// active flag the main window sets when it switches panels, and a context menu that
// moves the panel among the docks tabbed with it.
class TabVisibility : public QWidget
{
    Q_OBJECT

public:
    explicit TabVisibility(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    bool IsTabActive() const { return active; }
    // Called by the main window with false on every other panel, then with true on the
    // panel it shows; the panel stores the flag and does its own work.
    virtual void SetTabActive(bool value) = 0;

    WindowHost* GetMainWindow() const { return mainWindow; }
    Qt::DockWidgetArea GetDockArea() const { return dockArea; }
    QAction* GetMoveUpAction() const { return moveUpAction; }
    QAction* GetMoveDownAction() const { return moveDownAction; }

    // Layout metrics of every panel's main layout.
    static QMargins LayoutMargins() { return QMargins(5, 3, 5, 3); }
    static int LayoutSpacing() { return 2; }

public slots:
    void dockLocationChanged(Qt::DockWidgetArea area);
    void ContextTabMenuRequestedSlot(QPoint point);
    void MoveTabUp();
    void MoveTabDown();

protected:
    WindowHost* mainWindow;
    bool active;
    Qt::DockWidgetArea dockArea;
    QAction* moveUpAction;
    QAction* moveDownAction;
};

} // namespace Components
} // namespace Mivo
