/*
 * Fetches the main window's job when the work starts, not at construction, and runs it while a
 * relay carries progress to the dialog.
 */
#include "mainwindow/mainwindowthreadprogressjob.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadrelay.h"
#include "utils/threadjob.h"

MainWindowThreadProgressJob::MainWindowThreadProgressJob(MainWindow* window)
    : MainWindowThreadWorker(window)
    , mainWindow(window)
{
}

void MainWindowThreadProgressJob::Work()
{
    if (!mainWindow)
        return;
    MainWindowThreadRelay relay(mainWindow);
    if (Mivo::Utils::ThreadJob* job = mainWindow->GetJob())
        job->DoThreadJob();
}
