// A study holding one of every kind of content the program keeps: saved, opened as a model
// file the way File -> Open model opens it, and saved again, it gives the same bytes apart
// from the save history and the checksum counter; every chunk kind the writer produces is in
// the file.
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "history/historymanager.h"
#include "math/point.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/scenefilestate.h"
#include "studies/study.h"

#include "geometry/sceneplacement.h"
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
    // The first scene shows the grid.
    Geometry::GridSettings* grid = study->geometries.at(0)->Placement().GetGridSettings();
    grid->state.planeXY = true;
    grid->state.planeYZ = false;
    grid->state.planeZX = true;
    grid->state.position = Math::Point(1.0f, 2.0f, 3.0f);
    grid->state.rotation = Math::Point(0.0f, 90.0f, 0.0f);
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

    // The first opening arranges the model sets and links the attachments, which stores
    // their named matrices: the study compared is the one in that state.
    const auto openModel = [](Studies::Study& into, const QString& path) {
        into.SkipRecentFilesFlag() = 1;
        into.SetStudyFile(path.toStdWString(), nullptr);
        return into.Load(nullptr, false, false);
    };
    Studies::Study arranged(false);
    ASSERT_TRUE(openModel(arranged, first));
    const QString second = dir.filePath("all-second.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(arranged, second));
    Studies::Study opened(false);
    ASSERT_TRUE(openModel(opened, second));
    const QString third = dir.filePath("all-third.qel");
    ASSERT_TRUE(RoundTrip::SaveTo(opened, third));
    EXPECT_EQ(RoundTrip::CompareSaves(TestUtil::ReadAll(second), TestUtil::ReadAll(third)), "");
}
