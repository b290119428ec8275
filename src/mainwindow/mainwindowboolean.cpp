#include "mainwindow/mainwindow.h"

void MainWindow::BooleanActionTriggered()
{
}
