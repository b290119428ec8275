#include "mainwindow/mainwindowthreadcreatecdcontainer.h"

#include "mainwindow/mainwindow.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {

// Copies the files of from that match the patterns into to; with replace an existing
// file of the same name is deleted first, otherwise a copy onto it fails silently.
void CopyMatching(const QString& from, const QString& to, const QStringList& patterns, bool replace)
{
    const QDir source(from);
    if (!source.exists())
        return;
    for (const QFileInfo& file : source.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString target = to + file.fileName();
        if (replace)
            QFile::remove(target);
        QFile::copy(file.absoluteFilePath(), target);
    }
}

} // namespace

MainWindowThreadCreateCDContainer::MainWindowThreadCreateCDContainer(MainWindow* window)
    : MainWindowThreadWorker(window), mainWindow(window), progress(window), imageBuilt(false)
{
}

MainWindowThreadCreateCDContainer::MainWindowThreadCreateCDContainer(
    MainWindow* window, const QStringList& dicoms, const QString& image, const QString& root,
    const QString& software, const QString& dicomFolder)
    : MainWindowThreadWorker(window), mainWindow(window), progress(window), dicomFiles(dicoms),
      imagePath(image), rootFolder(root), softwareFolder(software), dicomsFolder(dicomFolder),
      imageBuilt(false)
{
}

QString MainWindowThreadCreateCDContainer::GetBuilderProgram()
{
    return QStringLiteral("xorriso");
}

QStringList MainWindowThreadCreateCDContainer::GetBuilderArguments(const QString& image, const QString& root)
{
    // Joliet names as the disc's readers expect, Rock Ridge to keep the long names and
    // the program's execute bit on this platform.
    return {QStringLiteral("-as"),
            QStringLiteral("mkisofs"),
            QStringLiteral("-J"),
            QStringLiteral("-R"),
            QStringLiteral("-o"),
            image,
            root};
}

void MainWindowThreadCreateCDContainer::Report(int value)
{
    if (progress)
        progress->SetValue(value);
}

void MainWindowThreadCreateCDContainer::Work()
{
    imageBuilt = false;
    if (!mainWindow && !progress)
        return;
    const int n = dicomFiles.size();
    if (progress)
        progress->SetRange(1, n + 11);
    Report(1);

    QDir().mkdir(softwareFolder + QStringLiteral("imageformats"));
    QDir().mkdir(softwareFolder + QStringLiteral("platforms"));

    const QString program = programFile.isEmpty() ? QCoreApplication::applicationFilePath() : programFile;
    const QFileInfo programInfo(program);
    const QString programFolder = programInfo.absolutePath() + QLatin1Char('/');
    const QString programName = programInfo.fileName();

    // The disc's start entry names the program in "software"; the name goes in as it
    // stands, spaces included.
    {
        QSaveFile autorun(rootFolder + QStringLiteral("autorun.inf"));
        if (autorun.open(QIODevice::WriteOnly)) {
            const QByteArray name = programName.toLocal8Bit();
            autorun.write("[AutoRun]\r\n");
            autorun.write("open=software\\" + name + "\r\n");
            autorun.write("icon=software\\" + name + "\r\n");
            autorun.commit();
        }
    }

    // The program's shared libraries, the program and its companions (files starting
    // with its base name), help and text files, and the two Qt plug-in folders.
    const QString baseName = programInfo.completeBaseName();
    CopyMatching(programFolder, softwareFolder, {QStringLiteral("*.so"), QStringLiteral("*.so.*")}, true);
    Report(2);
    CopyMatching(programFolder, softwareFolder, {baseName, baseName + QStringLiteral("*")}, true);
    Report(3);
    CopyMatching(programFolder, softwareFolder, {QStringLiteral("*.qch"), QStringLiteral("*.chm")}, false);
    Report(4);
    CopyMatching(programFolder, softwareFolder, {QStringLiteral("*.txt")}, false);
    Report(5);
    CopyMatching(programFolder + QStringLiteral("imageformats"),
                 softwareFolder + QStringLiteral("imageformats/"),
                 {QStringLiteral("*.so"), QStringLiteral("*.so.*")}, false);
    Report(6);
    CopyMatching(programFolder + QStringLiteral("platforms"), softwareFolder + QStringLiteral("platforms/"),
                 {QStringLiteral("*.so"), QStringLiteral("*.so.*")}, false);
    Report(7);

    for (int k = 0; k < n; ++k) {
        const QString& source = dicomFiles[k];
        QFile::copy(source, dicomsFolder + QFileInfo(source).fileName());
        Report(10 + k + 1);
    }

    // A stale image must not pass for this one.
    QFile::remove(imagePath);
    QProcess builder;
    builder.setProcessChannelMode(QProcess::MergedChannels);
    builder.start(GetBuilderProgram(), GetBuilderArguments(imagePath, rootFolder));
    if (builder.waitForStarted(5000)) {
        builder.waitForFinished(-1);
        imageBuilt = builder.exitStatus() == QProcess::NormalExit && builder.exitCode() == 0 &&
                     QFileInfo(imagePath).isFile();
        builder.close();
    }
    Report(n + 11);
}
