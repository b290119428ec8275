#include "history/historycommandregionnote.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandRegionNote::~HistoryCommandRegionNote() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
