#pragma once
#include "layers/layerunaryfilter.h"

namespace Mivo {
namespace Layers {

// Mirrors a layer's pixels: horizontal reverses every row (right with left), otherwise
// the rows are exchanged top to bottom (front with back). Each is its own inverse.
class LayerFilterSwap : public LayerUnaryFilter
{
public:
    LayerFilterSwap();
    explicit LayerFilterSwap(bool horizontal);
    ~LayerFilterSwap() override;

    // Mirrors, then recomputes the layer's value range.
    bool Apply(Layer* layer) const override;

    bool horizontal;
};

} // namespace Layers
} // namespace Mivo
