/*
 * Paints a picture pixel for pixel with crosses on it and lets the mouse drag two markers that
 * span a rectangle. A press picks one of four drag modes, held in shared flags; moves act on that
 * mode until a release clears the flags. Because SetImage pins the widget to the picture's size,
 * mouse positions serve directly as picture positions. With showAll set, the mouse handlers return
 * before changing anything and painting covers the whole marker list.
 */
#include "components/cephalometry/cephalometryhelppicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cstdlib>

namespace Mivo {
namespace Components {

CephalometryHelpPicture::CephalometryHelpPicture(QWidget* parent) : QWidget(parent)
{
    markers = {QPoint(0, 0), QPoint(0, 0)};
    labels = {QString(), QString()};
    setWindowModality(Qt::ApplicationModal);
    // Without tracking, move events arrive only while a button is held, and the hover cursor in
    // mouseMoveEvent would not change.
    setMouseTracking(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void CephalometryHelpPicture::SetImage(const QImage& image)
{
    picture = image;
    // markers is public and may have been emptied from outside, so it is topped up before being
    // indexed.
    while (markers.size() < 2)
        markers.push_back(QPoint(0, 0));
    markers[0] = QPoint(0, 0);
    markers[1] = QPoint(picture.width(), picture.height());
    setMinimumSize(picture.size());
    setMaximumSize(picture.size());
    update();
}

void CephalometryHelpPicture::SetLabel(const QString& label)
{
    if (labels.empty())
        labels.push_back(label);
    else
        labels[0] = label;
}

void CephalometryHelpPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    const size_t count = showAll ? markers.size() : std::min<size_t>(markers.size(), 1);
    for (size_t i = 0; i < count; ++i) {
        const int x = markers[i].x();
        const int y = markers[i].y();
        // labels may be shorter than markers; a marker without text still gets its cross.
        if (i < labels.size() && !labels[i].isEmpty()) {
            // The label stays inside the picture near its edges.
            int tx = x + 5;
            // In a picture 400 wide, x = 380 puts the text at 370, x = 20 at 30 and x = 200 at
            // 205.
            if (x > width() - 50)
                tx = x - 10;
            else if (x < 50)
                tx = x + 10;
            int ty = y + 5;
            if (y < 50)
                ty = y + 10;
            else if (y > height() - 50)
                ty = y - 5;
            painter.setPen(QPen(QColor(0, 0, 255), 2));
            painter.drawText(tx, ty, labels[i]);
        }
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(x - 5, y, x + 5, y);
        painter.drawLine(x, y - 5, x, y + 5);
    }
}

bool CephalometryHelpPicture::InGrip(int marker, const QPoint& p) const
{
    if (marker < 0 || static_cast<size_t>(marker) >= markers.size())
        return false;
    // A marker at (100, 100) is gripped from 93 to 107 on both axes.
    return QRect(markers[marker].x() - 7, markers[marker].y() - 7, 15, 15).contains(p);
}

bool CephalometryHelpPicture::OffOutline(const QPoint& p) const
{
    if (markers.size() < 2)
        return true;
    const int x0 = std::min(markers[0].x(), markers[1].x());
    const int x1 = std::max(markers[0].x(), markers[1].x());
    const int y0 = std::min(markers[0].y(), markers[1].y());
    const int y1 = std::max(markers[0].y(), markers[1].y());
    // Only a point exactly on the border gives false: with corners (10, 10) and (50, 40), (10, 25)
    // is on the outline, while (11, 25) and (60, 25) are off it.
    const bool inside = p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1;
    const bool strictly = p.x() > x0 && p.x() < x1 && p.y() > y0 && p.y() < y1;
    return !inside || strictly;
}

void CephalometryHelpPicture::Follow(int marker, const QPoint& p)
{
    // The cast turns a negative marker into a huge number, so this one test rejects both ends.
    if (static_cast<size_t>(marker) >= markers.size())
        return;
    // One coordinate past the edge moves both: in a 200 x 100 picture, (150, 100) lands on (200,
    // 100).
    if (p.x() < picture.width() && p.y() < picture.height())
        markers[marker] = p;
    else
        markers[marker] = QPoint(picture.width(), picture.height());
}

void CephalometryHelpPicture::MoveEdge(const QPoint& p, int tolerance)
{
    if (markers.size() < 2)
        return;
    // The axes are tested separately, so a point near a corner can move both. The comparison is
    // strict: with tolerance 10, a distance of 9 moves the edge and 10 does not.
    if (std::abs(markers[0].x() - p.x()) < tolerance)
        markers[0].setX(p.x());
    else if (std::abs(markers[1].x() - p.x()) < tolerance)
        markers[1].setX(p.x());
    if (std::abs(markers[0].y() - p.y()) < tolerance)
        markers[0].setY(p.y());
    else if (std::abs(markers[1].y() - p.y()) < tolerance)
        markers[1].setY(p.y());
}

void CephalometryHelpPicture::mousePressEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    event->accept();
    while (markers.size() < 2)
        markers.push_back(QPoint(0, 0));
    const QPoint p = event->pos();
    if (!dragging && !draggingEdge && !draggingCorner0 && !draggingCorner1) {
        // The corners lie on the outline, so the grips must be tested before OffOutline, or a
        // corner would be taken for an edge.
        if (InGrip(0, p)) {
            draggingCorner0 = true;
            markers[0] = p;
        } else if (InGrip(1, p)) {
            draggingCorner1 = true;
            markers[1] = p;
        } else if (OffOutline(p)) {
            dragging = true;
            // Both markers start at the press point; marker 1 then follows the mouse and opens a
            // new rectangle.
            markers[0] = p;
            markers[1] = p;
        } else {
            draggingEdge = true;
            MoveEdge(p, 10);
        }
        setCursor(Qt::ClosedHandCursor);
    }
    update();
}

void CephalometryHelpPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (showAll)
        return;
    const QPoint p = event->pos();
    if (!dragging && !draggingEdge && !draggingCorner0 && !draggingCorner1) {
        if (InGrip(0, p) || InGrip(1, p))
            setCursor(Qt::OpenHandCursor);
        else if (OffOutline(p))
            setCursor(Qt::ArrowCursor);
        else
            setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    while (markers.size() < 2)
        markers.push_back(QPoint(0, 0));
    // The second branch also serves plain dragging, which moves marker 1.
    if (draggingCorner0)
        Follow(0, p);
    else if (draggingCorner1 || !draggingEdge)
        Follow(1, p);
    else
        MoveEdge(p, 20);
    for (int i = 0; i < 2; ++i)
        if (markers[i].x() > picture.width() && markers[i].y() > picture.height())
            markers[i] = QPoint(picture.width(), picture.height());
    repaint();
    event->accept();
}

void CephalometryHelpPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    dragging = draggingEdge = draggingCorner0 = draggingCorner1 = false;
    setCursor(Qt::ArrowCursor);
    update();
}

} // namespace Components
} // namespace Mivo
