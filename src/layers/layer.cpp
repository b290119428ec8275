/*
 * Stores one slice as a flat array of 16-bit samples together with its size, bit count and value
 * range. Create and Resize take new storage first and set the size afterwards, so width times
 * height matches the sample count that GetValue indexes with. The stored range goes stale when
 * samples are edited, until ComputeMinMax, Update or SetRange renews it. A layer with a container
 * reports the container's range instead of its own.
 */
#include "layers/layer.h"

#include <algorithm>
#include <new>

#include "images/pixelbuffer.h"
#include "layers/layercontainer.h"

namespace Mivo {
namespace Layers {

Layer::Layer() : width(0), height(0), bits(16) {}

Layer::Layer(LayerContainer* owner) : width(0), height(0), bits(16), container(owner) {}

Layer::~Layer() = default;

bool Layer::Create(int32_t w, int32_t h, int32_t b)
{
    if (w <= 0 || h <= 0)
        return false;
    // Widened before multiplying: 50000 x 50000 is 2500000000, more than an int32_t can hold.
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    try {
        // The new vector is built before the swap, so a failed allocation leaves the old samples
        // and size in place.
        if (w != width || h != height)
            std::vector<uint16_t>(count, 0).swap(samples);
        else
            std::fill(samples.begin(), samples.end(), static_cast<uint16_t>(0));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    width = w;
    height = h;
    bits = b;
    return true;
}

bool Layer::Resize(uint32_t w, uint32_t h, int32_t b)
{
    // Sizes beyond the signed range are refused rather than wrapped.
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
        return false;
    // The casts cannot wrap, since sizes above 0x7FFFFFFF were refused above.
    if (static_cast<int32_t>(w) != width || static_cast<int32_t>(h) != height) {
        const uint64_t count = uint64_t(w) * uint64_t(h);
        try {
            // New storage comes zeroed; clearing it a second time would cost a whole pass
            // over every layer of a loaded volume.
            std::vector<uint16_t>(static_cast<size_t>(count), 0).swap(samples);
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        width = static_cast<int32_t>(w);
        height = static_cast<int32_t>(h);
    } else {
        std::fill(samples.begin(), samples.end(), static_cast<uint16_t>(0));
    }
    bits = b;
    return true;
}

bool Layer::IsValidBits(int32_t value, int32_t* out)
{
    if (value < 8 || value > 16)
        return false;
    if (out)
        *out = value;
    return true;
}

uint16_t Layer::GetMinValue() const
{
    return container ? container->GetMinValue() : min;
}

uint16_t Layer::GetMaxValue() const
{
    return container ? container->GetMaxValue() : max;
}

bool Layer::GetValue(uint32_t column, uint32_t row, uint16_t* out) const
{
    // A layer that was never created is 0 x 0, so every position is refused before samples is
    // indexed.
    if (column >= static_cast<uint32_t>(width) || row >= static_cast<uint32_t>(height))
        return false;
    *out = samples[size_t(row) * size_t(width) + column];
    return true;
}

void Layer::ComputeMinMax()
{
    // Without samples these starting values remain, giving the inverted range 65535 to 0.
    uint16_t low = 65535, high = 0;
    for (uint16_t value : samples) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    min = low;
    max = high;
}

void Layer::Update(uint32_t flags)
{
    if (flags & 1u)
        ComputeMinMax();
}

void Layer::SetRange(uint16_t low, uint16_t high)
{
    min = low;
    max = high;
}

bool Layer::HasSameSize(const Layer& other) const
{
    // The bit count counts too: 512 x 512 at 12 bits differs from 512 x 512 at 16.
    return width == other.width && height == other.height && bits == other.bits;
}

bool Layer::HasSameSizeAsBuffer(const Images::PixelBuffer& buffer) const
{
    return static_cast<uint32_t>(width) == buffer.GetWidth() &&
           static_cast<uint32_t>(height) == buffer.GetHeight();
}

} // namespace Layers
} // namespace Mivo
