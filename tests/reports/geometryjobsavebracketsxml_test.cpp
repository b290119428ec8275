// The bracket-set XML file: which brackets make a line, their attributes and escaping, and
// a target that cannot be written.
#include "reports/geometryjobsavebracketsxml.h"
#include "reports/scenereportcommands.h"

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "support/scenewithparts.h"

#include <QFile>
#include <QFileDevice>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <unistd.h>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryJobSaveBracketsXml;

namespace {

// The catalogue functions are plain C functions without a context argument, so their answers sit
// in these two variables. A test changes them before it builds the document, and SetUp puts the
// defaults back so that no answer carries over to the next test.
const char* g_libraryName = "Lib";
const char* g_torkName = nullptr;

extern "C" const char* FakeLibraryName(int)
{
    return g_libraryName;
}
// A null name stands for a catalogue without an answer; the attribute is then written empty, as
// TorkName="" in the test of the bracket lines.
extern "C" const char* FakeTorkName(int, int, int)
{
    return g_torkName;
}

class SaveBracketsXml : public BracketFixtures::WithFakeCatalogue
{
protected:
    // The base goes first, because the table is read back after it and only two of its entries are
    // replaced; the others stay as they were.
    void SetUp() override
    {
        WithFakeCatalogue::SetUp();
        Mivo::Brackets::BracketCatalogFunctions table = Mivo::Brackets::GetBracketCatalog();
        table.GetLibraryName = FakeLibraryName;
        table.GetNameOfTork = FakeTorkName;
        Mivo::Brackets::SetBracketCatalog(table);
        g_libraryName = "Lib";
        g_torkName = nullptr;
        old = QLocale();
        // The default locale is shared by the whole process. The C locale fixes the decimal point,
        // which the expected "4.50" depends on, and TearDown restores the saved one.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(old);
        WithFakeCatalogue::TearDown();
    }
    // A bracket on tooth index key; complete sets all four tooth points.
    Bracket* Add(int key, bool complete, int library = 2, int number = 3)
    {
        auto* bracket = new Bracket(BracketFixtures::MakeFrontToothBracket(number));
        bracket->SetGeometry(&scene);
        bracket->GetSettings().RestoreLibraryID(library);
        // The fixture's bracket has all four tooth points; one taken back leaves it incomplete.
        if (!complete)
            bracket->GetSettings().RestoreToothPoint(3, BracketFixtures::Picked(4, 12, 0), false);
        Mivo::Brackets::ItemsOf(scene).brackets[key] = bracket;
        return bracket;
    }
    // Without xmllint on the machine the answer is true, so the tests also run there. With it, any
    // exit code but 0 counts as a rejection, including the negative codes QProcess gives when the
    // tool crashes or does not start.
    static bool XmlLintAccepts(const QString& path)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            return true;
        return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}) == 0;
    }
    TestUtil::SceneWithParts scene{nullptr};
    QLocale old;
};

} // namespace

TEST_F(SaveBracketsXml, NoBracketsGiveThreeLines)
{
    EXPECT_EQ(GeometryJobSaveBracketsXml::Document(scene),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n</BracketSet>\n"));
}

TEST_F(SaveBracketsXml, OnlyCompleteCatalogueBracketsInToothOrder)
{
    // The keys go in unsorted, so sorted lines show that the order comes from the tooth and not
    // from the order of adding. Eight keys make a quadrant: 17 is the second tooth of the third
    // one, hence 32.
    Add(30, true);                    // tooth 47
    Add(0, true);                     // tooth 11
    Add(9, false);                    // incomplete: left out
    Add(12, true, -1);                // no library: left out
    Add(20, true, 2, -1);             // no bracket number: left out
    Add(17, true)->ResetAngulation(); // tooth 32
    BracketFixtures::Catalogue().catalogNr = "C&1";
    BracketFixtures::Catalogue().additionalInfo = "say \"<x>\"";
    BracketFixtures::Catalogue().distanceToEdge = 4.5f;
    g_libraryName = "A&B";
    const QString text = GeometryJobSaveBracketsXml::Document(scene);
    // The text ends with a newline, so splitting leaves an empty last piece that has to be
    // dropped. Six lines remain: declaration, opening tag, three brackets and closing tag.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << text.toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("\t<Bracket Tooth=\"11\" ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("\t<Bracket Tooth=\"32\" ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\t<Bracket Tooth=\"47\" ")));
    // The whole line is compared, which fixes the attribute order too. Ampersand, less-than and
    // quote are escaped, while a greater-than sign stays as it is.
    EXPECT_EQ(lines[3],
              QStringLiteral("\t<Bracket Tooth=\"32\" CatalogNumber=\"C&amp;1\" "
                             "AdditionalInfo=\"say &quot;&lt;x>&quot;\" LibraryName=\"A&amp;B\" "
                             "TorkName=\"\" Angulation=\"0.00\" DistanseToEdge=\"4.50\"></Bracket>"));
}

TEST_F(SaveBracketsXml, WrittenFileIsWellFormedAndAFailureKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Add(0, true);
    g_libraryName = "A&B";
    g_torkName = "T<1>";
    const QString path = dir.filePath(QStringLiteral("set.xml"));
    ASSERT_TRUE(GeometryJobSaveBracketsXml::Save(scene, path.toStdWString()));
    EXPECT_TRUE(XmlLintAccepts(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    EXPECT_TRUE(before.contains("TorkName=\"T&lt;1>\""));

    // A folder that cannot be written: the job fails and the old file stays.
    if (geteuid() != 0) {
        // The folder loses its write permission, not the file, so the expected failure relies on
        // the job creating a new file there instead of rewriting the old one in place. Root
        // ignores these permission bits, hence the check of the user id.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // A second bracket makes the new document differ from the old one, so the comparison below
        // would notice an overwrite.
        Add(1, true);
        EXPECT_FALSE(GeometryJobSaveBracketsXml::Save(scene, path.toStdWString()));
        // QTemporaryDir can only delete its contents once the folder is writable again.
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), before);
    }
    EXPECT_FALSE(GeometryJobSaveBracketsXml::Save(scene, std::wstring()));
}

TEST_F(SaveBracketsXml, SceneCommandWritesWithTheJobUnlessReplaced)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("brackets.xml");
    Add(0, true);
    Mivo::Reports::ExportBracketsXml(scene, path.toStdWString());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n"));
    EXPECT_TRUE(text.endsWith("</BracketSet>\n"));
    written.close();
    // With the first file gone, a file at this path after the second export could only come from
    // that export.
    QFile::remove(path);

    std::wstring asked;
    Mivo::Reports::bracketsXmlWriter = [&](Geometry&, const std::wstring& name) {
        asked = name;
        return true;
    };
    Mivo::Reports::ExportBracketsXml(scene, path.toStdWString());
    // The writer is global and its lambda refers to a local of this test, so it must be cleared
    // before the test returns.
    Mivo::Reports::bracketsXmlWriter = nullptr;
    EXPECT_EQ(asked, path.toStdWString());
    EXPECT_FALSE(QFile::exists(path));
}
