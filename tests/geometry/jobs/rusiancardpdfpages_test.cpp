// The medical card PDF's pages 4 to 7: which marks and texts each card entry puts where.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/geometryjob/rusiancardpdfpages.h"
#include "studies/rusiancarddata.h"

using Mivo::Studies::RusianCardData;
namespace Pdf = Mivo::Geometry::RusianCardPdf;

namespace {

// What a page drew: its lines and its texts (runs on one baseline joined), with the size of the
// font each text was drawn in.
struct DrawnText
{
    QString text;
    // Start of the first run. Later runs joined to the text extend it without moving this point,
    // so it can be compared with the left edge of a field.
    QPointF baseline;
    qreal pointSize = 0;
    // Descent of the first run. Added to the baseline's y it gives the lowest point the text may
    // reach, which the overflow test compares with the end of a field.
    qreal descent = 0;
};

struct Drawn
{
    // Kept in drawing order, because Crosses pairs neighbouring lines. Sorting or filtering them
    // here would break the pairing.
    std::vector<QLineF> lines;
    std::vector<DrawnText> texts;
    int ellipses = 0;
};

// A paint engine that stores what QPainter hands it and puts no ink anywhere. State changes are
// ignored, so coordinates are kept as they arrive, and the font is read from the painter at the
// moment a text is drawn.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    // Both line overloads feed the same list, so a page may draw with integer or floating-point
    // lines and the recorded order stays the same.
    void drawLines(const QLineF* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawn.lines.push_back(list[i]);
    }
    void drawLines(const QLine* list, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawn.lines.push_back(QLineF(list[i]));
    }
    void drawEllipse(const QRectF&) override { ++drawn.ellipses; }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // A run that continues the previous one on its baseline belongs to the same text.
        std::vector<DrawnText>& texts = drawn.texts;
        // QPainter may split one string into several runs, for example where Latin changes to
        // Cyrillic. With a run at x 486 that is 200 wide, runEnd is 686: a run at 686.4 on the
        // same baseline is appended, while one at 690 starts a new text. The comparison must come
        // before runEnd is overwritten.
        const bool continues = !texts.empty() && std::abs(texts.back().baseline.y() - p.y()) < 0.01 &&
                               std::abs(runEnd - p.x()) < 1.0;
        // Moved on for joined runs too, so a third run is measured against the end of the second
        // one and not the first.
        runEnd = p.x() + item.width();
        if (continues) {
            texts.back().text += item.text();
            return;
        }
        texts.push_back({item.text(), p, painter()->font().pointSizeF(), item.descent()});
    }

    Drawn drawn;
    // The x where the last run stopped. It means nothing until a text exists, which is why the
    // joining test checks for an empty list first.
    qreal runEnd = 0;
};

// A page of the printer's paintable area at 600 dpi that records instead of drawing.
class RecordingPage : public QPaintDevice
{
public:
    // The base class declares this const but wants a non-const engine pointer, hence the mutable
    // member below.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    // These values have to agree with each other: 4792 px at 600 dpi is 202.9 mm and 6851 px is
    // 290.0 mm, rounded to 203 and 290. The dpi also turns points into pixels, so an 8 pt font is
    // about 67 px high.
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
        case PdmDepth:
            return 1;
        case PdmNumColors:
            return 2;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the pixel ratio multiplied by its own fixed scale here; the ratio is 1,
            // so the scale itself is the answer.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }
};

// Keep this a whole number: the QFont constructor used in Begin takes an integer size, so a
// fraction would be lost and the exact comparisons with pointSize would fail.
const qreal kFontPoints = 8;

// Sets the state a page function is given here before it draws. The recording and the raster tests
// both go through it, so positions and sizes found by one hold for the other.
void Begin(QPainter& painter)
{
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), kFontPoints));
    QPen thin(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(thin);
}

using Page = void (*)(QPainter&, const RusianCardData&);
const Page kPages[] = {Pdf::DrawPage4, Pdf::DrawPage5, Pdf::DrawPage6, Pdf::DrawPage7};

// Uses a new device for each call, so nothing carries over from one page or card to the next. The
// inner block ends the painter before the recording is copied out and the device goes away.
Drawn Record(Page page, const RusianCardData& card)
{
    RecordingPage device;
    {
        QPainter painter(&device);
        Begin(painter);
        page(painter, card);
    }
    return device.engine.drawn;
}

// A cross mark as the two diagonals of its box, in a canonical order for comparing.
using CrossBox = std::tuple<int, int, int, int>;
// Turns consecutive pairs of lines into boxes and sorts them, so that tests need not know the
// drawing order. A cross at 1723, 654 is drawn as (1723,654)-(1779,707) and then
// (1723,707)-(1779,654), which gives the box {1723, 654, 1779, 707}. The checks are non-fatal
// because the function returns a value.
std::vector<CrossBox> Crosses(const std::vector<QLineF>& lines)
{
    std::vector<CrossBox> boxes;
    // Written as i + 1 < size so that an empty list and a leftover odd line are both handled
    // without reading past the end; the odd count is then reported after the loop.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const QLineF& a = lines[i];
        const QLineF& b = lines[i + 1];
        // The second line joins the other two corners of the same box.
        EXPECT_EQ(a.x1(), b.x1());
        EXPECT_EQ(a.y1(), b.y2());
        EXPECT_EQ(a.y2(), b.y1());
        boxes.emplace_back(int(a.x1()), int(a.y1()), int(a.x2()), int(a.y2()));
    }
    EXPECT_EQ(lines.size() % 2, 0u);
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

