#include "reports/sixviewreport.h"

#include "utils/pathfunctions.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>

namespace {

using SixViewReport::Picture;

const char* const kSixViewPatientLabels[7] = {
    QT_TRANSLATE_NOOP("MainWindow", "ID:"),       QT_TRANSLATE_NOOP("MainWindow", "SSN:"),
    QT_TRANSLATE_NOOP("MainWindow", "Name:"),     QT_TRANSLATE_NOOP("MainWindow", "Address:"),
    QT_TRANSLATE_NOOP("MainWindow", "City:"),     QT_TRANSLATE_NOOP("MainWindow", "Country:"),
    QT_TRANSLATE_NOOP("MainWindow", "Clinic ID:")};
const char* const kSixViewCaseLabels[5] = {
    QT_TRANSLATE_NOOP("MainWindow", "ID:"), QT_TRANSLATE_NOOP("MainWindow", "Operator:"),
    QT_TRANSLATE_NOOP("MainWindow", "Comment:"), QT_TRANSLATE_NOOP("MainWindow", "Date:"),
    QT_TRANSLATE_NOOP("MainWindow", "Scan date:")};

const Picture kSixViewPictures[] = {
    {1, "RearView.jpg", Picture::Centred, 16, 12, 16, 17},
    {4, "LowerJaw.jpg", Picture::Centred, 0, 48, 16, 22},
    {5, "UpperJaw.jpg", Picture::Centred, 16, 48, 16, 22},
    {2, "", Picture::Corner, 1, 25, 0, 0},
    {0, "FrontView.jpg", Picture::Centred, 0, 12, 16, 17},
    {3, "RightView.jpg", Picture::Corner, 18, 28, 0, 0},
    {7, "RightBuccalView.jpg", Picture::NotPlaced, 0, 0, 0, 0},
    {8, "LeftBuccalView.jpg", Picture::NotPlaced, 0, 0, 0, 0},
    {9, "LeftView.jpg", Picture::NotPlaced, 0, 0, 0, 0},
};

// A typed header value on its baseline, kept between x and right: a value too wide for its
// cell is drawn in a smaller font, down to two thirds of the page's; what is still too wide
// ends in an ellipsis. A value that may wrap goes down to half the page's font and is then
// broken into as many rows as its header row holds (the last on the value's baseline, the
// first below the row above), the last row shown ending in an ellipsis. Nothing reaches the
// next column, the next row or the page's edge.
void DrawHeaderValue(QPainter& painter, int x, int baseline, int right, int rowHeight, const QString& text,
                     bool wrap)
{
    if (text.isEmpty() || right <= x)
        return;
    const int width = right - x;
    const QFont original = painter.font();
    QFont font = original;
    const qreal full = original.pointSizeF() > 0 ? original.pointSizeF() : 10.0;
    const qreal smallest = wrap ? full / 2.0 : full * 2.0 / 3.0;
    const int fullDescent = painter.fontMetrics().descent();
    for (qreal size = full; size >= smallest - 1e-6; size -= 0.5) {
        font.setPointSizeF(size);
        painter.setFont(font);
        if (painter.fontMetrics().horizontalAdvance(text) <= width) {
            painter.drawText(QPoint(x, baseline), text);
            painter.setFont(original);
            return;
        }
    }
    font.setPointSizeF(smallest);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    QStringList rows;
    if (wrap) {
        const int room = rowHeight - fullDescent - metrics.height();
        const int fit = std::max(1, 1 + room / std::max(1, metrics.lineSpacing()));
        QString rest = text.simplified();
        while (!rest.isEmpty() && rows.size() < fit) {
            int take = rest.size();
            while (take > 1 && metrics.horizontalAdvance(rest.left(take)) > width)
                --take;
            // Break after the last blank that fits, when there is one.
            if (take < rest.size()) {
                const int blank = rest.left(take + 1).lastIndexOf(QLatin1Char(' '));
                if (blank > 0)
                    take = blank;
            }
            rows << rest.left(take).trimmed();
            rest = rest.mid(take).trimmed();
        }
        if (!rest.isEmpty() && !rows.isEmpty())
            rows.last() = metrics.elidedText(rows.last() + QLatin1Char(' ') + rest, Qt::ElideRight, width);
    } else {
        rows << metrics.elidedText(text, Qt::ElideRight, width);
    }
    for (int i = 0; i < rows.size(); ++i)
        painter.drawText(QPoint(x, baseline - (rows.size() - 1 - i) * metrics.lineSpacing()), rows[i]);
    painter.setFont(original);
}

} // namespace

