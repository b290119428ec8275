// The measurements panel's operations on the scene: removing measurements, custom planes
// and guide lines, the segment-area and guide-line tools, and the side section at an
// overjet or overbite measurement. Each is one undo step.
#include "measurements/measurementscenepart.h"

#include <algorithm>
#include <new>

#include "geometry/geometry.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenesections.h"
#include "geometry/scenesetterrecords.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "measurements/historycommandoverbitemeasurement.h"
#include "measurements/historycommandoverjetmeasurement.h"
#include "measurements/historycommandplanetoplanemeasurement.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/historycommandpointtoptpmeasurement.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/historycommandsegmentareameasurement.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace HM = History::Measurements;
namespace M = Measurements;
using Geometry::AddSceneSnapshot;
using Geometry::EmptyPickedPointLists;
using Geometry::NewSetWithSceneSnapshot;

namespace {

template <class Command, class Kind>
bool AddRemoval(History::HistorySet* set, Geometry::Geometry* scene, M::Measurement* measurement, int index)
{
    auto* kind = dynamic_cast<Kind*>(measurement);
    if (!kind)
        return false;
    set->Add(new (std::nothrow) Command(set, 1, scene, kind, index));
    return true;
}

// The removal command of the measurement's kind, holding it at index for undo; false for a
// kind that has none.
bool AddMeasurementRemoval(History::HistorySet* set, Geometry::Geometry* scene, M::Measurement* m, int index)
{
    // The derived kinds before the kinds they derive from.
    return AddRemoval<HM::HistoryCommandOverjetMeasurement, M::OverjetMeasurement>(set, scene, m, index) ||
           AddRemoval<HM::HistoryCommandOverbiteMeasurement, M::OverbiteMeasurement>(set, scene, m, index) ||
           AddRemoval<HM::HistoryCommandAngleMeasurement, M::AngleMeasurement>(set, scene, m, index) ||
           AddRemoval<HM::HistoryCommandSegmentAreaMeasurement, M::SegmentAreaMeasurement>(set, scene, m,
                                                                                           index) ||
           AddRemoval<HM::HistoryCommandSegmentMeasurement, M::SegmentMeasurement>(set, scene, m, index) ||
           AddRemoval<HM::HistoryCommandPointToPointMeasurement, M::PointToPointMeasurement>(set, scene, m,
                                                                                             index) ||
           AddRemoval<HM::HistoryCommandPointToPlaneMeasurement, M::PointToPlaneMeasurement>(set, scene, m,
                                                                                             index) ||
           AddRemoval<HM::HistoryCommandPlaneToPlaneMeasurement, M::PlaneToPlaneMeasurement>(set, scene, m,
                                                                                             index) ||
           AddRemoval<HM::HistoryCommandReferencePointMeasurement, M::ReferencePointMeasurement>(set, scene,
                                                                                                 m, index) ||
           AddRemoval<HM::HistoryCommandPointToPTPMeasurement, M::PointToPTPMeasurement>(set, scene, m,
                                                                                         index);
}

} // namespace

bool MeasurementScenePart::HasCustomPlane(const CustomPlane* plane) const
{
    const std::vector<CustomPlane*>& planes = Measurements::PartOf(scene).planes;
    return plane && std::find(planes.begin(), planes.end(), plane) != planes.end();
}

// Takes the measurement at index out of the list into set. A kind without a removal
// command cannot come back: it is destroyed.
static void RemoveMeasurementAt(Geometry::Geometry* scene, History::HistorySet* set, size_t index)
{
    M::Measurement* measurement = Measurements::PartOf(scene).measurements[index];
    const bool held = AddMeasurementRemoval(set, scene, measurement, static_cast<int>(index));
    Measurements::PartOf(scene).measurements.erase(Measurements::PartOf(scene).measurements.begin() +
                                                   static_cast<std::ptrdiff_t>(index));
    // An overbite or overjet still taking points must not be reached through the scene
    // once it is out of the list.
    Geometry::GeometryParameters& p = scene->GetParameters();
    if (p.pendingMeasurement == measurement)
        p.pendingMeasurement = nullptr;
    if (!held)
        delete measurement;
}

