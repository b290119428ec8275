// The marks of the medical card PDF and its two text helpers.
#include "geometry/geometryjob/rusiancardpdfpages.h"

#include <QPainter>
#include <QRect>

namespace Mivo {
namespace Geometry {

QStringList PrepareText(const QString& text)
{
    QStringList lines;
    int start = 0;
    int lastSpace = 0;
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        ++count;
        const QChar c = text.at(i);
        if (c == QLatin1Char(' '))
            lastSpace = i;
        if (c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start + 1));
            start = i + 1;
            count = 0;
        }
        if (count > 130) {
            // A line without a space since its start has nowhere to break between words: it is
            // cut where the limit was reached, so that no text is repeated or lost.
            const int cut = lastSpace >= start ? lastSpace : i;
            lines.append(text.mid(start, cut - start + 1) + QLatin1Char('\n'));
            start = cut + 1;
            count = 0;
        }
    }
    lines.append(text.mid(start));
    return lines;
}

std::wstring AnomalyCodeText(int32_t row, int32_t code)
{
    switch (row) {
    case 0:
    case 1:
    case 2:
        return code == 1 ? L"+" : L"";
    case 3: {
        static const wchar_t* const texts[] = {L"В", L"О", L"Д", L"М", L"С", L"И", L"Т", L"Тр", L"Пр", L"Рт"};
        return code >= 1 && code <= 10 ? texts[code - 1] : L"";
    }
    case 4: {
        static const wchar_t* const texts[] = {L"Р", L"П", L"РУ"};
        return code >= 1 && code <= 3 ? texts[code - 1] : L"";
    }
    case 5: {
        static const wchar_t* const texts[] = {L"АП", L"АВ", L"СК"};
        return code >= 1 && code <= 3 ? texts[code - 1] : L"";
    }
    default:
        return L"";
    }
}

namespace RusianCardPdf {

void CircleMark(QPainter& painter, int x, int y)
{
    painter.drawEllipse(QPoint(x, y), 80, 80);
}

void CrossMark(QPainter& painter, int x1, int y1, int x2, int y2)
{
    painter.drawLine(x1, y1, x2, y2);
    painter.drawLine(x1, y2, x2, y1);
}

void TextBox(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(box);
    painter.drawText(box, flags, text);
    painter.restore();
}

void PointText(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y, text);
}

void NumberBox(QPainter& painter, const QRect& box, int flags, int32_t value)
{
    TextBox(painter, box, flags, QString::number(value));
}

} // namespace RusianCardPdf
} // namespace Geometry
} // namespace Mivo
