// The medical card PDF's pages 4 to 7 as a reader of the written file finds them. The card is
// written by the job, then read back with the PDF tools: its words with their boxes
// (pdftotext -bbox) and its marks (the page rastered, less the same page of an empty card).
// Where a mark or a word belongs is taken from the page itself, never from the drawing code:
// the form picture that the page prints under the entries shows the boxes and ruled fields,
// and the page's geometry (an A4 sheet with the form picture centred on it at 600 dpi) turns
// the tools' points into the picture's pixels. Which box an entry ticks is checked by the
// order of the boxes on the printed form (upper jaw above lower, right side before left, the
// answers of a test in their printed order).
#include "reports/geometryjobgeneraterusiancard.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "support/testutil.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using Mivo::Geometry::GeometryJobGenerateRusianCard;
using Mivo::Studies::PersonalInformation;
using Mivo::Studies::RusianCardData;

namespace CardPdfReadBack {

// The sheet: A4 in points, and the form pictures' resolution. The pictures cover the printable
// area, centred on the sheet; the margin follows from the picture's size.
constexpr double kSheetWidthPt = 210.0 / 25.4 * 72.0;
constexpr double kFormDpi = 600.0;
constexpr int kRasterDpi = 150;

QString ToolOutput(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(60000);
    if (exitCode)
        *exitCode = finished ? process.exitCode() : -1;
    return finished ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

QImage FormPage(int page)
{
    return QImage(TestUtil::DataPath(QStringLiteral("../../src/resources/rusiancard/rus_pdf/edit-%1.png"))
                      .arg(page))
        .convertToFormat(QImage::Format_Grayscale8);
}

// The margin of the sheet around the form picture, in points.
double MarginPt()
{
    static const double margin = (kSheetWidthPt - FormPage(1).width() * 72.0 / kFormDpi) / 2.0;
    return margin;
}

double PointsToForm(double points)
{
    return (points - MarginPt()) * kFormDpi / 72.0;
}

// A card written by the job, as the card button writes it.
class CardFile
{
public:
    explicit CardFile(const RusianCardData& card)
    {
        path = folder.filePath(QStringLiteral("case_card.pdf"));
        PersonalInformation person;
        RusianCardData copy(card);
        GeometryJobGenerateRusianCard job(nullptr);
        job.SetParams(path.toStdWString(), &copy, &person);
        job.Run(nullptr, L"Generating medical card...");
        ok = job.IsOk();
    }
    QString path;
    bool ok = false;

private:
    QTemporaryDir folder;
};

// One word of a page with its box in the form picture's pixels.
struct Word
{
    QString text;
    QRectF box;
};

std::vector<Word> Words(const CardFile& file, int page)
{
    int code = -1;
    const QString html =
        ToolOutput(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                    QStringLiteral("-bbox"), file.path, QStringLiteral("-")},
                   &code);
    EXPECT_EQ(code, 0) << "pdftotext is needed";
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF from(PointsToForm(m.captured(1).toDouble()), PointsToForm(m.captured(2).toDouble()));
        const QPointF to(PointsToForm(m.captured(3).toDouble()), PointsToForm(m.captured(4).toDouble()));
        words.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), QRectF(from, to)});
    }
    return words;
}

// The words of a phrase printed one after the other on one line, as one box; empty when the
// page does not print it.
std::vector<QRectF> Find(const std::vector<Word>& words, const QString& phrase)
{
    const QStringList parts = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<QRectF> found;
    for (size_t i = 0; i + parts.size() <= words.size(); ++i) {
        QRectF box = words[i].box;
        bool all = true;
        for (int k = 0; k < parts.size() && all; ++k) {
            const Word& w = words[i + static_cast<size_t>(k)];
            all = w.text == parts[k] && std::abs(w.box.top() - words[i].box.top()) < 8;
            box |= w.box;
        }
        if (all)
            found.push_back(box);
    }
    return found;
}

