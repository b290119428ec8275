#pragma once

namespace Mivo {
namespace Layers {

// Receives the changes of a volume's masks (the container the masks belong to).
class LayerMaskContainerObserver
{
public:
    virtual ~LayerMaskContainerObserver() = default;
    virtual void OnMaskListChanged() = 0;    // actions changed: a mask was added, removed or renamed
    virtual void OnMaskDisplayChanged() = 0; // the views showing the masks repaint
    virtual void OnMaskChanged() = 0;        // a mask's voxels changed: the slices are redrawn
    virtual void OnMaskModified() = 0;       // the study holding the mask is modified
};

} // namespace Layers
} // namespace Mivo
