#include "brackets/bracketcatalog.h"

#include <QString>

namespace Mivo {
namespace Brackets {

// Placeholder until the loader is written: nothing is installed.
bool LoadBracketCatalog(const QString&) { return false; }

} // namespace Brackets
} // namespace Mivo
