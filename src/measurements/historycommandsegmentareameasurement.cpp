#include "measurements/historycommandsegmentareameasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandSegmentAreaMeasurement::~HistoryCommandSegmentAreaMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
