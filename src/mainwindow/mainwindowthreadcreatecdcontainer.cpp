#include "mainwindow/mainwindowthreadcreatecdcontainer.h"

#include "mainwindow/mainwindow.h"

MainWindowThreadCreateCDContainer::MainWindowThreadCreateCDContainer(MainWindow* window)
    : QThread(window)
    , mainWindow(window)
{
}

void MainWindowThreadCreateCDContainer::run()
{
    // The container builder is started by the disc-container action chain.
}
