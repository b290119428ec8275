/*
 * Exports the "Model" and "Set-up" objects and a generated cylinder for each implant with a
 * guiding sleeve into one folder. Export runs its checks first, then builds a base name shared by
 * the files, writes the objects and after them the guide parts, and stops at the first failure
 * with the path in the result. Preparing a guide part changes the implant's settings, because the
 * generated layer is stored there.
 */
#include "implants/guidepartexporter.h"

#include <QDir>
#include <QFileInfo>

#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantscenepart.h"
#include "implants/implantsettings.h"
#include "utils/log.h"

namespace Mivo {
namespace Implants {

namespace {

constexpr uint32_t kGuidingSleeve = 9;
constexpr uint32_t kGuidePart = 10;
// The guide part is a plain cylinder of 4 mm diameter around the sleeve's axis.
constexpr double kGuidePartRadius = 2.0;
const wchar_t* const kExtension = L".stlx";

bool FolderUsable(const std::wstring& folder)
{
    const QFileInfo info(QString::fromStdWString(folder));
    return !folder.empty() && info.exists() && info.isDir() && info.isWritable();
}

// The file lies directly in the upload folder, whatever the name says.
bool InsideFolder(const std::wstring& path, const std::wstring& folder)
{
    const QString canonicalFolder = QDir(QString::fromStdWString(folder)).canonicalPath();
    const QString parent = QFileInfo(QString::fromStdWString(path)).absoluteDir().canonicalPath();
    // canonicalPath resolves links and ".." and is empty for a folder that does not exist, so the
    // emptiness test keeps two missing folders from comparing equal.
    return !canonicalFolder.isEmpty() && parent == canonicalFolder;
}

bool Exists(const std::wstring& path)
{
    return QFileInfo::exists(QString::fromStdWString(path));
}

} // namespace

std::wstring GuidePartExporter::BaseName(const std::wstring& uploadFolder, const QString& installationId,
                                         const QDateTime& now)
{
    // The parts are simply joined, so uploadFolder must bring its own closing separator. "/out/"
    // and "K7" at 14:07:09 give a name that starts with "/out/K7_" and ends with "_140709_".
    return uploadFolder + installationId.toStdWString() +
           now.toString(QStringLiteral("_yyyyMMdd")).toStdWString() +
           now.toString(QStringLiteral("_HHmmss_")).toStdWString();
}

std::wstring GuidePartExporter::SafeFileNamePart(const std::wstring& name)
{
    std::wstring out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const wchar_t c = name[i];
        // A pair of dots becomes one '_' and both are consumed: "a..b" gives "a_b", and "a...b"
        // gives "a_.b", as the third dot has no dot after it. A single dot stays.
        if (c == L'.' && i + 1 < name.size() && name[i + 1] == L'.') {
            out += L'_';
            ++i;
            continue;
        }
        if (c == L'/' || c == L'\\' || c == L':' || c < 0x20 || c == 0x7F)
            out += L'_';
        else
            out += c;
    }
    return out;
}

std::wstring GuidePartExporter::GuidePartPath(const std::wstring& base, const std::wstring& name,
                                              int32_t tooth)
{
    std::wstring stem = base + SafeFileNamePart(name);
    // Name "A/B" with tooth 11 gives the stem base + "A_Btooth11"; a negative tooth adds nothing.
    if (tooth >= 0)
        stem += L"tooth" + std::to_wstring(tooth);
    std::wstring path = stem + kExtension;
    // The disk is asked each time, so files written earlier in the same export count too. Two
    // implants with the same name and tooth get separate files as long as the first is written
    // before the second path is requested.
    for (int i = 1; Exists(path); ++i)
        path = stem + L"(" + std::to_wstring(i) + L")" + kExtension;
    return path;
}

ImplantLayer* GuidePartExporter::PrepareGuidePart(const Geometry::Geometry& scene, Implant& implant)
{
    ImplantSettings* settings = implant.GetSettings();
    const ImplantLayer* sleeve = settings ? settings->GetLayer(kGuidingSleeve) : nullptr;
    if (!sleeve || sleeve->heightVector.empty())
        return nullptr;
    ImplantLayer* part = settings->GetLayer(kGuidePart);
    if (!part) {
        part = new (std::nothrow) ImplantLayer;
        if (!part)
            return nullptr;
        // A new layer goes to the settings before it is shaped, so a failed Build below returns
        // null without undoing this.
        settings->SetLayer(kGuidePart, part);
    }
    // One height goes with two equal radii, 2.0 at either end, which makes the wall straight.
    // Height and offset are taken from the sleeve on each call, so a reused layer follows a sleeve
    // that was changed.
    part->SetHeightVector({sleeve->GetHeight()});
    part->SetRadiusVector({kGuidePartRadius, kGuidePartRadius});
    part->offset = sleeve->offset;
    if (!part->Build())
        return nullptr;
    part->MarkGenerated();
    part->layerMatrix = Implants::PartOf(scene).GetViewMatrix(&implant);
    return part;
}

GuidePartExporter::Result GuidePartExporter::Export(Geometry::Geometry& scene,
                                                    const std::wstring& uploadFolder,
                                                    const QString& installationId, const QDateTime& now,
                                                    bool checkSafetyZones)
{
    Result result;
    // The check returns false when zones meet and fills in the two names. With checkSafetyZones
    // off it is not run, and both names stay empty.
    if (checkSafetyZones &&
        !Implants::PartOf(scene).CheckImplantsSafetyZones(&result.first, &result.second)) {
        result.status = Status::SafetyZonesMeet;
        return result;
    }
    if (!FolderUsable(uploadFolder)) {
        Utils::Log("GuidePartExporter: the upload folder cannot be written");
        result.status = Status::UploadFolderUnusable;
        return result;
    }
    const std::wstring base = BaseName(uploadFolder, installationId, now);
    // Returns a copy of the result as it stands, so files still lists what was written before the
    // failure; those files are not removed.
    auto failed = [&](const std::wstring& path) {
        result.status = Status::ExportFailed;
        result.failedPath = path;
        return result;
    };

    for (Geometry::GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object)
            continue;
        const std::wstring name = object->GetName();
        if (name != L"Model" && name != L"Set-up")
            continue;
        const std::wstring path = base + name + kExtension;
        if (!object->Export(path))
            return failed(path);
        result.files.push_back(path);
    }

    for (Implant* implant : scene.implants) {
        if (!implant)
            continue;
        const ImplantSettings* settings = implant->GetSettings();
        const ImplantLayer* sleeve = settings ? settings->GetLayer(kGuidingSleeve) : nullptr;
        // The same test as in PrepareGuidePart, made here first so that an implant without a
        // sleeve is skipped and not reported as a failed export. Visibility is not looked at:
        // hidden implants get a guide part too.
        if (!sleeve || sleeve->heightVector.empty())
            continue;
        const std::wstring path = GuidePartPath(base, implant->parameters.name, implant->parameters.tooth);
        // Tested before the part is prepared, so a rejected path leaves this implant's settings
        // unchanged.
        if (!InsideFolder(path, uploadFolder))
            return failed(path);
        ImplantLayer* part = PrepareGuidePart(scene, *implant);
        if (!part || !part->ExportToFile(path))
            return failed(path);
        result.files.push_back(path);
    }
    return result;
}

} // namespace Implants
} // namespace Mivo
