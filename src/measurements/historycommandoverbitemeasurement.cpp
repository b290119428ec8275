#include "measurements/historycommandoverbitemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandOverbiteMeasurement::~HistoryCommandOverbiteMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
