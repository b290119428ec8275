/*
 * Places centred text, scaled pictures and a titled grid on a painter the caller has already
 * begun, and builds the short texts that go with them. Positions and sizes are whole numbers in
 * the painter's own coordinates, so divisions round down. DrawFittedPicture takes its rectangle
 * from FitPicture, and DisclaimerText takes the program's name from ApplicationName, which reads
 * the settings singleton. Nothing is stored between calls, but DrawTable changes the painter's pen
 * and font and does not save them first.
 */
#include "reports/reportpage.h"

#include "applicationsettings/applicationsettings.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Mivo {
namespace Reports {

namespace {

// Each byte becomes one character, so UTF-8 input would print its multi-byte letters as several
// wrong ones.
QString ReportFromLatin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

} // namespace

QString ApplicationName()
{
    return QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetApplicationName());
}

void DrawCentred(QPainter& painter, int centreX, int baseline, const QString& text)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(centreX - width / 2, baseline, text);
}

QRect FitPicture(int x, int y, int width, int height, int imageWidth, int imageHeight, float factor)
{
    // A picture without pixels has no proportions: nothing to draw, in the box's centre.
    if (imageWidth <= 0 || imageHeight <= 0)
        return QRect(x + width / 2, y + height / 2, 0, 0);
    // The smaller ratio wins, so the whole picture fits: 400 x 100 in a 200 x 100 box gives
    // min(1.0, 0.5) = 0.5, hence 200 x 50 placed 25 below the box's top. A factor above 1 can
    // reach past the box, still centred.
    const float s = std::min(static_cast<float>(height) / static_cast<float>(imageHeight),
                             static_cast<float>(width) / static_cast<float>(imageWidth)) *
                    factor;
    const int w = static_cast<int>(static_cast<float>(imageWidth) * s);
    const int h = static_cast<int>(static_cast<float>(imageHeight) * s);
    return QRect(x + (width - w) / 2, y + (height - h) / 2, w, h);
}

QRect DrawFittedPicture(QPainter& painter, const QImage& picture, int left, int top, int boxWidth,
                        int boxHeight)
{
    if (picture.isNull())
        return QRect(left + boxWidth / 2, top + boxHeight / 2, 0, 0);
    const QRect rect = FitPicture(left, top, boxWidth, boxHeight, picture.width(), picture.height(), 1.0f);
    painter.drawImage(rect, picture);
    return rect;
}

// Splits the height into n + 3 bands for n rows: one empty, one for the title, one for the
// subtitle, the rest for the grid. With 5 rows and a height of 800 a band is 100, the grid starts
// at 300 and each row is 100 high. Width and height must not be negative, as they are converted to
// unsigned.
void DrawTable(QPainter& painter, int x, int y, int width, int height,
               const std::vector<std::vector<std::string>>& rows, const std::string& title,
               const std::string& subtitle)
{
    const unsigned n = static_cast<unsigned>(rows.size());
    if (n == 0)
        return;
    const unsigned uw = static_cast<unsigned>(width);
    const unsigned uh = static_cast<unsigned>(height);
    const unsigned units = n + 3;
    const unsigned band = uh / units;
    painter.drawText(QRect(x, y + static_cast<int>(band), width, static_cast<int>(band)), Qt::AlignCenter,
                     ReportFromLatin1(title));
    painter.drawText(QRect(x, y + static_cast<int>((2 * uh) / units), width, static_cast<int>(band)),
                     Qt::AlignCenter, ReportFromLatin1(subtitle));

    // The band above the title stays empty; the grid takes what is left below the subtitle.
    const int gridTop = y + static_cast<int>((3 * uh) / units);
    // Taken as the remainder rather than n * band, so the bottom line lands exactly on y + height.
    const unsigned gridHeight = uh - (3 * uh) / units;
    for (unsigned i = 0; i <= n; ++i) {
        QPen pen = painter.pen();
        // The thick line closes the header row.
        pen.setWidth(i == 2 ? 2 : 1);
        painter.setPen(pen);
        // Multiplying before dividing keeps rounding from adding up: a height of 100 in 3 rows
        // gives lines at 0, 33, 66 and 100.
        const int lineY = gridTop + static_cast<int>((i * gridHeight) / n);
        painter.drawLine(x, lineY, x + width, lineY);
    }
    // The vertical lines follow row 0, while the texts below are spaced by their own row's cell
    // count; a row lines up with the grid only if it has as many cells as row 0.
    const unsigned columns = static_cast<unsigned>(rows[0].size());
    if (columns > 0) {
        for (unsigned j = 0; j <= columns; ++j) {
            const int lineX = x + static_cast<int>((j * uw) / columns);
            painter.drawLine(lineX, gridTop, lineX, gridTop + static_cast<int>(gridHeight));
        }
    }
    for (unsigned i = 0; i < n; ++i) {
        QFont font = painter.font();
        font.setWeight(i == 0 || i == n - 1 ? 75 : 50);
        painter.setFont(font);
        const unsigned cells = static_cast<unsigned>(rows[i].size());
        for (unsigned j = 0; j < cells; ++j) {
            const QRect cell(x + static_cast<int>((j * uw) / cells),
                             gridTop + static_cast<int>((i * gridHeight) / n), static_cast<int>(uw / cells),
                             static_cast<int>(gridHeight / n));
            painter.drawText(cell, Qt::AlignCenter, ReportFromLatin1(rows[i][j]));
        }
    }
    // The last row leaves the heavier weight on the painter. It is set to a fixed 50, not to the
    // weight the caller had.
    QFont font = painter.font();
    font.setWeight(50);
    painter.setFont(font);
}

QString DisclaimerText()
{
    // The English text and its context are the translation key, so editing either loses existing
    // translations. One arg() call fills every %1.
    return QCoreApplication::translate(
               "MainWindow",
               "This document is derived from a patient case created in the %1 software and based on "
               "information entered by a user of said software. The user of the %1 software is solely "
               "responsible for the patient case, and the correctness, completeness and adequacy of all "
               "information entered. This document does not constitute advice by the %1 and/or by its "
               "affiliates and partners in any specific or general case and does not replace the diagnosis "
               "of an appropriately qualified dental specialist. %1 and its affiliates & partners therefore "
               "explicitly exclude any liability for direct, consequential, incidental, indirect, punitive "
               "or other damages, resulting from or in connection with this document, or any errors or "
               "incompleteness in the information entered into the %1 software.")
        .arg(ApplicationName());
}

QString PageNumberText(int pageNumber, int pageCount)
{
    return QCoreApplication::translate("MainWindow", "Page") +
           QString::asprintf(" %d / %d", pageNumber, pageCount);
}

QString NumberOrDash(int32_t value)
{
    // Zero is a real count and prints as "0"; only negatives become a dash.
    if (value < 0)
        return QStringLiteral("-");
    return QStringLiteral("%1").arg(value, 0, 10);
}

} // namespace Reports
} // namespace Mivo
