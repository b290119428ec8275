// Study::Save and the scene loop behind it: the study file is written to a temporary file
// beside the target, which replaces the target in one rename only when every chunk has
// been written and the data has reached the disc.
#include "studies/study.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilewriter.h"
#include "studies/studyscenewriter.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <cstdio>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;

namespace {

// Sets the progress to its maximum however the save ends.
class ProgressToTotal
{
public:
    ProgressToTotal(Utils::Progress* progress, int32_t total) : progress(progress), total(total) {}
    ~ProgressToTotal()
    {
        if (progress)
            progress->SetValue(total);
    }

private:
    Utils::Progress* progress;
    int32_t total;
};

bool WriteFlagChunk(StudyFileWriter& out, uint32_t id, bool value)
{
    out.BeginChunk(id, 4);
    out.WriteU32(value ? 1 : 0);
    return out.EndChunk();
}

} // namespace

void Study::SetSaveFile(const std::wstring& path, Utils::Progress* sink, bool adopt)
{
    adoptSavePath = adopt ? 1 : 0;
    const std::wstring extension =
        L"." + ApplicationSettings::ApplicationSettings::Instance().GetModelFileExtension().toStdWString();
    savePath = Utils::ChangeFileExtension(path, extension);
    progress = sink;
}

std::wstring Study::MakeSaveStamp()
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const QString stamp = QString::fromStdWString(settings.GetApplicationKey()) +
                          QStringLiteral(" | v%1.%2.%3.%4 | ")
                              .arg(settings.programVersion[0])
                              .arg(settings.programVersion[1])
                              .arg(settings.programVersion[2])
                              .arg(settings.programVersion[3]) +
                          QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    return stamp.toStdWString();
}

SceneFileState& Study::GetSceneFileState(const std::shared_ptr<Geometry::Geometry>& scene)
{
    return sceneFileStates[std::weak_ptr<Geometry::Geometry>(scene)];
}

bool Study::SaveGeometry(StudyFileWriter& out, const std::vector<std::wstring>& history)
{
    StudySceneWriter writer(out, progress, saveForUpload != 0);
    for (size_t index = 0; index < geometries.size(); ++index) {
        const std::shared_ptr<Geometry::Geometry>& scene = geometries[index];
        if (!scene)
            continue;
        // The scene being written is the study's current one (its families read it there).
        currentGeometry = scene;
        Utils::Log("Saving scene %d", static_cast<int>(index));
        if (!writer.WriteScene(*scene, scene->setupScene != 0, GetSceneFileState(scene)))
            return false;
    }

    uint32_t length = 4;
    for (const std::wstring& stamp : history)
        length += StudyFileWriter::WStringSize(stamp);
    out.BeginChunk(Chunks::SAVE_HISTORY, length);
    out.WriteU32(static_cast<uint32_t>(history.size()));
    for (const std::wstring& stamp : history)
        out.WriteWString(stamp);
    Utils::Log("Save history entries written: %d", static_cast<int>(history.size()));
    return out.EndChunk();
}

bool Study::Save()
{
    savedToFile = 0;
    const std::wstring temporaryPath = savePath + L".save";

    int32_t total = 1 + static_cast<int32_t>(layers.GetLayers().size()); // the volume's slices first
    for (const auto& scene : geometries)
        if (scene)
            for (const Geometry::GeometryObject* object : scene->GetGeometryObjects())
                total += object ? 1 : 0;
    if (progress) {
        progress->SetRange(0, total);
        progress->SetValue(0);
    }
    ProgressToTotal progressEnd(progress, total);

    if (savePath.empty()) {
        Utils::Log("Study name not set");
        return false;
    }
    Utils::Log("Saving to temporary file '%s'", QString::fromStdWString(temporaryPath).toUtf8().constData());
    StudyFileWriter out;
    if (!out.Open(temporaryPath)) {
        Utils::Log("Can not open file '%ls' for writting", temporaryPath.c_str());
        return false;
    }

    // The stamp and the scenes' counters become the study's only when the file is in place.
    std::vector<std::wstring> history = saveHistory;
    history.push_back(MakeSaveStamp());

    out.WriteU32(Chunks::MakeHeader(static_cast<uint32_t>(fileMagic)));
    // The volume comes first; COMPARISON follows it.
    bool written = SaveLayerContainer(out);
    written = written && WriteFlagChunk(out, Chunks::COMPARISON, comparison != 0);
    if (!saveForUpload)
        written = written && StudySceneWriter::WriteStoredChunks(out, leadingUnknownChunks);
    written = written && SaveGeometry(out, history);
    // The study text record, the personal information, the zero-model flag and the
    // questionnaires.
    written = written && SavePatientRecords(out);
    const bool closed = out.Close();
    if (!written || !closed) {
        Utils::RemoveFile(temporaryPath);
        return false;
    }
    if (!Utils::ReplaceFile(temporaryPath, savePath)) {
        Utils::Log("Error during moving '%ls' to '%ls'", temporaryPath.c_str(), savePath.c_str());
        // The old target is still whole; the temporary file goes.
        Utils::RemoveFile(temporaryPath);
        return false;
    }

    Utils::Log("Study saved to '%ls'", savePath.c_str());
    saveHistory = history;
    for (const auto& scene : geometries)
        if (scene)
            ++scene->modificationCounter;
    if (adoptSavePath)
        fileName = savePath;
    modified = 0;
    savedToFile = 1;
    if (progress)
        progress->Step();
    return true;
}

} // namespace Studies
} // namespace Mivo
