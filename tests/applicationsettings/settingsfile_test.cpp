// The settings file: what is written, what a read gives back, hand-edited and broken files,
// and the separate credentials file.
#include "applicationsettings/applicationsettings.h"
#include "settingstestsupport.h"
#include "support/testutil.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <sys/stat.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using SettingsTest::Wide;

namespace {

// Starts the hand-made files in these tests. Its size is also used to cut a saved file shortly
// after the declaration, so it must match the first line that Save writes.
const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// gtest builds a new fixture object per test, so each test works in its own temporary folder and
// can't see files another test left behind.
class SettingsFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString documents;

    // A fatal failure here keeps the test body from running. The local object is dropped without a
    // Save; its constructor is what matters, because tests that write a file by hand before
    // calling Open need the folder to exist already.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        documents = dir.path() + QStringLiteral("/Documents");
        // Builds the data folder.
        ApplicationSettings first(Wide(documents));
    }

    QString File() const { return SettingsTest::SettingsFile(documents); }

    // Each call constructs a new object over the same folder, which stands for a program restart:
    // what a test sees in the result has been through the disk. Objects opened earlier stay usable
    // next to it.
    std::unique_ptr<ApplicationSettings> Open() const
    {
        return std::make_unique<ApplicationSettings>(Wide(documents));
    }

    // The bytes a fresh default state writes.
    QByteArray DefaultBytes()
    {
        // A second temporary folder keeps this from touching the file under test, so it can be
        // called while that file holds other content.
        QTemporaryDir other;
        const QString otherDocuments = other.path() + QStringLiteral("/Documents");
        ApplicationSettings defaults(Wide(otherDocuments));
        defaults.Save();
        // The two folders differ in their temporary part, and the attachments and working
        // directory paths contain it. Without the replacement, a byte comparison with the
        // fixture's own file would fail on those paths.
        QByteArray bytes = TestUtil::ReadAll(SettingsTest::SettingsFile(otherDocuments));
        // Paths inside the file name the folder they were made for.
        return bytes.replace(otherDocuments.toUtf8(), documents.toUtf8());
    }

    // Reads the fixture's file, so the object passed in must have been built over the same
    // documents folder. The check is EXPECT because gtest's ASSERT macros can't be used in a
    // function that returns a value.
    QByteArray SaveAndRead(ApplicationSettings& s) const
    {
        EXPECT_TRUE(s.Save());
        return TestUtil::ReadAll(File());
    }
};

// Checks the content of a default file first, then that reading it and saving again gives the same
// bytes. A key lost, reordered or reformatted on the way would show up as a difference.
TEST_F(SettingsFileTest, DefaultFileHoldsEveryKeyAndReadsBackUnchanged)
{
    auto settings = Open();
    ASSERT_TRUE(settings->Save());
    SettingsTest::ExpectDefaultSettingsFile(documents);

    const QByteArray written = TestUtil::ReadAll(File());
    auto reread = Open();
    EXPECT_EQ(SaveAndRead(*reread), written);
}

