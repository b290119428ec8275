#include "mainwindow/mainwindow.h"

void MainWindow::HelpActionTriggered()
{
}

void MainWindow::OpenPDFWithInstructions()
{
}
