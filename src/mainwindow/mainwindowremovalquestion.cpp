/*
 * Puts a removal question in a modal message box over the given window and returns true for Yes
 * alone; Escape counts as No.
 */
#include "mainwindow/mainwindowremovalquestion.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

MainWindowRemovalQuestion::MainWindowRemovalQuestion(QWidget* parent) : parent(parent) {}

bool MainWindowRemovalQuestion::AskRemoval(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No default button: Return must not remove anything by itself.
    for (QAbstractButton* button : box.buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            // Cleared as well, because a focused auto-default button in a dialog also answers
            // Return.
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
