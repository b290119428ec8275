/*
 * Undoes and redoes changes to a layer container, either by exchanging its display record or by
 * repeating an operation that cancels itself. BeforeSwap opens an update on the container, and
 * AfterSwap closes it and sends the mask notifications.
 */
#include "history/historycommandlayercontainer.h"

#include <utility>

#include "layers/layercontainer.h"
#include "layers/layercontainerdisplay.h"

namespace Mivo {
namespace History {
namespace Layers {

HistoryCommandLayerContainer::HistoryCommandLayerContainer(
    HistorySet* set, int kind_, ::Mivo::Layers::LayerContainer* container_,
    const ::Mivo::Layers::LayerContainerDisplay* source)
    : HistoryCommand(set), container(container_), kind(kind_)
{
    if (source)
        display.reset(new ::Mivo::Layers::LayerContainerDisplay(*source));
    else if (container && kind == 0)
        display.reset(new ::Mivo::Layers::LayerContainerDisplay(container->display));
}

HistoryCommandLayerContainer::~HistoryCommandLayerContainer() = default;

void HistoryCommandLayerContainer::BeforeSwap()
{
    // The range has to match the one in AfterSwap, or Increment and Decrement would no longer pair
    // up.
    if (container && kind >= 0 && kind <= 3)
        container->Increment();
}

void HistoryCommandLayerContainer::Swap()
{
    if (!container)
        return;
    switch (kind) {
    case 0:
        if (display)
            std::swap(container->display, *display);
        break;
    // Kinds 1 to 3 store no data: applying the same flip or reversal twice restores the start, as
    // layers A, B, C become C, B, A and then A, B, C.
    case 1:
        container->SwapLayers(false);
        break;
    case 2:
        container->ReverseLayers();
        break;
    case 3:
        container->SwapLayers(true);
        break;
    default:
        break;
    }
}

void HistoryCommandLayerContainer::AfterSwap()
{
    if (!container || kind < 0 || kind > 3)
        return;
    container->Decrement();
    container->OnMaskListChanged();
    container->OnMaskChanged();
    container->OnMaskDisplayChanged();
}

} // namespace Layers
} // namespace History
} // namespace Mivo
