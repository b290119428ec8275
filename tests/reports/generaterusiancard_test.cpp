// The medical card PDF: its two text helpers, the marks of pages 1 to 3 as a recording paint
// device sees them, the fitting of long texts into their fields, and whole documents written
// (nine A4 pages) or refused (no record, no folder) without touching an older card.
#include "support/testutil.h"
#include "reports/geometryjobgeneraterusiancard.h"
#include "reports/rusiancardpdfpages.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "utils/progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Mivo::Geometry::AnomalyCodeText;
using Mivo::Geometry::GeometryJobGenerateRusianCard;
using Mivo::Geometry::PrepareText;
using Mivo::Studies::PersonalInformation;
using Mivo::Studies::RusianCardData;
namespace Pdf = Mivo::Geometry::RusianCardPdf;

namespace {

// ---- A paint device that keeps what is drawn on it, in device pixels of a 600 dpi page.

struct DrawnText
{
    // Left end of the baseline, as the paint engine receives it, not the top left corner of the
    // text.
    QPointF baseline;
    QString text;
    // The size actually used, which tells a shrunken text from one at its normal size.
    qreal pointSize;
    qreal width;
};

// Each list keeps the order of drawing. Entries with the same index in ellipses and ellipsePens
// belong together.
struct Recording
{
    std::vector<QLineF> lines;
    std::vector<QRectF> ellipses;
    std::vector<qreal> ellipsePens;
    std::vector<DrawnText> texts;
    // Width of the pen in force at the moment, copied to ellipsePens when an ellipse is drawn.
    qreal penWidth = 0;
};

// With AllFeatures the painter hands its primitives over as they are instead of emulating parts of
// them. Coordinates are kept as received and no transform is applied, so they equal page pixels as
// long as the painter has none.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(Recording* r) : QPaintEngine(QPaintEngine::AllFeatures), rec(r) {}
    // Returning false would leave the painter inactive, and nothing would be recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter reports changes of state before the next drawing call. The pen's width is the
    // one part of it kept here.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            rec->penWidth = state.pen().widthF();
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec->lines.push_back(lines[i]);
    }
    // Integer lines are widened to QLineF, so both kinds end up in one list and can be compared
    // with the same code.
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            rec->lines.push_back(QLineF(lines[i]));
    }
    void drawEllipse(const QRectF& r) override
    {
        rec->ellipses.push_back(r);
        rec->ellipsePens.push_back(rec->penWidth);
    }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    // Called for each piece of laid-out text, so a text of several lines arrives as several
    // entries and a search has to look for one of its pieces.
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        rec->texts.push_back({p, item.text(), item.font().pointSizeF(), item.width()});
    }
    // Pictures and polygons are dropped, as the checks look at lines, ellipses and texts.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    Recording* rec;
};

class RecordingPage : public QPaintDevice
{
public:
    RecordingPage() : engine(&recording) {}
    // QPaintDevice declares this function const but wants a pointer that can be written through,
    // hence the cast.
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }
    Recording recording;

protected:
    // Describes the printable area of the card's A4 page at 600 dpi. The millimetres follow from
    // the pixels: 4792 / 600 x 25.4 is about 203 and 6851 / 600 x 25.4 about 290. Font sizes in
    // points turn into pixels through the resolution, so texts measure as they would in the PDF.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 4792;
        case PdmHeight:
            return 6851;
        case PdmWidthMM:
            return 203;
        case PdmHeightMM:
            return 290;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmNumColors:
            return 2;
        case PdmDepth:
            return 1;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects this ratio as an integer multiplied by its fixed scale, so here it stands
            // for a ratio of 1.
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    RecordingEngine engine;
};

