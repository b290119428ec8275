// The harmony chart printed to a PDF page from its values alone, without a window, and read
// back with poppler: the chart fills the page's height and is centred, each value's marker
// lands on the tick of that value on its printed scale, the polyline joins the values, and
// the box lies over them (or where it was dragged to).
#include "reports/harmonychart.h"
#include "reports/pdfpages.h"
#include "support/testutil.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using Mivo::Reports::HarmonyChart;

namespace HarmonyChartTests {

constexpr int kDpi = 100;

// Labelled ticks read off the chart picture: the scale's axis x and the tick's y (chart
// pixels) of one value on each of the six scales, in the order the chart takes them.
struct Tick
{
    float value;
    int axisX;
    int y;
};
const Tick kTicks[6] = {{80, 100, 497}, {8, 200, 517},  {131, 295, 544},
                        {26, 385, 615}, {80, 485, 525}, {22, 590, 431}};

// Translucent red over white paper.
bool Pink(QRgb c)
{
    return qRed(c) > 220 && qGreen(c) > 80 && qGreen(c) < 200 && std::abs(qGreen(c) - qBlue(c)) < 40;
}
bool Orange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 180 && qBlue(c) < 80;
}
// The box's light blue face.
bool BoxFace(QRgb c)
{
    return qBlue(c) > 220 && qRed(c) > 170 && qBlue(c) > qRed(c) + 15;
}
// The chart's own black and grey lines and labels.
bool Ink(QRgb c)
{
    return qRed(c) < 120 && qGreen(c) < 120 && qBlue(c) < 120 && std::abs(qRed(c) - qBlue(c)) < 40;
}

// How chart pixels land on the page raster, found by laying the ink of the printed page
// over the ink of the chart picture itself.
struct PageMapping
{
    double scale = 0.0;
    double left = 0.0;
    double top = 0.0;
    double X(double x) const { return left + x * scale; }
    double Y(double y) const { return top + y * scale; }
    double ChartY(double pageY) const { return (pageY - top) / scale; }
    double ChartX(double pageX) const { return (pageX - left) / scale; }
};

// A picture of the chart's resources as it shows on white paper.
QImage OnPaper(const QString& resource)
{
    const QImage picture(resource);
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    return paper;
}

// The light blue face of the box picture, inside its frame.
QRect BoxPictureFace()
{
    return ReportPdf::Extent(OnPaper(QStringLiteral(":/resources/harmony_box.png")),
                             [](QRgb c) { return BoxFace(c); });
}

PageMapping MapChartOnPage(const QImage& raster)
{
    const QRect own = ReportPdf::Extent(OnPaper(QStringLiteral(":/resources/hassound_harmony_box.png")), Ink);
    const QRect printed = ReportPdf::Extent(raster, Ink);
    PageMapping m;
    if (own.isEmpty() || printed.isEmpty())
        return m;
    m.scale = double(printed.height()) / own.height();
    m.left = printed.left() - own.left() * m.scale;
    m.top = printed.top() - own.top() * m.scale;
    return m;
}

// The first and last raster row in column x, between chart rows from and to, whose pixel
// matches; -1 when none does.
std::pair<int, int> RowsIn(const QImage& raster, const PageMapping& m, int chartX, int from, int to,
                           bool (*matches)(QRgb))
{
    const int x = int(m.X(chartX) + 0.5);
    std::pair<int, int> rows(-1, -1);
    for (int y = std::max(0, int(m.Y(from))); y <= std::min(raster.height() - 1, int(m.Y(to))); ++y) {
        if (!matches(raster.pixel(x, y)))
            continue;
        if (rows.first < 0)
            rows.first = y;
        rows.second = y;
    }
    return rows;
}

class HarmonyChartPage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The chart printed on an A4 page as the window's print does; the page's raster.
    QImage Printed(const HarmonyChart& chart, const QString& name)
    {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        {
            QPrinter printer(QPrinter::ScreenResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setFullPage(true);
            printer.setOutputFileName(pdf);
            EXPECT_TRUE(chart.Print(printer));
        }
        if (!ReportPdf::HaveTools())
            return QImage();
        EXPECT_EQ(ReportPdf::PageCount(pdf), 1);
        return ReportPdf::PageRaster(pdf, 1, kDpi, QStringLiteral("harmony_") + name);
    }

    QTemporaryDir dir;
};

