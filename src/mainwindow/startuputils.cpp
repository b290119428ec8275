/*
 * Prepares the application around its main window: it picks the style sheet, language, translators
 * and locale, finds the program folder, and decides whether the program runs from a disc that
 * cannot take data. The language functions share the stored settings, so ChooseLanguage has to run
 * before InstallTranslators, which reads the code left there. The disc functions share a
 * replaceable folder and volume query, both set by SetDiscProbe. ShowMainWindow puts the window on
 * screen, and a StartupProbe installed beforehand reports its first exposure.
 */
#include "mainwindow/startuputils.h"

#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/languagedialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStorageInfo>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Mivo {
namespace Startup {

namespace {

ApplicationSettings::ApplicationSettings& Settings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

const char* const languagePrefix = ":/language/";

QString& ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

// Sees the window's native window come up, then its first exposure.
class StartupProbe : public QObject
{
public:
    // The watched widget is the parent, so the probe is destroyed with it. A native window that
    // already exists is picked up here, without waiting for a show event.
    StartupProbe(QWidget& watched, std::function<void(long long)> exposed)
        : QObject(&watched), window(watched), onExposed(std::move(exposed))
    {
        window.installEventFilter(this);
        WatchNativeWindow();
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == &window) {
            // Expose events go to the QWindow, not to the widget. That window may be created only
            // on show and replaced when the id changes, so it is looked up again at both events.
            if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
                WatchNativeWindow();
            return false;
        }
        // The comparison with native comes before its use, so only the window now receiving the
        // event is touched. An expose event also arrives when a window stops being exposed, hence
        // the isExposed test.
        if (!done && object == native && event->type() == QEvent::Expose && native->isExposed()) {
            done = true;
            // The clock is read first, so the time spent in the callback or in printing is not
            // counted.
            const long long now = MonotonicMicroseconds();
            if (onExposed) {
                onExposed(now);
            } else {
                std::printf("mapped %lld\n", now);
                // _Exit need not flush stdio buffers, so the line could be lost on a pipe without
                // this.
                std::fflush(stdout);
                // The start-up is measured: nothing after it (the start-up file's load, the
                // settings written at exit) is waited for.
                std::_Exit(0);
            }
        }
        // False lets the event go on to its receiver; the probe only watches.
        return false;
    }

private:
    void WatchNativeWindow()
    {
        QWindow* handle = window.windowHandle();
        if (!handle || handle == native)
            return;
        native = handle;
        native->installEventFilter(this);
    }

    QWidget& window;
    QWindow* native = nullptr;
    bool done = false;
    std::function<void(long long)> onExposed;
};

std::function<VolumeFacts(const QString&)>& VolumeProbe()
{
    static std::function<VolumeFacts(const QString&)> probe;
    return probe;
}

VolumeFacts QueryVolume(const QString& folder)
{
    if (VolumeProbe())
        return VolumeProbe()(folder);
    VolumeFacts facts;
    QStorageInfo volume(folder);
    // An invalid or unready volume keeps the defaults, -1 for both sizes, so unknown space never
    // looks like a full volume.
    facts.valid = volume.isValid() && volume.isReady();
    if (facts.valid) {
        facts.rootPath = volume.rootPath();
        facts.readOnly = volume.isReadOnly();
        facts.bytesAvailable = volume.bytesAvailable();
        facts.bytesFree = volume.bytesFree();
    }
    return facts;
}

} // namespace

QString GetThemeStyleSheetResource(int layout)
{
    switch (layout) {
    case 0:
        return QStringLiteral(":/dark.qss");
    case 2:
        return QStringLiteral(":/beige.qss");
    case 3:
        return QStringLiteral(":/moon.qss");
    case 4:
        return QStringLiteral(":/grey.qss");
    case 5:
        return QStringLiteral(":/pelor.qss");
    default:
        return QStringLiteral(":/light.qss");
    }
}

