#pragma once

#include "measurements/anglemeasurement.h"
#include "measurements/historycommandmeasurementtraits.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct AngleMeasurementCommandTraits : MeasurementCommandTraits<::Mivo::Measurements::AngleMeasurement>
{
};

// Undo record of a AngleMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandAngleMeasurement : public HistoryCommandSceneItem<AngleMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<AngleMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandAngleMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
