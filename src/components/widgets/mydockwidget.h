#pragma once

#include <QDockWidget>

namespace Mivo {
namespace Components {

// A dock widget that turns almost opaque while the pointer is over it and half
// transparent when it leaves (seen while the dock floats as its own window).
class MyDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    MyDockWidget(const QString& title, QWidget* parent);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Mivo