// Box of the common cross size, from its top left corner: Usual(1723, 654) ends at 1779, 707. The
// arch form crosses are 76 by 80 instead, so their cases spell out all four numbers.
CrossBox Usual(int x, int y)
{
    return CrossBox{x, y, x + 56, y + 53};
}

// A text and the field it must start in. Only the start of the baseline is tested against the box,
// so a match does not show that the text also ends inside it.
struct Expected
{
    QString text;
    QRect box;
};

// Finds the text whose baseline starts inside the box (a letter centred in a box narrower than
// itself starts a little left of it).
bool DrawnIn(const std::vector<DrawnText>& texts, const Expected& expected)
{
    // Only the left edge moves. QRect counts its edge pixels as inside, so a box at 1998, 3580 of
    // size 235 by 90 accepts baselines from x 1990 to 2232 and y 3580 to 3669.
    const QRect near = expected.box.adjusted(-8, 0, 0, 0);
    for (const DrawnText& t : texts)
        if (t.text == expected.text && near.contains(t.baseline.toPoint()))
            return true;
    return false;
}

// One scenario: seed changes a new card, and the two lists say what must then appear. The crosses
// may be listed in any order and must be complete; the texts name just those that a new card would
// not print.
struct MarkCase
{
    const char* name;
    std::function<void(RusianCardData&)> seed;
    std::vector<CrossBox> crosses;
    std::vector<Expected> texts;
};

// Runs the cases of one page: exactly the expected crosses, and the expected texts at their
// boxes on top of what a new card prints.
void CheckMarks(Page page, const std::vector<MarkCase>& cases)
{
    // Measured from a new card instead of written down, so the same check serves pages that print
    // nothing by default and pages that do: 12 texts on page 4 and 2 on page 5.
    const size_t baseTexts = Record(page, RusianCardData()).texts.size();
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        c.seed(card);
        const Drawn drawn = Record(page, card);
        std::vector<CrossBox> expected = c.crosses;
        // Crosses returns its boxes sorted, so the expected ones need the same order before the
        // vectors can be compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Crosses(drawn.lines), expected);
        EXPECT_EQ(drawn.ellipses, 0);
        for (const Expected& t : c.texts)
            EXPECT_TRUE(DrawnIn(drawn.texts, t)) << t.text.toStdString();
        // DrawnIn only proves that a text is present; the count catches extra ones. The three
        // picture dates on page 5, for example, must give exactly 2 + 3 texts. A seed that changes
        // an always-printed number adds no text and so cannot be checked through this function.
        EXPECT_EQ(drawn.texts.size(), baseTexts + c.texts.size());
    }
}

// Fixes the baseline that the other tests build on: which numbers a page prints for untouched
// data, and that no cross comes from a default value.
TEST(RusianCardPdfPages, NewCardPrintsOnlyTheAlwaysPrintedNumbers)
{
    const RusianCardData card;
    const Drawn page4 = Record(Pdf::DrawPage4, card);
    EXPECT_TRUE(page4.lines.empty());
    ASSERT_EQ(page4.texts.size(), 12u);
    // Tops of the twelve size rows. They are listed one by one because the spacing is uneven: 195
    // px between the first two rows, 208 between the next two.
    const int sizeY[] = {3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922};
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(DrawnIn(page4.texts, {QStringLiteral("0.00"), QRect(1998, sizeY[i], 235, 90)})) << i;

    const Drawn page5 = Record(Pdf::DrawPage5, card);
    EXPECT_TRUE(page5.lines.empty());
    ASSERT_EQ(page5.texts.size(), 2u);
    EXPECT_TRUE(DrawnIn(page5.texts, {QStringLiteral("0.00"), QRect(2879, 6234, 170, 90)}));
    EXPECT_TRUE(DrawnIn(page5.texts, {QStringLiteral("0.00"), QRect(2734, 6352, 170, 90)}));

    for (Page page : {Pdf::DrawPage6, Pdf::DrawPage7}) {
        const Drawn drawn = Record(page, card);
        EXPECT_TRUE(drawn.lines.empty());
        EXPECT_TRUE(drawn.texts.empty());
    }
}

