#include "mainwindow/mainwindowthreadloadstudy.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadrelay.h"
#include "studies/study.h"

MainWindowThreadLoadStudy::MainWindowThreadLoadStudy(MainWindow* window, Mivo::Studies::Study* loaded,
                                                     bool dropPictures)
    : QThread(window)
    , mainWindow(window)
    , study(loaded)
    , dropPicturesAndNotes(dropPictures)
{
}

void MainWindowThreadLoadStudy::run()
{
    MainWindow::AwaitContextHandOver();
    if (!mainWindow)
        return;
    MainWindowThreadRelay relay(mainWindow);
    if (study)
        study->Load(nullptr, {}, dropPicturesAndNotes);
    MainWindow::ReturnOpenGLContextToMainThread();
}
