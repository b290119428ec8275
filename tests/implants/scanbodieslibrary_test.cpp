/*
 * Exercises the scan body library through its imports, its archive on disk and its XML output. The
 * tests write exchange files into a temporary directory, either as bare XML or as an archive with
 * a list entry and meshes, import them and compare the resulting list with the expected entries.
 * Libraries opened by the fixture share one data directory, so one opened after another was closed
 * must find what that one left there. Mesh bytes and compression are cross-checked by a separate
 * Python reader, so python3 must be on the path.
 */
#include "implants/scanbodieslibrary.h"
#include "utils/archivefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/testutil.h"

#include <memory>
#include <vector>

using Mivo::Implants::ScanBodiesLibrary;
using Mivo::Implants::ScanBody;
using Mivo::Utils::ArchiveFile;

namespace {

// Serves both as the library's second constructor argument and as the prefix of the list entry in
// Container(). The file names expected in the data directory start with the same text, so a change
// here means changing those literals too.
const std::wstring kArchiveKey = L"VelundaZUNT";

QString Sha256Hex(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

const uint8_t* Bytes(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}

QByteArray PythonOutput(const QStringList& arguments)
{
    QProcess python;
    python.start("python3", arguments);
    // waitForFinished is false when python3 cannot start or runs past 120 seconds; the other two
    // checks catch a crash and a non-zero exit. The failure is recorded without leaving the test,
    // and callers go on with empty output.
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        ADD_FAILURE() << "python3 " << arguments.join(' ').toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return QByteArray();
    }
    return python.readAllStandardOutput();
}

QJsonArray ArchiveListing(const QString& path)
{
    return QJsonDocument::fromJson(PythonOutput({TestUtil::DataPath("../utils/archive_reader.py"), path}))
        .array();
}

QString Body(const QString& supplier, const QString& name, const QString& file = QString(),
             const QString& description = QStringLiteral("d"))
{
    // Given several values, arg() fills the places in one pass, so a percent sign inside a value
    // is left alone. The values are not escaped for XML, and the description goes before the file
    // name, unlike in the parameter list.
    return QStringLiteral(
               "<ScanBody Supplier=\"%1\" Type=\"T\" Name=\"%2\" Description=\"%3\" FileName=\"%4\"/>")
        .arg(supplier, name, description, file);
}

QByteArray BodiesDocument(const QString& bodies, const QString& root = QStringLiteral("ScanBodies"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>%2</%1>\n")
        .arg(root, bodies)
        .toUtf8();
}

// Type and description are left out, so two scan bodies differing only in those look the same
// here. An empty file name leaves a closing slash, as in "Z/Z/".
QStringList Entries(const ScanBodiesLibrary& library)
{
    QStringList list;
    for (const ScanBody& s : library.GetScanBodies())
        list << QString::fromStdWString(s.Supplier + L"/" + s.Name + L"/" + s.FileName);
    return list;
}

class ScanBodiesLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        data = tmp.path() + "/data/";
        QDir().mkpath(data);
    }
    QString Path(const QString& name) const { return tmp.path() + "/" + name; }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }
    QString ArchivePath() const { return data + "VelundaZUNTScanBodies.sb"; }
    // Each call makes a new library on the same data directory, which is how the tests check what
    // reached the disk.
    std::unique_ptr<ScanBodiesLibrary> Open()
    {
        return std::make_unique<ScanBodiesLibrary>(data.toStdWString(), kArchiveKey);
    }
    std::wstring Xml(const QString& name, const QByteArray& text)
    {
        EXPECT_TRUE(TestUtil::WriteAll(Path(name), text));
        return WPath(name);
    }
    // Builds an archive with the list as first entry, under the prefixed name, and then the meshes
    // under the names given. Expectations are used because a fatal assertion cannot return a
    // value.
    std::wstring Container(const QString& name, const QByteArray& xml,
                           const std::vector<std::pair<std::wstring, QByteArray>>& meshes = {})
    {
        ArchiveFile out;
        EXPECT_TRUE(out.OpenForWrite(WPath(name), false));
        EXPECT_TRUE(out.AddFile(kArchiveKey + L"ScanBodies.xml", Bytes(xml), uint32_t(xml.size()), false));
        for (const auto& mesh : meshes)
            EXPECT_TRUE(out.AddFile(mesh.first, Bytes(mesh.second), uint32_t(mesh.second.size()), true));
        EXPECT_TRUE(out.Close());
        return WPath(name);
    }
    QTemporaryDir tmp;
    QString data;
};

} // namespace

