/*
 * Sharpens one layer into another of the same size by weighting each inner pixel against its eight
 * neighbours. SetType only stores a number, and Apply turns it into a pair of weights on each run.
 * Those weights are run over the source, and the border is copied last. When both layers are the
 * same object, the reads go to a temporary copy.
 */
#include "layers/layerfiltersharpen.h"

#include <algorithm>
#include <new>

#include "layers/layer.h"

namespace Mivo {
namespace Layers {

LayerFilterSharpen::LayerFilterSharpen() : type(1) {}

LayerFilterSharpen::~LayerFilterSharpen() = default;

bool LayerFilterSharpen::SetType(int8_t value)
{
    // Any number is accepted; in Apply, one outside 2 to 5 gets the weights of type 1.
    type = value;
    return true;
}

bool LayerFilterSharpen::ApplyToMask(const Layer*, Images::PixelBuffer*) const
{
    return false;
}

bool LayerFilterSharpen::Apply(const Layer* source, Layer* target) const
{
    if (!source || !target || !HasAllPixels(*source) || !HasAllPixels(*target) ||
        !source->HasSameSize(*target))
        return false;
    // In every pair, eight times neighbour plus centre is 1, so an even area keeps its value. With
    // a centre of 100 among neighbours of 90, type 1 gives 200 - 90 = 110 and type 5 gives 900 -
    // 720 = 180.
    double neighbour = -0.125;
    double centre = 2.0;
    switch (type) {
    case 2:
        neighbour = -1.0 / 6.0;
        centre = 14.0 / 6.0;
        break;
    case 3:
        neighbour = -0.25;
        centre = 3.0;
        break;
    case 4:
        neighbour = -0.5;
        centre = 5.0;
        break;
    case 5:
        neighbour = -1.0;
        centre = 9.0;
        break;
    default:
        break;
    }

    // Sharpening in place would read pixels already written: work from a copy then.
    std::vector<uint16_t> copy;
    const std::vector<uint16_t>* from = &GetPixels(*source);
    if (source == target) {
        try {
            copy = *from;
        } catch (const std::bad_alloc&) {
            // Nothing has been written yet, so the target is unchanged.
            return false;
        }
        from = &copy;
    }
    const uint16_t* in = from->data();
    uint16_t* out = GetPixels(*target).data();
    const size_t w = static_cast<size_t>(source->GetWidth());
    const size_t h = static_cast<size_t>(source->GetHeight());

    // Writing the bound as y + 1 < h avoids the unsigned wrap of h - 1 at zero.
    for (size_t y = 1; y + 1 < h; ++y) {
        const uint16_t* up = in + (y - 1) * w;
        const uint16_t* mid = in + y * w;
        const uint16_t* down = in + (y + 1) * w;
        uint16_t* row = out + y * w;
        for (size_t x = 1; x + 1 < w; ++x) {
            double sum = up[x] * neighbour;
            sum += up[x - 1] * neighbour;
            sum += up[x + 1] * neighbour;
            sum += mid[x - 1] * neighbour;
            sum += mid[x] * centre;
            sum += mid[x + 1] * neighbour;
            sum += down[x - 1] * neighbour;
            sum += down[x] * neighbour;
            sum += down[x + 1] * neighbour;
            // The limit must come before the cast, because converting a double outside the
            // uint16_t range is undefined. The cast then drops the fraction.
            sum = std::min(std::max(sum, 0.0), 65535.0);
            row[x] = static_cast<uint16_t>(sum);
        }
    }
    for (size_t y = 0; y < h; ++y) {
        out[y * w] = in[y * w];
        out[y * w + w - 1] = in[y * w + w - 1];
    }
    std::copy(in, in + w, out);
    std::copy(in + (h - 1) * w, in + h * w, out + (h - 1) * w);
    return true;
}

} // namespace Layers
} // namespace Mivo
