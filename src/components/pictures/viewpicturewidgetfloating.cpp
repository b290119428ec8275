/*
 * Draws one picture at a zoom and an angle, rendering it afresh from the source image at each
 * paint. The setters, the wheel and ChangeRotate store their state and ask for a repaint;
 * paintEvent then scales, rotates and resizes the widget to the result, which gives the scroll
 * area its extent. If both kinds of picture are set, the internal one is shown. The pictures are
 * not owned and must stay alive while they are set.
 */
#include "components/pictures/viewpicturewidgetfloating.h"

#include "images/externalimage.h"
#include "images/internalimage.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>

namespace Mivo {
namespace Components {

ViewPictureWidgetFloating::ViewPictureWidgetFloating(QAbstractScrollArea* scrollArea_)
    : QWidget(scrollArea_), scrollArea(scrollArea_)
{
    setAttribute(Qt::WA_MouseTracking);
    // With tracking on, moves arrive without a pressed button too, which the open-hand cursor
    // needs.
    setMouseTracking(true);
}

QImage ViewPictureWidgetFloating::Render(bool rotate) const
{
    const QImage* picture = nullptr;
    if (internalPicture)
        picture = internalPicture->GetImage();
    else if (externalPicture)
        picture = externalPicture->GetImage();
    if (!picture || picture->isNull())
        return QImage();
    const int w = static_cast<int>(zoom * static_cast<float>(picture->width()));
    const int h = static_cast<int>(zoom * static_cast<float>(picture->height()));
    QImage result = picture->scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (rotate) {
        QTransform rotation;
        rotation.rotate(static_cast<qreal>(angle), Qt::ZAxis);
        // The result grows to the bounding box of the turned picture: 100x50 turned by 90 degrees
        // becomes 50x100.
        result = result.transformed(rotation, Qt::SmoothTransformation);
    }
    return result;
}

void ViewPictureWidgetFloating::SetInternalPicture(Images::InternalImage* picture)
{
    internalPicture = picture;
    zoom = 1.0f;
    // The size starts from the unrotated picture; the next paint applies the angle, which is kept
    // from the picture before while the zoom is reset.
    shownImage = Render(false);
    resize(shownImage.size());
    repaint();
}

void ViewPictureWidgetFloating::SetExternalPicture(Images::ExternalImage* picture)
{
    externalPicture = picture;
    zoom = 1.0f;
    shownImage = Render(false);
    resize(shownImage.size());
    repaint();
}

void ViewPictureWidgetFloating::ChangeRotate(int degrees)
{
    angle = static_cast<float>(degrees);
    repaint();
}

void ViewPictureWidgetFloating::mousePressEvent(QMouseEvent* event)
{
    dragging = true;
    lastPosition = event->pos();
}

void ViewPictureWidgetFloating::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

void ViewPictureWidgetFloating::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    if (scrollArea) {
        QScrollBar* horizontal = scrollArea->horizontalScrollBar();
        QScrollBar* vertical = scrollArea->verticalScrollBar();
        if (horizontal)
            horizontal->setValue(horizontal->value() - (event->pos().x() - lastPosition.x()) / 2);
        if (vertical)
            vertical->setValue(vertical->value() - (event->pos().y() - lastPosition.y()) / 2);
    }
    lastPosition = event->pos();
}

void ViewPictureWidgetFloating::wheelEvent(QWheelEvent* event)
{
    // Each notch of 120 units adds or removes 0.05, within 0.2 to 15.
    zoom += static_cast<float>(event->angleDelta().y() / 120) * 0.05f;
    if (zoom < 0.2f)
        zoom = 0.2f;
    if (zoom > 15.0f)
        zoom = 15.0f;
    repaint();
}

void ViewPictureWidgetFloating::paintEvent(QPaintEvent*)
{
    shownImage = Render(true);
    if (shownImage.isNull()) {
        resize(0, 0);
        return;
    }
    // Resizing leads to a further paint; once the sizes agree, no more follow.
    if (size() != shownImage.size())
        resize(shownImage.size());
    QPainter painter(this);
    painter.drawImage(0, 0, shownImage);
}

} // namespace Components
} // namespace Mivo
