/*
 * A purely abstract interface: every notification is pure virtual and returns nothing, so an
 * implementer must define them all, and the virtual destructor lets one be deleted through this
 * base.
 */
#pragma once

namespace Mivo {
namespace Layers {

// Receives the notifications of the volume.
class LayerContainerObserver
{
public:
    virtual ~LayerContainerObserver() = default;

    virtual void NotifyActionsChanged() = 0;
    virtual void NotifyObjectsChanged() = 0;
    virtual void NotifyLayersChanged() = 0;
    virtual void NotifyVolumeViewsChanged() = 0;
    virtual void SetModified() = 0;
    virtual void UpdateVertexBuffers() = 0;
    virtual void NotifyCustomLayoutChanged() = 0;
    virtual void NotifyCustomLayoutCellChanged(int cell) = 0;
};

} // namespace Layers
} // namespace Mivo
