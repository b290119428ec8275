#pragma once

#include "mainwindow/mainwindowthreadworker.h"

class MainWindow;

// Runs the job stored in the main window's Progress side off the GUI thread.
class MainWindowThreadProgressJob : public MainWindowThreadWorker
{
    Q_OBJECT

public:
    explicit MainWindowThreadProgressJob(MainWindow* mainWindow);

protected:
    void Work() override;

private:
    MainWindow* mainWindow;
};
