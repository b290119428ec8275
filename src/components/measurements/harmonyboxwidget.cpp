/*
 * Shows a chart that is painted both in this window and on paper by the same chart object.
 * SetValues only stores the numbers in it and asks for no repaint. Dragging with the mouse moves
 * the chart's box vertically, and a click on the top left corner opens a print preview.
 */
#include "components/measurements/harmonyboxwidget.h"

#include "components/widgets/clickablewidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Mivo {
namespace Components {

HarmonyBoxWidget::HarmonyBoxWidget(QWidget* parent) : QDialog(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(552, 867);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("background-color:white;"));
    printCorner = new ClickableWidget(this);
    printCorner->setFixedSize(50, 60);
    printCorner->move(0, 0);
    connect(printCorner, &ClickableWidget::Clicked, this, &HarmonyBoxWidget::PrintHarmonyBox);
}

void HarmonyBoxWidget::SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl)
{
    chart.SetValues(sna, nlNsl, snba, mlNsl, snb, nlMl);
}

void HarmonyBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(scaleX, scaleY);
    chart.Paint(painter);
}

void HarmonyBoxWidget::mousePressEvent(QMouseEvent* event)
{
    lastX = event->x();
    lastY = event->y();
    dragging = true;
}

void HarmonyBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Tracking is on, so moves also arrive with no button held; those are ignored.
    if (!dragging)
        return;
    // Passes the step since the last event, not since the press: going from y 100 to 104 and then
    // 107 gives 4 and 3.
    chart.MoveBox(event->y() - lastY);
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
    // Blocks until the preview closes, so the printer on the stack outlives every paint request.
    preview.exec();
}

void HarmonyBoxWidget::paintRequestedPrintView(QPrinter* printer)
{
    // The page is painted from the chart's data, not from this window.
    if (printer)
        chart.Print(*printer);
}

} // namespace Components
} // namespace Mivo
