#pragma once
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Layers {

class Layer;

// Root of the small objects that compute one layer from stored data or from another
// layer. Filters hold no layers; a caller configures one and applies it.
class LayerFilter
{
public:
    virtual ~LayerFilter();

protected:
    static std::vector<uint16_t>& GetPixels(Layer& layer);
    static const std::vector<uint16_t>& GetPixels(const Layer& layer);
    // True when the layer's value array holds width x height values (and is not empty).
    static bool HasAllPixels(const Layer& layer);
};

} // namespace Layers
} // namespace Mivo
