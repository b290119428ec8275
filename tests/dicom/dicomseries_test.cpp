// Pixel data held against the header before anything is allocated (padding read, short,
// lying and huge headers refused fast), and the first pass of a series import over small
// written folders: slices ordered along the normal, files left out with their reasons,
// spacing over all slices.
#include "dicom/dicomloader.h"
#include "dicom/dicomseries.h"
#include "dicom/dicomseriestestsupport.h"
#include "dicom/dicomtestsupport.h"
#include "support/testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using Mivo::Dicom::DicomLoader;
using Mivo::Dicom::DicomSeries;
using namespace DicomSeriesTest;

namespace {

std::vector<int16_t> FrameValues(const Mivo::Dicom::DicomFrame& frame)
{
    std::vector<int16_t> values;
    for (uint32_t i = 0; i < frame.count; ++i)
        values.push_back(static_cast<int16_t>(frame.samples[i] - 0x8000u));
    return values;
}

std::vector<int16_t> SliceValues(int id, int rows, int columns)
{
    std::vector<int16_t> values;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            values.push_back(SliceSample(id, r, c, columns));
    return values;
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The folder's files by name, as the series import lists them.
std::vector<std::wstring> FolderFiles(const QString& folder)
{
    std::vector<std::wstring> paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        paths.push_back(dir.absoluteFilePath(name).toStdWString());
    return paths;
}

// The first pass of a series import picked at one file: its header is the reference.
bool ArrangeFolder(DicomSeries& series, const QString& folder, const QString& picked)
{
    DicomLoader header;
    if (!header.ReadDicomFilePrefix((folder + QLatin1Char('/') + picked).toStdWString(), true))
        return false;
    series.SetReference(header.GetSeriesInstanceUid(), header.GetRows(), header.GetColumns(),
                        header.GetRowDirection().CrossProduct(header.GetColumnDirection()));
    return series.ReadHeaders(FolderFiles(folder), nullptr) && series.Arrange();
}

QString Name(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).fileName();
}

SliceSpec At(const char* name, int id, double z, int instance = -1)
{
    SliceSpec spec;
    spec.name = QLatin1String(name);
    spec.id = id;
    spec.z = z;
    spec.instance = instance;
    return spec;
}

SliceSpec Unplaced(const char* name, int id, int instance)
{
    SliceSpec spec = At(name, id, 0.0, instance);
    spec.hasPosition = false;
    return spec;
}

} // namespace

