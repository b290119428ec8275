// The volume's own queries: value ranges and windows, sizes per axis, cross sections, the
// view frames, the histogram, and the X-ray picture turned into a thin volume.
#include "applicationsettings/applicationsettings.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerxrayloader.h"
#include "math/matrix.h"

#include <gtest/gtest.h>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;

namespace {

// A volume of width x height x depth whose value at (c, r, k) is value(c, r, k).
template <class F> void Fill(LayerContainer& volume, uint32_t width, uint32_t height, uint32_t depth, F value)
{
    // Clearing first lets a test fill the same volume again with another size.
    volume.Clear();
    for (uint32_t k = 0; k < depth; ++k) {
        Layer* layer = volume.AddLayer();
        // ASSERT_TRUE needs a function returning void, and it ends only Fill, not the test that
        // called it.
        ASSERT_TRUE(layer && layer->Resize(width, height, 16));
        for (uint32_t r = 0; r < height; ++r)
            for (uint32_t c = 0; c < width; ++c)
                layer->GetSamples()[size_t(r) * width + c] = value(c, r, k);
    }
}

} // namespace

TEST(LayerContainer, UpdateRangesWidensFlatDataAndTakesWindows)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const int32_t kept[4] = {settings.imageRangeStart, settings.imageRangeEnd, settings.volumeRangeStart,
                             settings.volumeRangeEnd};
    // The range settings are offsets from 32768, the zero point of the stored 16-bit values: -1000
    // stands for 31768.
    settings.imageRangeStart = -1000;
    settings.imageRangeEnd = 2000;
    settings.volumeRangeStart = 300;
    settings.volumeRangeEnd = 3000;
    // A flat volume would have a range of width 0, so the low end moves down by one: 700 gives 699
    // to 700. At 0 there is no room below, so the high end moves up instead.
    const struct
    {
        uint16_t value;
        uint16_t low, high;
    } flat[] = {{0, 0, 1}, {700, 699, 700}, {65535, 65534, 65535}};
    for (const auto& c : flat) {
        LayerContainer volume;
        Fill(volume, 4, 3, 2, [&](uint32_t, uint32_t, uint32_t) { return c.value; });
        // 65535 in all four arguments leaves the windows to the container. With true they become
        // the data range, with false they come from the settings, as checked further down.
        volume.UpdateRanges(65535, 65535, 65535, 65535, true);
        EXPECT_EQ(volume.GetMinValue(), c.low);
        EXPECT_EQ(volume.GetMaxValue(), c.high);
        EXPECT_EQ(volume.GetImageWindowLow(), c.low);
        EXPECT_EQ(volume.GetVolumeWindowHigh(), c.high);
        // A layer reads the container's range.
        EXPECT_EQ(volume.GetLayer(0)->GetMaxValue(), c.high);
    }
    LayerContainer volume;
    // The smallest value is 100 at the origin, the largest 100 + 3 + 20 + 100 = 223 in the last
    // corner.
    Fill(volume, 4, 3, 2,
         [](uint32_t c, uint32_t r, uint32_t k) { return uint16_t(100 + c + 10 * r + 100 * k); });
    // An empty layer does not count.
    volume.AddLayer();
    volume.UpdateRanges(65535, 65535, 65535, 65535, false);
    EXPECT_EQ(volume.GetMinValue(), 100);
    EXPECT_EQ(volume.GetMaxValue(), 223);
    EXPECT_EQ(volume.GetImageWindowLow(), 32768 - 1000);
    EXPECT_EQ(volume.GetImageWindowHigh(), 32768 + 2000);
    EXPECT_EQ(volume.GetVolumeWindowLow(), 32768 + 300);
    EXPECT_EQ(volume.GetVolumeWindowHigh(), 32768 + 3000);
    // Explicit windows are taken as given: 65535 beside 5000 is a plain value here, and a low end
    // above the high end is not swapped.
    volume.UpdateRanges(65535, 5000, 10, 20, false);
    EXPECT_EQ(volume.GetImageWindowLow(), 65535);
    EXPECT_EQ(volume.GetImageWindowHigh(), 5000);
    EXPECT_EQ(volume.GetVolumeWindowLow(), 10);
    EXPECT_EQ(volume.GetVolumeWindowHigh(), 20);
    settings.imageRangeStart = kept[0];
    settings.imageRangeEnd = kept[1];
    settings.volumeRangeStart = kept[2];
    settings.volumeRangeEnd = kept[3];
}

