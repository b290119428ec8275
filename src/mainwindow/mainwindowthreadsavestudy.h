#pragma once

#include "mainwindow/mainwindowthreadworker.h"

class MainWindow;

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

// Saves a study off the GUI thread while the main window shows progress; the study's
// own save-result flag tells how it went.
class MainWindowThreadSaveStudy : public MainWindowThreadWorker
{
    Q_OBJECT

public:
    MainWindowThreadSaveStudy(MainWindow* mainWindow, Mivo::Studies::Study* study);

protected:
    void Work() override;

private:
    MainWindow* mainWindow;
    Mivo::Studies::Study* study; // not owned
};
