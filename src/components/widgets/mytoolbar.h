#pragma once

#include <QToolBar>

namespace Mivo {
namespace Components {

// The application's tool bar: almost opaque while the pointer is over it, half
// transparent otherwise (seen while it floats as its own window).
class MyToolbar : public QToolBar
{
    Q_OBJECT

public:
    MyToolbar(const QString& title, QWidget* parent);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Mivo