QRectF FindOnce(const std::vector<Word>& words, const QString& phrase)
{
    const std::vector<QRectF> found = Find(words, phrase);
    EXPECT_EQ(found.size(), 1u) << phrase.toStdString();
    return found.empty() ? QRectF() : found.front();
}

bool Ink(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.constScanLine(y)[x] < 200;
}

double RowCoverage(const QImage& image, int from, int to, int y)
{
    int hits = 0;
    for (int x = from; x <= to; ++x)
        hits += Ink(image, x, y) ? 1 : 0;
    return to >= from ? static_cast<double>(hits) / (to - from + 1) : 0.0;
}

// True when the form rules a field under the whole text: a line beneath the text's middle that
// runs along all of it.
bool OnARuledField(const QImage& form, const QRectF& text)
{
    const int from = static_cast<int>(text.left()) + 4;
    const int to = static_cast<int>(text.right()) - 4;
    for (int y = static_cast<int>(text.center().y()); y <= static_cast<int>(text.bottom()) + 40; ++y)
        if (RowCoverage(form, from, to, y) >= 0.9)
            return true;
    return false;
}

double ColumnCoverage(const QImage& image, int x, int from, int to)
{
    int hits = 0;
    for (int y = from; y <= to; ++y)
        hits += Ink(image, x, y) ? 1 : 0;
    return to >= from ? static_cast<double>(hits) / (to - from + 1) : 0.0;
}

// True when the form outlines a box around the mark: an edge on each of its four sides, within
// `reach` pixels of the mark's extent, along most of the side.
bool InAnOutlinedBox(const QImage& form, const QRect& mark, int reach)
{
    const int inset = mark.width() / 4;
    const auto side = [&](const std::function<double(int)>& coverage, int from, int to) {
        for (int at = from; at <= to; ++at)
            if (coverage(at) >= 0.7)
                return true;
        return false;
    };
    const int x1 = mark.left() + inset, x2 = mark.right() - inset;
    const int y1 = mark.top() + inset, y2 = mark.bottom() - inset;
    return side([&](int y) { return RowCoverage(form, x1, x2, y); }, mark.top() - reach,
                mark.top() + reach) &&
           side([&](int y) { return RowCoverage(form, x1, x2, y); }, mark.bottom() - reach,
                mark.bottom() + reach) &&
           side([&](int x) { return ColumnCoverage(form, x, y1, y2); }, mark.left() - reach,
                mark.left() + reach) &&
           side([&](int x) { return ColumnCoverage(form, x, y1, y2); }, mark.right() - reach,
                mark.right() + reach);
}

QImage Raster(const QString& pdf, int page, const QString& prefix)
{
    int code = -1;
    ToolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-gray"),
                QStringLiteral("-singlefile"), pdf, prefix},
               &code);
    EXPECT_EQ(code, 0) << "pdftoppm is needed";
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The marks a card adds to a page: what is dark on its page and light on the same page of an
// empty card, in connected pieces, as boxes in the form picture's pixels.
std::vector<QRect> Marks(const CardFile& file, int page)
{
    static std::unique_ptr<CardFile> empty;
    if (!empty)
        empty = std::make_unique<CardFile>(RusianCardData());
    QTemporaryDir work;
    const QImage card = Raster(file.path, page, work.filePath(QStringLiteral("card")));
    const QImage blank = Raster(empty->path, page, work.filePath(QStringLiteral("blank")));
    EXPECT_FALSE(card.isNull());
    EXPECT_EQ(card.size(), blank.size());
    if (card.isNull() || card.size() != blank.size())
        return {};
    const int w = card.width(), h = card.height();
    std::vector<char> added(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            added[static_cast<size_t>(y) * w + x] =
                card.constScanLine(y)[x] < 128 && blank.constScanLine(y)[x] >= 128;
    // Pieces a few pixels apart are one mark: a cross over its box's edge is cut by the edge.
    const double scale = kFormDpi / kRasterDpi;
    const double offset = MarginPt() * kFormDpi / 72.0;
    std::vector<QRect> pieces;
    std::vector<char> seen(added.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t start = static_cast<size_t>(y) * w + x;
            if (!added[start] || seen[start])
                continue;
            QRect extent(x, y, 1, 1);
            std::vector<QPoint> stack{QPoint(x, y)};
            seen[start] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                extent |= QRect(p, QSize(1, 1));
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                            continue;
                        const size_t n = static_cast<size_t>(ny) * w + nx;
                        if (added[n] && !seen[n]) {
                            seen[n] = 1;
                            stack.push_back(QPoint(nx, ny));
                        }
                    }
            }
            pieces.push_back(QRect(QPoint(static_cast<int>(extent.left() * scale - offset),
                                          static_cast<int>(extent.top() * scale - offset)),
                                   QPoint(static_cast<int>((extent.right() + 1) * scale - offset),
                                          static_cast<int>((extent.bottom() + 1) * scale - offset))));
        }
    // Top to bottom, then left to right.
    std::sort(pieces.begin(), pieces.end(), [](const QRect& a, const QRect& b) {
        return std::abs(a.center().y() - b.center().y()) > 15 ? a.center().y() < b.center().y()
                                                              : a.center().x() < b.center().x();
    });
    return pieces;
}