// Covers page 4. Many cases come in pairs, one with the controlling flag off and one with it on,
// so that a detail printed without its flag is noticed as well as one that is missing.
TEST(RusianCardPdfPages, DentitionMarks)
{
    CheckMarks(
        Pdf::DrawPage4,
        {
            // Tooth 36 is the 22nd tooth; its strings start at 106, region 2 is the 107th.
            {"formula code on tooth 36 top",
             [](RusianCardData& c) { c.dentalFormula[106] = L"К"; },
             {},
             {{QStringLiteral("К"), QRect(3907, 2280, 84, 97)}}},
            {"formula: first and last region",
             [](RusianCardData& c) {
                 c.dentalFormula[0] = L"C";
                 // The strings run in groups of five per tooth: 21 teeth take 105 of them, so
                 // region 2 of the 22nd tooth has index 106. Index 259 is 51 * 5 + 4, the fifth
                 // string of the 52nd group.
                 c.dentalFormula[259] = L"P";
             },
             {},
             {{QStringLiteral("C"), QRect(2222, 842, 50, 50)},
              {QStringLiteral("P"), QRect(1442, 1933, 35, 64)}}},
            {"arch box ticked and lower form 3",
             [](RusianCardData& c) {
                 // Zero means something here: it ticks a box of the usual size, while 2 and 4 tick
                 // form boxes. A new card must therefore start with another value, since its page
                 // has no crosses.
                 c.archForms[0] = 0;
                 c.archForms[1] = 3;
             },
             {Usual(3865, 3294), CrossBox{4097, 3686, 4173, 3766}},
             {}},
            {"upper form 2, lower form 5",
             [](RusianCardData& c) {
                 c.archForms[0] = 2;
                 c.archForms[1] = 5;
             },
             {CrossBox{3502, 3615, 3578, 3695}, CrossBox{3815, 4216, 3891, 4296}},
             {}},
            {"upper form 4, lower form 1",
             [](RusianCardData& c) {
                 c.archForms[0] = 4;
                 c.archForms[1] = 1;
             },
             {CrossBox{3196, 4140, 3272, 4220}, CrossBox{2907, 3686, 2983, 3766}},
             {}},
            {"forms outside 0 to 5 and lower 0",
             [](RusianCardData& c) {
                 // Values with no box draw nothing. The two entries differ at zero: it ticks a box
                 // for archForms[0] and none for archForms[1].
                 c.archForms[0] = 6;
                 c.archForms[1] = 0;
             },
             {},
             {}},
            {"contact correct", [](RusianCardData& c) { c.archFlags[0] = true; }, {Usual(3990, 4713)}, {}},
            {"upper diastema unticked keeps its width off the page",
             [](RusianCardData& c) { c.upperDiastema = 2.5f; },
             {},
             {}},
            {"upper diastema ticked with width 0",
             [](RusianCardData& c) { c.archFlags[1] = true; },
             {},
             {{QStringLiteral("0.00"), QRect(4142, 4040, 165, 90)}}},
            {"lower diastema ticked",
             [](RusianCardData& c) {
                 c.lowerDiastemaFlag = true;
                 // The width appears only together with its flag. With the flag set, even a width
                 // of 0 is printed as 0.00, as the upper jaw's case shows.
                 c.lowerDiastema = 1.25f;
             },
             {},
             {{QStringLiteral("1.25"), QRect(4142, 5015, 165, 90)}}},
            {"tremas unticked",
             [](RusianCardData& c) {
                 // archGaps[0] stays off, and it controls entries 1 and 2: their crosses must not
                 // appear without it.
                 c.archGaps[1] = true;
                 c.archGaps[2] = true;
             },
             {},
             {}},
            {"tremas ticked, both jaws",
             [](RusianCardData& c) {
                 c.archGaps[0] = true;
                 c.archGaps[1] = true;
                 c.archGaps[2] = true;
             },
             {Usual(3632, 5127), Usual(3965, 5127)},
             {}},
            {"crowding unticked",
             [](RusianCardData& c) {
                 // Entry 3 controls the crowding marks the way entry 0 controls the tremas, so
                 // entries 4 and 9 alone leave the page empty.
                 c.archGaps[4] = true;
                 c.archGaps[9] = true;
             },
             {},
             {}},
            {"crowding: upper left lateral and lower right lateral",
             [](RusianCardData& c) {
                 c.archGaps[3] = true;
                 c.archGaps[4] = true;
                 c.archGaps[9] = true;
             },
             {Usual(4189, 5212), Usual(4309, 5268)},
             {}},
            {"sequence preserved and broken: only the cross",
             [](RusianCardData& c) {
                 // With both flags set, the first one wins: its cross is drawn and the list of
                 // teeth is held back even though it is filled.
                 c.teethOrder[0] = true;
                 c.teethOrder[1] = true;
                 c.teethOrderText = L"1.2 2.1";
             },
             {Usual(3608, 5538)},
             {}},
            {"sequence broken: the teeth alone",
             [](RusianCardData& c) {
                 // A broken sequence has no cross of its own; the list of teeth is the whole
                 // entry. Broken symmetry differs, with a cross that appears with or without
                 // teeth.
                 c.teethOrder[1] = true;
                 c.teethOrderText = L"1.2 2.1";
             },
             {},
             {{QStringLiteral("1.2 2.1"), QRect(2980, 5640, 1400, 90)}}},
            {"symmetry preserved",
             [](RusianCardData& c) { c.archSymmetry[0] = true; },
             {Usual(3001, 5931)},
             {}},
            {"symmetry broken without teeth",
             [](RusianCardData& c) { c.archSymmetry[1] = true; },
             {Usual(3540, 5936)},
             {}},
            {"symmetry broken with teeth",
             [](RusianCardData& c) {
                 c.archSymmetry[1] = true;
                 c.archSymmetryText = L"3.3";
             },
             {Usual(3540, 5936)},
             {{QStringLiteral("3.3"), QRect(4033, 5935, 390, 90)}}},
        });

    // The arch sizes carry two decimals in the row of their field.
    RusianCardData card;
    // Checked outside CheckMarks because these values replace texts that are printed anyway, so
    // the number of texts stays at 12. The first and last entries pin both ends of the row order.
    card.archSizes[0] = 35.5f;
    card.archSizes[11] = 28.25f;
    const Drawn drawn = Record(Pdf::DrawPage4, card);
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("35.50"), QRect(1998, 3580, 235, 90)}));
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("28.25"), QRect(1998, 5922, 235, 90)}));
}

