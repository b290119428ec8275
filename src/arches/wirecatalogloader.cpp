#include "arches/wirecatalog.h"

#include <QString>

namespace Mivo {
namespace Arches {

// Placeholder until the loader is written: nothing is installed.
bool LoadWireCatalog(const QString&) { return false; }

} // namespace Arches
} // namespace Mivo
