// The measurements' scene part: the records the scene makes with itself, the draw passes of
// the measuring and analysis panels, and the presses and drags of their points.
#include "measurements/measurementscenepart.h"

#include <GL/gl.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "math/geometryobjectpoint.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/macro.h"
#include "measurements/measurement.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/symetry.h"
#include "measurements/symetryanalyse.h"
#include "measurements/teethheightsanalyse.h"
#include "measurements/tonnanalyse.h"

namespace Mivo {
namespace Measurements {

namespace {

// Drag kinds of the measuring items' points.
constexpr int kMeasurementPoint = 1;
constexpr int kPlanePoint = 2;
constexpr int kToothMeasurementPoint = 3;
constexpr int kSymmetryPoint = 4;
constexpr int kGuideLinePoint = 5;
constexpr int kMacroStepPoint = 12;

template <class T> void DeleteEvery(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
    list.shrink_to_fit();
}

template <class K, class T> void DeleteEvery(std::map<K, T*>& map)
{
    for (auto& entry : map)
        delete entry.second;
    map.clear();
}

// The overjet and overbite measurements are the analysis panel's as well.
bool IsOcclusalMeasurement(Measurement* measurement)
{
    return dynamic_cast<OverjetMeasurement*>(measurement) || dynamic_cast<OverbiteMeasurement*>(measurement);
}

} // namespace

MeasurementScenePart::MeasurementScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene)
{
    // Each scene makes its own analyses: they hold the scene and are deleted with it.
    // unique_ptr guards keep a failed construction from leaking what was built so far.
    Geometry::Geometry* owner = &scene;
    std::vector<std::unique_ptr<Analyse>> made;
    made.emplace_back(new BoltonAnalyse(owner));
    made.emplace_back(new TonnAnalyse(owner));
    made.emplace_back(new AnterioAnalyse(owner));
    made.emplace_back(new LundstromAnalyse(owner));
    made.emplace_back(new PontAnalyse(owner));
    made.emplace_back(new PopovithAnalyse(owner));
    made.emplace_back(new KorkhausAnalyse(owner));
    made.emplace_back(new TeethHeightsAnalyse(owner));
    made.emplace_back(new SymetryAnalyse(owner));
    made.emplace_back(new PARIndexAnalyse(owner));
    std::unique_ptr<Symetry> symetry(new Symetry(owner));
    std::unique_ptr<Macro> macro(new Macro(owner));

    analyses.reserve(made.size());
    for (auto& analyse : made)
        analyses.push_back(analyse.release());
    scene.parameters.currentAnalysis = analyses.front();
    measurementRecord = symetry.release();
    macroRecord = macro.release();
}

MeasurementScenePart::~MeasurementScenePart()
{
    // The scene clears its parts before it deletes them; a part made apart from the scene's
    // own deletes its items here.
    Clear();
    DeleteEvery(replacedToothMeasurements);
    DeleteEvery(analyses);
    scene.parameters.currentAnalysis = nullptr;
    delete measurementRecord;
    measurementRecord = nullptr;
    delete macroRecord;
    macroRecord = nullptr;
}

// A removed tooth's measurement stays in the map (its slot is the tooth's) with its flags
// cleared and its points unset.
bool MeasurementScenePart::HasToothRecords(int tooth) const
{
    const auto found = toothMeasurements.find(tooth);
    return found != toothMeasurements.end() && found->second;
}

void MeasurementScenePart::ClearToothRecords(int tooth, History::HistorySet* set)
{
    const auto found = toothMeasurements.find(tooth);
    if (found == toothMeasurements.end() || !found->second)
        return;
    found->second->ClearFlags(set);
    found->second->ResetPoints(set);
}

void MeasurementScenePart::Clear()
{
    DeleteEvery(toothMeasurements);
    DeleteEvery(measurements);
    DeleteEvery(planes);
    DeleteEvery(guideLines);
}

// ------------------------------------------------------------------ drawing

void MeasurementScenePart::Draw(Geometry::ScenePass pass)
{
    if (pass == Geometry::ScenePass::Measurements)
        DrawMeasurements();
    else if (pass == Geometry::ScenePass::Analysis)
        DrawAnalysis();
}

// The measurements, planes and guide lines of the panels that are open, the current ones
// highlighted.
void MeasurementScenePart::DrawMeasurements()
{
    Geometry::Geometry& g = scene;
    glDisable(GL_LIGHTING);
    const bool all = g.measurementsTabVisible != 0;
    const bool analysis = g.analysisTabVisible != 0;
    for (size_t i = 0; i < measurements.size(); ++i) {
        Measurement* measurement = measurements[i];
        if (!measurement)
            continue;
        if (!all && !(analysis && IsOcclusalMeasurement(measurement)))
            continue;
        const bool highlighted = static_cast<int32_t>(i) == g.parameters.selectedMeasurement;
        g.Drawing().RecordDraw("Measurement", measurement, {double(i), highlighted ? 1.0 : 0.0});
        measurement->Draw(highlighted);
    }
    // The running macro program, its current step highlighted, while its page is shown.
    if (g.measurementsTabVisible2 && macroRecord)
        macroRecord->Draw();
    for (size_t i = 0; i < planes.size(); ++i) {
        CustomPlane* plane = planes[i];
        if (!plane)
            continue;
        if (all) {
            plane->geometry = &g;
            const bool highlighted = static_cast<int32_t>(i) == g.parameters.selectedPlane;
            g.Drawing().RecordDraw("Plane", plane, {double(i), highlighted ? 1.0 : 0.0});
            plane->Draw(highlighted);
        } else if (analysis) {
            // The planes the lower and the upper tooth measurements are projected on, each
            // with its jaw; a plane with both roles shows for each.
            if (plane->mandibleProjectionPlane && g.lowerVisible) {
                g.Drawing().RecordDraw("Plane", plane, {double(i), 0.0});
                plane->Draw(false);
            }
            if (plane->maxillaProjectionPlane && g.upperVisible) {
                g.Drawing().RecordDraw("Plane", plane, {double(i), 0.0});
                plane->Draw(false);
            }
        }
    }
    if (g.measurementsTabVisible || g.measurementsTabVisible2) {
        for (size_t i = 0; i < guideLines.size(); ++i)
            if (guideLines[i]) {
                g.Drawing().RecordDraw("Guide", guideLines[i], {double(i)});
                guideLines[i]->Draw();
            }
        if (g.measurementsTabVisible2)
            g.Drawing().RecordDraw("GuideLines", &guideLines);
    }
    glEnable(GL_LIGHTING);
}

void MeasurementScenePart::DrawAnalysis()
{
    Geometry::Geometry& g = scene;
    Analyse* analysis = g.parameters.currentAnalysis;
    if (!g.analysisTabVisible || !analysis)
        return;
    glDisable(GL_LIGHTING);
    if (dynamic_cast<SymetryAnalyse*>(analysis)) {
        g.Drawing().RecordDraw("Symmetry", measurementRecord);
        if (measurementRecord)
            measurementRecord->OGLRender();
    } else {
        for (const auto& entry : toothMeasurements) {
            if (!entry.second || entry.first != g.parameters.currentToothMeasurement ||
                !analysis->UsesToothMeasurement(entry.first))
                continue;
            entry.second->SetGeometry(&g);
            g.Drawing().RecordDraw("ToothMeasurement", entry.second, {double(entry.first), 1.0});
            entry.second->Draw(true);
        }
    }
    glEnable(GL_LIGHTING);
}

// ------------------------------------------------------------------ presses and drags

bool MeasurementScenePart::PickNearerPoint(float x, float y, const Math::Matrix& view, float* best,
                                           Math::GeometryObjectPoint* hit)
{
    // With the measurements panel open an analysis point nearer than every mesh wins.
    Geometry::Geometry& g = scene;
    if (!g.measurementsTabVisible && !g.measurementsTabVisible2)
        return false;
    bool found = false;
    for (Analyse* analysis : analyses)
        if (analysis && analysis->PickPoint(x, y, best, view, hit))
            found = true;
    return found;
}

// The measuring tools' modes: 7 point to point, 8 segment, 9 segment area, 10 angle, 11
// point to plane, 12-14 custom plane, 15 tooth measurement, 16 symmetry, 17 overbite, 18
// overjet, 22 guide line, 24 macro step, 25 reference point.
bool MeasurementScenePart::OwnsToolMode(int mode) const
{
    return (mode >= 7 && mode <= 18) || mode == 22 || mode == 24 || mode == 25;
}

// The tools whose points the volume views pick as well.
bool MeasurementScenePart::OwnsViewToolMode(int mode) const
{
    return mode >= 7 && mode <= 10;
}

bool MeasurementScenePart::IsToolModeReady(int mode) const
{
    const Geometry::Geometry& g = scene;
    switch (mode) {
    case 24:
        return g.measurementsTabVisible2 != 0;
    case 22:
        return g.measurementsTabVisible != 0 || g.measurementsTabVisible2 != 0;
    case 17:
    case 18:
        return g.measurementsTabVisible != 0 || g.analysisTabVisible != 0;
    // The tooth measurements take the points unless the symmetry analysis is shown,
    // which takes them as symmetry points instead.
    case 15:
        return g.analysisTabVisible != 0 &&
               dynamic_cast<const SymetryAnalyse*>(g.parameters.currentAnalysis) == nullptr;
    case 16:
        return g.analysisTabVisible != 0 &&
               dynamic_cast<const SymetryAnalyse*>(g.parameters.currentAnalysis) != nullptr;
    default:
        return OwnsToolMode(mode) && g.measurementsTabVisible != 0;
    }
}

bool MeasurementScenePart::AddToolPoint(int mode, const Math::GeometryObjectPoint& point)
{
    switch (mode) {
    case 7:
        return AddPointToPointMeasurement(point);
    case 8:
        return AddSegmentMeasurement(point);
    case 9:
        return AddSegmentAreaMeasurement(point);
    case 10:
        return AddAngleMeasurement(point);
    case 11:
        return AddPointToPlaneMeasurement(point);
    case 12:
    case 13:
    case 14:
        return AddCustomPlane(point);
    case 15:
        return AddToothMeasurementPoint(point);
    case 16:
        return measurementRecord ? measurementRecord->AddPoint(point) : false;
    case 17:
        return AddOverbiteMeasurement(point);
    case 18:
        return AddOverjetMeasurement(point);
    case 22:
        return AddGuideLine(point);
    case 24:
        // The step of the running macro program takes the point.
        return macroRecord ? macroRecord->AppendPoint(point) : false;
    case 25:
        return AddReferencePointMeasurement(point);
    default:
        return false;
    }
}

bool MeasurementScenePart::PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                                         Geometry::SceneElementGrab* grab)
{
    Geometry::Geometry& g = scene;
    auto took = [grab](int kind, int listIndex, int key, int point) {
        grab->kind = kind;
        grab->listIndex = listIndex;
        grab->mapKey = key;
        grab->pointIndex = point;
        return true;
    };
    // The selected measurement and the selected plane; without the measurements flag the
    // analysis panel offers the selected overjet or overbite.
    if (g.measurementsTabVisible) {
        if (Measurement* measurement = GetSelectedMeasurement()) {
            const int point = measurement->PickPoint(x, y, view, begin);
            if (point >= 0)
                return took(kMeasurementPoint, g.parameters.selectedMeasurement, 0, point);
        }
        if (CustomPlane* plane = GetSelectedPlane()) {
            const int point = plane->PickPoint(x, y, view, begin);
            if (point >= 0)
                return took(kPlanePoint, g.parameters.selectedPlane, 0, point);
        }
    } else if (g.analysisTabVisible) {
        Measurement* measurement = GetSelectedMeasurement();
        if (IsOcclusalMeasurement(measurement)) {
            const int point = measurement->PickPoint(x, y, view, begin);
            if (point >= 0)
                return took(kMeasurementPoint, g.parameters.selectedMeasurement, 0, point);
        }
    }
    // The current tooth measurement of the current analysis.
    const Analyse* analysis = g.parameters.currentAnalysis;
    if (g.analysisTabVisible && analysis) {
        const int id = g.parameters.currentToothMeasurement;
        const auto it = toothMeasurements.find(id);
        if (it != toothMeasurements.end() && it->second && analysis->UsesToothMeasurement(id)) {
            const int point = it->second->PickPoint(x, y, view, begin);
            if (point >= 0)
                return took(kToothMeasurementPoint, 0, id, point);
        }
    }
    // The points of the symmetry analysis; the drag's undo step is taken here.
    if (g.analysisTabVisible && measurementRecord && dynamic_cast<const SymetryAnalyse*>(analysis)) {
        const int point = measurementRecord->GetPointIndex(x, y, view, begin);
        if (point >= 0)
            return took(kSymmetryPoint, 0, 0, point);
    }
    // Every guide line.
    if (g.measurementsTabVisible || g.measurementsTabVisible2) {
        for (size_t i = 0; i < guideLines.size(); ++i) {
            if (!guideLines[i])
                continue;
            const int point = guideLines[i]->PickPoint(x, y, view, begin);
            if (point >= 0)
                return took(kGuideLinePoint, int(i), 0, point);
        }
    }
    // The current step of the running macro program, while its page is shown.
    if (g.measurementsTabVisible2 && macroRecord) {
        const int point = macroRecord->PickPoint(x, y, view, begin);
        if (point >= 0)
            return took(kMacroStepPoint, 0, 0, point);
    }
    return false;
}

