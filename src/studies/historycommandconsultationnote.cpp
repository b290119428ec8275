#include "studies/historycommandconsultationnote.h"

namespace Mivo {
namespace History {
namespace Measurements {

HistoryCommandConsultationNote::~HistoryCommandConsultationNote() = default;

} // namespace Measurements
} // namespace History
} // namespace Mivo
