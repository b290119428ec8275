#pragma once
// Drives the main window's menu bar as a user does: a menu of the bar opened with its Alt
// mnemonic, submenus opened on their entries, the action clicked. A loaded machine may
// swallow a key press or open a submenu late, so each step waits and tries again.
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <cstdio>

namespace MenuDriver {

// The menus from a menu of the bar down to the one that holds action.
inline bool FindChain(QMenu* menu, QAction* action, QList<QMenu*>& chain)
{
    chain << menu;
    if (menu->actions().contains(action))
        return true;
    for (QAction* entry : menu->actions())
        if (entry->menu() && FindChain(entry->menu(), action, chain))
            return true;
    chain.removeLast();
    return false;
}

// Waits until the widget is shown: true at once when it is, else as soon as it is.
inline bool WaitVisible(QWidget* widget, int milliseconds = 1500)
{
    return widget->isVisible() || QTest::qWaitFor([widget] { return widget->isVisible(); }, milliseconds);
}

// Opens the menu of the bar with its Alt mnemonic; the menu shown, or null.
inline QMenu* OpenWithMnemonic(MainWindow& window, QMenu* menu)
{
    const QString title = menu->title();
    const int at = title.indexOf('&');
    if (at < 0 || at + 1 >= title.size())
        return nullptr;
    const Qt::Key key = Qt::Key(title.at(at + 1).toUpper().unicode());
    // A closed dialog may have taken the activation with it: the window is made active again
    // before the key. The key goes to the window directly, so the first try needs no pause;
    // a try that found no menu gives the window system longer each time.
    for (int attempt = 0; attempt < 4 && !menu->isVisible(); ++attempt) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        if (attempt > 0)
            QTest::qWait(20 + 100 * attempt);
        QTest::keyClick(&window, key, Qt::AltModifier);
        WaitVisible(menu);
    }
    return menu->isVisible() ? menu : nullptr;
}

// Opens the menus down to the action (submenus on their entries) and clicks it.
inline bool TriggerThroughMenu(MainWindow& window, QAction* action)
{
    QList<QMenu*> chain;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->menu() && entry->isVisible() && FindChain(entry->menu(), action, chain))
            break;
    if (chain.isEmpty() || !OpenWithMnemonic(window, chain.first()))
        return false;
    for (int i = 1; i < chain.size(); ++i) {
        const QRect where = chain[i - 1]->actionGeometry(chain[i]->menuAction());
        // A submenu may open late on a loaded machine: by keyboard, then by pointer.
        for (int attempt = 0; attempt < 3 && !chain[i]->isVisible(); ++attempt) {
            // The keyboard first: the entry made current, Right opens its submenu.
            chain[i - 1]->setActiveAction(chain[i]->menuAction());
            QTest::keyClick(chain[i - 1], Qt::Key_Right);
            if (WaitVisible(chain[i], 400))
                break;
            QTest::mouseMove(chain[i - 1], where.center());
            if (!WaitVisible(chain[i], 400))
                QTest::mouseClick(chain[i - 1], Qt::LeftButton, Qt::NoModifier, where.center());
            WaitVisible(chain[i]);
        }
        if (!chain[i]->isVisible())
            return false;
    }
    const QRect where = chain.last()->actionGeometry(action);
    if (!where.isValid())
        return false;
    // With the program's frame log on, each command is marked in it, so that its frames
    // can be counted.
    if (qEnvironmentVariableIsSet("VELUNDA_FRAME_LOG"))
        std::fprintf(stderr, "[command] %s\n",
                     qPrintable(action->objectName().isEmpty() ? action->text() : action->objectName()));
    QTest::mouseClick(chain.last(), Qt::LeftButton, Qt::NoModifier, where.center());
    QCoreApplication::processEvents();
    return true;
}

} // namespace MenuDriver
