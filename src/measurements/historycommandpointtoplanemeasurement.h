#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/pointtoplanemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct PointToPlaneMeasurementCommandTraits
    : MeasurementCommandTraits<::Mivo::Measurements::PointToPlaneMeasurement>
{
};

// Undo record of a PointToPlaneMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandPointToPlaneMeasurement
    : public HistoryCommandSceneItem<PointToPlaneMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<PointToPlaneMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandPointToPlaneMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