// Every mark is a cross in one of the form's boxes.
void ExpectCrossesInBoxes(const std::vector<QRect>& marks, int page)
{
    const QImage form = FormPage(page);
    for (const QRect& mark : marks) {
        // A cross of a box 56 px wide, drawn with its pen, spans some 60 to 100 px.
        EXPECT_GE(mark.width(), 45) << "page " << page << " mark at " << mark.x() << "," << mark.y();
        EXPECT_LE(mark.width(), 110) << "page " << page << " mark at " << mark.x() << "," << mark.y();
        EXPECT_TRUE(InAnOutlinedBox(form, mark.adjusted(8, 8, -8, -8), 14))
            << "page " << page << ": no box of the form under the mark at " << mark.x() << "," << mark.y();
    }
}

// The marks that are no printed word: the crosses.
std::vector<QRect> Crosses(const std::vector<QRect>& marks, const std::vector<Word>& words)
{
    std::vector<QRect> crosses;
    for (const QRect& mark : marks)
        if (std::none_of(words.begin(), words.end(), [&](const Word& w) {
                return w.box.intersects(QRectF(mark).adjusted(-4, -4, 4, 4));
            }))
            crosses.push_back(mark);
    return crosses;
}

bool SameRow(const QRect& a, const QRect& b)
{
    return std::abs(a.center().y() - b.center().y()) < 15;
}

// The boxes of one column stand within a few pixels of each other.
bool SameColumn(const QRect& a, const QRect& b)
{
    return std::abs(a.center().x() - b.center().x()) < 25;
}

const QString kEllipsis(QChar(0x2026));

RusianCardData::OcclusionField& O(RusianCardData& c, int number)
{
    return c.occlusion[number - 1];
}

} // namespace CardPdfReadBack

using namespace CardPdfReadBack;

TEST(RusianCardPdfPages, TheFormPicturesAreCentredOnTheSheet)
{
    // The tools' points turn into the pictures' pixels only when the writer puts the picture
    // where the sheet's geometry says: checked on the sheet's own numbers.
    const CardFile file{RusianCardData()};
    ASSERT_TRUE(file.ok);
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {file.path});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), kSheetWidthPt, 0.5);
    const QImage form = FormPage(4);
    const double heightPt = size.captured(2).toDouble();
    EXPECT_NEAR((heightPt - form.height() * 72.0 / kFormDpi) / 2.0, MarginPt(), 0.5);
    EXPECT_GT(MarginPt(), 5.0);
    EXPECT_LT(MarginPt(), 15.0);
}

