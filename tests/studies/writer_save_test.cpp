/*
 * Tests a whole Study::Save: the target path, the exact bytes of the file, the state of the study
 * afterwards and what remains when saving fails. SetSaveFile comes first and fixes the path and
 * the progress object; Save writes to a neighbour with the suffix .save, which must be gone
 * afterwards whether or not it succeeded. A good save adds a history stamp, raises the scene's
 * checksum counter and clears the modified flag, and a failed one has to leave all three as they
 * were. Files are checked against bytes built by hand, through ListChunks, or by the external
 * walker.
 */
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilewriter.h"
#include "utils/progress.h"
#include "writer_support.h"

#include <gtest/gtest.h>

#include <cstring>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <iostream>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using Mivo::Studies::Study;
using Mivo::Studies::StudyFileWriter;
using namespace WriterTest;
namespace Chunks = Mivo::Studies::StudyFileChunks;

namespace {

// Keeps the maximum of each SetRange call, so a test can see both how often a range was set and
// how large it was.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximumValue) override
    {
        value = minimum;
        maximum = maximumValue;
        ranges.push_back(maximumValue);
    }
    void SetValue(int32_t v) override
    {
        // The unsigned comparison refuses negative values as well as those above the maximum: -1
        // becomes 4294967295. The second condition stops the value from moving backwards.
        if (static_cast<uint32_t>(v) <= static_cast<uint32_t>(maximum) && v >= value)
            value = v;
    }
    std::vector<int32_t> ranges;
};

QByteArray Md5(const QString& path)
{
    return QCryptographicHash::hash(TestUtil::ReadAll(path), QCryptographicHash::Md5);
}

// Builds the smallest scene with a real mesh: three vertices and one face over them. The new
// object is handed to the scene and not released here, while the returned pointer lets a test read
// the scene's counter.
std::shared_ptr<Mivo::Geometry::Geometry> AddTriangleScene(Study& study)
{
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
    auto* object = new Mivo::Geometry::GeometryObject(scene.get(), false);
    object->SetTypeCode(0x100);
    // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns one.
    EXPECT_TRUE(object->CreateVertices(3));
    EXPECT_TRUE(object->CreateFaces(1));
    object->GetFaces()[0].b = 1;
    object->GetFaces()[0].c = 2;
    scene->AppendGeometryObject(object);
    return scene;
}

// Takes the right to write into read-only folders away from this thread while it lives
// (the tests may run as root).
class WithoutDacOverride
{
public:
    // If reading the capabilities fails, the constructor leaves early with changed still false,
    // and the destructor then touches nothing.
    WithoutDacOverride()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        // Process id 0 means the calling thread.
        header.pid = 0;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        // Version 3 of the interface spreads the capability bits over two 32-bit blocks;
        // CAP_DAC_OVERRIDE lies in the first.
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        // Only the effective set loses the bit. The permitted set keeps it, and without that the
        // destructor could not raise it again.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        changed = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutDacOverride()
    {
        if (changed)
            syscall(SYS_capset, &header, saved);
    }

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

TEST(WriterSaveTest, SetSaveFileGivesTheModelFileExtension)
{
    // A foreign extension is replaced, a missing one is added and the right one is kept. The dot
    // in the folder a.b must not be taken for the start of an extension, nor the first dot of
    // model.x.qel.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"/tmp/a/study.mvs", L"/tmp/a/study.qel"},
        {L"/tmp/a/model", L"/tmp/a/model.qel"},
        {L"/tmp/a.b/model.x.qel", L"/tmp/a.b/model.x.qel"},
    };
    for (const auto& c : cases) {
        Study study(false);
        study.SetSaveFile(c.first, nullptr, false);
        EXPECT_EQ(study.GetSavePath(), c.second);
    }
}

