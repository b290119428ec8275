#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/referencepointmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct ReferencePointMeasurementCommandTraits
    : MeasurementCommandTraits<::Mivo::Measurements::ReferencePointMeasurement>
{
};

// Undo record of a ReferencePointMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandReferencePointMeasurement
    : public HistoryCommandSceneItem<ReferencePointMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<ReferencePointMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandReferencePointMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
