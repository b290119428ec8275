#pragma once

namespace Mivo {
namespace Layers {

// Receives the changes of a volume's masks (the container the masks belong to).
class LayerMaskContainerObserver
{
public:
    virtual ~LayerMaskContainerObserver() = default;
    virtual void OnMaskListChanged() = 0;    // a mask was added or removed
    virtual void OnMaskChanged() = 0;        // a mask's name, colour or voxels changed
    virtual void OnMaskDisplayChanged() = 0; // the views showing the masks repaint
};

} // namespace Layers
} // namespace Mivo
