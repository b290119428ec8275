/*
 * Connects the main window's progress signals to its progress dialog for as long as the object
 * lives, so a worker keeps one on its stack while it works.
 */
#include "mainwindow/mainwindowthreadrelay.h"

#include "components/dialogs/progressdialog.h"
#include "mainwindow/mainwindow.h"

MainWindowThreadRelay::MainWindowThreadRelay(MainWindow* window)
    : mainWindow(window)
{
    // The dialog exists already: the GUI thread creates it before starting a worker.
    Mivo::Components::ProgressDialog* dialog = mainWindow->GetProgressDialog();
    // A blocking connection makes the emitting worker wait until the dialog has taken the value;
    // emitted from the dialog's own thread, it would deadlock.
    QObject::connect(mainWindow, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue,
                     Qt::BlockingQueuedConnection);
    QObject::connect(mainWindow, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange,
                     Qt::BlockingQueuedConnection);
}

MainWindowThreadRelay::~MainWindowThreadRelay()
{
    Mivo::Components::ProgressDialog* dialog = mainWindow->GetProgressDialog();
    QObject::disconnect(mainWindow, &MainWindow::SetProgressDialogValue, dialog, &QProgressDialog::setValue);
    QObject::disconnect(mainWindow, &MainWindow::SetProgressDialogRange, dialog, &QProgressDialog::setRange);
}
