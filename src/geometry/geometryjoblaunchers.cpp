// The scene's launcher of the cut along the picked outline: it runs the job behind the
// scene's Progress and then records, inserts and notifies here, on the interface thread.
// The contour job's launchers are the contours' (contours/contourjoblaunchers.cpp).
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <memory>
#include <new>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

std::function<void(const QString&, const QString&)> SceneJobs::warningMessageSink;

namespace {

std::wstring LabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

} // namespace

bool SceneJobs::CutObjects()
{
    // An outline that cannot enclose anything, or nothing to cut: no job, nothing changed.
    Geometry& scene = Self();
    const std::vector<Math::Point>& outline = scene.Jobs().surgeryCutOutline.empty()
                                                  ? scene.parameters.viewLinePoints
                                                  : scene.Jobs().surgeryCutOutline;
    if (outline.size() < 3)
        return false;
    if (!Self().GetSelectedGeometryObject() && !Self().GetSelectedGeometryGroup())
        return false;

    cuttingResult = false;
    Self().pendingOperation = 1;
    Self().SetTitle(LabelText(QT_TRANSLATE_NOOP("QLabel", "Cutting objects...")));
    Self().RunSceneJob();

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
            set->Add(new (std::nothrow)
                         History::Geometry::HistoryCommandGeometryObject(set, 1, &Self(), old, nullptr));
            set->Add(new (std::nothrow)
                         History::Geometry::HistoryCommandGeometryObject(set, 2, &Self(), fresh, nullptr));
        }
        old->ClearObservers();
        fresh->AddObserver(&Self());
        Self().objects.erase(std::remove(Self().objects.begin(), Self().objects.end(), old),
                             Self().objects.end());
        Self().objects.push_back(fresh);
        if (!set && old->Release())
            delete old;
    }
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Self().OrderObjectsByTypeCode();
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
    return cuttingResult;
}

} // namespace Geometry
} // namespace Mivo