TEST(DicomLoaderPixelDataFit, NativeDataAgainstTheHeader)
{
    struct Case
    {
        const char* name;
        SliceSpec spec;
        bool headerFits;       // CheckPixelData after the header-only read
        bool fullRead;         // the full read
        bool fullFits;         // CheckPixelData after it
        const char* errorPart; // in the last error of the failing check
    };
    const auto spec = [](int frames, int padding, int writtenFrames = -1) {
        SliceSpec s = At("x.dcm", 7, 0.0, 1);
        s.frames = static_cast<uint16_t>(frames);
        s.padding = padding;
        s.writtenFrames = writtenFrames;
        return s;
    };
    // 4096 x 4096 stays below the memory limit of any machine the tests run on, so the
    // refusal is the data's; 65535 frames of 65535 x 65535 pass every limit.
    SliceSpec huge = spec(1, 0);
    huge.rows = huge.columns = 4096;
    SliceSpec hugeFrames = huge;
    hugeFrames.rows = hugeFrames.columns = 65535;
    hugeFrames.frames = 65535;
    const std::vector<Case> cases = {
        {"exact", spec(1, 0), true, true, true, nullptr},
        {"two bytes of padding", spec(1, 2), true, true, true, nullptr},
        {"one byte of padding", spec(1, 1), true, true, true, nullptr},
        {"a hundred bytes of padding", spec(1, 100), true, true, true, nullptr},
        {"three frames and padding", spec(3, 6), true, true, true, nullptr},
        {"one sample short", spec(1, -2), false, true, false, "holds 11 samples"},
        {"one frame of three short", spec(3, -24), false, true, false, "frame 1 holds 8 samples"},
        {"65535 frames claimed, one written", spec(65535, 0, 1), false, true, false, "frame 1 holds 0 samples"},
        {"4096 x 4096 pixels in 32 KB", huge, false, true, false, "holds 16384 samples"},
        {"65535 frames of 65535 x 65535", hugeFrames, false, false, false, "larger than the memory limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = SliceFile(c.spec);
        DicomLoader header;
        ASSERT_TRUE(DicomTest::ReadBytes(header, bytes, true));
        EXPECT_EQ(header.CheckPixelData(), c.headerFits) << header.GetLastError();
        if (!c.headerFits)
            EXPECT_TRUE(Contains(header.GetLastError(), "DicomLoader::CheckPixelData")) << header.GetLastError();

        DicomLoader full;
        ASSERT_EQ(DicomTest::ReadBytes(full, bytes, false), c.fullRead) << full.GetLastError();
        if (!c.fullRead) {
            EXPECT_TRUE(Contains(full.GetLastError(), c.errorPart)) << full.GetLastError();
            continue;
        }
        EXPECT_EQ(full.CheckPixelData(), c.fullFits) << full.GetLastError();
        if (!c.fullFits) {
            EXPECT_TRUE(Contains(full.GetLastError(), c.errorPart)) << full.GetLastError();
            continue;
        }
        // Every frame is rows x columns of the slice's own samples; padding is no sample.
        ASSERT_EQ(full.GetFrames().size(), size_t(c.spec.frames));
        for (size_t f = 0; f < full.GetFrames().size(); ++f)
            EXPECT_EQ(FrameValues(full.GetFrames()[f]), SliceValues(c.spec.id + int(f), 4, 3)) << "frame " << f;
    }
}

TEST(DicomLoaderPixelDataFit, SampleWidthsAndPrivateData)
{
    using DicomTest::Element;
    using DicomTest::UsElement;
    const auto header = [](uint16_t rows, uint16_t columns, uint16_t allocated, uint16_t stored) {
        return UsElement(0x0028, 0x0002, 1) + UsElement(0x0028, 0x0010, rows) + UsElement(0x0028, 0x0011, columns) +
               UsElement(0x0028, 0x0100, allocated) + UsElement(0x0028, 0x0101, stored);
    };
    const QByteArray words("\x01\x00\x02\x00\x03\x00\x04\x01", 8);
    struct Case
    {
        const char* name;
        QByteArray body;
        bool ok;
        std::vector<int> samples; // without the 0x8000 offset
        const char* errorPart;
    };
    const std::vector<Case> cases = {
        // Eight stored bits in sixteen allocated are words, not bytes.
        {"8 of 16 bits", header(2, 2, 16, 8) + Element(0x7FE0, 0x0010, "OW", words), true, {1, 2, 3, 260}, nullptr},
        {"8 bits with padding", header(2, 2, 8, 8) + Element(0x7FE0, 0x0010, "OB", QByteArray("\x05\x06\x07\x08\x00\x00", 6)),
         true, {5, 6, 7, 8}, nullptr},
        {"32 bits allocated", header(1, 2, 32, 16) + Element(0x7FE0, 0x0010, "OW", words), false, {},
         "unsupported bits allocated (32)"},
        // A few bytes of the private compression cannot expand to 65535 x 65535 values:
        // refused before the samples are allocated.
        {"private data of a huge image",
         header(65535, 65535, 16, 16) + Element(0x07A1, 0x100A, "OB", QByteArray("\x5A\x10\x00\x01\x01\xFF", 6)), false,
         {}, "6 bytes cannot hold 4294836225 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DicomLoader loader;
        const bool ok = DicomTest::ReadBytes(loader, DicomTest::PartTenFile("1.2.840.10008.1.2.1", c.body), false);
        ASSERT_EQ(ok, c.ok) << loader.GetLastError();
        if (!ok) {
            EXPECT_TRUE(Contains(loader.GetLastError(), c.errorPart)) << loader.GetLastError();
            continue;
        }
        EXPECT_TRUE(loader.GetLastError().empty());
        ASSERT_EQ(loader.GetFrames().size(), 1u);
        std::vector<int> samples;
        for (int16_t v : FrameValues(loader.GetFrames()[0]))
            samples.push_back(v);
        EXPECT_EQ(samples, c.samples);
        EXPECT_EQ(loader.GetBitsStored(), 16);
        EXPECT_TRUE(loader.CheckPixelData()) << loader.GetLastError();
    }
}

TEST(DicomLoaderSeriesOrder, SlicesPlacesAndLeftOutFiles)
{
    SliceSpec multi = At("c.dcm", 50, 0.0, 3);
    multi.frames = 3;
    SliceSpec otherSeries = At("y.dcm", 60, 9.0, 9);
    otherSeries.series = "1.2.3.4";
    SliceSpec otherSize = At("z.dcm", 61, 10.0, 10);
    otherSize.rows = 5;
    std::vector<SliceSpec> reversed = {At("a.dcm", 1, 0.0, 1), At("b.dcm", 2, 1.0, 2), At("c.dcm", 3, 2.0, 3)};
    for (SliceSpec& s : reversed)
        s.orientation = "1\\0\\0\\0\\-1\\0"; // the normal points to -z
    struct Case
    {
        const char* name;
        std::vector<SliceSpec> slices;
        std::vector<const char*> order; // kept files in slice order; empty: refused
        std::map<std::string, std::string> leftOut;
        float spacing;
        bool uniform;
        std::vector<const char*> warnings; // parts of the warning text
        const char* error;
    };
    const std::vector<Case> cases = {
        {"one instance number, distinct positions",
         {At("s0.dcm", 0, 3, 1), At("s1.dcm", 1, 0, 1), At("s2.dcm", 2, 5, 1), At("s3.dcm", 3, 1, 1),
          At("s4.dcm", 4, 4, 1), At("s5.dcm", 5, 2, 1)},
         {"s1.dcm", "s3.dcm", "s5.dcm", "s0.dcm", "s4.dcm", "s2.dcm"},
         {},
         1.0f,
         true,
         {},
         ""},
        {"instance numbers against the positions",
         {At("s0.dcm", 0, 1.5, 4), At("s1.dcm", 1, 0, 2), At("s2.dcm", 2, 0.5, 6), At("s3.dcm", 3, 1, 1)},
         {"s1.dcm", "s2.dcm", "s3.dcm", "s0.dcm"},
         {},
         0.5f,
         true,
         {},
         ""},
        {"no positions: instance numbers",
         {Unplaced("a.dcm", 0, 3), Unplaced("b.dcm", 1, 1), Unplaced("c.dcm", 2, 2)},
         {"b.dcm", "c.dcm", "a.dcm"},
         {},
         0.0f,
         true,
         {"3 files give no image position: the slices are ordered by their instance numbers."},
         ""},
        {"uneven spacing",
         {At("a.dcm", 0, 0), At("b.dcm", 1, 1), At("c.dcm", 2, 2), At("d.dcm", 3, 3.5), At("e.dcm", 4, 4.5)},
         {"a.dcm", "b.dcm", "c.dcm", "d.dcm", "e.dcm"},
         {},
         1.0f,
         false,
         {"The slices are not evenly spaced (1.000 to 1.500 mm apart); the volume uses 1.000 mm."},
         ""},
        {"a copy of a slice",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 1, 2), At("c.dcm", 2, 1, 2), At("d.dcm", 3, 2, 3)},
         {"a.dcm", "b.dcm", "d.dcm"},
         {{"c.dcm", "same slice position as b.dcm"}},
         1.0f,
         true,
         {"1 file of the folder left out of the volume:", "  c.dcm: same slice position as b.dcm"},
         ""},
        {"one position for all, numbered",
         {At("a.dcm", 0, 5, 3), At("b.dcm", 1, 5, 1), At("c.dcm", 2, 5, 2)},
         {"b.dcm", "c.dcm", "a.dcm"},
         {},
         0.0f,
         true,
         {"All files give one image position: the slices are ordered by their instance numbers."},
         ""},
        {"copies of one slice",
         {At("a.dcm", 0, 5, 1), At("b.dcm", 1, 5, 1), At("c.dcm", 2, 5, 1)},
         {"a.dcm"},
         {{"b.dcm", "same slice position as a.dcm"}, {"c.dcm", "same slice position as a.dcm"}},
         0.0f,
         true,
         {"2 files of the folder left out of the volume:"},
         ""},
        {"neither positions nor numbers",
         {Unplaced("a.dcm", 0, -1), Unplaced("b.dcm", 1, -1)},
         {},
         {},
         0.0f,
         true,
         {},
         "no instance number and no image position"},
        {"strangers in the folder",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 0.5, 2), otherSeries, otherSize},
         {"a.dcm", "b.dcm"},
         {{"readme.txt", "not a DICOM file that can be read"},
          {"y.dcm", "belongs to another series"},
          {"z.dcm", "image of 3 x 5 pixels, the series has 3 x 4"}},
         0.5f,
         true,
         {"3 files of the folder left out of the volume:"},
         ""},
        {"a multi-frame file among single slices",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 1, 2), multi, At("d.dcm", 3, 3, 4)},
         {"c.dcm"},
         {{"a.dcm", "the multi-frame file c.dcm is loaded alone"},
          {"b.dcm", "the multi-frame file c.dcm is loaded alone"},
          {"d.dcm", "the multi-frame file c.dcm is loaded alone"},
          {"readme.txt", "the multi-frame file c.dcm is loaded alone"}},
         0.0f,
         true,
         {},
         ""},
        {"normal towards -z", reversed, {"c.dcm", "b.dcm", "a.dcm"}, {}, 1.0f, true, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("series"));
        ASSERT_TRUE(WriteSlices(folder, c.slices));
        const bool strangers = std::any_of(c.leftOut.begin(), c.leftOut.end(),
                                           [](const auto& entry) { return entry.first == "readme.txt"; });
        if (strangers)
            ASSERT_TRUE(TestUtil::WriteAll(folder + QStringLiteral("/readme.txt"), "not a DICOM file\n"));

        DicomSeries series;
        const bool arranged = ArrangeFolder(series, folder, c.slices.front().name);
        if (c.order.empty()) {
            EXPECT_FALSE(arranged);
            EXPECT_EQ(series.GetError(), c.error);
            continue;
        }
        ASSERT_TRUE(arranged) << series.GetError();
        std::vector<QString> order, expected;
        for (const DicomSeries::Slice& slice : series.GetSlices())
            order.push_back(Name(slice.path));
        for (const char* name : c.order)
            expected.push_back(QLatin1String(name));
        EXPECT_EQ(order, expected);

        std::map<std::string, std::string> leftOut;
        for (const DicomSeries::LeftOut& file : series.GetLeftOut())
            leftOut[Name(file.path).toStdString()] = file.reason.toStdString();
        EXPECT_EQ(leftOut, c.leftOut);
        EXPECT_NEAR(series.GetSpacing(), c.spacing, 1e-5f);
        EXPECT_EQ(series.IsSpacingUniform(), c.uniform);

        const QString warnings = series.GetWarnings().join(QLatin1Char('\n'));
        EXPECT_EQ(warnings.isEmpty(), c.warnings.empty() && c.leftOut.empty()) << warnings.toStdString();
        for (const char* part : c.warnings)
            EXPECT_TRUE(warnings.contains(QLatin1String(part))) << part << "\n" << warnings.toStdString();
        // Every file left out is named in the warning with its reason.
        for (const auto& entry : c.leftOut)
            EXPECT_TRUE(warnings.contains(QString::fromStdString("  " + entry.first + ": " + entry.second)))
                << entry.first << "\n"
                << warnings.toStdString();
    }
}