int SixViewReport::ValueColumn(int u)
{
    return static_cast<int>(u * 3.5);
}

QString SixViewReport::DefaultPdfName(const QString& startFolder, const QString& studyFile)
{
    const std::wstring name = Mivo::Utils::ExtractFileName(studyFile.toStdWString());
    return QString::fromStdWString(Mivo::Utils::AppendPathSeparator(startFolder.toStdWString()) +
                                   Mivo::Utils::ChangeFileExtension(name, L".pdf"));
}

QString SixViewReport::WithPdfExtension(const QString& file)
{
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return file;
    return file + QStringLiteral(".pdf");
}

QString SixViewReport::PictureFolder(const QString& pdfFile)
{
    const std::wstring path = pdfFile.toStdWString();
    const QString name = QString::fromStdWString(Mivo::Utils::ExtractFileName(path));
    return QString::fromStdWString(Mivo::Utils::ExtractFileDirectory(path)) + name.left(name.size() - 4) +
           QLatin1Char('/');
}

QString SixViewReport::PatientLabel(int i)
{
    return i >= 0 && i < 7 ? QCoreApplication::translate("MainWindow", kSixViewPatientLabels[i]) : QString();
}

QString SixViewReport::CaseLabel(int i)
{
    return i >= 0 && i < 5 ? QCoreApplication::translate("MainWindow", kSixViewCaseLabels[i]) : QString();
}

const Picture* SixViewReport::Pictures(int* count)
{
    if (count)
        *count = static_cast<int>(sizeof(kSixViewPictures) / sizeof(kSixViewPictures[0]));
    return kSixViewPictures;
}

void SixViewReport::SavePicture(const Picture& picture, const QImage& image, const QString& folder)
{
    if (!picture.file[0])
        return;
    // JPEG keeps no alpha: the transparent background is laid on white first, or it would
    // come out black.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    flat.save(folder + QLatin1String(picture.file), "JPG");
}

void SixViewReport::PaintPicture(QPainter& painter, const Picture& picture, const QImage& image,
                                 float pixelsPerMm, float paperPixelsPerMm, int u, int v)
{
    if (picture.placement == Picture::NotPlaced || pixelsPerMm <= 0.0f)
        return;
    // Life size: one model millimetre covers one paper millimetre.
    const float k = paperPixelsPerMm / pixelsPerMm;
    const int w = static_cast<int>(static_cast<float>(image.width()) * k) + 1;
    const int h = static_cast<int>(static_cast<float>(image.height()) * k) + 1;
    int x = picture.x * u;
    int y = picture.y * v;
    if (picture.placement == Picture::Centred) {
        x = static_cast<int>(picture.x * u - (w - picture.width * u) * 0.5);
        y = static_cast<int>(picture.y * v - (h - picture.height * v) * 0.5);
    }
    painter.drawImage(QRect(x, y, w, h), image);
}

void SixViewReport::PaintHeader(QPainter& painter, int u, int v, const CaseData& data)
{
    // Header block: labels and values in two columns per side. The patient values end
    // before the case labels, the case values at the header's rule.
    const int valueX = ValueColumn(u);
    const int gap = u / 4;
    for (int i = 0; i < 7; ++i) {
        painter.drawText(QPoint(u, (5 + i) * v), PatientLabel(i));
        DrawHeaderValue(painter, valueX, (5 + i) * v, 16 * u - gap, v, data.patient[i], false);
    }
    // The comment alone may take more than one row of small type, inside its own row.
    const int kCommentField = 2;
    for (int i = 0; i < 5; ++i) {
        painter.drawText(QPoint(16 * u, (5 + i) * v), CaseLabel(i));
        DrawHeaderValue(painter, 19 * u, (5 + i) * v, 31 * u, v, data.caseFields[i], i == kCommentField);
    }

    painter.setPen(QPen(QColor(112, 144, 169, 255), 3));
    painter.drawText(QPoint(u, 4 * v), QStringLiteral("PATIENT"));
    painter.drawText(QPoint(16 * u, 4 * v), QStringLiteral("CASE"));
    painter.drawLine(u, 4 * v + 10, 15 * u, 4 * v + 10);
    painter.drawLine(16 * u, 4 * v + 10, 31 * u, 4 * v + 10);
    painter.drawRect(0, 12 * v, 32 * u, 58 * v);
    painter.drawRect(0, 12 * v, 16 * u, 58 * v);
    painter.drawRect(0, 12 * v, 32 * u, 17 * v);
    painter.drawRect(0, 12 * v, 32 * u, 36 * v);
}
