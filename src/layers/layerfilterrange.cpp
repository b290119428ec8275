/*
 * Selects layer values by range. AddRange gathers the ranges first; ApplyToMask then marks the
 * kept values as bits, while Apply copies them to a target layer and replaces the rest. Both
 * refuse sizes that do not match before writing.
 */
#include "layers/layerfilterrange.h"

#include <algorithm>
#include <cstring>

#include "images/pixelbuffer.h"
#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterRange::LayerFilterRange()
    : keep{}, low(0), high(0), lowSet(false), highSet(false), clampMode(false)
{
}

LayerFilterRange::~LayerFilterRange() = default;

bool LayerFilterRange::AddRange(uint16_t from, uint16_t to)
{
    if (to < from)
        return false;
    // low and high span all ranges together: 10-20 and 40-50 give 10 and 50, although 30 between
    // them is not marked as kept.
    if (!lowSet || from < low) {
        low = from;
        lowSet = true;
    }
    if (!highSet || to > high) {
        high = to;
        highSet = true;
    }
    // The counter is 32 bits wide because a 16-bit one would wrap at 65535 and never end. Value 70
    // sets bit 6 of word 2.
    for (uint32_t v = from; v <= to; ++v)
        keep[v >> 5] |= 1u << (v & 31u);
    return true;
}

bool LayerFilterRange::ApplyToMask(const Layer* source, Images::PixelBuffer* mask) const
{
    if (!source || !mask || !HasAllPixels(*source) || !mask->GetPixels() ||
        mask->GetWidth() != static_cast<uint32_t>(source->GetWidth()) ||
        mask->GetHeight() != static_cast<uint32_t>(source->GetHeight()))
        return false;
    const std::vector<uint16_t>& values = GetPixels(*source);
    uint8_t* bits = mask->GetPixels();
    std::memset(bits, 0, values.size() / 8 + 1);
    // Bits run on from row to row without padding, lowest first: value 10 is bit 2 of byte 1.
    for (size_t i = 0; i < values.size(); ++i) {
        if (IsKept(values[i]))
            bits[i >> 3] |= static_cast<uint8_t>(1u << (i & 7u));
    }
    return true;
}

bool LayerFilterRange::Apply(const Layer* source, Layer* target) const
{
    if (!source || !target || !HasAllPixels(*source) || !HasAllPixels(*target) ||
        !source->HasSameSize(*target))
        return false;
    const std::vector<uint16_t>& in = GetPixels(*source);
    std::vector<uint16_t>& out = GetPixels(*target);
    // In place, in and out are the same array: each value is read before it is written.
    for (size_t i = 0; i < in.size(); ++i) {
        const uint16_t v = in[i];
        if (IsKept(v))
            out[i] = v;
        else if (clampMode)
            out[i] = out[i] > high ? high : low;
        else
            out[i] = low;
    }
    // The range is set to the whole span without looking for the values really present.
    target->SetRange(low, high);
    return true;
}

} // namespace Layers
} // namespace Mivo
