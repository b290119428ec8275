#include "measurements/historycommandpointtopointmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandPointToPointMeasurement::~HistoryCommandPointToPointMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
