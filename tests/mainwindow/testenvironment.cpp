#include "testenvironment.h"

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(language);
    Q_INIT_RESOURCE(waxup);
}

namespace {

// Runs during static initialisation, before main and before the settings
// singleton can be reached, so that no test touches the real home folder.
struct PrivateHome
{
    PrivateHome()
        : dir(QDir::tempPath() + QStringLiteral("/velunda-mainwindow-test-XXXXXX"))
    {
        const QByteArray home = QFile::encodeName(dir.path());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    QTemporaryDir dir;
};

PrivateHome& Home()
{
    static PrivateHome home;
    return home;
}

const bool homeReady = (Home(), true);

} // namespace

namespace TestEnv {

QString HomeFolder()
{
    return Home().dir.path();
}

void InitResources()
{
    // No test may start the program again ("Reset software GUI").
    MainWindow::SetProgramStarter([](const QString&) { return true; });
    static bool done = false;
    if (!done) {
        InitResourcesOnce();
        done = true;
    }
}

} // namespace TestEnv
