// The text printouts painted from their lines alone into a PDF, read back with the poppler
// tools: every line on its page in order, starting at the left margin, one step under the
// line before, and the bracket list's longest line ending before the right margin.
#include "reports/textprintouts.h"

#include "reports/pdfpages.h"
#include "support/testutil.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TextPrintoutTests {

// A word as pdftotext -bbox places it, in the page's points.
struct PlacedWord
{
    int page = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    QString text;
};

std::vector<PlacedWord> PlacedWords(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PlacedWord> words;
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return words;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

// A printer writing a PDF as the panels' previews set it up.
struct PdfPrinter
{
    explicit PdfPrinter(const QString& path) : printer(QPrinter::ScreenResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFullPage(true);
    }
    // Device pixels to the PDF's points.
    double Points(double pixels) const { return pixels * 72.0 / printer.resolution(); }
    QPrinter printer;
};

QStringList NumberedLines(int count, const QString& tail)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("L%1 %2").arg(i, 3, 10, QLatin1Char('0')).arg(tail);
    return lines;
}

// The first word of every line ("L001" ...) in reading order with its page, checked against
// the layout worked out here: 50 px margins, 15 px steps, a page full once the next baseline
// would pass 1000 px.
void ExpectLinesLaidOut(const std::vector<PlacedWord>& words, int count, const PdfPrinter& pdf)
{
    int perPage = 0;
    for (int y = 50; y <= 1000; y += 15)
        ++perPage;
    std::vector<const PlacedWord*> firsts;
    for (const PlacedWord& word : words)
        if (word.text.startsWith(QLatin1Char('L')) && word.text.size() == 4)
            firsts.push_back(&word);
    ASSERT_EQ(int(firsts.size()), count) << "every line is printed once";
    for (int i = 0; i < count; ++i) {
        const PlacedWord& word = *firsts[size_t(i)];
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_EQ(word.text, QStringLiteral("L%1").arg(i + 1, 3, 10, QLatin1Char('0'))) << "lines keep their order";
        EXPECT_EQ(word.page, 1 + i / perPage);
        EXPECT_NEAR(word.xMin, pdf.Points(50), 1.0);
        if (i % perPage != 0) {
            const PlacedWord& above = *firsts[size_t(i - 1)];
            EXPECT_NEAR(word.yMax - above.yMax, pdf.Points(15), 0.3);
        } else {
            // The first baseline sits 50 px down: the word's box straddles it.
            EXPECT_LT(word.yMin, pdf.Points(50));
            EXPECT_GT(word.yMax, pdf.Points(50));
        }
    }
}

class TextPrintouts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!ReportPdf::HaveTools()) {
            SKIP_OR_FAIL("the poppler tools are missing");
        }
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

TEST_F(TextPrintouts, NotesLinesFillPagesInOrderAtTheirPlaces)
{
    // A single line, a page exactly full, and a text running on to a third page.
    for (int count : {1, 64, 150}) {
        SCOPED_TRACE(count);
        const QString path = folder.filePath(QStringLiteral("notes%1.pdf").arg(count));
        PdfPrinter pdf(path);
        const QStringList lines = NumberedLines(count, QStringLiteral("note text"));
        // A font whose lines fit the 15 px step, as the layout's 64 lines a page assume.
        const QFont original = QGuiApplication::font();
        QFont small = original;
        small.setPixelSize(11);
        QGuiApplication::setFont(small);
        const bool painted = Mivo::Reports::PaintNotesPrintout(pdf.printer, lines.join(QLatin1Char('\n')));
        QGuiApplication::setFont(original);
        ASSERT_TRUE(painted);
        // Exactly as many pages as the lines fill: no blank page after a full one.
        EXPECT_EQ(ReportPdf::PageCount(path), (count + 63) / 64);
        ExpectLinesLaidOut(PlacedWords(path), count, pdf);
        // The words after the line's number come along on the same line.
        const QString first = ReportPdf::PageText(path, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("L001 note text"))) << first.toStdString();
    }
}