TEST(RusianCardPdfPages, ANewCardPrintsOnlyTheNumbersThatAreAlwaysPrinted)
{
    const CardFile file{RusianCardData()};
    ASSERT_TRUE(file.ok);
    // The twelve sizes of the dentitions on page 4, the two incisal gaps on page 5, each on
    // its ruled field; nothing else anywhere.
    const std::vector<Word> page4 = Words(file, 4);
    const std::vector<Word> page5 = Words(file, 5);
    ASSERT_EQ(page4.size(), 12u);
    ASSERT_EQ(page5.size(), 2u);
    const QImage form4 = FormPage(4);
    for (const Word& w : page4) {
        EXPECT_EQ(w.text, QStringLiteral("0.00"));
        EXPECT_TRUE(OnARuledField(form4, w.box)) << w.box.y();
        // One column.
        EXPECT_NEAR(w.box.left(), page4.front().box.left(), 3);
    }
    const QImage form5 = FormPage(5);
    for (const Word& w : page5) {
        EXPECT_EQ(w.text, QStringLiteral("0.00"));
        EXPECT_TRUE(OnARuledField(form5, w.box)) << w.box.y();
    }
    for (int page : {6, 7})
        EXPECT_TRUE(Words(file, page).empty()) << page;
    for (int page : {4, 5, 6, 7})
        EXPECT_TRUE(Marks(file, page).empty()) << page;
}

TEST(RusianCardPdfPages, WrittenEntriesLandOnTheirFieldsInThePrintedOrder)
{
    RusianCardData card;
    // Page 4: the sizes, top (upper dentition) to bottom (lower), the diastemas, the broken
    // sequence's teeth.
    for (int i = 0; i < 12; ++i)
        card.archSizes[i] = 10.0f + i;
    card.archFlags[1] = true;
    card.upperDiastema = 1.25f;
    card.lowerDiastemaFlag = true;
    card.lowerDiastema = 3.5f;
    card.teethOrder[1] = true;
    card.teethOrderText = L"1.2 2.1";
    // Page 5: the dates of the three pictures and the two incisal gaps.
    card.orthopantomogramDate = QDate(2024, 3, 5);
    card.lateralDate = QDate(2023, 12, 31);
    card.frontalDate = QDate(2022, 1, 9);
    card.verticalGap[0] = 2.5f;
    card.verticalGap[1] = 41.0f;
    // Page 6: the diagnosis code, the plan's three paragraphs and the consent.
    card.diagnosisCode = 15;
    card.planTexts[1] = L"Брекет-система\nРасширение\nРетенция";
    card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(14, 30));
    const CardFile file(card);
    ASSERT_TRUE(file.ok);

    const std::vector<Word> page4 = Words(file, 4);
    const QImage form4 = FormPage(4);
    std::vector<QRectF> sizes;
    for (int i = 0; i < 12; ++i) {
        sizes.push_back(FindOnce(page4, QString::number(10 + i) + QStringLiteral(".00")));
        EXPECT_TRUE(OnARuledField(form4, sizes.back())) << i;
        if (i > 0) {
            EXPECT_GT(sizes[i].top(), sizes[i - 1].bottom()) << i;
            EXPECT_NEAR(sizes[i].left(), sizes[0].left(), 3) << i;
        }
    }
    const QRectF upperDiastema = FindOnce(page4, QStringLiteral("1.25"));
    const QRectF lowerDiastema = FindOnce(page4, QStringLiteral("3.50"));
    EXPECT_TRUE(OnARuledField(form4, upperDiastema));
    EXPECT_TRUE(OnARuledField(form4, lowerDiastema));
    EXPECT_LT(upperDiastema.bottom(), lowerDiastema.top());
    // The diastemas sit right of the size column.
    EXPECT_GT(upperDiastema.left(), sizes[0].right());
    const QRectF sequence = FindOnce(page4, QStringLiteral("1.2 2.1"));
    EXPECT_TRUE(OnARuledField(form4, sequence));
    EXPECT_GT(sequence.top(), lowerDiastema.bottom());

    const std::vector<Word> page5 = Words(file, 5);
    const QImage form5 = FormPage(5);
    const QRectF panoramic = FindOnce(page5, QStringLiteral("05-03-2024"));
    const QRectF lateral = FindOnce(page5, QStringLiteral("31-12-2023"));
    const QRectF frontal = FindOnce(page5, QStringLiteral("09-01-2022"));
    for (const QRectF& date : {panoramic, lateral, frontal})
        EXPECT_TRUE(OnARuledField(form5, date)) << date.y();
    EXPECT_LT(panoramic.bottom(), lateral.top());
    EXPECT_LT(lateral.bottom(), frontal.top());
    const QRectF widest = FindOnce(page5, QStringLiteral("2.50"));
    const QRectF rest = FindOnce(page5, QStringLiteral("41.00"));
    EXPECT_TRUE(OnARuledField(form5, widest));
    EXPECT_TRUE(OnARuledField(form5, rest));
    EXPECT_LT(frontal.bottom(), widest.top());
    EXPECT_LT(widest.bottom(), rest.top());

    const std::vector<Word> page6 = Words(file, 6);
    const QImage form6 = FormPage(6);
    const QRectF code = FindOnce(page6, QStringLiteral("K07.2 Аномалии соотношений зубных дуг"));
    EXPECT_TRUE(OnARuledField(form6, code));
    const QRectF plan[3] = {FindOnce(page6, QStringLiteral("Брекет-система")),
                            FindOnce(page6, QStringLiteral("Расширение")),
                            FindOnce(page6, QStringLiteral("Ретенция"))};
    for (const QRectF& row : plan) {
        EXPECT_TRUE(OnARuledField(form6, row)) << row.y();
        EXPECT_NEAR(row.left(), plan[0].left(), 3);
    }
    // One paragraph a ruled line, the lines one after the other.
    EXPECT_GT(plan[0].top(), code.bottom());
    EXPECT_NEAR(plan[2].top() - plan[1].top(), plan[1].top() - plan[0].top(), 3);
    EXPECT_LT(plan[1].top() - plan[0].top(), 2 * plan[0].height());
    const QRectF consent[4] = {
        FindOnce(page6, QStringLiteral("05")), FindOnce(page6, QStringLiteral("марта")),
        FindOnce(page6, QStringLiteral("2021")), FindOnce(page6, QStringLiteral("14:30"))};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(OnARuledField(form6, consent[i])) << i;
        EXPECT_NEAR(consent[i].center().y(), consent[0].center().y(), 3) << i;
        if (i > 0) {
            EXPECT_GT(consent[i].left(), consent[i - 1].right()) << i;
        }
    }
    EXPECT_GT(consent[0].top(), plan[2].bottom());
}

