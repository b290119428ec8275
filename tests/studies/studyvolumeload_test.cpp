// Load kind 0: a DICOM series read into the study's volume on request, the study left as
// it was when the series is refused, and a study holding the volume and its tooth
// positions saved, loaded and saved again to the same bytes.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "support/testutil.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"
#include "writer_support.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <zlib.h>

using Mivo::Studies::Study;

namespace {

bool WriteSeries(const QString& variant, const QString& folder)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {TestUtil::DataPath(QStringLiteral("../layers/layers_series.py")), variant, folder});
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool HavePydicom()
{
    return QProcess::execute(QStringLiteral("/usr/bin/python3"), {"-c", "import pydicom, numpy"}) == 0;
}

class CountingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t low, int32_t high) override
    {
        minimum = low;
        maximum = high;
        value = low;
    }
    void SetValue(int32_t v) override
    {
        if (v >= value && v <= maximum)
            value = v;
    }
    int32_t minimum = -1;
};

bool LoadSeries(Study& study, const QString& file, Mivo::Utils::Progress* progress)
{
    study.GetDICOMLoader().SetSeriesFile(file.toStdWString(), progress);
    study.SetDICOMImport(progress);
    return study.Load(nullptr, false, false);
}

} // namespace

TEST(StudyVolumeLoad, SeriesBecomesTheVolumeAndSurvivesSaveLoadSave)
{
    if (!HavePydicom()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteSeries(QStringLiteral("axial"), dir.path() + "/good"));
    ASSERT_TRUE(WriteSeries(QStringLiteral("neither"), dir.path() + "/bad"));

    std::unique_ptr<Study> study = RoundTrip::MakeBaseStudy();
    CountingProgress progress;
    ASSERT_TRUE(LoadSeries(*study, dir.path() + "/good/slice_04.dcm", &progress));
    Mivo::Layers::LayerContainer& layers = study->GetLayers();
    ASSERT_EQ(layers.GetLayers().size(), 20u);
    EXPECT_EQ(progress.minimum, 0);
    EXPECT_EQ(progress.GetMaximum(), 2 * 24);
    EXPECT_EQ(progress.GetValue(), 2 * 24);
    EXPECT_TRUE(study->IsLoaded());
    EXPECT_TRUE(study->IsModified());
    // The windows come from the settings and go to the study's stored range.
    EXPECT_EQ(uint16_t(study->imageRange[0]), layers.GetImageWindowLow());
    EXPECT_EQ(layers.GetLayer(0)->GetContainer(), &layers);
    const std::vector<uint16_t> before = layers.GetLayer(7)->GetSamples();

    // A refused series leaves the volume as it was.
    EXPECT_FALSE(LoadSeries(*study, dir.path() + "/bad/slice_00.dcm", &progress));
    ASSERT_EQ(layers.GetLayers().size(), 20u);
    EXPECT_EQ(layers.GetLayer(7)->GetSamples(), before);
    EXPECT_EQ(layers.sourceFiles.size(), 20u);

    // Tooth positions along an upper curve, then save, load and save again.
    layers.parameters.toothPositions.SetCurrentJaw(0);
    layers.parameters.toothPositions.referencePoints[0][0] = Mivo::Math::Point(1.0f, 0.0f, 0.0f);
    layers.parameters.toothPositions.referencePoints[0][1] = Mivo::Math::Point(0.0f, 0.0f, 1.0f);
    for (const Mivo::Math::Point& p :
         {Mivo::Math::Point(-30.0f, 0.0f, 0.0f), Mivo::Math::Point(0.0f, 0.0f, 25.0f),
          Mivo::Math::Point(30.0f, 0.0f, 0.0f)})
        layers.parameters.toothPositions.AddCurvePoint(p);
    layers.parameters.toothPositions.SelectToothPosition(21, false);
    ASSERT_EQ(layers.parameters.toothPositions.teeth[0].size(), 16u);
    // Windows changed through the volume's own setters (a drag of the window sliders) are
    // the ones the file keeps and the reopened study shows.
    layers.SetImageRange(33000, 33900);
    layers.SetVolumeRange(32900, 34100);
    std::unique_ptr<Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Mivo::Layers::LayerContainer& again = reloaded->GetLayers();
    ASSERT_EQ(again.GetLayers().size(), 20u);
    EXPECT_EQ(uint16_t(reloaded->imageRange[0]), 33000);
    EXPECT_EQ(uint16_t(reloaded->imageRange[3]), 34100);
    EXPECT_EQ(again.GetImageWindowLow(), 33000);
    EXPECT_EQ(again.GetImageWindowHigh(), 33900);
    EXPECT_EQ(again.GetVolumeWindowLow(), 32900);
    EXPECT_EQ(again.GetVolumeWindowHigh(), 34100);
    // The value range is the data's again.
    EXPECT_EQ(again.GetMinValue(), layers.GetMinValue());
    EXPECT_EQ(again.GetMaxValue(), layers.GetMaxValue());
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(again.GetLayer(i)->GetSamples(), layers.GetLayer(i)->GetSamples()) << i;
    ASSERT_EQ(again.parameters.toothPositions.teeth[0].size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(again.parameters.toothPositions.teeth[0][i].toothNumber,
                  layers.parameters.toothPositions.teeth[0][i].toothNumber);
        EXPECT_EQ(again.parameters.toothPositions.teeth[0][i].distance, layers.parameters.toothPositions.teeth[0][i].distance);
    }
}

TEST(StudyVolumeLoad, SlicesAreStoredAsTheirOwnZlibStreamsWhateverTheThreads)
{
    // The slices are packed side by side and written in order: each chunk holds the zlib
    // stream of its own slice's samples, the same with one thread or many.
    if (!HavePydicom()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteSeries(QStringLiteral("axial"), dir.path() + "/good"));
    std::unique_ptr<Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(LoadSeries(*study, dir.path() + "/good/slice_04.dcm", nullptr));
    const Mivo::Layers::LayerContainer& layers = study->GetLayers();
    ASSERT_EQ(layers.GetLayers().size(), 20u);

    std::vector<QByteArray> expected;
    for (const Mivo::Layers::Layer* layer : layers.GetLayers()) {
        QByteArray raw;
        for (uint16_t sample : layer->GetSamples()) {
            raw.append(char(sample & 0xFF));
            raw.append(char(sample >> 8));
        }
        uLongf size = compressBound(uLong(raw.size()));
        std::vector<Bytef> packed(size);
        ASSERT_EQ(compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                            uLong(raw.size()), 1),
                  Z_OK);
        expected.emplace_back(reinterpret_cast<const char*>(packed.data()), int(size));
    }
    for (size_t threads : {size_t(1), size_t(0)}) { // 0: as many as the machine has
        const Mivo::Utils::ScopedPartsLimit limit(threads);
        const QString path = dir.filePath(QStringLiteral("volume%1.qel").arg(threads));
        study->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study->Save()) << threads;
        bool ok = false;
        std::vector<QByteArray> stored;
        for (const WriterTest::Chunk& chunk : WriterTest::ListChunks(TestUtil::ReadAll(path), &ok))
            if (chunk.id == Mivo::Studies::StudyFileChunks::DICOMBITMAP)
                stored.push_back(chunk.payload.mid(12));
        ASSERT_TRUE(ok) << threads;
        ASSERT_EQ(stored.size(), expected.size()) << threads;
        for (size_t i = 0; i < stored.size(); ++i)
            EXPECT_TRUE(stored[i] == expected[i]) << "threads " << threads << " slice " << i;
    }
}
