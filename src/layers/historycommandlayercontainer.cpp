/*
 * Undoes and redoes whole-volume changes with one and the same step: a swap trades the parameters
 * or applies a reversal that cancels itself, so a second swap restores the earlier state.
 * BeforeSwap calls Increment on the container and AfterSwap the matching Decrement before it sends
 * the change notices, so the three must run in that order.
 */
#include "layers/historycommandlayercontainer.h"

#include <utility>

#include "layers/layercontainer.h"
#include "layers/layercontainerparameters.h"

namespace Mivo {
namespace History {
namespace Layers {

HistoryCommandLayerContainer::HistoryCommandLayerContainer(
    HistorySet* set, int kind_, ::Mivo::Layers::LayerContainer* container_,
    const ::Mivo::Layers::LayerContainerParameters* source)
    : HistoryCommand(set), container(container_), kind(kind_)
{
    // A given source is copied whatever the kind; only kind 0 falls back to the container.
    if (source)
        parameters.reset(new ::Mivo::Layers::LayerContainerParameters(*source));
    else if (container && kind == 0)
        parameters.reset(new ::Mivo::Layers::LayerContainerParameters(container->parameters));
}

HistoryCommandLayerContainer::~HistoryCommandLayerContainer() = default;

void HistoryCommandLayerContainer::BeforeSwap()
{
    if (container && kind >= 0 && kind <= 3)
        container->Increment();
}

void HistoryCommandLayerContainer::Swap()
{
    if (!container)
        return;
    switch (kind) {
    case 0:
        // The snapshot now holds the replaced values, ready for the next swap.
        if (parameters)
            std::swap(container->parameters, *parameters);
        break;
    case 1:
        container->MirrorColumns();
        break;
    case 2:
        container->ReverseLayers();
        break;
    case 3:
        container->MirrorRows();
        break;
    default:
        break;
    }
}

void HistoryCommandLayerContainer::AfterSwap()
{
    // The same range as in BeforeSwap keeps Increment and Decrement paired.
    if (!container || kind < 0 || kind > 3)
        return;
    container->Decrement();
    // Actions, views and slices.
    container->OnMaskListChanged();
    container->OnMaskDisplayChanged();
    container->OnMaskChanged();
}

} // namespace Layers
} // namespace History
} // namespace Mivo
