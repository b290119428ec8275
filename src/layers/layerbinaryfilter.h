#pragma once
#include "layers/layerfilter.h"

namespace Mivo {
namespace Images {
class PixelBuffer;
}
namespace Layers {

// A filter that reads a source layer and writes a target layer or a bit mask of the
// source's size (pixel i is bit i mod 8 of byte i / 8, row after row).
class LayerBinaryFilter : public LayerFilter
{
public:
    ~LayerBinaryFilter() override;
    virtual bool ApplyToMask(const Layer* source, Images::PixelBuffer* mask) const = 0;
    virtual bool Apply(const Layer* source, Layer* target) const = 0;
};

} // namespace Layers
} // namespace Mivo
