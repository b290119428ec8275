#include "measurements/historycommandsegmentmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandSegmentMeasurement::~HistoryCommandSegmentMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
