/*
 * Runs an implant library against a temporary folder and checks both the records in memory and the
 * files it leaves there. Small builders produce XML documents, which reach the library as plain
 * files or wrapped in a container; the results are read back through the library, through the
 * archive class, or through a Python script that shares no code with either. Because edits and the
 * closing of a library write to the same archive, many tests destroy one library object before
 * they list the archive or open the next. Each test gets its own folder, so no state passes
 * between them.
 */
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"
#include "utils/archivefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/testutil.h"

#include <memory>
#include <vector>

using Mivo::Implants::ImplantLayer;
using Mivo::Implants::ImplantSettings;
using Mivo::Implants::ImplantsLibrary;
using Mivo::Utils::ArchiveFile;

namespace {

// Besides being handed to the library, this text starts the archive's file name and the name of
// its XML entry. Several tests spell those names out in full, so a change here must be made there
// too.
const std::wstring kKey = L"VelundaZUNT";

// Lower-case hex, the form in which the listing's digests are compared. Comparing digests instead
// of contents also keeps a failure message short when the files are large.
QString Sha(const QByteArray& b)
{
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
}

// The pointer borrows the array's buffer, so the array must outlive the call it is passed to and
// stay unchanged meanwhile.
const uint8_t* U(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}

// The explicit size keeps zero bytes inside the data; without it the text would end at the first
// one.
QByteArray FromVector(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

// Runs a script from the source tree; its standard output, or a failure.
QByteArray RunPython(const QStringList& arguments)
{
    QProcess python;
    python.start("python3", arguments);
    // The wait also returns false when the interpreter cannot be started, so one condition covers
    // a missing program, a run over two minutes, a crash and a non-zero exit code.
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        // A fatal assertion cannot be used in a function that returns a value. The failure is
        // recorded and the caller goes on with empty output.
        ADD_FAILURE() << "python3 " << arguments.join(' ').toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return QByteArray();
    }
    return python.readAllStandardOutput();
}

QString Generator()
{
    return TestUtil::DataPath("../../scripts/make-implant-library");
}

// The independent reader's view of a container: one object per stored file.
QJsonArray Listing(const QString& path)
{
    // Output that is empty or no JSON yields an empty array, so callers check the size before they
    // index into it.
    return QJsonDocument::fromJson(RunPython({TestUtil::DataPath("../utils/archive_reader.py"), path}))
        .array();
}

// Empty fields keep their slashes: an implant with only the name B becomes "//B".
QString Identity(const ImplantSettings& s)
{
    return QString::fromStdWString(s.producer + L"/" + s.line + L"/" + s.name);
}

// Keeps the library's own order, so comparing two lists checks positions as well as contents.
QStringList Identities(const ImplantsLibrary& library)
{
    QStringList ids;
    for (uint32_t i = 0; i < library.GetImplantsCount(); ++i)
        ids << Identity(*library.GetImplantAt(i));
    return ids;
}

// One implant element with a body of one segment (height h, radius r) and an insert.
QString ImplantXml(const QString& producer, const QString& line, const QString& name, int color = 255,
                   const QString& bodyFile = QString(), double h = 10.0, double r = 2.0)
{
    // The name fills the first marker although it is the third parameter. The three-text call
    // fills its markers at once, then each single call takes the lowest marker left: colour, file,
    // height, radius, the last in two places. A percent sign followed by a digit in an earlier
    // text would be taken for a marker by the later calls, and nothing is escaped, so callers pass
    // plain names.
    return QStringLiteral(
               "<Implant Name=\"%1\" Producer=\"%2\" Line=\"%3\" Color=\"%4\">"
               "<Layer Type=\"0\" NumberOfSegments=\"1\" Offset=\"0\" FileName=\"%5\" TopSegmentAngle=\"0\">"
               "<RadiusVector><RadiusVectorItem Value=\"%7\"/><RadiusVectorItem Value=\"%7\"/></RadiusVector>"
               "<HeightVector><HeightVectorItem Value=\"%6\"/></HeightVector></Layer>"
               "<Layer Type=\"2\" NumberOfSegments=\"0\" Offset=\"0.5\"/></Implant>")
        .arg(name, producer, line)
        .arg(color)
        .arg(bodyFile)
        .arg(h)
        .arg(r);
}

// Both texts go in through one call, so percent signs inside the implants are not looked at again.
// The root name fills the opening and the closing tag alike.
QByteArray Document(const QString& implants, const QString& root = QStringLiteral("Implants"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>%2</%1>\n")
        .arg(root, implants)
        .toUtf8();
}

// Keeps the library's folder apart from the exchange files: the library lives in data, while Path
// places files one level up, where they cannot turn up in DataFiles.
class ImplantsLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that does not exist.
        ASSERT_TRUE(tmp.isValid());
        // The closing slash is needed, since file names are appended to this text directly.
        data = tmp.path() + "/data/";
        QDir().mkpath(data);
    }
    std::wstring Folder() const { return data.toStdWString(); }
    QString Path(const QString& name) const { return tmp.path() + "/" + name; }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }
    QString ArchivePath() const { return data + "VelundaZUNTImplants.il"; }
    // Opening has effects on disk: a folder without an archive gets one. A second call on the same
    // folder shows what the first library wrote.
    std::unique_ptr<ImplantsLibrary> Open() { return std::make_unique<ImplantsLibrary>(Folder(), kKey); }
    // Writes a plain XML exchange file and returns its path.
    std::wstring Xml(const QString& name, const QByteArray& text)
    {
        EXPECT_TRUE(TestUtil::WriteAll(Path(name), text));
        return WPath(name);
    }
    // Writes a container exchange file with the XML entry and the given meshes.
    std::wstring Container(const QString& name, const QByteArray& xml,
                           const std::vector<std::pair<std::wstring, QByteArray>>& meshes = {})
    {
        // A mesh reaches an implant by name: the first part of each pair has to equal the FileName
        // given in the XML. Close comes before the path is returned, so that the reader meets a
        // finished file.
        ArchiveFile out;
        EXPECT_TRUE(out.OpenForWrite(WPath(name), false));
        EXPECT_TRUE(out.AddFile(kKey + L"Implants.xml", U(xml), uint32_t(xml.size()), false));
        for (const auto& mesh : meshes)
            EXPECT_TRUE(out.AddFile(mesh.first, U(mesh.second), uint32_t(mesh.second.size()), true));
        EXPECT_TRUE(out.Close());
        return WPath(name);
    }
    QStringList DataFiles(const QString& pattern) const
    {
        // Returns bare file names in name order, without the folder; a directory that fits the
        // pattern is left out.
        return QDir(data).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // Deletes the folder when the fixture is destroyed. The libraries opened on it are locals of
    // the test bodies, so they are gone, and have done their last save, before that happens.
    QTemporaryDir tmp;
    QString data;
};

} // namespace

