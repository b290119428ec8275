#pragma once

#include <QSlider>

class QMouseEvent;

namespace Mivo {
namespace Components {

// A slider that reports each value together with a pending flag. The flag is raised when
// the user starts a press on the slider and travels with exactly one value change, so a
// listener can open one undo entry per drag.
class Slider : public QSlider
{
    Q_OBJECT

public:
    explicit Slider(QWidget* parent = nullptr);
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool IsPending() const { return pending; }

signals:
    void valueChanged(int value, bool pending);

public slots:
    void valueChangedSlot(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pending;
};

} // namespace Components
} // namespace Mivo
