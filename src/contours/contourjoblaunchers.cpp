// The contours' part's launchers of the contour job: the cut of the jaws into teeth, the
// contours of all teeth, the contour search, one tooth's contour and the cones on the cut
// teeth. Each runs the job behind the scene's Progress and then records and notifies here, on
// the interface thread; refusals are shown through the scene jobs' warningMessageSink.
#include "contours/contourscenepart.h"
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>

#include "contours/contourjobrequest.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

namespace {

// The text is looked up in the "QLabel" context, so callers mark their literals with
// QT_TRANSLATE_NOOP in that same context; under another one the lookup would miss and the
// untranslated text would show.
std::wstring ContourJobTitle(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

// Without a sink installed the warning is dropped silently, so callers cannot count on the user
// having seen it.
void WarnAboutContourJob(const char* text)
{
    if (Geometry::SceneJobs::warningMessageSink)
        Geometry::SceneJobs::warningMessageSink(QCoreApplication::translate("QMessageBox", "Warning"),
                                                QCoreApplication::translate("QLabel", text));
}

// The map owns its copies: each is deleted and the entries are then cleared, so no dangling
// pointer stays behind for the next run.
void DeleteContourCopies(std::map<int32_t, Contours::ToothContour*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace

// errorText and failedTeeth are written only when the run fails; after a success they still hold
// whatever the caller passed in.
bool ContourScenePart::SegmentTeeth(History::HistorySet* set, std::wstring& errorText,
                                    std::vector<int>& failedTeeth)
{
    Geometry::ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Teeth segmentation..."));
    request.clipTeeth = true;
    request.set = set;
    request.commit = true;
    if (request.Run(scene))
        return true;
    errorText.clear();
    // Every name is followed by a space, the last one too: the names "11" and "12" give "11 12 ".
    for (const std::wstring& error : request.errors) {
        errorText += error;
        errorText += L' ';
    }
    failedTeeth = request.failedTeeth;
    return false;
}

bool ContourScenePart::CreateContours(History::HistorySet* set)
{
    // The contours as they are now can be brought back after the automatic run.
    DeleteContourCopies(scene.jobToothContours);
    // The copies must be taken before the job runs, while the scene still holds the old contours.
    // Teeth with a null contour get no entry, nor does a tooth whose copy could not be allocated.
    for (const auto& entry : scene.toothContours) {
        if (!entry.second)
            continue;
        if (auto* copy = new (std::nothrow) Contours::ToothContour(*entry.second))
            scene.jobToothContours[entry.first] = copy;
    }

    Geometry::ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Conturing..."));
    request.contourAllTeeth = true;
    request.set = set;
    request.commit = true;
    const bool ok = request.Run(scene);
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    // The stage moves to 2 and the scene is notified whether or not the job succeeded; only the
    // return value tells the two apart.
    scene.parameters.segmentationStage = 2;
    scene.Changed2();
    scene.Changed1();
    scene.Modified();
    return ok;
}

// Unlike CreateContours this keeps no copies of the old contours, leaves commit off and drops the
// job's result, so a caller learns nothing of a failed search from here.
void ContourScenePart::FindContours(History::HistorySet* set)
{
    Geometry::ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Searching contours..."));
    request.searchContours = true;
    request.set = set;
    request.commit = false;
    request.Run(scene);
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    scene.parameters.segmentationStage = 2;
    scene.Changed2();
    scene.Changed1();
    scene.Modified();
}

// False means only that the job ran and failed. A missing active contour, a finished one or one
// with too few points returns true without running anything, the last two after a warning.
bool ContourScenePart::CreateToothContour()
{
    const Contours::ToothContour* contour = scene.GetToothContourByIndex(scene.parameters.activeTooth);
    if (!contour)
        return true;
    if (contour->IsFinished()) {
        WarnAboutContourJob(QT_TRANSLATE_NOOP("QLabel", "Contour already created"));
        return true;
    }
    // Three points are refused, four are enough to start the job.
    if (contour->points.size() < 4) {
        WarnAboutContourJob(QT_TRANSLATE_NOOP("QLabel", "Pick at least 4 points"));
        return true;
    }
    Geometry::ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Creating tooth contour..."));
    request.manualContour = true;
    // With no set given, the job records into its own and, since commit is on, pushes it after
    // success.
    request.set = nullptr;
    request.commit = true;
    const bool ok = request.Run(scene);
    scene.Changed2();
    scene.Changed1();
    scene.Modified();
    return ok;
}

// Runs the job directly instead of through ContourJobRequest, so a runner installed for tests does
// not replace it.
bool ContourScenePart::AddCones(History::HistorySet* set, std::wstring& errorText,
                                std::vector<unsigned>& failedTeeth)
{
    std::unique_ptr<Geometry::GeometryJobContour> job(new (std::nothrow)
                                                          Geometry::GeometryJobContour(&scene));
    if (!job)
        return false;
    // The third flag is the one that asks for cones; the last two arguments are the history set
    // and commit.
    job->SetParams(false, false, true, false, false, false, false, set, true);
    job->Run(scene.GetProgress(), QCoreApplication::translate("QLabel", "Adding cones...").toStdWString());
    scene.Changed2();
    scene.Changed1();
    scene.Modified();
    if (job->IsOk())
        return true;
    errorText.clear();
    for (const std::wstring& error : job->errors)
        errorText += error + L" ";
    // The job lists teeth as int and the caller wants unsigned, so they are converted one by one.
    failedTeeth.clear();
    for (int tooth : job->failedTeeth)
        failedTeeth.push_back(static_cast<unsigned>(tooth));
    return false;
}

} // namespace Contours
} // namespace Mivo
