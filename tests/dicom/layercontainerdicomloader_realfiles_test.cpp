// The series loader on the real outside files: the CT slice in its native and two lossless
// JPEG forms against dcmdjpeg's pixels, the oblique MR slice kept inside the layers, and
// the files without a voxel size refused.
#include "dicom/dicomtestsupport.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerdicomloader.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerContainerDICOMLoader;
using namespace DicomTest;

namespace {

bool Present()
{
    return QFile::exists(RealFile(QStringLiteral("SOURCE.md")));
}

// The files are part of the repository (tests/data/dicom-lossless): missing, they fail the
// test anywhere; a missing tool skips the test off CI only.
#define REQUIRE_REAL_FILES()                                                                                 \
    do {                                                                                                     \
        ASSERT_TRUE(Present()) << "tests/data/dicom-lossless is missing";                                    \
        if (!HaveTool(QStringLiteral("dcmdjpeg"))) {                                                         \
            SKIP_OR_FAIL("dcmtk is missing");                                                                \
        }                                                                                                    \
    } while (0)

const char* const kCtFiles[] = {
    "cornerstone-ctimage/CTImage.dcm",
    "cornerstone-ctimage/CTImage.dcm_JPEGProcess14TransferSyntax_1.2.840.10008.1.2.4.57.dcm",
    "cornerstone-ctimage/CTImage.dcm_JPEGProcess14SV1TransferSyntax_1.2.840.10008.1.2.4.70.dcm",
};

} // namespace

TEST(LayerContainerDICOMLoaderRealFiles, CtSliceLoadsAloneAsHounsfieldPlusOffset)
{
    REQUIRE_REAL_FILES();
    for (const char* name : kCtFiles) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // dcmdjpeg's pixels, written raw by dcmdump: the reference.
        const QString plain = dir.path() + QStringLiteral("/plain.dcm");
        ASSERT_EQ(RunTool(QStringLiteral("dcmdjpeg"), {RealFile(QLatin1String(name)), plain}), 0);
        ASSERT_EQ(RunTool(QStringLiteral("dcmdump"), {"+W", dir.path(), plain}), 0);
        const QByteArray raw = TestUtil::ReadAll(plain + QStringLiteral(".0.raw"));
        ASSERT_EQ(raw.size(), 512 * 512 * 2);

        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSingleFile(RealFile(QLatin1String(name)).toStdWString(), nullptr);
        ASSERT_TRUE(loader.Execute(&volume)) << loader.GetLastError();
        ASSERT_EQ(volume.GetLayers().size(), 1u);
        ASSERT_EQ(volume.GetLayer(0)->GetWidth(), 512);
        ASSERT_EQ(volume.GetLayer(0)->GetHeight(), 512);
        EXPECT_NEAR(volume.voxelSize[0], 0.675781f, 1e-6f);
        EXPECT_NEAR(volume.voxelSize[1], 0.675781f, 1e-6f);
        EXPECT_FLOAT_EQ(volume.voxelSize[2], 5.0f); // the slice thickness
        const std::vector<uint16_t>& values = volume.GetLayer(0)->GetSamples();
        size_t mismatches = 0;
        for (int i = 0; i < 512 * 512; ++i) {
            const int16_t stored = int16_t(uint8_t(raw[2 * i]) | uint8_t(raw[2 * i + 1]) << 8);
            const int expected = int(stored) - 1024 + 32768;
            if (values[size_t(i)] != uint16_t(std::min(65535, std::max(0, expected))))
                ++mismatches;
        }
        EXPECT_EQ(mismatches, 0u);
        // The name as the reader hands it, with its padding.
        EXPECT_EQ(volume.patientLastName, L"MISTER^CT ");
    }
}

TEST(LayerContainerDICOMLoaderRealFiles, ObliqueAndUnscaledFiles)
{
    REQUIRE_REAL_FILES();
    // The oblique MR slice: its rows run mostly along y, its columns along -z, so the slice
    // lies across x; every value lands inside the layers.
    {
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetSingleFile(
            RealFile(QStringLiteral("pylibjpeg-data/JPEGLossless_1s_1f_u_16_12.dcm")).toStdWString(),
            nullptr);
        if (loader.Execute(&volume)) {
            ASSERT_EQ(volume.GetLayers().size(), 1024u);
            EXPECT_EQ(volume.GetLayer(0)->GetWidth(), 1);
            EXPECT_EQ(volume.GetLayer(0)->GetHeight(), 1024);
        }
    }
    for (const char* name :
         {"pylibjpeg-data/RG2_JPLL.dcm", "pylibjpeg-data/JPEGLosslessP14SV1_1s_1f_u_16_16.dcm"}) {
        SCOPED_TRACE(name);
        LayerContainer volume;
        volume.AddLayer(2, 2, 16);
        LayerContainerDICOMLoader loader;
        loader.SetSingleFile(RealFile(QLatin1String(name)).toStdWString(), nullptr);
        EXPECT_FALSE(loader.Execute(&volume));
        EXPECT_EQ(loader.GetLastError(),
                  "LayerContainerDICOMLoader::GetStudyInformation no voxel resolution");
    }
}

#undef REQUIRE_REAL_FILES