QPen Pen(int width)
{
    return QPen(QBrush(Qt::black), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Draws pages 1 to 3 of a card the way the job does, onto three recording pages.
struct DrawnPages
{
    RecordingPage page[3];
};

// The pages are held through a pointer because paint devices cannot be copied. Each painter ends
// with its turn of the loop, so the recordings are complete when they are returned.
std::unique_ptr<DrawnPages> Draw(const RusianCardData& card, const PersonalInformation& person)
{
    auto pages = std::make_unique<DrawnPages>();
    const QPen thick = Pen(25);
    const QPen thin = Pen(10);
    for (int i = 0; i < 3; ++i) {
        QPainter painter(&pages->page[i]);
        // Set before the page is drawn, because the drawing functions start from the painter's
        // font.
        painter.setFont(Pdf::CardFont());
        if (i == 0)
            Pdf::DrawPage1(painter, thick, thin, card, person);
        else if (i == 1)
            Pdf::DrawPage2(painter, thick, thin, card);
        else {
            // Pages 1 and 2 get both pens to choose from, while page 3 draws with the pen it finds
            // on the painter.
            painter.setPen(thin);
            Pdf::DrawPage3(painter, card);
        }
    }
    return pages;
}

// True when the two diagonals of the box are among the lines.
bool HasCross(const Recording& r, int x1, int y1, int x2, int y2)
{
    // The direction of a line counts: both diagonals start at the left side x1, one from the top
    // and one from the bottom. A line drawn from its other end would not match.
    bool down = false, up = false;
    for (const QLineF& l : r.lines) {
        if (l == QLineF(x1, y1, x2, y2))
            down = true;
        if (l == QLineF(x1, y2, x2, y1))
            up = true;
    }
    return down && up;
}

// Two lines make one cross. This holds because the pages use lines for nothing but their crosses,
// so a stray mark would change the count.
int CrossCount(const Recording& r)
{
    return static_cast<int>(r.lines.size() / 2);
}

// Circles have a radius of 80 pixels: the one around (1540, 3305) has its box at (1460, 3225), 160
// wide and high.
bool HasCircle(const Recording& r, int x, int y)
{
    for (const QRectF& e : r.ellipses)
        if (e == QRectF(x - 80, y - 80, 160, 160))
            return true;
    return false;
}

// Looks for a piece that equals the text as a whole. The pointer leads into the recording and is
// valid as long as that lives and nothing more is drawn.
const DrawnText* FindText(const Recording& r, const QString& text)
{
    for (const DrawnText& t : r.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// Joins the pieces with '|' for the messages of failed checks, so it shows where one ends and the
// next begins.
QString AllText(const Recording& r)
{
    QString all;
    for (const DrawnText& t : r.texts)
        all += t.text + QLatin1Char('|');
    return all;
}

// A card with every field of pages 1 to 3 set to something that prints.
void Fill(RusianCardData& card, PersonalInformation& person)
{
    person.identificationNumber = L"85010112345";
    card.fillDate = QDate(2024, 3, 7);
    card.lastName = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    card.sex = 2;
    card.birthDate = QDate(2011, 9, 4);
    // The eight texts differ, so the first and the last can each be found on the page.
    for (int i = 0; i < 8; ++i)
        card.registration[i] = L"рег" + std::to_wstring(i);
    card.locality = 1;
    card.maritalStatus = 3;
    card.education = 8;
    card.employment = 2;
    card.workPlace = L"школа";
    card.paymentKind = 5;
    // The line break here comes out as a comma on page 2. The one in the complications below stays
    // a break and makes that text too high for its field.
    card.mainDiagnosis = L"первая\nвторая";
    card.complications = L"строка 1\nстрока 2";
    card.complaints[0] = true;
    card.complaints[7] = true;
    card.complaintText = L"Р, Л";
    card.moreComplaints[4] = true;
    card.anamnesis[2] = 3;
    card.anamnesis[3] = 4;
    // The Apply flags open their groups. Without them the entries that follow would not be
    // printed.
    card.habitsApply = true;
    card.habits[4] = true;
    card.congenitalAnomaliesApply = true;
    card.congenitalAnomalies[2] = true;
    card.diseasesApply = true;
    card.diseases[12] = true; // allergy
    card.diseasesText = L"пыльца";
    card.moreDiseases[6] = true; // periodontopathy
    card.otherDiseasesText = L"прочее";
    card.treatedBefore = true;
    card.earlierTreatmentDuration = 2;
    card.earlierTreatmentAppliance = 2;
    card.frontFace[0] = 121;
    card.frontFace[5] = 3;
    card.profileFace[3] = 3;
    card.upperLipFrenulum[0] = card.upperLipFrenulum[3] = true;
    card.mucosa[5] = true;
    card.occlusionKind = 2;
    card.oralHygiene = 1;
    card.toothAnomalies[3][0] = 10;  // upper position, column 0: "Рт"
    card.toothAnomalies[11][15] = 2; // lower number, column 15: "АВ"
    card.toothAnomalies[3][1] = 11;  // no such position: empty
}

// ---- Text helpers ----

TEST(RusianCardText, PrepareTextCutsLongLinesWithoutLosingText)
{
    // An empty text gives one empty line, not an empty list. A newline stays at the end of its own
    // line, and one at the very end opens a last empty line.
    EXPECT_EQ(PrepareText(QString()), QStringList{QString()});
    EXPECT_EQ(PrepareText("first\nsecond"), (QStringList{"first\n", "second"}));
    EXPECT_EQ(PrepareText("line\n"), (QStringList{"line\n", ""}));

    // Words of nine letters and a blank: the blanks stand at 9, 19, ... 129, 139.
    QString words;
    // Twenty rounds of ten characters give exactly 200.
    while (words.size() < 200)
        words += QStringLiteral("abcdefghi ");
    words.truncate(200);
    const QStringList cut = PrepareText(words);
    ASSERT_EQ(cut.size(), 2);
    // The cut comes after the last blank within 130 characters, the one at index 129. The blank at
    // 139 would be too late. With the added newline the line has 131 characters, and the other 70
    // go to the second one.
    EXPECT_EQ(cut[0], words.left(130) + "\n"); // ends with the blank at 129
    EXPECT_EQ(cut[1], words.mid(130));

    struct Case
    {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"no blank at all", QString(300, QLatin1Char('x'))},
        {"blank only before an earlier cut", QStringLiteral("a ") + QString(298, QLatin1Char('y'))},
        {"newlines between long words", QString(140, 'p') + "\n" + QString(170, 'q') + " r"},
    };
    for (const Case& c : cases) {
        const QStringList lines = PrepareText(c.text);
        // Puts the lines together again to prove that cutting neither loses nor doubles a
        // character.
        QString joined;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // Only the cuts add a newline; the text's own stay with their lines.
            if (i + 1 < lines.size()) {
                ASSERT_TRUE(line.endsWith('\n')) << c.name;
                // The source text at the current position tells the two kinds of newline apart. If
                // it does not continue with the line and its newline, a cut added that newline,
                // and it is taken off before joining.
                if (!c.text.mid(joined.size()).startsWith(line))
                    line.chop(1);
            }
            // 130 characters and one newline at most, also for words that have no blank to cut at.
            EXPECT_LE(line.size(), 131) << c.name << " line " << i;
            joined += line;
        }
        EXPECT_EQ(joined, c.text) << c.name;
    }
}

TEST(RusianCardText, AnomalyCodeTextGivesTheTableCellTexts)
{
    struct Case
    {
        int row;
        int code;
        const wchar_t* text;
    };
    // The meaning of a code depends on its row: 1 is a plus in rows 0 and 2 but a letter in row 3.
    // Code 0, a code past the end of its row's list and a row outside 0 to 5 give an empty text.
    const Case cases[] = {{3, 10, L"Рт"}, {3, 1, L"В"},  {3, 8, L"Тр"}, {3, 11, L""},  {3, 0, L""},
                          {0, 1, L"+"},   {2, 1, L"+"},  {0, 2, L""},   {4, 3, L"РУ"}, {4, 4, L""},
                          {5, 1, L"АП"},  {5, 3, L"СК"}, {6, 1, L""},   {-1, 1, L""}};
    for (const Case& c : cases)
        EXPECT_EQ(AnomalyCodeText(c.row, c.code), c.text) << c.row << "/" << c.code;
}

// ---- Marks of pages 1 to 3 ----

TEST(RusianCardPages, AFilledCardPlacesItsMarks)
{
    RusianCardData card;
    PersonalInformation person;
    Fill(card, person);
    const std::unique_ptr<DrawnPages> drawn = Draw(card, person);
    const Recording& p1 = drawn->page[0].recording;
    const Recording& p2 = drawn->page[1].recording;
    const Recording& p3 = drawn->page[2].recording;

    // Page 1: point texts on their baselines, sex and locality circles in the thick pen.
    const DrawnText* date = FindText(p1, "07-03-2024");
    // Asserted first, as the pointer is used on the next line.
    ASSERT_NE(date, nullptr) << AllText(p1).toStdString();
    EXPECT_EQ(date->baseline, QPointF(2535, 3100));
    ASSERT_NE(FindText(p1, "85010112345"), nullptr);
    EXPECT_EQ(FindText(p1, "85010112345")->baseline, QPointF(2320, 2550));
    ASSERT_NE(FindText(p1, QStringLiteral("Иванова Анна Петровна")), nullptr);
    EXPECT_TRUE(HasCircle(p1, 1540, 3305));
    EXPECT_TRUE(HasCircle(p1, 1670, 3885));
    ASSERT_EQ(p1.ellipses.size(), 2u);
    // The count comes before the comparison of pens and shows that no third circle was drawn.
    EXPECT_EQ(p1.ellipsePens, (std::vector<qreal>{25, 25}));
    // The birth date is drawn in three pieces, day 4, month 9 and year 2011, without leading
    // zeros.
    for (const char* part : {"4", "9", "2011", "рег0", "рег7"})
        EXPECT_NE(FindText(p1, QString::fromUtf8(part)), nullptr) << part;

    // Page 2: circles for the coded items, crosses for the ticked ones.
    EXPECT_TRUE(HasCircle(p2, 1735, 675));  // marital status 3
    EXPECT_TRUE(HasCircle(p2, 575, 1020));  // education 8
    EXPECT_TRUE(HasCircle(p2, 4550, 1140)); // employment 2
    EXPECT_TRUE(HasCircle(p2, 4130, 2070)); // payment 5
    // One circle for each of the four coded items above, and no others.
    EXPECT_EQ(p2.ellipses.size(), 4u);
    EXPECT_NE(FindText(p2, QStringLiteral("первая,вторая")), nullptr) << AllText(p2).toStdString();
    // Two lines do not fit the one-line field of 17.2: the first ends in "…", smaller.
    const DrawnText* complications = FindText(p2, QStringLiteral("строка 1") + QChar(0x2026));
    ASSERT_NE(complications, nullptr) << AllText(p2).toStdString();
    // The text is first made smaller, down to the minimum size, and is cut when even that does not
    // fit.
    EXPECT_EQ(complications->pointSize, Pdf::kMinimumPointSize);
    EXPECT_EQ(FindText(p2, QStringLiteral("строка 2")), nullptr);
    // The aesthetic box's two lines are two pixels off a square's diagonals.
    EXPECT_EQ(std::count(p2.lines.begin(), p2.lines.end(), QLineF(976, 2840, 1028, 2891)), 1);
    EXPECT_EQ(std::count(p2.lines.begin(), p2.lines.end(), QLineF(976, 2893, 1028, 2840)), 1);
    // The corners are the left, top, right and bottom of the box to be ticked.
    EXPECT_TRUE(HasCross(p2, 1080, 3185, 1136, 3238));  // speech
    EXPECT_TRUE(HasCross(p2, 3860, 3315, 3916, 3368));  // TMJ
    EXPECT_TRUE(HasCross(p2, 3665, 4050, 3721, 4103));  // mixed feeding
    EXPECT_TRUE(HasCross(p2, 1965, 4390, 2021, 4443));  // habits: yes
    EXPECT_TRUE(HasCross(p2, 1820, 4505, 1876, 4558));  // objects
    EXPECT_TRUE(HasCross(p2, 1880, 4740, 1936, 4793));  // sisters
    EXPECT_TRUE(HasCross(p2, 3210, 5325, 3266, 5378));  // allergy
    EXPECT_TRUE(HasCross(p2, 3210, 5090, 3266, 5143));  // periodontopathy
    EXPECT_TRUE(HasCross(p2, 2065, 6270, 2121, 6323));  // fixed appliance
    EXPECT_FALSE(HasCross(p2, 2715, 6035, 2771, 6088)); // treated before: no "no" cross
    EXPECT_NE(FindText(p2, QStringLiteral("пыльца")), nullptr);
    EXPECT_NE(FindText(p2, QStringLiteral("прочее")), nullptr);
    // aesthetic, speech, TMJ, feeding, habit yes, objects, sisters, allergy, periodontopathy, appliance
    EXPECT_EQ(CrossCount(p2), 10);

    // Page 3: measurements, crosses and the anomaly cells.
    EXPECT_NE(FindText(p3, "121"), nullptr);
    EXPECT_TRUE(HasCross(p3, 2468, 3939, 2524, 3992)); // item 21.2.1 value 2
    EXPECT_TRUE(HasCross(p3, 3635, 2559, 3691, 2612)); // chin position 3
    EXPECT_TRUE(HasCross(p3, 3775, 1030, 3831, 1083)); // chin not displaced
    EXPECT_TRUE(HasCross(p3, 1789, 2905, 1845, 2958));
    EXPECT_TRUE(HasCross(p3, 3740, 2905, 3796, 2958)); // "в норме" beside another element
    EXPECT_TRUE(HasCross(p3, 781, 3594, 837, 3647));
    EXPECT_TRUE(HasCross(p3, 1721, 4056, 1777, 4109));
    // Together with the positions above this shows that there is no extra cross. The lines of the
    // tables are no part of the recording.
    EXPECT_EQ(CrossCount(p3), 7);
    const DrawnText* rt = FindText(p3, QStringLiteral("Рт"));
    // The cell is checked as a range, because the text is placed by its measured width, which
    // depends on the font.
    ASSERT_NE(rt, nullptr);
    // Upper table, position row (kind 3): 4368 + 300 .. + 90, column 0 from 1271, 241 wide.
    EXPECT_GT(rt->baseline.x(), 1271);
    EXPECT_LT(rt->baseline.x() + rt->width, 1271 + 241);
    EXPECT_GT(rt->baseline.y(), 4668);
    EXPECT_LT(rt->baseline.y(), 4668 + 90);
    // Lower table, number row (kind 5) is the highest of its rows: 6074 - 500.
    const DrawnText* av = FindText(p3, QStringLiteral("АВ"));
    // Six kinds of the upper table come first, so index 11 is kind 5 of the lower one, 11 - 6 = 5.
    // Its code 2 prints "АВ".
    ASSERT_NE(av, nullptr);
    EXPECT_GT(av->baseline.x(), 4417);
    EXPECT_GT(av->baseline.y(), 5574);
    EXPECT_LT(av->baseline.y(), 5574 + 90);
    EXPECT_EQ(p3.texts.size(), 6u); // four measurements and two cells; 11 prints nothing
}

// An untouched card must not look as if it had been answered: unset codes and dates leave their
// places empty, while counts and yes-or-no groups have a printed default.
TEST(RusianCardPages, ANewCardPrintsOnlyItsFixedEntries)
{
    RusianCardData card;
    PersonalInformation person;
    card.fillDate = QDate(); // card dates stay null until entered
    const std::unique_ptr<DrawnPages> drawn = Draw(card, person);
    const Recording& p1 = drawn->page[0].recording;
    const Recording& p2 = drawn->page[1].recording;
    const Recording& p3 = drawn->page[2].recording;

    // Page 1: nothing but the blanks between the empty names; no "0 0 0" birth date.
    EXPECT_TRUE(p1.ellipses.empty());
    EXPECT_TRUE(p1.lines.empty());
    // The name line is still drawn from three empty names and the blanks between them, so blank
    // texts are accepted.
    for (const DrawnText& t : p1.texts)
        EXPECT_TRUE(t.text.trimmed().isEmpty()) << t.text.toStdString();
    // Page 2: the four counts as 0 and the "no" crosses of 19.6 to 19.9.
    int zeros = 0;
    // The comparison adds 1 when it is true.
    for (const DrawnText& t : p2.texts)
        zeros += t.text == "0";
    EXPECT_EQ(zeros, 4) << AllText(p2).toStdString();
    EXPECT_EQ(p2.texts.size(), 4u);
    EXPECT_TRUE(p2.ellipses.empty());
    EXPECT_EQ(CrossCount(p2), 4);
    // These are the "no" boxes. The first stands at 2155, beside the "yes" box at 1965 in the same
    // row that a filled card ticks.
    EXPECT_TRUE(HasCross(p2, 2155, 4390, 2211, 4443));
    EXPECT_TRUE(HasCross(p2, 3225, 4740, 3281, 4793));
    EXPECT_TRUE(HasCross(p2, 2715, 4855, 2771, 4908));
    EXPECT_TRUE(HasCross(p2, 2715, 6035, 2771, 6088));
    // Page 3: the four face measurements, nothing else.
    EXPECT_EQ(p3.texts.size(), 4u);
    EXPECT_TRUE(p3.lines.empty());
}

// A tick or text left over in a group that is switched off must not reach the page. The single
// complaint is the exception, as it prints without a group flag.
TEST(RusianCardPages, GroupFlagsGateTheirEntries)
{
    RusianCardData card;
    PersonalInformation person;
    card.maritalStatus = 2; // never stored: no circle
    card.congenitalAnomalies[0] = true;
    card.diseases[0] = true;
    card.diseases[12] = true;
    card.diseasesText = L"пыльца";
    card.otherDiseasesText = L"прочее";
    card.complaints[3] = true; // a functional complaint without its group
    const std::unique_ptr<DrawnPages> drawn = Draw(card, person);
    const Recording& p2 = drawn->page[1].recording;
    EXPECT_TRUE(p2.ellipses.empty());
    EXPECT_FALSE(HasCross(p2, 710, 4740, 766, 4793));
    EXPECT_FALSE(HasCross(p2, 485, 4970, 541, 5023));
    EXPECT_EQ(FindText(p2, QStringLiteral("пыльца")), nullptr);
    EXPECT_EQ(FindText(p2, QStringLiteral("прочее")), nullptr);
    // complaints[3] prints although nothing else of its group is set.
    EXPECT_TRUE(HasCross(p2, 1080, 3070, 1136, 3123));

    // With the group on and the allergy tick off, the allergy text still stays away. It needs
    // both, whereas the text for other diseases needs the group alone.
    card.diseasesApply = true;
    card.diseases[12] = false;
    // Drawn onto new pages, so marks of the first drawing cannot satisfy the checks of the second.
    const std::unique_ptr<DrawnPages> again = Draw(card, person);
    const Recording& q2 = again->page[1].recording;
    EXPECT_TRUE(HasCross(q2, 485, 4970, 541, 5023));
    EXPECT_EQ(FindText(q2, QStringLiteral("пыльца")), nullptr);
    EXPECT_NE(FindText(q2, QStringLiteral("прочее")), nullptr); // drawn without its tick
}

// ---- Long texts stay in their fields ----

TEST(RusianCardPages, ALongTextShrinksAndIsCutInsideItsField)
{
    struct Case
    {
        const char* name;
        QRect box;
        int flags;
        QString text;
        bool cut;
    };
    // The growing number in each sentence makes the repeated pieces differ.
    QString plan;
    while (plan.size() < 2000)
        plan += QStringLiteral("Лечение на несъемной аппаратуре, ") + QString::number(plan.size()) + " ";
    plan.truncate(2000);
    // With flags 0 there is no wrapping, so the second case depends on the line breaks that
    // PrepareText puts in. The last box reaches to 4330 + 1460 = 5790, past the page's 4792, which
    // leaves 462 pixels for the text.
    const Case cases[] = {
        {"plan, word-wrapped", QRect(480, 3000, 3800, 600), Qt::TextWordWrap, plan, true},
        {"plan lines, top-left", QRect(480, 3000, 3800, 600), 0, PrepareText(plan).join(QString()), true},
        {"short text keeps its size", QRect(480, 3000, 3800, 600), Qt::AlignLeft, QStringLiteral("кратко"),
         false},
        {"box past the page edge", QRect(4330, 5320, 1460, 130), 0, QString(60, QChar(0x0416)), true},
    };
    for (const Case& c : cases) {
        RecordingPage page;
        {
            // The inner block ends the painter before its page is read and before the page is
            // destroyed.
            QPainter painter(&page);
            painter.setFont(Pdf::CardFont());
            Pdf::TextBox(painter, c.box, c.flags, c.text);
        }
        const Recording& r = page.recording;
        ASSERT_FALSE(r.texts.empty()) << c.name;
        // What counts is the part of the box that lies on the page, since text beyond the edge
        // would be lost.
        const QRect field = c.box & QRect(0, 0, 4792, 6851);
        QString shown;
        for (const DrawnText& t : r.texts) {
            EXPECT_GE(t.pointSize, Pdf::kMinimumPointSize) << c.name;
            EXPECT_GE(t.baseline.x(), field.left()) << c.name;
            // QRect's right() is one less than the true edge, so the 2 leaves a single pixel for
            // rounding.
            EXPECT_LE(t.baseline.x() + t.width, field.right() + 2) << c.name;
            // Baselines are compared, so the part of the letters below them is estimated as a
            // quarter of the font size. At 10 points that is 10 x 600 / 72 x 0.25, about 21
            // pixels.
            EXPECT_GT(t.baseline.y(), field.top()) << c.name;
            // The descent below the baseline stays above the field's bottom.
            EXPECT_LE(t.baseline.y() + t.pointSize * 600 / 72 * 0.25, field.bottom() + 2) << c.name;
            shown += t.text;
        }
        if (c.cut) {
            // The dots at the end tell the reader that the text goes on.
            EXPECT_TRUE(shown.trimmed().endsWith(QChar(0x2026)))
                << c.name << ": " << shown.right(20).toStdString();
        } else {
            EXPECT_EQ(shown, c.text);
            // A text that fits is not made smaller.
            EXPECT_EQ(r.texts[0].pointSize, Pdf::kTextPointSize);
        }
    }
}

// ---- Whole documents ----

QString RunPdfTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    // A tool that does not start or takes longer than 60 seconds reports -1 through exitCode, so a
    // caller that passes it can tell a failure from empty output.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Keeps the range and the last value in the base class without showing anything, so the test can
// read them after the run.
class CountingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum_) override
    {
        value = minimum;
        maximum = maximum_;
    }
    void SetValue(int32_t value_) override { value = value_; }
};