TEST_F(ScanBodiesLibraryTest, ImportModesCountExactly)
{
    const QString a = Body("S", "A", "a.bin"), b = Body("S", "B", "b.bin");
    struct Case
    {
        const char* what;
        QByteArray library;
        QByteArray file;
        // 0 replaces the whole list, 1 skips a scan body equal to one already there, and 2 removes
        // the equal one and appends the new one.
        int mode;
        bool ok;
        uint32_t imported, skipped, overwritten;
        QStringList after;
    };
    // In the second case the library holds B. The first A is added, the second equals it and takes
    // its place, so two are imported, one is overwritten, and B and the A with a2.bin remain.
    // Refused files must leave the list as it was, even in mode 0.
    const Case cases[] = {
        {"mode 0 takes equal scan bodies twice",
         BodiesDocument(b),
         BodiesDocument(a + a),
         0,
         true,
         2,
         0,
         0,
         {"S/A/a.bin", "S/A/a.bin"}},
        {"mode 2 lets the second replace the first",
         BodiesDocument(b),
         BodiesDocument(a + Body("S", "A", "a2.bin")),
         2,
         true,
         2,
         0,
         1,
         {"S/B/b.bin", "S/A/a2.bin"}},
        {"mode 1 skips the second of two equal ones",
         BodiesDocument(""),
         BodiesDocument(a + a),
         1,
         true,
         1,
         1,
         0,
         {"S/A/a.bin"}},
        {"differing only in FileName is equal: mode 1 skips",
         BodiesDocument(a),
         BodiesDocument(Body("S", "A", "x.bin")),
         1,
         true,
         0,
         1,
         0,
         {"S/A/a.bin"}},
        {"differing only in FileName is equal: mode 2 replaces",
         BodiesDocument(a + b),
         BodiesDocument(Body("S", "A", "x.bin")),
         2,
         true,
         1,
         0,
         1,
         {"S/B/b.bin", "S/A/x.bin"}},
        {"the description is part of the identity",
         BodiesDocument(a),
         BodiesDocument(Body("S", "A", "a.bin", "D")),
         1,
         true,
         1,
         0,
         0,
         {"S/A/a.bin", "S/A/a.bin"}},
        {"new ones stand at the end in document order",
         BodiesDocument(a),
         BodiesDocument(Body("Z", "Z") + b),
         1,
         true,
         2,
         0,
         0,
         {"S/A/a.bin", "Z/Z/", "S/B/b.bin"}},
        {"an implants document is refused",
         BodiesDocument(a),
         BodiesDocument("<Implant Name=\"x\"/>", "Implants"),
         0,
         false,
         0,
         0,
         0,
         {"S/A/a.bin"}},
        {"an external entity is refused",
         BodiesDocument(a),
         "<?xml version=\"1.0\"?><!DOCTYPE ScanBodies [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<ScanBodies><ScanBody Supplier=\"&x;\"/></ScanBodies>",
         0,
         false,
         0,
         0,
         0,
         {"S/A/a.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        auto library = Open();
        // One library serves both passes: importing the base file in mode 0 puts the list back to
        // its start.
        for (bool container : {false, true}) {
            SCOPED_TRACE(container ? "container" : "plain XML");
            ASSERT_TRUE(library->ImportLibrary(Xml("base.xml", c.library), 0, false));
            // Both forms use the name in.sbl, so the library has to tell them apart by content,
            // not by extension.
            const std::wstring file = container ? Container("in.sbl", c.file) : Xml("in.sbl", c.file);
            EXPECT_EQ(library->ImportLibrary(file, c.mode, true), c.ok);
            if (c.ok) {
                EXPECT_EQ(library->ImportedCount, c.imported);
                EXPECT_EQ(library->SkippedCount, c.skipped);
                EXPECT_EQ(library->OverwrittenCount, c.overwritten);
            }
            EXPECT_EQ(Entries(*library), c.after);
        }
        // Closes the library before another is opened, so the comparison after it reads the list
        // from disk.
        library.reset();
        EXPECT_EQ(Entries(*Open()), c.after);
    }
}

TEST_F(ScanBodiesLibraryTest, MeshesComeOnlyWithContainers)
{
    PythonOutput({TestUtil::DataPath("../../scripts/make-implant-library"), "--implants", Path("unused.il"),
                  "--scan-bodies", Path("two.sbl")});
    {
        // The inner block ends this library's life before the archive is listed below.
        auto library = Open();
        ASSERT_TRUE(library->ImportLibrary(WPath("two.sbl"), 1, true));
        ASSERT_EQ(library->GetScanBodiesCount(), 2u);
        // The meshes read back as the independent reader sees them in the exchange file.
        QMap<QString, QString> expected;
        for (const QJsonValue& e : ArchiveListing(Path("two.sbl")))
            expected[e.toObject()["name"].toString()] = e.toObject()["sha256"].toString();
        for (const ScanBody& body : library->GetScanBodies()) {
            uint32_t size = 0;
            // The buffer is the caller's to give back through ReleaseFileBuffer; a mesh the
            // library does not hold gives null.
            uint8_t* bytes = library->GetScanBodyFile(body.FileName, size);
            ASSERT_NE(bytes, nullptr);
            EXPECT_EQ(Sha256Hex(QByteArray(reinterpret_cast<const char*>(bytes), int(size))),
                      expected.value(QString::fromStdWString(body.FileName)));
            ArchiveFile::ReleaseFileBuffer(bytes);
        }
        // A plain XML exchange file names a mesh it cannot bring.
        ASSERT_TRUE(library->ImportLibrary(Xml("plain.sbl", BodiesDocument(Body("P", "Plain", "plain.bin"))),
                                           1, true));
        uint32_t size = 0;
        EXPECT_EQ(library->GetScanBodyFile(L"plain.bin", size), nullptr);

        // Another supplier's different mesh under a name already taken keeps both meshes.
        const QByteArray other = QByteArray("other mesh ").repeated(30);
        // A copy, since the import below changes the list that holds the string.
        const std::wstring taken = library->GetScanBody(0).FileName;
        ASSERT_TRUE(library->ImportLibrary(
            Container("clash.sbl", BodiesDocument(Body("Q", "Clash", QString::fromStdWString(taken))),
                      {{taken, other}}),
            1, false));
        const ScanBody& clash = library->GetScanBody(library->GetScanBodiesCount() - 1);
        EXPECT_NE(clash.FileName, taken);
        uint8_t* bytes = library->GetScanBodyFile(clash.FileName, size);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes), int(size)), other);
        ArchiveFile::ReleaseFileBuffer(bytes);
        bytes = library->GetScanBodyFile(taken, size);
        ASSERT_NE(bytes, nullptr);
        // Entry 0 of the exchange file is the list, so entry 1 is the mesh of the first scan body.
        EXPECT_EQ(Sha256Hex(QByteArray(reinterpret_cast<const char*>(bytes), int(size))),
                  ArchiveListing(Path("two.sbl"))[1].toObject()["sha256"].toString());
        ArchiveFile::ReleaseFileBuffer(bytes);
    }
    // The archive holds the list uncompressed and the meshes compressed.
    const QJsonArray listing = ArchiveListing(ArchivePath());
    // The list, the two generated meshes and the renamed one; the plain import added none.
    ASSERT_GE(listing.size(), 4);
    for (const QJsonValue& e : listing)
        EXPECT_EQ(e.toObject()["compressed"].toBool(),
                  e.toObject()["name"].toString() != "VelundaZUNTScanBodies.xml");
    EXPECT_EQ(Open()->GetScanBodiesCount(), 4u);
}

