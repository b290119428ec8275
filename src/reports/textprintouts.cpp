#include "reports/textprintouts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>

#include <algorithm>

namespace Mivo {
namespace Reports {

int TextPrintoutLineStep(QPainter& painter, QPagedPaintDevice& device)
{
    // Baselines never come closer than the font's own line spacing, so a larger font does not
    // print its lines over each other.
    const QFontMetrics metrics(painter.font(), &device);
    return std::max(kTextPrintoutLineStep, metrics.lineSpacing());
}

void DrawTextPrintoutLines(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines)
{
    // A page is begun only for a line that is still to come, so a text that fills its last
    // page exactly prints no blank page after it.
    const int step = TextPrintoutLineStep(painter, device);
    int y = kTextPrintoutMargin;
    for (const QString& line : lines) {
        if (y > kTextPrintoutPageLimit) {
            device.newPage();
            y = kTextPrintoutMargin;
        }
        painter.drawText(QPoint(kTextPrintoutMargin, y), line);
        y += step;
    }
}

QStringList WrapTextPrintoutLine(const QString& line, const QFontMetrics& metrics, int width)
{
    // Greedy at spaces; a word wider than the whole line is broken between characters.
    QStringList out;
    if (width <= 0 || metrics.horizontalAdvance(line) <= width) {
        out << line;
        return out;
    }
    QString current;
    auto flushWord = [&](QString word) {
        while (!word.isEmpty()) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(candidate) <= width) {
                current = candidate;
                return;
            }
            if (!current.isEmpty()) {
                out << current;
                current.clear();
                continue;
            }
            int fit = 1;
            while (fit < word.size() && metrics.horizontalAdvance(word.left(fit + 1)) <= width)
                ++fit;
            out << word.left(fit);
            word = word.mid(fit);
        }
    };
    for (const QString& word : line.split(QLatin1Char(' ')))
        flushWord(word);
    if (!current.isEmpty())
        out << current;
    return out;
}

bool PaintNotesPrintout(QPagedPaintDevice& device, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Long lines are wrapped at the right margin: a note is never cut off at the sheet's edge.
    const QFontMetrics metrics(painter.font(), &device);
    const int width = device.width() - 2 * kTextPrintoutMargin;
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << WrapTextPrintoutLine(line, metrics, width);
    DrawTextPrintoutLines(painter, device, lines);
    painter.end();
    return true;
}

bool PaintBracketListPrintout(QPagedPaintDevice& device, const QStringList& lines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int right = device.width() - kTextPrintoutMargin;
    QFont font = painter.font();
    if (font.pointSizeF() > 0) {
        auto fits = [&]() {
            const QFontMetrics metrics(font, &device);
            if (metrics.lineSpacing() > kTextPrintoutLineStep)
                return false;
            for (const QString& line : lines)
                if (kTextPrintoutMargin + metrics.horizontalAdvance(line) > right)
                    return false;
            return true;
        };
        while (font.pointSizeF() > 3.0 && !fits())
            font.setPointSizeF(font.pointSizeF() - 0.25);
        painter.setFont(font);
    }
    DrawTextPrintoutLines(painter, device, lines);
    painter.end();
    return true;
}

} // namespace Reports
} // namespace Mivo
