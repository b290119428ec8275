#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/overbitemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct OverbiteMeasurementCommandTraits : MeasurementCommandTraits<::Mivo::Measurements::OverbiteMeasurement>
{
};

// Undo record of a OverbiteMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandOverbiteMeasurement : public HistoryCommandSceneItem<OverbiteMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<OverbiteMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandOverbiteMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
