/*
 * Sets the display flags of a layout without views; objects and volume follow the caller's choice,
 * while planes stay off.
 */
#include "components/views/printerviewwidget.h"

#include "math/point.h"

namespace Mivo {
namespace Components {

PrinterViewWidget::PrinterViewWidget(bool objectsShown, bool volumeShown, QWidget* parent)
    : BaseViewWidget(parent)
{
    viewState.objectsShown = objectsShown;
    viewState.volumeShown = volumeShown;
    viewState.planesShown = false;
}

PrinterViewWidget::~PrinterViewWidget() = default;

} // namespace Components
} // namespace Mivo