// A file that cannot be opened gives the same empty result as an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RusianCardJob, TheCardIsNineA4PagesWithItsEntries)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RusianCardData card;
    PersonalInformation person;
    Fill(card, person);
    const QString pdf = dir.filePath("case12_card.pdf");
    CountingProgress progress;
    GeometryJobGenerateRusianCard job(nullptr);
    // The job gets pointers to the records, so both must live until Run has finished.
    job.SetParams(pdf.toStdWString(), &card, &person);
    job.Run(&progress, L"Generating medical card...");
    ASSERT_TRUE(job.IsOk()) << QString::fromStdWString(job.GetErrorText()).toStdString();
    // A complete run ends at 9 of 12 and does not fill the range.
    EXPECT_EQ(progress.GetMaximum(), 12);
    EXPECT_EQ(progress.GetValue(), 9);
    // Whatever the job needed on the way must be gone, so the folder holds the card alone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"case12_card.pdf"});

    int code = 0;
    const QString info = RunPdfTool("pdfinfo", {pdf}, &code);
    // Asserted, because without the tool's output the checks of page count and size would say
    // nothing about the card.
    ASSERT_EQ(code, 0) << "pdfinfo is needed";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+9\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    // The fill date's word sits where the 600 dpi point (2535, 3100) falls on the sheet:
    // pixels x 72/600 plus the 10 pt margin.
    const QString words = RunPdfTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"});
    // Captures the left, upper and lower edge of the word, in points from the sheet's upper left
    // corner.
    const QRegularExpression date("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" "
                                  "yMax=\"([0-9.]+)\">07-03-2024</word>");
    const QRegularExpressionMatch m = date.match(words);
    ASSERT_TRUE(m.hasMatch()) << words.left(2000).toStdString();
    // 2535 x 72 / 600 = 304.2 and with the margin 314.2. The baseline is at 372 + 10 = 382.
    const double x = 2535 * 72.0 / 600 + 10;
    const double baseline = 3100 * 72.0 / 600 + 10;
    EXPECT_NEAR(m.captured(1).toDouble(), x, 1.0);
    // A baseline lies between the upper and lower edge of its word, so these two checks bracket it
    // without knowing the font.
    EXPECT_LT(m.captured(2).toDouble(), baseline);
    EXPECT_GT(m.captured(3).toDouble(), baseline);
    const QString text = RunPdfTool("pdftotext", {"-f", "3", "-l", "3", pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Рт"))) << text.toStdString();
}

TEST(RusianCardJob, TheWritersPageIsPinned)
{
    // The form pictures are drawn unscaled from the corner of this area.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             GeometryJobGenerateRusianCard::PageMargins(), QPageLayout::Point);
    // A4 is 595 x 842 points, and times 600 / 72 that rounds to 4958 x 7017 pixels.
    EXPECT_EQ(layout.fullRectPixels(600), QRect(0, 0, 4958, 7017));
    // The margin of 10 points is 83 pixels on each side, so 4958 - 2 x 83 = 4792 and 7017 - 2 x 83
    // = 6851 remain. The recording page uses the same two numbers and has to change along with
    // them.
    EXPECT_EQ(layout.paintRectPixels(600), QRect(83, 83, 4792, 6851));
    const QImage form(TestUtil::DataPath(QStringLiteral("../../src/resources/rusiancard/rus_pdf/edit-1.png")));
    // A picture of another size would shift the printed form against the marks, whose positions
    // are fixed in pixels.
    EXPECT_EQ(form.size(), layout.paintRectPixels(600).size());
}

TEST(RusianCardJob, AFailureIsReportedAndLeavesTheOlderCard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("case12_card.pdf");
    {
        // The block closes the file, so its contents are on disk before the first job runs.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older card");
    }
    RusianCardData card;
    PersonalInformation person;
    struct Case
    {
        const char* name;
        QString file;
        RusianCardData* card;
        PersonalInformation* person;
    };
    // The fourth path leads through the existing card as if it were a folder, so it cannot be
    // created even though its parent exists.
    const Case cases[] = {
        {"no card record", pdf, nullptr, &person},
        {"no patient record", pdf, &card, nullptr},
        {"no such folder", dir.filePath("missing/case12_card.pdf"), &card, &person},
        {"a file where the folder should be", pdf + "/inner_card.pdf", &card, &person},
        {"no file name", QString(), &card, &person},
    };
    for (const Case& c : cases) {
        // A new job for each case, so an error of the case before cannot stand in for this one.
        GeometryJobGenerateRusianCard job(nullptr);
        job.SetParams(c.file.toStdWString(), c.card, c.person);
        // Runs without a progress object, which the job has to accept in failure and, further
        // down, in success.
        job.Run(nullptr, L"Generating medical card...");
        EXPECT_FALSE(job.IsOk()) << c.name;
        EXPECT_FALSE(job.GetErrorText().empty()) << c.name;
        EXPECT_EQ(Contents(pdf), QByteArray("an older card")) << c.name;
        // Hidden files are listed too, so a temporary with a leading dot would be noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"case12_card.pdf"})
            << c.name;
    }

    // Done right, the older card is replaced.
    GeometryJobGenerateRusianCard job(nullptr);
    job.SetParams(pdf.toStdWString(), &card, &person);
    job.Run(nullptr, L"Generating medical card...");
    EXPECT_TRUE(job.IsOk());
    // The signature at the start of a PDF shows that the old text was replaced and not added to.
    EXPECT_TRUE(Contents(pdf).startsWith("%PDF"));
}

TEST(RusianCardJob, TheCardFileSitsBesideTheStudy)
{
    // The study's suffix is taken off and "_card.pdf" added, in the same folder. When no name is
    // left before the suffix, the result is empty, and the job refuses an empty file name.
    EXPECT_EQ(GeometryJobGenerateRusianCard::CardFileName(L"/cases/case12.mvs"), L"/cases/case12_card.pdf");
    EXPECT_EQ(GeometryJobGenerateRusianCard::CardFileName(L".mvs"), L"");
    EXPECT_EQ(GeometryJobGenerateRusianCard::CardFileName(L""), L"");
}

} // namespace