TEST_F(ImplantsLibraryTest, FirstUseWritesAContainerWithOneUncompressedXmlEntry)
{
    {
        // The inner block ends the library's life before the archive is examined, so the listing
        // shows the file as the closing save left it.
        auto library = Open();
        EXPECT_EQ(library->GetImplantsCount(), 0u);
        EXPECT_TRUE(QFileInfo::exists(ArchivePath()));
        EXPECT_EQ(library->GetArchivePath(), ArchivePath().toStdWString());
        EXPECT_EQ(library->GetXmlEntryName(), L"VelundaZUNTImplants.xml");
        // The groups of one or two digits allow numbers without a leading zero. The same stamp
        // marks files that are moved aside in the tests below.
        EXPECT_TRUE(QRegularExpression("^.*/data/VelundaZUNTImplants\\d{4}(_\\d{1,2}){5}\\.il$")
                        .match(QString::fromStdWString(library->GetBackupPath()))
                        .hasMatch());
    } // saved at exit
    // The length is given because the fourth byte is zero; taken as a plain C string the expected
    // start would be only three bytes long.
    EXPECT_TRUE(TestUtil::ReadAll(ArchivePath()).startsWith(QByteArray("EIL\0", 4)));
    const QJsonArray listing = Listing(ArchivePath());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject()["name"].toString(), "VelundaZUNTImplants.xml");
    EXPECT_FALSE(listing[0].toObject()["compressed"].toBool());
}

TEST_F(ImplantsLibraryTest, FirstUsePacksAnOlderPlainLibraryAndMovesItAside)
{
    const QByteArray old = Document(ImplantXml("P", "L", "A") + ImplantXml("P", "L", "B"));
    ASSERT_TRUE(TestUtil::WriteAll(data + "VelundaZUNTImplants.xml", old));
    // This library stays open to the end of the test, so no closing save can replace the packed
    // text before its digest is compared.
    auto library = Open();
    EXPECT_EQ(Identities(*library), (QStringList{"P/L/A", "P/L/B"}));
    EXPECT_FALSE(QFileInfo::exists(data + "VelundaZUNTImplants.xml"));
    const QStringList moved = DataFiles("VelundaZUNTImplants*.xml");
    ASSERT_EQ(moved.size(), 1);
    EXPECT_TRUE(
        QRegularExpression("^VelundaZUNTImplants\\d{4}(_\\d{1,2}){5}\\.xml$").match(moved[0]).hasMatch());
    EXPECT_EQ(TestUtil::ReadAll(data + moved[0]), old);
    // The archive holds the older text byte for byte until the first save.
    const QJsonArray listing = Listing(ArchivePath());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject()["sha256"].toString(), Sha(old));
}

