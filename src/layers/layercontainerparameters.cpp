/*
 * Packs nine slice settings into 32-bit words and restores them; both methods must agree on the
 * index of each value, so reorder them together.
 */
#include "layers/layercontainerparameters.h"

#include <cstring>

namespace Mivo {
namespace Layers {

namespace {

uint32_t Bits(float value)
{
    uint32_t bits;
    // Copies the bit pattern instead of converting the number: 1.0f becomes 0x3F800000, not 1, so
    // fractions survive the round trip exactly.
    std::memcpy(&bits, &value, 4);
    return bits;
}

float FromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

} // namespace

void LayerContainerParameters::GetSliceValues(uint32_t values[9]) const
{
    values[0] = Bits(sliceSpacing);
    values[1] = static_cast<uint32_t>(slicesOffset);
    // A negative value wraps modulo 2^32, so -1 is stored as 0xFFFFFFFF and the cast in
    // SetSliceValues yields -1 again.
    values[2] = Bits(slabThickness);
    values[3] = Bits(sliceSize);
    values[4] = static_cast<uint32_t>(currentSlice);
    values[5] = static_cast<uint32_t>(sliceRotation);
    values[6] = static_cast<uint32_t>(sliceColumns);
    values[7] = static_cast<uint32_t>(sliceRows);
    values[8] = selectedImplantSlot;
}

void LayerContainerParameters::SetSliceValues(const uint32_t values[9])
{
    sliceSpacing = FromBits(values[0]);
    slicesOffset = static_cast<int32_t>(values[1]);
    slabThickness = FromBits(values[2]);
    sliceSize = FromBits(values[3]);
    currentSlice = static_cast<int32_t>(values[4]);
    sliceRotation = static_cast<int32_t>(values[5]);
    sliceColumns = static_cast<int32_t>(values[6]);
    sliceRows = static_cast<int32_t>(values[7]);
    selectedImplantSlot = values[8];
}

} // namespace Layers
} // namespace Mivo
