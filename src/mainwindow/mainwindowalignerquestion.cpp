/*
 * Each question runs as a modal box that blocks until it is answered, and the answer comes back as
 * a bool: true only for Ok or Yes.
 */
#include "mainwindow/mainwindowalignerquestion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

bool MainWindowAlignerQuestion::AskAttachmentChange(const QString& title, const QString& text,
                                                    const QString& checkLabel, bool& dontShowAgain)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    auto* check = new QCheckBox(checkLabel, &box);
    box.setCheckBox(check);
    // The caller's flag is captured by reference and written while exec() below is still running,
    // so it outlives every call of this lambda.
    QObject::connect(check, &QCheckBox::stateChanged, [&dontShowAgain](int state) {
        if (state == Qt::Checked)
            dontShowAgain = true;
    });
    return box.exec() == QMessageBox::Ok;
}

bool MainWindowAlignerQuestion::AskSetupChange(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
    // No default button: Return must not delete the aligner data by itself.
    for (QAbstractButton* button : box.buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    }
    // Escape or closing the box counts as No, so the function then returns false.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
