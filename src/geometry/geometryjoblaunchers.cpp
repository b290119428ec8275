// The scene's launchers of its long mesh jobs: segmentation and contouring, one tooth's
// contour and the cut along the picked outline. Each runs its job behind the scene's
// Progress and then records, inserts and notifies here, on the interface thread.
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <memory>
#include <new>

#include "contours/toothcontour.h"
#include "geometry/contourjobrequest.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

std::function<void(const QString&, const QString&)> Geometry::warningMessageSink;

namespace {

std::wstring LabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

void Warn(const char* text)
{
    if (Geometry::warningMessageSink)
        Geometry::warningMessageSink(QCoreApplication::translate("QMessageBox", "Warning"),
                                     QCoreApplication::translate("QLabel", text));
}

void DeleteContours(std::map<int32_t, Contours::ToothContour*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

} // namespace

bool Geometry::SegmentTeeth(History::HistorySet* set, std::wstring& errorText, std::vector<int>& failedTeeth)
{
    ContourJobRequest request;
    request.title = LabelText(QT_TRANSLATE_NOOP("QLabel", "Teeth segmentation..."));
    request.clipTeeth = true;
    request.set = set;
    request.commit = true;
    if (request.Run(*this))
        return true;
    errorText.clear();
    for (const std::wstring& error : request.errors) {
        errorText += error;
        errorText += L' ';
    }
    failedTeeth = request.failedTeeth;
    return false;
}

bool Geometry::CreateContours(History::HistorySet* set)
{
    // The contours as they are now can be brought back after the automatic run.
    DeleteContours(jobToothContours);
    for (const auto& entry : toothContours) {
        if (!entry.second)
            continue;
        if (auto* copy = new (std::nothrow) Contours::ToothContour(*entry.second))
            jobToothContours[entry.first] = copy;
    }

    ContourJobRequest request;
    request.title = LabelText(QT_TRANSLATE_NOOP("QLabel", "Conturing..."));
    request.contourAllTeeth = true;
    request.set = set;
    request.commit = true;
    const bool ok = request.Run(*this);
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    parameters.segmentationStage = 2;
    Changed2();
    Changed1();
    Modified();
    return ok;
}

void Geometry::FindContours(History::HistorySet* set)
{
    ContourJobRequest request;
    request.title = LabelText(QT_TRANSLATE_NOOP("QLabel", "Searching contours..."));
    request.searchContours = true;
    request.set = set;
    request.commit = false;
    request.Run(*this);
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    parameters.segmentationStage = 2;
    Changed2();
    Changed1();
    Modified();
}

bool Geometry::CreateToothContour()
{
    const Contours::ToothContour* contour = GetToothContourByIndex(parameters.activeTooth);
    if (!contour)
        return true;
    if (contour->IsFinished()) {
        Warn(QT_TRANSLATE_NOOP("QLabel", "Contour already created"));
        return true;
    }
    if (contour->points.size() < 4) {
        Warn(QT_TRANSLATE_NOOP("QLabel", "Pick at least 4 points"));
        return true;
    }
    ContourJobRequest request;
    request.title = LabelText(QT_TRANSLATE_NOOP("QLabel", "Creating tooth contour..."));
    request.manualContour = true;
    request.set = nullptr;
    request.commit = true;
    const bool ok = request.Run(*this);
    Changed2();
    Changed1();
    Modified();
    return ok;
}

bool Geometry::CutObjects()
{
    // An outline that cannot enclose anything, or nothing to cut: no job, nothing changed.
    const std::vector<Math::Point>& outline =
        surgeryCutOutline.empty() ? parameters.viewLinePoints : surgeryCutOutline;
    if (outline.size() < 3)
        return false;
    if (!GetSelectedGeometryObject() && !GetSelectedGeometryGroup())
        return false;

    cuttingResult = false;
    pendingOperation = 1;
    SetTitle(LabelText(QT_TRANSLATE_NOOP("QLabel", "Cutting objects...")));
    RunSceneJob();

    std::vector<std::pair<GeometryObject*, GeometryObject*>> results;
    results.swap(outlineCutResults);
    if (!cuttingResult || results.empty()) {
        for (auto& entry : results)
            delete entry.second;
        cuttingResult = false;
        return false;
    }

    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    for (auto& entry : results) {
        GeometryObject* old = entry.first;
        GeometryObject* fresh = entry.second;
        if (set) {
            set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(set, 1, this, old, nullptr));
            set->Add(new (std::nothrow)
                         History::Geometry::HistoryCommandGeometryObject(set, 2, this, fresh, nullptr));
        }
        old->ClearObservers();
        fresh->AddObserver(this);
        objects.erase(std::remove(objects.begin(), objects.end(), old), objects.end());
        objects.push_back(fresh);
        if (!set && old->Release())
            delete old;
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    OrderObjectsByTypeCode();
    Modified();
    Changed0();
    Changed1();
    return cuttingResult;
}

} // namespace Geometry
} // namespace Mivo
