/*
 * Connects the main window to the measurements reports. An adapter lets the studies' export
 * interface drive the scene's XML job, and a registered maker builds one adapter for each scene it
 * is given. The path and options are set first, then Run writes and turns the job's state into a
 * bool. Report text and printing are passed straight on.
 */
#include "mainwindow/mainwindow.h"

#include "geometry/geometry.h"
#include "reports/geometryjobxmlexport.h"
#include "reports/measurementsreport.h"
#include "studies/measurementsxmlexportjob.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPrinter>

#include <memory>

namespace {

// The studies' export job, written by the scene's measurements XML job.
class MeasurementsXmlJob : public Mivo::Studies::MeasurementsXmlExportJob
{
public:
    explicit MeasurementsXmlJob(Mivo::Geometry::Geometry& scene) : job(&scene) {}
    void SetFileName(const std::wstring& path) override
    {
        // Kept here as well as handed to the job, because the failure message in Run needs the
        // path.
        fileName = path;
        job.SetParams(path);
    }
    void SetIncludeOcclusion(bool include) override { job.SetIncludeOcclusion(include); }
    bool Run(Mivo::Utils::Progress* progress, const QString& title) override
    {
        job.Run(progress, title.toStdWString());
        // The result is read from the job after it has run. Without a QApplication no message box
        // can be shown, so false is then the only sign of failure.
        if (job.IsOk())
            return true;
        // The old file, if any, is left as it was; the user learns that nothing was written.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QMessageBox::critical(QApplication::activeWindow(), MainWindow::tr("Saving error"),
                                  MainWindow::tr("The file %1 could not be written.")
                                      .arg(QDir::toNativeSeparators(QString::fromStdWString(fileName))));
        return false;
    }

private:
    Mivo::Geometry::GeometryJobXmlExport job;
    std::wstring fileName;
};

} // namespace

void MainWindow::RegisterMeasurementsXmlExport()
{
    Mivo::Studies::MeasurementsXmlExportJob::SetMaker([](Mivo::Geometry::Geometry& scene) {
        return std::unique_ptr<Mivo::Studies::MeasurementsXmlExportJob>(new MeasurementsXmlJob(scene));
    });
}

QString MainWindow::MeasurementsReportText(Mivo::Studies::Study* study)
{
    return Mivo::Reports::MeasurementsReportText(study);
}

void MainWindow::paintRequestedPrintMeasurements(QPrinter* printer)
{
    Mivo::Reports::PrintMeasurementsReport(printer, study);
}
