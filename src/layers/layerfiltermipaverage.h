#pragma once
#include "layers/layerfiltermip.h"

namespace Mivo {
namespace Layers {

class LayerFilterMIPAverage : public LayerFilterMIP
{
public:
    ~LayerFilterMIPAverage() override;
    // The target becomes the projected picture; its value range is left to the caller.
    bool Apply(Layer* target) const override;
};

} // namespace Layers
} // namespace Mivo
