// The side sections the analysis panel's PAR index pop-ups show at an overbite or an
// overjet measurement.
#include "geometry/geometry.h"

#include "geometry/scenesections.h"
#include "geometry/scenesetterrecords.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace {

// The index-th measurement of kind Kind in the scene's list, null when there is none.
template <class Kind> Measurement* NthOfKind(Geometry::Geometry& scene, int index)
{
    if (index < 0)
        return nullptr;
    int n = 0;
    for (Measurement* measurement : PartOf(scene).measurements)
        if (dynamic_cast<Kind*>(measurement) && n++ == index)
            return measurement;
    return nullptr;
}

void ShowSectionAt(Geometry::Geometry& scene, const Measurement* measurement)
{
    Math::Point p;
    if (!measurement || !measurement->GetPoint(0, p))
        return;
    History::HistorySet* set = Geometry::NewSetWithSceneSnapshot(&scene);
    if (!set)
        return;
    // A section replaces the earlier one: the uncut objects come back first.
    scene.ReplaceModifiedGeometryObjects(set, true);
    scene.SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f), 0.6f, set);
    scene.SetActiveViewJaws(true, true, set);
    scene.Sections().CutObjectsByPlane(p, p + Math::Point(0.0f, 1.0f, 0.0f),
                                       p + Math::Point(0.0f, 0.0f, 1.0f), set);
    History::HistoryManager::Instance().AddSet(set);
    // The halves are new objects: the views need their buffers.
    scene.UpdateVertexBuffers(1);
    scene.Changed0();
    scene.Changed1();
}

} // namespace

void MeasurementScenePart::ShowOverbiteSection(int index)
{
    ShowSectionAt(scene, NthOfKind<OverbiteMeasurement>(scene, index));
}

void MeasurementScenePart::ShowOverjetSection(int index)
{
    ShowSectionAt(scene, NthOfKind<OverjetMeasurement>(scene, index));
}

} // namespace Measurements
} // namespace Mivo