// The occlusion fields by their numbers from 1.
RusianCardData::OcclusionField& O(RusianCardData& c, int number)
{
    // The field number must be at least 1: number 9 reads index 8, and there is no range check.
    // The reference lets the seeds write straight into the card.
    return c.occlusion[number - 1];
}

// Covers page 5. Its groups follow different rules: some "normal" flags hide the findings beside
// them, some group flags must be set before their details print, and some entries are independent.
// The cases record which rule applies where.
TEST(RusianCardPdfPages, OcclusionXrayAndTestMarks)
{
    CheckMarks(
        Pdf::DrawPage5,
        {
            {"sagittal anterior normal hides its findings",
             [](RusianCardData& c) {
                 // Field 9 suppresses the finding in field 12, so one cross is expected although
                 // two flags are set.
                 O(c, 9).flag = true;
                 O(c, 12).flag = true;
             },
             {Usual(1723, 654)},
             {}},
            {"sagittal anterior findings with their sizes",
             [](RusianCardData& c) {
                 // These sizes are printed without trailing zeros, 2.5 as "2.5" and 3.0 as "3",
                 // unlike the fields that carry two decimals.
                 O(c, 10).flag = true;
                 O(c, 11).value = 2.5f;
                 O(c, 12).flag = true;
                 O(c, 13).flag = true;
                 O(c, 14).value = 3.0f;
             },
             {Usual(718, 774), Usual(718, 886), Usual(718, 998)},
             {{QStringLiteral("2.5"), QRect(3202, 786, 177, 60)},
              {QStringLiteral("3"), QRect(3437, 1010, 177, 60)}}},
            {"sagittal lateral normal hides the sides",
             [](RusianCardData& c) {
                 O(c, 21).flag = true;
                 O(c, 22).flag = true;
             },
             {Usual(1658, 1116)},
             {}},
            {"distal and mesial occlusion on both sides",
             [](RusianCardData& c) {
                 for (int n = 22; n <= 25; ++n)
                     O(c, n).flag = true;
             },
             {Usual(1714, 1231), Usual(2124, 1231), Usual(1723, 1346), Usual(2135, 1346)},
             {}},
            {"vertical normal and direct occlusion are both drawn",
             [](RusianCardData& c) {
                 // The vertical group does not follow the sagittal rule: its normal flag, field
                 // 41, leaves the cross of field 35 in place.
                 O(c, 41).flag = true;
                 O(c, 35).flag = true;
             },
             {Usual(1725, 1578), Usual(720, 1807)},
             {}},
            {"vertical disocclusion with gap and teeth",
             [](RusianCardData& c) {
                 O(c, 32).flag = true;
                 O(c, 33).code = 4;
                 O(c, 34).code = 6;
             },
             {Usual(723, 1689)},
             {{QStringLiteral("4"), QRect(2868, 1711, 120, 60)},
              {QStringLiteral("6"), QRect(3685, 1711, 120, 60)}}},
            {"overlap without deep occlusion",
             [](RusianCardData& c) {
                 // Fields 37 and 38 depend on 36, and field 40 depends on 39. With neither parent
                 // set, all three are silent.
                 O(c, 37).flag = true;
                 O(c, 38).flag = true;
                 O(c, 40).flag = true;
             },
             {},
             {}},
            {"deep occlusion with both overlaps",
             [](RusianCardData& c) {
                 O(c, 36).flag = true;
                 O(c, 37).flag = true;
                 O(c, 38).flag = true;
             },
             {Usual(720, 1922), Usual(3043, 1922), Usual(3383, 1922)},
             {}},
            {"deep disocclusion, traumatic",
             [](RusianCardData& c) {
                 O(c, 39).flag = true;
                 O(c, 40).flag = true;
             },
             {Usual(723, 2035), Usual(2220, 2035)},
             {}},
            {"lateral sides without their group",
             [](RusianCardData& c) {
                 // Fields 43 and 44 wait for field 42, while 45 has its own cross on the same row
                 // and is drawn without it.
                 O(c, 43).flag = true;
                 O(c, 44).flag = true;
                 O(c, 45).flag = true;
             },
             {Usual(1660, 2151)},
             {}},
            {"lateral disocclusion on both sides",
             [](RusianCardData& c) {
                 O(c, 42).flag = true;
                 O(c, 43).flag = true;
                 O(c, 44).flag = true;
             },
             {Usual(2740, 2151), Usual(3152, 2151)},
             {}},
            {"midline directions without the shift group",
             [](RusianCardData& c) {
                 // Field 46 controls the whole midline shift, both the direction crosses and the
                 // printed amounts.
                 O(c, 49).flag = true;
                 O(c, 53).code = 3;
             },
             {},
             {}},
            {"lower midline to the left by 3",
             [](RusianCardData& c) {
                 O(c, 46).flag = true;
                 O(c, 49).flag = true;
                 O(c, 53).code = 3;
                 // A decoy: 52 is the amount for the upper midline and must stay off the page
                 // while a lower direction is marked. Only the 3 from field 53 may be printed.
                 O(c, 52).code = 7;
             },
             {Usual(2605, 2525)},
             {{QStringLiteral("3"), QRect(3080, 2515, 170, 60)}}},
            {"upper midline to the right by 2 sits a row above",
             [](RusianCardData& c) {
                 // The upper shift uses the same columns 59 px higher: its cross is at y 2466
                 // instead of 2525 and its amount at 2456 instead of 2515.
                 O(c, 46).flag = true;
                 O(c, 51).flag = true;
                 O(c, 52).code = 2;
             },
             {Usual(2209, 2466)},
             {{QStringLiteral("2"), QRect(3080, 2456, 170, 60)}}},
            {"transverse normal", [](RusianCardData& c) { O(c, 47).flag = true; }, {Usual(1722, 2386)}, {}},
            {"cross-bite columns without the group",
             [](RusianCardData& c) {
                 O(c, 55).flag = true;
                 O(c, 61).flag = true;
             },
             {Usual(3423, 3152), Usual(2887, 3377)},
             {}},
            {"cross-bite group", [](RusianCardData& c) { O(c, 31).flag = true; }, {Usual(2263, 2611)}, {}},
            {"picture dates",
             [](RusianCardData& c) {
                 // Days and months below ten keep their leading zero, so 5 March 2024 becomes
                 // 05-03-2024.
                 c.orthopantomogramDate = QDate(2024, 3, 5);
                 c.lateralDate = QDate(2023, 12, 31);
                 c.frontalDate = QDate(2022, 1, 9);
             },
             {},
             {{QStringLiteral("05-03-2024"), QRect(2459, 3618, 500, 60)},
              {QStringLiteral("31-12-2023"), QRect(3150, 4394, 500, 90)},
              {QStringLiteral("09-01-2022"), QRect(3134, 4501, 500, 90)}}},
            {"jaw asymmetry, all four",
             [](RusianCardData& c) {
                 for (bool& f : c.jawAsymmetry)
                     f = true;
             },
             {Usual(2306, 3699), Usual(2306, 3753), Usual(4004, 3726), Usual(4299, 3726)},
             {}},
            {"cleft sides without the alveolar group",
             [](RusianCardData& c) {
                 // cleft[1] is left unset on purpose: the other five crosses must not depend on
                 // it.
                 c.cleft[0] = true;
                 c.cleft[2] = true;
                 c.cleft[3] = true;
                 c.cleft[4] = true;
                 c.cleft[5] = true;
             },
             {Usual(3479, 3841), Usual(3123, 3841), Usual(771, 3956), Usual(1583, 3956), Usual(2338, 3956)},
             {}},
            {"alveolar cleft", [](RusianCardData& c) { c.cleft[1] = true; }, {Usual(1928, 3844)}, {}},
            {"bone destruction and septa atrophy",
             [](RusianCardData& c) {
                 // The crosses come from the flags and the lists of teeth from the texts. The bone
                 // destruction text does not need its flag: the overlong case further down sets
                 // the text alone and still expects it on the page.
                 c.boneDestruction = true;
                 c.septumAtrophy = true;
                 c.boneDestructionText = L"1.6 2.6";
                 c.septumAtrophyText = L"3.1";
             },
             {Usual(4267, 4069), Usual(4288, 4189)},
             {{QStringLiteral("1.6 2.6"), QRect(2761, 4040, 1050, 90)},
              {QStringLiteral("3.1"), QRect(2566, 4155, 1245, 90)}}},
            {"Eschler-Bittner 3",
             [](RusianCardData& c) { c.functionalTests[0] = 3; },
             {Usual(2518, 5223)},
             {}},
            {"Eschler-Bittner 5", [](RusianCardData& c) { c.functionalTests[0] = 5; }, {}, {}},
            {"Eschler-Bittner negative", [](RusianCardData& c) { c.functionalTests[0] = -1; }, {}, {}},
            {"Ilyina-Markosyan answers on their rows",
             [](RusianCardData& c) {
                 // Each answer picks a column and each test has its own row: answer 2 of the first
                 // lands on y 5568, answer 3 of the second on y 5797.
                 c.functionalTests[1] = 2;
                 c.functionalTests[2] = 3;
             },
             {Usual(1818, 5568), Usual(2779, 5797)},
             {}},
            {"Ilyina-Markosyan first answers",
             [](RusianCardData& c) {
                 c.functionalTests[1] = 1;
                 c.functionalTests[2] = 1;
             },
             {Usual(854, 5568), Usual(857, 5797)},
             {}},
            {"Ilyina-Markosyan out of range",
             [](RusianCardData& c) {
                 // The two tests have different ranges. Answer 3 is already too high for the first
                 // test, while the second accepts 3 and rejects 4.
                 c.functionalTests[1] = 3;
                 c.functionalTests[2] = 4;
             },
             {},
             {}},
            {"lips without tension",
             [](RusianCardData& c) { c.functionalTests[3] = 2; },
             {Usual(2335, 6027)},
             {}},
        });

    // The incisal gaps replace the two always-printed numbers.
    RusianCardData card;
    // Like the arch sizes, these replace numbers that are printed in any case, so they are looked
    // up directly and not counted as additional texts.
    card.verticalGap[0] = 2.5f;
    card.verticalGap[1] = 41.0f;
    const Drawn drawn = Record(Pdf::DrawPage5, card);
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("2.50"), QRect(2879, 6234, 170, 90)}));
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("41.00"), QRect(2734, 6352, 170, 90)}));
}

