// The stages of the teeth segmentation that the contour panel moves through: analysing
// the models, accepting the contours for the cut, taking the cut back, and the saved sets
// of contours and objects that make going back possible.
#include "geometry/geometry.h"

#include <QCoreApplication>

#include <new>

#include "brackets/bracket.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/toothcontour.h"
#include "geometry/contourjobrequest.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

namespace {

using History::Contours::HistoryCommandToothContour;
using History::Contours::HistoryCommandToothContourPoint;
using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

void AddSnapshot(Geometry& scene, History::HistorySet* set)
{
    set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &scene, nullptr));
}

// Every contour of the map leaves it into set's keeping; then copies of the saved ones
// come in under their keys. The saved set stays as it is.
void ReplaceContoursByCopies(Geometry& scene, const std::map<int32_t, Contours::ToothContour*>& saved,
                             History::HistorySet* set)
{
    for (const auto& entry : scene.toothContours) {
        if (entry.second)
            set->Add(new (std::nothrow) HistoryCommandToothContour(set, 0, &scene, entry.second, entry.first));
    }
    scene.toothContours.clear();
    for (const auto& entry : saved) {
        if (!entry.second)
            continue;
        auto* copy = new (std::nothrow) Contours::ToothContour(*entry.second);
        if (!copy)
            continue;
        set->Add(new (std::nothrow) HistoryCommandToothContour(set, 1, &scene, copy, entry.first));
        scene.toothContours[entry.first] = copy;
    }
}

// Every object of the scene goes out, the objects from before the cut come back, each
// step recorded into set.
void PutBackPreCutObjects(Geometry& scene, History::HistorySet* set)
{
    const std::vector<GeometryObject*> current = scene.objects;
    for (GeometryObject* object : current) {
        if (!object)
            continue;
        // The record holds the scene's reference from now on and clears the observers.
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 1, &scene, object, nullptr));
    }
    scene.objects.clear();
    for (GeometryObject* object : scene.extraObjects) {
        if (!object)
            continue;
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 2, &scene, object, nullptr));
        // The scene's list holds a reference of its own beside the saved list's.
        object->AddRef();
        object->AddObserver(&scene);
        object->buffersOutOfDate = true;
        scene.objects.push_back(object);
    }
    scene.OrderObjectsByTypeCode();
}

} // namespace

bool Geometry::AnalyseModel()
{
    ContourJobRequest request;
    request.title = QCoreApplication::translate("QLabel", "Analysing model...").toStdWString();
    request.checkBrackets = true;
    request.set = nullptr;
    request.commit = false;
    const bool ok = request.Run(*this);
    if (ok) {
        parameters.segmentationStage = 1;
    } else {
        // The next attempt starts from the tooth points.
        for (auto& entry : brackets) {
            if (entry.second)
                entry.second->RecalculateMidPoints();
        }
    }
    return ok;
}

void Geometry::AcceptContours(History::HistorySet* set)
{
    if (!set)
        return;
    for (auto& entry : loadedToothContours)
        delete entry.second;
    loadedToothContours.clear();
    for (const auto& entry : toothContours) {
        if (!entry.second)
            continue;
        if (auto* copy = new (std::nothrow) Contours::ToothContour(*entry.second))
            loadedToothContours[entry.first] = copy;
    }

    ReplaceModifiedGeometryObjects(set, true);
    AddSnapshot(*this, set);
    parameters.toolMode = 0;
    parameters.activeTooth = 99999;
    parameters.pickedTooth = 99999;
    // An open contour cannot cut: its points are dropped, last first, so that undo puts
    // them back in their order.
    for (auto& entry : toothContours) {
        Contours::ToothContour* contour = entry.second;
        if (!contour || contour->IsFinished())
            continue;
        for (int i = int(contour->points.size()) - 1; i >= 0; --i) {
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, contour, i));
            contour->points.pop_back();
        }
    }
    AddSnapshot(*this, set);
    parameters.segmentationStage = 3;
    Modified();
    Changed1();
    Changed0();
}

void Geometry::AutomaticallyUpdateOcclusion(bool on)
{
    if (parameters.autoUpdateOcclusion == on)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        AddSnapshot(*this, set);
    CalculateOcclusion(on, set);
    parameters.autoUpdateOcclusion = on;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Changed1();
    Changed2();
}

void Geometry::ReturnToContourEditing(History::HistorySet* set)
{
    // Without a set of the caller the step is one undo step of its own: unrecorded, the
    // objects taken out would be lost with nothing to bring them back.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return;
    PutBackPreCutObjects(*this, target);
    // The contours as they were accepted; the cut ones are kept by the record.
    ReplaceContoursByCopies(*this, loadedToothContours, target);
    AddSnapshot(*this, target);
    parameters.segmentationStage = 3;
    if (own) {
        History::HistoryManager::Instance().AddSet(own);
        Modified();
        Changed1();
        Changed2();
    }
}

void Geometry::CancelTeethCutting(History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return;
    PutBackPreCutObjects(*this, target);
    for (const auto& entry : toothContours) {
        if (entry.second)
            target->Add(new (std::nothrow) HistoryCommandToothContour(target, 0, this, entry.second, entry.first));
    }
    toothContours.clear();
    // The stage is recorded even without contours, so that undo brings the cut stage back.
    AddSnapshot(*this, target);
    parameters.segmentationStage = 2;
    AddSnapshot(*this, target);
    // Back to the wizard's first contour step.
    parameters.segmentationStep = 0;
    if (own) {
        History::HistoryManager::Instance().AddSet(own);
        Modified();
        Changed1();
        Changed2();
    }
}

void Geometry::RestoreContoursBeforeContouring(History::HistorySet* set)
{
    if (set)
        ReplaceContoursByCopies(*this, jobToothContours, set);
}

void Geometry::RestoreAcceptedContours(History::HistorySet* set)
{
    if (set)
        ReplaceContoursByCopies(*this, loadedToothContours, set);
}

void Geometry::SavePreCutObjects()
{
    // An object held by nothing else goes with its last reference.
    ReleaseObjectList(extraObjects);
    extraObjects.clear();
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        object->AddRef();
        extraObjects.push_back(object);
    }
}

} // namespace Geometry
} // namespace Mivo
