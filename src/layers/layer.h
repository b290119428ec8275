#pragma once

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Images {
class PixelBuffer;
}
namespace Layers {

class LayerContainer;

// One slice of the volume: width x height 16-bit samples, row by row (column c of row r is
// element r * width + c).
class Layer
{
public:
    Layer();
    explicit Layer(LayerContainer* container);
    virtual ~Layer();

    // Gives the layer width x height zeroed samples (reallocated only when the size
    // changes) and its bit count; false when the size is not positive or memory fails.
    bool Create(int32_t width, int32_t height, int32_t bits);
    // Reallocates only when the width or height change (false and the old samples kept when
    // memory fails), then sets the bits and zeroes every sample.
    bool Resize(uint32_t width, uint32_t height, int32_t bits);

    // True for 8 to 16 bits, handed back in out.
    static bool IsValidBits(int32_t bits, int32_t* out);

    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }
    int32_t GetBits() const { return bits; }
    std::vector<uint16_t>& GetSamples() { return samples; }
    const std::vector<uint16_t>& GetSamples() const { return samples; }

    // The layer's own value range, as last computed.
    uint16_t GetMin() const { return min; }
    uint16_t GetMax() const { return max; }
    // The container's range when the layer belongs to one, else its own.
    uint16_t GetMinValue() const;
    uint16_t GetMaxValue() const;
    // False, out untouched, when the column or row lies outside the layer.
    bool GetValue(uint32_t column, uint32_t row, uint16_t* out) const;
    LayerContainer* GetContainer() const { return container; }
    void SetContainer(LayerContainer* value) { container = value; }
    void ComputeMinMax();
    // Bit 0: recompute the value range.
    void Update(uint32_t flags);
    // Sets the range without scanning the samples.
    void SetRange(uint16_t low, uint16_t high);
    bool HasSameSize(const Layer& other) const;
    bool HasSameSizeAsBuffer(const Images::PixelBuffer& buffer) const;

private:
    int32_t width;
    int32_t height;
    int32_t bits;
    uint16_t min = 0;
    uint16_t max = 0;
    LayerContainer* container = nullptr;
    std::vector<uint16_t> samples;
};

} // namespace Layers
} // namespace Mivo
