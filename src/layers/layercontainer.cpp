#include "layers/layercontainer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "layers/layer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layerfilterswap.h"
#include "layers/layermask.h"

namespace Mivo {
namespace Layers {

namespace {

uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

} // namespace

LayerContainer::LayerContainer() : voxelSize{1.0f, 1.0f, 1.0f}
{
    // Slice spacing 1 mm, slab 0, slice size 20 mm, current slice 0, rotation 0, one
    // column, one row, no implant.
    const uint32_t defaults[9] = {FloatBits(1.0f), 0, FloatBits(0.0f), FloatBits(20.0f), 0, 0, 1, 1, 0};
    std::copy(defaults, defaults + 9, sliceValues);
}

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
