#pragma once

#include "mainwindow/mainwindowthreadworker.h"

class MainWindow;

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

// Runs the pending load request of a study (a study or model file, a DICOM
// series, an import) off the GUI thread while the main window shows progress.
class MainWindowThreadLoadStudy : public MainWindowThreadWorker
{
    Q_OBJECT

public:
    MainWindowThreadLoadStudy(MainWindow* mainWindow, Mivo::Studies::Study* study, bool dropPicturesAndNotes);

protected:
    void Work() override;

private:
    MainWindow* mainWindow;
    Mivo::Studies::Study* study; // not owned
    bool dropPicturesAndNotes;
};
