#pragma once
// A scroll area panned by dragging its content; wheel events go to its window, which zooms.
#include <QPoint>
#include <QScrollArea>

namespace Mivo {
namespace Components {

class MyScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit MyScrollArea(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool dragging = false;
    QPoint lastPosition;
};

} // namespace Components
} // namespace Mivo
