// The measurements panel's operations on the scene: removing measurements, custom planes
// and guide lines, the segment-area and guide-line tools, and the side section at an
// overjet or overbite measurement. Each is one undo step.
#include "geometry/geometry.h"

#include <algorithm>
#include <new>

#include "geometry/scenesetterrecords.h"
#include "history/historycommandgeometry.h"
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
namespace Geometry {

namespace HM = History::Measurements;
namespace M = Measurements;

namespace {

template <class Command, class Kind>
bool AddRemoval(History::HistorySet* set, Geometry* scene, M::Measurement* measurement, int index)
{
    auto* kind = dynamic_cast<Kind*>(measurement);
    if (!kind)
        return false;
    set->Add(new (std::nothrow) Command(set, 1, scene, kind, index));
    return true;
}

// The removal command of the measurement's kind, holding it at index for undo; false for a
// kind that has none.
bool AddMeasurementRemoval(History::HistorySet* set, Geometry* scene, M::Measurement* m, int index)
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

bool Geometry::HasCustomPlane(const Measurements::CustomPlane* plane) const
{
    return plane && std::find(planes.begin(), planes.end(), plane) != planes.end();
}

// Takes the measurement at index out of the list into set. A kind without a removal
// command cannot come back: it is destroyed.
static void RemoveMeasurementAt(Geometry* scene, History::HistorySet* set, size_t index)
{
    M::Measurement* measurement = scene->measurements[index];
    const bool held = AddMeasurementRemoval(set, scene, measurement, static_cast<int>(index));
    scene->measurements.erase(scene->measurements.begin() + static_cast<std::ptrdiff_t>(index));
    // An overbite or overjet still taking points must not be reached through the scene
    // once it is out of the list.
    GeometryParameters& p = scene->GetParameters();
    if (p.pendingMeasurement == measurement)
        p.pendingMeasurement = nullptr;
    if (!held)
        delete measurement;
}

void Geometry::RemoveCurrentMeasurement()
{
    const int32_t index = parameters.selectedMeasurement;
    if (index < 0 || static_cast<size_t>(index) >= measurements.size())
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    RemoveMeasurementAt(this, set, size_t(index));
    // The record still holds the old current index, which undo brings back.
    AddSceneSnapshot(this, set);
    History::HistoryManager::Instance().AddSet(set);
    parameters.selectedMeasurement = 0;
    Changed2();
    Modified();
    Changed1();
}

void Geometry::RemoveVisibleMeasurements()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Each command keeps the place its measurement had when it left: undoing the set in
    // reverse order puts every one back where it stood.
    size_t running = 0;
    while (running < measurements.size()) {
        M::Measurement* measurement = measurements[running];
        if (measurement && measurement->IsVisible())
            RemoveMeasurementAt(this, set, running);
        else
            ++running;
    }
    AddSceneSnapshot(this, set);
    History::HistoryManager::Instance().AddSet(set);
    parameters.selectedMeasurement = 0;
    Changed2();
    Modified();
    Changed1();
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

void Geometry::RemoveCurrentCustomPlane()
{
    const int32_t index = parameters.selectedPlane;
    if (index < 0 || static_cast<size_t>(index) >= planes.size())
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Measurements::HistoryCommandCustomPlane(
        set, 1, this, planes[size_t(index)], index));
    AddSceneSnapshot(this, set);
    History::HistoryManager::Instance().AddSet(set);
    planes.erase(planes.begin() + index);
    parameters.selectedPlane = 0;
    Changed0();
    Modified();
    Changed1();
}

void Geometry::RemoveVisibleCustomPlanes()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    EraseVisible(planes, [&](M::CustomPlane* plane, int place) {
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandCustomPlane(set, 1, this, plane, place));
    });
    AddSceneSnapshot(this, set);
    History::HistoryManager::Instance().AddSet(set);
    parameters.selectedPlane = 0;
    Changed2();
    Modified();
    Changed1();
}

void Geometry::RemoveVisibleGuideLines()
{
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    EraseVisible(guideLines, [&](M::GuideLine* line, int place) {
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandGuideLine(set, 1, this, line, place));
    });
    // An empty set is dropped by the history.
    History::HistoryManager::Instance().AddSet(set);
    Changed0();
    Modified();
    Changed1();
}

// One undo step: the scene's record, the picked points emptied, the tool started or ended.
static void ToggleMeasurementTool(Geometry* scene, int mode)
{
    History::HistoryManager::Instance().AddSet(NewSetWithSceneSnapshot(scene));
    GeometryParameters& p = scene->GetParameters();
    EmptyPickedPointLists(p);
    p.toolMode = p.toolMode == mode ? 0 : mode;
    scene->Changed2();
    scene->Changed1();
}

void Geometry::ToggleSegmentAreaTool()
{
    ToggleMeasurementTool(this, 9);
}

void Geometry::ToggleGuideLineTool()
{
    ToggleMeasurementTool(this, 22);
}

void Geometry::ShowMeasurementSection()
{
    const int32_t index = parameters.selectedMeasurement;
    if (index < 0 || static_cast<size_t>(index) >= measurements.size())
        return;
    M::Measurement* measurement = measurements[size_t(index)];
    if (!dynamic_cast<M::OverjetMeasurement*>(measurement) &&
        !dynamic_cast<M::OverbiteMeasurement*>(measurement))
        return;
    Math::Point p;
    if (!measurement->GetPoint(0, p))
        return;
    History::HistorySet* set = NewSetWithSceneSnapshot(this);
    if (!set)
        return;
    // A section replaces the earlier one: the uncut objects come back first.
    ReplaceModifiedGeometryObjects(set, true);
    SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f), 0.6f, set);
    SetActiveViewJaws(true, true, set);
    CutObjectsByPlane(p, p + Math::Point(0.0f, 1.0f, 0.0f), p + Math::Point(0.0f, 0.0f, 1.0f), set);
    History::HistoryManager::Instance().AddSet(set);
    // The halves are new objects: the views need their buffers.
    UpdateVertexBuffers(1);
    Changed0();
    Changed1();
}

bool Geometry::RemoveGuideLine(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= guideLines.size())
        return false;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    Measurements::GuideLine* line = guideLines[size_t(index)];
    guideLines.erase(guideLines.begin() + index);
    if (line) {
        if (set)
            set->Add(new (std::nothrow)
                         History::Measurements::HistoryCommandGuideLine(set, 1, this, line, index));
        else
            delete line;
    }
    History::HistoryManager::Instance().AddSet(set);
    Changed0();
    Modified();
    Changed1();
    return true;
}

} // namespace Geometry
} // namespace Mivo
