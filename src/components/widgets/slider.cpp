#include "components/widgets/slider.h"

#include <QMouseEvent>

namespace Mivo {
namespace Components {

Slider::Slider(QWidget* parent) : QSlider(parent), pending(false)
{
    connect(this, &QSlider::valueChanged, this, &Slider::valueChangedSlot);
}

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent), pending(false)
{
    connect(this, &QSlider::valueChanged, this, &Slider::valueChangedSlot);
}

void Slider::valueChangedSlot(int value)
{
    emit valueChanged(value, pending);
    pending = false;
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    // A new user interaction begins: the next value change carries the flag.
    pending = true;
    QSlider::mousePressEvent(event);
}

} // namespace Components
} // namespace Mivo
