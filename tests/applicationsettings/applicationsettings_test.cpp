// The settings object: folders, identity, theme, default tables and their rules.
#include "applicationsettings/applicationsettings.h"
#include "settingstestsupport.h"

#include <QKeySequence>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using Mivo::ApplicationSettings::ApplicationSettings;
using SettingsTest::Wide;

namespace {

// Each test builds its own settings object on a fresh temporary folder, so a file saved by one
// test is not read by the next.
class SettingsObjectTest : public ::testing::Test
{
protected:
    // Declared before settings on purpose: members are destroyed in reverse order, so the settings
    // object goes first and the folder is removed after it.
    QTemporaryDir dir;
    // Kept as a member so that a test can build a second settings object on the same path and read
    // back what the first one saved. SetUp makes the path but does not create the folder.
    QString documents;
    std::unique_ptr<ApplicationSettings> settings;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences
        // settings while it is still null.
        ASSERT_TRUE(dir.isValid());
        documents = dir.path() + QStringLiteral("/Documents");
        settings = std::make_unique<ApplicationSettings>(Wide(documents));
    }

    // Takes channels from 0 to 255 and compares them as fractions, so 127 is expected as 127 / 255
    // = 0.498. It also demands an alpha of 1, so an entry whose alpha was changed must be checked
    // by other means.
    static void ExpectRGB(const Mivo::Geometry::ColorRGBA& c, int r, int g, int b)
    {
        EXPECT_FLOAT_EQ(c.red, r / 255.0f);
        EXPECT_FLOAT_EQ(c.green, g / 255.0f);
        EXPECT_FLOAT_EQ(c.blue, b / 255.0f);
        EXPECT_FLOAT_EQ(c.alpha, 1.0f);
    }
};

TEST_F(SettingsObjectTest, FoldersLieBelowTheDataFolderAndEndWithASeparator)
{
    const std::wstring data = Wide(documents + "/VelundaZUNT/");
    EXPECT_EQ(settings->GetApplicationDataFolder(), data);
    // Pointers to member functions let one loop check every getter. A new folder getter needs one
    // more row here.
    const std::pair<std::wstring (ApplicationSettings::*)() const, const wchar_t*> folders[] = {
        {&ApplicationSettings::GetAttachmentsFolder, L"attachments/"},
        {&ApplicationSettings::GetAutosaveFolder, L"autosave/"},
        {&ApplicationSettings::GetCephalometryFolder, L"cephalometry/"},
        {&ApplicationSettings::GetDbModelsFolder, L"dbmodels/"},
        {&ApplicationSettings::GetImagesFolder, L"images/"},
        {&ApplicationSettings::GetInterviewFolder, L"interview/"},
        {&ApplicationSettings::GetLogsFolder, L"logs/"},
        {&ApplicationSettings::GetMacroFolder, L"macro/"},
        {&ApplicationSettings::GetModelsFolder, L"models/"},
        {&ApplicationSettings::GetTemporaryFolder, L"temporary/"},
        {&ApplicationSettings::GetUploadFolder, L"upload/"},
    };
    // The names are appended straight to the data folder, which works because that path already
    // ends with a slash; each result must end with one as well.
    for (const auto& f : folders)
        EXPECT_EQ(((*settings).*(f.first))(), data + f.second);
    EXPECT_EQ(settings->GetSettingsFilePath(), data + L"VelundaZUNTSettings.xml");

    // The open path follows the flag; the working directory defaults to the models folder.
    EXPECT_EQ(settings->GetOpenPath(), settings->GetModelsFolder());
    // The path comes back exactly as stored, and it takes effect only together with the flag
    // below.
    settings->openPath = QStringLiteral("/cases/");
    settings->openPathFlag = true;
    EXPECT_EQ(settings->GetOpenPath(), L"/cases/");
}