TEST_F(ImplantsLibraryTest, AnUnreadableArchiveIsSetAsideAndTheLibraryStartsEmpty)
{
    RunPython({Generator(), "--implants", ArchivePath(), "--count", "12"});
    QByteArray bytes = TestUtil::ReadAll(ArchivePath());
    // Makes sure the generator delivered a real archive and that cutting 300 bytes still leaves
    // most of it in place.
    ASSERT_GT(bytes.size(), 1000);
    bytes.truncate(bytes.size() - 300);
    ASSERT_TRUE(TestUtil::WriteAll(ArchivePath(), bytes));
    {
        auto library = Open();
        EXPECT_EQ(library->GetImplantsCount(), 0u);
        // Adding a record forces the new archive to be written, which must not touch the damaged
        // one that was set aside.
        ASSERT_TRUE(library->AddImplant(ImplantSettings()));
    }
    // The pattern asks for an underscore, which the dated names have and the live archive's name
    // lacks.
    const QStringList aside = DataFiles("VelundaZUNTImplants*_*.il");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(Sha(TestUtil::ReadAll(data + aside[0])), Sha(bytes));
    EXPECT_EQ(Open()->GetImplantsCount(), 1u);

    // An archive whose list does not parse keeps a copy before anything is written over it.
    ArchiveFile broken;
    // This time the container itself is sound and only the XML inside is cut short, so the failure
    // arises one step later, in parsing.
    ASSERT_TRUE(broken.OpenForWrite(ArchivePath().toStdWString(), false));
    const QByteArray junk("<Implants><Implant");
    ASSERT_TRUE(broken.AddFile(kKey + L"Implants.xml", U(junk), uint32_t(junk.size()), false));
    ASSERT_TRUE(broken.Close());
    const QByteArray brokenBytes = TestUtil::ReadAll(ArchivePath());
    // The temporary library is destroyed at the end of this statement, so loading and closing have
    // both had their chance to overwrite the file.
    Open();
    bool kept = false;
    // The copy set aside earlier fits this pattern too, so the right one is found by its contents,
    // not by a count of files. The final star also admits names with something after the
    // extension.
    for (const QString& name : DataFiles("VelundaZUNTImplants*_*.il*"))
        kept = kept || TestUtil::ReadAll(data + name) == brokenBytes;
    EXPECT_TRUE(kept);
}

