/*
 * Builds a volume by spreading each pixel of a stored picture across a row of 80 equal voxels.
 * SetPicture has to supply the picture before Execute, which otherwise returns false. Execute
 * checks the picture before it clears the container, then adds and fills one layer per picture
 * row, and updates the container's ranges last, even after a failed allocation.
 */
#include "layers/layercontainerxrayloader.h"

#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "utils/log.h"

namespace Mivo {
namespace Layers {

LayerContainerXRayLoader::LayerContainerXRayLoader() : picture(Images::PixelBuffer::FormatBGRA) {}

LayerContainerXRayLoader::~LayerContainerXRayLoader() = default;

void LayerContainerXRayLoader::SetPicture(const Images::PixelBuffer& source)
{
    // A picture in another format is ignored and the one already held stays.
    if (source.GetFormat() == picture.GetFormat())
        picture.CopyFrom(source);
}

bool LayerContainerXRayLoader::Execute(LayerContainer* container)
{
    const uint32_t w = picture.GetWidth(), h = picture.GetHeight();
    if (!container || w == 0 || h == 0 || !picture.GetPixels() || picture.GetBytesPerPixel() != 4 ||
        w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
        return false;
    rowsPerLayer = static_cast<int32_t>(w);
    numberOfLayers = static_cast<int32_t>(h);
    columnsPerLayer = 80;
    voxelSize[0] = voxelSize[1] = voxelSize[2] = 0.25f;
    container->Clear();
    container->SetVoxelSize(voxelSize[0], voxelSize[1], voxelSize[2]);
    bool ok = true;
    const uint8_t* pixels = picture.GetPixels();
    for (uint32_t i = 0; i < h; ++i) {
        Layer* layer = container->AddLayer();
        if (!layer)
            continue;
        if (!layer->Resize(uint32_t(columnsPerLayer), w, 16)) {
            Utils::Log("LayerContainerDICOMLoader::Execute Create layer data error");
            ok = false;
            break;
        }
        uint16_t* values = layer->GetSamples().data();
        for (uint32_t j = 0; j < w; ++j) {
            // The first byte of the pixel, blue in BGRA, read from the right: with w = 4, j = 0
            // takes column 3.
            const uint8_t b = pixels[(size_t(i) * w + (w - 1 - j)) * 4];
            // The cast wraps modulo 65536, so 0 becomes 32828 and 255 becomes 34103, five apart
            // per grey level.
            const uint16_t value = static_cast<uint16_t>(5 * b - 32708);
            uint16_t* row = values + size_t(j) * columnsPerLayer;
            for (int32_t c = 0; c < columnsPerLayer; ++c)
                row[c] = value;
        }
    }
    container->UpdateRanges(65535, 65535, 65535, 65535, true);
    return ok;
}

} // namespace Layers
} // namespace Mivo
