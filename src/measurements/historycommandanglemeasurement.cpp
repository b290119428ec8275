#include "measurements/historycommandanglemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandAngleMeasurement::~HistoryCommandAngleMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
