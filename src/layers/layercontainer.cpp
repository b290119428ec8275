#include "layers/layercontainer.h"

namespace Mivo {
namespace Layers {

LayerContainer::LayerContainer() : voxelSize{1.0f, 1.0f, 1.0f} {}

LayerContainer::~LayerContainer() = default;

void LayerContainer::AddObserver(LayerContainerObserver* observer)
{
    if (observer)
        observers.push_back(observer);
}

} // namespace Layers
} // namespace Mivo
