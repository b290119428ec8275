#include "layers/layer.h"

#include <algorithm>
#include <new>

namespace Mivo {
namespace Layers {

Layer::Layer() : width(0), height(0), bits(16) {}

Layer::~Layer() = default;

bool Layer::Create(int32_t w, int32_t h, int32_t b)
{
    if (w <= 0 || h <= 0)
        return false;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    try {
        if (w != width || h != height)
            std::vector<uint16_t>(count, 0).swap(samples);
        else
            std::fill(samples.begin(), samples.end(), static_cast<uint16_t>(0));
    } catch (const std::bad_alloc&) {
        return false;
    }
    width = w;
    height = h;
    bits = b;
    return true;
}

} // namespace Layers
} // namespace Mivo
