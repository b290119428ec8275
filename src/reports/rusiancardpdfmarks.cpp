// The marks of the medical card PDF and its two text helpers.
#include "reports/rusiancardpdfpages.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace Mivo {
namespace Geometry {

QStringList PrepareText(const QString& text)
{
    QStringList lines;
    int start = 0;
    int lastSpace = -1; // none yet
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
            // What follows the cut is already on the next line and counts toward its limit.
            count = i - cut;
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

namespace {

const QChar kEllipsis(0x2026);

bool Fits(const QFontMetricsF& metrics, const QRect& field, int flags, const QString& text)
{
    const QRectF needed = metrics.boundingRect(QRectF(field), flags, text);
    return needed.width() <= field.width() + 0.5 && needed.height() <= field.height() + 0.5;
}

// The longest start of a word-wrapped text that fits with "…" after it.
QString CutWrapped(const QFontMetricsF& metrics, const QRect& field, int flags, const QString& text)
{
    int low = 0;
    int high = text.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (Fits(metrics, field, flags, text.left(middle).trimmed() + kEllipsis))
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low).trimmed() + kEllipsis;
}

// The lines that fit the field's height, each cut at its width; a cut line or a dropped
// tail ends in "…".
QString CutLines(const QFontMetricsF& metrics, const QRect& field, const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    int room = 1;
    while ((room + 1) * metrics.height() + room * metrics.leading() <= field.height() + 0.5)
        ++room;
    bool dropped = false;
    if (lines.size() > room) {
        lines = lines.mid(0, room);
        dropped = true;
    }
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const bool last = i == lines.size() - 1;
        if (metrics.horizontalAdvance(line) <= field.width() && !(last && dropped))
            continue;
        while (!line.isEmpty() && metrics.horizontalAdvance(line + kEllipsis) > field.width())
            line.chop(1);
        lines[i] = line + kEllipsis;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QFont CardFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kTextPointSize);
    return font;
}

void TextBox(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    // Nothing is printed off the page: a box that reaches past its edge ends there.
    QRect field = box;
    if (QPaintDevice* device = painter.device())
        field &= QRect(0, 0, device->width(), device->height());
    if (field.isEmpty())
        return;
    QFont font = painter.font();
    QString shown = text;
    QFontMetricsF metrics(font, painter.device());
    if (!Fits(metrics, field, flags, shown) && font.pointSizeF() > 0) {
        // Smaller type first, so that a long entry stays whole where it can.
        qreal size = font.pointSizeF();
        while (size > kMinimumPointSize) {
            size = qMax(kMinimumPointSize, size - 0.5);
            font.setPointSizeF(size);
            metrics = QFontMetricsF(font, painter.device());
            if (Fits(metrics, field, flags, shown))
                break;
        }
        if (!Fits(metrics, field, flags, shown))
            shown = (flags & Qt::TextWordWrap) ? CutWrapped(metrics, field, flags, shown)
                                               : CutLines(metrics, field, shown);
    }
    painter.save();
    painter.setFont(font);
    painter.setClipRect(field);
    painter.drawText(field, flags, shown);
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
