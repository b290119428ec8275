/*
 * Announces keyboard focus through FocusIn, passing the view itself, once QWidget has done its own
 * focus handling.
 */
#include "components/pictures/imagewidget.h"

#include <QFocusEvent>

namespace Mivo {
namespace Components {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

ImageWidget::~ImageWidget() = default;

void ImageWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit FocusIn(this);
}

} // namespace Components
} // namespace Mivo
