#include "measurements/historycommandpointtoplanemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandPointToPlaneMeasurement::~HistoryCommandPointToPlaneMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
