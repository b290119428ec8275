#pragma once
// Maximum- and average-intensity projection of a volume along one view axis into a flat
// picture. Before it runs, SetSource (or Prepare) binds the filter to its volume and axis.
#include "layers/layerunaryfilter.h"

namespace Mivo {
namespace Layers {

class LayerContainer;

class LayerFilterMIP : public LayerUnaryFilter
{
public:
    LayerFilterMIP();
    ~LayerFilterMIP() override;

    // Stores the container (not owned; the study owns it) and the axis unchanged, then takes
    // the container's voxel sizes in the order of that axis (any value other than 1 and 2
    // gives the order of axis 0: x, y, z).
    void Prepare(LayerContainer* container, int32_t axis);
    void SetSource(LayerContainer* container, int32_t axis) { Prepare(container, axis); }

    const float* GetVoxelSize() const { return voxelSize; }
    LayerContainer* GetContainer() const { return container; }
    int32_t GetAxis() const { return axis; }

protected:
    // Sizes the target to the projected picture (zero-filled) and hands back the number of
    // steps along the projection; false without a source or when the sizes or memory fail.
    bool PrepareTarget(Layer* target, uint32_t* depth) const;
    // Runs over every step of the projection. With sums, adds each value to its pixel's
    // sum; without, keeps the largest value in the target.
    void Accumulate(Layer* target, uint32_t* sums) const;

    // Voxel sizes in millimetres along the first, second and third axis of the projection.
    float voxelSize[3];
    LayerContainer* container;
    int32_t axis;
};

} // namespace Layers
} // namespace Mivo
