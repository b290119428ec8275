// The study locks: set and open for the run that set them, engaged after the study was
// saved and opened again, opened by the right password only; and the movement restriction.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepicking.h"
#include "scenemeshes.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "studies/writer_support.h"
#include "support/scenewithparts.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::SceneLocks;
using Mivo::Geometry::GeometryObject;
using Mivo::Studies::Study;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

// Gives the digest as 32 upper-case hex characters. The lock texts are compared with it as plain
// strings, so the letter case matters.
std::string UpperMd5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper().toStdString();
}

// A study with one small jaw object in its scene.
std::shared_ptr<Geometry> AddScene(Study& study)
{
    std::shared_ptr<Geometry> scene = study.CreateGeometry();
    auto* object = new GeometryObject(scene.get(), false);
    object->SetTypeCode(0x10000);
    // EXPECT and not ASSERT: the ASSERT macros leave with a plain return, which does not compile
    // in a function that returns a value. A failed fill is recorded and the helper carries on.
    EXPECT_TRUE(TestSupport::FillEllipsoid(*object, Mivo::Math::Point(0, 0, 0), 5, 4, 3, 6, 8));
    // The box is worked out from the vertices, so this has to come after the fill.
    object->UpdateBoundBox();
    scene->AppendGeometryObject(object);
    return scene;
}

// Opens a study file into a study of its own; the first scene is returned.
std::shared_ptr<Geometry> OpenStudyFile(Study& study, const QString& path)
{
    // LoadStudyFile is not handed a path, so the file name, the scene to fill, its observer and
    // the pending flag must all be in place before the call.
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    study.currentGeometry->AddObserver(&study);
    study.firstGeometryPending = 1;
    if (!study.LoadStudyFile(false))
        return nullptr;
    // If the flag is still set after loading, the scene has not been listed yet and is added to
    // the study's scenes here.
    if (study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return study.currentGeometry;
}

// Each test gets a temporary directory of its own, removed with the fixture, so the files of one
// test cannot be picked up by another.
class StudyLocks : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

} // namespace

// The Is...LockOpen queries read the other way round from their name: true means the lock is
// engaged and waits for its password. Is...Locked tells only whether a lock is set, whatever its
// engagement.
TEST_F(StudyLocks, LockEngagesAfterReopeningAndOpensWithItsPasswordOnly)
{
    Study study(false);
    std::shared_ptr<Geometry> scene = AddScene(study);
    scene->Locks().BlockObjectMovements("pw", "run 1");
    // Stored as the digest of the password repeated once per character ("pwpw"); a
    // one-character password gives its plain digest.
    EXPECT_EQ(scene->lockTexts[SceneLocks::kObjectMovementsLock], UpperMd5("pwpw"));
    EXPECT_TRUE(scene->Locks().IsObjectMovementsLocked());
    EXPECT_FALSE(scene->Locks().IsObjectMovementsLockOpen());
    EXPECT_FALSE(scene->Locks().IsImplantsLocked());
    EXPECT_FALSE(scene->Locks().IsObjectGroupingLocked());
    // Setting a lock counts as a change to the study, to be saved like any other.
    EXPECT_TRUE(study.IsModified());

    study.SetSaveFile(Path("locked.qel").toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());

    Study reopened(false);
    std::shared_ptr<Geometry> loaded = OpenStudyFile(reopened, Path("locked.qel"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->lockTexts[SceneLocks::kObjectMovementsLock], UpperMd5("pwpw"));
    // The run text is digested by the same rule as the password: "run 1" has five characters, so
    // it is repeated five times.
    EXPECT_EQ(loaded->lockTexts[SceneLocks::kLockRunDigests + SceneLocks::kObjectMovementsLock],
              UpperMd5("run 1run 1run 1run 1run 1"));
    // What was entered does not come back with the file. With this text empty and the run digest
    // filled, the two differ and the lock is engaged.
    EXPECT_TRUE(
        loaded->lockTexts[SceneLocks::kLockEnteredDigests + SceneLocks::kObjectMovementsLock].empty());
    EXPECT_TRUE(loaded->Locks().IsObjectMovementsLockOpen());
    EXPECT_FALSE(loaded->Locks().IsObjectGroupingLockOpen());

    // Neither a wrong password nor a null one may change the engagement; the right one must still
    // work after both.
    loaded->Locks().UnblockObjectMovements("x");
    EXPECT_TRUE(loaded->Locks().IsObjectMovementsLockOpen());
    loaded->Locks().UnblockObjectMovements(nullptr);
    EXPECT_TRUE(loaded->Locks().IsObjectMovementsLockOpen());
    loaded->Locks().UnblockObjectMovements("pw");
    EXPECT_FALSE(loaded->Locks().IsObjectMovementsLockOpen());
    // The lock stays set: only its engagement changed.
    EXPECT_TRUE(loaded->Locks().IsObjectMovementsLocked());
}

// The same steps run for each lock through pointers to its member functions, so a lock wired to
// another one's texts shows up under its name in the trace.
TEST_F(StudyLocks, EachLockKeepsItsOwnDigestsAndLockingAgainReplacesThem)
{
    TestUtil::SceneWithParts scene(nullptr);
    const struct
    {
        const char* name;
        int lock;
        void (SceneLocks::*block)(const std::string&, const std::string&);
        void (SceneLocks::*unblock)(const char*);
        bool (SceneLocks::*engaged)() const;
    } locks[] = {
        {"implants", SceneLocks::kImplantsLock, &SceneLocks::BlockImplants, &SceneLocks::UnblockImplants,
         &SceneLocks::IsImplantsLockOpen},
        {"movements", SceneLocks::kObjectMovementsLock, &SceneLocks::BlockObjectMovements,
         &SceneLocks::UnblockObjectMovements, &SceneLocks::IsObjectMovementsLockOpen},
        {"grouping", SceneLocks::kObjectGroupingLock, &SceneLocks::BlockObjectGrouping,
         &SceneLocks::UnblockObjectGrouping, &SceneLocks::IsObjectGroupingLockOpen},
    };
    for (const auto& lock : locks) {
        SCOPED_TRACE(lock.name);
        // Texts left by the previous lock would otherwise fail the check that the other slots are
        // empty.
        for (std::string& text : scene.lockTexts)
            text.clear();
        (scene.Locks().*lock.block)("first", "run");
        (scene.Locks().*lock.block)("second", "run");
        // Each lock touches its own three texts only.
        for (int i = 0; i < 10; ++i) {
            // A lock's password digest sits at its own index, its run digest and its entered
            // digest at the same index past their two offsets.
            const bool own = i == lock.lock || i == SceneLocks::kLockRunDigests + lock.lock ||
                             i == SceneLocks::kLockEnteredDigests + lock.lock;
            EXPECT_EQ(scene.lockTexts[i].empty(), !own) << i;
        }
        // As after reopening: nothing entered yet.
        scene.lockTexts[SceneLocks::kLockEnteredDigests + lock.lock].clear();
        EXPECT_TRUE((scene.Locks().*lock.engaged)());
        (scene.Locks().*lock.unblock)("first");
        // The second block call replaced the first password, so the old one no longer opens the
        // lock.
        EXPECT_TRUE((scene.Locks().*lock.engaged)());
        (scene.Locks().*lock.unblock)("second");
        EXPECT_FALSE((scene.Locks().*lock.engaged)());
    }
}

TEST_F(StudyLocks, EmptyPasswordLocksAndEmptyRunDigestNeverEngages)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.Locks().BlockImplants("", "run");
    EXPECT_EQ(scene.lockTexts[SceneLocks::kImplantsLock], UpperMd5(""));
    // Blocking leaves the lock open for the current run; clearing the entered digest puts the
    // scene in the state it has after reopening.
    scene.lockTexts[SceneLocks::kLockEnteredDigests + SceneLocks::kImplantsLock].clear();
    EXPECT_TRUE(scene.Locks().IsImplantsLockOpen());

    // A lock read from a file without a run digest: this run's (empty) digest matches it.
    scene.lockTexts[SceneLocks::kLockRunDigests + SceneLocks::kImplantsLock].clear();
    // The password digest is untouched, so the lock still counts as set, while the engagement
    // depends on the other two texts.
    EXPECT_TRUE(scene.Locks().IsImplantsLocked());
    EXPECT_FALSE(scene.Locks().IsImplantsLockOpen());
}

