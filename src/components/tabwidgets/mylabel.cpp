#include "components/tabwidgets/mylabel.h"

namespace Mivo {
namespace Components {

void MyLabel::mousePressEvent(QMouseEvent* event)
{
    (void)event;
    emit clicked();
}

} // namespace Components
} // namespace Mivo
