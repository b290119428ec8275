#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

class QPainter;
class QScrollArea;

namespace Mivo {
namespace Components {

// The picture of the set-up overlay with the mask polygon drawn over it: right click places
// a point (on the nearest edge when it lies on one), the left button drags a point, the
// middle button pans the scroll area and the wheel zooms.
class ImageAlphaMaskChanger : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAlphaMaskChanger(QWidget* parent);
    ~ImageAlphaMaskChanger() override;

    // The picture is not owned; a copy with an alpha channel is kept when it has none.
    void SetImageAndPoints(QImage* picture, QVector<QPointF> points);
    QVector<QPointF> GetPoints() const { return points; }
    void UpdateDisplayPolygon(bool unscaled);
    void DrawCheckerboard(QPainter* painter);

    double GetZoom() const { return zoom; }
    const QImage& GetDisplayImage() const { return displayImage; }
    const QPolygonF& GetDisplayPolygon() const { return displayPolygon; }

public slots:
    void resetPoints();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF ToPicture(const QPointF& widgetPosition) const;
    QPointF ToDisplay(const QPointF& picturePoint) const;
    // Where the display image's top-left corner lies in the widget.
    QPoint ImageOrigin() const;

    QScrollArea* scrollArea = nullptr;
    QImage* picture = nullptr;
    QImage ownCopy;
    QImage displayImage;
    double zoom = 1.0;
    bool panning = false;
    QPointF lastPanPosition;
    int draggedPoint = -1;
    bool dragging = false;
    QVector<QPointF> points;
    QPolygonF displayPolygon;
};

} // namespace Components
} // namespace Mivo
