// Pixel data held against the header before anything is allocated (padding read, short,
// lying and huge headers refused), and series imported as File > Import DICOM files
// imports them, into a volume of their own: slices ordered along the normal, files left
// out and said, spacing over all slices, every voxel in place, and damaged or hostile
// folders refused fast, within little memory, with the open study's volume kept.
#include "dicom/dicomloader.h"
#include "dicom/dicomseriestestsupport.h"
#include "dicom/dicomtestsupport.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using Mivo::Dicom::DicomLoader;
using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerContainerDICOMLoader;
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

// Imports the folder as File > Import DICOM files does with the whole folder chosen:
// the picked file's folder read by the study's loader into a volume of its own.
bool ImportFolder(LayerContainer& volume, LayerContainerDICOMLoader& loader, const QString& folder,
                  const QString& picked)
{
    loader.SetSeriesFile((folder + QLatin1Char('/') + picked).toStdWString(), nullptr);
    return loader.Execute(&volume);
}

// The slice a layer came from: every sample of slice id is id * 1000 plus its place, so
// the layer's smallest value tells the id whatever way the rows and columns were laid.
int LayerSliceId(const LayerContainer& volume, size_t layer)
{
    const std::vector<uint16_t>& values = volume.GetLayer(static_cast<uint32_t>(layer))->GetSamples();
    const int smallest = *std::min_element(values.begin(), values.end()) - 32768;
    return smallest / 1000;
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
    SliceSpec jpeg = spec(1, 0);
    jpeg.jpeg = true;
    SliceSpec jpegFrames = spec(3, 0);
    jpegFrames.jpeg = true;
    // A tiny lossless JPEG under a header of 4096 x 4096: its bytes cannot code the image.
    SliceSpec jpegHuge = jpeg;
    jpegHuge.rows = jpegHuge.columns = 4096;
    jpegHuge.jpegRows = 2;
    jpegHuge.jpegColumns = 2;
    // A few bytes of the private compression under 4096 x 4096.
    SliceSpec privateHuge = huge;
    privateHuge.privateData = QByteArray("\x5A\x10\x00\x01\x01\xFF", 6);
    const std::vector<Case> cases = {
        {"exact", spec(1, 0), true, true, true, nullptr},
        {"lossless JPEG", jpeg, true, true, true, nullptr},
        {"three lossless JPEG frames", jpegFrames, true, true, true, nullptr},
        {"2 x 2 lossless JPEG under 4096 x 4096", jpegHuge, false, true, false, "frame 1 holds 4 samples"},
        {"6 bytes of private compression under 4096 x 4096", privateHuge, false, false, false,
         "6 bytes cannot hold 16777216 values"},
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
        if (!c.headerFits) {
            EXPECT_TRUE(Contains(header.GetLastError(), "DicomLoader::CheckPixelData")) << header.GetLastError();
        }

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

TEST(DicomSeriesImport, SlicesOrderedAlongTheNormalAndLeftOutFilesSaid)
{
    SliceSpec multi = At("c.dcm", 20, 0.0, 3);
    multi.frames = 3;
    SliceSpec otherSeries = At("y.dcm", 25, 9.0, 9);
    otherSeries.series = "1.2.3.4";
    SliceSpec otherSize = At("z.dcm", 26, 10.0, 10);
    otherSize.rows = 5;
    std::vector<SliceSpec> reversed = {At("a.dcm", 1, 0.0, 1), At("b.dcm", 2, 1.0, 2), At("c.dcm", 3, 2.0, 3)};
    for (SliceSpec& s : reversed)
        s.orientation = "1\\0\\0\\0\\-1\\0"; // the normal points to -z
    struct Case
    {
        const char* name;
        std::vector<SliceSpec> slices;
        // The slice ids of the layers from the first on; empty: the import is refused. An
        // axial volume holds its highest slice (largest z) in its first layer.
        std::vector<int> layers;
        float sliceSize; // the voxel size along the slices
        std::vector<const char*> warnings; // lines of the warning, in order
        const char* error;
    };
    const std::vector<Case> cases = {
        {"one instance number, distinct positions",
         {At("s0.dcm", 0, 3, 1), At("s1.dcm", 1, 0, 1), At("s2.dcm", 2, 5, 1), At("s3.dcm", 3, 1, 1),
          At("s4.dcm", 4, 4, 1), At("s5.dcm", 5, 2, 1)},
         {2, 4, 0, 5, 3, 1},
         1.0f,
         {},
         ""},
        {"instance numbers against the positions",
         {At("s0.dcm", 0, 1.5, 4), At("s1.dcm", 1, 0, 2), At("s2.dcm", 2, 0.5, 6), At("s3.dcm", 3, 1, 1)},
         {0, 3, 2, 1},
         0.5f,
         {},
         ""},
        {"no positions: instance numbers, the slice thickness",
         {Unplaced("a.dcm", 0, 3), Unplaced("b.dcm", 1, 1), Unplaced("c.dcm", 2, 2)},
         {0, 2, 1},
         0.7f,
         {"3 files give no image position: the slices are ordered by their instance numbers."},
         ""},
        {"uneven spacing",
         {At("a.dcm", 0, 0), At("b.dcm", 1, 1), At("c.dcm", 2, 2), At("d.dcm", 3, 3.5), At("e.dcm", 4, 4.5)},
         {4, 3, 2, 1, 0},
         1.0f,
         {"The slices are not evenly spaced (1.000 to 1.500 mm apart); the volume uses 1.000 mm."},
         ""},
        {"a copy of a slice",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 1, 2), At("c.dcm", 2, 1, 2), At("d.dcm", 3, 2, 3)},
         {3, 1, 0},
         1.0f,
         {"1 file of the folder left out of the volume:", "  c.dcm: same slice position as b.dcm"},
         ""},
        {"one position for all, numbered",
         {At("a.dcm", 0, 5, 3), At("b.dcm", 1, 5, 1), At("c.dcm", 2, 5, 2)},
         {0, 2, 1},
         0.7f,
         {"All files give one image position: the slices are ordered by their instance numbers."},
         ""},
        {"copies of one slice",
         {At("a.dcm", 0, 5, 1), At("b.dcm", 1, 5, 1), At("c.dcm", 2, 5, 1)},
         {0},
         0.7f,
         {"2 files of the folder left out of the volume:", "  b.dcm: same slice position as a.dcm",
          "  c.dcm: same slice position as a.dcm"},
         ""},
        {"neither positions nor numbers",
         {Unplaced("a.dcm", 0, -1), Unplaced("b.dcm", 1, -1)},
         {},
         0.0f,
         {},
         "LayerContainerDICOMLoader::Execute no instance number and no image position"},
        {"strangers in the folder",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 0.5, 2), otherSeries, otherSize},
         {1, 0},
         0.5f,
         {"3 files of the folder left out of the volume:", "  readme.txt: not a DICOM file that can be read",
          "  y.dcm: belongs to another series", "  z.dcm: image of 3 x 5 pixels, the series has 3 x 4"},
         ""},
        {"a multi-frame file among single slices",
         {At("a.dcm", 0, 0, 1), At("b.dcm", 1, 1, 2), multi, At("d.dcm", 3, 3, 4)},
         // One position for three frames: taken as running towards -z, first frame first.
         {20, 21, 22},
         0.7f,
         {"4 files of the folder left out of the volume:", "  a.dcm: the multi-frame file c.dcm is loaded alone",
          "  b.dcm: the multi-frame file c.dcm is loaded alone",
          "  d.dcm: the multi-frame file c.dcm is loaded alone",
          "  readme.txt: the multi-frame file c.dcm is loaded alone"},
         ""},
        {"normal towards -z", reversed, {3, 2, 1}, 1.0f, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("series"));
        ASSERT_TRUE(WriteSlices(folder, c.slices));
        const bool strangers = std::any_of(c.warnings.begin(), c.warnings.end(),
                                           [](const char* line) { return Contains(line, "readme.txt"); });
        if (strangers) {
            ASSERT_TRUE(TestUtil::WriteAll(folder + QStringLiteral("/readme.txt"), "not a DICOM file\n"));
        }

        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        const bool imported = ImportFolder(volume, loader, folder, c.slices.front().name);
        if (c.layers.empty()) {
            EXPECT_FALSE(imported);
            EXPECT_EQ(loader.GetLastError(), c.error);
            continue;
        }
        ASSERT_TRUE(imported) << loader.GetLastError();
        std::vector<int> layers;
        for (size_t i = 0; i < volume.GetLayers().size(); ++i)
            layers.push_back(LayerSliceId(volume, i));
        EXPECT_EQ(layers, c.layers);
        EXPECT_NEAR(volume.voxelSize[2], c.sliceSize, 1e-5f);
        std::vector<std::string> warnings;
        for (const QString& line : QString::fromStdWString(loader.GetWarnings()).split(QLatin1Char('\n'),
                                                                                       Qt::SkipEmptyParts))
            warnings.push_back(line.toStdString());
        EXPECT_EQ(warnings, std::vector<std::string>(c.warnings.begin(), c.warnings.end()));
    }
}

