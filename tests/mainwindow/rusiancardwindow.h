#pragma once
// Shared steps of the Russian card tests in the real main window: the screenshot folder,
// an entry of the card wizard brought up, and the wizard opened from the card panel.
#include "components/card/rusiancardwizard.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace MainWindowTest {

// VELUNDA_SCREENSHOT_DIR, made when set; empty when screenshots are not wanted.
inline QString Shots()
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

inline void ShowEntry(Mivo::Components::RusianCardWizard& wizard, const char* key)
{
    wizard.Tree()->setCurrentItem(wizard.EntryItem(Mivo::Components::RusianCardWizard::EntryIndex(key)));
    QApplication::processEvents();
}

// Opens the wizard from the card panel and runs steps inside it before closing it with Esc.
inline bool RunWizard(MainWindow& window,
                      const std::function<void(Mivo::Components::RusianCardWizard&)>& steps)
{
    auto* panel = qobject_cast<Mivo::Components::RusianPluginTabWidget*>(
        window.GetSidePanel(MainWindow::RussianCardPanel));
    if (!panel)
        return false;
    bool seen = false;
    QTimer::singleShot(200, &window, [&] {
        auto* wizard = qobject_cast<Mivo::Components::RusianCardWizard*>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        seen = true;
        steps(*wizard);
        QTest::keyClick(wizard, Qt::Key_Escape);
    });
    QTest::mouseClick(panel->FillCardButton(), Qt::LeftButton);
    QApplication::processEvents();
    return seen;
}

} // namespace MainWindowTest
