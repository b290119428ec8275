#pragma once
// Settings > Change language in the real window, answered as a user does.
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

namespace MainWindowTest {

// Runs the language action and answers its dialog: picks the row of the language name
// and presses Apply, or Cancel when name is empty. False when no dialog came.
inline bool ChooseLanguage(MainWindow& window, const QString& name)
{
    bool answered = false;
    ModalWatcher watcher([&](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        QPushButton* apply = nullptr;
        QPushButton* cancel = nullptr;
        for (QPushButton* button : buttons)
            (buttons.indexOf(button) == 0 ? apply : cancel) = button;
        if (name.isEmpty()) {
            cancel->click();
        } else {
            const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
            if (!found.isEmpty())
                list->setCurrentItem(found.first());
            apply->click();
        }
        answered = true;
    });
    window.GetAction(QStringLiteral("LanguageChangingAction"))->trigger();
    return answered;
}

} // namespace MainWindowTest
