#include "measurements/historycommandreferencepointmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandReferencePointMeasurement::~HistoryCommandReferencePointMeasurement() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
