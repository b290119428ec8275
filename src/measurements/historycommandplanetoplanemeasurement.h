#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/planetoplanemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct PlaneToPlaneMeasurementCommandTraits
    : MeasurementCommandTraits<::Mivo::Measurements::PlaneToPlaneMeasurement>
{
};

// Undo record of a PlaneToPlaneMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandPlaneToPlaneMeasurement
    : public HistoryCommandSceneItem<PlaneToPlaneMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<PlaneToPlaneMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandPlaneToPlaneMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
