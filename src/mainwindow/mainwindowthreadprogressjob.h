#pragma once

#include <QThread>

class MainWindow;

// Runs the job stored in the main window's Progress side off the GUI thread.
class MainWindowThreadProgressJob : public QThread
{
    Q_OBJECT

public:
    explicit MainWindowThreadProgressJob(MainWindow* mainWindow);

protected:
    void run() override;

private:
    MainWindow* mainWindow;
};
