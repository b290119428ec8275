#include "layers/layercontainer.h"
#include "layers/layerfiltermipmax.h"

#include <gtest/gtest.h>

using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerFilterMIPMax;

TEST(LayerFilterMIP, PrepareBindsVolumeAndAxis)
{
    LayerContainer first;
    first.voxelSize[0] = 0.1f;
    first.voxelSize[1] = 0.2f;
    first.voxelSize[2] = 0.3f;
    LayerContainer second;
    second.voxelSize[0] = 0.5f;
    second.voxelSize[1] = 0.25f;
    second.voxelSize[2] = 0.125f;

    // The projection itself is abstract; a concrete one binds the same way.
    LayerFilterMIPMax filter;
    filter.Prepare(&first, 2); // the generated cephalometry picture projects along axis 2
    EXPECT_EQ(filter.GetContainer(), &first);
    EXPECT_EQ(filter.GetAxis(), 2);
    EXPECT_EQ(filter.GetVoxelSize()[0], 0.2f);
    EXPECT_EQ(filter.GetVoxelSize()[1], 0.3f);
    EXPECT_EQ(filter.GetVoxelSize()[2], 0.1f);

    // Preparing again replaces everything; an axis outside 0..2 is kept as given and
    // yields the order of axis 0.
    filter.Prepare(&second, 7);
    EXPECT_EQ(filter.GetContainer(), &second);
    EXPECT_EQ(filter.GetAxis(), 7);
    EXPECT_EQ(filter.GetVoxelSize()[0], 0.5f);
    EXPECT_EQ(filter.GetVoxelSize()[1], 0.25f);
    EXPECT_EQ(filter.GetVoxelSize()[2], 0.125f);

    filter.Prepare(&second, 1);
    EXPECT_EQ(filter.GetVoxelSize()[1], 0.125f);
    EXPECT_EQ(filter.GetVoxelSize()[2], 0.25f);
}