bool MeasurementScenePart::OwnsElementKind(int kind) const
{
    return kind >= kMeasurementPoint && kind <= kGuideLinePoint;
}

int MeasurementScenePart::CountElements(int kind) const
{
    switch (kind) {
    case kMeasurementPoint:
        return int(measurements.size());
    case kPlanePoint:
        return int(planes.size());
    case kGuideLinePoint:
        return int(guideLines.size());
    default:
        return 0;
    }
}

bool MeasurementScenePart::SetElementPoint(const Geometry::SceneElementGrab& element,
                                           const Math::GeometryObjectPoint& point)
{
    const int listIndex = element.listIndex;
    const int pointIndex = element.pointIndex;
    if (pointIndex < 0)
        return false;
    auto at = [listIndex](auto& list) {
        return listIndex >= 0 && size_t(listIndex) < list.size() ? list[size_t(listIndex)] : nullptr;
    };
    switch (element.kind) {
    case kMeasurementPoint:
        if (Measurement* measurement = at(measurements)) {
            if (pointIndex >= measurement->GetPointCount())
                return false;
            measurement->SetPoint(pointIndex, point);
            return true;
        }
        return false;
    case kPlanePoint:
        if (CustomPlane* plane = at(planes)) {
            if (pointIndex >= 3)
                return false;
            plane->SetPoint(pointIndex, point);
            return true;
        }
        return false;
    case kToothMeasurementPoint: {
        const auto found = toothMeasurements.find(element.mapKey);
        if (found == toothMeasurements.end() || !found->second ||
            pointIndex >= found->second->GetPointCount())
            return false;
        found->second->SetPoint(pointIndex, point);
        return true;
    }
    case kSymmetryPoint:
        if (!measurementRecord)
            return false;
        measurementRecord->MovePoint(pointIndex, point);
        return true;
    case kGuideLinePoint:
        if (GuideLine* line = at(guideLines)) {
            if (pointIndex >= 2)
                return false;
            line->SetPoint(pointIndex, point);
            return true;
        }
        return false;
    case kMacroStepPoint:
        // The running macro step's point, moved while the macro page is shown (the scene
        // hands it over itself: it is none of the part's element kinds).
        if (!macroRecord)
            return false;
        macroRecord->MovePoint(pointIndex, point);
        return true;
    default:
        return false;
    }
}

