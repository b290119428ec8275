#include "zebris/zebris.h"

namespace Mivo {
namespace Zebris {

Zebris::Zebris() = default;

} // namespace Zebris
} // namespace Mivo
