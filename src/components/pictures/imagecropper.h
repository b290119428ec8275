#pragma once
// Shows a picture scaled into the widget with a movable, resizable cropping rectangle over
// it (darkened surround, eight resize handles and a centre handle) and returns the part of
// the full-resolution picture under the rectangle. The rectangle can keep a fixed
// width-to-height proportion.
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

class ImageCropper : public QWidget
{
    Q_OBJECT

public:
    // The zone of the cropping rectangle under the pointer.
    enum CursorPosition
    {
        Undefined = 0,
        Middle = 1,
        Top = 2,
        Bottom = 3,
        Left = 4,
        Right = 5,
        TopLeft = 6,
        TopRight = 7,
        BottomLeft = 8,
        BottomRight = 9
    };

    explicit ImageCropper(QWidget* parent = nullptr);
    ~ImageCropper() override;

    QPixmap croppedImage();

    // For the picture dialogs and tests: the rectangle in widget coordinates.
    QRectF croppingRect() const;
    void setCroppingRect(const QRectF& rect);
    CursorPosition cursorPosition() const;

public slots:
    void setImage(const QPixmap& image);
    void setBackgroundColor(const QColor& color);
    void setCroppingRectBorderColor(const QColor& color);
    void setProportion(const QSizeF& proportion);
    void setProportionFixed(bool fixed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;

    CursorPosition cursorPositionAt(const QRectF& rect, const QPointF& point) const;
    void updateCursorIcon(const QPointF& point);
    QRectF calculateGeometry(const QRectF& base, CursorPosition position, const QPointF& delta) const;
    QRectF calculateGeometryWithCustomProportions(const QRectF& base, CursorPosition position,
                                                  const QPointF& delta) const;
    QRectF calculateGeometryWithFixedProportions(const QRectF& base, CursorPosition position,
                                                 const QPointF& delta) const;

    Private* d = nullptr;
};
