// The main window's history clearing and About box.
#include "mainwindow/mainwindow.h"

#include "components/dialogs/aboutdialog.h"
#include "history/historymanager.h"

void MainWindow::AboutActionTriggered()
{
    auto* dialog = new Mivo::Components::AboutDialog(this);
    dialog->exec();
    delete dialog;
}

void MainWindow::ClearHistoryActionTriggered()
{
    Mivo::History::HistoryManager::Instance().Clear();
    UpdateActions();
}
