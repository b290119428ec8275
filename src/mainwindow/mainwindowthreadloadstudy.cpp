#include "mainwindow/mainwindowthreadloadstudy.h"

#include "components/progressdialog.h"
#include "mainwindow/mainwindow.h"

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
    // The progress signals reach the dialog only for the duration of the run; the
    // blocking connection keeps the worker in step with what the dialog shows.
    Mivo::Components::ProgressDialog* dialog = mainWindow->GetProgressDialog();
    const QMetaObject::Connection valueConnection =
        connect(mainWindow, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue,
                Qt::BlockingQueuedConnection);
    const QMetaObject::Connection rangeConnection =
        connect(mainWindow, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange,
                Qt::BlockingQueuedConnection);

    // The one place where a pending request is run: the study's loader
    // (Study::Load with no history set, no value and dropPicturesAndNotes) goes
    // here once the study file readers exist. Until then nothing is read, the
    // study's load-success flag stays clear and the caller reports the failure.
    Q_UNUSED(dropPicturesAndNotes);

    disconnect(valueConnection);
    disconnect(rangeConnection);
}
