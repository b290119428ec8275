// A study holding one of every kind of content the program keeps: saved, opened as a model
// file the way File -> Open model opens it, and saved again, it gives the same bytes apart
// from the save history and the checksum counter; every chunk kind the writer produces is in
// the file.
#include "history/historymanager.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mivo;

namespace {

struct HistoryGuard
{
    ~HistoryGuard() { History::HistoryManager::Instance().Clear(); }
};

std::unique_ptr<Studies::Study> MakeAllChunksStudy(const QString& workDir)
{
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    if (!study)
        return nullptr;
    RoundTrip::AddNotesPicturesVolume(*study, workDir);
    RoundTrip::AddMeasurementsCephImplants(*study, workDir);
    RoundTrip::AddAppliancesAligners(*study, workDir);
    RoundTrip::AddPatientRecord(*study, workDir);
    return study;
}

} // namespace

TEST(AllChunks, SaveOpenModelSaveGivesTheSameBytesAndEveryKind)
{
    HistoryGuard guard;
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = MakeAllChunksStudy(dir.path());
    ASSERT_TRUE(study);
    const QString first = dir.filePath("all-first.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(*study, first));

    QProcess walker;
    walker.start("python3", {TestUtil::DataPath("../studies/allchunks_ids.py"), first});
    ASSERT_TRUE(walker.waitForFinished(60000));
    EXPECT_EQ(walker.exitCode(), 0) << walker.readAllStandardOutput().toStdString();

    Studies::Study opened(false);
    opened.SkipRecentFilesFlag() = 1;
    opened.SetStudyFile(first.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load(nullptr, false, false));
    const QString second = dir.filePath("all-second.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(opened, second));
    EXPECT_EQ(RoundTrip::CompareSaves(TestUtil::ReadAll(first), TestUtil::ReadAll(second)), "");
}
