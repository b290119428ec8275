#include "components/measurements/harmonyboxwidget.h"

#include "components/widgets/clickablewidget.h"
#include "utils/log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

// The chart pictures live in the model library's resources.
static void InitHarmonyResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(cephalometry);
        return true;
    }();
    (void)done;
}

namespace Mivo {
namespace Components {

namespace {

// Per value: the open interval of its scale, the red marker's x and width and the
// polyline's x.
struct HarmonyBoxWidgetScale
{
    float low, high;
    int markerX, markerWidth, lineX;
};
const HarmonyBoxWidgetScale kScales[6] = {{61, 104, 80, 40, 100}, {0, 15, 180, 40, 200},  {120, 142, 270, 50, 295},
                          {13, 44, 365, 40, 385}, {63, 98, 465, 40, 485}, {12, 29, 570, 40, 590}};

} // namespace

HarmonyBoxWidget::HarmonyBoxWidget(QWidget* parent) : QDialog(parent)
{
    InitHarmonyResources();
    chart.load(QStringLiteral(":/resources/hassound_harmony_box.png"));
    box.load(QStringLiteral(":/resources/harmony_box.png"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(552, 867);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color:white;"));
    printCorner = new ClickableWidget(this);
    printCorner->setFixedSize(50, 60);
    printCorner->move(0, 0);
    connect(printCorner, &ClickableWidget::Clicked, this, &HarmonyBoxWidget::PrintHarmonyBox);
}

double HarmonyBoxWidget::Ordinate(int which, float v)
{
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

bool HarmonyBoxWidget::IsMarked(int which, float v)
{
    if (which < 0 || which > 5)
        return false;
    return v > kScales[which].low && v < kScales[which].high;
}

void HarmonyBoxWidget::SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl)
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
    double bestSum = 1e10;
    int best = 400;
    for (int i = 0; i <= 1201; ++i) {
        int count = 0;
        double sum = 0.0;
        for (int k = 0; k < 5; ++k) {
            if (y[k] > i - halfWindow[k] && y[k] < i + halfWindow[k])
                ++count;
            else
                sum += std::fabs(i - y[k]);
        }
        if (count > bestCount || (count == bestCount && sum < bestSum)) {
            bestCount = count;
            bestSum = sum;
            best = i;
        }
    }
    nY = (best - 182) + 5;
    Utils::Log("Best nY = %d", nY);
}

void HarmonyBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(scaleX, scaleY);
    painter.drawImage(0, 0, chart);
    painter.drawImage(60, nY, box);
    for (int k = 0; k < 6; ++k) {
        if (!IsMarked(k, values[k]))
            continue;
        painter.fillRect(kScales[k].markerX, static_cast<int>(Ordinate(k, values[k])), kScales[k].markerWidth,
                         5, QColor(255, 0, 0, 128));
    }
    QPen pen(QBrush(QColor(255, 128, 0)), 2);
    painter.setPen(pen);
    for (int k = 0; k + 1 < 6; ++k) {
        const QPointF a(kScales[k].lineX, static_cast<int>(Ordinate(k, values[k]) + 2));
        const QPointF b(kScales[k + 1].lineX, static_cast<int>(Ordinate(k + 1, values[k + 1]) + 2));
        if (std::isfinite(a.y()) && std::isfinite(b.y()))
            painter.drawLine(a, b);
    }
}

void HarmonyBoxWidget::mousePressEvent(QMouseEvent* event)
{
    lastX = event->x();
    lastY = event->y();
    dragging = true;
}

void HarmonyBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    nY += event->y() - lastY;
    lastX = event->x();
    lastY = event->y();
    repaint();
}

void HarmonyBoxWidget::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void HarmonyBoxWidget::PrintHarmonyBox()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Harmony box"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &HarmonyBoxWidget::paintRequestedPrintView);
    preview.resize(900, 600);
    preview.exec();
}

void HarmonyBoxWidget::paintRequestedPrintView(QPrinter* printer)
{
    if (!printer)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const double sx = double(page.width()) / width();
    const double sy = double(page.height()) / height();
    painter.translate(page.width() / 2 + paper.x(), page.height() / 2 + paper.y());
    const double s = sx < sy ? sx : sy;
    painter.scale(s, s);
    painter.translate(-width() / 2, -height() / 2);
    render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
}

} // namespace Components
} // namespace Mivo
