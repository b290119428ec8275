#pragma once
#include "layers/layerfiltermip.h"

namespace Mivo {
namespace Layers {

class LayerFilterMIPMax : public LayerFilterMIP
{
public:
    ~LayerFilterMIPMax() override;
    // The target becomes the projected picture; its value range is left to the caller.
    bool Apply(Layer* target) const override;
};

} // namespace Layers
} // namespace Mivo
