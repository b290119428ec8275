// The anthropometric protocol's header words as a reader of the written PDF finds them: each
// inside its own cell of the header's last row, on both pages. The cells are measured from the
// page itself, never from the drawing code: the tooth-width table's column numbers (6 to 1 and
// 1 to 6, each centred in a column two units wide) give the unit across the page, and the row
// numbers of the table below (rows a unit and a half apart) give the unit down it.
#include "reports/anthropometricprotocol.h"
#include "support/testutil.h"

#include <QDate>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct ProtocolWord
{
    QString text;
    QRectF box;
};

std::vector<ProtocolWord> ProtocolPageWords(const QString& pdf, int page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                   QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<ProtocolWord> words;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000) || process.exitCode() != 0)
        return words;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The page's units in points: a column unit o and a row unit m, with the origin of both.
struct ProtocolRuler
{
    double o = 0, x0 = 0, m = 0, y0 = 0;
    bool ok = false;
    QRectF Cell(double x, double y, double w, double h) const
    {
        return QRectF(x0 + x * o, y0 + y * m, w * o, h * m);
    }
};

// Across: the column numbers "6 5 4 3 2 1 1 2 3 4 5 6" of page 1's tooth-width table, centred
// in the columns from 5 to 29 units.
void MeasureColumns(const std::vector<ProtocolWord>& words, ProtocolRuler& ruler)
{
    static const QStringList numbers = {"6", "5", "4", "3", "2", "1", "1", "2", "3", "4", "5", "6"};
    for (const ProtocolWord& start : words) {
        if (start.text != QLatin1String("6"))
            continue;
        std::vector<ProtocolWord> row;
        for (const ProtocolWord& w : words)
            if (std::abs(w.box.top() - start.box.top()) < 1.0 && w.box.left() >= start.box.left() - 0.5)
                row.push_back(w);
        std::sort(row.begin(), row.end(),
                  [](const ProtocolWord& a, const ProtocolWord& b) { return a.box.left() < b.box.left(); });
        bool all = row.size() >= 12;
        for (int k = 0; k < 12 && all; ++k)
            all = row[size_t(k)].text == numbers[k];
        if (!all)
            continue;
        ruler.o = (row[11].box.center().x() - row[0].box.center().x()) / 22.0;
        ruler.x0 = row[0].box.center().x() - 6.0 * ruler.o;
        return;
    }
}

// Down: the parameter numbers in the first column (2 to 3 units), whose first two rows start
// at 13 and 14.5 units and are a unit and a half tall.
void MeasureRows(const std::vector<ProtocolWord>& words, const QString& first, const QString& second,
                 ProtocolRuler& ruler)
{
    std::vector<QRectF> column;
    for (const ProtocolWord& w : words)
        if ((w.text == first || w.text == second) && w.box.center().x() > ruler.x0 + 2.0 * ruler.o &&
            w.box.center().x() < ruler.x0 + 3.0 * ruler.o)
            column.push_back(w.box);
    std::sort(column.begin(), column.end(),
              [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    if (column.size() < 2)
        return;
    ruler.m = (column[1].center().y() - column[0].center().y()) / 1.5;
    ruler.y0 = column[0].center().y() - 13.75 * ruler.m;
    ruler.ok = ruler.o > 0 && ruler.m > 0;
}

} // namespace

TEST(AnthropometricProtocolCells, HeaderWordsStayInsideTheirCellsOnBothPages)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("protocol.pdf"));
    Mivo::Components::ProtocolContent content;
    const float upper[12] = {10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f};
    const float lower[12] = {11.0f, 7.0f, 7.1f, 6.8f, 5.9f, 5.4f, 5.3f, 6.0f, 6.9f, 7.2f, 7.0f, 11.2f};
    const float arch[12] = {95.2f, 35.0f, 44.0f, 18.0f, 30.0f, 40.0f,
                            38.0f, 27.0f, 16.0f, 42.0f, 26.0f, 86.0f};
    for (int i = 0; i < 12; ++i) {
        content.widths.upper[i] = upper[i];
        content.widths.lower[i] = lower[i];
        content.archSizes[i] = arch[i];
    }
    content.patientLine = Mivo::Components::ProtocolPatientLine(
        QStringLiteral("Иванова"), QStringLiteral("Мария"), QDate(2010, 4, 2), QDate(2026, 12, 1));
    ASSERT_TRUE(Mivo::Components::WriteProtocolPdf(pdf, content));

    // The six cells of the header's last row start at these columns, each 2.5 units wide, at row 12.
    const double columns[6] = {15, 17.5, 20, 22.5, 25, 27.5};
    struct PageCase
    {
        int page;
        // The first two parameter numbers of the page's table.
        const char* first;
        const char* second;
        QStringList words;
    };
    const PageCase pages[] = {
        {1, "1", "2", {"Значение", "Норма", "Откл."}},
        {2, "2", "3", {"заключение", "отклонение", "досто", "верность"}},
    };
    for (const PageCase& p : pages) {
        SCOPED_TRACE(p.page);
        const std::vector<ProtocolWord> words = ProtocolPageWords(pdf, p.page);
        if (words.empty()) {
            SKIP_OR_FAIL("pdftotext (poppler-utils) is needed");
        }
        // The tooth-width table is on page 1 alone; its columns hold for both pages.
        ProtocolRuler ruler;
        MeasureColumns(ProtocolPageWords(pdf, 1), ruler);
        ASSERT_GT(ruler.o, 0.0) << "the tooth-width column numbers were not found";
        MeasureRows(words, QLatin1String(p.first), QLatin1String(p.second), ruler);
        ASSERT_TRUE(ruler.ok) << "the parameter numbers were not found";

        int found = 0;
        for (const ProtocolWord& w : words) {
            if (!p.words.contains(w.text))
                continue;
            ++found;
            // The cell whose middle is nearest the word's.
            QRectF cell;
            for (double x : columns) {
                const QRectF candidate = ruler.Cell(x, 12, 2.5, 1);
                if (cell.isNull() || std::abs(candidate.center().x() - w.box.center().x()) <
                                         std::abs(cell.center().x() - w.box.center().x()))
                    cell = candidate;
            }
            EXPECT_TRUE(cell.contains(w.box))
                << w.text.toStdString() << " at (" << w.box.left() << ", " << w.box.top() << ", "
                << w.box.right() << ", " << w.box.bottom() << ") leaves its cell (" << cell.left() << ", "
                << cell.top() << ", " << cell.right() << ", " << cell.bottom() << ")";
        }
        // Each header word twice, once under each jaw.
        EXPECT_EQ(found, 2 * p.words.size());
    }
}