TEST(RusianCardPdfPages, DiagnosisCodeLine)
{
    struct Case
    {
        // Counts from 1: 1 prints the first diagnosis and 21 the last one tested. Zero, a negative
        // value and 22 print nothing.
        int32_t index;
        QString printed; // empty: nothing printed
    };
    const Case cases[] = {
        {0, QString()},
        {-1, QString()},
        {22, QString()},
        {1, QStringLiteral("K00.0 Адентия")},
        {15, QStringLiteral("K07.2 Аномалии соотношений зубных дуг")},
        {21, QStringLiteral("K07.9 Челюстно-лицевая аномалия неуточненная")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RusianCardData card;
        card.diagnosisCode = c.index;
        const Drawn drawn = Record(Pdf::DrawPage6, card);
        if (c.printed.isEmpty()) {
            EXPECT_TRUE(drawn.texts.empty());
            continue;
        }
        // Must be fatal, since the next lines read the first text. One text is expected although
        // the line mixes a Latin code with Russian words, which relies on the engine joining runs.
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_EQ(drawn.texts[0].text, c.printed);
        // At the field's left edge, inside the page, on the code's row.
        EXPECT_EQ(drawn.texts[0].baseline.x(), 486);
        EXPECT_GT(drawn.texts[0].baseline.y(), 3115);
        EXPECT_LT(drawn.texts[0].baseline.y(), 3115 + 90);
    }
}

// Rows of one block: the texts with x 486 whose baselines lie between the two y.
std::vector<DrawnText> Rows(const Drawn& drawn, int top, int limit)
{
    // Selection goes by the baseline's y alone, with both limits excluded, so a row starting at x
    // 482 is found too. The drawing order is kept, and the callers read it as top to bottom.
    std::vector<DrawnText> rows;
    for (const DrawnText& t : drawn.texts)
        if (t.baseline.y() > top && t.baseline.y() < limit)
            rows.push_back(t);
    return rows;
}

TEST(RusianCardPdfPages, TextBlocksRowByRow)
{
    // Three short paragraphs: three rows 114 px apart from the block's start.
    RusianCardData card;
    // Each newline starts a row of its own. The plan's field runs from y 4380 to 5650, which holds
    // 11 rows at 114 px, so three rows need no smaller font.
    card.planTexts[1] = L"Брекет-система\nРасширение\nРетенция";
    card.examinationTexts[0] = L"КЛКТ";
    card.examinationTexts[2] = L"Дистальная окклюзия";
    card.examinationTexts[4] = L"Нет";
    Drawn drawn = Record(Pdf::DrawPage6, card);
    const std::vector<DrawnText> plan = Rows(drawn, 4380, 5650);
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].text, QStringLiteral("Брекет-система"));
    EXPECT_EQ(plan[2].text, QStringLiteral("Ретенция"));
    EXPECT_DOUBLE_EQ(plan[1].baseline.y() - plan[0].baseline.y(), 114);
    EXPECT_DOUBLE_EQ(plan[2].baseline.y() - plan[1].baseline.y(), 114);
    EXPECT_EQ(plan[0].pointSize, kFontPoints);
    const struct
    {
        int top;
        int x;
        const char* text;
    } starts[] = {{650, 482, "КЛКТ"}, {3235, 486, "Дистальная окклюзия"}, {3805, 486, "Нет"}};
    for (const auto& s : starts) {
        // A window one row high. Finding exactly one text in it shows that the block starts at its
        // top and that no neighbouring block reaches into it.
        const std::vector<DrawnText> rows = Rows(drawn, s.top, s.top + 114);
        ASSERT_EQ(rows.size(), 1u) << s.text;
        EXPECT_EQ(rows[0].text, QString::fromUtf8(s.text));
        EXPECT_EQ(rows[0].baseline.x(), s.x);
    }

    // A long paragraph is cut into rows that together hold every character once.
    QString paragraph;
    // The words are numbered so that no two are alike; a word lost, repeated or moved at a row
    // break changes the joined string.
    for (int i = 0; paragraph.size() < 300; ++i)
        paragraph += QStringLiteral("слово%1 ").arg(i);
    // Clears the earlier examination texts and the three-row plan before the long paragraph goes
    // in.
    card = RusianCardData();
    card.planTexts[1] = paragraph.toStdWString();
    drawn = Record(Pdf::DrawPage6, card);
    const std::vector<DrawnText> rows = Rows(drawn, 4380, 5650);
    ASSERT_GE(rows.size(), 3u);
    QString joined;
    for (size_t i = 0; i < rows.size(); ++i) {
        joined += rows[i].text;
        if (i > 0) {
            EXPECT_NEAR(rows[i].baseline.y() - rows[i - 1].baseline.y(), 114, 0.01);
        }
    }
    // Spaces are left out of the comparison because a row break may drop the one it falls on.
    // QString::remove edits in place, so the paragraph is copied first.
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(paragraph).remove(QLatin1Char(' ')));
}