TEST_F(ImplantsLibraryTest, ImportModesCountExactly)
{
    // Colours of whole channels survive the float round trip exactly.
    const int red = 0xFF, green = 0xFF00, blue = 0xFF0000, cyan = 0xFFFF00;
    const QString a = ImplantXml("P", "L", "A", red), b = ImplantXml("P", "L", "B", green);
    struct Case
    {
        const char* what;
        QByteArray library; // plain document imported first in mode 0
        QByteArray file;
        // 0 replaces the whole library, 1 adds and keeps the present implant where one is equal, 2
        // adds and lets the imported one win. Equal means the same producer, line and name, with
        // case respected.
        int mode;
        // The refused cases with mode 0 still expect the old implant, so a file has to be read and
        // accepted before the library is emptied for it.
        bool ok;
        // Compared only after an accepted import; nothing is said about the counters after a
        // refusal.
        uint32_t imported, skipped, overwritten;
        QStringList after;
        int lastColor; // colour of the last implant, -1 unchecked
    };
    // In the second case mode 0 drops B, takes the red A, then lets the blue A replace it: two
    // imported, one overwritten, one left. With mode 2, [A, B] plus a new A gives [B, A], as the
    // old record is removed and the new one appended. In the last case, entity f would unfold to
    // 10 x 8 x 8 x 8 x 8 x 8 = 327680 characters.
    const Case cases[] = {
        {"mode 0 without an Implant child empties", Document(a + b), Document(""), 0, true, 0, 0, 0, {}, -1},
        {"two equal implants in mode 0 keep the later",
         Document(b),
         Document(a + ImplantXml("P", "L", "A", blue)),
         0,
         true,
         2,
         0,
         1,
         {"P/L/A"},
         blue},
        {"mode 1 skips an equal implant",
         Document(a + b),
         Document(ImplantXml("P", "L", "A", cyan)),
         1,
         true,
         0,
         1,
         0,
         {"P/L/A", "P/L/B"},
         green},
        {"mode 2 appends the replacement at the end",
         Document(a + b),
         Document(ImplantXml("P", "L", "A", cyan)),
         2,
         true,
         1,
         0,
         1,
         {"P/L/B", "P/L/A"},
         cyan},
        {"lines differing in case are two implants",
         Document(a),
         Document(ImplantXml("P", "l", "A")),
         1,
         true,
         1,
         0,
         0,
         {"P/L/A", "P/l/A"},
         -1},
        {"imports stand at the end in document order",
         Document(b),
         Document(ImplantXml("Q", "L", "Z") + a),
         1,
         true,
         2,
         0,
         0,
         {"P/L/B", "Q/L/Z", "P/L/A"},
         -1},
        {"a scan-bodies document is refused",
         Document(a),
         Document("<ScanBody Name=\"x\"/>", "ScanBodies"),
         0,
         false,
         0,
         0,
         0,
         {"P/L/A"},
         -1},
        {"text that is no XML is refused",
         Document(a),
         QByteArray("not xml at all"),
         0,
         false,
         0,
         0,
         0,
         {"P/L/A"},
         -1},
        {"an external entity is refused",
         Document(a),
         "<?xml version=\"1.0\"?><!DOCTYPE Implants [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<Implants><Implant Name=\"&x;\" Producer=\"P\" Line=\"L\"/></Implants>",
         0,
         false,
         0,
         0,
         0,
         {"P/L/A"},
         -1},
        {"an entity expansion bomb is refused",
         Document(a),
         "<?xml version=\"1.0\"?><!DOCTYPE Implants [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">"
         "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
         "<Implants><Implant Name=\"&f;\" Producer=\"P\" Line=\"L\"/></Implants>",
         2,
         false,
         0,
         0,
         0,
         {"P/L/A"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder keeps an earlier case's dated copies from satisfying the
        // check at the end of this one.
        QDir(data).removeRecursively();
        QDir().mkpath(data);
        {
            auto library = Open();
            ASSERT_TRUE(library->ImportLibrary(Xml("base.xml", c.library), 0, false));
            // The same document is imported as plain XML and then from a container, and both must
            // give equal counts and the same order.
            for (bool container : {false, true}) {
                SCOPED_TRACE(container ? "container" : "plain XML");
                // Every case starts from the same library.
                ASSERT_TRUE(library->ImportLibrary(Xml("base.xml", c.library), 0, false));
                const std::wstring file = container ? Container("in.il", c.file) : Xml("in.xml", c.file);
                EXPECT_EQ(library->ImportLibrary(file, c.mode, true), c.ok);
                if (c.ok) {
                    EXPECT_EQ(library->ImportedCount, c.imported);
                    EXPECT_EQ(library->SkippedCount, c.skipped);
                    EXPECT_EQ(library->OverwrittenCount, c.overwritten);
                }
                EXPECT_EQ(Identities(*library), c.after);
                // The test for a non-empty library also protects the index below: the count is
                // unsigned, and 0 - 1 would wrap to a huge number.
                if (c.lastColor >= 0 && library->GetImplantsCount() > 0) {
                    EXPECT_EQ(library->GetImplantAt(library->GetImplantsCount() - 1)->colour.PackColorRGB(),
                              uint32_t(c.lastColor));
                }
            }
        }
        // What the last import left was saved (or, after a refusal, the library as it was).
        EXPECT_EQ(Identities(*Open()), c.after);
        // Imports with backup leave a dated copy of the archive.
        EXPECT_FALSE(DataFiles("VelundaZUNTImplants*_*.il").isEmpty());
    }
}

TEST_F(ImplantsLibraryTest, MeshesTravelWithTheirImplantsAndNeverOverwriteEachOther)
{
    const QByteArray meshA = QByteArray("mesh of A ").repeated(50),
                     meshB = QByteArray("mesh of B ").repeated(70);
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(
        Container("a.il", Document(ImplantXml("P", "L", "A", 1, "body.bin")), {{L"body.bin", meshA}}), 1,
        true));
    // Another maker's implant whose mesh has the same entry name but other bytes.
    ASSERT_TRUE(library->ImportLibrary(
        Container("b.il", Document(ImplantXml("Q", "M", "B", 1, "body.bin")), {{L"body.bin", meshB}}), 1,
        true));
    ASSERT_EQ(library->GetImplantsCount(), 2u);
    // The library had to choose another entry name for the second mesh. The test does not fix
    // which one, only that it differs and that the record carries it.
    const std::wstring nameB = library->GetImplantAt(1)->GetLayer(0)->fileName;
    EXPECT_NE(nameB, L"body.bin");
    EXPECT_EQ(FromVector(library->GetImplant(0)->GetLayer(0)->GetFileData()), meshA);
    EXPECT_EQ(FromVector(library->GetImplant(1)->GetLayer(0)->GetFileData()), meshB);

    // Mode 1 skipping an equal implant copies none of its meshes.
    ASSERT_TRUE(library->ImportLibrary(
        Container("c.il", Document(ImplantXml("P", "L", "A", 1, "other.bin")), {{L"other.bin", meshB}}), 1,
        false));
    EXPECT_EQ(library->SkippedCount, 1u);
    // Closes the library so that the listing sees its final archive.
    library.reset();

    QMap<QString, QString> stored;
    for (const QJsonValue& entry : Listing(ArchivePath()))
        stored[entry.toObject()["name"].toString()] = entry.toObject()["sha256"].toString();
    EXPECT_FALSE(stored.contains("other.bin"));
    EXPECT_EQ(stored.value("body.bin"), Sha(meshA));
    EXPECT_EQ(stored.value(QString::fromStdWString(nameB)), Sha(meshB));
    // The changed name must have been saved in the XML too, or the reopened implant would get the
    // bytes of A or none.
    library = Open();
    EXPECT_EQ(FromVector(library->GetImplant(1)->GetLayer(0)->GetFileData()), meshB);

    // A plain XML file brings no meshes: its layer names stay without bytes.
    ASSERT_TRUE(
        library->ImportLibrary(Xml("d.xml", Document(ImplantXml("R", "L", "C", 1, "absent.bin"))), 1, false));
    // A name without stored bytes is no error: the import succeeds and the data is simply empty.
    EXPECT_TRUE(library->GetImplant(2)->GetLayer(0)->GetFileData().empty());
}

TEST_F(ImplantsLibraryTest, EditsKeepSharedMeshesUntilTheirLastImplantGoes)
{
    const QByteArray mesh = QByteArray("shared mesh ").repeated(40);
    auto library = Open();
    ImplantSettings settings;
    settings.producer = L"P";
    settings.line = L"L";
    settings.GetLayer(0)->fileName = L"shared.bin";
    settings.GetLayer(0)->SetFileData(std::vector<uint8_t>(mesh.begin(), mesh.end()));
    // One settings object is renamed and added three times, so the library has to keep copies of
    // its own. All three name the same mesh. They go in out of order to show the sorting.
    for (const wchar_t* name : {L"Zeta", L"Alpha", L"Mid"}) {
        settings.name = name;
        ASSERT_TRUE(library->AddImplant(settings));
    }
    // Added implants stand in name order.
    EXPECT_EQ(Identities(*library), (QStringList{"P/L/Alpha", "P/L/Mid", "P/L/Zeta"}));
    EXPECT_EQ(library->FindImplant(L"P", L"L", L"Mid"), 1u);
    // Case matters, and a miss returns the number of implants, here 3. That index is out of range,
    // so passing it on to GetImplant gives null, as the next line shows.
    EXPECT_EQ(library->FindImplant(L"P", L"L", L"mid"), 3u);
    EXPECT_EQ(library->GetImplant(3), nullptr);
    EXPECT_TRUE(library->Contains(L"P", L"L", L"Zeta"));

    // Loaded afresh, the implant reads its mesh from the archive.
    library.reset();
    library = Open();
    // GetImplantAt leaves the mesh bytes unloaded, while GetImplant fetches them from the archive.
    // The order of these two lines matters, as the second call fills in the data.
    EXPECT_TRUE(library->GetImplantAt(0)->GetLayer(0)->GetFileData().empty());
    EXPECT_EQ(FromVector(library->GetImplant(0)->GetLayer(0)->GetFileData()), mesh);

    // Reads the archive's entry list while the library is still open, so it shows what each edit
    // wrote without waiting for a close.
    auto stored = [&]() {
        QStringList names;
        ArchiveFile reader;
        reader.OpenForRead(ArchivePath().toStdWString());
        for (const auto& e : reader.GetEntries())
            names << QString::fromStdWString(e.name);
        return names;
    };
    library->RemoveImplant(0);
    // Index 0 again, as the implants behind a removed one move up: Alpha goes first, then Mid, and
    // Zeta remains as the mesh's last user.
    library->RemoveImplant(0);
    EXPECT_TRUE(stored().contains("shared.bin"));
    EXPECT_EQ(FromVector(library->GetImplant(0)->GetLayer(0)->GetFileData()), mesh);
    library->RemoveImplant(5); // out of range: nothing
    EXPECT_EQ(library->GetImplantsCount(), 1u);
    library->RemoveImplant(0);
    EXPECT_FALSE(stored().contains("shared.bin"));
    // With the library empty even index 0 is out of range, so there is nothing to replace.
    EXPECT_FALSE(library->ReplaceImplant(0, settings));
}

TEST_F(ImplantsLibraryTest, SelectedExportReimportsToTheSameXml)
{
    RunPython({Generator(), "--implants", Path("five.il"), "--count", "5"});
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(WPath("five.il"), 0, false));
    ASSERT_EQ(library->GetImplantsCount(), 5u);
    // The first implant's abutment shares the body's mesh, so two selected layers name it.
    ImplantSettings first = *library->GetImplant(0);
    ASSERT_FALSE(first.GetLayer(0)->fileName.empty());
    // Only the name is set on this layer, so its bytes must be found through the entry it shares
    // with the body.
    first.GetLayer(1)->fileName = first.GetLayer(0)->fileName;
    first.boneLevelOffset = 1.5;
    ASSERT_TRUE(library->ReplaceImplant(0, first));

    // Picks the implants at positions 0 and 3, so the export has to skip over unselected ones and
    // not just stop early.
    const std::vector<bool> selection{true, false, false, true, false};
    ASSERT_TRUE(library->ExportSelected(WPath("two.il"), selection));
    QByteArray expected;
    library->WriteXml(expected, selection);

    // The test does not create this folder; the import can succeed only if the library makes it.
    ImplantsLibrary empty(Path("other/").toStdWString(), kKey);
    ASSERT_TRUE(empty.ImportLibrary(WPath("two.il"), 1, false));
    EXPECT_EQ(empty.ImportedCount, 2u);
    QByteArray again;
    // An empty selection stands for all implants, here the two just imported.
    empty.WriteXml(again, {});
    EXPECT_EQ(again, expected);
    EXPECT_EQ(FromVector(empty.GetImplant(0)->GetLayer(1)->GetFileData()),
              FromVector(library->GetImplant(0)->GetLayer(0)->GetFileData()));

    ASSERT_TRUE(TestUtil::WriteAll(Path("two.xml"), again));
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", Path("two.xml")});
    // A start that fails means the tool is not installed, which is kept apart from a document that
    // the tool rejects.
    if (!xmllint.waitForStarted(10000)) {
        SKIP_OR_FAIL("xmllint (libxml2-utils) is missing");
    } else {
        ASSERT_TRUE(xmllint.waitForFinished(30000));
        EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    }
    // The written text carries a bare document type line and was imported again above, so such a
    // line alone is no ground for refusal.
    EXPECT_TRUE(again.startsWith(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Implants>\n<Implants>\n <Implant "));
    EXPECT_TRUE(again.contains("\n  <Layer "));
    // The first implant has an offset of 1.5 from the setup, so the attribute is missing by rule
    // and not because the value is zero.
    EXPECT_FALSE(again.contains("BoneLevelOffset"));
    QSet<QString> types;
    for (auto it = QRegularExpression("Type=\"(\\d+)\"").globalMatch(QString::fromUtf8(again)); it.hasNext();)
        types << it.next().captured(1);
    // A set, because both implants repeat the same kinds; the other kinds a record can hold are
    // not written.
    EXPECT_EQ(types, (QSet<QString>{"0", "1", "2"}));

    // The mesh is stored compressed once for each selected layer that names it.
    const QJsonArray listing = Listing(Path("two.il"));
    // One list entry plus two copies of the first implant's mesh; the implant at position 3 adds
    // none.
    ASSERT_EQ(listing.size(), 3);
    EXPECT_FALSE(listing[0].toObject()["compressed"].toBool());
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(listing[i].toObject()["compressed"].toBool());
        EXPECT_EQ(listing[i].toObject()["name"].toString(),
                  QString::fromStdWString(first.GetLayer(0)->fileName));
    }

    // The whole library copied out reads back to the same library.
    ASSERT_TRUE(library->ExportLibrary(WPath("all.il")));
    ImplantsLibrary copy(Path("third/").toStdWString(), kKey);
    ASSERT_TRUE(copy.ImportLibrary(WPath("all.il"), 0, false));
    QByteArray all, allAgain;
    library->WriteXml(all, {});
    copy.WriteXml(allAgain, {});
    EXPECT_EQ(allAgain, all);
}

TEST_F(ImplantsLibraryTest, WriteXmlSelectionAndLayers)
{
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(
        Xml("in.xml",
            Document(ImplantXml("P", "L", "A") + ImplantXml("P", "L", "B") + ImplantXml("P", "L", "C"))),
        0, false));
    auto names = [&](const std::vector<bool>& selection) {
        QByteArray xml;
        library->WriteXml(xml, selection);
        QStringList found;
        // FileName ends in the same letters as the attribute searched for, but it is empty in
        // these documents and the pattern needs one character, so only implant names are found.
        for (auto it = QRegularExpression("Name=\"(\\w)\"").globalMatch(QString::fromUtf8(xml));
             it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    EXPECT_EQ(names({}), (QStringList{"A", "B", "C"}));
    // Positions beyond the end of a selection count as selected: a single false leaves out A and
    // keeps B and C.
    EXPECT_EQ(names({false}), (QStringList{"B", "C"}));
    EXPECT_EQ(names({true, false, false}), (QStringList{"A"}));

    // Derived layers are never written, nor an absent abutment.
    library->GetImplantAt(0)->RemoveLayer(1);
    QByteArray xml;
    library->WriteXml(xml, {true, false, false});
    QStringList types;
    for (auto it = QRegularExpression("Type=\"(\\d+)\"").globalMatch(QString::fromUtf8(xml)); it.hasNext();)
        types << it.next().captured(1);
    // A list and not a set, so the order and any repeated layer are checked as well.
    EXPECT_EQ(types, (QStringList{"0", "2"}));

    // Profiles read back exactly; a segment count no profile could have is passed over.
    ASSERT_TRUE(library->ImportLibrary(
        Xml("odd.xml",
            Document("<!-- a comment is no implant --><Implant Name=\"X\" Producer=\"P\" Line=\"L\" "
                     "BoneLevelOffset=\"0.25\" Color=\"abc\"><Layer Type=\"0\" NumberOfSegments=\"2\">"
                     "<HeightVector><HeightVectorItem Value=\"1.25\"/><HeightVectorItem/>"
                     "<HeightVectorItem Value=\"3\"/><HeightVectorItem Value=\"9\"/></HeightVector></Layer>"
                     "<Layer Type=\"1\" NumberOfSegments=\"2000000000\"/><Layer Type=\"42\"/></Implant>")),
        0, false));
    ASSERT_EQ(library->GetImplantsCount(), 1u);
    const ImplantSettings& x = *library->GetImplantAt(0);
    EXPECT_EQ(x.boneLevelOffset, 0.25);
    EXPECT_EQ(x.colour.PackColorRGB(), 0u);
    // Two segments are declared but four items follow: the one without a value is skipped, 1.25
    // and 3 fill the two places, and 9 is dropped.
    EXPECT_EQ(x.GetLayer(0)->heightVector, (std::vector<double>{1.25, 3.0}));
    // The file gives no radii, yet two segments still need three.
    EXPECT_EQ(x.GetLayer(0)->radiusVector.size(), 3u);
    // The layer survives with its huge count ignored, so no vector is sized from it.
    EXPECT_EQ(x.GetLayer(1)->numberOfSegments, 0);
}

TEST_F(ImplantsLibraryTest, NextSizesStayWithinProducerAndLine)
{
    // No count is passed, so the generator writes its full default set, the 54 implants expected
    // below.
    RunPython({Generator(), "--implants", Path("lib.il")});
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(WPath("lib.il"), 0, false));
    ASSERT_EQ(library->GetImplantsCount(), 54u);
    // An implant of the same body height and width under another name: never a next size.
    ImplantSettings twin =
        *library->GetImplant(library->FindImplant(L"Bristal", L"Tapered", L"Tapered 4.1 x 10"));
    // Where the twin fits as well as the original, as the next shorter of 4.1 x 12, the original
    // is the one expected.
    twin.name = L"Tapered 4.1 x 10 twin";
    library->AddImplant(twin);
    // A missing name would give an index equal to the count, which the check reports by name. The
    // pointer returned belongs to the library.
    auto find = [&](const wchar_t* name) {
        const uint32_t i = library->FindImplant(L"Bristal", L"Tapered", name);
        EXPECT_LT(i, library->GetImplantsCount()) << QString::fromWCharArray(name).toStdString();
        return library->GetImplantAt(i);
    };
    auto nameOf = [](const ImplantSettings* s) {
        return s ? QString::fromStdWString(s->name) : QString("none");
    };
    struct Case
    {
        const wchar_t* reference;
        const char* longer;
        const char* shorter;
        const char* wider;
        const char* narrower;
    };
    // The nearest size is wanted, not just any in the right direction: from 3.5 x 8 the longer one
    // is 10, not 12. The other dimension stays fixed, so wider than 4.1 x 10 is 4.8 x 10. "none"
    // stands for a null result at either end of the range.
    const Case cases[] = {
        {L"Tapered 4.1 x 10", "Tapered 4.1 x 12", "Tapered 4.1 x 8", "Tapered 4.8 x 10", "Tapered 3.5 x 10"},
        {L"Tapered 4.1 x 12", "none", "Tapered 4.1 x 10", "Tapered 4.8 x 12", "Tapered 3.5 x 12"},
        {L"Tapered 3.5 x 8", "Tapered 3.5 x 10", "none", "Tapered 4.1 x 8", "none"},
        {L"Tapered 4.8 x 8", "Tapered 4.8 x 10", "none", "none", "Tapered 4.1 x 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.reference).toStdString());
        const ImplantSettings& reference = *find(c.reference);
        EXPECT_EQ(nameOf(library->FindNextLonger(reference)), c.longer);
        EXPECT_EQ(nameOf(library->FindNextShorter(reference)), c.shorter);
        EXPECT_EQ(nameOf(library->FindNextWider(reference)), c.wider);
        EXPECT_EQ(nameOf(library->FindNextNarrower(reference)), c.narrower);
        // Only the reference's producer and line are candidates.
        EXPECT_EQ(library->FindNextLonger(reference) ? library->FindNextLonger(reference)->producer +
                                                           library->FindNextLonger(reference)->line
                                                     : std::wstring(L"BristalTapered"),
                  L"BristalTapered");
    }
    // Works on a copy, so the library's own record keeps its body. Without one there is no height
    // to compare and the search finds nothing.
    ImplantSettings bodiless = *find(L"Tapered 4.1 x 10");
    bodiless.RemoveLayer(0);
    EXPECT_EQ(library->FindNextLonger(bodiless), nullptr);
}

TEST_F(ImplantsLibraryTest, AFailedSaveKeepsTheOldArchive)
{
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(Xml("in.xml", Document(ImplantXml("P", "L", "A"))), 0, false));
    const QByteArray before = TestUtil::ReadAll(ArchivePath());
    // The rewrite goes through a temporary file beside the archive; a folder in its way
    // makes the write fail as a full disk would.
    ASSERT_TRUE(QDir().mkpath(data + "VelundaZUNTImplants.tmpiil"));
    ImplantSettings settings;
    settings.name = L"B";
    // The add succeeds in memory although the write behind it fails; IsSaved is what tells the two
    // apart.
    EXPECT_TRUE(library->AddImplant(settings));
    EXPECT_FALSE(library->IsSaved());
    EXPECT_FALSE(library->Save());
    // Here false means that the result could not be saved, not that the file was refused: implant
    // C is in the library afterwards, as the last check shows.
    EXPECT_FALSE(library->ImportLibrary(Xml("more.xml", Document(ImplantXml("P", "L", "C"))), 1, false));
    EXPECT_EQ(Sha(TestUtil::ReadAll(ArchivePath())), Sha(before));
    // The library in memory is intact and reaches the file once writing works again.
    ASSERT_TRUE(QDir(data + "VelundaZUNTImplants.tmpiil").removeRecursively());
    EXPECT_TRUE(library->Save());
    EXPECT_TRUE(library->IsSaved());
    library.reset();
    // All three changes arrive, including the import that returned false. B has no producer or
    // line and still stands after A, while C was appended by the import.
    EXPECT_EQ(Identities(*Open()), (QStringList{"P/L/A", "//B", "P/L/C"}));
}

TEST_F(ImplantsLibraryTest, DamagedExchangeFilesAreRefusedWithoutHarm)
{
    RunPython({Generator(), "--implants", Path("good.il"), "--count", "9"});
    auto library = Open();
    ASSERT_TRUE(library->ImportLibrary(Xml("in.xml", Document(ImplantXml("P", "L", "A"))), 0, false));
    const QByteArray good = TestUtil::ReadAll(Path("good.il"));
    // The cuts leave hardly anything, a little more, half, and all but one byte, so even the loss
    // of the last byte must be noticed. Mode 0 makes the check strict, since it would empty the
    // library if the damage were found too late.
    for (int cut : {5, 40, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(TestUtil::WriteAll(Path("cut.il"), good.left(cut)));
        EXPECT_FALSE(library->ImportLibrary(WPath("cut.il"), 0, false));
        EXPECT_EQ(Identities(*library), QStringList{"P/L/A"});
    }
    // A container without the list entry.
    ArchiveFile noList;
    ASSERT_TRUE(noList.OpenForWrite(WPath("nolist.il"), false));
    // Only the first ten bytes are stored. The contents do not matter, just that the container is
    // well formed and has no entry under the list's name.
    ASSERT_TRUE(noList.AddFile(L"x.bin", U(good), 10, true));
    ASSERT_TRUE(noList.Close());
    EXPECT_FALSE(library->ImportLibrary(WPath("nolist.il"), 0, false));
    EXPECT_FALSE(library->ImportLibrary(WPath("missing.il"), 0, false));
    EXPECT_EQ(Identities(*library), QStringList{"P/L/A"});
}