TEST_F(SettingsObjectTest, IdentityAndFileKinds)
{
    EXPECT_EQ(settings->GetApplicationName(), L"Velunda ZUNT");
    EXPECT_EQ(settings->GetApplicationKey(), L"VelundaZUNT");
    // The version text is empty although programVersion already holds 1 and 0, so the text is not
    // derived from those numbers in a new object.
    EXPECT_TRUE(settings->GetVersionText().empty());
    EXPECT_EQ(settings->GetModelFileExtension(), QStringLiteral("qel"));
    EXPECT_EQ(settings->GetStudyFileTag(), 0x606551);
    // List equality also compares the order: the study tag comes first, followed by the other two
    // accepted tags.
    EXPECT_EQ(settings->GetKnownFileTags(), (QList<int32_t>{0x606551, 0x53564D, 0x056551}));
    EXPECT_EQ(settings->GetToolbarIconSize(), 32);
    EXPECT_EQ(settings->programVersion[0], 1);
    EXPECT_EQ(settings->programVersion[1], 0);
    EXPECT_EQ(settings->GetToothNumbering(), 1);
    EXPECT_FALSE(settings->laboratoryLoggedIn);
    EXPECT_NE(settings->programTranslator, nullptr);
    EXPECT_NE(settings->qtTranslator, nullptr);
}

TEST_F(SettingsObjectTest, LayoutPathFollowsTheTheme)
{
    const struct
    {
        // Themes 0, 1 and 5 have a resource folder of their own. Other numbers, negative ones
        // included, give the name back unchanged, which makes it a path relative to the current
        // folder.
        int theme;
        const wchar_t* path;
    } cases[] = {
        {0, L":/layout_dark/toolbar/open.png"},
        {1, L":/layout_light/toolbar/open.png"},
        {5, L":/layout_pelor/toolbar/open.png"},
        {7, L"toolbar/open.png"},
        {-1, L"toolbar/open.png"},
    };
    for (const auto& c : cases) {
        // The field is set directly, without SetLayout, which shows that the path is worked out
        // from the current theme at the time of the call.
        settings->layout = c.theme;
        EXPECT_EQ(settings->GetLayoutPath(L"toolbar/open.png"), c.path) << c.theme;
    }
}

TEST_F(SettingsObjectTest, SetLayoutStoresTheThemeAndRewritesThreeColours)
{
    // Theme 3 is stored as 0 and brings the colours of theme 0.
    settings->SetLayout(3);
    EXPECT_EQ(settings->layout, 0);
    ExpectRGB(settings->GetColor(0), 0, 0, 0);
    ExpectRGB(settings->GetColor(1), 127, 127, 127);
    ExpectRGB(settings->GetColor(27), 202, 50, 129);

    // Colours 0 and 1 trade places against theme 0: the grey of 127 moves to entry 0 and black to
    // entry 1. Entry 27 gets a colour of its own in each theme.
    settings->SetLayout(1);
    EXPECT_EQ(settings->layout, 1);
    ExpectRGB(settings->GetColor(0), 127, 127, 127);
    ExpectRGB(settings->GetColor(1), 0, 0, 0);
    ExpectRGB(settings->GetColor(27), 226, 220, 188);

    settings->SetLayout(5);
    EXPECT_EQ(settings->layout, 5);
    ExpectRGB(settings->GetColor(27), 255, 204, 0);

    // Only red, green and blue change; the alpha of the entry is kept.
    settings->colors[0].alpha = 0.25f;
    // Entry 0 is rewritten here, yet its alpha of 0.25 must survive. ExpectRGB would fail on that
    // entry because it expects an alpha of 1, so the alpha is compared alone.
    settings->SetLayout(1);
    EXPECT_FLOAT_EQ(settings->GetColor(0).alpha, 0.25f);
    // Entry 2 is not one of the three rewritten colours and still has its default.
    ExpectRGB(settings->GetColor(2), 127, 127, 255);

    // StoreLayout turns 4 into 0 but keeps 9, so it does not replace every number that lacks a
    // resource folder.
    settings->StoreLayout(4);
    EXPECT_EQ(settings->layout, 0);
    settings->StoreLayout(9);
    EXPECT_EQ(settings->layout, 9);
}

