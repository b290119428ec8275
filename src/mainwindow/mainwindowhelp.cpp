// Help and the user manual, both opened with the desktop's default program. The manual is
// printed from the English help page the first time it is asked for when no manual was
// installed beside the program.
#include "mainwindow/mainwindowhelp.h"
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

namespace {

MainWindowHelp::UrlOpener& Opener()
{
    static MainWindowHelp::UrlOpener opener;
    return opener;
}

bool OpenUrl(const QUrl& url)
{
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

MainWindowHelp::UrlOpener MainWindowHelp::SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = Opener();
    Opener() = std::move(opener);
    return previous;
}

QString MainWindowHelp::HelpFileName(int language)
{
    return language == 2 ? QStringLiteral("help_pl.html") : QStringLiteral("help.html");
}

QString MainWindowHelp::ManualFileName()
{
    return QStringLiteral("Velunda_User_Manual.pdf");
}

bool MainWindowHelp::WriteManual(const QString& htmlFile, const QString& pdfFile)
{
    QFile page(htmlFile);
    if (!page.open(QIODevice::ReadOnly))
        return false;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // Printed to a temporary name first, so a failed print never leaves half a manual.
    const QString temporary = pdfFile + QStringLiteral(".tmpsave");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(temporary);
        document.print(&printer);
    }
    if (QFileInfo(temporary).size() <= 0) {
        QFile::remove(temporary);
        return false;
    }
    QFile::remove(pdfFile);
    if (!QFile::rename(temporary, pdfFile)) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

void MainWindow::HelpActionTriggered()
{
    const int language = Mivo::ApplicationSettings::ApplicationSettings::Instance().language;
    // A missing page is the desktop's to report (or not).
    OpenUrl(QUrl::fromLocalFile(ProgramFolder() + MainWindowHelp::HelpFileName(language)));
}

void MainWindow::OpenPDFWithInstructions()
{
    const QString installed = ProgramFolder() + MainWindowHelp::ManualFileName();
    if (QFileInfo::exists(installed)) {
        OpenUrl(QUrl::fromLocalFile(installed));
        return;
    }
    // The program folder may not be writable: the printed manual goes to the user's
    // working folder and is printed again when the help page is newer.
    const QString page = ProgramFolder() + MainWindowHelp::HelpFileName(1);
    const QString folder = QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder());
    QDir().mkpath(folder);
    const QString printed = folder + MainWindowHelp::ManualFileName();
    const QFileInfo printedInfo(printed);
    if (!printedInfo.exists() || printedInfo.lastModified() < QFileInfo(page).lastModified())
        MainWindowHelp::WriteManual(page, printed);
    if (QFileInfo::exists(printed))
        OpenUrl(QUrl::fromLocalFile(printed));
}
