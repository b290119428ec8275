#pragma once
// A label that turns mouse and hover events into signals. QLabel's own handling of these
// events (text selection, link activation) never runs.
#include <QLabel>

class QEvent;
class QMouseEvent;

namespace Mivo {
namespace Components {

class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseEntered(QEvent* event);
    void mouseLeft(QEvent* event);

public slots:
    void onMousePressed(QMouseEvent* event);
    void onMouseReleased(QMouseEvent* event);
    void onMouseDoubleClicked(QMouseEvent* event);
    void onMouseMoved(QMouseEvent* event);
    void onEntered(QEvent* event);
    void onLeft(QEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Mivo
