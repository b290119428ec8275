#pragma once
// The help page and the user manual: which files they are and how they are opened.
#include <QString>
#include <QUrl>

#include <functional>

namespace MainWindowHelp {

// Opens a page or document with the desktop's default program; false when it could not.
using UrlOpener = std::function<bool(const QUrl&)>;

// Replaces the opener (an empty one restores the desktop's) and returns the previous one,
// so tests can see what would be opened.
UrlOpener SetUrlOpener(UrlOpener opener);

// "help_pl.html" for the Polish user interface (language 2), "help.html" for the others.
QString HelpFileName(int language);
// The user manual's file name in the program folder.
QString ManualFileName();
// Prints the HTML page into an A4 PDF file; false when the page cannot be read or the
// PDF cannot be written.
bool WriteManual(const QString& htmlFile, const QString& pdfFile);

} // namespace MainWindowHelp
