/*
 * Mirrors a layer inside its own pixel buffer, either within each row or by exchanging whole rows,
 * then has the layer update itself. A null layer or one without all its pixels is refused before
 * anything is touched.
 */
#include "layers/layerfilterswap.h"

#include <algorithm>

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterSwap::LayerFilterSwap() : horizontal(true) {}

LayerFilterSwap::LayerFilterSwap(bool horizontal_) : horizontal(horizontal_) {}

LayerFilterSwap::~LayerFilterSwap() = default;

bool LayerFilterSwap::Apply(Layer* layer) const
{
    if (!layer || !HasAllPixels(*layer))
        return false;
    const size_t width = static_cast<size_t>(layer->GetWidth());
    const size_t height = static_cast<size_t>(layer->GetHeight());
    std::vector<uint16_t>& samples = GetPixels(*layer);
    if (horizontal) {
        for (size_t row = 0; row < height; ++row) {
            auto begin = samples.begin() + row * width;
            std::reverse(begin, begin + width);
        }
    } else {
        // Stopping at half the height exchanges each pair once; going on would undo it. With five
        // rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
        for (size_t row = 0; row < height / 2; ++row)
            std::swap_ranges(samples.begin() + row * width, samples.begin() + (row + 1) * width,
                             samples.begin() + (height - 1 - row) * width);
    }
    layer->Update(1u);
    return true;
}

} // namespace Layers
} // namespace Mivo
