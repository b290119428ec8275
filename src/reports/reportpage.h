#pragma once
// Routines the report pages share: the program's name of their headers, centred texts,
// pictures fitted into their boxes, the titled grid table, the disclaimer and the page
// number of the footers.
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QImage;
class QPainter;

namespace Mivo {
namespace Reports {

// The program's name as the settings give it, for page headers and document names.
QString ApplicationName();

// Text with its baseline starting half its width left of centreX.
void DrawCentred(QPainter& painter, int centreX, int baseline, const QString& text);

// The rectangle of a picture of imageWidth x imageHeight scaled by factor times what fits
// the box, centred in it; an empty rectangle at the box's centre for a picture without pixels.
QRect FitPicture(int x, int y, int width, int height, int imageWidth, int imageHeight, float factor);
// The picture fitted into its box and drawn there; the drawn rectangle.
QRect DrawFittedPicture(QPainter& painter, const QImage& picture, int left, int top, int boxWidth,
                        int boxHeight);

// A titled grid table in the box; row 0 is the header row, the last row bold too (Latin-1 texts).
void DrawTable(QPainter& painter, int x, int y, int width, int height,
               const std::vector<std::vector<std::string>>& rows, const std::string& title,
               const std::string& subtitle);

// The disclaimer of the guide reports' footers, naming the program.
QString DisclaimerText();
// "Page n / count" of the footers.
QString PageNumberText(int pageNumber, int pageCount);

// A count that is not set (negative) prints a dash.
QString NumberOrDash(int32_t value);

} // namespace Reports
} // namespace Mivo
