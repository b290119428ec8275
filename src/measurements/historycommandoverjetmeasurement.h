#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/overjetmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct OverjetMeasurementCommandTraits : MeasurementCommandTraits<::Mivo::Measurements::OverjetMeasurement>
{
};

// Undo record of a OverjetMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandOverjetMeasurement : public HistoryCommandSceneItem<OverjetMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<OverjetMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandOverjetMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
