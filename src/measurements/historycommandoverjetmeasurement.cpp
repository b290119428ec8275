#include "measurements/historycommandoverjetmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandOverjetMeasurement::~HistoryCommandOverjetMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
