#pragma once
// The save question with a default suffix lives below the window, beside the reports that
// ask it too; the panels and dialogs keep calling it by this name.
#include "reports/savefiledialog.h"

namespace Mivo {
namespace Components {

using Reports::GetSaveFileNameWithSuffix;

} // namespace Components
} // namespace Mivo
