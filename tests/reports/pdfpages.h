#pragma once
// Reading a written PDF back with the poppler tools: its page count, a page's text and a
// page's raster.
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

namespace ReportPdf {

// True when pdfinfo, pdftotext and pdftoppm can be run.
bool HaveTools();
// The number of pages; -1 when the file cannot be read.
int PageCount(const QString& pdf);
// The text of one page (1-based) as pdftotext lays it out, runs of blanks squeezed to one.
QString PageText(const QString& pdf, int page);
// One page rasterised at dpi; null when it cannot be. With VELUNDA_SCREENSHOT_DIR set the
// raster is also kept there under name.
QImage PageRaster(const QString& pdf, int page, int dpi, const QString& name);
// The bounding box of the raster's pixels that match; empty when none does.
QRect Extent(const QImage& raster, const std::function<bool(QRgb)>& matches);

} // namespace ReportPdf
