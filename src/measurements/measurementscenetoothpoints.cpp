// Tool mode 15: a picked point goes to the tooth measurement the user is working on.
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"

#include <new>

#include "brackets/bracket.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"

namespace Mivo {
namespace Measurements {

bool MeasurementScenePart::AddToothMeasurementPoint(const Math::GeometryObjectPoint& point)
{
    const int id = scene.parameters.currentToothMeasurement;
    // Without a chosen tooth measurement there is nothing to add the point to (and no id
    // to make one under).
    if (id < 0)
        return false;
    Measurement* measurement = GetToothMeasurement(id);
    if (!measurement)
        return false;
    auto commit = [this](History::HistorySet* set) {
        History::HistoryManager::Instance().AddSet(set);
        scene.Changed1();
        scene.Changed0();
    };
    if (id == 126 || id == 127) {
        auto* reference = dynamic_cast<ReferencePointMeasurement*>(measurement);
        if (!reference)
            return false;
        auto* set = new (std::nothrow) History::HistorySet;
        const bool taken = reference->AppendPoint(point, set);
        commit(set);
        return taken;
    }
    if (id >= 108 && id <= 119) {
        if (auto* line = dynamic_cast<PointToLineMeasurement*>(measurement)) {
            auto* set = new (std::nothrow) History::HistorySet;
            const bool taken = line->AppendPoint(point, set);
            CalculateParIndexSegments(set);
            commit(set);
            return taken;
        }
    }
    if (auto* width = dynamic_cast<PointToPointMeasurement*>(measurement)) {
        auto* set = new (std::nothrow) History::HistorySet;
        const bool taken = width->AppendPoint(point, set);
        CalculateParIndexSegments(set);
        // While brackets are placed by their tooth points, the pick is one of them too.
        if (scene.bracketToothMeasurementFlag && id >= 0 && id <= 31)
            if (Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(id))
                bracket->AddToothPoint(point);
        commit(set);
        return taken;
    }
    if (auto* ptp = dynamic_cast<PointToPTPMeasurement*>(measurement))
        return ptp->AppendPoint(point);
    return false;
}

} // namespace Measurements
} // namespace Mivo
