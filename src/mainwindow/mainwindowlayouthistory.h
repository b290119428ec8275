#pragma once

#include "history/historymainwindowtarget.h"

#include <QObject>

class MainWindow;

// The main window as the target of its layout-switch undo records: the record swaps the
// stored layout with the current one and the window shows it. A child of the window, so it
// outlives the history that the window clears when it goes.
class MainWindowLayoutHistory : public QObject, public Mivo::History::Components::HistoryMainWindowTarget
{
public:
    explicit MainWindowLayoutHistory(MainWindow* window);

    Mivo::History::Components::MainWindowLayoutPair& GetHistoryLayoutPair() override;
    void SwitchToLayout(Mivo::Components::BaseViewWidget* layout) override;
    void UpdateActions() override;

private:
    MainWindow* window;
    Mivo::History::Components::MainWindowLayoutPair pair;
};
