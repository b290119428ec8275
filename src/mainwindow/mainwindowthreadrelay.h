#pragma once

#include <QMetaObject>

class MainWindow;

// For the length of a worker's run: the main window's two progress signals reach the
// progress dialog through blocking queued connections, so each report from the worker
// waits until the GUI thread has shown it. At the end every such connection goes.
class MainWindowThreadRelay
{
public:
    explicit MainWindowThreadRelay(MainWindow* mainWindow);
    ~MainWindowThreadRelay();

    MainWindowThreadRelay(const MainWindowThreadRelay&) = delete;
    MainWindowThreadRelay& operator=(const MainWindowThreadRelay&) = delete;

private:
    MainWindow* mainWindow;
};
