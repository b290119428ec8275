#pragma once
// The plain-text printouts of the panels: the notes and the list of the brackets used. Both
// are painted from their lines alone, on any paged device (a printer, a PDF file), with one
// line layout.
#include <QStringList>

class QFontMetrics;
class QPagedPaintDevice;
class QPainter;

namespace Mivo {
namespace Reports {

// The line layout of the text printouts, in device pixels: lines start this far from the
// left edge, the first baseline this far from the top, baselines this far apart, and a page
// takes lines while the next baseline would stay within the page's limit.
constexpr int kTextPrintoutMargin = 50;
constexpr int kTextPrintoutLineStep = 15;
constexpr int kTextPrintoutPageLimit = 1000;

// The step between two baselines: the layout's step, or the font's line spacing on the device
// where that is larger.
int TextPrintoutLineStep(QPainter& painter, QPagedPaintDevice& device);

// Draws the lines one under the other with the painter's font, turning to a new page of the
// device after a line whose next baseline would pass the page's limit.
void DrawTextPrintoutLines(QPainter& painter, QPagedPaintDevice& device, const QStringList& lines);

// Splits a line into lines no wider than width in the metrics' font, at spaces where it can.
QStringList WrapTextPrintoutLine(const QString& line, const QFontMetrics& metrics, int width);

// The notes printout: the text line by line, a line wider than the page between its margins
// wrapped onto the next lines. False, nothing painted, when the device cannot
// be painted on.
bool PaintNotesPrintout(QPagedPaintDevice& device, const QString& text);

// The list of the brackets used: the lines with the device's font made small enough that the
// longest line ends as far from the page's right edge as the lines start from its left, and
// that a line is no taller than the step between two lines (not below 3 points). False,
// nothing painted, when the device cannot be painted on.
bool PaintBracketListPrintout(QPagedPaintDevice& device, const QStringList& lines);

} // namespace Reports
} // namespace Mivo
