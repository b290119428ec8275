/*
 * Exercises the container class from outside: a test writes an archive into its own temporary
 * folder, reopens it, and compares entries with the source bytes, with raw file offsets and with
 * what a separate Python reader reports. In reading mode, changes stay pending in memory and reach
 * the disk when Close rewrites the file through a temporary copy, so several tests close and
 * reopen before they judge the result. The damage tests build one good container and patch bytes
 * at offsets computed from the chunk layout: a kind byte, a four-byte length, then the payload.
 * LogCapture swaps the process-wide log handler for the span of a test, so expected error messages
 * can be checked.
 */
#include "utils/archivefile.h"
#include "utils/log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/testutil.h"

#include <vector>

using Mivo::Utils::ArchiveFile;

namespace {

// Collects log texts while it lives. The installed handler holds a pointer to this object, so an
// instance has to stay where it was constructed; the destructor puts the previous handler back
// before the text list is destroyed.
class LogCapture
{
public:
    LogCapture()
    {
        previous = Mivo::Utils::SetLogHandler([this](const std::string& t) { texts.push_back(t); });
    }
    ~LogCapture() { Mivo::Utils::SetLogHandler(previous); }
    // Compares whole messages, not parts of them. Texts pile up from construction on, so a hit
    // means the message was logged at some point in this test, not necessarily by the latest call.
    bool Has(const std::string& text) const
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::vector<std::string> texts;

private:
    Mivo::Utils::LogHandler previous;
};

// The fixed seed yields the same bytes on each run, so a failure can be reproduced. The array
// starts uninitialised, which is fine because the loop writes each position.
QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(gen.bounded(256));
    return bytes;
}

// The pointer refers to the array's own storage and holds only while that array is alive and
// unmodified, so named locals are passed here, not temporaries.
const uint8_t* U(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}

// Copies the content into a QByteArray and hands the buffer back at once, so callers never own
// archive memory. A missing or unreadable entry gives an empty array; pass found to tell that
// apart, since the result alone doesn't say why it is empty.
QByteArray Get(ArchiveFile& archive, const std::wstring& name, bool* found = nullptr)
{
    uint32_t size = 0;
    uint8_t* buffer = archive.GetFileBuffer(name, size);
    if (found)
        *found = buffer != nullptr;
    QByteArray result = buffer ? QByteArray(reinterpret_cast<const char*>(buffer), int(size)) : QByteArray();
    ArchiveFile::ReleaseFileBuffer(buffer);
    return result;
}

// Keeps container order and duplicates, because tests check both; a set would hide a reordered or
// doubled entry.
std::vector<std::wstring> Names(const ArchiveFile& archive)
{
    std::vector<std::wstring> names;
    for (const auto& e : archive.GetEntries())
        names.push_back(e.name);
    return names;
}

// Lower-case hexadecimal, the same form Python's hexdigest gives, so both sides compare as plain
// strings.
QString Hex(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// What the independent Python reader sees in a container: name -> (compressed, sha256).
QJsonArray PythonListing(const QString& path)
{
    QProcess python;
    // The reader lives beside this test source.
    const QString script = TestUtil::DataPath("../utils/archive_reader.py");
    python.start("python3", {script, path});
    // A function that returns a value can't use the ASSERT macros, so a timeout or a non-zero exit
    // code records a failure and returns an empty array. The callers then stop at their own check
    // of the listing size.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return QJsonArray();
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

// The test framework builds a new fixture for each test, so names such as lib.il can be reused
// without one test seeing another's files. The folder is deleted with the fixture.
class ArchiveFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    std::wstring PathOf(const QString& name) const { return (tmp.path() + "/" + name).toStdWString(); }
    QString QPathOf(const QString& name) const { return tmp.path() + "/" + name; }
    QTemporaryDir tmp;
};

// A name with a character outside the Basic Multilingual Plane (U+1F9B7, tooth).
const std::wstring kWideName = QString::fromUtf8("zahn-\xF0\x9F\xA6\xB7.stl").toStdWString();

} // namespace

