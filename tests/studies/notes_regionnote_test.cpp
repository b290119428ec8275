// Region notes: the wrapped display text, the measured extent, drawing of the lines, the
// hit test, the undoable setters and the note lists of a study.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/recordingstudyobserver.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

using namespace Mivo;
using Studies::RegionNote;

namespace {

// Measures every character as 5 pixels and keeps the labels drawn.
class LabelObserver : public TestSupport::RecordingStudyObserver
{
public:
    struct Label
    {
        int x, y;
        std::wstring text;
    };
    std::vector<Label> labels;
    // The last two arguments are dropped, so these tests check only the position and the text of a
    // label.
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int, float) override
    {
        labels.push_back({x, y, text});
    }
    // The width counts wchar_t units: 99 characters measure 495 pixels, which makes the expected
    // extents exact and independent of a font.
    int32_t GetTextWidth(const std::wstring& text) override { return 5 * static_cast<int32_t>(text.size()); }
};

// split keeps empty parts, so a text that begins with a break gives a first length of 0, and an
// empty text gives one length of 0 rather than an empty list.
std::vector<size_t> LineLengths(const std::wstring& text)
{
    std::vector<size_t> lengths;
    for (const QString& line : QString::fromStdWString(text).split('\n'))
        lengths.push_back(static_cast<size_t>(line.size()));
    return lengths;
}

class RegionNoteTest : public ::testing::Test
{
protected:
    // The history is one instance for the whole process. Clearing it here makes the undo counts of
    // a test start at 0, whatever ran before.
    void SetUp() override
    {
        History::HistoryManager::Instance().Clear();
        study.AddObserver(&observer);
        scene = study.GetGeometry(0);
    }
    // Runs before the members are destroyed, so no recorded step outlives the study and notes it
    // was made for.
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // Writes the fields directly instead of through the setters, so making a note adds no undo
    // step. Within one test the ids must differ, since the assignment replaces the scene's entry
    // for that id.
    RegionNote* MakeNote(uint8_t id, const std::wstring& header, const std::wstring& text)
    {
        auto* note = new RegionNote(scene);
        note->header = header;
        note->text = text;
        scene->regionNotes[id] = note;
        return note;
    }

    // Constructed with true, the study already has a scene, which SetUp takes as scene 0; a
    // further CreateGeometry gives scene 1.
    Studies::Study study{true};
    LabelObserver observer;
    Geometry::Geometry* scene = nullptr;
};

