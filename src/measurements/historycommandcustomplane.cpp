#include "measurements/historycommandcustomplane.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandCustomPlane::~HistoryCommandCustomPlane() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
