/*
 * Keeps the given picture at full size and fits a copy of it into the widget at each paint, so a
 * resize needs no handling of its own. A mouse press emits Clicked, which the widget also receives
 * itself in order to hide when hideOnClick is set.
 */
#include "components/pictures/scaledviewpicturewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Mivo {
namespace Components {

ScaledViewPictureWidget::ScaledViewPictureWidget(QWidget* parent, bool hideOnClick, bool grid)
    : QWidget(parent), parentWidget(parent), hideOnClick(hideOnClick), grid(grid)
{
    setAttribute(Qt::WA_MouseTracking);
    connect(this, &ScaledViewPictureWidget::Clicked, this, &ScaledViewPictureWidget::ClickedSlot);
}

void ScaledViewPictureWidget::SetImage(const QImage& picture)
{
    // QImage compares by content, so a separate copy with the same pixels also ends here.
    if (picture == sourceImage)
        return;
    sourceImage = picture;
    shownImage = sourceImage.scaled(width(), height(), Qt::KeepAspectRatio, Qt::FastTransformation);
    repaint();
}

void ScaledViewPictureWidget::ClickedSlot()
{
    if (!hideOnClick)
        return;
    hide();
    if (parentWidget)
        parentWidget->hide();
}

void ScaledViewPictureWidget::mousePressEvent(QMouseEvent* event)
{
    emit Clicked();
    // An accepted press is not passed on to the parent widget.
    event->accept();
}

void ScaledViewPictureWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    shownImage = sourceImage.isNull() ? QImage()
                                      : sourceImage.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);

    QPainter painter(this);
    if (grid) {
        painter.setPen(QColor(QStringLiteral("gray")));
        // At least a pixel apart, so that a widget under 25 pixels still draws a finite grid.
        const int s = std::max(1, static_cast<int>(w / 25.0));
        const int t = std::max(1, static_cast<int>(h / 25.0));
        // Both runs start at the middle, so a line always crosses the centre: at 770 x 390 the
        // lines lie 30 and 15 pixels apart and meet at (385, 195).
        for (int x = w / 2; x <= w; x += s)
            painter.drawLine(x, 0, x, h);
        for (int x = w / 2; x >= 0; x -= s)
            painter.drawLine(x, 0, x, h);
        for (int y = h / 2; y <= h; y += t)
            painter.drawLine(0, y, w, y);
        for (int y = h / 2; y >= 0; y -= t)
            painter.drawLine(0, y, w, y);
    }
    // Drawn after the grid, the picture leaves the lines visible only around it and through
    // transparent pixels. Without a picture the erase wipes the grid as well.
    if (!shownImage.isNull())
        painter.drawImage(static_cast<int>((w - shownImage.width()) * 0.5),
                          static_cast<int>((h - shownImage.height()) * 0.5), shownImage);
    else
        painter.eraseRect(0, 0, w, h);
}

} // namespace Components
} // namespace Mivo
