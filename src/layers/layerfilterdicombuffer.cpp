/*
 * Fills a layer from a caller's array, which SetBuffer merely points to and Apply copies once the
 * sizes agree.
 */
#include "layers/layerfilterdicombuffer.h"

#include <algorithm>

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterDICOMBuffer::LayerFilterDICOMBuffer() : values(nullptr), count(0) {}

LayerFilterDICOMBuffer::~LayerFilterDICOMBuffer() = default;

int32_t LayerFilterDICOMBuffer::SetBuffer(const uint16_t* buffer, int32_t valueCount)
{
    values = buffer;
    count = valueCount;
    return count;
}

bool LayerFilterDICOMBuffer::Apply(Layer* layer) const
{
    if (!layer || !values || count <= 0 || !HasAllPixels(*layer))
        return false;
    // Multiplied in 64 bits, so large sizes cannot overflow into a false match; a 512 x 512 layer
    // needs exactly 262144 values.
    if (static_cast<int64_t>(layer->GetWidth()) * layer->GetHeight() != count)
        return false;
    std::copy(values, values + count, GetPixels(*layer).begin());
    layer->Update(1u);
    return true;
}

} // namespace Layers
} // namespace Mivo
