/*
 * Loads the given study on the worker thread, and does nothing without a main window.
 */
#include "mainwindow/mainwindowthreadloadstudy.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/mainwindowthreadrelay.h"
#include "studies/study.h"

MainWindowThreadLoadStudy::MainWindowThreadLoadStudy(MainWindow* window, Mivo::Studies::Study* loaded,
                                                     bool dropPictures)
    : MainWindowThreadWorker(window)
    , mainWindow(window)
    , study(loaded)
    , dropPicturesAndNotes(dropPictures)
{
}

void MainWindowThreadLoadStudy::Work()
{
    if (!mainWindow)
        return;
    // The relay must outlive the load, as progress reaches the dialog through it; its destructor
    // disconnects when Work returns.
    MainWindowThreadRelay relay(mainWindow);
    if (study)
        study->Load(nullptr, {}, dropPicturesAndNotes);
}
