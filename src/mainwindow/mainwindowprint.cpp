#include "mainwindow/mainwindow.h"

void MainWindow::SurgicalGuideReportFooter(QPainter&, int, int, int, int&, int)
{
}

void MainWindow::SurgicalGuideReportHeader(QPainter&, int, int&, int, int, const QString&, const QImage&, const QImage&)
{
}

void MainWindow::PrintViewActionTriggered()
{
}

void MainWindow::PrintViewWhiteActionTriggered()
{
}

void MainWindow::Print1To1FrontActionTriggered()
{
}

void MainWindow::Print1To1LeftActionTriggered()
{
}

void MainWindow::Print1To1RightActionTriggered()
{
}

void MainWindow::Print1To1TopActionTriggered()
{
}

void MainWindow::Print1To1BottomActionTriggered()
{
}

void MainWindow::PrintOcclusionActionTriggered()
{
}

void MainWindow::PrintSurgicalGuideActionTriggered()
{
}

void MainWindow::PrintDrillGuideActionTriggered()
{
}

void MainWindow::PrintMeasurementsActionTriggered()
{
}

void MainWindow::paintRequestedPrintView(QPrinter*)
{
}

void MainWindow::paintRequestedPrintViewWhite(QPrinter*)
{
}

void MainWindow::paintRequestedPrint1To1Front(QPrinter*)
{
}

void MainWindow::paintRequestedPrint1To1Left(QPrinter*)
{
}

void MainWindow::paintRequestedPrint1To1Right(QPrinter*)
{
}

void MainWindow::paintRequestedPrint1To1Top(QPrinter*)
{
}

void MainWindow::paintRequestedPrint1To1Bottom(QPrinter*)
{
}

void MainWindow::paintRequestedPrintOcclusion(QPrinter*)
{
}

void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter*)
{
}

void MainWindow::paintRequestedPrintDrillGuide(QPrinter*)
{
}

void MainWindow::paintRequestedPrintMeasurements(QPrinter*)
{
}
