#pragma once

#include <QThread>

class MainWindow;

namespace Mivo {
namespace Utils {
class ThreadJob;
}
} // namespace Mivo

// Runs one ThreadJob handed to the main window's Progress side.
class MainWindowThreadProgressJob : public QThread
{
    Q_OBJECT

public:
    MainWindowThreadProgressJob(MainWindow* mainWindow, Mivo::Utils::ThreadJob* job);

protected:
    void run() override;

private:
    MainWindow* mainWindow;
    Mivo::Utils::ThreadJob* job; // not owned
};
