#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct SegmentMeasurementCommandTraits : MeasurementCommandTraits<::Mivo::Measurements::SegmentMeasurement>
{
};

// Undo record of a SegmentMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandSegmentMeasurement : public HistoryCommandSceneItem<SegmentMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<SegmentMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandSegmentMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
