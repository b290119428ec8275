#pragma once
// Helpers of the main-window tests that go through the File menu: answering the file
// dialog the menu opens, and listing the chunks of the file it saved.
#include "mainwindow/mainwindow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace MainWindowTest {

// Puts path into the dialog as a user would type it. selectFile alone leaves the file name
// field untouched while that field has keyboard focus, and when the dialog's window gets
// focus depends on the X server's timing; accepting then takes the shown folder instead of
// the file (the dialog only changes into it and stays open).
inline void SelectFile(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
}

inline QFileDialog* VisibleFileDialog(MainWindow& window)
{
    for (QFileDialog* dialog : window.findChildren<QFileDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Picks path in the visible file dialog and accepts it; false when no dialog is shown.
inline bool Choose(MainWindow& window, const QString& path)
{
    QFileDialog* dialog = VisibleFileDialog(window);
    if (!dialog)
        return false;
    SelectFile(dialog, path);
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    return true;
}

struct Chunk
{
    uint32_t id;
    QByteArray payload;
};

// The chunks after a study file's header, in file order.
inline std::vector<Chunk> Chunks(const QByteArray& file)
{
    std::vector<Chunk> chunks;
    int at = 4;
    while (at + 8 <= file.size()) {
        uint32_t id = 0, length = 0;
        std::memcpy(&id, file.constData() + at, 4);
        std::memcpy(&length, file.constData() + at + 4, 4);
        chunks.push_back({id, file.mid(at + 8, int(length))});
        at += 8 + int(length);
    }
    return chunks;
}

} // namespace MainWindowTest
