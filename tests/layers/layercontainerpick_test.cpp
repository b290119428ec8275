// Picking the nearest voxel inside the volume window under a window point: an orthographic
// view along -z onto a 10 x 8 x 6 volume whose back half lies in the window, with and
// without the clip plane, and the bound box of the volume.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Window x = 10 X + 200, y = 10 Y + 200, depth = 0.5 - Z / 40 (growing away from a viewer
// on the +z side).
Matrix ToWindow()
{
    Matrix m;
    m[0] = 10.0;
    m[5] = 10.0;
    m[10] = -1.0 / 40.0;
    m[12] = 200.0;
    m[13] = 200.0;
    m[14] = 0.5;
    return m;
}

void MakeVolume(LayerContainer& volume)
{
    for (uint32_t k = 0; k < 6; ++k) {
        Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Resize(10, 8, 16));
        for (uint32_t i = 0; i < 80; ++i)
            layer->GetSamples()[i] = uint16_t(k >= 3 ? 1500 + k * 10 + i : 100);
    }
    volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
    volume.UpdateRanges(65535, 65535, 1000, 2000, true);
}

} // namespace

TEST(LayerContainerPick, NearestVoxelInsideTheWindow)
{
    LayerContainer volume;
    Mivo::Math::VolumePoint out;
    EXPECT_FALSE(volume.PickVolumePoint(Matrix(), 205, 205, ToWindow(), out));
    MakeVolume(volume);
    // Model (0.5, 0.5): column 5 - 0.5 and row 4 + 0.5. Cross section k lies at z = 2 - k
    // and reads slice 6k / 5: k = 2 reads slice 2 (outside the window), k = 3 slice 3.
    ASSERT_TRUE(volume.PickVolumePoint(Matrix(), 205, 205, ToWindow(), out));
    EXPECT_NEAR(out.point.x, 0.5f, 1e-4f);
    EXPECT_NEAR(out.point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(out.point.z, -1.0f, 1e-4f);
    EXPECT_EQ(uint16_t(out.value), uint16_t(1500 + 30 + 4 * 10 + 4));

    // Off the volume nothing is hit.
    EXPECT_FALSE(volume.PickVolumePoint(Matrix(), 10, 10, ToWindow(), out));

    // The clip plane keeps x >= 0: a point left of it is not picked, one right of it is.
    volume.SetClipPlane(true, Point(0.0f, 0.0f, 0.0f), Mivo::Math::Vector(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(volume.PickVolumePoint(Matrix(), 195, 205, ToWindow(), out));
    EXPECT_TRUE(volume.PickVolumePoint(Matrix(), 215, 205, ToWindow(), out));
    EXPECT_NEAR(out.point.x, 1.5f, 1e-4f);
    volume.SetClipPlane(false, Point(0.0f, 0.0f, 0.0f), Mivo::Math::Vector(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(volume.PickVolumePoint(Matrix(), 195, 205, ToWindow(), out));

    // Bound box: the centred 10 x 8 x 6 box.
    Mivo::Math::BoundBox box;
    volume.GetBoundBox(box, Matrix());
    Point corners[8];
    box.GetBoundBoxCorners(corners);
    float low = 1e9f, high = -1e9f;
    for (const Point& c : corners) {
        low = std::min(low, c.x);
        high = std::max(high, c.x);
    }
    EXPECT_FLOAT_EQ(low, -5.0f);
    EXPECT_FLOAT_EQ(high, 5.0f);
}