// The display-quality switches are process-wide; a new volume takes the maximum-intensity
// switch from the settings, and neither switch belongs to one container.
TEST(LayerContainer, QualitySwitchesAreProcessWide)
{
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const bool saved = settings.mpiVisualizationEnabled;
    const bool savedGood = LayerContainer::IsGoodVolumeQuality();
    for (bool on : {true, false}) {
        settings.mpiVisualizationEnabled = on;
        // Set to the opposite first, so the check below can pass only if the constructor copies
        // the setting.
        LayerContainer::SetMIPVolumeQuality(!on);
        LayerContainer volume;
        EXPECT_EQ(LayerContainer::IsMIPVolumeQuality(), on);
        LayerContainer::SetMIPVolumeQuality(!on); // set through the window's switch
        LayerContainer other;                     // a second study's volume
        EXPECT_EQ(LayerContainer::IsMIPVolumeQuality(), on);
    }
    // Both values are tried, so the result doesn't depend on the state an earlier test left.
    LayerContainer::SetGoodVolumeQuality(true);
    EXPECT_TRUE(LayerContainer::IsGoodVolumeQuality());
    LayerContainer::SetGoodVolumeQuality(false);
    EXPECT_FALSE(LayerContainer::IsGoodVolumeQuality());
    settings.mpiVisualizationEnabled = saved;
    LayerContainer::SetGoodVolumeQuality(savedGood);
}

TEST(LayerContainer, SizesPerAxisRoundAndLimit)
{
    const struct
    {
        uint32_t width, height, depth;
        int32_t axis;
        // Rounding goes up to the next power of two for width and height only: 9 x 5 becomes 16 x
        // 8 and 2048 stays, while the depth is never rounded.
        bool round;
        // A limit of 0 has no effect. With 300 the sizes come out as powers of two even without
        // rounding, and 1000 drops to 512: the result may still lie above the limit.
        uint32_t limit;
        // The sizes as seen along the axis: for 9 x 5 x 3, axis 1 swaps height and depth, axis 2
        // gives 5, 3, 9, and the unknown axis 7 counts as 0.
        uint32_t w, h, d;
    } cases[] = {
        {9, 5, 3, 0, false, 0, 9, 5, 3},
        {9, 5, 3, 0, true, 0, 16, 8, 3},
        {2049, 2048, 3, 0, true, 0, 4096, 2048, 3},
        {1000, 20, 300, 0, false, 300, 512, 32, 300},
        {9, 5, 3, 1, false, 0, 9, 3, 5},
        {9, 5, 3, 2, false, 0, 5, 3, 9},
        {9, 5, 3, 7, false, 0, 9, 5, 3},
    };
    for (const auto& c : cases) {
        LayerContainer volume;
        Fill(volume, c.width, c.height, c.depth, [](uint32_t, uint32_t, uint32_t) { return uint16_t(0); });
        uint32_t w = 0, h = 0, d = 0;
        int32_t bits = 0;
        ASSERT_TRUE(volume.GetSizes(c.axis, &w, &h, &bits, &d, c.round, c.limit));
        EXPECT_EQ(std::make_tuple(w, h, d, bits), std::make_tuple(c.w, c.h, c.d, 16))
            << c.width << " axis " << c.axis;
    }
    LayerContainer empty;
    uint32_t w = 1, h = 1, d = 1;
    int32_t bits = 0;
    // A volume without layers is no failure: the call succeeds with sizes of 0 and still reports
    // 16 bits.
    ASSERT_TRUE(empty.GetSizes(0, &w, &h, &bits, &d, false, 0));
    EXPECT_EQ(std::make_tuple(w, h, d, bits), std::make_tuple(0u, 0u, 0u, 16));
    // Layers of different sizes are not normalized: refused, outputs untouched.
    LayerContainer mixed;
    mixed.AddLayer(4, 4, 16);
    mixed.AddLayer(4, 5, 16);
    w = 7;
    EXPECT_FALSE(mixed.IsNormalized());
    EXPECT_FALSE(mixed.GetSizes(0, &w, &h, &bits, &d, false, 0));
    EXPECT_EQ(w, 7u);
}

