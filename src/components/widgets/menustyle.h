#pragma once

#include <QProxyStyle>

namespace Mivo {
namespace Components {

// The application style: a proxy on the platform's default style, the one place
// where the application adjusts how menus and controls are drawn.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    MenuStyle();
};

} // namespace Components
} // namespace Mivo
