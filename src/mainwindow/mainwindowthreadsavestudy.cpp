/*
 * Runs a study's save on the worker thread, with the progress relay held around it.
 */
#include "mainwindow/mainwindowthreadsavestudy.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadrelay.h"
#include "studies/study.h"

MainWindowThreadSaveStudy::MainWindowThreadSaveStudy(MainWindow* window, Mivo::Studies::Study* saved)
    : MainWindowThreadWorker(window)
    , mainWindow(window)
    , study(saved)
{
}

void MainWindowThreadSaveStudy::Work()
{
    if (!mainWindow)
        return;
    // Must stay a named local: a temporary would end the relay before Save runs.
    MainWindowThreadRelay relay(mainWindow);
    if (study)
        study->Save();
}
