#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "studies/measurementsxmlexportjob.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>

namespace Mivo {
namespace Studies {

bool Study::ExportMeasurementsXml(bool includeOcclusion)
{
    Geometry::Geometry* scene = GetActiveGeometry();
    if (!scene)
        return false;
    // Without the job that writes the file there is nothing to offer: no question is asked.
    std::unique_ptr<MeasurementsXmlExportJob> job = MeasurementsXmlExportJob::Make(*scene);
    if (!job)
        return false;
    const std::wstring name = Utils::ChangeFileExtension(Utils::ExtractFileName(fileName), L".xml");
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const std::wstring start = settings.GetOpenPath();
    const QString answer = saveFileQuestion
                               ? saveFileQuestion(QCoreApplication::translate("Study", "Save XML as"),
                                                  QString::fromStdWString(start + name),
                                                  QCoreApplication::translate("Study", "XML files (*.xml)"))
                               : QString();
    // The folder of the answer becomes the open path (empty after a cancelled question).
    settings.openPath = QString::fromStdWString(Utils::ExtractFileDirectory(answer.toStdWString()));
    settings.openPathFlag = true;
    if (answer.isEmpty())
        return false;
    job->SetFileName(answer.toStdWString());
    job->SetIncludeOcclusion(includeOcclusion);
    return job->Run(progress, QCoreApplication::translate("Study", "Generating XML..."));
}

} // namespace Studies
} // namespace Mivo
