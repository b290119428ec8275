#pragma once

#include <QThread>

class MainWindow;

// Builds the disc container (program, study and image) off the GUI thread.
class MainWindowThreadCreateCDContainer : public QThread
{
    Q_OBJECT

public:
    explicit MainWindowThreadCreateCDContainer(MainWindow* mainWindow);

protected:
    void run() override;

private:
    MainWindow* mainWindow;
};
