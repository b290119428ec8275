/*
 * Runs Python to write a synthetic series and reads back the volume it should give, so a test can
 * compare it with a container's values. WriteSeries has to come before ReadExpected, which takes
 * its sizes and raw values from beside the series folder. Both value lists hold 16-bit numbers
 * layer after layer, so they compare element by element.
 */
#include "layerstestsupport.h"

#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace LayersTest {

namespace {

// Gives -1 for a timeout, a failed start or a crash, so callers need only test for 0.
int Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

bool HavePydicom()
{
    return Run({"-c", "import pydicom, numpy"}) == 0;
}

bool WriteSeries(const QString& variant, const QString& folder, const QStringList& extra)
{
    const QString script = TestUtil::DataPath(QStringLiteral("../layers/layers_series.py"));
    return Run(QStringList{script, variant, folder} + extra) == 0;
}

bool ReadExpected(const QString& folder, uint32_t* width, uint32_t* height, uint32_t* depth,
                  std::vector<uint16_t>* values)
{
    // For "/tmp/x/series" this is "/tmp/x"; with a trailing slash it would be the series folder
    // itself.
    const QString base = QFileInfo(folder).absolutePath();
    const QList<QByteArray> sizes =
        TestUtil::ReadAll(base + QStringLiteral("/expected.txt")).simplified().split(' ');
    if (sizes.size() != 3)
        return false;
    *width = sizes[0].toUInt();
    *height = sizes[1].toUInt();
    *depth = sizes[2].toUInt();
    const QByteArray raw = TestUtil::ReadAll(base + QStringLiteral("/expected.raw"));
    if (uint64_t(raw.size()) != uint64_t(*width) * *height * *depth * 2)
        return false;
    values->resize(raw.size() / 2);
    // The file is little-endian: bytes 34 12 give 0x1234. The uint8_t casts keep bytes above 127
    // from sign-extending into the high half.
    for (size_t i = 0; i < values->size(); ++i)
        (*values)[i] = uint16_t(uint8_t(raw[int(2 * i)]) | uint8_t(raw[int(2 * i + 1)]) << 8);
    return true;
}

std::vector<uint16_t> VolumeValues(const Mivo::Layers::LayerContainer& container)
{
    std::vector<uint16_t> values;
    for (const Mivo::Layers::Layer* layer : container.GetLayers())
        values.insert(values.end(), layer->GetSamples().begin(), layer->GetSamples().end());
    return values;
}

} // namespace LayersTest
