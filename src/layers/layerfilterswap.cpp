#include "layers/layerfilterswap.h"

#include <algorithm>

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterSwap::LayerFilterSwap(bool rightLeft_) : rightLeft(rightLeft_) {}

bool LayerFilterSwap::Apply(Layer* layer) const
{
    if (!layer)
        return false;
    const int32_t width = layer->GetWidth();
    const int32_t height = layer->GetHeight();
    std::vector<uint16_t>& samples = layer->GetSamples();
    if (width <= 0 || height <= 0 ||
        samples.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    if (rightLeft) {
        for (int32_t row = 0; row < height; ++row) {
            auto begin = samples.begin() + static_cast<size_t>(row) * width;
            std::reverse(begin, begin + width);
        }
    } else {
        for (int32_t row = 0; row < height / 2; ++row)
            std::swap_ranges(samples.begin() + static_cast<size_t>(row) * width,
                             samples.begin() + static_cast<size_t>(row + 1) * width,
                             samples.begin() + static_cast<size_t>(height - 1 - row) * width);
    }
    return true;
}

} // namespace Layers
} // namespace Mivo
