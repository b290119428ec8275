/*
 * Maximum projection: the target starts at zero, and Accumulate, given no sums, raises each pixel
 * to its largest value.
 */
#include "layers/layerfiltermipmax.h"

namespace Mivo {
namespace Layers {

LayerFilterMIPMax::~LayerFilterMIPMax() = default;

bool LayerFilterMIPMax::Apply(Layer* target) const
{
    uint32_t depth = 0;
    if (!PrepareTarget(target, &depth))
        return false;
    Accumulate(target, nullptr);
    return true;
}

} // namespace Layers
} // namespace Mivo
