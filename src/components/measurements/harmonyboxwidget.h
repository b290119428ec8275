#pragma once

#include "reports/harmonychart.h"

#include <QDialog>

class QPrinter;

namespace Mivo {
namespace Components {

class ClickableWidget;

// The window of the harmony chart (see Reports::HarmonyChart): the chart drawn at a fixed
// scale, the box dragged up and down with the mouse; a click into the top left corner
// prints the chart.
class HarmonyBoxWidget : public QDialog
{
    Q_OBJECT
public:
    explicit HarmonyBoxWidget(QWidget* parent = nullptr);

    // Stores the values (SNA, NL-NSL, SNBa, ML-NSL, SNB, NL/ML) and places the box.
    void SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl);

    // The chart ordinate of each value, in the order of SetValues.
    static double Ordinate(int which, float value) { return Reports::HarmonyChart::Ordinate(which, value); }
    // Whether the value gets its red marker (strictly inside its scale).
    static bool IsMarked(int which, float value) { return Reports::HarmonyChart::IsMarked(which, value); }

    int GetBoxY() const { return chart.GetBoxY(); }
    const Reports::HarmonyChart& GetChart() const { return chart; }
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
    Reports::HarmonyChart chart;
    bool dragging = false;
    int lastX = 0;
    int lastY = 0;
    float scaleX = 0.85f;
    float scaleY = 0.85f;
    ClickableWidget* printCorner;
};

} // namespace Components
} // namespace Mivo
