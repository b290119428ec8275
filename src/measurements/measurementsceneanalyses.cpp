// The scene's analyses: which one is current, the picking of its tooth measurements one
// after another, and the symmetry picking.
#include "geometry/geometry.h"

#include <algorithm>
#include <new>

#include "geometry/drillguidesettings.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenetoolmodes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/analyse.h"
#include "measurements/measurementscenepart.h"
#include "measurements/scenemeasurementforwards.h"
#include "measurements/symetryanalyse.h"

namespace Mivo {
namespace Measurements {

void MeasurementScenePart::SetCurrentAnalyse(int index)
{
    if (index < 0 || index >= static_cast<int>(analyses.size()))
        return;
    Analyse* analysis = analyses[static_cast<std::size_t>(index)];
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The choice and the picking it starts are one undo step: undo brings back the
    // previous analysis with its picking and its view.
    if (dynamic_cast<SymetryAnalyse*>(analysis))
        SetSymetryMode(set, false);
    else if (analysis)
        scene.ToolModes().SetToothMeasurementMode(analysis->GetFirstToothMeasurement(), set);
    scene.parameters.currentAnalysis = analysis;
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed1();
    scene.Changed0();
}

int MeasurementScenePart::GetCurrentAnalyseIndex() const
{
    const auto found = std::find(analyses.begin(), analyses.end(), scene.parameters.currentAnalysis);
    return found == analyses.end() ? -1 : static_cast<int>(found - analyses.begin());
}

Analyse* MeasurementScenePart::GetCurrentAnalyse() const
{
    return scene.parameters.currentAnalysis;
}

int MeasurementScenePart::SelectAnalysis(int index)
{
    const int count = static_cast<int>(analyses.size());
    if (index < 0 || index >= count)
        return count;
    SetCurrentAnalyse(index);
    return index;
}

void MeasurementScenePart::SetSymetryMode(History::HistorySet* set, bool record)
{
    History::HistorySet* own = !set && record ? new (std::nothrow) History::HistorySet() : nullptr;
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(target, 0, &scene, nullptr));
    // The symmetry picking (tool mode 16) starts with no point of any tool picked.
    Geometry::GeometryParameters& p = scene.parameters;
    p.planePoints.clear();
    p.pickedPoints.clear();
    p.viewLinePoints.clear();
    p.toolPoints.clear();
    p.drillGuideSettings.ResetDrillGuideSettings();
    p.toolMode = 16;
    const bool upper = IsSymetryOnUpperJaw(scene);
    const Math::Point centre(0.0f, 0.0f, 0.0f);
    scene.SetActiveViewCamera(
        centre, upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 0.0f), 0.6f, target);
    scene.SetActiveViewJaws(upper, !upper, target);
    if (!own)
        return;
    History::HistoryManager::Instance().AddSet(own);
    scene.Changed2();
    scene.Changed1();
}

void MeasurementScenePart::SelectNextAnalyseMeasurement()
{
    std::vector<int32_t>& order = scene.keyState.toothMeasurementTabOrder;
    if (order.empty())
        scene.FillToothMeasurementTabOrder();
    const Analyse* analysis = scene.parameters.currentAnalysis;
    if (!analysis || order.empty())
        return;
    const auto found = std::find(order.begin(), order.end(), scene.parameters.currentToothMeasurement);
    if (found == order.end())
        return;
    const std::size_t n = order.size();
    const std::size_t at = static_cast<std::size_t>(found - order.begin());
    // Twice round and one more, so the current measurement itself is tried too.
    for (std::size_t step = 1; step <= 2 * n + 1; ++step) {
        const int32_t id = order[(at + step) % n];
        if (analysis->UsesToothMeasurement(id)) {
            scene.ToolModes().SetToothMeasurementMode(id, nullptr);
            return;
        }
    }
}

} // namespace Measurements
} // namespace Mivo
