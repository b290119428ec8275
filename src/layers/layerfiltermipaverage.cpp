#include "layers/layerfiltermipaverage.h"

#include <memory>
#include <new>

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterMIPAverage::~LayerFilterMIPAverage() = default;

bool LayerFilterMIPAverage::Apply(Layer* target) const
{
    uint32_t depth = 0;
    if (!PrepareTarget(target, &depth))
        return false;
    std::vector<uint16_t>& values = target->GetSamples();
    // A volume too large for its sums fails the projection instead of throwing into the
    // caller.
    std::unique_ptr<uint32_t[]> sums(new (std::nothrow) uint32_t[values.size() + 1]());
    if (!sums)
        return false;
    Accumulate(target, sums.get());
    if (depth == 0)
        return true;
    // Skipped steps still count in the divisor.
    for (size_t p = 0; p < values.size(); ++p)
        values[p] = static_cast<uint16_t>(sums[p] / depth);
    return true;
}

} // namespace Layers
} // namespace Mivo