TEST_F(SettingsObjectTest, ColourDefaultsDependOnTheThemeAtReset)
{
    ExpectRGB(settings->GetColor(0), 0, 0, 0);
    ExpectRGB(settings->GetColor(27), 202, 50, 129);
    // Assigning the field and then resetting shows that the default table is built from the theme
    // in force at that moment, with the same three colours that SetLayout would write.
    settings->layout = 1;
    settings->SetDefaultPreferences();
    ExpectRGB(settings->GetColor(0), 127, 127, 127);
    ExpectRGB(settings->GetColor(1), 0, 0, 0);
    ExpectRGB(settings->GetColor(27), 226, 220, 188);
    // Coming from theme 1, entries 0 and 1 must swap back: theme 5 shares them with theme 0 and
    // differs from it in entry 27.
    settings->layout = 5;
    settings->SetDefaultPreferences();
    ExpectRGB(settings->GetColor(0), 0, 0, 0);
    ExpectRGB(settings->GetColor(1), 127, 127, 127);
    ExpectRGB(settings->GetColor(27), 255, 204, 0);

    // The map is ordered by key, so 35 entries running from 0 to 34 leave no room for a gap.
    EXPECT_EQ(settings->colors.size(), 35u);
    EXPECT_EQ(settings->colors.begin()->first, 0);
    EXPECT_EQ(settings->colors.rbegin()->first, 34);
    ExpectRGB(settings->GetColor(8), 255, 1, 3);
    ExpectRGB(settings->GetColor(22), 20, 152, 69);
    ExpectRGB(settings->GetColor(29), 233, 188, 182);
    ExpectRGB(settings->GetColor(34), 255, 255, 255);
}

TEST_F(SettingsObjectTest, LookupsOfMissingEntriesGiveTheirFallbacks)
{
    // Number 40 lies beyond the last colour, 34, and gives an opaque middle grey instead of an
    // error.
    ExpectRGB(settings->GetColor(40), 127, 127, 127);
    // The missing and the present entry are checked in pairs: 7 is not in the table and falls back
    // to 2, while 3 has the stored value 3. The plane sizes below work alike, with 1 as the
    // fallback.
    EXPECT_EQ(settings->GetThickness(7), 2);
    EXPECT_EQ(settings->GetThickness(3), 3);
    EXPECT_EQ(settings->GetPlaneSize(4), 1);
    EXPECT_EQ(settings->GetPlaneSize(3), 2);
    // 85 is one of the gaps in the shortcut table, and a gap reads as an empty text.
    EXPECT_TRUE(settings->GetShortcut(85).isEmpty());
    EXPECT_EQ(settings->GetToothValue(18), 0.0);
    EXPECT_EQ(settings->GetToothValue(47), 2.5);
    // Tooth 18 has no default entry, so the setter has to add one. SetArchesItem behaves
    // differently and ignores a number it does not know.
    settings->SetToothValue(18, 1.25);
    EXPECT_EQ(settings->GetToothValue(18), 1.25);
}

TEST_F(SettingsObjectTest, ContrastColourLooksAtRedOnly)
{
    // Exactly 0.5 counts as light and gives black. The second colour has full green and blue, but
    // its red of 0.49 is below the limit, so the contrast is white.
    settings->colors[6] = Mivo::Geometry::ColorRGBA(0.5f, 0.0f, 0.0f, 1.0f);
    ExpectRGB(settings->GetContrastColor(6), 0, 0, 0);
    settings->colors[6] = Mivo::Geometry::ColorRGBA(0.49f, 1.0f, 1.0f, 1.0f);
    ExpectRGB(settings->GetContrastColor(6), 255, 255, 255);
}

