/*
 * Pins down how ColorRGBA converts its four float channels to packed integers and bytes and back,
 * how it compares, and how it hands a colour to an OpenGL table. The packed form keeps red in the
 * lowest byte, then green, blue and alpha, and the expected constants below are written in that
 * order. A small fake table receives the applied colour, so no graphics context is needed. The
 * last test covers the labels and the three shared axis descriptions built on these colours.
 */
#include "geometry/coloredlabel.h"
#include "utils/colorrgba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Mivo::Geometry::ColoredLabel;
using Mivo::Geometry::ColorRGBA;

namespace {

// Stands in for the OpenGL function table: applies stereo factors as the table does.
struct FakeOpenGLTable
{
    float factors[3] = {1.0f, 1.0f, 1.0f};
    // Starts at -1, which no colour here produces, so a channel that was never written shows up in
    // a comparison.
    float current[4] = {-1, -1, -1, -1};
    void SetOpenGLColor(float r, float g, float b, float a)
    {
        current[0] = r * factors[0];
        current[1] = g * factors[1];
        current[2] = b * factors[2];
        current[3] = a;
    }
};

} // namespace

TEST(ColorRGBA, Packing)
{
    ColorRGBA c(1.0f, 0.5f, 0.0f, 0.25f);
    EXPECT_EQ(c.PackColorRGB(), 0x00007FFFu); // 0.5 x 255 = 127.5 truncates to 127
    // Alpha goes into the top byte and truncates too: 0.25 x 255 = 63.75 gives 63, or 0x3F.
    EXPECT_EQ(c.PackColorRGBA(), 0x3F007FFFu);
    EXPECT_EQ(c.ColorRedByte(), 255);
    EXPECT_EQ(c.ColorGreenByte(), 127);
    EXPECT_EQ(c.ColorBlueByte(), 0);

    // Out of range channels carry into the next byte; callers keep them within 0..1.
    ColorRGBA over(2.0f, 0.0f, 0.0f, 0.0f);
    // 2.0 x 255 = 510 = 0x1FE, so the ninth bit lands in the green byte.
    EXPECT_EQ(over.PackColorRGB(), 0x1FEu);

    ColorRGBA bad(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 1.0f);
    // A NaN channel has to pack as zero and not as whatever a raw float to integer conversion
    // yields.
    EXPECT_EQ(bad.PackColorRGB(), 0u);
}

TEST(ColorRGBA, UnpackPackRoundTripsEveryByte)
{
    ColorRGBA c;
    for (uint32_t b = 0; b < 256; ++b) {
        // Each channel runs through all 256 values in a different order, so swapped channels
        // cannot cancel out. For b = 2 the bytes are 0x02, 0xFD and 0x0E, packed as 0x0EFD02.
        // Because packing truncates, a byte whose float came back slightly low would lose one
        // here.
        const uint32_t packed = b | ((255 - b) << 8) | (((b * 7) & 0xFF) << 16);
        c.SetColorFromRGB(packed);
        ASSERT_EQ(c.PackColorRGB(), packed);
        c.SetColorFromRGBA(packed | (b << 24));
        ASSERT_EQ(c.PackColorRGBA(), packed | (b << 24));
    }
}

TEST(ColorRGBA, AlphaHandling)
{
    ColorRGBA c(0, 0, 0, 0.5f);
    // The RGB and byte setters carry no alpha and must leave the 0.5 in place; only the RGBA
    // setter replaces it.
    c.SetColorFromRGB(0x00FFFFFF);
    EXPECT_EQ(c.alpha, 0.5f);
    c.SetColorFromBytes(255, 0, 255);
    EXPECT_EQ(c.alpha, 0.5f);
    EXPECT_EQ(c.PackColorRGB(), 0x00FF00FFu);
    c.SetColorFromRGBA(0x80000000);
    EXPECT_FLOAT_EQ(c.alpha, 128 / 255.0f);
    EXPECT_EQ(c.red, 0.0f);
}

TEST(ColorRGBA, Differs)
{
    ColorRGBA c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FALSE(c.ColorDiffers(c));
    ColorRGBA d = c;
    d.alpha = 0.41f;
    EXPECT_TRUE(c.ColorDiffers(d));
    ColorRGBA n = c;
    n.green = std::nanf("");
    // NaN is unequal to itself, so a colour holding one differs even from itself.
    EXPECT_TRUE(n.ColorDiffers(n));
    EXPECT_EQ(&c.SetColor(1, 1, 1, 1), &c);
    EXPECT_EQ(sizeof(ColorRGBA), 16u);
}

TEST(ColorRGBA, ApplyWithStereoFactors)
{
    FakeOpenGLTable table;
    table.factors[1] = 0.0f;
    table.factors[2] = 0.0f;
    ColorRGBA c(0.5f, 0.6f, 0.7f, 1.0f);
    // The alpha passed in replaces the colour's own 1.0 and is not scaled by the stereo factors.
    c.ApplyColorWithAlpha(&table, 0.3f);
    EXPECT_EQ(table.current[0], 0.5f);
    EXPECT_EQ(table.current[1], 0.0f);
    EXPECT_EQ(table.current[2], 0.0f);
    EXPECT_EQ(table.current[3], 0.3f);
    c.ApplyColorWithAlpha<FakeOpenGLTable>(nullptr, 1.0f); // no table: nothing happens
}

TEST(ColoredLabel, CaptionAndAxes)
{
    const ColoredLabel label = Mivo::Geometry::MakeColoredLabel(ColorRGBA(0, 1, 0, 1), "Name", "N");
    EXPECT_EQ(label.caption, QString("Name (N)"));
    EXPECT_EQ(label.shortName, QString("N"));

    const auto& sagittal = Mivo::Geometry::GetSagittalAxis();
    EXPECT_EQ(sagittal.caption, QString("Sagittal (X)"));
    EXPECT_EQ(sagittal.color.PackColorRGBA(), 0xFF0000FFu);
    EXPECT_EQ(Mivo::Geometry::GetAxialAxis().color.PackColorRGB(), 0x0000FFFFu);
    EXPECT_EQ(Mivo::Geometry::GetAxialAxis().shortName, QString("Y"));
    EXPECT_EQ(Mivo::Geometry::GetCoronalAxis().color.PackColorRGB(), 0x00FF0000u);
    EXPECT_EQ(Mivo::Geometry::GetCoronalAxis().shortName, QString("Z"));
    // Repeated calls return the same object, so callers may hold on to the reference.
    EXPECT_EQ(&Mivo::Geometry::GetCoronalAxis(), &Mivo::Geometry::GetCoronalAxis());
}