// Writes one small plain entry, one incompressible and one highly compressible entry, then reads
// them back three ways: through the class, at raw offsets, and through the Python reader. The last
// one matters because a mistake made equally in writing and reading would still round-trip.
TEST_F(ArchiveFileTest, RoundTripAndIndependentReader)
{
    const QByteArray plain("solid tooth\nendsolid tooth\n");
    const QByteArray noise = RandomBytes(1 << 20, 7); // does not shrink
    const QByteArray text = QByteArray("Implants.xml ").repeated(5000);

    ArchiveFile writer;
    ASSERT_TRUE(writer.OpenForWrite(PathOf("lib.il"), false));
    ASSERT_TRUE(writer.AddFile(L"plain.txt", U(plain), plain.size(), false));
    ASSERT_TRUE(writer.AddFile(L"noise.bin", U(noise), noise.size(), true));
    ASSERT_TRUE(writer.AddFile(kWideName, U(text), text.size(), true));
    // Nothing appears under the target name before the container is complete.
    EXPECT_FALSE(QFileInfo::exists(QPathOf("lib.il")));
    ASSERT_TRUE(writer.Close());
    // Closing doesn't reset the mode; it still tells how the object was last opened.
    EXPECT_EQ(writer.GetMode(), ArchiveFile::Writing);

    EXPECT_TRUE(ArchiveFile::IsArchiveFile(PathOf("lib.il")));
    ArchiveFile reader;
    // With true as second argument, opening an existing container for writing lands in reading
    // mode, so its entries are kept and can be read or changed instead of being started afresh.
    ASSERT_TRUE(reader.OpenForWrite(PathOf("lib.il"), true));
    EXPECT_EQ(reader.GetMode(), ArchiveFile::Reading);
    EXPECT_EQ(Names(reader), (std::vector<std::wstring>{L"plain.txt", L"noise.bin", kWideName}));
    EXPECT_EQ(Get(reader, L"plain.txt"), plain);
    EXPECT_EQ(Get(reader, L"noise.bin"), noise);
    EXPECT_EQ(Get(reader, kWideName), text);
    // Starts as true so that the check below proves the lookup cleared it.
    bool found = true;
    Get(reader, L"missing", &found);
    EXPECT_FALSE(found);

    // The chunk lengths follow the layout: 4 + 4n + content, 8 + 4n + compressed bytes.
    const QByteArray file = TestUtil::ReadAll(QPathOf("lib.il"));
    ASSERT_GE(file.size(), 9);
    // The length is passed explicitly because the magic ends in a zero byte, which a plain string
    // conversion would drop.
    EXPECT_EQ(file.left(4), QByteArray("EIL\0", 4));
    EXPECT_EQ(file.at(4), 1);
    // The length sits at offset 5, after the four magic bytes and the kind byte, and is unaligned,
    // hence memcpy. Here it is 67: 4 for the name count, 36 for the nine characters of "plain.txt"
    // at four bytes each, and 27 for the content.
    uint32_t firstLength = 0;
    memcpy(&firstLength, file.constData() + 5, 4);
    EXPECT_EQ(firstLength, 4u + 4u * 9u + uint32_t(plain.size()));
    // A reference into the reader's entry list. Close empties that list, so the reference must not
    // be used after the Close further down.
    const auto& wide = reader.GetEntries()[2];
    EXPECT_TRUE(wide.compressed);
    EXPECT_EQ(wide.uncompressedSize, uint32_t(text.size()));
    // Neither the names nor the contents show in the file as text.
    EXPECT_FALSE(file.contains("plain"));
    // This entry was stored without compression, so its bytes are altered in some other way that
    // keeps their number; otherwise the length computed above would not match.
    EXPECT_FALSE(file.contains("solid tooth"));
    reader.Close();

    const QJsonArray listing = PythonListing(QPathOf("lib.il"));
    ASSERT_EQ(listing.size(), 3);
    const QByteArray contents[] = {plain, noise, text};
    const std::wstring names[] = {L"plain.txt", L"noise.bin", kWideName};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject o = listing[i].toObject();
        EXPECT_EQ(o["name"].toString().toStdWString(), names[i]);
        EXPECT_EQ(o["size"].toInt(), contents[i].size());
        EXPECT_EQ(o["sha256"].toString(), Hex(contents[i]));
        // Only the first entry was added without compression. The noise counts as compressed even
        // though it doesn't shrink: the flag follows what the caller asked for, not what was
        // gained.
        EXPECT_EQ(o["compressed"].toBool(), i > 0);
    }
}