// A block too long for its field first gets a smaller font, down to 6 pt, and is cut with an
// ellipsis only if that is not enough. The cases cover both outcomes.
TEST(RusianCardPdfPages, OverlongBlocksStayInsideTheirFields)
{
    struct Case
    {
        const char* name;
        std::function<void(RusianCardData&)> seed;
        int top;
        // End of the field in page pixels, which is also where the next printed field begins: 3115
        // is the top of the diagnosis row, 4380 of the plan and 5650 of the consent row.
        int limit;
        bool cut; // too long even at the smallest size
    };
    QString longText;
    for (int i = 0; longText.size() < 2000; ++i)
        longText += QStringLiteral("план%1 лечения ").arg(i);
    QString twentyFive;
    // At the normal 114 px spacing 25 rows need 2850 px, but the field from 650 to 3115 has 2465.
    // The block therefore has to shrink, and it must still fit without being cut.
    for (int i = 1; i <= 25; ++i)
        twentyFive += QStringLiteral("строка %1\n").arg(i);
    const Case cases[] = {
        {"2,000-character plan", [&](RusianCardData& c) { c.planTexts[1] = longText.toStdWString(); }, 4380,
         5650, true},
        {"25 lines of examinations",
         [&](RusianCardData& c) { c.examinationTexts[0] = twentyFive.toStdWString(); }, 650, 3115, false},
        {"very long concomitant diseases",
         [&](RusianCardData& c) { c.examinationTexts[4] = (longText + longText).toStdWString(); }, 3805, 4380,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        c.seed(card);
        const Drawn drawn = Record(Pdf::DrawPage6, card);
        // The limit lies below the page's 6851 px and not at the end of the field, so rows that
        // spill over are collected and fail the check instead of being filtered out.
        const std::vector<DrawnText> rows = Rows(drawn, c.top, 7000);
        // Without this the loop over no rows would pass unnoticed, and rows.back() would be
        // undefined.
        ASSERT_FALSE(rows.empty());
        for (const DrawnText& row : rows) {
            // The descent is added because letters reach below the baseline; a baseline just
            // inside the field is not enough.
            EXPECT_LE(row.baseline.y() + row.descent, c.limit) << row.text.toStdString();
            EXPECT_GE(row.pointSize, 6.0);
            EXPECT_LT(row.pointSize, kFontPoints);
        }
        // Checks both directions: a cut block must end in an ellipsis, and a block that merely
        // shrank must not.
        EXPECT_EQ(rows.back().text.endsWith(QChar(0x2026)), c.cut);
    }
}

// Fields of a single row cannot wrap, so an overlong value shrinks to 6 pt and then loses its end.
// Each case uses far more text than its box can hold at that size.
TEST(RusianCardPdfPages, OverlongOneLineFieldsShrinkThenCut)
{
    // 22 teeth make 87 characters. In the 390 px symmetry field that leaves under 5 px for each,
    // while a 6 pt font at 600 dpi is 50 px high, so cutting is unavoidable.
    const std::wstring teeth =
        L"1.1 1.2 1.3 1.4 1.5 1.6 1.7 2.1 2.2 2.3 2.4 2.5 2.6 2.7 3.1 3.2 3.3 3.4 3.5 4.1 4.2 4.3";
    struct Case
    {
        const char* name;
        Page page;
        std::function<void(RusianCardData&)> seed;
        QRect box;
    };
    const Case cases[] = {
        {"broken sequence", Pdf::DrawPage4,
         [&](RusianCardData& c) {
             c.teethOrder[1] = true;
             c.teethOrderText = teeth + teeth;
         },
         QRect(2980, 5640, 1400, 90)},
        {"broken symmetry", Pdf::DrawPage4,
         [&](RusianCardData& c) {
             c.archSymmetry[1] = true;
             c.archSymmetryText = teeth;
         },
         QRect(4033, 5935, 390, 90)},
        {"bone destruction", Pdf::DrawPage5, [&](RusianCardData& c) { c.boneDestructionText = teeth; },
         QRect(2761, 4040, 1050, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        c.seed(card);
        const Drawn drawn = Record(c.page, card);
        // Searched by its beginning, since the end is cut off, and by its box, since the page
        // prints other texts as well. The 8 px of slack are the same as in DrawnIn.
        const auto it = std::find_if(drawn.texts.begin(), drawn.texts.end(), [&](const DrawnText& t) {
            return t.text.startsWith(QStringLiteral("1.1 1.2")) &&
                   c.box.adjusted(-8, 0, 0, 0).contains(t.baseline.toPoint());
        });
        ASSERT_NE(it, drawn.texts.end());
        EXPECT_TRUE(it->text.endsWith(QChar(0x2026)));
        EXPECT_DOUBLE_EQ(it->pointSize, 6.0);
        // Stricter than the search above: an overlong text may not use the slack to start left of
        // its field.
        EXPECT_GE(it->baseline.x(), c.box.left());
    }

    // A value that fits keeps the page's size.
    const Drawn plain = Record(Pdf::DrawPage4, RusianCardData());
    ASSERT_FALSE(plain.texts.empty());
    EXPECT_EQ(plain.texts[0].pointSize, kFontPoints);
}

TEST(RusianCardPdfPages, ConsentDateAndTime)
{
    RusianCardData card;
    // One value fills four fields: a two-digit day, the month's name in the Russian form used in
    // dates, the year and the time.
    card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(14, 30));
    const Drawn drawn = Record(Pdf::DrawPage6, card);
    // A new card prints nothing on this page, so these four are all of its texts. They are not
    // joined by the engine because the gaps between the fields are far wider than 1 px.
    ASSERT_EQ(drawn.texts.size(), 4u);
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("05"), QRect(1046, 5650, 170, 90)}));
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("марта"), QRect(1607, 5650, 670, 90)}));
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("2021"), QRect(2491, 5650, 250, 90)}));
    EXPECT_TRUE(DrawnIn(drawn.texts, {QStringLiteral("14:30"), QRect(3146, 5650, 170, 90)}));
}

