#pragma once
// The window tests' way to a volume: the synthetic series made by python3, imported
// through File -> "Import DICOM files" with the file chosen in the dialog.
#include "filedialogdriver.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "support/testutil.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace DicomImportDriver {

// Runs /usr/bin/python3 with the arguments: its exit code, -1 when it did not finish; its
// standard output into output when given.
inline int RunPython(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitCode();
}

// True when python3 can write the synthetic series (pydicom and numpy are installed).
inline bool SeriesMakerReady()
{
    return RunPython({QStringLiteral("-c"), QStringLiteral("import pydicom, numpy")}) == 0;
}

// Writes the synthetic series of the given kind ("axial", "sphere", ...) into folder with
// the layers' series maker: its exit code, 0 when the series is there.
inline int MakeSeries(const char* kind, const QString& folder)
{
    return RunPython({TestUtil::DataPath("../layers/layers_series.py"), QString::fromLatin1(kind), folder});
}

// Imports the file through the File menu's "Import DICOM files", as a user types its name;
// the question whether to read the whole folder is answered with its default, Yes, and a
// warning after the load (files left out) with OK, its text kept in *warning when given.
// False when the action, the dialog or the import failed (an error box is printed).
inline bool Import(MainWindow& window, const QString& file, QString* warning = nullptr)
{
    QAction* action = window.findChild<QAction*>(QStringLiteral("ImportDICOMFilesAction"));
    if (!action || !action->isVisible() || !MenuDriver::TriggerThroughMenu(window, action))
        return false;
    for (int i = 0; i < 100 && !MainWindowTest::VisibleFileDialog(window); ++i)
        QTest::qWait(20);
    QFileDialog* dialog = MainWindowTest::VisibleFileDialog(window);
    if (!dialog || dialog->windowTitle() != QStringLiteral("Import DICOM files"))
        return false;
    dialog->setDirectory(QFileInfo(file).absolutePath());
    MainWindowTest::SelectFile(dialog, file);
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(QFileInfo(file).fileName());
    // The question comes first when the folder holds several files, a warning after the
    // load: two watchers, each answering whichever it meets first.
    const auto answer = [](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (box && box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
        else
            widget->close();
    };
    ModalWatcher watcher(answer);
    ModalWatcher after(answer);
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
    const auto failed = [](const ModalWatcher& seen) {
        return seen.Seen() && !seen.Title().startsWith(QStringLiteral("Found ")) &&
               seen.Title() != QStringLiteral("Loading warning");
    };
    for (const ModalWatcher* seen : {&watcher, &after}) {
        if (failed(*seen)) {
            std::fprintf(stderr, "message: %s: %s\n", qPrintable(seen->Title()), qPrintable(seen->Text()));
            return false;
        }
        if (warning && seen->Title() == QStringLiteral("Loading warning"))
            *warning = seen->Text();
    }
    return true;
}

} // namespace DicomImportDriver
