#pragma once
#include "layers/layerunaryfilter.h"

namespace Mivo {
namespace Layers {

// Copies stored pixel values (row after row) into a layer of exactly that many pixels.
class LayerFilterDICOMBuffer : public LayerUnaryFilter
{
public:
    LayerFilterDICOMBuffer();
    ~LayerFilterDICOMBuffer() override;

    // The values stay the caller's and must outlive Apply.
    int32_t SetBuffer(const uint16_t* values, int32_t count);
    bool Apply(Layer* layer) const override;

private:
    const uint16_t* values;
    int32_t count;
};

} // namespace Layers
} // namespace Mivo
