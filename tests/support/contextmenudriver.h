#pragma once
// Drives a widget's context menu as a right-click does. The menus are modal (QMenu::exec), so
// the test's work on the menu runs from a timer inside the menu's own event loop. The timer
// looks for the menu every 20 ms for as long as a window wait: on a loaded machine the view
// may take seconds to draw before its menu shows, and a poll that gives up early leaves the
// menu open with no one to close it.
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace ContextMenuDriver {

// Runs action from the event loop once a popup menu is open (the menu of owner, when owner is
// given: a menu bar's popup may still be closing), then closes the menu unless keepOpen.
// *seen turns true when the menu was found. The returned flag, once set, stops the looking
// (for callers whose state ends before the look does).
inline std::shared_ptr<bool> WhenMenuOpens(const std::function<void(QMenu*)>& action, bool* seen,
                                           QWidget* owner = nullptr, bool keepOpen = false)
{
    QPointer<QWidget> wanted(owner);
    const bool anyMenu = owner == nullptr;
    auto stop = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [action, seen, poll, wanted, anyMenu, keepOpen, stop](int tries) {
        if (*stop)
            return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || (!anyMenu && menu->parentWidget() != wanted.data())) {
            if (tries > 0)
                QTimer::singleShot(20, [poll, tries]() { (*poll)(tries - 1); });
            return;
        }
        *seen = true;
        action(menu);
        if (!keepOpen)
            menu->close();
    };
    QTimer::singleShot(20, [poll]() { (*poll)(TestUtil::kWindowWaitMs / 20); });
    return stop;
}

// Sends the right-click's context menu event at the widget point.
inline void OpenAt(QWidget* widget, const QPoint& at)
{
    QTest::mouseMove(widget, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// Waits, within a window wait, until *seen turns true.
inline bool WaitSeen(const bool& seen)
{
    for (int waited = 0; !seen && waited < TestUtil::kWindowWaitMs; waited += 20)
        QTest::qWait(20);
    return seen;
}

// Right-clicks the widget point and triggers the context menu's entry of that text; the
// entries seen are added to *entries. The menu is closed before the entry runs, as a click on
// it does, and the entry runs while the menu still exists (views build their menus on the
// stack). False when no menu of the widget opened or it had no such entry.
inline bool Choose(QWidget* widget, const QPoint& at, const QString& text, QStringList* entries = nullptr)
{
    bool seen = false, chosen = false;
    const std::shared_ptr<bool> stop = WhenMenuOpens(
        [&chosen, text, entries](QMenu* menu) {
            QAction* wanted = nullptr;
            for (QAction* action : menu->actions()) {
                if (entries)
                    *entries << action->text();
                if (!wanted && action->text() == text)
                    wanted = action;
            }
            menu->close();
            if (wanted) {
                chosen = true;
                wanted->trigger();
            }
        },
        &seen, widget, true);
    OpenAt(widget, at);
    WaitSeen(seen);
    *stop = true;
    QApplication::processEvents();
    return seen && chosen;
}

} // namespace ContextMenuDriver
