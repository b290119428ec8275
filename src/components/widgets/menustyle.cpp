#include "components/widgets/menustyle.h"

namespace Mivo {
namespace Components {

MenuStyle::MenuStyle()
    : QProxyStyle()
{
}

} // namespace Components
} // namespace Mivo
