#pragma once
// A painted strip showing a distribution of 16-bit intensities over its full range, with
// the selected window on top of it; the user drags the window's edges or the whole window.
#include <QWidget>

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Components {

class RangeSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RangeSelectWidget(QWidget* parent = nullptr);

    // Copies the distribution (nothing when it is this widget's own vector), stores the
    // bounds as given and repaints at once. Emits nothing.
    void SetData(const std::vector<uint32_t>& distribution, uint16_t start, uint16_t end, uint16_t minimum,
                 uint16_t maximum);
    // Stores the window as given (neither ordered nor clamped) and repaints at once. Emits nothing.
    void SetRange(uint16_t start, uint16_t end);

    const std::vector<uint32_t>& GetData() const { return distribution; }
    uint16_t GetRangeStart() const { return rangeStart; }
    uint16_t GetRangeEnd() const { return rangeEnd; }
    uint16_t GetMinimum() const { return minimum; }
    uint16_t GetMaximum() const { return maximum; }

    // Horizontal position of an intensity and the intensity under a position, over the
    // full range from the minimum (left edge) to the maximum (right edge).
    int PositionOf(int value) const;
    int ValueAt(int x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user's dragging moved the window.
    void RangeChangedSignal(uint16_t start, uint16_t end);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag
    {
        None,
        Start,
        End,
        Window
    };

    void UpdateCursor(int x);
    Drag HitTest(int x) const;

    std::vector<uint32_t> distribution;
    uint16_t rangeStart = 0;
    uint16_t rangeEnd = 0;
    uint16_t minimum = 0;
    uint16_t maximum = 0;

    Drag drag = Drag::None;
    // Where the window drag began, in intensities, and the window then.
    int dragOrigin = 0;
    int dragStart = 0;
    int dragEnd = 0;
};

} // namespace Components
} // namespace Mivo
