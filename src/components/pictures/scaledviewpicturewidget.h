#pragma once
// Shows a picture scaled to the widget's size with its aspect ratio kept, optionally over a
// grid of lines from the centre, and reports clicks.
#include <QImage>
#include <QWidget>

namespace Mivo {
namespace Components {

class ScaledViewPictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ScaledViewPictureWidget(QWidget* parent = nullptr, bool hideOnClick = false, bool grid = false);

    // An equal picture changes nothing (and repaints nothing).
    void SetImage(const QImage& picture);
    const QImage& GetSourceImage() const { return sourceImage; }

signals:
    void Clicked();

public slots:
    void ClickedSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shownImage;
    QImage sourceImage;
    QWidget* parentWidget = nullptr; // not owned; hidden together with the widget
    bool hideOnClick = false;
    bool grid = false;
};

} // namespace Components
} // namespace Mivo