TEST(WriterSaveTest, EmptyStudySavesExactlyItsChunksAndThePythonWalkerAgrees)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Study study(false);
    // Ends up as the value 1 in the last chunk, 0x1890, of the expected bytes.
    study.zeroModel = 1;
    RecordingProgress progress;
    study.SetSaveFile(dir.filePath(QStringLiteral("empty.mvs")).toStdWString(), &progress, true);
    ASSERT_TRUE(study.Save());
    EXPECT_TRUE(study.IsSaved());
    EXPECT_FALSE(study.IsModified());
    EXPECT_EQ(study.fileName, study.GetSavePath());
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{1});
    EXPECT_EQ(progress.GetValue(), 1);

    const QString path = dir.filePath(QStringLiteral("empty.qel"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".save")));
    const QByteArray file = TestUtil::ReadAll(path);
    ASSERT_EQ(study.saveHistory.size(), 1u);
    // The stamp is taken from the study and used to build the expected bytes, since only its first
    // 18 characters are fixed by this test.
    const std::wstring stamp = study.saveHistory[0];
    EXPECT_EQ(QString::fromStdWString(stamp).left(18), QStringLiteral("VelundaZUNT | v1.0"));

    QByteArray expected;
    PutU32(expected, 0x06606551u);
    // The volume of a study without one: voxel size 1 mm, the unset ranges, the planning
    // parameters with empty lists, three empty patient texts, empty scan texts, no files.
    const auto putFloat = [&expected](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        PutU32(expected, bits);
    };
    PutU32(expected, 0x200);
    PutU32(expected, 12);
    for (int i = 0; i < 3; ++i)
        putFloat(1.0f);
    PutU32(expected, 0x210);
    PutU32(expected, 8);
    PutU32(expected, 0xFFFFFFFFu);
    PutU32(expected, 0xFFFFFFFFu);
    PutU32(expected, 0x1d00);
    // 248 bytes are 62 values of 4 bytes: 12 for the axis points, 4 for spacing and size, 6 single
    // settings and 40 zeros for the jaw blocks and further points.
    PutU32(expected, 248);
    for (int i = 0; i < 12; ++i)
        PutU32(expected, 0); // four axis points
    putFloat(1.0f);          // slice spacing
    PutU32(expected, 0);
    putFloat(0.0f);
    putFloat(20.0f); // slice size
    for (uint32_t value : {0u, 0u, 1u, 1u, 0u, 0u})
        PutU32(expected, value); // current slice, rotation, columns, rows, implant, mode
    for (int i = 0; i < 2 * 8 + 24; ++i)
        PutU32(expected, 0); // two empty jaw blocks, eight further points
    for (uint32_t id : {0x203u, 0x204u, 0x205u}) {
        PutU32(expected, id);
        PutU32(expected, 0);
    }
    PutU32(expected, 0x209);
    PutU32(expected, 12);
    for (int i = 0; i < 3; ++i)
        PutU32(expected, 0);
    PutU32(expected, 0x1c10);
    PutU32(expected, 4);
    PutU32(expected, 0);
    PutU32(expected, 0x202);
    PutU32(expected, 4);
    PutU32(expected, 0);
    PutU32(expected, 0x2700);
    // One count of stamps, one text length and 4 bytes for each character.
    PutU32(expected, 4 + 4 + 4 * uint32_t(stamp.size()));
    PutU32(expected, 1);
    PutU32(expected, uint32_t(stamp.size()));
    for (wchar_t c : stamp)
        PutU32(expected, uint32_t(c));
    // The empty patient record: twelve empty texts, a null birth date, no photo, the
    // treatment period of a new record, not completed.
    PutU32(expected, 0x1882);
    // 92 bytes are 23 values: 12 text lengths, 3 for the birth date, 1 for the photo, 6 for the
    // two dates and 1 for the completed flag.
    PutU32(expected, 92);
    for (int i = 0; i < 12 + 3 + 1; ++i)
        PutU32(expected, 0);
    const QDate today = QDate::currentDate();
    for (const QDate& d : {today, today.addYears(2)}) {
        PutU32(expected, uint32_t(d.day()));
        PutU32(expected, uint32_t(d.month()));
        PutU32(expected, uint32_t(d.year()));
    }
    PutU32(expected, 0);
    PutU32(expected, 0x1890);
    PutU32(expected, 4);
    PutU32(expected, 1);
    // Compared as hex so that a mismatch prints readable text.
    EXPECT_EQ(file.toHex(), expected.toHex());

    const WalkResult walk = Walk(path);
    ASSERT_EQ(walk.exitCode, 0) << walk.errors.toStdString();
    // The expected bytes hold twelve chunks, so the walker prints one line more than there are
    // chunks.
    EXPECT_EQ(walk.output.split('\n', Qt::SkipEmptyParts).size(), 13);
}

