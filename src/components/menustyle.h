#pragma once

#include <QProxyStyle>

namespace Mivo {
namespace Components {

// The application style: the platform's default style with the menu tweaks the
// main window wants (icons in menus sized like small toolbar icons).
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MenuStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace Components
} // namespace Mivo
