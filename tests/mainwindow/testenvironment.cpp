#include "testenvironment.h"

#include "mainwindow/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(language);
    Q_INIT_RESOURCE(waxup);
}

namespace TestEnv {

QString HomeFolder()
{
    // The test main gave the program a home folder of its own before anything else ran.
    return QFile::decodeName(qgetenv("HOME"));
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
