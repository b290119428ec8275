#include "layers/layercontainer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "layers/layer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layerfilterswap.h"
#include "layers/layermask.h"

namespace Mivo {
namespace Layers {

LayerContainer::LayerContainer() : voxelSize{1.0f, 1.0f, 1.0f} {}

LayerContainer::~LayerContainer()
{
    for (LayerMask* mask : masks)
        delete mask;
    for (Layer* layer : layers)
        delete layer;
}

Layer* LayerContainer::AddLayer(int32_t width, int32_t height, int32_t bits)
{
    std::unique_ptr<Layer> layer(new (std::nothrow) Layer);
    if (!layer || !layer->Create(width, height, bits))
        return nullptr;
    layers.push_back(layer.get());
    volumeDirty = true;
    return layer.release();
}

void LayerContainer::SwapLayers(bool rightLeft)
{
    const LayerFilterSwap filter(rightLeft);
    for (Layer* layer : layers)
        filter.Apply(layer);
    volumeDirty = true;
}

void LayerContainer::ReverseLayers()
{
    std::reverse(layers.begin(), layers.end());
    volumeDirty = true;
}

void LayerContainer::OnMaskListChanged()
{
    for (LayerContainerObserver* observer : observers)
        observer->NotifyActionsChanged();
}

void LayerContainer::OnMaskChanged()
{
    for (LayerContainerObserver* observer : observers)
        observer->NotifyLayersChanged();
}

void LayerContainer::OnMaskDisplayChanged()
{
    for (LayerContainerObserver* observer : observers)
        observer->NotifyVolumeViewsChanged();
}

void LayerContainer::AddObserver(LayerContainerObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

} // namespace Layers
} // namespace Mivo