TEST_F(SettingsObjectTest, ThicknessArchesPivotsAndTeethTables)
{
    // Comparing the whole map catches surplus entries as well as missing or wrong ones.
    const std::map<int32_t, int32_t> thickness = {{2, 2},  {3, 3},  {4, 2},  {5, 3},  {6, 2},  {8, 2},
                                                  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {20, 2}, {21, 2},
                                                  {23, 1}, {24, 1}, {28, 2}, {29, 2}, {30, 2}};
    EXPECT_EQ(settings->thickness, thickness);

    // The count fits the numbers 1 to 107 without the four gaps 11, 31, 32 and 90: 107 - 4 = 103.
    // The numbers 0 and 108 probe just outside both ends.
    EXPECT_EQ(settings->arches.size(), 103u);
    for (int32_t missing : {0, 11, 31, 32, 90, 108})
        EXPECT_EQ(settings->arches.count(missing), 0u) << missing;
    for (const auto& a : settings->arches)
        EXPECT_TRUE(a.second);
    // Fewer partners than forms: some forms, such as 3, are switched alone.
    EXPECT_EQ(settings->archPartners.size(), 73u);

    // The numbers 0 to 30 without 7, 15 and 23 make 31 - 3 = 28 entries.
    EXPECT_EQ(settings->pivotMeasurements.size(), 28u);
    for (int32_t missing : {7, 15, 23, 31})
        EXPECT_EQ(settings->pivotMeasurements.count(missing), 0u);
    // The subscript operator of a map inserts a missing key, so the size and the gaps have to be
    // checked before these reads.
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[0], 1.69);
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[9], 1.7);
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[14], 1.89);
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[16], 1.68);
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[27], 2.01);
    EXPECT_DOUBLE_EQ(settings->pivotMeasurements[30], 2.14);

    // Tooth numbers are quadrant times ten plus position, so quadrant 2 and position 3 give 23.
    // Four quadrants of seven teeth make 28, and the eighth teeth, such as 18, have no entry.
    EXPECT_EQ(settings->teeth.size(), 28u);
    for (int32_t q = 1; q <= 4; ++q)
        for (int32_t t = 1; t <= 7; ++t)
            EXPECT_EQ(settings->teeth.count(q * 10 + t), 1u);

    EXPECT_EQ(settings->planesSize, (std::map<int32_t, int32_t>{{3, 2}, {5, 2}}));
}

TEST_F(SettingsObjectTest, SwitchingAnArchFormSwitchesItsPartner)
{
    const struct
    {
        int32_t number;
        // Lists every form expected to be off afterwards, the switched one included. Partnership
        // need not be mutual: 36 leads to 5, but 5 leads to 38.
        std::vector<int32_t> cleared;
    } cases[] = {
        {36, {36, 5}},                          // 36 leads to 5, not to 5's own partner
        {5, {5, 38}},   {1, {1, 33}}, {3, {3}}, // no partner
        {65, {65, 61}}, {104, {104}},           // its own partner
        {11, {}},                               // no entry: nothing is added
    };
    for (const auto& c : cases) {
        // Without the reset, the forms switched off by the previous case would still be off and
        // would spoil the count.
        settings->ResetArchesToDefaults();
        settings->SetArchesItem(c.number, false);
        // Counting all cleared forms finds one that was switched without being listed. If 36 also
        // followed the partner of 5, three forms would be off instead of two.
        size_t falseCount = 0;
        for (const auto& a : settings->arches)
            falseCount += a.second ? 0 : 1;
        EXPECT_EQ(falseCount, c.cleared.size()) << c.number;
        for (int32_t n : c.cleared)
            EXPECT_FALSE(settings->arches.at(n)) << c.number << " " << n;
        // An unknown number such as 11 must not create an entry, so the size stays the same in all
        // cases.
        EXPECT_EQ(settings->arches.size(), 103u);
    }
}

TEST_F(SettingsObjectTest, LastOpenedModelsMoveToTheFront)
{
    // Puts A, B, C, D back into the four slots, so that each case starts from the same order.
    auto fill = [this]() {
        for (int i = 0; i < 4; ++i)
            settings->lastOpenedModels[i] = QString(QChar('A' + i));
    };
    // Joins the slots into one text, front first, so that a single comparison covers the whole
    // order.
    auto list = [this]() {
        QString s;
        for (int i = 0; i < 4; ++i)
            s += settings->GetLastOpenedModel(i);
        return s;
    };
    const struct
    {
        const char* added;
        // A name already listed moves to the front and only the names before it shift down: C from
        // slot 2 gives CABD. The new name E pushes all of them down and D drops out.
        const char* result;
    } cases[] = {{"C", "CABD"}, {"E", "EABC"}, {"A", "ABCD"}, {"D", "DABC"}, {"B", "BACD"}};
    for (const auto& c : cases) {
        fill();
        settings->AddLastOpenedModel(QString::fromLatin1(c.added));
        EXPECT_EQ(list(), QString::fromLatin1(c.result)) << c.added;
    }
    // An index past the end gives the last slot. The final case left BACD, so that is D.
    EXPECT_EQ(settings->GetLastOpenedModel(9), QStringLiteral("D"));

    // Duplicates in the slots: the highest matching slot moves.
    settings->lastOpenedModels[0] = "X";
    settings->lastOpenedModels[1] = "Y";
    settings->lastOpenedModels[2] = "X";
    settings->lastOpenedModels[3] = "Z";
    // X stands in slots 0 and 2. Moving slot 2 shifts X and Y down and gives XXYZ; moving slot 0
    // would have left XYXZ.
    settings->AddLastOpenedModel(QStringLiteral("X"));
    EXPECT_EQ(list(), QStringLiteral("XXYZ"));
}

