#include "mainwindow/mainwindowthreadsavestudy.h"

#include "mainwindow/mainwindow.h"

MainWindowThreadSaveStudy::MainWindowThreadSaveStudy(MainWindow* window, Mivo::Studies::Study* saved)
    : QThread(window)
    , mainWindow(window)
    , study(saved)
    , succeeded(false)
{
}

void MainWindowThreadSaveStudy::run()
{
    // The study writer is called here once the save path is in place; until then
    // nothing is written and the save reports failure.
    succeeded = false;
}
