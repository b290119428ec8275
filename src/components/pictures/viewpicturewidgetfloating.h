#pragma once
// The content of a floating picture window: one internal or external picture, zoomed by the
// mouse wheel, rotated by an angle and panned by dragging the hosting scroll area.
#include <QImage>
#include <QPoint>
#include <QWidget>

class QAbstractScrollArea;

namespace Mivo {
namespace Images {
class ExternalImage;
class InternalImage;
} // namespace Images
namespace Components {

class ViewPictureWidgetFloating : public QWidget
{
    Q_OBJECT

public:
    // The scroll area is also the Qt parent; may be null.
    explicit ViewPictureWidgetFloating(QAbstractScrollArea* scrollArea);

    void SetInternalPicture(Images::InternalImage* picture);
    void SetExternalPicture(Images::ExternalImage* picture);

    float GetZoom() const { return zoom; }
    float GetAngle() const { return angle; }
    const QImage& GetShownImage() const { return shownImage; }

public slots:
    void ChangeRotate(int degrees);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture zoomed (and, with rotate, turned by the angle); null without a picture.
    QImage Render(bool rotate) const;

    QAbstractScrollArea* scrollArea = nullptr; // not owned
    Images::InternalImage* internalPicture = nullptr; // not owned
    Images::ExternalImage* externalPicture = nullptr; // not owned
    QImage shownImage;
    float zoom = 1.0f;
    float angle = 0.0f;
    bool dragging = false;
    QPoint lastPosition;
};

} // namespace Components
} // namespace Mivo
