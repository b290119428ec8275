/*
 * Picks three voxel sizes through an index table, so that x 0.2, y 0.3, z 0.5 with axis 2 come out
 * as 0.3, 0.5, 0.2.
 */
#include "layers/axisvoxelsize.h"

namespace Mivo {
namespace Layers {

void GetAxisVoxelSize(const float voxelSize[3], int32_t axis, float* first, float* second, float* third)
{
    int order[3] = {0, 1, 2};
    if (axis == 1) {
        order[1] = 2;
        order[2] = 1;
    } else if (axis == 2) {
        order[0] = 1;
        order[1] = 2;
        order[2] = 0;
    }
    *first = voxelSize[order[0]];
    *second = voxelSize[order[1]];
    *third = voxelSize[order[2]];
}

} // namespace Layers
} // namespace Mivo
