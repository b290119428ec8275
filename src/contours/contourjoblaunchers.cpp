// The scene's launchers of the contour job: the cut of the jaws into teeth, the contours
// of all teeth, the contour search, one tooth's contour and the cones on the cut teeth.
// Each runs the job behind the scene's Progress and then records and notifies here, on the
// interface thread; refusals are shown through the scene's warningMessageSink.
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>

#include "contours/contourjobrequest.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "geometry/historycommandgeometry.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

namespace {

std::wstring ContourJobTitle(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

void WarnAboutContourJob(const char* text)
{
    if (SceneJobs::warningMessageSink)
        SceneJobs::warningMessageSink(QCoreApplication::translate("QMessageBox", "Warning"),
                                      QCoreApplication::translate("QLabel", text));
}

void DeleteContourCopies(std::map<int32_t, Contours::ToothContour*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace

bool SceneJobs::SegmentTeeth(History::HistorySet* set, std::wstring& errorText, std::vector<int>& failedTeeth)
{
    ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Teeth segmentation..."));
    request.clipTeeth = true;
    request.set = set;
    request.commit = true;
    if (request.Run(Self()))
        return true;
    errorText.clear();
    for (const std::wstring& error : request.errors) {
        errorText += error;
        errorText += L' ';
    }
    failedTeeth = request.failedTeeth;
    return false;
}

bool SceneJobs::CreateContours(History::HistorySet* set)
{
    // The contours as they are now can be brought back after the automatic run.
    DeleteContourCopies(Self().jobToothContours);
    for (const auto& entry : Self().toothContours) {
        if (!entry.second)
            continue;
        if (auto* copy = new (std::nothrow) Contours::ToothContour(*entry.second))
            Self().jobToothContours[entry.first] = copy;
    }

    ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Conturing..."));
    request.contourAllTeeth = true;
    request.set = set;
    request.commit = true;
    const bool ok = request.Run(Self());
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.segmentationStage = 2;
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
    return ok;
}

void SceneJobs::FindContours(History::HistorySet* set)
{
    ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Searching contours..."));
    request.searchContours = true;
    request.set = set;
    request.commit = false;
    request.Run(Self());
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.segmentationStage = 2;
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
}

bool SceneJobs::CreateToothContour()
{
    const Contours::ToothContour* contour = Self().GetToothContourByIndex(Self().parameters.activeTooth);
    if (!contour)
        return true;
    if (contour->IsFinished()) {
        WarnAboutContourJob(QT_TRANSLATE_NOOP("QLabel", "Contour already created"));
        return true;
    }
    if (contour->points.size() < 4) {
        WarnAboutContourJob(QT_TRANSLATE_NOOP("QLabel", "Pick at least 4 points"));
        return true;
    }
    ContourJobRequest request;
    request.title = ContourJobTitle(QT_TRANSLATE_NOOP("QLabel", "Creating tooth contour..."));
    request.manualContour = true;
    request.set = nullptr;
    request.commit = true;
    const bool ok = request.Run(Self());
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
    return ok;
}

bool SceneMeasurementsMembers::AddCones(History::HistorySet* set, std::wstring& errorText,
                                        std::vector<unsigned>& failedTeeth)
{
    std::unique_ptr<GeometryJobContour> job(new (std::nothrow) GeometryJobContour(&Self()));
    if (!job)
        return false;
    job->SetParams(false, false, true, false, false, false, false, set, true);
    job->Run(Self().GetProgress(), QCoreApplication::translate("QLabel", "Adding cones...").toStdWString());
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
    if (job->IsOk())
        return true;
    errorText.clear();
    for (const std::wstring& error : job->errors)
        errorText += error + L" ";
    failedTeeth.clear();
    for (int tooth : job->failedTeeth)
        failedTeeth.push_back(static_cast<unsigned>(tooth));
    return false;
}

} // namespace Geometry
} // namespace Mivo
