#include "measurements/historycommandplanetoplanemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandPlaneToPlaneMeasurement::~HistoryCommandPlaneToPlaneMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
