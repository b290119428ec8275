#pragma once
// The voxel sizes of a volume in the axis order of a view: what the projection filters and
// the volume's own size query hand out.
#include <cstdint>

namespace Mivo {
namespace Layers {

// From the volume's x, y and z voxel sizes: axis 1 gives x, z, y; axis 2 gives y, z, x;
// every other value gives x, y, z.
void GetAxisVoxelSize(const float voxelSize[3], int32_t axis, float* first, float* second, float* third);

} // namespace Layers
} // namespace Mivo