bool MeasurementScenePart::TakeKey(Geometry::SceneKey key)
{
    // In the analyses' work mode Tab walks the current analysis's tooth measurements.
    if (key != Geometry::SceneKey::Tab || scene.GetMode() != 2)
        return false;
    SelectNextAnalyseMeasurement();
    return true;
}

void MeasurementScenePart::AddPhantomToothRecords(int typeCode, History::HistorySet* set)
{
    SetPhantomMeasuremenst(typeCode, set);
}

// ------------------------------------------------------------------ lookups

namespace {

template <class T> T* AtUnsigned(const std::vector<T*>& list, int32_t index)
{
    const uint32_t position = static_cast<uint32_t>(index);
    return position < list.size() ? list[position] : nullptr;
}

} // namespace

Measurement* MeasurementScenePart::GetSelectedMeasurement() const
{
    return AtUnsigned(measurements, scene.parameters.selectedMeasurement);
}

CustomPlane* MeasurementScenePart::GetSelectedPlane() const
{
    return AtUnsigned(planes, scene.parameters.selectedPlane);
}

CustomPlane* MeasurementItems::GetPlane(unsigned index) const
{
    return index < planes.size() ? planes[index] : nullptr;
}

GuideLine* MeasurementItems::GetGuideLine(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= guideLines.size())
        return nullptr;
    return guideLines[static_cast<size_t>(index)];
}

bool MeasurementItems::IsCustomPlaneInScene(const CustomPlane* plane) const
{
    return std::find(planes.begin(), planes.end(), plane) != planes.end();
}

bool MeasurementItems::FindCustomPlaneIndex(const CustomPlane* plane, int* index) const
{
    const auto found = std::find(planes.begin(), planes.end(), plane);
    const bool inScene = found != planes.end();
    if (index)
        *index = inScene ? static_cast<int>(found - planes.begin()) : -1;
    return inScene;
}

// ------------------------------------------------------------------ the part of a scene

MeasurementScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<MeasurementScenePart>(scene);
}

const MeasurementScenePart* ScenePartOf(const Geometry::Geometry& scene)
{
    return ScenePartOf(const_cast<Geometry::Geometry&>(scene));
}

MeasurementScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<MeasurementScenePart>(scene, "A scene without its measurements' part");
}

const MeasurementScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

MeasurementItems& ItemsOf(Geometry::Geometry& scene)
{
    return PartOf(scene);
}

const MeasurementItems& ItemsOf(const Geometry::Geometry& scene)
{
    return PartOf(scene);
}

} // namespace Measurements
} // namespace Mivo
