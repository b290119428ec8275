// The scene's commands that write a report or an export file. They are defined beside the
// writers they run, so that the scene library itself knows none of them.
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
namespace Geometry {

// Replaces the bracket-set XML job (tests); false when nothing was written.
std::function<bool(Geometry& scene, const std::wstring& fileName)> bracketsXmlWriter;

bool SceneFiles::GenerateMedicalCard(Studies::Study* cardStudy)
{
    if (!cardStudy)
        return false;
    const std::wstring file = GeometryJobGenerateRusianCard::CardFileName(cardStudy->fileName);
    // Without a study file the card would land in the working folder under "_card.pdf".
    if (file.empty())
        return false;
    std::unique_ptr<GeometryJobGenerateRusianCard> job(new (std::nothrow)
                                                           GeometryJobGenerateRusianCard(&Self()));
    if (!job)
        return false;
    job->SetParams(file, Self().rusianCardData, cardStudy->GetPersonalInformation());
    job->Run(Self().progress,
             QCoreApplication::translate("QLabel", "Generating medical card...").toStdWString());
    if (!job->IsOk())
        Utils::Log("%s", QString::fromStdWString(job->GetErrorText()).toUtf8().constData());
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
    // A card that could not be written is reported, never passed off as done.
    return job->IsOk();
}

void SceneJobs::ExportBracketsXml(const std::wstring& fileName)
{
    if (bracketsXmlWriter) {
        bracketsXmlWriter(Self(), fileName);
        return;
    }
    GeometryJobSaveBracketsXml::Save(Self(), fileName);
}

} // namespace Geometry
} // namespace Mivo
