#pragma once

namespace Mivo {
namespace Layers {

class Layer;

// Exchanges a layer's pixels in one of two directions: with the switch on, the columns
// (right with left), with it off, the rows (front with back). Each is its own inverse.
class LayerFilterSwap
{
public:
    explicit LayerFilterSwap(bool rightLeft);
    bool Apply(Layer* layer) const;

private:
    bool rightLeft;
};

} // namespace Layers
} // namespace Mivo
