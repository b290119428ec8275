#include "measurements/historycommandpointtoptpmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandPointToPTPMeasurement::~HistoryCommandPointToPTPMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