TEST_F(StudyLocks, MovementRestrictionNeedsItsSwitchAndTheOptionOrTheOverride)
{
    TestUtil::SceneWithParts scene(nullptr);
    // The three low bits run through all eight combinations. With 5, restriction and override are
    // on and movements are locked; with 6, option and override are on but the restriction is off,
    // so they are not.
    for (int bits = 0; bits < 8; ++bits) {
        const bool restriction = bits & 1, option = bits & 2, overrideOn = bits & 4;
        scene.GetParameters().movementLock[0] = restriction;
        scene.GetParameters().movementLock[1] = option;
        scene.movementRestrictionOverride = overrideOn ? 1 : 0;
        EXPECT_EQ(scene.Picking().AreObjectMovementsLocked(), restriction && (option || overrideOn)) << bits;
    }
}

TEST_F(StudyLocks, LockedStudySavesLoadsAndSavesAgainToTheSameBytes)
{
    Study study(false);
    std::shared_ptr<Geometry> scene = AddScene(study);
    scene->Locks().BlockObjectMovements("pw", "run 1");
    scene->Locks().BlockObjectGrouping("group", "run 1");
    study.SetSaveFile(Path("first.qel").toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());

    Study reopened(false);
    std::shared_ptr<Geometry> loaded = OpenStudyFile(reopened, Path("first.qel"));
    ASSERT_NE(loaded, nullptr);
    // The password is not entered before the second save, so the study is written while its lock
    // is engaged.
    EXPECT_TRUE(loaded->Locks().IsObjectMovementsLockOpen());
    reopened.SetSaveFile(Path("second.qel").toStdWString(), nullptr, false);
    ASSERT_TRUE(reopened.Save());

    bool ok1 = false, ok2 = false;
    const std::vector<WriterTest::Chunk> first =
        WriterTest::ListChunks(TestUtil::ReadAll(Path("first.qel")), &ok1);
    const std::vector<WriterTest::Chunk> second =
        WriterTest::ListChunks(TestUtil::ReadAll(Path("second.qel")), &ok2);
    ASSERT_TRUE(ok1 && ok2);
    // Equal id lists also mean equal lengths, which the loop relies on when it indexes both lists
    // with i.
    ASSERT_EQ(WriterTest::Ids(first), WriterTest::Ids(second));
    bool sawLocks = false;
    for (size_t i = 0; i < first.size(); ++i) {
        const uint32_t id = first[i].id;
        // The payload is left out of the comparison, but the id and place of this chunk were
        // already checked above.
        if (id == Chunks::SAVE_HISTORY)
            continue;
        if (id == Chunks::CHECKSUM) {
            // The save counter differs; the model signature behind it does not.
            EXPECT_EQ(first[i].payload.mid(4), second[i].payload.mid(4));
            continue;
        }
        // Without this flag the test would also pass if both files had lost their locks.
        sawLocks = sawLocks || id == Chunks::STUDY_LOCKS;
        EXPECT_EQ(first[i].payload, second[i].payload) << std::hex << id;
    }
    EXPECT_TRUE(sawLocks);
}
