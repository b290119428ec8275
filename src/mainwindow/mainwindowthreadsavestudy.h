#pragma once

#include <QThread>

class MainWindow;

namespace Mivo {
namespace Studies {
class Study;
}
} // namespace Mivo

// Saves the open study off the GUI thread while the main window shows progress.
class MainWindowThreadSaveStudy : public QThread
{
    Q_OBJECT

public:
    MainWindowThreadSaveStudy(MainWindow* mainWindow, Mivo::Studies::Study* study);

    bool Succeeded() const { return succeeded; }

protected:
    void run() override;

private:
    MainWindow* mainWindow;
    Mivo::Studies::Study* study; // not owned
    bool succeeded;
};