TEST_F(SettingsFileTest, EveryGeneralValueSurvivesAWriteAndARead)
{
    auto settings = Open();
    ASSERT_TRUE(settings->Save());

    // Change every general value: flags flip, numbers become 1 or 0, texts get characters the
    // serialiser must escape and characters outside Latin-1.
    QDomDocument doc;
    // Editing the parsed document instead of the object's fields covers keys by walking the file,
    // so a key that is written but not read back is caught without being named here.
    ASSERT_TRUE(doc.setContent(TestUtil::ReadAll(File())));
    QDomElement general = doc.documentElement().firstChildElement("General");
    QStringList expected;
    // Goes into the changed texts, so two text keys that were swapped on reading would not compare
    // equal.
    int n = 0;
    for (QDomElement e = general.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++n) {
        const QString value = e.attribute("Value");
        bool numeric = false;
        // An empty text is not a number either, so keys whose default is empty take the text
        // branch below.
        value.toDouble(&numeric);
        QString changed;
        // Has to come before the numeric test, since "1" is a number too and would otherwise stay
        // unchanged. So "1" becomes "0", while "0", "0.05" and "1920" all become "1", a value that
        // flags, integers and reals can all hold.
        if (value == "1")
            changed = "0";
        else if (numeric)
            changed = "1";
        else
            changed = QString::fromUtf8("<\"Zażółć\" & 'ü' %1>").arg(n);
        e.setAttribute("Value", changed);
        expected << changed;
    }
    // Guards against a walk that found too few elements, in which case the comparison below would
    // prove little. The number equals the count of rows in the table of general defaults, so a new
    // general key changes both.
    ASSERT_EQ(expected.size(), 81);
    // The parsed document keeps its declaration.
    ASSERT_TRUE(TestUtil::WriteAll(File(), doc.toString(1).toUtf8()));

    auto reread = Open();
    const QByteArray rewritten = SaveAndRead(*reread);
    QDomDocument again;
    // Compares parsed attributes and not raw bytes, because the hand-edited file was formatted by
    // QDomDocument and need not match the layout that Save produces.
    ASSERT_TRUE(again.setContent(rewritten));
    QStringList actual;
    general = again.documentElement().firstChildElement("General");
    for (QDomElement e = general.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        actual << e.attribute("Value");
    // Both lists are in file order, so this checks the position of the values as well as the
    // values themselves.
    EXPECT_EQ(actual, expected);
    EXPECT_TRUE(SettingsTest::XmlLintAccepts(File()));

    // A third generation is byte-identical.
    auto third = Open();
    EXPECT_EQ(SaveAndRead(*third), rewritten);
}

// Changes entries across the sections outside General, reads them with a second object and
// compares field by field. The final byte comparison then covers whatever the single checks don't
// name.
TEST_F(SettingsFileTest, TablesPathsAndListsSurviveAWriteAndARead)
{
    auto settings = Open();
    settings->colors[12] = Mivo::Geometry::ColorRGBA(1.0f, 0.5f, 0.0f, 0.3f);
    settings->thickness[30] = 7;
    settings->planesSize[5] = 9;
    // The setter also switches the partner entry 33, which is checked after the read. Both entries
    // are stored, so the reader doesn't have to work out partners.
    settings->SetArchesItem(1, false);
    settings->pivotMeasurements[3] = 2.125;
    settings->shortcuts[0].keys = QStringLiteral("Ctrl+K");
    settings->shortcuts[13].keys = QStringLiteral("F5");
    settings->teeth[11] = 3.75;
    settings->openPathFlag = true;
    settings->openPath = QStringLiteral("/open/");
    settings->updatePathFlag = true;
    settings->updatePath = QStringLiteral("/update/");
    // Unsorted and with 1 twice, so a reader that sorted the list or dropped duplicates would
    // fail.
    settings->tabs = {3, 1, 4, 1};
    settings->layout = 5;
    settings->lastOpenedModels[0] = QStringLiteral("/a.qel");
    // Slot 1 is left empty between two filled ones. The model must come back in slot 2 and not
    // move up to slot 1.
    settings->lastOpenedModels[2] = QStringLiteral("/c.mvs");
    settings->smsApiLogin = QStringLiteral("sms-user");
    settings->resetSoftwareGUI = true;
    settings->workingDirectory = QStringLiteral("/work/");
    settings->language = 14;
    // The fields are, in order, name, address, user name and password.
    settings->databases[QStringLiteral("clinic")] = {"db", "10.0.0.1", "user", "pw"};
    settings->rememberLaboratoryLogin = true;
    settings->laboratoryLogin = QStringLiteral("lab@example.org");
    const QByteArray written = SaveAndRead(*settings);

    auto reread = Open();
    // Packing puts red in the low byte, green in the next and blue in the third. Green 0.5 * 255 =
    // 127.5 is cut to 127, so the result is 255 + 256 * 127 = 32767.
    EXPECT_EQ(reread->colors[12].PackColorRGB(), 255u + 256u * 127u);
    EXPECT_FLOAT_EQ(reread->colors[12].alpha, 1.0f); // alpha is not stored
    EXPECT_EQ(reread->GetThickness(30), 7);
    EXPECT_EQ(reread->GetPlaneSize(5), 9);
    EXPECT_FALSE(reread->arches.at(1));
    EXPECT_FALSE(reread->arches.at(33));
    EXPECT_DOUBLE_EQ(reread->pivotMeasurements[3], 2.125);
    EXPECT_EQ(reread->GetShortcut(0), QStringLiteral("Ctrl+K"));
    EXPECT_EQ(reread->GetShortcut(13), QStringLiteral("F5"));
    EXPECT_DOUBLE_EQ(reread->GetToothValue(11), 3.75);
    EXPECT_EQ(reread->GetOpenPath(), L"/open/");
    EXPECT_TRUE(reread->updatePathFlag);
    EXPECT_EQ(reread->updatePath, QStringLiteral("/update/"));
    EXPECT_EQ(reread->tabs, (std::vector<uint32_t>{3, 1, 4, 1}));
    EXPECT_EQ(reread->layout, 5);
    EXPECT_EQ(reread->GetLastOpenedModel(0), QStringLiteral("/a.qel"));
    EXPECT_TRUE(reread->GetLastOpenedModel(1).isEmpty());
    EXPECT_EQ(reread->GetLastOpenedModel(2), QStringLiteral("/c.mvs"));
    EXPECT_EQ(reread->smsApiLogin, QStringLiteral("sms-user"));
    EXPECT_TRUE(reread->resetSoftwareGUI);
    EXPECT_EQ(reread->workingDirectory, QStringLiteral("/work/"));
    EXPECT_EQ(reread->language, 14);
    // Fatal on purpose: the subscripts below would otherwise insert an empty entry for an absent
    // key and report misleading differences.
    ASSERT_EQ(reread->databases.count(QStringLiteral("clinic")), 1u);
    EXPECT_EQ(reread->databases[QStringLiteral("clinic")].databaseAddress, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(reread->databases[QStringLiteral("clinic")].databasePassword, QStringLiteral("pw"));
    EXPECT_TRUE(reread->rememberLaboratoryLogin);
    EXPECT_EQ(reread->laboratoryLogin, QStringLiteral("lab@example.org"));
    EXPECT_EQ(SaveAndRead(*reread), written);
}

// Pins the text form of reals. Six digits hide the rounding error of floats such as 0.05f, and a
// change of format would alter files that are otherwise the same.
TEST_F(SettingsFileTest, RealsUseSixSignificantDigitsAndAPoint)
{
    auto settings = Open();
    // Small and large enough to force exponent notation: 1e-7 gives "1e-07", and 1234567 is
    // rounded to six digits as "1.23457e+06".
    settings->xPosGrid = 1e-7f;
    settings->yPosGrid = 1234567.0f;
    settings->zPosGrid = -0.5f;
    const QByteArray bytes = SaveAndRead(*settings);
    for (const char* expected :
         {"<OffsetStep Value=\"0.05\"/>", "<DoubleSleevesDiameter Value=\"2.2\"/>",
          "<RotationStep Value=\"0.1\"/>", "<TranslationStep Value=\"1\"/>", "<XPosGrid Value=\"1e-07\"/>",
          "<YPosGrid Value=\"1.23457e+06\"/>", "<ZPosGrid Value=\"-0.5\"/>", "<ConeSize Value=\"3\"/>"})
        EXPECT_TRUE(bytes.contains(expected)) << expected;
}

// ---- Hand-edited files ----

struct EditCase
{
    // Shown through SCOPED_TRACE when a check of this case fails, which is how a failure in the
    // shared loop is told apart from the others.
    const char* name;
    const char* body; // children of the root element
    // A std::function and not a plain function pointer, because one of the checks captures a
    // variable. The settings arrive as const, so table checks go through at, count or the getters
    // and can't insert entries.
    std::function<void(const ApplicationSettings&)> check;
};

// Each case is the body of a complete file, so whatever it doesn't mention keeps its default. The
// rules fall into groups: values that are out of range or unreadable, table keys the defaults
// don't have, repeated elements and incomplete elements.
TEST_F(SettingsFileTest, HandEditedFilesFollowTheReadingRules)
{
    const int32_t intMax = std::numeric_limits<int32_t>::max();
    // Two results worth tracing: the stereo colour 300 keeps its low byte, 300 - 256 = 44, and a
    // SharpenFactor of 9 is limited to 5 while -3 and a word both end at 0.
    const EditCase cases[] = {
        {"sharpen above range", "<General><SharpenFactor Value=\"9\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.sharpenFactor, 5); }},
        {"sharpen below range", "<General><SharpenFactor Value=\"-3\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.sharpenFactor, 0); }},
        {"sharpen not a number", "<General><SharpenFactor Value=\"much\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.sharpenFactor, 0); }},
        {"layout 3 falls back to dark", "<Layout Value=\"3\"/>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.layout, 0); }},
        {"layout 5 stays", "<Layout Value=\"5\"/>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.layout, 5); }},
        {"layout 7 stays", "<Layout Value=\"7\"/>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.layout, 7); }},
        {"layout does not touch colours", "<Layout Value=\"1\"/>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.GetColor(0).PackColorRGB(), 0u); }},
        {"image range truncates toward zero",
         "<General><imageRangeStart Value=\"-7.9\"/><volumeRangeEnd Value=\"12.99\"/></General>",
         [](const ApplicationSettings& s) {
             // Rounding down would give -8 here, and rounding to nearest would give -8 and 13.
             EXPECT_EQ(s.imageRangeStart, -7);
             EXPECT_EQ(s.volumeRangeEnd, 12);
         }},
        {"image range beyond 32 bits is clamped", "<General><imageRangeEnd Value=\"1e12\"/></General>",
         [intMax](const ApplicationSettings& s) { EXPECT_EQ(s.imageRangeEnd, intMax); }},
        {"flag written as a word", "<General><ShowRuler Value=\"true\"/><GridXY Value=\"1\"/></General>",
         [](const ApplicationSettings& s) {
             // The default is on, so this shows that the word is read as off and replaces the
             // default. It is not skipped as an unreadable value.
             EXPECT_FALSE(s.showRuler);
             EXPECT_TRUE(s.gridXY);
         }},
        {"stereo colour keeps the low byte",
         "<General><MaximumRedColorInStereoMode Value=\"300\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.maximumRedColorInStereoMode, 44); }},
        {"picture tag flags parse as integers",
         "<General><UseUserPictureTag1 Value=\"true\"/><UseUserPictureTag2 Value=\"01\"/>"
         "<UseUserPictureTag3 Value=\"2\"/></General>",
         [](const ApplicationSettings& s) {
             // The text is parsed as an integer and compared with 1: "true" doesn't parse, "01" is
             // 1, and "2" is a number but not 1. The first tag is on by default, so its result
             // also shows that the default is replaced.
             EXPECT_FALSE(s.useUserPictureTag1);
             EXPECT_TRUE(s.useUserPictureTag2);
             EXPECT_FALSE(s.useUserPictureTag3);
         }},
        {"unsigned refuses a minus sign",
         "<General><ConeSize Value=\"-4\"/><MaxPicturesWidth Value=\"x\"/></General>",
         [](const ApplicationSettings& s) {
             // The result is 0 and not a wrapped-around large number. The width below likewise
             // becomes 0 and doesn't fall back to its default of 1920.
             EXPECT_EQ(s.coneSize, 0u);
             EXPECT_EQ(s.maxPicturesWidth, 0);
         }},
        {"decimal separator", "<General><DecimalSeparator Value=\"1\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.decimalSeparator, 1); }},
        {"repeated general key: last wins",
         "<General><OffsetStep Value=\"0.5\"/><OffsetStep Value=\"0.25\"/><Unknown Value=\"3\"/></General>",
         [](const ApplicationSettings& s) { EXPECT_FLOAT_EQ(s.offsetStep, 0.25f); }},
        {"general key without Value keeps its default", "<General><BoneThickness/></General>",
         [](const ApplicationSettings& s) { EXPECT_FLOAT_EQ(s.boneThickness, 2.5f); }},
        {"unknown colour id is ignored", "<Colors><Color_99 Index=\"99\" Value=\"255\"/></Colors>",
         [](const ApplicationSettings& s) {
             // Checked with count and size because at would throw for an absent key. The table
             // keeps the 35 entries of the defaults.
             EXPECT_EQ(s.colors.count(99), 0u);
             EXPECT_EQ(s.colors.size(), 35u);
         }},
        {"colour child of any name", "<Colors><Foo Index=\"12\" Value=\"255\"/></Colors>",
         [](const ApplicationSettings& s) {
             // The Index attribute picks the entry and the tag name plays no part. The packed
             // value 255 is pure red.
             EXPECT_EQ(s.GetColor(12).PackColorRGB(), 255u);
             EXPECT_FLOAT_EQ(s.GetColor(12).alpha, 1.0f);
         }},
        {"repeated colour: last wins",
         "<Colors><Color_2 Index=\"2\" Value=\"1\"/><Color_2 Index=\"2\" Value=\"2\"/></Colors>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.GetColor(2).PackColorRGB(), 2u); }},
        {"colour without Index is skipped", "<Colors><Color_3 Value=\"7\"/></Colors>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.GetColor(3).PackColorRGB(), 178u * 65536u); }},
        {"thickness key the defaults lack", "<Thickness><Thickness_7 Index=\"7\" Value=\"5\"/></Thickness>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.GetThickness(7), 2); }},
        {"arch flag",
         "<Arches><Arches_5 Index=\"5\" Value=\"0\"/><Arches_11 Index=\"11\" Value=\"1\"/></Arches>",
         [](const ApplicationSettings& s) {
             // Entry 38 is the partner of 5. Since a saved file lists both partners with their own
             // values, switching partners while reading could overwrite one that the file had set.
             EXPECT_FALSE(s.arches.at(5));
             EXPECT_TRUE(s.arches.at(38)); // the file sets entries, it does not switch partners
             EXPECT_EQ(s.arches.count(11), 0u);
         }},
        {"pivot",
         "<PivotMeasurements><Pivot_7 Index=\"7\" Value=\"9\"/><P Index=\"8\" "
         "Value=\"3.5\"/></PivotMeasurements>",
         [](const ApplicationSettings& s) {
             // Index 7 is not in the default table and is dropped, while 8 is accepted in spite of
             // its different tag name.
             EXPECT_EQ(s.pivotMeasurements.count(7), 0u);
             EXPECT_DOUBLE_EQ(s.pivotMeasurements.at(8), 3.5);
         }},
        {"shortcuts: known index changes, unknown is ignored",
         "<Shortcuts><Shortcut Index=\"0\" Value=\"Ctrl+K\" Membership=\"1\"/>"
         "<Shortcut Index=\"85\" Value=\"Ctrl+J\" Membership=\"0\"/><Shortcut Index=\"2\" "
         "Value=\"F2\"/></Shortcuts>",
         [](const ApplicationSettings& s) {
             EXPECT_EQ(s.GetShortcut(0), QStringLiteral("Ctrl+K"));
             EXPECT_EQ(s.shortcuts.at(0).membership, 1);
             // Index 85 has no default entry, so a complete element with a valid key text still
             // adds nothing.
             EXPECT_EQ(s.shortcuts.count(85), 0u);
             EXPECT_EQ(s.GetShortcut(2), QStringLiteral("Ctrl+1")); // no Membership: skipped
         }},
        {"teeth: only existing tooth numbers",
         "<Teeth><Tooth Index=\"11\" Value=\"3.25\"/><Tooth Index=\"18\" Value=\"1\"/></Teeth>",
         [](const ApplicationSettings& s) {
             // Tooth 11 exists in the default table and takes the new value; 18 doesn't and is not
             // added.
             EXPECT_DOUBLE_EQ(s.GetToothValue(11), 3.25);
             EXPECT_EQ(s.teeth.count(18), 0u);
         }},
        {"last opened models outside the four slots are ignored",
         "<LastOpenedModels><Model Index=\"2\" Path=\"/c\"/><Model Index=\"7\" Path=\"/x\"/>"
         "<Model Index=\"-1\" Path=\"/y\"/><Model Index=\"1\"/></LastOpenedModels>",
         [](const ApplicationSettings& s) {
             // Valid slots run from 0 to 3. Indexes 7 and -1 are dropped, and the element for slot
             // 1 is skipped because it has no Path.
             EXPECT_EQ(s.GetLastOpenedModel(2), QStringLiteral("/c"));
             EXPECT_TRUE(s.GetLastOpenedModel(0).isEmpty());
             EXPECT_TRUE(s.GetLastOpenedModel(1).isEmpty());
             EXPECT_TRUE(s.GetLastOpenedModel(3).isEmpty());
         }},
        {"repeated database key: first wins",
         "<Database><Database_0 Index=\"k\" DatabaseName=\"first\" DatabaseAddress=\"a\" "
         "DatabaseUsername=\"u\" "
         "DatabasePassword=\"\"/><Database_1 Index=\"k\" DatabaseName=\"second\" DatabaseAddress=\"b\" "
         "DatabaseUsername=\"v\" DatabasePassword=\"\"/><Database_2 Index=\"partial\" "
         "DatabaseName=\"x\"/></Database>",
         [](const ApplicationSettings& s) {
             // A size of 1 shows two rules at once: the second "k" did not replace or add
             // anything, and the "partial" entry without its other attributes was dropped. ASSERT
             // leaves just this lambda, so the remaining cases still run.
             ASSERT_EQ(s.databases.size(), 1u);
             EXPECT_EQ(s.databases.at(QStringLiteral("k")).databaseName, QStringLiteral("first"));
         }},
        {"older files keep the image path under Paths, read after General",
         "<General><ImagePath Value=\"/general\"/></General><Paths><OpenPath ImagePath=\"/old\"/></Paths>",
         [](const ApplicationSettings& s) {
             EXPECT_EQ(s.imagePath, QStringLiteral("/old"));
             // The OpenPath element carries an image path but no Value, and that alone must not
             // turn the flag on.
             EXPECT_FALSE(s.openPathFlag);
         }},
        {"laboratory login needs both attributes", "<KambrioAPI Login=\"me\"/>",
         [](const ApplicationSettings& s) { EXPECT_TRUE(s.laboratoryLogin.isEmpty()); }},
        {"laboratory login", "<KambrioAPI Login=\"me\" RememberLogin=\"1\"/>",
         [](const ApplicationSettings& s) {
             EXPECT_EQ(s.laboratoryLogin, QStringLiteral("me"));
             EXPECT_TRUE(s.rememberLaboratoryLogin);
         }},
        {"language outside the list is kept", "<Language Value=\"15\"/>",
         [](const ApplicationSettings& s) { EXPECT_EQ(s.language, 15); }},
        {"tabs in file order", "<Tabs><Tab Value=\"4\"/><Other Value=\"9\"/><Tab/><Tab Value=\"2\"/></Tabs>",
         [](const ApplicationSettings& s) {
             // The element with another tag name and the Tab without a Value are both skipped, so
             // here the tag name does matter, unlike in the Colors section.
             EXPECT_EQ(s.tabs, (std::vector<uint32_t>{4, 2}));
         }},
        {"section names are case-sensitive", "<general><ShowRuler Value=\"0\"/></general>",
         [](const ApplicationSettings& s) { EXPECT_TRUE(s.showRuler); }},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole file, so nothing carries over from the case before. The write has to
        // come before Open, because the settings are read when the object is constructed.
        ASSERT_TRUE(TestUtil::WriteAll(File(), kHeader + "<ApplicationSettings>" + c.body +
                                                   "</ApplicationSettings>"));
        auto settings = Open();
        c.check(*settings);
    }
}

// An entry ignored on reading is gone for good after the next save, since Save writes from the
// tables in memory and doesn't merge with the old file.
TEST_F(SettingsFileTest, WrittenFileDropsWhatTheTablesDoNotHold)
{
    ASSERT_TRUE(TestUtil::WriteAll(File(), kHeader + "<ApplicationSettings><Colors><Color_99 Index=\"99\" "
                                                     "Value=\"255\"/></Colors><Language Value=\"0\"/>"
                                                     "</ApplicationSettings>"));
    auto settings = Open();
    const QByteArray bytes = SaveAndRead(*settings);
    EXPECT_FALSE(bytes.contains("Color_99"));
    // The default language is 1, so the 0 proves that the rest of the file was read and that only
    // the unknown colour was dropped.
    EXPECT_TRUE(bytes.contains("<Language Value=\"0\"/>"));
}

TEST_F(SettingsFileTest, EmptyWorkingDirectoryIsNotWrittenAndReadsAsTheDefault)
{
    auto settings = Open();
    settings->workingDirectory.clear();
    EXPECT_FALSE(SaveAndRead(*settings).contains("WorkingDirectory"));
    // The older object still reports the default models folder although its own workingDirectory
    // is empty, so it can supply the expected value.
    EXPECT_EQ(Open()->workingDirectory, QString::fromStdWString(settings->GetModelsFolder()));
}

TEST_F(SettingsFileTest, BrokenFilesGiveTheDefaultsAndAreLeftAloneUntilTheNextSave)
{
    // A file with non-default values, then cut or replaced.
    auto changed = Open();
    // These three differ from the defaults, so any part of a broken file that was applied before
    // the error was noticed would show in the checks below.
    changed->showRuler = false;
    changed->offsetStep = 0.5f;
    changed->tabs = {1, 2};
    const QByteArray full = SaveAndRead(*changed);
    const QByteArray defaults = DefaultBytes();

    // The first five are not well-formed XML; the last two parse but hold no settings. The cut
    // after the declaration ends inside the DOCTYPE line. The binary case passes its length
    // because it begins with a zero byte, where a measured length would stop.
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated", full.left(full.size() / 2)},
        {"cut after the declaration", full.left(kHeader.size() + 10)},
        {"not XML", QByteArray("this is not a settings file\n")},
        {"binary", QByteArray("\x00\xff\xfe<<>>\x01", 9)},
        {"empty", QByteArray()},
        {"root only", kHeader + "<ApplicationSettings/>"},
        {"other root name", kHeader + "<Something/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(TestUtil::WriteAll(File(), c.second));
        auto settings = Open();
        EXPECT_TRUE(settings->showRuler);
        EXPECT_FLOAT_EQ(settings->offsetStep, 0.05f);
        EXPECT_TRUE(settings->tabs.empty());
        EXPECT_EQ(TestUtil::ReadAll(File()), c.second); // not overwritten by reading
        // Comparing with a default file from another folder shows that nothing of the broken
        // content, nor of the values saved earlier, reaches the new file.
        EXPECT_EQ(SaveAndRead(*settings), defaults);
    }
}

// The folder is removed after the constructor has made it, so this is about Save alone: it reports
// false and must not create the folder again.
TEST_F(SettingsFileTest, SaveIntoAMissingFolderFailsQuietly)
{
    QTemporaryDir other;
    ApplicationSettings settings(Wide(other.path() + QStringLiteral("/Documents")));
    ASSERT_TRUE(QDir(other.path() + QStringLiteral("/Documents/VelundaZUNT")).removeRecursively());
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(QFileInfo::exists(other.path() + QStringLiteral("/Documents/VelundaZUNT")));
}

// ---- Credentials ----

TEST_F(SettingsFileTest, PasswordsLiveInAnOwnerOnlyFile)
{
    // Both passwords end in the same text, so a single search of the settings file covers the two
    // of them.
    auto settings = Open();
    settings->smsApiLogin = QStringLiteral("sms-user");
    settings->smsApiPass = QStringLiteral("sms-s3cret");
    settings->databases[QStringLiteral("main")] = {"db", "host", "user", "db-s3cret"};
    const QByteArray bytes = SaveAndRead(*settings);
    EXPECT_FALSE(bytes.contains("s3cret"));
    // The password elements and attributes stay in the settings file with an empty value, so its
    // structure doesn't depend on whether a password is set.
    EXPECT_TRUE(bytes.contains("<SmsApiPass Value=\"\"/>"));
    EXPECT_TRUE(bytes.contains("DatabasePassword=\"\""));

    const QString credentials = SettingsTest::CredentialsFile(documents);
    const QByteArray secret = TestUtil::ReadAll(credentials);
    EXPECT_TRUE(secret.contains("sms-s3cret"));
    EXPECT_TRUE(secret.contains("db-s3cret"));
    struct stat info = {};
    // stat needs the path as bytes in the encoding of the file system, which encodeName supplies.
    ASSERT_EQ(::stat(QFile::encodeName(credentials).constData(), &info), 0);
    // The mask removes the file type bits from st_mode. What is left, 0600, is read and write for
    // the owner and nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(SettingsTest::XmlLintAccepts(credentials));

    auto reread = Open();
    EXPECT_EQ(reread->smsApiPass, QStringLiteral("sms-s3cret"));
    // The entry is put together from two files: name, address and user come from the settings file
    // and the password from the credentials file, matched by the database key.
    EXPECT_EQ(reread->databases[QStringLiteral("main")].databasePassword, QStringLiteral("db-s3cret"));
}

TEST_F(SettingsFileTest, PasswordsOfOlderFilesAreReadAndMovedOutAtTheNextSave)
{
    ASSERT_TRUE(TestUtil::WriteAll(
        File(), kHeader +
                    "<ApplicationSettings><SmsApiPass Value=\"old-sms\"/><Database><Database_0 Index=\"m\" "
                    "DatabaseName=\"n\" DatabaseAddress=\"a\" DatabaseUsername=\"u\" "
                    "DatabasePassword=\"old-db\"/></Database></ApplicationSettings>"));
    auto settings = Open();
    EXPECT_EQ(settings->smsApiPass, QStringLiteral("old-sms"));
    EXPECT_EQ(settings->databases[QStringLiteral("m")].databasePassword, QStringLiteral("old-db"));
    // Opening must not write anything; the passwords move at the next Save.
    EXPECT_FALSE(QFile::exists(SettingsTest::CredentialsFile(documents)));

    const QByteArray bytes = SaveAndRead(*settings);
    // Both old passwords start with this text, so neither may remain in the settings file.
    EXPECT_FALSE(bytes.contains("old-"));
    EXPECT_TRUE(TestUtil::ReadAll(SettingsTest::CredentialsFile(documents)).contains("old-sms"));

    // The settings file no longer holds the passwords at this point, so this read has to find them
    // in the credentials file.
    auto reread = Open();
    EXPECT_EQ(reread->smsApiPass, QStringLiteral("old-sms"));
    EXPECT_EQ(reread->databases[QStringLiteral("m")].databasePassword, QStringLiteral("old-db"));
}

TEST_F(SettingsFileTest, ClearingAPasswordClearsItEverywhere)
{
    auto settings = Open();
    settings->smsApiPass = QStringLiteral("temporary");
    // Puts the password on disk first; without this save there would be nothing to clear.
    settings->Save();
    settings->smsApiPass.clear();
    settings->Save();
    EXPECT_TRUE(Open()->smsApiPass.isEmpty());
    // An empty password must replace the stored one. If Save skipped empty values, the old text
    // would stay in the file and come back at the next read.
    EXPECT_FALSE(TestUtil::ReadAll(SettingsTest::CredentialsFile(documents)).contains("temporary"));
}

} // namespace