TEST(RusianCardPdfPages, TheDiagnosisCodeLinePrintsOnlyCodesOfTheList)
{
    struct Case
    {
        int32_t index;
        QString printed; // empty: nothing printed
    };
    const Case cases[] = {
        {0, QString()},
        {-1, QString()},
        {22, QString()},
        {1, QStringLiteral("K00.0 Адентия")},
        {21, QStringLiteral("K07.9 Челюстно-лицевая аномалия неуточненная")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RusianCardData card;
        card.diagnosisCode = c.index;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);
        const std::vector<Word> words = Words(file, 6);
        if (c.printed.isEmpty()) {
            EXPECT_TRUE(words.empty());
            continue;
        }
        const QRectF line = FindOnce(words, c.printed);
        EXPECT_EQ(words.size(), static_cast<size_t>(c.printed.count(QLatin1Char(' ')) + 1));
        EXPECT_TRUE(OnARuledField(FormPage(6), line));
    }
}

TEST(RusianCardPdfPages, OptionsOfAnUntickedGroupPrintNothing)
{
    // Each of these options belongs to a group whose own box is not ticked, or its value is
    // not one of the printed answers: the pages stay as an empty card prints them.
    RusianCardData card;
    card.upperDiastema = 2.5f;                  // width without its box
    card.archGaps[1] = card.archGaps[2] = true; // tremas' jaws without "tremas"
    card.archGaps[4] = card.archGaps[9] = true; // crowding's areas without "crowding"
    card.archForms[0] = 6;                      // no such form
    card.archForms[1] = 0;                      // no lower form
    O(card, 37).flag = O(card, 38).flag = true; // overlaps without deep occlusion
    O(card, 40).flag = true;                    // traumatic without deep disocclusion
    O(card, 49).flag = true;                    // a midline direction without the shift
    O(card, 53).code = 3;                       // its millimetres
    card.functionalTests[0] = 5;                // no such answer
    card.functionalTests[1] = 3;                // no such answer
    card.functionalTests[2] = 4;                // no such answer
    const CardFile file(card);
    ASSERT_TRUE(file.ok);
    for (int page : {4, 5})
        EXPECT_TRUE(Marks(file, page).empty()) << page;
    EXPECT_EQ(Words(file, 4).size(), 12u); // the always printed sizes
    EXPECT_EQ(Words(file, 5).size(), 2u);

    RusianCardData negative;
    negative.functionalTests[0] = -1;
    const CardFile second(negative);
    ASSERT_TRUE(second.ok);
    EXPECT_TRUE(Marks(second, 5).empty());
}

