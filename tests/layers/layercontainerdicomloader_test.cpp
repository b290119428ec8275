// The series loader on synthetic series written with pydicom: sizes, voxel size, slice
// order, skipped and refused files, study texts, rescaling, and every voxel against a
// placement the fixture script makes on its own; then the picture-folder form.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "layerstestsupport.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerContainerDICOMLoader;
using namespace LayersTest;

namespace {

// The do/while wrapper makes the macro one statement that takes its own semicolon, so it also
// stands correctly under an unbraced if.
#define REQUIRE_PYDICOM()                                                                                    \
    do {                                                                                                     \
        if (!HavePydicom()) {                                                                                \
            SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");                                 \
        }                                                                                                    \
    } while (0)

// Takes the place of the base class's range and value handling without calling it. The overrides
// write the inherited maximum and value, which the tests read back through GetMaximum and GetValue
// after the load.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t low, int32_t high) override
    {
        minimum = low;
        maximum = high;
        // Starting at the lower end lets the first report of that same value through the check in
        // SetValue.
        value = low;
    }
    void SetValue(int32_t v) override
    {
        // A value that goes backwards or past the maximum is dropped, so the last accepted value
        // stays. With a range of 0 to 48, a report of 49 would leave value short of 48 unless 48
        // itself was also reported.
        if (v >= value && v <= maximum) {
            value = v;
            ++steps;
        }
    }
    // Starts at -1, so that reading 0 later proves SetRange was called.
    int32_t minimum = -1;
    int32_t steps = 0;
};

// Owns the temporary directory, which is deleted together with this object. It must therefore
// outlive each load from its folder.
struct Series
{
    QTemporaryDir dir;
    QString folder;
    // Sets the folder that File builds on, so it has to run before File. The fixture script is not
    // started when the temporary directory could not be made.
    bool Write(const QString& variant)
    {
        folder = dir.path() + QStringLiteral("/series");
        return dir.isValid() && WriteSeries(variant, folder);
    }
    // Joins the path only; whether the file exists is not checked.
    std::wstring File(const char* name) const
    {
        return (folder + QLatin1Char('/') + QLatin1String(name)).toStdWString();
    }
};

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns one. The result is the stored sample, in which the tests expect a signed value plus
// 32768: -1000 reads as 31768.
uint16_t Value(const LayerContainer& c, uint32_t layer, uint32_t column, uint32_t row)
{
    uint16_t v = 0;
    EXPECT_TRUE(c.GetLayer(layer)->GetValue(column, row, &v));
    return v;
}

} // namespace

TEST(LayerContainerDICOMLoader, AxialSeriesBuildsTheVolumeVoxelForVoxel)
{
    REQUIRE_PYDICOM();
    // All variants must give the same sizes and voxel size; only the position of the first slice
    // and the number of files differ. A failed ASSERT ends the whole test, so the variants after
    // it do not run.
    for (const char* variant : {"axial", "reversed", "noinstance"}) {
        SCOPED_TRACE(variant);
        Series series;
        ASSERT_TRUE(series.Write(QLatin1String(variant)));
        uint32_t w = 0, h = 0, d = 0;
        std::vector<uint16_t> expected;
        ASSERT_TRUE(ReadExpected(series.folder, &w, &h, &d, &expected));

        LayerContainer volume;
        RecordingProgress progress;
        LayerContainerDICOMLoader loader;
        // A slice from the middle of the series is named, yet all 20 layers are expected: the
        // loader has to find the others in the folder itself.
        loader.SetSeriesFile(series.File("slice_03.dcm"), &progress);
        ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
        // Has to be an ASSERT, since the lines below index layers up to 19.
        ASSERT_EQ(volume.GetLayers().size(), 20u);
        EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 64);
        EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 48);
        EXPECT_EQ(std::make_tuple(w, h, d), std::make_tuple(64u, 48u, 20u));
        EXPECT_FLOAT_EQ(volume.voxelSize[0], 0.3f);
        EXPECT_FLOAT_EQ(volume.voxelSize[1], 0.25f);
        EXPECT_FLOAT_EQ(volume.voxelSize[2], 0.5f);
        // Compares 64 * 48 * 20 = 61440 voxels at once. A failure says only that they differ, not
        // where.
        EXPECT_TRUE(VolumeValues(volume) == expected);
        // The first slice (value -1000 at its corner) lies in the last layer; reversed
        // positions put it first.
        const uint32_t first = std::string(variant) == "reversed" ? 0 : 19;
        EXPECT_EQ(Value(volume, first, 0, 0), 32768 - 1000);
        EXPECT_EQ(volume.sourceFiles.size(), 20u);
        // Progress runs over twice the folder's files and ends at that value.
        const int32_t files = std::string(variant) == "axial" ? 24 : 20;
        // Skipped files count towards the range too: axial has 24 files for 20 layers, so its
        // maximum is 48 and not 40.
        EXPECT_EQ(progress.minimum, 0);
        EXPECT_EQ(progress.GetMaximum(), 2 * files);
        EXPECT_EQ(progress.GetValue(), 2 * files);
    }
}

