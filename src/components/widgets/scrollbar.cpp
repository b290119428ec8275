#include "components/widgets/scrollbar.h"

namespace Mivo {
namespace Components {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::valueChangedSlot);
}

void ScrollBar::valueChangedSlot(int value)
{
    // Copied and cleared before the emit, so a receiver that calls SetTag in its handler marks the
    // next change and is not overwritten.
    const bool reported = tag;
    tag = false;
    emit valueChanged(value, reported);
}

} // namespace Components
} // namespace Mivo
