#pragma once

#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/segmentareameasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

struct SegmentAreaMeasurementCommandTraits
    : MeasurementCommandTraits<::Mivo::Measurements::SegmentAreaMeasurement>
{
};

// Undo record of a SegmentAreaMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandSegmentAreaMeasurement
    : public HistoryCommandSceneItem<SegmentAreaMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<SegmentAreaMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandSegmentAreaMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
