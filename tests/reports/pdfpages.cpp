/*
 * Runs the poppler command line tools on a PDF and turns their results into a page count, a page's
 * text or an image that tests can measure. The count and the text share one helper that captures
 * standard output, while the raster passes through a PNG in a temporary folder. The box search
 * needs only the image. Failures come back as empty or null values, so callers check for the tools
 * first to tell a missing tool from an unreadable file.
 */
#include "reports/pdfpages.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

namespace ReportPdf {

namespace {

// A failed start, a timeout of 120 seconds, a crash and a nonzero exit code all give an empty
// string, the same as a tool that printed nothing.
QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool HaveTools()
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

int PageCount(const QString& pdf)
{
    // A line such as "Pages:   3" yields 3. Empty output from a failed run has no match and so
    // becomes -1.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(ToolOutput(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString PageText(const QString& pdf, int page)
{
    // The same number as first and last page limits the output to that one page.
    QString text = ToolOutput(QStringLiteral("pdftotext"),
                              {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                               QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Line breaks are not in the pattern, so the page keeps its lines.
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

QImage PageRaster(const QString& pdf, int page, int dpi, const QString& name)
{
    // The folder and the PNG in it are removed on return; the image is loaded into memory before
    // that.
    QTemporaryDir dir;
    if (!dir.isValid())
        return QImage();
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // With -singlefile the tool adds only ".png" to the base name, without a page number, so the
    // name read below is known beforehand.
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, base});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QImage();
    const QImage raster(base + QStringLiteral(".png"));
    const QString keep = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!keep.isEmpty() && !raster.isNull()) {
        QDir().mkpath(keep);
        raster.save(QDir(keep).filePath(name + QStringLiteral(".png")));
    }
    // Extent reads pixels as 32-bit values, which this format guarantees. A null image stays null.
    return raster.convertToFormat(QImage::Format_RGB32);
}

QRect Extent(const QImage& raster, const std::function<bool(QRgb)>& matches)
{
    // The box starts inside out, so the first match sets all four sides, and right stays -1 when
    // nothing matches.
    int left = raster.width();
    int top = raster.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < raster.height(); ++y) {
        // The cast holds only for images with 32 bits per pixel, such as those PageRaster returns.
        const QRgb* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            if (!matches(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return QRect();
    // Both corners belong to the box: columns 10 to 12 give a width of 3.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace ReportPdf