QString ReadThemeStyleSheet(int layout)
{
    QFile file(GetThemeStyleSheetResource(layout));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString GetProgramTranslationName(int code)
{
    // Ordered by language code, starting at 1: code 4 reads names[3], "surgery_ar". Codes such as
    // 0 or 15 lie outside the table and give "surgery_en".
    static const char* const names[] = {"surgery_en", "surgery_pl", "surgery_it",  "surgery_ar", "surgery_rus",
                                        "surgery_uk", "surgery_svk", "surgery_cz", "surgery_dk", "surgery_vn",
                                        "surgery_fr", "surgery_es", "surgery_tr",  "surgery_de"};
    if (code >= 1 && code <= 14)
        return QString::fromLatin1(names[code - 1]);
    return QStringLiteral("surgery_en");
}

QString GetQtTranslationName(int code)
{
    switch (code) {
    case 2:
        return QStringLiteral("qtbase_pl");
    case 3:
        return QStringLiteral("qtbase_it");
    case 5:
        return QStringLiteral("qtbase_ru");
    case 6:
        return QStringLiteral("qtbase_uk");
    case 7:
        return QStringLiteral("qtbase_sk");
    default:
        return QString();
    }
}

void ChooseLanguage()
{
    // 0 means that nothing has been chosen. exec() blocks until the dialog closes, and the setting
    // is read afresh below, so a 5 chosen in the dialog is replaced as well.
    if (Settings().language == 0) {
        auto* dialog = new Components::LanguageDialog(nullptr);
        dialog->exec();
        delete dialog;
    }
    // Russian is no longer offered at start; the stored choice is turned into English.
    if (Settings().language == 5)
        Settings().SetLanguage(1);
}

void InstallTranslators()
{
    const int code = Settings().language;
    QTranslator* program = Settings().programTranslator;
    if (program) {
        program->load(QLatin1String(languagePrefix) + GetProgramTranslationName(code));
        QCoreApplication::installTranslator(program);
    }
    const QString qtName = GetQtTranslationName(code);
    QTranslator* qt = Settings().qtTranslator;
    // Codes without a Qt catalogue, such as 1 or 4, install the program's translator alone.
    if (qt && !qtName.isEmpty()) {
        qt->load(QLatin1String(languagePrefix) + qtName);
        QCoreApplication::installTranslator(qt);
    }
    ApplyLayoutDirection(code);
}

void ApplyLayoutDirection(int code)
{
    // Qt reads the direction from its own Arabic catalogue, which the program does not
    // install, so it is set here; after the translators, whose installation may reset it.
    QGuiApplication::setLayoutDirection(code == 4 ? Qt::RightToLeft : Qt::LeftToRight);
}

// Default-constructed QLocale objects made after this call take the new default; those already
// made keep theirs.
QLocale ApplyDefaultLocale(int decimalSeparator)
{
    if (decimalSeparator != 0)
        QLocale::setDefault(QLocale(QLocale::C, QLocale::AnyCountry));
    else
        QLocale::setDefault(QLocale::system());
    return QLocale();
}

QString GetProgramFolder()
{
    QString folder = ProgramFolderOverride();
    if (!folder.isEmpty()) {
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }
    if (QCoreApplication::instance()) {
        folder = QCoreApplication::applicationDirPath();
    } else {
        // Before the application object exists (the plug-in paths must be known
        // before it is built) the running executable names the folder.
        folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    }
    // An empty path stays empty: adding the slash would turn it into the file system's root.
    if (folder.isEmpty())
        return folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool IsReadOnlyDiscFolder(const QString& programFolder, const QString& volumeRoot, bool readOnly,
                          qint64 bytesAvailable, qint64 bytesFree)
{
    if (programFolder.isEmpty() || volumeRoot.isEmpty())
        return false;
    // Both sides are cleaned, so the trailing '/' of the program folder does not matter: with the
    // root "/media/disc", the folder "/media/disc/software/" matches, while
    // "/media/disc/tools/software/" does not.
    const QString expected = QDir::cleanPath(QDir(volumeRoot).filePath(QStringLiteral("software")));
    if (QDir::cleanPath(programFolder) != expected)
        return false;
    // Both sizes must be 0. Space reserved for the administrator can leave bytesAvailable at 0
    // while bytesFree is positive, and such a volume is not taken for a disc.
    return readOnly || (bytesAvailable == 0 && bytesFree == 0);
}

// The folder override also reaches GetProgramFolder and GetDiscStudyPath, and both replacements
// last until the next call.
void SetDiscProbe(const QString& programFolder, std::function<VolumeFacts(const QString& folder)> probe)
{
    ProgramFolderOverride() = programFolder;
    VolumeProbe() = std::move(probe);
}

bool IsReadOnlyDiscMode()
{
    const QString folder = GetProgramFolder();
    const VolumeFacts volume = QueryVolume(folder);
    if (!volume.valid)
        return false;
    return IsReadOnlyDiscFolder(folder, volume.rootPath, volume.readOnly, volume.bytesAvailable, volume.bytesFree);
}

QString GetDiscStudyPath()
{
    // From "/media/disc/software/" this gives "/media/disc/study/study.mvs". Whether the file
    // exists is not checked.
    return QDir::cleanPath(GetProgramFolder() + QStringLiteral("../study/study.mvs"));
}

QString GetCommandLineFile(const QStringList& arguments)
{
    return arguments.size() >= 2 ? arguments.at(1) : QString();
}

void KeepInsideScreen(QWidget& window, const QRect& available)
{
    // The frame (title bar and borders, where a window manager draws them) counts too.
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // Offsets and extra size of the frame around the inner area, needed at the end because
    // setGeometry takes the inner rectangle and not the frame.
    const int left = inner.left() - frame.left(), top = inner.top() - frame.top();
    const int extraWidth = frame.width() - inner.width(), extraHeight = frame.height() - inner.height();
    QRect wanted = frame;
    // Shrinking comes before moving: once the frame is no larger than the available area, pulling
    // in one edge cannot push out the opposite one. A frame 1000 wide around an inner width of 990
    // on an 800 wide area becomes 800, and the inner width 790.
    wanted.setWidth(std::min(frame.width(), available.width()));
    wanted.setHeight(std::min(frame.height(), available.height()));
    if (wanted.right() > available.right())
        wanted.moveRight(available.right());
    if (wanted.bottom() > available.bottom())
        wanted.moveBottom(available.bottom());
    if (wanted.left() < available.left())
        wanted.moveLeft(available.left());
    if (wanted.top() < available.top())
        wanted.moveTop(available.top());
    if (wanted == frame)
        return;
    window.setGeometry(wanted.left() + left, wanted.top() + top, wanted.width() - extraWidth,
                       wanted.height() - extraHeight);
}

void ShowMainWindow(MainWindow& window)
{
    if (window.HasSavedGeometry()) {
        window.show();
        // A geometry saved on another screen, or restored where no window manager places
        // the frame, can leave part of the window off the screen: it is pulled inside.
        if (QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
            if (!window.isMaximized() && !window.isFullScreen())
                KeepInsideScreen(window, screen->availableGeometry());
        return;
    }
    // Without a window manager (or before it answers) the maximized state alone leaves the
    // window at its minimum size: it takes the screen's working area first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    // Without a primary screen the geometry step above is skipped and the window is still shown
    // maximized.
    window.showMaximized();
}

bool IsStartupProbeRequested()
{
    // Only the variable's presence counts; an empty value also requests the probe.
    return qEnvironmentVariableIsSet("VELUNDA_STARTUP_PROBE");
}

void InstallStartupProbe(QWidget& window, std::function<void(long long microseconds)> onExposed)
{
    // Not a leak: the window owns the probe as its child. Install it before showing the window,
    // since an exposure that has already happened is not reported.
    new StartupProbe(window, std::move(onExposed));
}

long long MonotonicMicroseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Widened before multiplying, so the product is formed in 64 bits. 12 s and 345678 ns give
    // 12000345; the remainder below a microsecond is dropped.
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

} // namespace Startup
} // namespace Mivo