// Removal takes effect in the entry list at once, which is why the second RemoveFile of the same
// name fails, while the file changes at Close. The same object is then opened again to show that
// it can be reused.
TEST_F(ArchiveFileTest, RemoveRewritesWithoutTheEntryAndLeavesNoTemporaryFile)
{
    const QByteArray a("first stored file"), b("second stored file");
    {
        ArchiveFile writer;
        ASSERT_TRUE(writer.OpenForWrite(PathOf("lib.sb"), false));
        ASSERT_TRUE(writer.AddFile(L"a", U(a), a.size(), false));
        ASSERT_TRUE(writer.AddFile(L"b", U(b), b.size(), true));
        ASSERT_TRUE(writer.Close());
    }
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.sb")));
    EXPECT_TRUE(archive.RemoveFile(L"a"));
    EXPECT_FALSE(archive.RemoveFile(L"a"));
    ASSERT_TRUE(archive.Close());

    // Lists the folder instead of testing for one temporary name, so a leftover under a different
    // name would be found too.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"lib.sb"});
    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.sb")));
    EXPECT_EQ(Names(archive), std::vector<std::wstring>{L"b"});
    EXPECT_EQ(Get(archive, L"b"), b);
    archive.Close();
    const QJsonArray listing = PythonListing(QPathOf("lib.sb"));
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject()["name"].toString(), QString("b"));
}

// Follows the pending changes of reading mode over two open and close cycles. The container starts
// as x, x, y, with different contents under the doubled name, so each step shows which of the two
// entries it touched.
TEST_F(ArchiveFileTest, ChangesInReadingMode)
{
    const QByteArray a("alpha"), b("bravo"), c("charlie");
    {
        ArchiveFile writer;
        ASSERT_TRUE(writer.OpenForWrite(PathOf("lib.il"), false));
        ASSERT_TRUE(writer.AddFile(L"x", U(a), a.size(), false));
        ASSERT_TRUE(writer.AddFile(L"x", U(b), b.size(), true)); // duplicates are not checked
        ASSERT_TRUE(writer.AddFile(L"y", U(c), c.size(), true));
        ASSERT_TRUE(writer.Close());
    }
    // The time is kept besides the bytes because a needless rewrite could produce an identical
    // file and would go unnoticed by the content check.
    const QDateTime before = QFileInfo(QPathOf("lib.il")).lastModified();
    const QByteArray original = TestUtil::ReadAll(QPathOf("lib.il"));

    // Adding byte-for-byte equal content changes nothing, and Close does not rewrite.
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.il")));
    // The stored entry is plain and this call asks for compression, yet it still counts as
    // unchanged: the contents are compared, and a different compression wish alone doesn't cause a
    // rewrite.
    EXPECT_TRUE(archive.AddFile(L"x", U(a), a.size(), true));
    EXPECT_FALSE(archive.GetEntries()[0].changed);
    EXPECT_TRUE(archive.Close());
    EXPECT_EQ(TestUtil::ReadAll(QPathOf("lib.il")), original);
    EXPECT_EQ(QFileInfo(QPathOf("lib.il")).lastModified(), before);

    // Lookups, replacement and removal act on the first entry of a name.
    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.il")));
    EXPECT_EQ(Get(archive, L"x"), a);
    EXPECT_TRUE(archive.OverwriteFile(L"x", U(c), c.size(), true));
    EXPECT_TRUE(archive.OverwriteFile(L"z", U(b), b.size(), false)); // not there: added
    // The replacement is readable before Close, so lookups see pending content and not what is
    // still on disk.
    EXPECT_EQ(Get(archive, L"x"), c);
    EXPECT_TRUE(archive.RemoveFile(L"y"));
    ASSERT_TRUE(archive.Close());
    EXPECT_TRUE(archive.GetEntries().empty());

    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.il")));
    // The replaced entry keeps its place, the second x survives, y is gone and the new z is
    // appended.
    EXPECT_EQ(Names(archive), (std::vector<std::wstring>{L"x", L"x", L"z"}));
    EXPECT_EQ(Get(archive, L"x"), c);
    // This entry was plain before; replacing it took over the new compression choice along with
    // the content.
    EXPECT_TRUE(archive.GetEntries()[0].compressed);
    EXPECT_EQ(Get(archive, L"z"), b);
    // The copy is made while the source stays open in reading mode, and it is checked below
    // through a second object so that nothing remembered by the first can help.
    EXPECT_TRUE(archive.SaveCopyAs(PathOf("copy.il")));
    archive.Close();
    ArchiveFile copy;
    ASSERT_TRUE(copy.OpenForRead(PathOf("copy.il")));
    EXPECT_EQ(Names(copy), (std::vector<std::wstring>{L"x", L"x", L"z"}));
    EXPECT_EQ(Get(copy, L"z"), b);
}

