#pragma once

#include "mainwindow/mainwindowthreadworker.h"

#include <QString>
#include <QStringList>

class MainWindow;

namespace Mivo {
namespace Utils {
class Progress;
}
} // namespace Mivo

// Builds the disc container off the GUI thread: copies the program and the study's DICOM
// files into the prepared folder tree and runs the ISO image builder over it.
class MainWindowThreadCreateCDContainer : public MainWindowThreadWorker
{
    Q_OBJECT

public:
    explicit MainWindowThreadCreateCDContainer(MainWindow* mainWindow);
    // dicomFiles: the study's DICOM file list (empty without a study); folders end with
    // a separator.
    MainWindowThreadCreateCDContainer(MainWindow* mainWindow, const QStringList& dicomFiles,
                                      const QString& imagePath, const QString& rootFolder,
                                      const QString& softwareFolder, const QString& dicomsFolder);

    // The builder's program and its arguments before the image path and root folder.
    static QString GetBuilderProgram();
    static QStringList GetBuilderArguments(const QString& imagePath, const QString& rootFolder);
    // Where the program's files are copied from (the running program's folder and file
    // unless set; tests set their own).
    void SetProgramFile(const QString& path) { programFile = path; }
    // Reports go here instead of the main window (tests).
    void SetProgress(Mivo::Utils::Progress* value) { progress = value; }

    // After the run: whether the builder ran, exited with 0 and left the image.
    bool IsImageBuilt() const { return imageBuilt; }

protected:
    void Work() override;

private:
    void Report(int value);

    MainWindow* mainWindow;
    Mivo::Utils::Progress* progress;
    QStringList dicomFiles;
    QString imagePath;
    QString rootFolder;
    QString softwareFolder;
    QString dicomsFolder;
    QString programFile;
    bool imageBuilt;
};
