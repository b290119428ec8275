#include "reports/textprintouts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPoint>

namespace Mivo {
namespace Reports {

void DrawTextPrintoutLines(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines)
{
    // A page is begun only for a line that is still to come, so a text that fills its last
    // page exactly prints no blank page after it.
    int y = kTextPrintoutMargin;
    for (const QString& line : lines) {
        if (y > kTextPrintoutPageLimit) {
            device.newPage();
            y = kTextPrintoutMargin;
        }
        painter.drawText(QPoint(kTextPrintoutMargin, y), line);
        y += kTextPrintoutLineStep;
    }
}

bool PaintNotesPrintout(QPagedPaintDevice& device, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    DrawTextPrintoutLines(painter, device, text.split(QLatin1Char('\n')));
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
            if (metrics.height() > kTextPrintoutLineStep)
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