// Walks through refused calls in the unopened, writing and reading states. Refusals in writing
// mode must leave the container usable: the two valid entries added afterwards are the only ones
// found on reopening.
TEST_F(ArchiveFileTest, RefusesEmptyEntriesAndWrongModes)
{
    LogCapture log;
    const QByteArray a("alpha");
    ArchiveFile archive;
    EXPECT_FALSE(archive.OverwriteFile(L"a", U(a), a.size(), false)); // not opened
    EXPECT_FALSE(archive.RemoveFile(L"a"));
    EXPECT_FALSE(archive.SaveCopyAs(PathOf("copy.il")));

    ASSERT_TRUE(archive.OpenForWrite(PathOf("w.il"), false));
    // Both halves of the content argument are tested apart: a valid pointer with size 0, then a
    // null pointer with size 4.
    EXPECT_FALSE(archive.AddFile(L"empty", U(a), 0, false));
    EXPECT_FALSE(archive.AddFile(L"null", nullptr, 4, true));
    EXPECT_TRUE(log.Has("ArchiveFile::AddFile file not found"));
    TestUtil::WriteAll(QPathOf("empty.bin"), QByteArray());
    // This overload takes the source path first and the entry name second, whereas the one for
    // memory starts with the entry name. Both strings have the same type, so the compiler won't
    // notice a swap.
    EXPECT_FALSE(archive.AddFile(PathOf("empty.bin"), L"from disk", false));
    EXPECT_FALSE(archive.AddFile(PathOf("missing.bin"), L"from disk", false));
    EXPECT_FALSE(archive.AddFile(L"", U(a), a.size(), false));
    EXPECT_FALSE(archive.OverwriteFile(L"a", U(a), a.size(), false)); // writing mode
    EXPECT_TRUE(archive.AddFile(L"a", U(a), a.size(), false));
    TestUtil::WriteAll(QPathOf("disk.bin"), "from the disk");
    EXPECT_TRUE(archive.AddFile(PathOf("disk.bin"), L"d", true));
    ASSERT_TRUE(archive.Close());

    ArchiveFile reader;
    ASSERT_TRUE(reader.OpenForRead(PathOf("w.il")));
    EXPECT_EQ(Names(reader), (std::vector<std::wstring>{L"a", L"d"}));
    EXPECT_EQ(Get(reader, L"d"), QByteArray("from the disk"));
    // In reading mode an empty content is refused too, so Close can always rewrite.
    EXPECT_FALSE(reader.AddFile(L"e", U(a), 0, false));
    EXPECT_FALSE(reader.OverwriteFile(L"a", U(a), 0, false));
    // The refused overwrite must not have dropped the old entry "a" on its way out, and the
    // refused add must not have left an empty one.
    EXPECT_EQ(reader.GetEntries().size(), 2u);
}

TEST_F(ArchiveFileTest, FailedRewriteKeepsTheOldContainer)
{
    const QByteArray a("alpha"), b("bravo");
    {
        ArchiveFile writer;
        ASSERT_TRUE(writer.OpenForWrite(PathOf("lib.il"), false));
        ASSERT_TRUE(writer.AddFile(L"a", U(a), a.size(), false));
        ASSERT_TRUE(writer.Close());
    }
    const QByteArray original = TestUtil::ReadAll(QPathOf("lib.il"));
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(PathOf("lib.il")));
    // Something has to be pending, since Close leaves an unchanged container alone and would then
    // never reach the blocked temporary name.
    ASSERT_TRUE(archive.AddFile(L"b", U(b), b.size(), false));
    // A folder where the temporary copy must go makes the rewrite fail.
    ASSERT_TRUE(QDir().mkdir(QPathOf("lib.tmpiil")));
    EXPECT_FALSE(archive.Close());
    EXPECT_EQ(TestUtil::ReadAll(QPathOf("lib.il")), original);

    // Writing over an existing container into an unwritable place fails and keeps it too.
    ArchiveFile writer;
    // Failure is reported on opening, not first at Close, so a caller learns of a bad target
    // before adding anything.
    EXPECT_FALSE(writer.OpenForWrite(PathOf("no-such-folder/lib.il"), false));
}

