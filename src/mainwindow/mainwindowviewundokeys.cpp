// Ctrl+Z (and the redo keys) pressed with a view under the pointer undo as Edit > Undo does.
// The window's shortcuts take the keys while the window is active; a key press that still
// reaches a view was left over by them (no window active once a dialog has closed), and the
// view itself has no use for it.
#include "mainwindow/mainwindow.h"

#include "components/pictures/imagewidget.h"
#include "components/views/glwidget.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

class MainWindowViewUndoKeys : public QObject
{
public:
    MainWindowViewUndoKeys(QWidget* window_, QAction* undo_, QAction* redo_)
        : QObject(window_), window(window_), undo(undo_), redo(redo_)
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (widget->window() != window || !InView(widget))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QKeySequence pressed(key->key() | int(modifiers));
        for (QAction* action : {undo, redo}) {
            if (action && action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
                action->trigger();
                return true;
            }
        }
        return false;
    }

private:
    static bool InView(QWidget* widget)
    {
        for (QWidget* up = widget; up; up = up->parentWidget())
            if (qobject_cast<Mivo::Components::GLWidget*>(up) || qobject_cast<Mivo::Components::ImageWidget*>(up))
                return true;
        return false;
    }

    QWidget* window;
    QAction* undo;
    QAction* redo;
};

} // namespace

void MainWindow::InstallViewUndoKeys()
{
    qApp->installEventFilter(new MainWindowViewUndoKeys(this, UndoAction, RedoAction));
}