TEST(RusianCardPdfPages, TickedOptionsCrossTheirBoxesInThePrintedOrder)
{
    {
        SCOPED_TRACE("tremas of both jaws; distal and mesial occlusion on both sides; first diary marks");
        RusianCardData card;
        card.archGaps[0] = card.archGaps[1] = card.archGaps[2] = true;
        for (int n = 22; n <= 25; ++n)
            O(card, n).flag = true;
        card.diary[RusianCardData::JournalFlag(1)] = card.diary[RusianCardData::JournalFlag(2)] =
            card.diary[RusianCardData::JournalFlag(3)] = true;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);

        const std::vector<QRect> tremas = Marks(file, 4);
        ExpectCrossesInBoxes(tremas, 4);
        ASSERT_EQ(tremas.size(), 2u);
        EXPECT_TRUE(SameRow(tremas[0], tremas[1])); // upper, then lower jaw, on one row

        // Distal above mesial, the right side before the left on each row.
        const std::vector<QRect> sides = Marks(file, 5);
        ExpectCrossesInBoxes(sides, 5);
        ASSERT_EQ(sides.size(), 4u);
        EXPECT_TRUE(SameRow(sides[0], sides[1]));
        EXPECT_TRUE(SameRow(sides[2], sides[3]));
        EXPECT_FALSE(SameRow(sides[0], sides[2]));
        EXPECT_TRUE(SameColumn(sides[0], sides[2]));
        EXPECT_TRUE(SameColumn(sides[1], sides[3]));

        // The diary's first three marks: the first row, one in each visit's column.
        const std::vector<QRect> diary = Marks(file, 7);
        ExpectCrossesInBoxes(diary, 7);
        ASSERT_EQ(diary.size(), 3u);
        EXPECT_TRUE(SameRow(diary[0], diary[1]));
        EXPECT_TRUE(SameRow(diary[1], diary[2]));
        EXPECT_NEAR(diary[2].center().x() - diary[1].center().x(),
                    diary[1].center().x() - diary[0].center().x(), 20);
    }
    {
        SCOPED_TRACE("crowding upper left and lower right; Ilyina-Markosyan answers; diary marks 41 and 44");
        RusianCardData card;
        card.archGaps[3] = card.archGaps[4] = card.archGaps[9] = true;
        card.functionalTests[1] = 2;
        card.functionalTests[2] = 3;
        card.diary[RusianCardData::JournalFlag(41)] = card.diary[RusianCardData::JournalFlag(44)] = true;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);

        // The crowding boxes: upper row "left" first, lower row "right" last.
        const std::vector<QRect> crowding = Marks(file, 4);
        ExpectCrossesInBoxes(crowding, 4);
        ASSERT_EQ(crowding.size(), 2u);
        EXPECT_LT(crowding[0].center().y() + 30, crowding[1].center().y());
        EXPECT_LT(crowding[0].right(), crowding[1].left());

        // The second answer of the first test, the third of the second, a row below, further right.
        const std::vector<QRect> tests = Marks(file, 5);
        ExpectCrossesInBoxes(tests, 5);
        ASSERT_EQ(tests.size(), 2u);
        EXPECT_LT(tests[0].bottom(), tests[1].top());
        EXPECT_LT(tests[0].right(), tests[1].left());

        // Marks 40 to 42 stand below 43 to 45: both in the second visit's column, 41 lower.
        const std::vector<QRect> diary = Marks(file, 7);
        ExpectCrossesInBoxes(diary, 7);
        ASSERT_EQ(diary.size(), 2u);
        EXPECT_TRUE(SameColumn(diary[0], diary[1]));
    }
    {
        SCOPED_TRACE("sagittal findings with their sizes, and normal hiding them");
        RusianCardData card;
        O(card, 10).flag = true;
        O(card, 11).value = 2.5f;
        O(card, 12).flag = true;
        O(card, 13).flag = true;
        O(card, 14).value = 3.0f;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);
        // Three findings, one under the other; the sizes on the rows of the first and the third.
        const std::vector<Word> words = Words(file, 5);
        const std::vector<QRect> findings = Marks(file, 5);
        const std::vector<QRect> crosses = Crosses(findings, words);
        ExpectCrossesInBoxes(crosses, 5);
        ASSERT_EQ(crosses.size(), 3u);
        EXPECT_TRUE(SameColumn(crosses[0], crosses[1]));
        EXPECT_TRUE(SameColumn(crosses[1], crosses[2]));
        const QRectF first = FindOnce(words, QStringLiteral("2.5"));
        const QRectF third = FindOnce(words, QStringLiteral("3"));
        EXPECT_NEAR(first.center().y(), crosses[0].center().y(), 40);
        EXPECT_NEAR(third.center().y(), crosses[2].center().y(), 40);
        EXPECT_TRUE(OnARuledField(FormPage(5), first));
        EXPECT_TRUE(OnARuledField(FormPage(5), third));

        O(card, 9).flag = true; // "normal"
        const CardFile normal(card);
        ASSERT_TRUE(normal.ok);
        const std::vector<QRect> alone = Marks(normal, 5);
        ExpectCrossesInBoxes(alone, 5);
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_LT(alone[0].bottom(), crosses[0].top());
        EXPECT_TRUE(Find(Words(normal, 5), QStringLiteral("2.5")).empty());
    }
    {
        SCOPED_TRACE("upper form 2, lower form 5; three jaw asymmetries");
        RusianCardData card;
        card.archForms[0] = 2;
        card.archForms[1] = 5;
        // The lower jaw, the joint and "no"; the upper jaw's box touches the lower's, so their two
        // crosses would read as one mark.
        card.jawAsymmetry[1] = card.jawAsymmetry[2] = card.jawAsymmetry[3] = true;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);
        // Forms 1 to 3 stand in the first row of pictures, 4 and 5 in the second.
        const std::vector<QRect> forms = Marks(file, 4);
        ExpectCrossesInBoxes(forms, 4);
        ASSERT_EQ(forms.size(), 2u);
        EXPECT_LT(forms[0].bottom() + forms[0].height(), forms[1].top());
        // The joint and "no" side by side on the right; the lower jaw on the left, below their row.
        const std::vector<QRect> asymmetry = Marks(file, 5);
        ExpectCrossesInBoxes(asymmetry, 5);
        ASSERT_EQ(asymmetry.size(), 3u);
        EXPECT_TRUE(SameRow(asymmetry[0], asymmetry[1]));
        EXPECT_LT(asymmetry[0].right(), asymmetry[1].left());
        EXPECT_LT(asymmetry[2].right(), asymmetry[0].left());
        EXPECT_GT(asymmetry[2].center().y(), asymmetry[0].center().y());
    }
    {
        SCOPED_TRACE("every diary mark");
        RusianCardData card;
        for (int k = 1; k <= 48; ++k)
            card.diary[RusianCardData::JournalFlag(k)] = true;
        const CardFile file(card);
        ASSERT_TRUE(file.ok);
        const std::vector<QRect> diary = Marks(file, 7);
        ExpectCrossesInBoxes(diary, 7);
        EXPECT_EQ(diary.size(), 48u);
    }
}

