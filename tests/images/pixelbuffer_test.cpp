/*
 * Checks how 16-bit slices and Qt images become display pixels and back, with expected values
 * worked out by hand. Most tests fill a buffer with FromSlice, FromImage or Allocate, which also
 * set its size, and then read single bytes back through Byte. TestSlice supplies samples that
 * reveal their own position, so a wrong step or row offset changes the result. The rest covers
 * clipping in Blit, the clearing and reuse of memory in Allocate, and refused calls, some of which
 * must leave their target unchanged.
 */
#include "images/pixelbuffer.h"

#include <QImage>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Mivo::Images::PixelBuffer;
using Mivo::Images::RoundUpToPowerOfTwo;

// A slice whose value at (x, y) is 1000 + x + 2 * y, so every sample tells where it came from.
struct TestSlice
{
    // The slice points into this object's own vector, so it is valid only while the object lives.
    // Both edges must be at least 1. The largest value sits in the last corner: 500 x 300 gives
    // 1000 + 499 + 598 = 2097.
    TestSlice(uint32_t w, uint32_t h)
    {
        values.resize(size_t(w) * h);
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x)
                values[size_t(y) * w + x] = uint16_t(1000 + x + 2 * y);
        slice.width = w;
        slice.height = h;
        slice.values = values.data();
        slice.smallest = 1000;
        slice.largest = uint16_t(1000 + (w - 1) + 2 * (h - 1));
    }
    std::vector<uint16_t> values;
    PixelBuffer::Slice slice;
};

// Rows follow each other without padding, so the offset needs only width and bytes per pixel.
// Nothing is checked against the size; the caller must stay inside the buffer.
uint8_t Byte(const PixelBuffer& buffer, uint32_t x, uint32_t y, uint32_t channel = 0)
{
    return buffer.GetPixels()[(size_t(y) * buffer.GetWidth() + x) * buffer.GetBytesPerPixel() + channel];
}

TEST(PixelBufferTest, RoundUpToPowerOfTwoTable)
{
    // The result stays within 8..4096: 0 is raised to 8 and 100000 is cut to 4096, while a power
    // of two in that range is kept.
    const struct
    {
        uint32_t in, out;
    } cases[] = {{0, 8},     {1, 8},     {8, 8},       {9, 16},      {300, 512},
                 {500, 512}, {512, 512}, {2048, 2048}, {2049, 4096}, {100000, 4096}};
    for (const auto& c : cases) {
        uint32_t edge = c.in;
        RoundUpToPowerOfTwo(edge);
        EXPECT_EQ(edge, c.out) << c.in;
    }
}

TEST(PixelBufferTest, SliceFitsPowerOfTwoAndLeavesTheRestEmpty)
{
    TestSlice source(500, 300);
    PixelBuffer buffer(PixelBuffer::FormatGrey8);
    ASSERT_TRUE(buffer.FromSlice(source.slice, true, 0, 1000, 2000, nullptr));
    EXPECT_EQ(buffer.GetWidth(), 512u);
    EXPECT_EQ(buffer.GetHeight(), 512u);
    // (v - low) * 255 / range with range 1000.
    EXPECT_EQ(Byte(buffer, 0, 0), 0);
    EXPECT_EQ(Byte(buffer, 499, 0), 499 * 255 / 1000);
    // The sample lies above the window and the byte wraps instead of stopping at 255: 1097 * 255 /
    // 1000 = 279, and 279 - 256 = 23.
    EXPECT_EQ(Byte(buffer, 499, 299), (499 + 598) * 255 / 1000 % 256);
    size_t filledOutside = 0;
    for (uint32_t y = 0; y < 512; ++y)
        for (uint32_t x = 0; x < 512; ++x)
            if ((x >= 500 || y >= 300) && Byte(buffer, x, y) != 0)
                ++filledOutside;
    EXPECT_EQ(filledOutside, 0u);
}