TEST(RusianCardPdfPages, DiaryMarks)
{
    const std::vector<CrossBox> boxes = {Usual(2654, 862), Usual(3442, 862), Usual(4232, 862)};
    struct Case
    {
        const char* name;
        std::vector<int> marks; // 1 to 48
        std::vector<CrossBox> expected;
    };
    // The positions follow no single formula: mark 44 sits at y 1594, above mark 41 at 1714, and
    // marks 13 and 27 lie outside the three regular columns.
    const Case cases[] = {
        {"none", {}, {}},
        {"first three", {1, 2, 3}, boxes},
        {"rows 40-42 lie below 43-45", {41, 44}, {Usual(3442, 1714), Usual(3442, 1594)}},
        {"irregular columns", {13, 27, 48}, {Usual(2576, 1104), Usual(4390, 1229), Usual(4232, 1838)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RusianCardData card;
        // The diary's first two flags are no marks of the page.
        card.diary[0] = card.diary[1] = true;
        // Marks count from 1 and follow the two leading flags, so mark 1 is diary[2] and mark 48
        // is diary[49].
        for (int k : c.marks)
            card.diary[k + 1] = true;
        std::vector<CrossBox> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Crosses(Record(Pdf::DrawPage7, card).lines), expected);
    }

    // Every mark set: one cross per mark, none repeated.
    RusianCardData all;
    // Sets the two leading flags as well; they must add nothing to the 48 crosses.
    std::fill(std::begin(all.diary), std::end(all.diary), true);
    const std::vector<CrossBox> crosses = Crosses(Record(Pdf::DrawPage7, all).lines);
    EXPECT_EQ(crosses.size(), 48u);
    // Comparing neighbours is enough to find a repeated box because Crosses returns them sorted. A
    // repeat would mean that two marks share one position.
    EXPECT_EQ(std::adjacent_find(crosses.begin(), crosses.end()), crosses.end());
}

// The same pages rastered at 600 dpi: the marks land on the page's pixels, and the overlong
// block leaves the consent row white.
TEST(RusianCardPdfPages, RasteredMarks)
{
    // One byte per pixel, so a scan line can be indexed directly by x. The size matches the
    // recording page.
    QImage page(4792, 6851, QImage::Format_Grayscale8);
    // 600 dpi is 600 / 0.0254 = 23622 dots per metre. It must be set before a painter is opened,
    // or the 8 pt font would be scaled for another resolution.
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    const auto dark = [&page](int x, int y) { return page.constScanLine(y)[x] < 128; };

    RusianCardData card;
    O(card, 9).flag = true;
    card.functionalTests[1] = 2;
    // A new QImage holds undefined pixels, so it has to be made white before anything is drawn or
    // read.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        Begin(painter);
        Pdf::DrawPage5(painter, card);
    }
    // Both diagonals cross at the box's centre; the box's edges' midpoints stay white.
    EXPECT_TRUE(dark(1723 + 28, 654 + 26));
    // A quarter of the way along the first diagonal: 14 of 56 px across and 13 of 53 px down. This
    // tells a cross from a dot in the centre.
    EXPECT_TRUE(dark(1723 + 14, 654 + 13));
    EXPECT_FALSE(dark(1723 + 28, 654 - 20));
    EXPECT_TRUE(dark(1818 + 28, 5568 + 26));
    // The centre of the first answer's box stays white because answer 2 was chosen.
    EXPECT_FALSE(dark(854 + 28, 5568 + 26));

    card = RusianCardData();
    QString plan;
    for (int i = 0; plan.size() < 4000; ++i)
        plan += QStringLiteral("этап%1 ").arg(i);
    card.planTexts[1] = plan.toStdWString();
    // Removes the marks of page 5, which would otherwise count as ink in the scans below.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        Begin(painter);
        Pdf::DrawPage6(painter, card);
    }
    int inked = 0;
    // Reads each row of the plan's field but every third column, which is enough to meet the
    // strokes of letters and keeps the scan short.
    for (int y = 4380; y < 5650; ++y)
        for (int x = 486; x < 486 + 4070; x += 3)
            inked += dark(x, y) ? 1 : 0;
    // Shows that the plan was really drawn; on an empty page the white area checked next would
    // prove nothing.
    EXPECT_GT(inked, 1000);
    // The card has no consent date, so everything from the consent row to the foot of the page
    // must be white. The fatal check stops at the first dark pixel instead of reporting thousands.
    for (int y = 5650; y < 6851; ++y)
        for (int x = 0; x < 4792; x += 2)
            ASSERT_FALSE(dark(x, y)) << x << "," << y;
}

} // namespace
