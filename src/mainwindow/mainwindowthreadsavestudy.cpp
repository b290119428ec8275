#include "mainwindow/mainwindowthreadsavestudy.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadrelay.h"
#include "studies/study.h"

MainWindowThreadSaveStudy::MainWindowThreadSaveStudy(MainWindow* window, Mivo::Studies::Study* saved)
    : QThread(window)
    , mainWindow(window)
    , study(saved)
{
}

void MainWindowThreadSaveStudy::run()
{
    MainWindow::AwaitContextHandOver();
    if (!mainWindow)
        return;
    MainWindowThreadRelay relay(mainWindow);
    if (study)
        study->Save();
    MainWindow::ReturnOpenGLContextToMainThread();
}
