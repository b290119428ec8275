// The stages of the teeth segmentation that the contour panel moves through: analysing
// the models, accepting the contours for the cut, taking the cut back, and the saved sets
// of contours and objects that make going back possible.
#include "brackets/bracketitems.h"
#include "contours/segmentationscene.h"

#include <QCoreApplication>

#include <new>

#include "brackets/bracket.h"
#include "contours/contourjobrequest.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

using Geometry::ContourJobRequest;
using Geometry::GeometryObject;

namespace {

using History::Contours::HistoryCommandToothContour;
using History::Contours::HistoryCommandToothContourPoint;
using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

void AddSnapshot(Geometry::Geometry& scene, History::HistorySet* set)
{
    set->Add(new (std::nothrow) HistoryCommandGeometry(set, 0, &scene, nullptr));
}

// Every contour of the map leaves it into set's keeping; then copies of the saved ones
// come in under their keys. The saved set stays as it is.
void ReplaceContoursByCopies(Geometry::Geometry& scene, const std::map<int32_t, ToothContour*>& saved,
                             History::HistorySet* set)
{
    for (const auto& entry : scene.toothContours) {
        if (entry.second)
            set->Add(new (std::nothrow)
                         HistoryCommandToothContour(set, 0, &scene, entry.second, entry.first));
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
void PutBackPreCutObjects(Geometry::Geometry& scene, History::HistorySet* set)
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

bool AnalyseModel(Geometry::Geometry& scene)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    ContourJobRequest request;
    request.title = QCoreApplication::translate("QLabel", "Analysing model...").toStdWString();
    request.checkBrackets = true;
    request.set = nullptr;
    request.commit = false;
    const bool ok = request.Run(scene);
    if (ok) {
        parameters.segmentationStage = 1;
    } else {
        // The next attempt starts from the tooth points.
        for (auto& entry : Brackets::ItemsOf(scene).brackets) {
            if (entry.second)
                entry.second->RecalculateMidPoints();
        }
    }
    return ok;
}

void AcceptContours(Geometry::Geometry& scene, History::HistorySet* set)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    if (!set)
        return;
    for (auto& entry : scene.loadedToothContours)
        delete entry.second;
    scene.loadedToothContours.clear();
    for (const auto& entry : scene.toothContours) {
        if (!entry.second)
            continue;
        if (auto* copy = new (std::nothrow) ToothContour(*entry.second))
            scene.loadedToothContours[entry.first] = copy;
    }

    scene.ReplaceModifiedGeometryObjects(set, true);
    AddSnapshot(scene, set);
    parameters.toolMode = 0;
    parameters.activeTooth = 99999;
    parameters.pickedTooth = 99999;
    // An open contour cannot cut: its points are dropped, last first, so that undo puts
    // them back in their order.
    for (auto& entry : scene.toothContours) {
        ToothContour* contour = entry.second;
        if (!contour || contour->IsFinished())
            continue;
        for (int i = int(contour->points.size()) - 1; i >= 0; --i) {
            set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, contour, i));
            contour->points.pop_back();
        }
    }
    AddSnapshot(scene, set);
    parameters.segmentationStage = 3;
    scene.Modified();
    scene.Changed1();
    scene.Changed0();
}

void ReturnToContourEditing(Geometry::Geometry& scene, History::HistorySet* set)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    // Without a set of the caller the step is one undo step of its own: unrecorded, the
    // objects taken out would be lost with nothing to bring them back.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return;
    PutBackPreCutObjects(scene, target);
    // The contours as they were accepted; the cut ones are kept by the record.
    ReplaceContoursByCopies(scene, scene.loadedToothContours, target);
    AddSnapshot(scene, target);
    parameters.segmentationStage = 3;
    if (own) {
        History::HistoryManager::Instance().AddSet(own);
        scene.Modified();
        scene.Changed1();
        scene.Changed2();
    }
}

void CancelTeethCutting(Geometry::Geometry& scene, History::HistorySet* set)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return;
    PutBackPreCutObjects(scene, target);
    for (const auto& entry : scene.toothContours) {
        if (entry.second)
            target->Add(new (std::nothrow)
                            HistoryCommandToothContour(target, 0, &scene, entry.second, entry.first));
    }
    scene.toothContours.clear();
    // The stage is recorded even without contours, so that undo brings the cut stage back.
    AddSnapshot(scene, target);
    parameters.segmentationStage = 2;
    AddSnapshot(scene, target);
    // Back to the wizard's first contour step.
    parameters.segmentationStep = 0;
    if (own) {
        History::HistoryManager::Instance().AddSet(own);
        scene.Modified();
        scene.Changed1();
        scene.Changed2();
    }
}

void RestoreContoursBeforeContouring(Geometry::Geometry& scene, History::HistorySet* set)
{
    if (set)
        ReplaceContoursByCopies(scene, scene.jobToothContours, set);
}

void RestoreAcceptedContours(Geometry::Geometry& scene, History::HistorySet* set)
{
    if (set)
        ReplaceContoursByCopies(scene, scene.loadedToothContours, set);
}

void SavePreCutObjects(Geometry::Geometry& scene)
{
    // An object held by nothing else goes with its last reference.
    for (GeometryObject* object : scene.extraObjects) {
        if (object && object->Release())
            delete object;
    }
    scene.extraObjects.clear();
    for (GeometryObject* object : scene.objects) {
        if (!object)
            continue;
        object->AddRef();
        scene.extraObjects.push_back(object);
    }
}

} // namespace Contours
} // namespace Mivo
