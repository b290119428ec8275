/*
 * Maps six measured values to heights on a chart picture and paints them as red markers, a joining
 * line and an overlaid box. SetValues stores the values and searches for the box position;
 * painting only reads that state, so new values must be set before it. One mapping from value to
 * height serves both placement and drawing. Printing fits the same drawing to the page through the
 * painter's transformation.
 */
#include "reports/harmonychart.h"

#include "utils/log.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

// The chart pictures live in the model library's resources.
static void InitHarmonyChartResources()
{
    // The local static registers the resources once, however many charts are built.
    // Q_INIT_RESOURCE must not be used inside a namespace, hence this global function.
    static const bool done = [] {
        Q_INIT_RESOURCE(cephalometry);
        return true;
    }();
    (void)done;
}

namespace Mivo {
namespace Reports {

namespace {

// Per value: the open interval of its scale, the red marker's x and width and the
// polyline's x.
struct HarmonyChartScale
{
    float low, high;
    int markerX, markerWidth, lineX;
};
// In each row lineX is markerX plus half of markerWidth, so the polyline crosses the markers'
// middles: 270 + 50 / 2 = 295.
const HarmonyChartScale kHarmonyScales[6] = {{61, 104, 80, 40, 100},   {0, 15, 180, 40, 200},
                                             {120, 142, 270, 50, 295}, {13, 44, 365, 40, 385},
                                             {63, 98, 465, 40, 485},   {12, 29, 570, 40, 590}};

} // namespace

HarmonyChart::HarmonyChart()
{
    InitHarmonyChartResources();
    chart.load(QStringLiteral(":/resources/hassound_harmony_box.png"));
    box.load(QStringLiteral(":/resources/harmony_box.png"));
}

double HarmonyChart::Ordinate(int which, float v)
{
    // Chart y grows downward: cases 0 and 4 put larger values lower, the other scales put them
    // higher. In case 0, 82 gives 20 * 21.1 + 117 = 539.
    switch (which) {
    case 0:
        return (double(v) - 62.0) * 21.1 + 117.0;
    case 1:
        return (14.0 - double(v)) * 62.0 + 145.0;
    case 2:
        return (141.0 - double(v)) * 43.5 + 109.0;
    // The last three scales are laid out in single precision.
    case 3:
        return double((43.0f - v) * 30.0f + 105.0f);
    case 4:
        return double((v - 64.0f) * 27.0f + 93.0f);
    case 5:
        return double((28.0f - v) * 55.0f + 101.0f);
    default:
        return 0.0;
    }
}

bool HarmonyChart::IsMarked(int which, float v)
{
    if (which < 0 || which > 5)
        return false;
    return v > kHarmonyScales[which].low && v < kHarmonyScales[which].high;
}

void HarmonyChart::SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl)
{
    values[0] = sna;
    values[1] = nlNsl;
    values[2] = snba;
    values[3] = mlNsl;
    values[4] = snb;
    values[5] = nlMl;
    // The box goes where most of the first five values fall inside their windows; among
    // equal counts where they lie nearest in sum.
    const float halfWindow[5] = {42.0f, 175.0f, 175.0f, 142.0f, 42.0f};
    float y[5];
    for (int k = 0; k < 5; ++k)
        y[k] = static_cast<float>(Ordinate(k, values[k]));
    int bestCount = 0;
    // The huge start value lets a first candidate win even with no value inside its window.
    double bestSum = 1e10;
    int best = 400;
    for (int i = 0; i <= 1201; ++i) {
        int count = 0;
        double sum = 0.0;
        for (int k = 0; k < 5; ++k) {
            // Only values outside their window add to the sum. With y[0] = 539 and half window 42,
            // i from 498 to 580 counts.
            if (y[k] > i - halfWindow[k] && y[k] < i + halfWindow[k])
                ++count;
            else
                sum += std::fabs(i - y[k]);
        }
        // Strict comparisons keep the smallest i among full ties.
        if (count > bestCount || (count == bestCount && sum < bestSum)) {
            bestCount = count;
            bestSum = sum;
            best = i;
        }
    }
    // Converts the search position to the box picture's top edge, 177 units higher: 400 becomes
    // 223.
    boxY = (best - 182) + 5;
    Utils::Log("Best nY = %d", boxY);
}

void HarmonyChart::Paint(QPainter& painter) const
{
    painter.drawImage(0, 0, chart);
    painter.drawImage(60, boxY, box);
    for (int k = 0; k < 6; ++k) {
        if (!IsMarked(k, values[k]))
            continue;
        painter.fillRect(kHarmonyScales[k].markerX, static_cast<int>(Ordinate(k, values[k])),
                         kHarmonyScales[k].markerWidth, 5, QColor(255, 0, 0, 128));
    }
    painter.save();
    painter.setPen(QPen(QBrush(QColor(255, 128, 0)), 2));
    for (int k = 0; k + 1 < 6; ++k) {
        // Adding 2 runs the line through the middle of the 5-unit-high marker.
        const QPointF a(kHarmonyScales[k].lineX, static_cast<int>(Ordinate(k, values[k]) + 2));
        const QPointF b(kHarmonyScales[k + 1].lineX, static_cast<int>(Ordinate(k + 1, values[k + 1]) + 2));
        if (std::isfinite(a.y()) && std::isfinite(b.y()))
            painter.drawLine(a, b);
    }
    painter.restore();
}

bool HarmonyChart::Print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const QSize size = GetSize();
    // An empty chart picture would make the scale divide by zero.
    if (!size.isEmpty()) {
        const double s = std::min(double(page.width()) / size.width(), double(page.height()) / size.height());
        // The last translation applies to chart points first: centre to origin, then scale, then
        // move to the page's middle.
        painter.translate(page.width() / 2 + paper.x(), page.height() / 2 + paper.y());
        painter.scale(s, s);
        painter.translate(-size.width() / 2.0, -size.height() / 2.0);
        // A box dragged past the chart's edge stays on the chart, as on the window.
        painter.setClipRect(QRect(QPoint(0, 0), size));
        Paint(painter);
    }
    return painter.end();
}

} // namespace Reports
} // namespace Mivo
