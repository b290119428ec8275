// The panoramic image of the current jaw's curve: a bright bar lying along the curve shows
// as a bright band at its height, the columns follow the walk of the cross-sections, the
// vertical centre is where the cross-sections stand, and a volume without layers or a
// curve draws nothing.
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Mivo::Images::PixelBuffer;
using Mivo::Layers::CrossSection;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Point;

namespace {

constexpr int kSize = 64;      // voxels a side
constexpr float kVoxel = 0.5f; // millimetres: the box spans -16 ... 16 mm on each axis
constexpr uint16_t kBright = 4000;
constexpr uint16_t kDark = 100;

class PanoramicImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The jaw plane is x-z (A along x, B along z): its normal A x B points along -y.
        Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
        record.referencePoints[0][0] = Point(1, 0, 0);
        record.referencePoints[0][1] = Point(0, 0, 1);
        volume.parameters.imageWindowLow = 0;
        volume.parameters.imageWindowHigh = 4095;
    }

    // A dark volume with a bright bar along x, 1.5 mm thick, at height y (millimetres, the
    // volume's y: row = y / voxel + 32) and depth z = 0.
    void FillWithBar(float barY)
    {
        for (int k = 0; k < kSize; ++k) {
            Mivo::Layers::Layer* layer = volume.AddLayer(kSize, kSize, 16);
            ASSERT_NE(layer, nullptr);
            for (int row = 0; row < kSize; ++row) {
                const float y = (float(row) - kSize / 2) * kVoxel;
                const float z = (float(k) - kSize / 2) * kVoxel;
                const bool bar = std::fabs(y - barY) <= 0.75f && std::fabs(z) <= 0.75f;
                for (int column = 0; column < kSize; ++column)
                    layer->GetSamples()[size_t(row) * kSize + size_t(column)] = bar ? kBright : kDark;
            }
        }
        volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
    }

    // A straight curve through the box's middle along x, 20 mm long.
    void StraightCurve() { Curve() = {Point(-10, 0, 0), Point(10, 0, 0)}; }
    std::vector<Point>& Curve() { return volume.parameters.toothPositions.curves[0]; }

    static uint8_t Grey(const PixelBuffer& picture, int x, int y)
    {
        return picture.GetPixels()[(size_t(y) * picture.GetWidth() + size_t(x)) * 4];
    }

    LayerContainer volume;
};

TEST_F(PanoramicImageTest, BarAlongTheCurveIsABrightHorizontalBand)
{
    FillWithBar(0.0f);
    StraightCurve();
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(120, 80));
    const float scale = 0.25f; // 30 mm across, 20 mm high
    std::vector<CrossSection> columns;
    ASSERT_TRUE(volume.ComputePanoramicImage(picture, scale, nullptr, columns, true));

    // The 20 mm curve takes the 81 middle columns: 60 +- 40.
    ASSERT_EQ(columns.size(), 81u);
    EXPECT_EQ(columns.front().tileX, 20);
    EXPECT_EQ(columns.back().tileX, 100);
    for (int x = 0; x < 120; ++x) {
        const bool onCurve = x >= 20 && x <= 100;
        // The middle row lies in the bar; 3 mm above and below is dark.
        if (onCurve) {
            EXPECT_GT(Grey(picture, x, 40), 200) << x;
            EXPECT_LT(Grey(picture, x, 28), 20) << x;
            EXPECT_LT(Grey(picture, x, 52), 20) << x;
        } else {
            EXPECT_EQ(Grey(picture, x, 40), 0) << x;
        }
        EXPECT_EQ(picture.GetPixels()[(40 * 120 + size_t(x)) * 4 + 3], 255);
    }

    // Each column stands where the cross-sections walk: in model sense (x negated) from
    // +10 mm to -10 mm, scale millimetres apart, along the curve and across the jaw plane.
    for (size_t i = 0; i < columns.size(); ++i) {
        const CrossSection& c = columns[i];
        EXPECT_NEAR(c.centre.x, 10.0f - float(i) * scale, 1e-3f) << i;
        EXPECT_NEAR(c.centre.y, 0.0f, 1e-5f);
        EXPECT_NEAR(c.across.x, -1.0f, 1e-5f);
        EXPECT_NEAR(c.up.y, -1.0f, 1e-6f);
        EXPECT_EQ(c.tileWidth, 1);
        EXPECT_EQ(c.tileHeight, 80);
        // Mapping a point of the column back lands on the column, at its row.
        Point pixel;
        ASSERT_TRUE(
            volume.MapToPanoramicImage(Point(c.centre.x, -2.0f, 0.0f), 120, 80, scale, nullptr, true, pixel));
        EXPECT_NEAR(pixel.x, float(c.tileX), 1e-2f);
        EXPECT_NEAR(pixel.y, 40.0f + 2.0f / scale, 1e-3f);
        EXPECT_NEAR(pixel.z, 0.0f, 1e-4f);
    }
}

