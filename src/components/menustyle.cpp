#include "components/menustyle.h"

namespace Mivo {
namespace Components {

MenuStyle::MenuStyle()
    : QProxyStyle()
{
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Menu entries carry the toolbar pictures; keep them legible on dense screens.
    if (metric == QStyle::PM_SmallIconSize)
        return 20;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace Components
} // namespace Mivo
