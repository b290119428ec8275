#include "components/analysisreport.h"

namespace Mivo {
namespace Components {

void CreateAnalysisJuxtaposition(QWidget*, Studies::Study*) {}

} // namespace Components
} // namespace Mivo
