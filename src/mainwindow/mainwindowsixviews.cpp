#include "mainwindow/mainwindow.h"

void MainWindow::GeneratePDFwithSixViews()
{
}
