#include "mainwindow/mainwindow.h"

void MainWindow::SendMailToKambrio_AlignerRelated(const QString&, const QString&)
{
}

void MainWindow::UploadMIVOActionTriggered()
{
}

void MainWindow::OpenAccountWindowActionTriggered()
{
}

void MainWindow::UploadModel()
{
}

void MainWindow::UploadModelError(const QString& text)
{
    ReportWorkerError(text);
}

void MainWindow::UploadModelInfo(const QString&)
{
}

void MainWindow::UploadModelSuccessful()
{
}

void MainWindow::UploadModelForClientToCheck()
{
}

void MainWindow::UploadIPAModel()
{
}

void MainWindow::SendFeedbackActionTriggered()
{
}

void MainWindow::OpenFTPManagementDialog()
{
}

void MainWindow::VersionHistoryActionTriggered()
{
}
