#include "zebris/zebris.h"

namespace Mivo {
namespace Zebris {

Zebris::Zebris()
{
    for (Math::Point& point : referencePoints)
        point = Math::Point(0.0f, 0.0f, 0.0f);
}

} // namespace Zebris
} // namespace Mivo