TEST_F(SettingsObjectTest, SharpenFactorIsClamped)
{
    // Values outside 0 to 5 are pulled to the nearer end, and both ends themselves are accepted.
    const std::pair<int32_t, int32_t> cases[] = {{9, 5}, {-2, 0}, {3, 3}, {0, 0}, {5, 5}};
    for (const auto& c : cases) {
        settings->SetSharpenFactor(c.first);
        EXPECT_EQ(settings->sharpenFactor, c.second) << c.first;
    }
}

TEST_F(SettingsObjectTest, SavingSettersWriteTheFileAtOnce)
{
    const QString file = SettingsTest::SettingsFile(documents);
    // Building the settings object does not write the file, so its appearance below is the work of
    // the setter.
    EXPECT_FALSE(QFile::exists(file));
    settings->SetExportImagePath(QStringLiteral("/export/here"));
    EXPECT_TRUE(QFile::exists(file));
    // A second object on the same folder can know the path only from the file, since Save is not
    // called here.
    ApplicationSettings reread(Wide(documents));
    EXPECT_EQ(reread.GetExportImagePath(), QStringLiteral("/export/here"));

    settings->SetLanguage(5);
    EXPECT_EQ(ApplicationSettings(Wide(documents)).language, 5);
}

TEST_F(SettingsObjectTest, ToothNumberingIsNotStored)
{
    // The value 2 is set and saved explicitly, yet a newly built object starts with 1 again.
    settings->SetToothNumbering(2);
    settings->Save();
    EXPECT_EQ(ApplicationSettings(Wide(documents)).GetToothNumbering(), 1);
}

// ---- Shortcuts ----

struct ShortcutRow
{
    int32_t index;
    // Portable key text; an empty text means that the entry exists but has no keys assigned.
    const char* keys;
    int32_t membership;
};

// The rows cover 0 to 50, 69 to 84, 87 to 112 and 115 to 117, which is 51 + 16 + 26 + 3 = 96
// entries. A changed default needs its row changed here, and the totals in the tests below too if
// entries or key texts are added or removed.
const ShortcutRow kExpectedShortcuts[] = {
    {0, "Ctrl+O", 0},      {1, "Ctrl+P", 0},
    {2, "Ctrl+1", 0},      {3, "Ctrl+2", 0},
    {4, "Ctrl+3", 0},      {5, "Ctrl+4", 0},
    {6, "Ctrl+S", 0},      {7, "Ctrl+A", 0},
    {8, "Ctrl+C", 0},      {9, "Ctrl+E", 0},
    {10, "Ctrl+R", 2},     {11, "Ctrl+I", 2},
    {12, "Ctrl+Q", 0},     {13, "", 1},
    {14, "Shift+P", 0},    {15, "Shift+W", 0},
    {16, "Shift+O", 1},    {17, "Shift+F", 1},
    {18, "Shift+L", 1},    {19, "Shift+R", 1},
    {20, "Shift+T", 1},    {21, "Shift+B", 1},
    {22, "Ctrl+B", 1},     {23, "Ctrl+Z", 0},
    {24, "Ctrl+X", 0},     {25, "", 0},
    {26, "", 2},           {27, "T", 0},
    {28, "R", 0},          {29, "S", 0},
    {30, "P", 0},          {31, "", 0},
    {32, "", 0},           {33, "", 0},
    {34, "Alt+7", 2},      {35, "Alt+8", 2},
    {36, "Alt+6", 1},      {37, "Alt+4", 0},
    {38, "Alt+1", 0},      {39, "Alt+2", 0},
    {40, "Ctrl+Alt+O", 0}, {41, "Ctrl+Alt+F", 0},
    {42, "Ctrl+Alt+B", 0}, {43, "Ctrl+Alt+L", 0},
    {44, "Ctrl+Alt+R", 0}, {45, "Ctrl+Alt+T", 0},
    {46, "Ctrl+Alt+V", 0}, {47, "Ctrl+Alt+G", 1},
    {48, "Ctrl+Alt+S", 0}, {49, "Ctrl+Alt+Z", 0},
    {50, "Ctrl+Alt+D", 0}, {69, "", 0},
    {70, "", 0},           {71, "", 0},
    {72, "", 0},           {73, "", 0},
    {74, "", 0},           {75, "", 0},
    {76, "", 0},           {77, "", 0},
    {78, "", 0},           {79, "", 1},
    {80, "", 1},           {81, "Shift+M", 1},
    {82, "", 1},           {83, "", 0},
    {84, "", 1},           {87, "", 2},
    {88, "", 2},           {89, "", 2},
    {90, "", 2},           {91, "", 2},
    {92, "", 2},           {93, "", 0},
    {94, "", 0},           {95, "Ctrl+H", 0},
    {96, "", 1},           {97, "", 0},
    {98, "", 0},           {99, "", 1},
    {100, "", 1},          {101, "Ctrl+Shift+A", 0},
    {102, "", 0},          {103, "Ctrl+Shift+P", 0},
    {104, "", 0},          {105, "", 2},
    {106, "", 0},          {107, "", 2},
    {108, "", 2},          {109, "", 0},
    {110, "", 0},          {111, "", 0},
    {112, "", 0},          {115, "", 0},
    {116, "Ctrl+U", 1},    {117, "Ctrl+N", 1},
};

