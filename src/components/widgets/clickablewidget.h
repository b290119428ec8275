#pragma once

#include <QWidget>

namespace Mivo {
namespace Components {

// A plain widget that reports any mouse press.
class ClickableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit Clicked(); }
};

} // namespace Components
} // namespace Mivo
