/*
 * Runs the layer filters on small pictures and volumes and compares every resulting sample. The
 * projections and the sharpening are measured against a numpy/scipy script: the input goes to a
 * temporary folder as raw 16-bit values, low byte first, the script writes its results beside it,
 * and these are read back as the expected samples. The remaining tests use values worked out by
 * hand. A filter is first given its source, type, ranges or buffer; applying it then fills the
 * target layer and reports success, and several tests check that a refused call leaves the target
 * as it was.
 */
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layerfilterdicombuffer.h"
#include "layers/layerfiltermipaverage.h"
#include "layers/layerfiltermipmax.h"
#include "layers/layerfilterrange.h"
#include "layers/layerfiltersharpen.h"
#include "layers/layerfilterswap.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Mivo::Layers;

namespace {

// Assigning the vector also sets its length, so the caller must pass width x height values. The
// layer's range is not computed from them.
Layer MakeLayer(int32_t width, int32_t height, const std::vector<uint16_t>& values)
{
    Layer layer;
    layer.Create(width, height, 16);
    layer.GetSamples() = values;
    return layer;
}

// Splits the values by arithmetic rather than copying memory, so the file has the low byte first
// on any machine: 300 becomes 0x2C, 0x01.
QByteArray ToBytes(const std::vector<uint16_t>& values)
{
    QByteArray bytes;
    for (uint16_t v : values) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    }
    return bytes;
}

std::vector<uint16_t> FromBytes(const QByteArray& bytes)
{
    std::vector<uint16_t> values(size_t(bytes.size()) / 2);
    // The casts to uint8_t matter where char is signed: a low byte of 0xFF would otherwise widen
    // to -1 and set all the upper bits too.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t(uint8_t(bytes[int(2 * i)]) | uint8_t(bytes[int(2 * i + 1)]) << 8);
    return values;
}

