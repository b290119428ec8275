// The scene's commands that write a report or an export file, beside the writers they run.
#include "reports/scenereportcommands.h"

#include "geometry/geometry.h"

#include "reports/geometryjobgeneraterusiancard.h"
#include "reports/geometryjobsavebracketsxml.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <new>
#include <string>

namespace Mivo {
namespace Reports {

std::function<bool(Geometry::Geometry& scene, const std::wstring& fileName)> bracketsXmlWriter;

bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* cardStudy)
{
    if (!cardStudy)
        return false;
    const std::wstring file = Geometry::GeometryJobGenerateRusianCard::CardFileName(cardStudy->fileName);
    // Without a study file the card would land in the working folder under "_card.pdf".
    if (file.empty())
        return false;
    std::unique_ptr<Geometry::GeometryJobGenerateRusianCard> job(
        new (std::nothrow) Geometry::GeometryJobGenerateRusianCard(&scene));
    if (!job)
        return false;
    job->SetParams(file, scene.rusianCardData, cardStudy->GetPersonalInformation());
    job->Run(scene.progress,
             QCoreApplication::translate("QLabel", "Generating medical card...").toStdWString());
    if (!job->IsOk())
        Utils::Log("%s", QString::fromStdWString(job->GetErrorText()).toUtf8().constData());
    scene.Changed2();
    scene.Changed1();
    scene.Modified();
    // A card that could not be written is reported, never passed off as done.
    return job->IsOk();
}

void ExportBracketsXml(Geometry::Geometry& scene, const std::wstring& fileName)
{
    if (bracketsXmlWriter) {
        bracketsXmlWriter(scene, fileName);
        return;
    }
    Geometry::GeometryJobSaveBracketsXml::Save(scene, fileName);
}

} // namespace Reports
} // namespace Mivo