TEST(DicomSeriesImport, LongListsOfLeftOutFilesAreCounted)
{
    // Thirty-one copies of one slice: the first is kept, twenty of the others are named and
    // the rest counted.
    std::vector<SliceSpec> slices;
    for (int i = 0; i < 31; ++i)
        slices.push_back(At(QStringLiteral("s%1.dcm").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), i, 5.0, 1));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteSlices(dir.path(), slices));
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    ASSERT_TRUE(ImportFolder(volume, loader, dir.path(), QStringLiteral("s07.dcm"))) << loader.GetLastError();
    ASSERT_EQ(volume.GetLayers().size(), 1u);
    EXPECT_EQ(LayerSliceId(volume, 0), 0);
    const QStringList lines = QString::fromStdWString(loader.GetWarnings()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.front(), QStringLiteral("30 files of the folder left out of the volume:"));
    EXPECT_EQ(lines[1], QStringLiteral("  s01.dcm: same slice position as s00.dcm"));
    EXPECT_EQ(lines.back(), QStringLiteral("  and 10 more"));
}

TEST(DicomSeriesImport, EveryVoxelOfPaddedAndCompressedSlices)
{
    // Axial slices 0.8 mm apart: native, native with trailing padding (even and odd), and
    // lossless JPEG. Row r, column c of the slice at rank k from the top (largest z) is
    // voxel (c, r) of layer k, its value the sample plus 32768.
    std::vector<SliceSpec> slices = {At("a.dcm", 4, 0.0, 1), At("b.dcm", 5, 0.8, 2), At("c.dcm", 6, 1.6, 3),
                                     At("d.dcm", 7, 2.4, 4)};
    slices[1].padding = 2;
    slices[2].padding = 1;
    slices[3].jpeg = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteSlices(dir.path(), slices));
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    ASSERT_TRUE(ImportFolder(volume, loader, dir.path(), QStringLiteral("b.dcm"))) << loader.GetLastError();
    EXPECT_TRUE(loader.GetWarnings().empty());
    ASSERT_EQ(volume.GetLayers().size(), 4u);
    EXPECT_NEAR(volume.voxelSize[2], 0.8f, 1e-5f);
    for (size_t k = 0; k < 4; ++k) {
        const SliceSpec& slice = slices[3 - k];
        const Mivo::Layers::Layer* layer = volume.GetLayer(static_cast<uint32_t>(k));
        ASSERT_EQ(layer->GetWidth(), 3);
        ASSERT_EQ(layer->GetHeight(), 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(layer->GetSamples()[size_t(r * 3 + c)],
                          uint16_t(SliceSample(slice.id, r, c, 3) + 32768))
                    << "layer " << k << " row " << r << " column " << c;
    }
    // The files in the order their slices were read, lowest first.
    ASSERT_EQ(volume.sourceFiles.size(), 4u);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(volume.sourceFiles.front())).fileName(), QStringLiteral("a.dcm"));
}