TEST(DicomLoaderSeriesOrder, LongListsOfLeftOutFilesAreCounted)
{
    // Thirty copies of one slice: the first is kept, twenty of the others are named and the
    // rest counted.
    std::vector<SliceSpec> slices;
    for (int i = 0; i < 31; ++i)
        slices.push_back(At(QStringLiteral("s%1.dcm").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), i, 5.0, 1));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteSlices(dir.path(), slices));
    DicomSeries series;
    ASSERT_TRUE(ArrangeFolder(series, dir.path(), QStringLiteral("s00.dcm"))) << series.GetError();
    ASSERT_EQ(series.GetSlices().size(), 1u);
    EXPECT_EQ(series.GetLeftOut().size(), 30u);
    const QStringList lines = series.GetWarnings();
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.front(), QStringLiteral("30 files of the folder left out of the volume:"));
    EXPECT_EQ(lines[1], QStringLiteral("  s01.dcm: same slice position as s00.dcm"));
    EXPECT_EQ(lines.back(), QStringLiteral("  and 10 more"));
}

TEST(DicomLoaderHugeHeaders, RefusedFastWithinMemory)
{
    // Headers that claim far more pixels than their files hold. The first pass of the
    // import (headers, order, checks) runs in a child allowed 256 MB more than it has: the
    // refusal must come from the checks, within half a second.
    SliceSpec wide = At("a.dcm", 1, 0.0, 1);
    wide.rows = wide.columns = 65535;
    SliceSpec frames = At("a.dcm", 1, 0.0, 1);
    frames.rows = frames.columns = 256;
    frames.frames = 65535;
    frames.writtenFrames = 1;
    struct Case
    {
        const char* name;
        std::vector<SliceSpec> slices;
        const char* errorPart;
    };
    // The check that refuses them is the data's, or on a machine of less than 12 GB the
    // memory limit's.
    const std::vector<Case> cases = {
        {"65535 x 65535 pixels in a 32 KB slice", {wide}, "a.dcm: DicomLoader::CheckPixelData - "},
        {"65535 frames claimed, one written", {frames}, "a.dcm: DicomLoader::CheckPixelData - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteSlices(dir.path(), c.slices));
        const QString folder = dir.path();
        const QString picked = c.slices.front().name;
        const ChildResult result = RunBounded(
            [&](std::string* text) {
                DicomSeries series;
                const bool ok = ArrangeFolder(series, folder, picked);
                *text = series.GetError();
                return ok;
            },
            uint64_t(256) << 20, 60.0);
        ASSERT_TRUE(result.finished) << result.text;
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(Contains(result.text, c.errorPart)) << result.text;
        EXPECT_LT(result.seconds, 0.5);
    }
    // The child's budget is real: an allocation beyond it fails there.
    const ChildResult greedy = RunBounded(
        [](std::string* text) {
            std::vector<uint16_t> big;
            try {
                big.resize(size_t(1) << 30);
            } catch (const std::bad_alloc&) {
                *text = "refused";
                return false;
            }
            return true;
        },
        uint64_t(256) << 20, 60.0);
    EXPECT_FALSE(greedy.finished && greedy.ok) << greedy.text;
}
