#pragma once

#include <QDialog>
#include <QImage>

class QPrinter;

namespace Mivo {
namespace Components {

class ClickableWidget;

// The chart after Hasund: six values of the analysis marked on their scales and joined by a
// polyline, with the translucent harmony box laid where it covers the most of them. The box
// can be dragged up and down; a click into the top left corner prints the chart.
class HarmonyBoxWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HarmonyBoxWidget(QWidget* parent = nullptr);

    // Stores the values (SNA, NL-NSL, SNBa, ML-NSL, SNB, NL/ML) and places the box.
    void SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl);

    // The chart ordinate of each value, in the order of SetValues.
    static double Ordinate(int which, float value);
    // Whether the value gets its red marker (strictly inside its scale).
    static bool IsMarked(int which, float value);

    int GetBoxY() const { return nY; }
    ClickableWidget* GetPrintCorner() const { return printCorner; }

public slots:
    void PrintHarmonyBox();
    void paintRequestedPrintView(QPrinter* printer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage chart;
    QImage box;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    int nY = 500;
    float values[6] = {0, 0, 0, 0, 0, 0};
    float scaleX = 0.85f;
    float scaleY = 0.85f;
    ClickableWidget* printCorner;
};

} // namespace Components
} // namespace Mivo