TEST(LayerContainer, CrossSectionsAlongEachAxis)
{
    LayerContainer volume;
    // Column, row and layer each fill their own decimal digits, so a wrong value tells which
    // coordinate was mixed up. The k % 6 keeps the largest value at 57999, within 16 bits.
    Fill(volume, 100, 80, 50,
         [](uint32_t c, uint32_t r, uint32_t k) { return uint16_t(c + 100 * r + 10000 * (k % 6)); });
    Layer out;
    // The caller has to size the output: a cut across the columns is as wide as the volume has
    // rows (80) and as high as it has layers (50).
    ASSERT_TRUE(out.Resize(80, 50, 16));
    ASSERT_TRUE(volume.GetNormalizedCrossLayer(2, 37, &out));
    uint16_t v = 0;
    for (uint32_t k : {0u, 13u, 49u})
        for (uint32_t r : {0u, 41u, 79u}) {
            ASSERT_TRUE(out.GetValue(r, k, &v));
            EXPECT_EQ(v, uint16_t(37 + 100 * r + 10000 * (k % 6)));
        }
    EXPECT_EQ(out.GetContainer(), &volume);
    // 100 is one past the last column, 99.
    EXPECT_FALSE(volume.GetNormalizedCrossLayer(2, 100, &out));
    EXPECT_FALSE(volume.GetNormalizedCrossLayer(1, 3, &out)); // wrong size for axis 1
    Layer rows;
    ASSERT_TRUE(rows.Resize(100, 50, 16));
    ASSERT_TRUE(volume.GetNormalizedCrossLayer(1, 79, &rows));
    ASSERT_TRUE(rows.GetValue(99, 7, &v));
    // Layer 7 adds 10000 * (7 % 6) = 10000, so the value is 17999.
    EXPECT_EQ(v, uint16_t(99 + 7900 + 10000));
    Layer one;
    ASSERT_TRUE(one.Resize(100, 80, 16));
    ASSERT_TRUE(volume.GetNormalizedCrossLayer(0, 49, &one));
    EXPECT_EQ(one.GetSamples(), volume.GetLayer(49)->GetSamples());
    // A layer's value at column = width is refused, the out value kept.
    v = 4;
    EXPECT_FALSE(one.GetValue(100, 0, &v));
    EXPECT_EQ(v, 4);
}