TEST_F(RegionNoteTest, DisplayTextWrapsAtOneHundredCharacters)
{
    struct Case
    {
        std::wstring header, text;
        std::vector<size_t> lengths; // of the lines after the header line
    };
    // 60 + 1 + 60 = 121 characters, too long for one line. The break comes after the space, which
    // stays on the first line: 61, then 60.
    const std::wstring words = std::wstring(60, L'a') + L" " + std::wstring(60, L'b');
    const Case cases[] = {
        // The break that begins a line counts as its first character.
        {L"H", std::wstring(250, L'x'), {99, 99, 52}},
        {L"H", std::wstring(98, L'x'), {98}},
        {L"H", std::wstring(99, L'x'), {99}},
        // A line with a space breaks after its last space.
        {L"H", words, {61, 60}},
        {L"", L"short\nlines", {5, 5}},
    };
    for (const Case& c : cases) {
        RegionNote note;
        note.header = c.header;
        note.text = c.text;
        const std::wstring shown = note.GetDisplayText();
        std::vector<size_t> lengths = LineLengths(shown);
        ASSERT_FALSE(lengths.empty());
        // The header line is there even when the header is empty; its length is then 0. It is
        // removed next, so that only the text's lines are compared.
        EXPECT_EQ(lengths.front(), c.header.size());
        lengths.erase(lengths.begin());
        EXPECT_EQ(lengths, c.lengths) << QString::fromStdWString(c.text).left(20).toStdString();
        // With all breaks taken out of both sides the strings must match: wrapping may add breaks
        // but may not lose, repeat or reorder a character.
        QString joined = QString::fromStdWString(shown);
        joined.remove('\n');
        QString expected = QString::fromStdWString(c.header + c.text);
        expected.remove('\n');
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(RegionNoteTest, LongLinesAreShownAsTheirFirst105Characters)
{
    struct Case
    {
        size_t length;
        std::wstring shown;
    };
    // 106 is the shortest length that is cut. Its result has 108 characters, more than the line
    // itself, because the three dots come on top of the 105.
    const Case cases[] = {{120, std::wstring(105, L'h') + L"..."},
                          {106, std::wstring(105, L'h') + L"..."},
                          {105, std::wstring(105, L'h')},
                          {0, L""}};
    for (const Case& c : cases)
        EXPECT_EQ(RegionNote::ShownLine(std::wstring(c.length, L'h')), c.shown) << c.length;
}

TEST_F(RegionNoteTest, ExtentAndDrawnLinesFollowTheDisplayText)
{
    RegionNote* note = MakeNote(3, L"H", std::wstring(250, L'x'));
    // The origin falls on the middle of the view, so in 800 by 600 the anchor is pixel (400, 300).
    note->position = Math::Point(0.0f, 0.0f, 0.0f);
    note->UpdateTextExtent();
    // Lines H, 99, 99 and 52 characters (the break before each is not drawn).
    EXPECT_EQ(note->textWidth, 5 * 99);
    // Four lines of 15 pixels give 60, and the label positions below build on this height: the
    // first at 300 + 60 - 20 = 340, the last at 295.
    EXPECT_EQ(note->textHeight, 4 * 15);

    note->Draw(800, 600);
    ASSERT_EQ(observer.labels.size(), 4u);
    EXPECT_EQ(observer.labels[0].text, L"H");
    EXPECT_EQ(observer.labels[3].text, std::wstring(52, L'x'));
    // The anchor is the view centre; the first line at anchor y + height - 20, each next
    // one 15 pixels lower.
    EXPECT_EQ(observer.labels[0].x, 400);
    EXPECT_EQ(observer.labels[0].y, 300 + 60 - 20);
    EXPECT_EQ(observer.labels[3].y, 300 + 60 - 20 - 45);

    // The four labels drawn above must go first, or the final check would count them. Visibility
    // is restored before the second Draw so that the empty text alone is tested; the header is
    // still H, yet nothing may be drawn.
    observer.labels.clear();
    note->visible = false;
    note->Draw(800, 600);
    note->visible = true;
    note->text.clear();
    note->Draw(800, 600);
    EXPECT_TRUE(observer.labels.empty());
}

TEST_F(RegionNoteTest, HitTestCoversTheBoxAroundTheAnchor)
{
    RegionNote* note = MakeNote(1, L"", L"x");
    // x = -1 is the left edge of the view, pixel 0, and y = 0 is pixel 300.
    note->position = Math::Point(-1.0f, 0.0f, 0.0f);
    // Set by hand rather than measured, so the box is known: x from -10 to 50 + 10 = 60, y from
    // 300 - 20 = 280 to 300 + 15 = 315. The cases test each edge and half a pixel beyond it.
    note->textWidth = 50;
    note->textHeight = 15;
    // HitTest takes view coordinates from -1 to 1, so pixel 60 of 800 becomes (60 - 400) / 400 =
    // -0.85.
    const auto hit = [&](double pixelX, double pixelY) {
        return note->HitTest((pixelX - 400.0) / 400.0, (pixelY - 300.0) / 300.0, 800, 600);
    };
    struct Case
    {
        double x, y;
        bool hit;
    };
    const Case cases[] = {{-10, 300, true}, {60, 300, true}, {-10.5, 300, false}, {60.5, 300, false},
                          {20, 280, true},  {20, 315, true}, {20, 279.5, false},  {20, 315.5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(hit(c.x, c.y), c.hit) << c.x << ", " << c.y;
    note->visible = false;
    EXPECT_FALSE(hit(20, 300));
}

TEST_F(RegionNoteTest, SettersRecordOneUndoStepOnlyForAChange)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    RegionNote* note = MakeNote(5, L"Header", L"old");
    const Geometry::ColorRGBA red(1.0f, 0.0f, 0.0f, 1.0f);
    note->SetColor(red);
    note->SetColor(red);
    EXPECT_EQ(history.GetUndoCount(), 1);

    // Text and date change together in one step; the repeated call has nothing to change and adds
    // none.
    note->SetTextAndDate(L"new", 2025, 4, 5);
    note->SetTextAndDate(L"new", 2025, 4, 5);
    EXPECT_EQ(history.GetUndoCount(), 2);
    EXPECT_EQ(note->lines, (std::vector<std::wstring>{L"Header", L"new"}));

    note->SetVisible(true); // unchanged
    note->SetVisible(false);
    EXPECT_EQ(history.GetUndoCount(), 3);

    // x is held to the view's range, so -3 is stored as -1.
    note->SetPosition(Math::Point(-3.0f, 0.5f, 0.0f), true);
    EXPECT_FLOAT_EQ(note->position.x, -1.0f);
    EXPECT_EQ(history.GetUndoCount(), 4);

    // Steps come back in reverse order: the position and the visibility here, then the text, then
    // the colour. The lines must follow the restored text.
    history.Undo();
    history.Undo();
    EXPECT_TRUE(note->visible);
    history.Undo();
    EXPECT_EQ(note->text, L"old");
    EXPECT_EQ(note->lines, (std::vector<std::wstring>{L"Header", L"old"}));
    history.Undo();
    EXPECT_EQ(note->colour.PackColorRGBA(), Geometry::ColorRGBA().PackColorRGBA());

    // The four undos have emptied the history, so a count of 0 shows that this setter records
    // nothing, though it does rebuild the lines.
    note->SetHeader(L"No undo");
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(note->lines.front(), L"No undo");
}

TEST_F(RegionNoteTest, CollectorsListNotesByModelSetAndId)
{
    std::shared_ptr<Geometry::Geometry> second = study.CreateGeometry();
    // Note 9 is added before note 2, so the expected order 2, 9 can come only from the ids, not
    // from the order of insertion.
    MakeNote(9, L"", L"a9");
    MakeNote(2, L"", L"a2");
    auto* other = new RegionNote(second.get());
    second->regionNotes[1] = other;
    study.SetActiveGeometry(1);

    // The test writes neither id nor sceneIndex; in the returned list they must match the map key
    // and the model's index.
    const auto ids = [](const std::vector<RegionNote*>& notes) {
        std::vector<std::pair<int, int>> result;
        for (const RegionNote* note : notes)
            result.emplace_back(note->id, note->sceneIndex);
        return result;
    };
    const std::vector<RegionNote*> all = Studies::CollectRegionNotes(&study, false, false);
    EXPECT_EQ(ids(all), (std::vector<std::pair<int, int>>{{2, 0}, {9, 0}, {1, 1}}));
    // Model 1 is active, so its single note is the whole list.
    EXPECT_EQ(Studies::CollectRegionNotes(&study, true, false), std::vector<RegionNote*>{other});
    EXPECT_EQ(Studies::CollectRegionNotes(&study, true, true).size(), 2u); // firstOnly wins
    EXPECT_TRUE(Studies::CollectConsultationNotes(&study, false, false).empty());
}

TEST_F(RegionNoteTest, StudyNoteTextsNameOldestAndNewest)
{
    // The newer note has the higher id and is made first, so neither ids nor insertion order can
    // pass for dates in the reverse sense. Month and day are written without leading zeros.
    RegionNote* march = MakeNote(7, L"Kontrola", L"zęby");
    march->year = 2026;
    march->month = 3;
    march->day = 2;
    RegionNote* january = MakeNote(3, L"Start", L"first");
    january->year = 2026;
    january->month = 1;
    january->day = 15;
    EXPECT_EQ(study.GetRegionNoteText(7), QString::fromWCharArray(L"2026.3.2\n\nKontrola\n\nzęby"));
    // -1 asks for the oldest note and -2 for the newest; an id that no note has, such as 42, gives
    // an empty text.
    EXPECT_EQ(study.GetRegionNoteText(-1), QStringLiteral("2026.1.15\n\nStart\n\nfirst"));
    EXPECT_EQ(study.GetRegionNoteText(-2), QString::fromWCharArray(L"2026.3.2\n\nKontrola\n\nzęby"));
    EXPECT_TRUE(study.GetRegionNoteText(42).isEmpty());
    // Note list positions in ascending id: note 3 first.
    EXPECT_EQ(study.GetOldestRegionNoteIndex(), 0);
    EXPECT_EQ(study.GetNewestRegionNoteIndex(), 1);
}

} // namespace
