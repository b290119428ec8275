#pragma once
#include "layers/layerfilter.h"

namespace Mivo {
namespace Layers {

// A filter that computes into one layer, in place or by filling it.
class LayerUnaryFilter : public LayerFilter
{
public:
    ~LayerUnaryFilter() override;
    // False, with the layer unchanged, when the filter cannot run on it.
    virtual bool Apply(Layer* layer) const = 0;
};

} // namespace Layers
} // namespace Mivo
