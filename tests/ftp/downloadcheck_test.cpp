// The check a downloaded model passes when the server announced no size: the bundled sample
// model whole, and cut or damaged in the ways a transfer can damage it.
#include "ftp/downloadcheck.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/testutil.h"

using Mivo::FTP::DownloadCheck;

namespace {

QByteArray SampleModel()
{
    return TestUtil::ReadAll(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")));
}

uint32_t Word(const QByteArray& bytes, qint64 at)
{
    return uint32_t(uint8_t(bytes[int(at)])) | uint32_t(uint8_t(bytes[int(at + 1)])) << 8 |
           uint32_t(uint8_t(bytes[int(at + 2)])) << 16 | uint32_t(uint8_t(bytes[int(at + 3)])) << 24;
}

// Offsets where the blocks of the file begin, walked apart from the code under test.
QVector<qint64> BlockStarts(const QByteArray& bytes)
{
    QVector<qint64> starts;
    for (qint64 at = 4; at + 8 <= bytes.size(); at += 8 + qint64(Word(bytes, at + 4)))
        starts << at;
    return starts;
}

} // namespace

TEST(DownloadCheck, TheWholeModelPassesAndEveryDamagedFormIsRefusedWithItsReason)
{
    const QByteArray model = SampleModel();
    ASSERT_EQ(model.size(), 2181003);
    const QVector<qint64> starts = BlockStarts(model);
    ASSERT_GT(starts.size(), 3);
    // The largest block, the one holding most of a mesh.
    qint64 largest = starts[0];
    for (qint64 at : starts)
        if (Word(model, at + 4) > Word(model, largest + 4))
            largest = at;
    qint64 checksumBlock = -1;
    for (qint64 at : starts)
        if (Word(model, at) == 0xb00)
            checksumBlock = at;
    ASSERT_GT(checksumBlock, 0);
    QByteArray flipped = model;
    const qint64 inside = largest + 8 + Word(model, largest + 4) / 2;
    flipped[int(inside)] = char(flipped[int(inside)] ^ 0x5a);

    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* reason; // null: the file passes
    };
    const Case cases[] = {
        {"whole", model, nullptr},
        {"half", model.left(model.size() / 2), "the file ends after 1090501 bytes, inside a block"},
        {"cut inside a block header", model.left(int(starts[2] + 3)), "inside the header of a block"},
        // Between two blocks the frames agree: the model's checksum block is missing.
        {"cut between two blocks", model.left(int(checksumBlock)), "before the checksum block of a model"},
        {"a byte changed inside a mesh", flipped, "does not read as a whole study or model file"},
        {"three bytes", model.left(3), "too few for a study or model file"},
        {"not a model", QByteArray(4096, 'x'), "does not read as a whole study or model file"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("download.qel"));
        ASSERT_TRUE(TestUtil::WriteAll(path, c.bytes));
        QString reason;
        EXPECT_EQ(DownloadCheck::CheckModelFile(path, &reason), c.reason == nullptr) << c.name;
        if (c.reason) {
            EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.name << ": " << reason.toStdString();
        }
        // Unverifiable without a size only for model files; any length check is exact.
        EXPECT_EQ(DownloadCheck::Verify(path, QStringLiteral("x.QEL"), -1, nullptr), c.reason == nullptr)
            << c.name;
        EXPECT_TRUE(DownloadCheck::Verify(path, QStringLiteral("notes.xml"), -1, nullptr)) << c.name;
        EXPECT_TRUE(DownloadCheck::Verify(path, QStringLiteral("x.qel"), c.bytes.size(), nullptr)) << c.name;
        EXPECT_FALSE(DownloadCheck::Verify(path, QStringLiteral("x.qel"), c.bytes.size() + 1, &reason))
            << c.name;
    }
}

TEST(DownloadCheck, TheSampleModelsStoredDigestIsTheOneComputedNow)
{
    // The digest in the sample's checksum block was computed when it was saved; the model
    // read back gives the same digest, so stored model checksums keep their meaning.
    Mivo::Studies::Study study(false);
    study.SkipRecentFilesFlag() = 1;
    study.SetModelFile(TestUtil::DataPath(QStringLiteral("../../samples/sample.qel")).toStdWString(),
                       nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    // The second model set was changed after its digest was stored (the former digest code
    // says the same); the first is the model of its digest.
    std::vector<bool> valid;
    for (int i = 0; i < study.GetGeometryCount(); ++i)
        valid.push_back(study.GetGeometry(i)->IsModelSignatureValid());
    EXPECT_EQ(valid, (std::vector<bool>{true, false}));
}