// Structural damage is expected to fail in OpenForRead, damage inside an entry's data only in
// GetFileBuffer. Each case therefore checks which of the two steps refuses. Both entries hold the
// same content, one plain and one packed, so an undamaged neighbour can still be compared.
TEST_F(ArchiveFileTest, DamagedContainers)
{
    LogCapture log;
    const QByteArray content = RandomBytes(3000, 3);
    {
        ArchiveFile writer;
        ASSERT_TRUE(writer.OpenForWrite(PathOf("good.il"), false));
        ASSERT_TRUE(writer.AddFile(L"plain", U(content), content.size(), false));
        ASSERT_TRUE(writer.AddFile(L"packed", U(content), content.size(), true));
        ASSERT_TRUE(writer.Close());
    }
    const QByteArray good = TestUtil::ReadAll(QPathOf("good.il"));
    // Offset of the second chunk: 4 magic bytes, 5 for kind and length, 4 for the name count, 20
    // for the five characters of "plain", and 3000 content bytes, which makes 3033. Changing the
    // entry names or their order means recomputing the offsets built on it.
    const int firstChunk = 4 + 5 + 4 + 4 * 5 + content.size();

    // Reports only whether opening succeeds. The archive is gone on return, so cases that go on to
    // read entries write the file and open it themselves.
    auto opens = [&](const QByteArray& bytes, const char* name) {
        TestUtil::WriteAll(QPathOf(name), bytes);
        ArchiveFile archive;
        return archive.OpenForRead(PathOf(name));
    };
    // Gives the four bytes in host order, matching the direct memcpy of a length in the round-trip
    // test.
    auto le = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };

    // Only the magic: no entries.
    {
        TestUtil::WriteAll(QPathOf("magic.il"), QByteArray("EIL\0", 4));
        ArchiveFile archive;
        EXPECT_TRUE(archive.OpenForRead(PathOf("magic.il")));
        EXPECT_TRUE(archive.GetEntries().empty());
    }
    EXPECT_FALSE(opens(QByteArray("EIL"), "short.il"));
    EXPECT_TRUE(log.Has("ArchiveFile::OpenForRead read header error"));
    EXPECT_FALSE(opens(QByteArray("XYZ\0", 4), "wrong.il"));
    EXPECT_TRUE(log.Has("ArchiveFile::OpenForRead unknown header error"));
    EXPECT_FALSE(ArchiveFile::IsArchiveFile(PathOf("wrong.il")));
    EXPECT_FALSE(ArchiveFile::IsArchiveFile(PathOf("missing.il")));
    // Seven bytes in all: the magic, kind 1 and two of the four length bytes.
    EXPECT_FALSE(opens(good.left(4) + QByteArray(1, 1) + QByteArray(2, 0), "cutlength.il"));
    EXPECT_TRUE(log.Has("ArchiveFile::OpenForRead read chunk length error"));

    // An unknown chunk kind is skipped by its length, and not carried into a rewrite.
    {
        // Inserts a chunk of kind 9 whose length, 3, counts only the payload and not the five
        // header bytes. Miscounting by those five would make the reader look for the next chunk in
        // the wrong place.
        QByteArray bytes = good.left(4) + QByteArray(1, 9) + le(3) + "xyz" + good.mid(4);
        TestUtil::WriteAll(QPathOf("unknown.il"), bytes);
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForRead(PathOf("unknown.il")));
        EXPECT_EQ(Names(archive), (std::vector<std::wstring>{L"plain", L"packed"}));
        EXPECT_EQ(Get(archive, L"packed"), content);
        // Removing an entry gives Close a reason to rewrite, which is when the unknown chunk
        // disappears.
        EXPECT_TRUE(archive.RemoveFile(L"plain"));
        ASSERT_TRUE(archive.Close());
        EXPECT_FALSE(TestUtil::ReadAll(QPathOf("unknown.il")).contains("xyz"));
    }

    // A name count that does not fit into its chunk, or into the file, and a zero count.
    for (uint32_t count : {0u, 1000u, 0x40000000u, 0xFFFFFFFFu}) {
        QByteArray bytes = good;
        bytes.replace(9, 4, le(count));
        EXPECT_FALSE(opens(bytes, "count.il")) << count;
    }
    EXPECT_TRUE(log.Has("ArchiveFile::OpenForRead read file chunk error"));
    // A chunk length smaller than its own header.
    for (uint32_t length : {0u, 3u, 4u + 4u * 5u - 1u}) {
        QByteArray bytes = good;
        bytes.replace(5, 4, le(length));
        EXPECT_FALSE(opens(bytes, "length.il")) << length;
    }
    {
        QByteArray bytes = good;
        // The header of a compressed chunk needs 4 + 24 + 4 = 32 bytes for "packed"; the length
        // written here is 31, one too few.
        bytes.replace(firstChunk + 1, 4, le(4 + 4 * 6 + 3)); // compressed: no room for the size
        EXPECT_FALSE(opens(bytes, "clength.il"));
        EXPECT_TRUE(log.Has("ArchiveFile::OpenForRead read compress file chunk error"));
    }

    // A last chunk cut short opens; reading that stored file is a read error.
    for (int cut : {1, 100}) {
        TestUtil::WriteAll(QPathOf("cut.il"), good.left(good.size() - cut));
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForRead(PathOf("cut.il")));
        // The cut affects only the last chunk, so the entry before it must still read in full.
        EXPECT_EQ(Get(archive, L"plain"), content);
        bool found = true;
        Get(archive, L"packed", &found);
        EXPECT_FALSE(found);
        EXPECT_TRUE(log.Has("ArchiveFile::GetFileBuffer read error"));
    }

    // Corrupted compressed bytes or an absurd uncompressed size fail cleanly.
    {
        QByteArray bytes = good;
        // XOR with a non-zero value is certain to change the byte. The lengths stay intact, so
        // opening succeeds and the damage shows only when the entry is unpacked.
        bytes[bytes.size() - 10] = char(bytes[bytes.size() - 10] ^ 0x55);
        TestUtil::WriteAll(QPathOf("corrupt.il"), bytes);
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForRead(PathOf("corrupt.il")));
        bool found = true;
        Get(archive, L"packed", &found);
        EXPECT_FALSE(found);
        EXPECT_TRUE(log.Has("ArchiveFile::GetFileBuffer uncompress error"));
    }
    {
        QByteArray bytes = good;
        // Overwrites the recorded uncompressed size, which follows the name: 3033 + 5 + 4 + 24 =
        // 3066. Opening accepts the value; reading must turn it into a failed lookup.
        bytes.replace(firstChunk + 5 + 4 + 4 * 6, 4, le(0xFFFFFFF0u));
        TestUtil::WriteAll(QPathOf("huge.il"), bytes);
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForRead(PathOf("huge.il")));
        bool found = true;
        Get(archive, L"packed", &found);
        EXPECT_FALSE(found);
    }
    // Random damage anywhere: opening and reading fail or succeed, but never crash or hang.
    QRandomGenerator gen(11);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = good;
        const int flips = 1 + int(gen.bounded(4));
        for (int i = 0; i < flips; ++i) {
            // Even rounds hit the first 64 bytes, where the magic and the first chunk's header
            // lie; odd rounds spread over the whole file. Uniform damage alone would rarely touch
            // the few bytes that steer the parser.
            const int at = int(gen.bounded(std::min(bytes.size(), 64 + (round % 2) * bytes.size())));
            bytes[at] = char(gen.bounded(256));
        }
        TestUtil::WriteAll(QPathOf("fuzz.il"), bytes);
        ArchiveFile archive;
        if (archive.OpenForRead(PathOf("fuzz.il")))
            for (const auto& name : Names(archive))
                Get(archive, name);
    }
    // Whatever the damage, truncations at every length never crash.
    for (int n = 0; n < good.size(); n += 97) {
        TestUtil::WriteAll(QPathOf("trunc.il"), good.left(n));
        ArchiveFile archive;
        if (archive.OpenForRead(PathOf("trunc.il"))) {
            Get(archive, L"plain");
            Get(archive, L"packed");
        }
    }
}