// The normal runs down the image: a bar 3 mm along -y (3 mm along the normal) shows 12 rows
// below the middle at 0.25 mm per pixel; the vertical offset moves it, and centring on a
// frame lifted to the bar's height brings it to the middle.
TEST_F(PanoramicImageTest, HeightRunsDownTheImageAndCentresOnTheFrame)
{
    FillWithBar(-3.0f);
    StraightCurve();
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(120, 80));
    std::vector<CrossSection> columns;
    ASSERT_TRUE(volume.ComputePanoramicImage(picture, 0.25f, nullptr, columns, true));
    EXPECT_GT(Grey(picture, 60, 52), 200);
    EXPECT_LT(Grey(picture, 60, 40), 20);

    const Point down(0.0f, 8.0f, 0.0f);
    ASSERT_TRUE(volume.ComputePanoramicImage(picture, 0.25f, &down, columns, true));
    EXPECT_GT(Grey(picture, 60, 60), 200);
    EXPECT_LT(Grey(picture, 60, 52), 20);
    EXPECT_EQ(columns.front().offset, down);

    // The frame of the current jaw at the bar's height: the cross-sections stand there, and
    // so does the vertical centre.
    EXPECT_FLOAT_EQ(volume.GetPanoramicVerticalCentre(true), 0.0f);
    volume.parameters.axes[0].position = Point(0.0f, -3.0f, 0.0f);
    const float centre = volume.GetPanoramicVerticalCentre(true);
    EXPECT_NEAR(centre, 3.0f, 1e-5f);
    std::vector<CrossSection> sections;
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, sections, 0, true);
    ASSERT_FALSE(sections.empty());
    EXPECT_NEAR(-sections[0].centre.y, centre, 1e-5f);
    // The free frame is another one: still at the origin.
    EXPECT_FLOAT_EQ(volume.GetPanoramicVerticalCentre(false), 0.0f);
    const Point centred(0.0f, -centre / 0.25f, 0.0f);
    ASSERT_TRUE(volume.ComputePanoramicImage(picture, 0.25f, &centred, columns, true));
    EXPECT_GT(Grey(picture, 60, 40), 200);
    EXPECT_LT(Grey(picture, 60, 52), 20);
}

// The scale that fits the image to a view: the volume's extent along the curve's plane
// direction over the width, or its extent along the normal over the height, the larger.
TEST_F(PanoramicImageTest, FitScaleCoversTheVolume)
{
    EXPECT_FLOAT_EQ(volume.GetPanoramicFitScale(800, 400), -1.0f) << "no layers";
    FillWithBar(0.0f);
    EXPECT_FLOAT_EQ(volume.GetPanoramicFitScale(800, 400), -1.0f) << "no curve";
    StraightCurve();
    // 32 mm each way: 32 / 400 beats 32 / 800.
    EXPECT_FLOAT_EQ(volume.GetPanoramicFitScale(800, 400), 0.08f);
    EXPECT_FLOAT_EQ(volume.GetPanoramicFitScale(100, 400), 0.32f);
}

TEST_F(PanoramicImageTest, NothingToDrawLeavesABlackPicture)
{
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(40, 30));
    std::vector<CrossSection> columns(3);
    Point pixel(1, 2, 3);
    const auto allBlack = [&picture] {
        for (size_t i = 0; i < size_t(40) * 30; ++i)
            if (picture.GetPixels()[4 * i] != 0 || picture.GetPixels()[4 * i + 3] != 255)
                return false;
        return true;
    };

    // No layers, with and without a curve.
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    EXPECT_TRUE(columns.empty());
    EXPECT_TRUE(allBlack());
    StraightCurve();
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    EXPECT_TRUE(allBlack());

    FillWithBar(0.0f);
    // A curve of one point, or none.
    Curve().pop_back();
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    EXPECT_FALSE(volume.MapToPanoramicImage(Point(0, 0, 0), 40, 30, 0.5f, nullptr, true, pixel));
    EXPECT_FLOAT_EQ(volume.GetPanoramicVerticalCentre(true), 0.0f);
    Curve().clear();
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    EXPECT_TRUE(columns.empty());
    EXPECT_TRUE(allBlack());

    // A curve of two equal points, a jaw plane without a normal, no usable scale.
    Curve() = {Point(1, 0, 0), Point(1, 0, 0)};
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    StraightCurve();
    for (float scale : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(volume.ComputePanoramicImage(picture, scale, nullptr, columns, true)) << scale;
        EXPECT_FALSE(volume.MapToPanoramicImage(Point(0, 0, 0), 40, 30, scale, nullptr, true, pixel));
    }
    volume.parameters.toothPositions.referencePoints[0][1] = Point(2, 0, 0);
    EXPECT_FALSE(volume.ComputePanoramicImage(picture, 0.5f, nullptr, columns, true));
    EXPECT_TRUE(columns.empty());
    EXPECT_TRUE(allBlack());

    // A picture of no size, or of another format.
    volume.parameters.toothPositions.referencePoints[0][1] = Point(0, 0, 1);
    PixelBuffer empty(PixelBuffer::FormatBGRA);
    EXPECT_FALSE(volume.ComputePanoramicImage(empty, 0.5f, nullptr, columns, true));
    PixelBuffer grey(PixelBuffer::FormatGrey16);
    ASSERT_TRUE(grey.Allocate(10, 10));
    EXPECT_FALSE(volume.ComputePanoramicImage(grey, 0.5f, nullptr, columns, true));
    EXPECT_TRUE(columns.empty());
}

} // namespace
