#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "history/historypanoramicrecord.h"
#include "math/point.h"
#include "math/vector.h"

class QMenu;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// What the two image widgets of the panoramic layout share: the study, the cells that place
// slices of the volume in the widget, the view parameters (scale and pan offset) that their
// undo commands exchange, the last mouse position and the curve point under the cursor,
// and the operations on the selected curve and the scene's point tool.
class PanoramicImageWidget : public QWidget
{
    Q_OBJECT

public:
    // One cell of the widget: three points place its slice in the volume, the fourth is kept
    // with them; then its rectangle in widget pixels.
    struct Cell
    {
        Math::Point points[4];
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
    };

    PanoramicImageWidget(float initialScale, QWidget* parent);
    ~PanoramicImageWidget() override;

    virtual void SetStudy(Studies::Study* value);
    Studies::Study* GetStudy() const { return study; }
    const std::vector<Cell>& GetCells() const { return cells; }
    // The display scale in volume millimetres per pixel.
    float GetScale() const { return float(view.zoom); }
    Math::Point GetPanOffset() const { return Math::Point(float(view.pan[0]), float(view.pan[1]), 0.0f); }
    int GetSpecialPointIndex() const { return specialPoint; }
    void SetSpecialPointIndex(int value) { specialPoint = value; }
    void SetLastMousePosition(int x, int y);
    // The index of the cell that holds the last mouse position, -1 for none.
    int CellAtLastMousePosition() const;
    // Whether the study has a volume whose slices the widget can show.
    bool HasVolumeSlices() const;
    // Whether the study has volume layers at all.
    bool HasVolumeLayers() const;

signals:
    // The user asked for an implant at volume point p of a cell whose slice runs along a
    // (across) and b (down); upperJaw is the action's flag. The implant placing answers it.
    void AddImplantRequested(Mivo::Studies::Study* study, Mivo::Math::Vector a, Mivo::Math::Vector b,
                             Mivo::Math::Point p, bool upperJaw, QWidget* widget);

public slots:
    void AddImplantActionTriggered(bool flag);
    void AddImplantActionTriggered();
    void RemoveSpecialPointActionTriggered();
    void AddPointBeforeSpecialPointActionTriggered();
    void AddPointAfterSpecialPointActionTriggered();
    void FinishSetNerveObjectPointsActionTriggered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The widget's own entries of the context menu, before the shared ones.
    virtual void AddOwnMenuEntries(QMenu* menu);
    // The pan offset subtracted from a mouse offset inside a cell.
    virtual Math::Point CellPanOffset() const { return GetPanOffset(); }
    // The text shown while there is nothing to draw.
    virtual QString EmptyText() const = 0;
    // Whether the widget shows something of the volume that its menu's implant and curve
    // entries can work on.
    virtual bool HasContents() const { return HasVolumeSlices(); }
    // The index of the selected curve's point under widget pixel (x, y), -1 for none; by
    // default the index last set stays.
    virtual int FindSpecialPoint(int, int) const { return specialPoint; }

    // Inserts or removes a point of the selected curve at the special point (mode 0 removes,
    // 1 inserts before, 2 after).
    void EditSpecialPoint(int mode);
    // After an undo or redo of the view parameters: the layout holding the widget updates
    // its components, and the widget repaints.
    void AfterViewExchange();

    Studies::Study* study;
    std::vector<Cell> cells;
    History::Components::PanoramicViewRecord view;
    int lastMouseX;
    int lastMouseY;
    int specialPoint;
};

} // namespace Components
} // namespace Mivo
