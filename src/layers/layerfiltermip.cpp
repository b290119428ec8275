#include "layers/layerfiltermip.h"

#include <algorithm>

#include "layers/axisvoxelsize.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"

namespace Mivo {
namespace Layers {

LayerFilterMIP::LayerFilterMIP() : voxelSize{1.0f, 1.0f, 1.0f}, container(nullptr), axis(0) {}

LayerFilterMIP::~LayerFilterMIP() = default;

void LayerFilterMIP::Prepare(LayerContainer* layerContainer, int32_t viewAxis)
{
    container = layerContainer;
    axis = viewAxis;
    if (container)
        GetAxisVoxelSize(container->voxelSize, axis, &voxelSize[0], &voxelSize[1], &voxelSize[2]);
}

bool LayerFilterMIP::PrepareTarget(Layer* target, uint32_t* depth) const
{
    uint32_t width = 0, height = 0;
    int32_t bits = 16;
    if (!target || !container || !container->GetSizes(axis, &width, &height, &bits, depth, false, 0))
        return false;
    return target->Resize(width, height, bits);
}

// The projection reads every layer once, row by row, rather than gathering each cross
// section: along axes 1 and 2 a cross section is strided across all layers, and reading
// it that way is many times slower on a full volume. The values are the same.
// The per-row loops are the hot path over a whole volume; they are vectorised like the
// array reductions they are measured against.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void LayerFilterMIP::Accumulate(Layer* target, uint32_t* sums) const
{
    const std::vector<Layer*>& layers = container->GetLayers();
    if (layers.empty())
        return;
    const size_t lw = static_cast<size_t>(layers.front()->GetWidth());
    const size_t lh = static_cast<size_t>(layers.front()->GetHeight());
    uint16_t* out = target->GetSamples().data();
    for (size_t i = 0; i < layers.size(); ++i) {
        const uint16_t* in = layers[i]->GetSamples().data();
        if (layers[i]->GetSamples().size() != lw * lh)
            continue; // a layer that cannot give its cross section is skipped
        if (axis == 1) {
            // Row i of the picture; each of the layer's rows is one step.
            uint16_t* maxRow = out + i * lw;
            uint32_t* sumRow = sums ? sums + i * lw : nullptr;
            for (size_t r = 0; r < lh; ++r) {
                const uint16_t* row = in + r * lw;
                if (sumRow)
                    for (size_t c = 0; c < lw; ++c)
                        sumRow[c] += row[c];
                else
                    for (size_t c = 0; c < lw; ++c)
                        maxRow[c] = std::max(maxRow[c], row[c]);
            }
        } else if (axis == 2) {
            // Row i of the picture, column r; each of the layer's columns is one step.
            for (size_t r = 0; r < lh; ++r) {
                const uint16_t* row = in + r * lw;
                if (sums) {
                    uint32_t sum = 0;
                    for (size_t c = 0; c < lw; ++c)
                        sum += row[c];
                    sums[i * lh + r] += sum;
                } else {
                    uint16_t best = 0;
                    for (size_t c = 0; c < lw; ++c)
                        best = std::max(best, row[c]);
                    out[i * lh + r] = std::max(out[i * lh + r], best);
                }
            }
        } else {
            const size_t count = lw * lh;
            if (sums)
                for (size_t p = 0; p < count; ++p)
                    sums[p] += in[p];
            else
                for (size_t p = 0; p < count; ++p)
                    out[p] = std::max(out[p], in[p]);
        }
    }
}

} // namespace Layers
} // namespace Mivo
