#include "layers/layerfiltermip.h"

#include "layers/axisvoxelsize.h"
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

} // namespace Layers
} // namespace Mivo