TEST(DicomSeriesImport, DamagedAndHostileFilesRefusedFastLeavingTheStudy)
{
    // Folders picked at a.dcm that a header describes as more than the files hold, or whose
    // frames come out otherwise than the header says. A header of 65535 x 65535 pixels is
    // refused for its data, or on a machine of less than 12 GB for the memory limit. The import runs in a child allowed
    // 256 MB more than it has and must be refused within two seconds; then the same folder
    // is imported into a study that holds a volume, which stays as it was.
    const auto slice = [](const char* name, int id, double z) { return At(name, id, z, id + 1); };
    SliceSpec wide = slice("a.dcm", 1, 0.0);
    wide.rows = wide.columns = 65535;
    SliceSpec frames = slice("a.dcm", 1, 0.0);
    frames.rows = frames.columns = 256;
    frames.frames = 65535;
    frames.writtenFrames = 1;
    SliceSpec cut = slice("c.dcm", 3, 2.0);
    cut.padding = -2;
    SliceSpec jpegWide = slice("a.dcm", 1, 0.0);
    jpegWide.jpeg = true;
    jpegWide.rows = jpegWide.columns = 65535;
    jpegWide.jpegRows = jpegWide.jpegColumns = 2;
    SliceSpec jpegSmall = slice("b.dcm", 2, 1.0);
    jpegSmall.jpeg = true;
    jpegSmall.jpegRows = jpegSmall.jpegColumns = 2;
    SliceSpec jpegFrames = slice("a.dcm", 1, 0.0);
    jpegFrames.jpeg = true;
    jpegFrames.frames = 3;
    jpegFrames.writtenFrames = 2;
    SliceSpec privateWide = slice("a.dcm", 1, 0.0);
    privateWide.rows = privateWide.columns = 65535;
    privateWide.privateData = QByteArray("\x5A\x10\x00\x01\x01\xFF", 6);
    struct Case
    {
        const char* name;
        std::vector<SliceSpec> slices;
        const char* error; // the start of the refusal's text
    };
    const std::vector<Case> cases = {
        {"65535 x 65535 pixels in a 32 KB slice",
         {wide},
         "LayerContainerDICOMLoader::Execute a.dcm: DicomLoader::CheckPixelData - "},
        {"65535 frames claimed, one written",
         {frames},
         "LayerContainerDICOMLoader::Execute a.dcm: DicomLoader::CheckPixelData - "},
        {"one slice of the series cut short",
         {slice("a.dcm", 1, 0.0), slice("b.dcm", 2, 1.0), cut, slice("d.dcm", 4, 3.0)},
         "LayerContainerDICOMLoader::Execute c.dcm: DicomLoader::CheckPixelData - 22 bytes of pixel data"},
        {"a 2 x 2 lossless JPEG under 65535 x 65535",
         {jpegWide},
         "LayerContainerDICOMLoader::Execute a.dcm: DicomLoader::CheckPixelData - "},
        {"a lossless JPEG slice smaller than its header",
         {slice("a.dcm", 1, 0.0), jpegSmall, slice("c.dcm", 3, 2.0)},
         "LayerContainerDICOMLoader::Execute Error inside file: DicomLoader::CheckPixelData - frame 1 holds 4 "
         "samples"},
        {"three lossless JPEG frames claimed, two written",
         {jpegFrames},
         "LayerContainerDICOMLoader::Execute Error during loading file (2): "
         "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! "},
        {"private compressed data under 65535 x 65535",
         {privateWide},
         "LayerContainerDICOMLoader::Execute a.dcm: DicomLoader::CheckPixelData - "},
    };

    // The open study's volume: a good series of three slices.
    QTemporaryDir good;
    ASSERT_TRUE(good.isValid());
    ASSERT_TRUE(WriteSlices(good.path(), {slice("a.dcm", 1, 0.0), slice("b.dcm", 2, 1.0), slice("c.dcm", 3, 2.0)}));
    Mivo::Studies::Study study(false);
    const auto load = [&study](const QString& file) {
        study.GetDICOMLoader().SetSeriesFile(file.toStdWString(), nullptr);
        study.SetDICOMImport(nullptr);
        return study.Load(nullptr, false, false);
    };
    ASSERT_TRUE(load(good.filePath(QStringLiteral("a.dcm")))) << study.GetDICOMLoader().GetLastError();
    LayerContainer& open = study.GetLayers();
    ASSERT_EQ(open.GetLayers().size(), 3u);
    const std::vector<uint16_t> firstLayer = open.GetLayer(0)->GetSamples();
    const std::vector<std::wstring> files = open.sourceFiles;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteSlices(dir.path(), c.slices));
        const QString folder = dir.path();
        const ChildResult result = RunBounded(
            [&folder](std::string* text) {
                LayerContainer volume;
                LayerContainerDICOMLoader loader;
                const bool ok = ImportFolder(volume, loader, folder, QStringLiteral("a.dcm"));
                *text = loader.GetLastError();
                return ok;
            },
            uint64_t(256) << 20, 60.0);
        ASSERT_TRUE(result.finished) << result.text;
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.text.substr(0, std::strlen(c.error)), c.error) << result.text;
        EXPECT_LT(result.seconds, 2.0);
        if (!result.finished || result.ok || result.seconds >= 2.0)
            continue;

        EXPECT_FALSE(load(folder + QStringLiteral("/a.dcm")));
        ASSERT_EQ(open.GetLayers().size(), 3u);
        EXPECT_EQ(open.GetLayer(0)->GetSamples(), firstLayer);
        EXPECT_EQ(open.sourceFiles, files);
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
