#pragma once
// The warning the best-occlusion search gives instead of starting a search of too many
// trials. The main window sets it to show a message box; tests answer it. Without one the
// warning goes to the log only.
#include <functional>

class QString;

namespace Mivo {
namespace Geometry {

extern std::function<void(const QString& title, const QString& text)> bestOcclusionWarningSink;

} // namespace Geometry
} // namespace Mivo
