#pragma once
#include "layers/layerbinaryfilter.h"

namespace Mivo {
namespace Layers {

// Keeps chosen value ranges of a layer. Values outside them become the lowest kept value,
// or in clamp mode the nearest end of the overall span; as a mask filter it marks the
// pixels whose values are kept.
class LayerFilterRange : public LayerBinaryFilter
{
public:
    LayerFilterRange();
    ~LayerFilterRange() override;

    // Adds from..to (both included) to the kept values; false, changing nothing, when to
    // lies below from.
    bool AddRange(uint16_t from, uint16_t to);
    void SetClampMode(bool on) { clampMode = on; }

    // Clears the mask and sets the bit of every kept pixel; false, mask unchanged, unless
    // the mask has the source's width and height.
    bool ApplyToMask(const Layer* source, Images::PixelBuffer* mask) const override;
    // Source and target may be the same layer. The target's range becomes low..high
    // without a scan.
    bool Apply(const Layer* source, Layer* target) const override;

    bool IsKept(uint16_t value) const { return (keep[value >> 5] >> (value & 31u)) & 1u; }
    uint16_t GetLow() const { return low; }
    uint16_t GetHigh() const { return high; }

private:
    // One bit per 16-bit value: value v is bit v mod 32 of word v / 32.
    uint32_t keep[2048];
    uint16_t low;
    uint16_t high;
    bool lowSet;
    bool highSet;
    bool clampMode;
};

} // namespace Layers
} // namespace Mivo
