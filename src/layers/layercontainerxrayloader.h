#pragma once
// Turns one flat X-ray picture into a thin volume: the picture's rows become the layers,
// its columns, mirrored, the rows of every layer, and every layer has 80 equal columns.
#include "images/pixelbuffer.h"
#include "layers/layercontainermodifier.h"

#include <cstdint>

namespace Mivo {
namespace Layers {

class LayerContainerXRayLoader : public LayerContainerModifier
{
public:
    LayerContainerXRayLoader();
    ~LayerContainerXRayLoader() override;

    // Copies the picture (a 4-byte-per-pixel buffer) into the loader's own.
    void SetPicture(const Images::PixelBuffer& picture);
    // False, the container untouched, for an empty picture; false after a layer that
    // could not be allocated (the layers made before it stay).
    bool Execute(LayerContainer* container) override;

private:
    int32_t rowsPerLayer = 0;
    int32_t numberOfLayers = 0;
    int32_t columnsPerLayer = 80;
    float voxelSize[3] = {0.25f, 0.25f, 0.25f};
    Images::PixelBuffer picture;
};

} // namespace Layers
} // namespace Mivo