TEST(PixelBufferTest, SliceOverTheMaximumEdgeTakesEveryNthSample)
{
    TestSlice source(500, 300);
    PixelBuffer buffer(PixelBuffer::FormatGrey16);
    // An edge of 500 exceeds the limit of 256, so every second sample is taken in both directions.
    // That fills 250 x 150 pixels of a 256 x 256 buffer, although rounding to a power of two was
    // not asked for.
    ASSERT_TRUE(buffer.FromSlice(source.slice, false, 256, 1000, 3000, nullptr));
    EXPECT_EQ(buffer.GetWidth(), 256u);
    EXPECT_EQ(buffer.GetHeight(), 256u);
    const auto at = [&](uint32_t x, uint32_t y) {
        uint16_t v;
        // Copying the two bytes avoids reading a byte array through a 16-bit pointer.
        std::memcpy(&v, buffer.GetPixels() + (size_t(y) * 256 + x) * 2, 2);
        return v;
    };
    // Steps of 2: output (x, y) holds sample (2x, 2y), value 2x + 4y over low.
    EXPECT_EQ(at(10, 20), uint16_t((20 + 80) * 65535 / 2000));
    EXPECT_NE(at(249, 149), 0);
    EXPECT_EQ(at(249, 149), uint16_t((498 + 596) * 65535 / 2000));
    // Column 250 and row 150 are the first ones past the samples and must stay zero.
    EXPECT_EQ(at(250, 0), 0);
    EXPECT_EQ(at(0, 150), 0);
}

