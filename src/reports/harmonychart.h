#pragma once
// The harmony chart after Hasund: six values of a cephalometric analysis marked on their
// scales and joined by a polyline, with the translucent harmony box laid where it covers
// the most of them. Painted from the values alone, on a window or on a printed page.
#include <QImage>
#include <QSize>

class QPainter;
class QPrinter;

namespace Mivo {
namespace Reports {

class HarmonyChart
{
public:
    // Loads the chart and box pictures; the values start at 0, the box at 500.
    HarmonyChart();

    // Stores the values (SNA, NL-NSL, SNBa, ML-NSL, SNB, NL/ML) and places the box.
    void SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl);
    float GetValue(int which) const { return which >= 0 && which < 6 ? values[which] : 0.0f; }

    // The top of the box in chart units; the user may drag it up and down.
    int GetBoxY() const { return boxY; }
    void MoveBox(int dy) { boxY += dy; }

    // The chart ordinate of each value, in the order of SetValues.
    static double Ordinate(int which, float value);
    // Whether the value gets its red marker (strictly inside its scale).
    static bool IsMarked(int which, float value);

    // The chart's size in its units (the chart picture's pixels).
    QSize GetSize() const { return chart.size(); }
    // Paints the chart in its units at the painter's transformation.
    void Paint(QPainter& painter) const;
    // Paints the chart on one page of the printer, centred and as large as the page allows.
    // False when the printer cannot be painted on.
    bool Print(QPrinter& printer) const;

private:
    QImage chart;
    QImage box;
    int boxY = 500;
    float values[6] = {0, 0, 0, 0, 0, 0};
};

} // namespace Reports
} // namespace Mivo