TEST_F(ScanBodiesLibraryTest, FirstUsePacksOlderXmlAndSetsDamagedArchivesAside)
{
    const QByteArray old = BodiesDocument(Body("S", "A") + Body("S", "B"));
    ASSERT_TRUE(TestUtil::WriteAll(data + "VelundaZUNTScanBodies.xml", old));
    EXPECT_EQ(Open()->GetScanBodiesCount(), 2u);
    EXPECT_FALSE(QFileInfo::exists(data + "VelundaZUNTScanBodies.xml"));
    // The pattern needs an underscore after the base name, so it finds the moved file and would
    // not match the original name.
    const QStringList moved = QDir(data).entryList({"VelundaZUNTScanBodies*_*.xml"}, QDir::Files);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(TestUtil::ReadAll(data + moved[0]), old);
    // The explicit length keeps the zero byte in the comparison; without it the array would end
    // after EIL.
    EXPECT_TRUE(TestUtil::ReadAll(ArchivePath()).startsWith(QByteArray("EIL\0", 4)));

    // Cut short, the archive is set aside with its bytes and the library starts empty.
    QByteArray bytes = TestUtil::ReadAll(ArchivePath());
    bytes.chop(7);
    ASSERT_TRUE(TestUtil::WriteAll(ArchivePath(), bytes));
    auto library = Open();
    EXPECT_EQ(library->GetScanBodiesCount(), 0u);
    const QStringList aside = QDir(data).entryList({"VelundaZUNTScanBodies*_*.sb"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The base name is followed by four digits and then five groups, each an underscore with one
    // or two digits.
    EXPECT_TRUE(
        QRegularExpression("^VelundaZUNTScanBodies\\d{4}(_\\d{1,2}){5}\\.sb$").match(aside[0]).hasMatch());
    EXPECT_EQ(Sha256Hex(TestUtil::ReadAll(data + aside[0])), Sha256Hex(bytes));
    EXPECT_TRUE(ArchiveFile::IsArchiveFile(ArchivePath().toStdWString()));

    // WriteXml takes only set bits below the selection's size.
    ASSERT_TRUE(
        library->ImportLibrary(Xml("in.xml", BodiesDocument(Body("S", "A") + Body("S", "B"))), 0, false));
    QByteArray none, second;
    // An empty selection writes no scan body but still a whole document; {false, true} picks the
    // second one only.
    library->WriteXml(none, {});
    library->WriteXml(second, {false, true});
    EXPECT_FALSE(none.contains("<ScanBody "));
    EXPECT_TRUE(none.contains("<!DOCTYPE ScanBodies>"));
    EXPECT_TRUE(second.contains("Name=\"B\""));
    EXPECT_FALSE(second.contains("Name=\"A\""));
}