// Runs the numpy/scipy reference script; false when python3 with numpy and scipy is missing
// or the script fails.
bool RunReference(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{TestUtil::DataPath(QStringLiteral("../layers/layerfilters_reference.py"))} +
                      arguments);
    // False also covers a process that never started or ran longer than 60 seconds. The exit
    // status is asked first because the exit code means nothing after a crash.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool HaveScipy()
{
    QProcess process;
    // Only imports the modules; a missing one makes python end with a nonzero code.
    process.start(QStringLiteral("/usr/bin/python3"), {"-c", "import numpy, scipy.ndimage"});
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

TEST(LayerFilterProjection, EqualsNumpyAlongEachAxis)
{
    if (!HaveScipy()) {
        SKIP_OR_FAIL("python3 with numpy and scipy is missing");
    }
    const int w = 32, h = 32, d = 16;
    LayerContainer volume;
    std::mt19937 random(20261214);
    std::vector<uint16_t> all;
    for (int i = 0; i < d; ++i) {
        Layer* layer = volume.AddLayer(w, h, 16);
        ASSERT_NE(layer, nullptr);
        // The samples use the full 16 bits, so a sum along an axis of 32 can reach 32 x 65535 =
        // 2097120 and must be kept in a wider type.
        for (uint16_t& v : layer->GetSamples())
            v = uint16_t(random());
        // Appended layer by layer, so in the file columns vary fastest and layers slowest.
        all.insert(all.end(), layer->GetSamples().begin(), layer->GetSamples().end());
    }
    QTemporaryDir folder;
    ASSERT_TRUE(TestUtil::WriteAll(folder.filePath("volume.raw"), ToBytes(all)));
    ASSERT_TRUE(RunReference({"project", folder.filePath("volume.raw"), QString::number(w),
                              QString::number(h), QString::number(d), folder.path()}));

    // Picture sizes (width x height) along axes 0, 1 and 2.
    const int sizes[3][2] = {{w, h}, {w, d}, {h, d}};
    for (int axis = 0; axis < 3; ++axis) {
        LayerFilterMIPMax maximum;
        LayerFilterMIPAverage average;
        maximum.SetSource(&volume, axis);
        average.SetSource(&volume, axis);
        Layer byMax, byAverage;
        ASSERT_TRUE(maximum.Apply(&byMax)) << axis;
        ASSERT_TRUE(average.Apply(&byAverage)) << axis;
        EXPECT_EQ(byMax.GetWidth(), sizes[axis][0]) << axis;
        EXPECT_EQ(byMax.GetHeight(), sizes[axis][1]) << axis;
        EXPECT_EQ(byAverage.GetWidth(), sizes[axis][0]) << axis;
        EXPECT_EQ(byAverage.GetHeight(), sizes[axis][1]) << axis;
        EXPECT_EQ(byMax.GetSamples(),
                  FromBytes(TestUtil::ReadAll(folder.filePath(QString("max%1.raw").arg(axis)))))
            << axis;
        EXPECT_EQ(byAverage.GetSamples(),
                  FromBytes(TestUtil::ReadAll(folder.filePath(QString("avg%1.raw").arg(axis)))))
            << axis;
    }
}

TEST(LayerFilterProjection, AverageTruncatesAndFailuresAreFalse)
{
    // Three layers of 2 x 1 with 1, 2 and 4 at the first pixel: the average is 7 / 3 = 2.
    LayerContainer volume;
    // The second pixel guards against overflow: 3 x 65535 = 196605 does not fit in 16 bits, yet
    // the average must come back as 65535.
    const uint16_t values[3][2] = {{1, 65535}, {2, 65535}, {4, 65535}};
    for (const auto& row : values) {
        Layer* layer = volume.AddLayer(2, 1, 12);
        layer->GetSamples().assign(row, row + 2);
    }
    LayerFilterMIPAverage average;
    LayerFilterMIPMax maximum;
    average.SetSource(&volume, 0);
    maximum.SetSource(&volume, 0);
    Layer target;
    ASSERT_TRUE(average.Apply(&target));
    EXPECT_EQ(target.GetSamples(), (std::vector<uint16_t>{2, 65535}));
    // The target was a default layer, so its size and bit depth come from the source.
    EXPECT_EQ(target.GetBits(), 12);
    ASSERT_TRUE(maximum.Apply(&target));
    EXPECT_EQ(target.GetSamples(), (std::vector<uint16_t>{4, 65535}));

    // Without a source, or with layers of different sizes, nothing is computed.
    LayerFilterMIPMax unbound;
    EXPECT_FALSE(unbound.Apply(&target));
    // Still the maximum computed above: a refused call leaves the target alone.
    EXPECT_EQ(target.GetSamples(), (std::vector<uint16_t>{4, 65535}));
    volume.AddLayer(3, 1, 12);
    EXPECT_FALSE(maximum.Apply(&target));
    EXPECT_FALSE(average.Apply(&target));
    EXPECT_FALSE(average.Apply(nullptr));
}

TEST(LayerFilterSharpen, EqualsScipyConvolveOnTheInterior)
{
    if (!HaveScipy()) {
        SKIP_OR_FAIL("python3 with numpy and scipy is missing");
    }
    const int w = 24, h = 17;
    std::mt19937 random(7);
    std::vector<uint16_t> values(size_t(w * h));
    for (size_t i = 0; i < values.size(); ++i) {
        // Mostly small values, with spikes and zeros, so that both clamps are reached.
        const uint32_t r = random() % 100;
        // About a tenth are zeros, a tenth are spikes from 60000 to 65535 without wrapping, and
        // the rest stay below 4096.
        values[i] = r < 10 ? 0 : r < 20 ? uint16_t(60000 + random() % 5536) : uint16_t(random() % 4096);
    }
    QTemporaryDir folder;
    ASSERT_TRUE(TestUtil::WriteAll(folder.filePath("picture.raw"), ToBytes(values)));
    ASSERT_TRUE(RunReference(
        {"sharpen", folder.filePath("picture.raw"), QString::number(w), QString::number(h), folder.path()}));
    for (int type = 1; type <= 5; ++type) {
        const std::vector<uint16_t> expected =
            FromBytes(TestUtil::ReadAll(folder.filePath(QString("sharpen%1.raw").arg(type))));
        ASSERT_EQ(expected.size(), values.size());
        const Layer source = MakeLayer(w, h, values);
        // Prefilled with 7 so that a pixel the filter fails to write shows up, border pixels
        // included.
        Layer target = MakeLayer(w, h, std::vector<uint16_t>(values.size(), 7));
        LayerFilterSharpen filter;
        EXPECT_TRUE(filter.SetType(int8_t(type)));
        ASSERT_TRUE(filter.Apply(&source, &target));
        if (type == 2) {
            // Sixths are not exact in binary: a sum that is a whole number may land just
            // below it in one summation order and on it in the other.
            for (size_t i = 0; i < values.size(); ++i)
                EXPECT_LE(std::abs(int(target.GetSamples()[i]) - int(expected[i])), 1) << i;
        } else {
            EXPECT_EQ(target.GetSamples(), expected) << "type " << type;
        }
    }
}

TEST(LayerFilterSharpen, KernelCasesAndBorders)
{
    struct Case
    {
        int8_t type;
        uint16_t centre;
        uint16_t around;
        uint16_t expected;
    };
    // Type 5 weighs the centre by 9 and each neighbour by -1: 9 x 100 = 900, while a centre of 0
    // among 100s gives -800 and is clamped to 0, and 9 x 60000 is clamped to 65535. Equal pixels
    // keep their value, as the weights add up to 1. The types 9 and -3 lie outside 1..5 and still
    // filter.
    const Case cases[] = {
        {5, 100, 0, 900}, {5, 0, 100, 0}, {1, 500, 500, 500},   {3, 1000, 1000, 1000}, {4, 10, 0, 50},
        {9, 80, 0, 160},  {2, 6, 0, 14},  {5, 60000, 0, 65535}, {-3, 0, 8, 0},         {1, 4000, 4000, 4000},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> values(9, c.around);
        // Index 4 is the centre of the 3 x 3 layer and its only pixel with all eight neighbours;
        // the others are border and must come out as they went in.
        values[4] = c.centre;
        const Layer source = MakeLayer(3, 3, values);
        Layer target = MakeLayer(3, 3, std::vector<uint16_t>(9, 1));
        target.SetRange(1, 1);
        LayerFilterSharpen filter;
        filter.SetType(c.type);
        ASSERT_TRUE(filter.Apply(&source, &target));
        std::vector<uint16_t> expected = values;
        expected[4] = c.expected;
        EXPECT_EQ(target.GetSamples(), expected) << int(c.type) << " " << c.centre << " " << c.around;
        EXPECT_EQ(target.GetMin(), 1); // the range is the caller's to recompute
    }

    // In place, every pixel still sees the original neighbours.
    Layer inPlace = MakeLayer(4, 3, {0, 0, 0, 0, 0, 100, 100, 0, 0, 0, 0, 0});
    LayerFilterSharpen type5;
    type5.SetType(5);
    ASSERT_TRUE(type5.Apply(&inPlace, &inPlace));
    // Each of the two inner pixels gives 9 x 100 - 100 = 800. Had the second one seen the first
    // one's new value, it would give 900 - 800 = 100.
    EXPECT_EQ(inPlace.GetSamples(), (std::vector<uint16_t>{0, 0, 0, 0, 0, 800, 800, 0, 0, 0, 0, 0}));

    // Narrow layers are copied; mismatched sizes and masks are refused.
    const Layer narrow = MakeLayer(2, 3, {1, 2, 3, 4, 5, 6});
    Layer narrowOut = MakeLayer(2, 3, std::vector<uint16_t>(6, 0));
    ASSERT_TRUE(type5.Apply(&narrow, &narrowOut));
    EXPECT_EQ(narrowOut.GetSamples(), narrow.GetSamples());
    // Has six samples like the narrow layer but another shape, so comparing sample counts alone
    // would let it through.
    Layer other = MakeLayer(3, 2, std::vector<uint16_t>(6, 9));
    EXPECT_FALSE(type5.Apply(&narrow, &other));
    EXPECT_EQ(other.GetSamples(), std::vector<uint16_t>(6, 9));
    Mivo::Images::PixelBuffer mask(0);
    mask.Allocate(2, 3);
    // The mask matches the layer's size, so the refusal is about masks as such.
    EXPECT_FALSE(type5.ApplyToMask(&narrow, &mask));
}

TEST(LayerFilterRange, KeepsClampsAndMarks)
{
    LayerFilterRange filter;
    EXPECT_FALSE(filter.AddRange(100, 50));
    // The reversed range was refused and left nothing behind, so 75 is not kept even though it
    // lies between the two limits.
    EXPECT_FALSE(filter.IsKept(75));
    EXPECT_TRUE(filter.AddRange(10, 20));
    EXPECT_TRUE(filter.AddRange(30, 40));
    EXPECT_FALSE(filter.AddRange(100, 50));
    // The limits span all accepted ranges, from the lowest start to the highest end, including the
    // gap from 21 to 29.
    EXPECT_EQ(filter.GetLow(), 10);
    EXPECT_EQ(filter.GetHigh(), 40);

    // Covers the gap (25, 21), values above (45, 65535) and below (0), and the four range ends,
    // which are inclusive.
    const std::vector<uint16_t> input{25, 45, 15, 0, 10, 20, 21, 30, 40, 65535};
    struct Case
    {
        bool clamp;
        std::vector<uint16_t> expected;
    };
    // A dropped pixel becomes the low limit 10. With clamping, one above 40 becomes 40 instead,
    // but 25 in the gap still becomes 10.
    const Case cases[] = {
        {true, {10, 40, 15, 10, 10, 20, 10, 30, 40, 40}},
        {false, {10, 10, 15, 10, 10, 20, 10, 30, 40, 10}},
    };
    for (const Case& c : cases) {
        filter.SetClampMode(c.clamp);
        Layer layer = MakeLayer(5, 2, input);
        ASSERT_TRUE(filter.Apply(&layer, &layer));
        EXPECT_EQ(layer.GetSamples(), c.expected) << c.clamp;
        EXPECT_EQ(layer.GetMin(), 10);
        EXPECT_EQ(layer.GetMax(), 40);
    }

    // Apart from the layer: the clamp compares the target's own former value.
    filter.SetClampMode(true);
    // Both source pixels are 50 and so dropped. The target's former 41 is above 40 and gives 40;
    // its 39 is not and gives 10.
    const Layer source = MakeLayer(2, 1, {50, 50});
    Layer target = MakeLayer(2, 1, {41, 39});
    ASSERT_TRUE(filter.Apply(&source, &target));
    EXPECT_EQ(target.GetSamples(), (std::vector<uint16_t>{40, 10}));
    // A range that no pixel reaches is still reported as the layer's range.
    EXPECT_EQ(target.GetMin(), 10);
    EXPECT_EQ(target.GetMax(), 40);

    // The mask marks kept pixels, bit i mod 8 of byte i / 8; the spare byte is cleared.
    const Layer picture = MakeLayer(3, 3, {15, 0, 0, 0, 0, 0, 0, 0, 35});
    Mivo::Images::PixelBuffer mask(0);
    ASSERT_TRUE(mask.Allocate(3, 3));
    // Starts with all bits set, so the filter has to clear the bits of dropped pixels as well as
    // set those of kept ones.
    std::fill(mask.GetPixels(), mask.GetPixels() + 2, uint8_t(0xFF));
    ASSERT_TRUE(filter.ApplyToMask(&picture, &mask));
    EXPECT_EQ(mask.GetPixels()[0], 0x01);
    // Nine pixels need two bytes: pixel 8, with the value 35, is bit 0 of the second.
    EXPECT_EQ(mask.GetPixels()[1], 0x01);
    Mivo::Images::PixelBuffer wrong(0);
    ASSERT_TRUE(wrong.Allocate(3, 2));
    wrong.GetPixels()[0] = 0x5A;
    EXPECT_FALSE(filter.ApplyToMask(&picture, &wrong));
    EXPECT_EQ(wrong.GetPixels()[0], 0x5A);
    Layer narrow = MakeLayer(3, 2, std::vector<uint16_t>(6, 0));
    EXPECT_FALSE(filter.Apply(&picture, &narrow));
}

TEST(LayerFilterSwap, MirrorsAndUpdatesTheRange)
{
    struct Case
    {
        bool horizontal;
        int32_t width;
        int32_t height;
        std::vector<uint16_t> values;
        std::vector<uint16_t> expected;
    };
    // Horizontal reverses each row, vertical reverses the order of the rows. A single row is
    // therefore unchanged by the vertical mirror, and the middle one of three rows stays.
    const Case cases[] = {
        {true, 3, 1, {1, 2, 3}, {3, 2, 1}},
        {true, 2, 2, {1, 2, 3, 4}, {2, 1, 4, 3}},
        {false, 3, 1, {1, 2, 3}, {1, 2, 3}},
        {false, 2, 3, {1, 2, 3, 4, 5, 6}, {5, 6, 3, 4, 1, 2}},
    };
    for (const Case& c : cases) {
        Layer layer = MakeLayer(c.width, c.height, c.values);
        // A false range is set first, so the minimum of 1 below proves that the filter computed it
        // anew.
        layer.SetRange(0, 0);
        LayerFilterSwap filter;
        filter.horizontal = c.horizontal;
        ASSERT_TRUE(filter.Apply(&layer));
        EXPECT_EQ(layer.GetSamples(), c.expected);
        EXPECT_EQ(layer.GetMin(), 1);
        // Each case holds the values 1 to n, so the maximum equals their number.
        EXPECT_EQ(layer.GetMax(), c.values.size());
    }
    EXPECT_TRUE(LayerFilterSwap().horizontal);
    Layer empty;
    EXPECT_FALSE(LayerFilterSwap().Apply(&empty));
}

TEST(LayerFilterDICOMBuffer, CopiesExactlyOneLayer)
{
    const std::vector<uint16_t> values{5, 9, 7, 300, 2, 8};
    LayerFilterDICOMBuffer filter;
    Layer layer = MakeLayer(3, 2, std::vector<uint16_t>(6, 1));
    EXPECT_FALSE(filter.Apply(&layer)); // nothing set yet
    // The size counts samples, not bytes, and is returned as set; a 3 x 2 layer needs exactly 6.
    EXPECT_EQ(filter.SetBuffer(values.data(), 5), 5);
    EXPECT_FALSE(filter.Apply(&layer)); // one short
    EXPECT_EQ(layer.GetSamples(), std::vector<uint16_t>(6, 1));
    // The vector has only six values, so the filter must compare the count with the layer's size
    // before it reads anything.
    filter.SetBuffer(values.data(), 7);
    EXPECT_FALSE(filter.Apply(&layer)); // one too many
    filter.SetBuffer(values.data(), 6);
    ASSERT_TRUE(filter.Apply(&layer));
    EXPECT_EQ(layer.GetSamples(), values);
    EXPECT_EQ(layer.GetMin(), 2);
    EXPECT_EQ(layer.GetMax(), 300);
}