TEST(PixelBufferTest, Format0WindowTable)
{
    const uint16_t values[] = {900, 999, 1000, 1025, 1050, 1100, 1200};
    // The value at low gives 1, so 0 is left for values below the window. The middle of the
    // window, 1050, already reaches 255. All four bytes get the same value, alpha included.
    const int expected[] = {0, 0, 1, 129, 255, 255, 255};
    PixelBuffer::Slice slice;
    slice.width = 7;
    slice.height = 1;
    slice.values = values;
    PixelBuffer buffer(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(buffer.FromSlice(slice, false, 0, 1000, 1100, nullptr));
    ASSERT_EQ(buffer.GetWidth(), 7u);
    for (uint32_t i = 0; i < 7; ++i)
        for (uint32_t c = 0; c < 4; ++c)
            EXPECT_EQ(Byte(buffer, i, 0, c), expected[i]) << values[i];
}

TEST(PixelBufferTest, WindowFromTheSliceAndRangeOne)
{
    TestSlice source(4, 1); // 1000..1003
    PixelBuffer buffer(PixelBuffer::FormatGreyPair);
    // A low above high asks for the slice's own smallest and largest values. Here that is
    // 1000..1003, so 1001 gives 1 * 255 / 3 = 85.
    ASSERT_TRUE(buffer.FromSlice(source.slice, false, 0, 65535, 0, nullptr));
    EXPECT_EQ(Byte(buffer, 0, 0), 0);
    EXPECT_EQ(Byte(buffer, 3, 0, 0), 255);
    EXPECT_EQ(Byte(buffer, 3, 0, 1), 255);
    EXPECT_EQ(Byte(buffer, 1, 0), 85);
    // high equal to low: range 1, the byte keeps the low 8 bits of (v - low) * 255.
    ASSERT_TRUE(buffer.FromSlice(source.slice, false, 0, 1001, 1001, nullptr));
    EXPECT_EQ(Byte(buffer, 1, 0), 0);
    EXPECT_EQ(Byte(buffer, 2, 0), 255);
}

TEST(PixelBufferTest, PaletteGivesColourAndAlpha)
{
    PixelBuffer palette(PixelBuffer::FormatBGRA);
    // Allocate clears the palette and its alpha bytes stay 0, so the alpha expected below cannot
    // come from the palette entries.
    ASSERT_TRUE(palette.Allocate(4, 1));
    for (uint32_t i = 0; i < 4; ++i) {
        palette.GetPixels()[i * 4 + 0] = uint8_t(10 + i); // blue tells the index
        palette.GetPixels()[i * 4 + 2] = 200;
    }
    const uint16_t values[] = {100, 150, 199, 200, 120};
    PixelBuffer::Slice slice;
    slice.width = 5;
    slice.height = 1;
    slice.values = values;
    slice.hasContainer = true;
    // The container range equals the window passed to FromSlice, so the numbers below hold
    // whichever of the two is used.
    slice.containerSmallest = 100;
    slice.containerLargest = 200;
    PixelBuffer buffer(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(buffer.FromSlice(slice, false, 0, 100, 200, &palette));
    EXPECT_EQ(Byte(buffer, 0, 0, 3), 0); // at low: transparent
    EXPECT_EQ(Byte(buffer, 3, 0, 3), 0); // at high: transparent
    EXPECT_EQ(Byte(buffer, 1, 0, 3), 50 * 255 / 100);
    EXPECT_EQ(Byte(buffer, 1, 0, 0), 12); // 4 * 50 / 100 = 2
    EXPECT_EQ(Byte(buffer, 1, 0, 2), 200);
    EXPECT_EQ(Byte(buffer, 2, 0, 0), 13);
    EXPECT_EQ(Byte(buffer, 4, 0, 0), 10);
    // A palette needs format 0 on both sides.
    PixelBuffer grey(PixelBuffer::FormatGrey8);
    EXPECT_FALSE(grey.FromSlice(slice, false, 0, 100, 200, &palette));
}

TEST(PixelBufferTest, ConvertWindowed16EndsAtZeroAnd255)
{
    PixelBuffer source(PixelBuffer::FormatGrey16);
    ASSERT_TRUE(source.Allocate(5, 1));
    const uint16_t values[] = {10, 100, 150, 200, 60000};
    std::memcpy(source.GetPixels(), values, sizeof values);
    PixelBuffer out(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(out.ConvertWindowed16(source, 100, 200));
    // Unlike the grey slice above, values outside the window are clamped: 10 gives 0 and 60000
    // gives 255. In between, 150 gives 50 * 255 / 100 = 127.
    const int expected[] = {0, 0, 127, 255, 255};
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Byte(out, i, 0, 0), expected[i]);
        EXPECT_EQ(Byte(out, i, 0, 2), expected[i]);
        EXPECT_EQ(Byte(out, i, 0, 3), 255);
    }
    // A source of single bytes cannot be read as 16-bit values.
    PixelBuffer bytes(PixelBuffer::FormatGrey8);
    ASSERT_TRUE(bytes.Allocate(5, 1));
    EXPECT_FALSE(out.ConvertWindowed16(bytes, 0, 1));
}

TEST(PixelBufferTest, ImageRoundTripAndSizeMismatch)
{
    QImage rgb(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            rgb.setPixel(x, y, qRgb(10 * x, 20 * y, 30 + x + y));
    PixelBuffer buffer(PixelBuffer::FormatGrey8);
    // FromImage replaces the grey format the buffer was made with. Bytes are then stored as blue,
    // green, red, alpha, so pixel (2, 1) reads 33, 20, 20.
    ASSERT_TRUE(buffer.FromImage(rgb));
    EXPECT_EQ(buffer.GetFormat(), PixelBuffer::FormatBGRA);
    EXPECT_EQ(Byte(buffer, 2, 1, 0), 33);
    EXPECT_EQ(Byte(buffer, 2, 1, 1), 20);
    EXPECT_EQ(Byte(buffer, 2, 1, 2), 20);
    QImage back(3, 2, QImage::Format_ARGB32);
    back.fill(0);
    ASSERT_TRUE(buffer.ToImage(back));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), rgb);

    QImage other(4, 2, QImage::Format_ARGB32);
    other.fill(qRgba(1, 2, 3, 4));
    // A deep copy shares no pixels with the image, so a write by the refused call would show in
    // the comparison.
    const QImage before = other.copy();
    EXPECT_FALSE(buffer.ToImage(other));
    EXPECT_EQ(other, before);
    QImage wrongFormat(3, 2, QImage::Format_RGB888);
    EXPECT_FALSE(buffer.ToImage(wrongFormat));

    QImage indexed(2, 1, QImage::Format_Indexed8);
    // Entry 0 has alpha 0, yet its pixel must come out opaque: the table gives the colour but not
    // the alpha.
    indexed.setColorTable({qRgba(1, 2, 3, 0), qRgb(200, 100, 50)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    ASSERT_TRUE(buffer.FromImage(indexed));
    EXPECT_EQ(Byte(buffer, 0, 0, 0), 50);
    EXPECT_EQ(Byte(buffer, 0, 0, 2), 200);
    EXPECT_EQ(Byte(buffer, 1, 0, 3), 255);

    EXPECT_FALSE(buffer.FromImage(QImage(2, 2, QImage::Format_RGB888)));
}

TEST(PixelBufferTest, GreyPairToImageFillsAllFourBytes)
{
    TestSlice source(2, 1);
    PixelBuffer buffer(PixelBuffer::FormatGreyPair);
    ASSERT_TRUE(buffer.FromSlice(source.slice, false, 0, 1000, 1001, nullptr));
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(0);
    ASSERT_TRUE(buffer.ToImage(image));
    // The grey value is repeated into alpha as well, so black comes out fully transparent.
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(PixelBufferTest, BlitClipsAtEveryEdge)
{
    PixelBuffer source(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(source.Allocate(20, 3));
    // The blue byte names its source pixel as x + 100 * y. The highest value is 19 + 200 = 219, so
    // it fits a byte.
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 20; ++x)
            source.GetPixels()[(y * 20 + x) * 4] = uint8_t(x + 100 * y);
    PixelBuffer target(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(target.Allocate(8, 4));
    target.Blit(-10, 0, source);
    EXPECT_EQ(Byte(target, 0, 0), 10); // the eleventh column lands on the first
    EXPECT_EQ(Byte(target, 7, 2), 217);
    EXPECT_EQ(Byte(target, 0, 3), 0);

    target.Clear();
    // Only three columns and two rows fit here, so target (7, 3) holds source (2, 1), which is 2 +
    // 100 = 102.
    target.Blit(5, 2, source);
    EXPECT_EQ(Byte(target, 5, 2), 0 + 0);
    EXPECT_EQ(Byte(target, 7, 3), 102);
    EXPECT_EQ(Byte(target, 4, 2), 0);

    target.Clear();
    target.Blit(-30, 0, source); // wholly to the left
    target.Blit(0, -4, source);  // wholly above
    target.Blit(9, 0, source);   // wholly to the right
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            EXPECT_EQ(Byte(target, x, y), 0);
}

TEST(PixelBufferTest, AllocateClearsAndCopyFromCopies)
{
    PixelBuffer buffer(PixelBuffer::FormatGrey16);
    ASSERT_TRUE(buffer.Allocate(3, 3));
    buffer.GetPixels()[5] = 7;
    uint8_t* before = buffer.GetPixels();
    ASSERT_TRUE(buffer.Allocate(3, 3));
    EXPECT_EQ(buffer.GetPixels(), before); // same size: the array is reused
    EXPECT_EQ(buffer.GetPixels()[5], 0);
    // Nine 16-bit pixels take 18 bytes, so index 17 is the last one and shows that the whole array
    // is copied.
    buffer.GetPixels()[17] = 9;
    PixelBuffer copy(PixelBuffer::FormatGrey16);
    copy.CopyFrom(buffer);
    EXPECT_EQ(copy.GetWidth(), 3u);
    EXPECT_EQ(copy.GetPixels()[17], 9);
    // A size that cannot be had leaves the buffer as it was.
    EXPECT_FALSE(buffer.Allocate(0xFFFFFFFFu, 0xFFFFFFFFu));
    EXPECT_EQ(buffer.GetWidth(), 3u);
    EXPECT_EQ(buffer.GetPixels()[17], 9);
}

} // namespace