TEST(LayerContainer, FramesHistogramAndVoxelOrder)
{
    LayerContainer volume;
    // The last argument picks the frame: false writes axes[2], true, as in the position call
    // below, axes[0]. The view rotations keep the same angles with y negated.
    volume.SetAxisRotation(Mivo::Math::Point(10.0f, 20.0f, 30.0f), nullptr, false);
    const Mivo::Layers::VolumeAxis& frame = volume.parameters.axes[2];
    EXPECT_EQ(frame.angles, Mivo::Math::Point(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(frame.viewRotations, Mivo::Math::Point(10.0f, -20.0f, 30.0f));
    volume.SetAxisPosition(Mivo::Math::Point(1.0f, 2.0f, 3.0f), false, nullptr, true);
    EXPECT_EQ(volume.parameters.axes[0].position, Mivo::Math::Point(1.0f, 2.0f, 3.0f));

    float x = 0, y = 0, z = 0;
    volume.SetVoxelSize(1.0f, 2.0f, 3.0f);
    volume.GetAxisVoxelSize(2, &x, &y, &z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(2.0f, 3.0f, 1.0f));
    volume.GetAxisVoxelSize(5, &x, &y, &z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(1.0f, 2.0f, 3.0f));

    // Fit scale and projections of an empty volume.
    LayerContainer empty;
    // -1 tells the caller that there is no volume to fit.
    EXPECT_EQ(empty.GetFitScale(100, 100, Mivo::Math::Vector(1, 0, 0), Mivo::Math::Vector(0, 1, 0), false),
              -1.0f);
    // A 100 x 50 x 10 box of 1 mm seen along z in a 50 x 50 view: 2 mm per pixel.
    Fill(volume, 100, 50, 10, [](uint32_t, uint32_t, uint32_t) { return uint16_t(5); });
    volume.SetVoxelSize(1.0f, 1.0f, 1.0f);
    // Takes back the turn set at the start of the test, which would tilt the box and change its
    // extent in the view. The width then needs 100 / 50 = 2 mm per pixel, the height only 1, and
    // the larger one wins.
    volume.SetAxisRotation(Mivo::Math::Point(0.0f, 0.0f, 0.0f), nullptr, false);
    EXPECT_FLOAT_EQ(
        volume.GetFitScale(50, 50, Mivo::Math::Vector(1, 0, 0), Mivo::Math::Vector(0, 1, 0), false), 2.0f);

    // Before the range is computed (min = max = 0) a value v counts in bin v; after it, the
    // widened range (4, 5) puts every 5 in the last bin.
    volume.GetVolumePoints().push_back(Mivo::Math::VolumePoint());
    std::vector<uint32_t> bins;
    volume.ComputeHistogram(bins);
    ASSERT_EQ(bins.size(), 4096u);
    EXPECT_EQ(bins[5], 100u * 50u * 10u);
    EXPECT_TRUE(volume.GetVolumePoints().empty());
    volume.UpdateRanges(65535, 65535, 65535, 65535, true);
    volume.ComputeHistogram(bins);
    EXPECT_EQ(bins[4095], 100u * 50u * 10u);
}

TEST(LayerContainerXRayLoader, PictureBecomesThinSlab)
{
    Mivo::Images::PixelBuffer picture(Mivo::Images::PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(200, 100));
    uint8_t* p = picture.GetPixels();
    for (uint32_t y = 0; y < 100; ++y)
        for (uint32_t x = 0; x < 200; ++x) {
            uint8_t* px = p + (size_t(y) * 200 + x) * 4;
            // The outer columns are white and black, and in between the grey equals the picture
            // row, so a value read back tells where it came from.
            const uint8_t g = x == 0 ? 255 : x == 199 ? 0 : uint8_t(y);
            px[0] = px[1] = px[2] = g;
            px[3] = 255;
        }
    LayerContainer volume;
    Mivo::Layers::LayerContainerXRayLoader loader;
    loader.SetPicture(picture);
    ASSERT_TRUE(loader.Execute(&volume));
    // Each picture row becomes a layer and each picture column a row of it; the width of 80 is the
    // slab's added thickness, through which the value stays the same.
    ASSERT_EQ(volume.GetLayers().size(), 100u);
    EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 80);
    EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 200);
    EXPECT_FLOAT_EQ(volume.voxelSize[0], 0.25f);
    EXPECT_FLOAT_EQ(volume.voxelSize[2], 0.25f);
    uint16_t v = 0;
    for (uint32_t c : {0u, 79u}) {
        // The leftmost (white) column is the last row; the rightmost (black) the first.
        ASSERT_TRUE(volume.GetLayer(7)->GetValue(c, 199, &v));
        // A grey g is stored as 32828 + 5 * g, so white gives 32828 + 1275 = 34103.
        EXPECT_EQ(v, 34103);
        ASSERT_TRUE(volume.GetLayer(7)->GetValue(c, 0, &v));
        EXPECT_EQ(v, 32828);
        ASSERT_TRUE(volume.GetLayer(42)->GetValue(c, 100, &v));
        EXPECT_EQ(v, 32828 + 5 * 42);
    }
    // The loader has already updated the ranges; the test doesn't call UpdateRanges itself.
    EXPECT_EQ(volume.GetMinValue(), 32828);
    EXPECT_EQ(volume.GetMaxValue(), 34103);
    EXPECT_EQ(volume.GetImageWindowLow(), 32828);

    // An empty picture leaves the volume as it was.
    Mivo::Layers::LayerContainerXRayLoader empty;
    EXPECT_FALSE(empty.Execute(&volume));
    EXPECT_EQ(volume.GetLayers().size(), 100u);
}