TEST(LayerContainerDICOMLoader, SliceOrderSkipsAndStudyTexts)
{
    REQUIRE_PYDICOM();
    Series series;
    ASSERT_TRUE(series.Write(QStringLiteral("axial")));
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    loader.SetSeriesFile(series.File("slice_00.dcm"), nullptr);
    ASSERT_TRUE(loader.Execute(&volume));
    // The lowest instance (slice_00, value pattern 0 at (0, 0) = -1000) is in the last layer.
    EXPECT_EQ(Value(volume, 19, 0, 0), 32768 - 1000);
    // Slice n lies in layer 19 - n and its corner holds n * 101 % 3000 - 1000. Slice 19 gives 1919
    // - 1000 = 919, stored as 33687; slice 5, in layer 14, gives 505 - 1000 = -495, stored as
    // 32273.
    EXPECT_EQ(Value(volume, 0, 0, 0), 32768 + (19 * 101) % 3000 - 1000);
    // Instance 6 comes from slice_05.dcm, not slice_05b.dcm (pattern 99).
    EXPECT_EQ(Value(volume, 14, 0, 0), 32768 + (5 * 101) % 3000 - 1000);
    // The other series, the other size and the text file are not among the files.
    for (const std::wstring& name : volume.sourceFiles) {
        EXPECT_EQ(name.find(L"zz_"), std::wstring::npos);
        EXPECT_EQ(name.find(L"05b"), std::wstring::npos);
        EXPECT_EQ(name.find(L"readme"), std::wstring::npos);
        // Paths must come back with forward slashes only.
        EXPECT_EQ(name.find(L'\\'), std::wstring::npos);
    }
    EXPECT_EQ(volume.patientLastName, L"Kowalski");
    EXPECT_EQ(volume.patientFirstName, L"Jan");
    EXPECT_EQ(volume.patientBirthDate, L"1980.01.02");
    EXPECT_EQ(volume.scanTime, "09:30:15");
    EXPECT_EQ(volume.scanDate, "2024.03.15");

    // The single file alone is one layer; its thickness is missing, but a single slice
    // has no spacing information: refused.
    LayerContainer single;
    LayerContainerDICOMLoader one;
    // The folder still holds the rest of the series, but this call must keep the loader to the one
    // file.
    one.SetSingleFile(series.File("slice_00.dcm"), nullptr);
    EXPECT_FALSE(one.Execute(&single));
    EXPECT_EQ(one.GetLastError(), "LayerContainerDICOMLoader::Execute no voxel resolution");
}

