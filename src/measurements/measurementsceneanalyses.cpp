// The scene's analyses: which one is current, the picking of its tooth measurements one
// after another, and the symmetry picking.
#include "geometry/geometry.h"

#include <algorithm>
#include <new>

#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/analyse.h"
#include "measurements/symetryanalyse.h"

namespace Mivo {
namespace Geometry {

void SceneMeasurementsMembers::SetCurrentAnalyse(int index)
{
    if (index < 0 || index >= static_cast<int>(Self().analyses.size()))
        return;
    Measurements::Analyse* analysis = Self().analyses[static_cast<std::size_t>(index)];
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The choice and the picking it starts are one undo step: undo brings back the
    // previous analysis with its picking and its view.
    if (dynamic_cast<Measurements::SymetryAnalyse*>(analysis))
        Self().SetSymetryMode(set, false);
    else if (analysis)
        Self().SetToothMeasurementMode(analysis->GetFirstToothMeasurement(), set);
    Self().parameters.currentAnalysis = analysis;
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed1();
    Self().Changed0();
}

int SceneMeasurementsMembers::GetCurrentAnalyseIndex() const
{
    const auto found =
        std::find(Self().analyses.begin(), Self().analyses.end(), Self().parameters.currentAnalysis);
    return found == Self().analyses.end() ? -1 : static_cast<int>(found - Self().analyses.begin());
}

void SceneMeasurementsMembers::SelectNextAnalyseMeasurement()
{
    std::vector<int32_t>& order = keyState.toothMeasurementTabOrder;
    if (order.empty())
        FillToothMeasurementTabOrder();
    const Measurements::Analyse* analysis = Self().parameters.currentAnalysis;
    if (!analysis || order.empty())
        return;
    const auto found = std::find(order.begin(), order.end(), Self().parameters.currentToothMeasurement);
    if (found == order.end())
        return;
    const std::size_t n = order.size();
    const std::size_t at = static_cast<std::size_t>(found - order.begin());
    // Twice round and one more, so the current measurement itself is tried too.
    for (std::size_t step = 1; step <= 2 * n + 1; ++step) {
        const int32_t id = order[(at + step) % n];
        if (analysis->UsesToothMeasurement(id)) {
            Self().SetToothMeasurementMode(id, nullptr);
            return;
        }
    }
}

} // namespace Geometry
} // namespace Mivo