TEST_F(SettingsObjectTest, EveryDefaultShortcutIsPresentWithItsKeysAndGroup)
{
    // Together with the loop this fixes the table exactly: 96 entries in total, and each of the 96
    // distinct rows is found, so nothing else can be present.
    EXPECT_EQ(settings->shortcuts.size(), 96u);
    for (const ShortcutRow& row : kExpectedShortcuts) {
        auto it = settings->shortcuts.find(row.index);
        // Stops the test on a missing entry, because the lines below dereference the iterator.
        ASSERT_NE(it, settings->shortcuts.end()) << row.index;
        EXPECT_EQ(it->second.keys, QString::fromLatin1(row.keys)) << row.index;
        EXPECT_EQ(it->second.membership, row.membership) << row.index;
    }
    for (int32_t unused = 51; unused <= 68; ++unused)
        EXPECT_EQ(settings->shortcuts.count(unused), 0u);
    for (int32_t absent : {85, 86, 113, 114})
        EXPECT_EQ(settings->shortcuts.count(absent), 0u);
}

TEST_F(SettingsObjectTest, DefaultKeySequencesAreValidAndUnique)
{
    QSet<QString> seen;
    for (const auto& entry : settings->shortcuts) {
        const QString keys = entry.second.keys;
        // Many entries share the empty text, which must not count as a duplicate.
        if (keys.isEmpty())
            continue;
        // The portable form does not depend on the language or platform of the machine running the
        // test.
        const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
        EXPECT_EQ(sequence.count(), 1) << entry.first;
        // Writing the parsed keys back must give the same text. This catches spellings that Qt
        // accepts but orders differently, and makes the plain text comparison for duplicates
        // reliable.
        EXPECT_EQ(sequence.toString(QKeySequence::PortableText), keys) << entry.first;
        EXPECT_FALSE(seen.contains(keys)) << "duplicate " << keys.toStdString();
        seen.insert(keys);
    }
    // Guards against the loop skipping too much: 51 of the 96 entries have keys.
    EXPECT_EQ(seen.size(), 51);
}

TEST_F(SettingsObjectTest, RestoreDefaultShortcutsUndoesChanges)
{
    // One entry is altered and another removed, so restoring has to overwrite as well as add.
    settings->shortcuts[0].keys = QStringLiteral("Ctrl+K");
    settings->shortcuts.erase(117);
    settings->RestoreDefaultShortcuts();
    EXPECT_EQ(settings->GetShortcut(0), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(settings->GetShortcut(117), QStringLiteral("Ctrl+N"));
}

} // namespace
