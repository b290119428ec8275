#include "measurements/historycommandguideline.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandGuideLine::~HistoryCommandGuideLine() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
