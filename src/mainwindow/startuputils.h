#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <functional>

class MainWindow;

class QApplication;
class QRect;
class QWidget;

// What the program entry needs besides the main window: theme and language
// tables, translator installation and the read-only disc test.
namespace Mivo {
namespace Startup {

// Style-sheet resource of a theme: 0 dark, 2 beige, 3 moon, 4 grey, 5 pelor,
// 1 and any other value light. Only the light and dark sheets are embedded.
QString GetThemeStyleSheetResource(int layout);
// Reads the theme's style sheet as UTF-8; empty text when it cannot be opened.
QString ReadThemeStyleSheet(int layout);

// Translation file names (below ":/language/", without ".qm") of a language code.
QString GetProgramTranslationName(int code);
// Qt's own translation for the code, or empty text when the program ships none.
QString GetQtTranslationName(int code);

// When no language has been chosen yet, asks for it with the language dialog
// (which stores the choice); a stored Russian choice becomes English.
void ChooseLanguage();
// Loads and installs the program's and Qt's translators for the stored language, and sets
// the application's layout direction for it.
void InstallTranslators();
// Right-to-left for Arabic (code 4), left-to-right for every other language code.
void ApplyLayoutDirection(int code);

// Makes the C locale (decimal point) the default when the decimal-separator
// setting is non-zero, otherwise the system's locale; returns the new default.
QLocale ApplyDefaultLocale(int decimalSeparator);

// The program folder with a trailing '/' (also before the application object exists).
QString GetProgramFolder();

// True when the program runs from the disc container: the program folder is the
// folder "software" at the root of its volume and the volume cannot take data
// (read-only, or no free bytes at all).
bool IsReadOnlyDiscMode();
// What IsReadOnlyDiscMode learns about the volume that holds the program folder.
struct VolumeFacts
{
    bool valid = false;
    QString rootPath;
    bool readOnly = false;
    qint64 bytesAvailable = -1;
    qint64 bytesFree = -1;
};
// Replaces the program folder and the volume query behind IsReadOnlyDiscMode (for
// checking the disc rule on a chosen folder); empty folder and null probe restore the
// real ones.
void SetDiscProbe(const QString& programFolder, std::function<VolumeFacts(const QString& folder)> probe);
// The rule behind IsReadOnlyDiscMode for given volume facts.
bool IsReadOnlyDiscFolder(const QString& programFolder, const QString& volumeRoot, bool readOnly,
                          qint64 bytesAvailable, qint64 bytesFree);
// The disc container's study: "study/study.mvs" beside the program folder.
QString GetDiscStudyPath();

// The file to open at start: the first argument after the program, if any.
QString GetCommandLineFile(const QStringList& arguments);

// Moves and, where it must, shrinks the window so that its frame lies inside available.
void KeepInsideScreen(QWidget& window, const QRect& available);

// Shows the main window: maximized the first time (and after the interface was reset),
// afterwards where and as large as it was closed; a window closed maximized comes back
// maximized, the saved geometry says so.
void ShowMainWindow(MainWindow& window);

// The start-up probe: with the environment variable VELUNDA_STARTUP_PROBE set, the program
// prints "mapped <microseconds>" (CLOCK_MONOTONIC) on standard output as soon as the main
// window is first exposed on screen and ends at once, writing no settings. Start-up
// benchmarks launch the program with it; without the variable nothing is installed.
bool IsStartupProbeRequested();
// Watches window for its first exposure; onExposed runs then (default: print and end).
void InstallStartupProbe(QWidget& window, std::function<void(long long microseconds)> onExposed = {});
// CLOCK_MONOTONIC in microseconds, the clock the probe prints.
long long MonotonicMicroseconds();

} // namespace Startup
} // namespace Mivo
