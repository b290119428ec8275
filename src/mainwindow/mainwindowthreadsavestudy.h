#pragma once

#include <QThread>

class MainWindow;

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

// Saves a study off the GUI thread while the main window shows progress; the study's
// own save-result flag tells how it went.
class MainWindowThreadSaveStudy : public QThread
{
    Q_OBJECT

public:
    MainWindowThreadSaveStudy(MainWindow* mainWindow, Mivo::Studies::Study* study);

protected:
    void run() override;

private:
    MainWindow* mainWindow;
    Mivo::Studies::Study* study; // not owned
};