void MeasurementScenePart::RemoveCurrentMeasurement()
{
    const int32_t index = scene.parameters.selectedMeasurement;
    if (index < 0 || static_cast<size_t>(index) >= Measurements::PartOf(scene).measurements.size())
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    RemoveMeasurementAt(&scene, set, size_t(index));
    // The record still holds the old current index, which undo brings back.
    AddSceneSnapshot(&scene, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.parameters.selectedMeasurement = 0;
    scene.Changed2();
    scene.Modified();
    scene.Changed1();
}

void MeasurementScenePart::RemoveVisibleMeasurements()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Each command keeps the place its measurement had when it left: undoing the set in
    // reverse order puts every one back where it stood.
    size_t running = 0;
    while (running < Measurements::PartOf(scene).measurements.size()) {
        M::Measurement* measurement = Measurements::PartOf(scene).measurements[running];
        if (measurement && measurement->IsVisible())
            RemoveMeasurementAt(&scene, set, running);
        else
            ++running;
    }
    AddSceneSnapshot(&scene, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.parameters.selectedMeasurement = 0;
    scene.Changed2();
    scene.Modified();
    scene.Changed1();
}

// Takes the shown items out of the list, front to back; record receives each with the
// place it had when it left, so that undoing in reverse order puts every one back.
template <class Item, class Record> static void EraseVisible(std::vector<Item*>& list, Record record)
{
    size_t running = 0;
    while (running < list.size()) {
        Item* item = list[running];
        if (item && item->IsVisible()) {
            record(item, static_cast<int>(running));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(running));
        } else {
            ++running;
        }
    }
}

void MeasurementScenePart::RemoveCurrentCustomPlane()
{
    std::vector<CustomPlane*>& planes = Measurements::PartOf(scene).planes;
    const int32_t index = scene.parameters.selectedPlane;
    if (index < 0 || static_cast<size_t>(index) >= planes.size())
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Measurements::HistoryCommandCustomPlane(
        set, 1, &scene, planes[size_t(index)], index));
    AddSceneSnapshot(&scene, set);
    History::HistoryManager::Instance().AddSet(set);
    planes.erase(planes.begin() + index);
    scene.parameters.selectedPlane = 0;
    scene.Changed0();
    scene.Modified();
    scene.Changed1();
}

void MeasurementScenePart::RemoveVisibleCustomPlanes()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    EraseVisible(Measurements::PartOf(scene).planes, [&](M::CustomPlane* plane, int place) {
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandCustomPlane(set, 1, &scene, plane, place));
    });
    AddSceneSnapshot(&scene, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.parameters.selectedPlane = 0;
    scene.Changed2();
    scene.Modified();
    scene.Changed1();
}

void MeasurementScenePart::RemoveVisibleGuideLines()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    EraseVisible(Measurements::PartOf(scene).guideLines, [&](M::GuideLine* line, int place) {
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandGuideLine(set, 1, &scene, line, place));
    });
    // An empty set is dropped by the history.
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed0();
    scene.Modified();
    scene.Changed1();
}

// One undo step: the scene's record, the picked points emptied, the tool started or ended.
static void ToggleMeasurementTool(Geometry::Geometry* scene, int mode)
{
    History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(scene));
    Geometry::GeometryParameters& p = scene->GetParameters();
    EmptyPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
    scene->Changed2();
    scene->Changed1();
}

void MeasurementScenePart::ToggleSegmentAreaTool()
{
    ToggleMeasurementTool(&scene, 9);
}

void MeasurementScenePart::ToggleGuideLineTool()
{
    ToggleMeasurementTool(&scene, 22);
}

void MeasurementScenePart::ShowMeasurementSection()
{
    Geometry::Geometry& g = scene;
    const int32_t index = g.parameters.selectedMeasurement;
    if (index < 0 || static_cast<size_t>(index) >= Measurements::PartOf(g).measurements.size())
        return;
    M::Measurement* measurement = Measurements::PartOf(g).measurements[size_t(index)];
    if (!dynamic_cast<M::OverjetMeasurement*>(measurement) &&
        !dynamic_cast<M::OverbiteMeasurement*>(measurement))
        return;
    Math::Point p;
    if (!measurement->GetPoint(0, p))
        return;
    History::HistorySet* set = NewSetWithSceneSnapshot(&g);
    if (!set)
        return;
    // A section replaces the earlier one: the uncut objects come back first.
    g.ReplaceModifiedGeometryObjects(set, true);
    g.SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f), 0.6f, set);
    g.SetActiveViewJaws(true, true, set);
    g.Sections().CutObjectsByPlane(p, p + Math::Point(0.0f, 1.0f, 0.0f), p + Math::Point(0.0f, 0.0f, 1.0f),
                                   set);
    History::HistoryManager::Instance().AddSet(set);
    // The halves are new objects: the views need their buffers.
    g.UpdateVertexBuffers(1);
    g.Changed0();
    g.Changed1();
}

bool MeasurementScenePart::RemoveGuideLine(int index)
{
    std::vector<GuideLine*>& guideLines = Measurements::PartOf(scene).guideLines;
    if (index < 0 || static_cast<size_t>(index) >= guideLines.size())
        return false;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    GuideLine* line = guideLines[size_t(index)];
    guideLines.erase(guideLines.begin() + index);
    if (line) {
        if (set)
            set->Add(new (std::nothrow)
                         History::Measurements::HistoryCommandGuideLine(set, 1, &scene, line, index));
        else
            delete line;
    }
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed0();
    scene.Modified();
    scene.Changed1();
    return true;
}

} // namespace Measurements
} // namespace Mivo
