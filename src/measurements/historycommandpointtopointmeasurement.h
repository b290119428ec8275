#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/pointtopointmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct PointToPointMeasurementCommandTraits
    : MeasurementCommandTraits<::Mivo::Measurements::PointToPointMeasurement>
{
};

// Undo record of a PointToPointMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandPointToPointMeasurement
    : public HistoryCommandSceneItem<PointToPointMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<PointToPointMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandPointToPointMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