TEST_F(TextPrintouts, NotesWrapLongLinesInsideTheSheetAndStepByTheFont)
{
    // One paragraph far wider than the sheet, one unbroken word wider than it too, and the
    // same under a font twice the default size: every word printed once, in order, inside the
    // margins, and no line drawn over the one above it.
    QStringList words;
    for (int i = 1; i <= 120; ++i)
        words << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    const QString paragraph = words.join(QLatin1Char(' '));
    const QString longWord = QString(QStringLiteral("x")).repeated(400);
    const QFont original = QGuiApplication::font();
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        QFont font = original;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(original.pointSizeF() * scale);
        QGuiApplication::setFont(font);
        const QString path = folder.filePath(QStringLiteral("wrap%1.pdf").arg(scale));
        PdfPrinter pdf(path);
        ASSERT_TRUE(Mivo::Reports::PaintNotesPrintout(
            pdf.printer, QStringLiteral("2016/3/7\n\n") + paragraph + QLatin1Char('\n') + longWord));
        QGuiApplication::setFont(original);
        const std::vector<PlacedWord> placed = PlacedWords(path);
        const double left = pdf.Points(50) - 1.0;
        const double right = pdf.Points(pdf.printer.width()) - left;
        QStringList printed;
        QString xs;
        const PlacedWord* above = nullptr;
        for (const PlacedWord& word : placed) {
            EXPECT_GE(word.xMin, left) << word.text.toStdString();
            EXPECT_LE(word.xMax, right) << word.text.toStdString() << " runs off the sheet";
            if (word.text.startsWith(QLatin1Char('w')))
                printed << word.text;
            if (word.text.startsWith(QLatin1Char('x')))
                xs += word.text;
            if (above && word.page == above->page && word.yMin > above->yMin + 0.5) {
                EXPECT_GE(word.yMin, above->yMax - 0.5) << word.text.toStdString() << " overlaps the line above";
            }
            above = &word;
        }
        EXPECT_EQ(printed, words) << "every word of the long line is printed, in order";
        EXPECT_EQ(xs, longWord) << "the unbroken word is printed whole over several lines";
    }
}

TEST_F(TextPrintouts, BracketListShrinksItsFontUntilTheLongestLineFits)
{
    const QString path = folder.filePath(QStringLiteral("brackets.pdf"));
    PdfPrinter pdf(path);
    const int width = pdf.printer.width();
    QStringList lines = NumberedLines(32, QStringLiteral("short"));
    lines[7] = QStringLiteral("L008 ") + QString(QStringLiteral("Angulation=12.50 DistanceToEdge=4.25 ")).repeated(6);
    ASSERT_TRUE(Mivo::Reports::PaintBracketListPrintout(pdf.printer, lines));
    EXPECT_EQ(ReportPdf::PageCount(path), 1);
    const std::vector<PlacedWord> words = PlacedWords(path);
    ExpectLinesLaidOut(words, 32, pdf);
    double right = 0;
    int angulations = 0;
    for (const PlacedWord& word : words) {
        right = std::max(right, word.xMax);
        EXPECT_LE(word.yMax - word.yMin, pdf.Points(15) + 0.5) << word.text.toStdString();
        angulations += word.text.startsWith(QStringLiteral("Angulation=")) ? 1 : 0;
    }
    EXPECT_EQ(angulations, 6) << "the long line is printed whole";
    EXPECT_LE(right, pdf.Points(width - 50) + 0.5) << "the longest line ends past the right margin";
    // Not shrunk further than needed: the long line reaches well into the page.
    EXPECT_GT(right, pdf.Points(width / 2));
}

TEST_F(TextPrintouts, ADeviceThatCannotBePaintedGetsNothing)
{
    // A PDF in a folder that does not exist cannot be opened for painting.
    PdfPrinter pdf(folder.filePath(QStringLiteral("missing/notes.pdf")));
    EXPECT_FALSE(Mivo::Reports::PaintNotesPrintout(pdf.printer, QStringLiteral("a\nb")));
    EXPECT_FALSE(Mivo::Reports::PaintBracketListPrintout(pdf.printer, {QStringLiteral("a")}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing/notes.pdf"))));
}

} // namespace TextPrintoutTests
