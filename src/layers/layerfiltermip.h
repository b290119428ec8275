#pragma once
// Maximum- and average-intensity projection of a volume along one view axis into a flat
// picture. Before it runs, Prepare binds the filter to its volume and axis.
#include <cstdint>

namespace Mivo {
namespace Layers {

class LayerContainer;

class LayerFilterMIP
{
public:
    LayerFilterMIP();
    virtual ~LayerFilterMIP();

    // Stores the container (not owned; the study owns it) and the axis unchanged, then takes
    // the container's voxel sizes in the order of that axis (any value other than 1 and 2
    // gives the order of axis 0: x, y, z).
    void Prepare(LayerContainer* container, int32_t axis);

    const float* GetVoxelSize() const { return voxelSize; }
    LayerContainer* GetContainer() const { return container; }
    int32_t GetAxis() const { return axis; }

protected:
    // Voxel sizes in millimetres along the first, second and third axis of the projection.
    float voxelSize[3];
    LayerContainer* container;
    int32_t axis;
};

} // namespace Layers
} // namespace Mivo