TEST(WriterSaveTest, TwoSavesStoreTwoStampsAndConsecutiveChecksumCounters)
{
    QTemporaryDir dir;
    Study study(false);
    AddTriangleScene(study);
    study.SetSaveFile(dir.filePath(QStringLiteral("twice.qel")).toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());
    const QByteArray first = TestUtil::ReadAll(dir.filePath(QStringLiteral("twice.qel")));
    ASSERT_TRUE(study.Save());
    const QByteArray second = TestUtil::ReadAll(dir.filePath(QStringLiteral("twice.qel")));

    // Returns a value no counter here is expected to have when the chunk is missing, so its
    // absence cannot pass for a count; the stamp lambda uses 0 in the same way.
    auto counter = [](const QByteArray& file) {
        for (const Chunk& c : ListChunks(file))
            if (c.id == Chunks::CHECKSUM)
                return U32At(c.payload, 0);
        return 0xffffffffu;
    };
    auto stamps = [](const QByteArray& file) {
        for (const Chunk& c : ListChunks(file))
            if (c.id == Chunks::SAVE_HISTORY)
                return U32At(c.payload, 0);
        return 0u;
    };
    EXPECT_EQ(counter(first), 1u);
    EXPECT_EQ(counter(second), 2u);
    EXPECT_EQ(stamps(first), 1u);
    // The history grows in the study and is written out whole, so the second file holds both
    // stamps.
    EXPECT_EQ(stamps(second), 2u);
    EXPECT_EQ(study.saveHistory.size(), 2u);
}

TEST(WriterSaveTest, FailedSaveLeavesTheOldTargetAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.qel"));
    Study study(false);
    auto scene = AddTriangleScene(study);
    study.SetSaveFile(target.toStdWString(), nullptr, false);
    // This good save supplies the file, counter and history that each failed save is compared
    // with.
    ASSERT_TRUE(study.Save());
    const QByteArray before = Md5(target);
    const uint32_t counterBefore = scene->modificationCounter;
    const size_t historyBefore = study.saveHistory.size();

    struct Failure
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    const QString folder = dir.path();
    const std::vector<Failure> failures = {
        // The disc fills up in the middle of the scene block.
        {"write failure", [] { StudyFileWriter::SetWriteLimitForTesting(200); },
         [] { StudyFileWriter::SetWriteLimitForTesting(-1); }},
        // The folder cannot take the temporary file.
        {"read-only folder", [folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner); },
         [folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }},
    };
    for (const Failure& failure : failures) {
        // The successful save cleared the flag, so it is set again to show that a failing save
        // does not clear it.
        study.SetModified();
        {
            // The guard lives in an inner scope, so the capability is back before the results are
            // checked. The arranged state is undone in there too, before the next case and the
            // removal of the folder.
            WithoutDacOverride guard;
            failure.arrange();
            // Root with the capability kept writes anyway: then the case says nothing.
            QFile probe(dir.filePath(QStringLiteral("probe")));
            // Tries the folder for real instead of asking for the user id. The probe is deleted at
            // once, so it plays no part in the save.
            const bool folderWritable = probe.open(QIODevice::WriteOnly);
            probe.remove();
            if (std::string(failure.name) == "read-only folder" && folderWritable) {
                // The continue below skips the normal undo, so the permissions are restored here.
                failure.undo();
                std::cerr << "read-only folder case not run: this user writes into read-only folders\n";
                continue;
            }
            EXPECT_FALSE(study.Save()) << failure.name;
            failure.undo();
        }
        EXPECT_FALSE(study.IsSaved()) << failure.name;
        EXPECT_TRUE(study.IsModified()) << failure.name;
        EXPECT_EQ(Md5(target), before) << failure.name;
        EXPECT_FALSE(QFile::exists(target + QStringLiteral(".save"))) << failure.name;
        // The stamp and the counter increase of the failed attempt must be taken back; otherwise
        // the next good save would skip a number and list a save that never happened.
        EXPECT_EQ(study.saveHistory.size(), historyBefore) << failure.name;
        EXPECT_EQ(scene->modificationCounter, counterBefore) << failure.name;
    }
}

TEST(WriterSaveTest, EmptySavePathFailsWithoutTouchingFiles)
{
    Study study(false);
    RecordingProgress progress;
    // Attached through the field because SetSaveFile, which normally passes it in, would also set
    // a path.
    study.progress = &progress;
    EXPECT_FALSE(study.Save());
    EXPECT_FALSE(study.IsSaved());
    // Progress has to reach its end on failure too, even when saving stops before any file is
    // opened.
    EXPECT_EQ(progress.GetValue(), progress.GetMaximum());
    EXPECT_TRUE(study.saveHistory.empty());
}

} // namespace