TEST(RusianCardPdfPages, OverlongEntriesShrinkThenEndInAnEllipsisInsideTheirFields)
{
    const QString teeth = QStringLiteral(
        "1.1 1.2 1.3 1.4 1.5 1.6 1.7 2.1 2.2 2.3 2.4 2.5 2.6 2.7 3.1 3.2 3.3 3.4 3.5 4.1 4.2 4.3");
    QString plan;
    for (int i = 0; plan.size() < 4000; ++i)
        plan += QStringLiteral("план%1 лечения ").arg(i);
    RusianCardData card;
    card.teethOrder[1] = true;
    card.teethOrderText = (teeth + QLatin1Char(' ') + teeth).toStdWString();
    card.boneDestructionText = teeth.toStdWString();
    card.planTexts[1] = plan.toStdWString();
    card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(14, 30));
    const CardFile file(card);
    ASSERT_TRUE(file.ok);

    // A one-line field keeps one line of smaller type that ends in the ellipsis, all of it on
    // the field's rule.
    struct Field
    {
        int page;
        const char* name;
    };
    for (const Field& f : {Field{4, "broken sequence"}, Field{5, "bone destruction"}}) {
        SCOPED_TRACE(f.name);
        const std::vector<Word> words = Words(file, f.page);
        const std::vector<QRectF> starts = Find(words, QStringLiteral("1.1 1.2 1.3"));
        ASSERT_EQ(starts.size(), 1u);
        // The rest of the line: the words on the first word's row.
        QRectF line = starts.front();
        QString last;
        double normalHeight = 0;
        for (const Word& w : words) {
            if (std::abs(w.box.top() - starts.front().top()) < 4 && w.box.left() >= starts.front().left()) {
                line |= w.box;
                last = w.text;
            } else if (w.text == QStringLiteral("0.00")) {
                normalHeight = w.box.height();
            }
        }
        EXPECT_TRUE(last.endsWith(kEllipsis)) << last.toStdString();
        EXPECT_TRUE(OnARuledField(FormPage(f.page), line));
        // Type of 6 points where the page's own is 9.
        ASSERT_GT(normalHeight, 0);
        EXPECT_NEAR(line.height() / normalHeight, 6.0 / 9.0, 0.08);
    }

    // The plan's block: row under row in smaller type, the last ending in the ellipsis, all
    // above the consent's row.
    const std::vector<Word> page6 = Words(file, 6);
    const QRectF consent = FindOnce(page6, QStringLiteral("марта"));
    const QStringList consentWords = {QStringLiteral("05"), QStringLiteral("марта"), QStringLiteral("2021"),
                                      QStringLiteral("14:30")};
    std::vector<QRectF> rows;
    QString lastWord;
    for (const Word& w : page6) {
        if (consentWords.contains(w.text))
            continue;
        if (rows.empty() || w.box.top() > rows.back().bottom() - 4)
            rows.push_back(w.box);
        else
            rows.back() |= w.box;
        lastWord = w.text;
    }
    ASSERT_GE(rows.size(), 5u);
    EXPECT_TRUE(lastWord.endsWith(kEllipsis)) << lastWord.toStdString();
    // The smaller type keeps to the form's rows: each row on a rule of its own, never across one.
    const QImage form6 = FormPage(6);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NEAR(rows[i].left(), rows.front().left(), 3) << rows[i].y();
        EXPECT_TRUE(OnARuledField(form6, rows[i])) << "row " << i << " at " << rows[i].y();
        if (i > 0) {
            EXPECT_NEAR(rows[i].bottom() - rows[i - 1].bottom(), 114.0, 6.0) << "row " << i;
        }
    }
    EXPECT_LT(rows.back().bottom(), consent.top());
}
