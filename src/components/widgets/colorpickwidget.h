#pragma once

#include <QWidget>

#include <cstdint>

namespace Mivo {
namespace Components {

// A colour swatch; when editable a click opens the colour dialog. Every click reports
// itself through clicked(), also when the dialog was cancelled.
class ColorPickWidget : public QWidget
{
    Q_OBJECT

public:
    ColorPickWidget(QWidget* parent, bool editable);

    // Each component is clamped to 0..255.
    void SetColor(int red, int green, int blue);
    int32_t GetRed() const { return red; }
    int32_t GetGreen() const { return green; }
    int32_t GetBlue() const { return blue; }
    QColor GetColor() const { return QColor(red, green, blue); }
    bool IsEditable() const { return editable; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ApplyColor();

    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    bool editable;
};

} // namespace Components
} // namespace Mivo
