#include "mainwindow/mainwindowlayouthistory.h"

#include "components/views/baseviewwidget.h"
#include "mainwindow/mainwindow.h"

MainWindowLayoutHistory::MainWindowLayoutHistory(MainWindow* window_) : QObject(window_), window(window_) {}

Mivo::History::Components::MainWindowLayoutPair& MainWindowLayoutHistory::GetHistoryLayoutPair()
{
    // The window's current layout is the live value; the record reads it here each time.
    pair.layout = qobject_cast<Mivo::Components::BaseViewWidget*>(window->GetCurrentLayout());
    return pair;
}

void MainWindowLayoutHistory::SwitchToLayout(Mivo::Components::BaseViewWidget* layout)
{
    if (layout)
        window->SetCurrentLayout(layout);
}

void MainWindowLayoutHistory::UpdateActions()
{
    window->UpdateActions();
}
