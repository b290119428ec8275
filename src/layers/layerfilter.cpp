/*
 * Gives derived filters a layer's own value array by reference, so that what they write lands in
 * the layer, and a size check to make before indexing it.
 */
#include "layers/layerfilter.h"

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilter::~LayerFilter() = default;

std::vector<uint16_t>& LayerFilter::GetPixels(Layer& layer)
{
    return layer.GetSamples();
}

const std::vector<uint16_t>& LayerFilter::GetPixels(const Layer& layer)
{
    return layer.GetSamples();
}

bool LayerFilter::HasAllPixels(const Layer& layer)
{
    const int32_t width = layer.GetWidth();
    const int32_t height = layer.GetHeight();
    // Signs are tested before the casts, which would turn a negative size into a huge one.
    return width > 0 && height > 0 &&
           layer.GetSamples().size() == static_cast<size_t>(width) * static_cast<size_t>(height);
}

} // namespace Layers
} // namespace Mivo
