/*
 * Keeps a colour as three components, paints the widget with it and lets a click replace it
 * through a modal dialog when editable.
 */
#include "components/widgets/colorpickwidget.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Mivo {
namespace Components {

ColorPickWidget::ColorPickWidget(QWidget* parent, bool editable) : QWidget(parent), editable(editable) {}

void ColorPickWidget::SetColor(int redValue, int greenValue, int blueValue)
{
    // For example, SetColor(300, -5, 128) stores 255, 0, 128.
    red = std::clamp(redValue, 0, 255);
    green = std::clamp(greenValue, 0, 255);
    blue = std::clamp(blueValue, 0, 255);
    ApplyColor();
}

void ColorPickWidget::ApplyColor()
{
    setStyleSheet(QStringLiteral("background-color: rgb( %1, %2, %3 )").arg(red).arg(green).arg(blue));
    repaint();
}

void ColorPickWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour(red, green, blue);
    // The pen matches the brush, so the swatch has no visible outline.
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRect(rect());
}

void ColorPickWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (editable) {
        QColorDialog dialog(QColor(red, green, blue, 255), nullptr);
        // exec blocks until the dialog closes, so receivers of clicked() already read the new
        // colour. Cancelling leaves the components untouched.
        if (dialog.exec() == QDialog::Accepted) {
            const QColor chosen = dialog.selectedColor();
            red = chosen.red();
            green = chosen.green();
            blue = chosen.blue();
            ApplyColor();
        }
    }
    emit clicked();
}

void ColorPickWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void ColorPickWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace Components
} // namespace Mivo