TEST_F(HarmonyChartPage, FillsThePageWithEachValueMarkedOnItsTickAndTheBoxOverThem)
{
    HarmonyChart chart;
    chart.SetValues(kTicks[0].value, kTicks[1].value, kTicks[2].value, kTicks[3].value, kTicks[4].value,
                    kTicks[5].value);
    const QImage raster = Printed(chart, QStringLiteral("ticks"));
    if (!ReportPdf::HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_FALSE(raster.isNull());
    // A4 is taller than the chart's proportions: the chart spans the page's height (the
    // picture's own 1020 rows) and is centred across.
    const PageMapping m = MapChartOnPage(raster);
    ASSERT_GT(m.scale, 0.0);
    EXPECT_NEAR(m.scale, raster.height() / 1020.0, 0.01 * m.scale);
    EXPECT_NEAR(m.X(637 / 2.0), raster.width() / 2.0, 3.0);

    const double tolerance = 3.0; // raster pixels, under 3 chart pixels
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // The marker lies across the axis, 5 chart pixels high from the value's tick down;
        // looked for left of the axis, clear of the line coming in.
        const auto marker = RowsIn(raster, m, kTicks[k].axisX - 17, kTicks[k].y - 40, kTicks[k].y + 40, Pink);
        ASSERT_GE(marker.first, 0) << "no marker near the tick";
        EXPECT_NEAR((marker.first + marker.second) / 2.0, m.Y(kTicks[k].y + 2.5), tolerance);
        EXPECT_LE(marker.second - marker.first, int(8 * m.scale));
        if (k == 5)
            break;
        // The polyline passes midway between two neighbouring values.
        const int between = (kTicks[k].axisX + kTicks[k + 1].axisX) / 2;
        const double middle = (kTicks[k].y + kTicks[k + 1].y) / 2.0 + 2.0;
        const auto line = RowsIn(raster, m, between, int(middle) - 40, int(middle) + 40, Orange);
        ASSERT_GE(line.first, 0) << "no line between the values";
        EXPECT_NEAR((line.first + line.second) / 2.0, m.Y(middle), tolerance);
    }

    // The box, at its place (60 chart pixels in), covers the five values it is laid by.
    const QRect ownFace = BoxPictureFace();
    ASSERT_FALSE(ownFace.isEmpty());
    const QRect face = ReportPdf::Extent(raster, [](QRgb c) { return BoxFace(c); });
    ASSERT_FALSE(face.isEmpty());
    EXPECT_NEAR(m.ChartX(face.left()), 60 + ownFace.left(), 2.0);
    EXPECT_NEAR(m.ChartX(face.right()), 60 + ownFace.right(), 2.0);
    EXPECT_NEAR(m.ChartY(face.top()), chart.GetBoxY() + ownFace.top(), 2.0);
    EXPECT_NEAR(m.ChartY(face.bottom()), chart.GetBoxY() + ownFace.bottom(), 2.0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(kTicks[k].y, m.ChartY(face.top())) << k;
        EXPECT_LT(kTicks[k].y, m.ChartY(face.bottom())) << k;
    }
}

TEST_F(HarmonyChartPage, ValuesAtTheirScalesEndsGoUnmarkedAndTheDraggedBoxPrintsWhereItWasLeft)
{
    HarmonyChart chart;
    // SNA and NL/ML exactly at their scales' ends: no markers there; the others keep theirs.
    chart.SetValues(61, kTicks[1].value, kTicks[2].value, kTicks[3].value, kTicks[4].value, 29);
    const QImage placed = Printed(chart, QStringLiteral("placed"));
    chart.MoveBox(150);
    const QImage dragged = Printed(chart, QStringLiteral("dragged"));
    if (!ReportPdf::HaveTools()) {
        SKIP_OR_FAIL("poppler-utils are needed");
    }
    ASSERT_FALSE(placed.isNull());
    ASSERT_FALSE(dragged.isNull());
    const PageMapping m = MapChartOnPage(dragged);
    ASSERT_GT(m.scale, 0.0);
    for (int k : {0, 5})
        EXPECT_LT(RowsIn(dragged, m, kTicks[k].axisX - 17, 0, 1019, Pink).first, 0) << k;
    for (int k : {1, 2, 3, 4})
        EXPECT_GE(RowsIn(dragged, m, kTicks[k].axisX - 17, kTicks[k].y - 40, kTicks[k].y + 40, Pink).first, 0)
            << k;
    // The line still runs to SNA's value at the top of its scale (chart row 95).
    EXPECT_GE(RowsIn(dragged, m, 150, 95, 517, Orange).first, 0);

    const QRect before = ReportPdf::Extent(placed, [](QRgb c) { return BoxFace(c); });
    const QRect after = ReportPdf::Extent(dragged, [](QRgb c) { return BoxFace(c); });
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(after.isEmpty());
    EXPECT_NEAR(after.top() - before.top(), 150 * m.scale, 2.0);
    EXPECT_NEAR(after.left(), before.left(), 1.0);
}

TEST_F(HarmonyChartPage, APrinterThatCannotBeOpenedIsReported)
{
    HarmonyChart chart;
    chart.SetValues(80, 8, 131, 26, 80, 22);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("missing/folder/chart.pdf"));
    printer.setOutputFileName(pdf);
    EXPECT_FALSE(chart.Print(printer));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace HarmonyChartTests
