#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Layers {

// One slice of the volume: width x height 16-bit samples, row by row.
class Layer
{
public:
    Layer();
    virtual ~Layer();

    // Gives the layer width x height zeroed samples (reallocated only when the size
    // changes) and its bit count; false when the size is not positive or memory fails.
    bool Create(int32_t width, int32_t height, int32_t bits);

    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    int32_t GetBits() const { return bits; }
    std::vector<uint16_t>& GetSamples() { return samples; }
    const std::vector<uint16_t>& GetSamples() const { return samples; }

private:
    int32_t width;
    int32_t height;
    int32_t bits;
    std::vector<uint16_t> samples;
};

} // namespace Layers
} // namespace Mivo
