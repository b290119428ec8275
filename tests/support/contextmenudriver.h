#pragma once
// Drives a widget's context menu as a right-click does, and answers the menus and dialogs a
// command opens. They are modal (QMenu::exec, QDialog::exec), so the test's work on them runs
// from a timer inside their own event loop. The timer looks every 20 ms for as long as a
// window wait: on a loaded machine the view may take seconds to draw before its menu shows,
// and a poll that gives up early leaves the menu open with no one to close it. The wait ends
// as soon as the menu is there, so a passing test pays nothing for the long limit.
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace ContextMenuDriver {

namespace Detail {
struct Look
{
    std::function<QWidget*()> find;
    std::function<void(QWidget*)> action;
    bool* seen;
    std::shared_ptr<bool> stop;
    QElapsedTimer since;
    int waitMs;
};

// One look; the next is queued from the event loop while the wait lasts. Each timer holds the
// look alone, so it goes when the last timer has run.
inline void LookAgain(const std::shared_ptr<Look>& look)
{
    if (*look->stop)
        return;
    if (QWidget* widget = look->find()) {
        *look->seen = true;
        look->action(widget);
        return;
    }
    if (look->since.elapsed() < look->waitMs)
        QTimer::singleShot(TestUtil::kPollMs, [look]() { LookAgain(look); });
}
} // namespace Detail

// Runs action from the event loop once find answers a widget (a menu, a dialog: they run
// modal, so the test's work on them must come from a timer inside their own event loop), and
// sets *seen first. It looks every few milliseconds for as long as a window wait, or waitMs for a caller
// that expects nothing to open. The returned flag, once set, stops the looking (for callers
// whose state ends before the look does, or that know by then that nothing opened).
inline std::shared_ptr<bool> WhenShown(const std::function<QWidget*()>& find,
                                       const std::function<void(QWidget*)>& action, bool* seen,
                                       int waitMs = TestUtil::kWindowWaitMs)
{
    auto look = std::make_shared<Detail::Look>();
    look->find = find;
    look->action = action;
    look->seen = seen;
    look->stop = std::make_shared<bool>(false);
    look->waitMs = waitMs;
    look->since.start();
    QTimer::singleShot(TestUtil::kPollMs, [look]() { Detail::LookAgain(look); });
    return look->stop;
}

// Stops a look (see WhenShown) when it goes out of scope: a test that fails before the menu
// or dialog shows leaves no look behind to write into its finished frame.
class Watch
{
public:
    Watch() = default;
    Watch(std::shared_ptr<bool> look) : stop(std::move(look)) {} // NOLINT: taken from WhenShown's result
    Watch& operator=(std::shared_ptr<bool> look)
    {
        Stop();
        stop = std::move(look);
        return *this;
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { Stop(); }
    void Stop()
    {
        if (stop)
            *stop = true;
    }

private:
    std::shared_ptr<bool> stop;
};

// The popup menu open now (the menu of owner, when owner is given: a menu bar's popup may
// still be closing), or null.
inline QMenu* OpenMenu(const QPointer<QWidget>& owner = nullptr)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || (owner && menu->parentWidget() != owner.data()))
        return nullptr;
    return menu;
}

// Runs action once a popup menu is open (the menu of owner, when owner is given), then
// closes the menu unless keepOpen. See WhenShown.
inline std::shared_ptr<bool> WhenMenuOpens(const std::function<void(QMenu*)>& action, bool* seen,
                                           QWidget* owner = nullptr, bool keepOpen = false,
                                           int waitMs = TestUtil::kWindowWaitMs)
{
    const QPointer<QWidget> wanted(owner);
    const bool anyMenu = owner == nullptr;
    return WhenShown(
        [wanted, anyMenu]() -> QWidget* {
            // An owner that has gone has no menu to wait for.
            if (!anyMenu && !wanted)
                return nullptr;
            return OpenMenu(wanted);
        },
        [action, keepOpen](QWidget* widget) {
            QPointer<QMenu> menu(static_cast<QMenu*>(widget));
            action(menu.data());
            if (!keepOpen && menu)
                menu->close();
        },
        seen, waitMs);
}

// Runs action once a modal dialog is open. See WhenShown.
inline std::shared_ptr<bool> WhenModalOpens(const std::function<void(QWidget*)>& action, bool* seen,
                                            int waitMs = TestUtil::kWindowWaitMs)
{
    return WhenShown([]() { return QApplication::activeModalWidget(); }, action, seen, waitMs);
}

// Sends the right-click's context menu event at the widget point.
inline void OpenAt(QWidget* widget, const QPoint& at)
{
    QTest::mouseMove(widget, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// Waits, within a window wait (or waitMs), until seen turns true.
inline bool WaitSeen(const bool& seen, int waitMs = TestUtil::kWindowWaitMs)
{
    return QTest::qWaitFor([&seen]() { return seen; }, waitMs);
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
