#pragma once
#include "layers/layerbinaryfilter.h"

namespace Mivo {
namespace Layers {

// 3 x 3 sharpening of the inner pixels; the border rows and columns are copied. Types 2
// to 5 sharpen more strongly than the default type 1.
class LayerFilterSharpen : public LayerBinaryFilter
{
public:
    LayerFilterSharpen();
    ~LayerFilterSharpen() override;

    bool SetType(int8_t value);
    int8_t GetType() const { return type; }

    // A sharpened picture makes no mask: always false, mask untouched.
    bool ApplyToMask(const Layer* source, Images::PixelBuffer* mask) const override;
    // The target's value range is left as it was.
    bool Apply(const Layer* source, Layer* target) const override;

private:
    int8_t type;
};

} // namespace Layers
} // namespace Mivo