TEST(LayerContainerDICOMLoader, RefusedSeriesCarryTheirText)
{
    REQUIRE_PYDICOM();
    // The texts are compared in full, so rewording a message in the loader means changing it here
    // too.
    const struct
    {
        const char* variant;
        const char* text;
    } cases[] = {
        {"neither", "LayerContainerDICOMLoader::Execute no instance number and no image position"},
        {"nospacing", "LayerContainerDICOMLoader::Execute no voxel resolution"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Series series;
        ASSERT_TRUE(series.Write(QLatin1String(c.variant)));
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSeriesFile(series.File("slice_00.dcm"), nullptr);
        EXPECT_FALSE(loader.Execute(&volume));
        EXPECT_EQ(loader.GetLastError(), c.text);
    }
    // An empty path fails at once; a file that is neither DICOM nor picture is refused.
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    // Neither SetSeriesFile nor SetSingleFile has been called yet. The same loader is then used
    // again below, so a failed run must not block the next one.
    EXPECT_FALSE(loader.Execute(&volume));
    QTemporaryDir dir;
    // 300 bytes reach past the 128-byte preamble and the four-byte DICM mark that follows it in a
    // DICOM file, so the mark's place is filled with wrong letters rather than missing.
    ASSERT_TRUE(TestUtil::WriteAll(dir.path() + "/x.dcm", QByteArray(300, 'x')));
    loader.SetSingleFile((dir.path() + "/x.dcm").toStdWString(), nullptr);
    EXPECT_FALSE(loader.Execute(&volume));
    EXPECT_EQ(loader.GetLastError(), "LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type");
}

TEST(LayerContainerDICOMLoader, MultiFrameFileWinsAlone)
{
    REQUIRE_PYDICOM();
    Series series;
    ASSERT_TRUE(series.Write(QStringLiteral("multiframe")));
    uint32_t w = 0, h = 0, d = 0;
    std::vector<uint16_t> expected;
    ASSERT_TRUE(ReadExpected(series.folder, &w, &h, &d, &expected));
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    // The series is opened through slice_00.dcm, but the three layers must all come from
    // slice_02m.dcm, which the source list below confirms.
    loader.SetSeriesFile(series.File("slice_00.dcm"), nullptr);
    ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
    ASSERT_EQ(volume.GetLayers().size(), 3u);
    EXPECT_TRUE(VolumeValues(volume) == expected);
    ASSERT_EQ(volume.sourceFiles.size(), 1u);
    EXPECT_NE(volume.sourceFiles[0].find(L"slice_02m.dcm"), std::wstring::npos);
    EXPECT_FLOAT_EQ(volume.voxelSize[2], 0.7f);
}

TEST(LayerContainerDICOMLoader, RescaleAndUnsignedSamplesClamp)
{
    REQUIRE_PYDICOM();
    {
        Series series;
        ASSERT_TRUE(series.Write(QStringLiteral("rescale")));
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSeriesFile(series.File("slice_00.dcm"), nullptr);
        ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
        // 2000 * 0.5 - 1024 = -24; -32768 * 0.5 - 1024 = -17408.
        EXPECT_EQ(Value(volume, 0, 5, 5), 32744);
        // The result is 15360, still inside the 16-bit range, so the lowest signed sample passes
        // through unclamped.
        EXPECT_EQ(Value(volume, 0, 0, 0), 32768 - 17408);
    }
    {
        Series series;
        ASSERT_TRUE(series.Write(QStringLiteral("unsigned")));
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSeriesFile(series.File("slice_00.dcm"), nullptr);
        ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
        // Without the clamp 98303 would wrap to 32767, and a signed reading (-1 + 32768) would
        // give 32767 as well, so 65535 rules out both. Column 2 holds the largest sample that fits
        // without clamping.
        EXPECT_EQ(Value(volume, 0, 0, 0), 65535);        // 65535 + 32768, clamped
        EXPECT_EQ(Value(volume, 0, 1, 0), 32768 + 1000); // read as unsigned
        EXPECT_EQ(Value(volume, 0, 2, 0), 65535);        // 32767 + 32768
        EXPECT_EQ(Value(volume, 0, 3, 0), 32768);
    }
}

TEST(LayerContainerDICOMLoader, PictureFolderInNameOrder)
{
    // QProcess::execute returns a negative number when the program cannot be started, so a missing
    // tool also ends up here.
    if (QProcess::execute(QStringLiteral("convert"), {"-version"}) != 0) {
        SKIP_OR_FAIL("ImageMagick is missing");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 40 pictures of 80 x 60, grey level 5 * i and the last white, and 3 of another size.
    for (int i = 0; i < 40; ++i) {
        // The number is padded to two digits so that name order equals number order; unpadded, p10
        // would sort before p2.
        const QString name = dir.path() + QStringLiteral("/p%1.png").arg(i, 2, 10, QLatin1Char('0'));
        const QString colour =
            i == 39 ? QStringLiteral("xc:white") : QStringLiteral("xc:gray(%1)").arg(5 * i);
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {"-size", "80x60", colour, name}), 0);
    }
    // These must be left out of the volume because of their width, though they still count in the
    // progress range.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("convert"),
                              {"-size", "70x60", "xc:white", dir.path() + QStringLiteral("/q%1.png").arg(i)}),
            0);
    LayerContainer volume;
    volume.SetVoxelSize(0.2f, 0.2f, 0.2f);
    RecordingProgress progress;
    LayerContainerDICOMLoader loader;
    // Naming p07 must not make it the first layer: layer 0 is still expected to be p00.
    loader.SetSeriesFile((dir.path() + "/p07.png").toStdWString(), &progress);
    ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
    EXPECT_EQ(loader.GetSourceKind(), 2);
    ASSERT_EQ(volume.GetLayers().size(), 40u);
    EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 80);
    EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 60);
    for (uint32_t i = 0; i < 39; ++i) {
        const uint32_t g = 5 * i;
        // Each grey level adds 8 to the 31744 of black, as the mean of three equal channels is the
        // level itself. Picture 38 has level 190 and gives 31744 + 1520 = 33264; white, level 255,
        // gives 31744 + 2040 = 33784. Reading the far corner also checks that the full 80 x 60
        // area is filled.
        EXPECT_EQ(Value(volume, i, 79, 59), 31744 + (8 * 3 * g) / 3) << i;
    }
    EXPECT_EQ(Value(volume, 39, 0, 0), 33784); // white
    // The voxel size is the container's own.
    EXPECT_FLOAT_EQ(volume.voxelSize[0], 0.2f);
    // 43 is the 40 loaded pictures plus the 3 refused ones, so progress ends at 86.
    EXPECT_EQ(progress.GetValue(), 2 * 43);
}

#undef REQUIRE_PYDICOM
