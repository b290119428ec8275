#include "mainwindow/mainwindowthreadprogressjob.h"

#include "mainwindow/mainwindow.h"
#include "utils/threadjob.h"

MainWindowThreadProgressJob::MainWindowThreadProgressJob(MainWindow* window, Mivo::Utils::ThreadJob* threadJob)
    : QThread(window)
    , mainWindow(window)
    , job(threadJob)
{
}

void MainWindowThreadProgressJob::run()
{
    if (job)
        job->DoThreadJob();
}
