#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

namespace Mivo {
namespace Components {

// A help picture at its natural size with landmark markers on it. In edit mode only marker
// 0 is drawn and the mouse places it; in display mode every marker is drawn with its label
// and the mouse is ignored.
class CephalometryHelpPicture : public QWidget
{
    Q_OBJECT
public:
    explicit CephalometryHelpPicture(QWidget* parent = nullptr);

    // Shows the picture; marker 0 goes to (0, 0), marker 1 to the far corner, and the widget
    // takes exactly the picture's size.
    void SetImage(const QImage& image);
    // Replaces label 0 (appends it to an empty list).
    void SetLabel(const QString& label);

    QImage picture;
    bool showAll = false;
    // Marker 0 is the landmark being edited; markers 0 and 1 span the selection rectangle.
    std::vector<QPoint> markers;
    std::vector<QString> labels;
    bool dragging = false;
    bool draggingEdge = false;
    bool draggingCorner0 = false;
    bool draggingCorner1 = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool InGrip(int marker, const QPoint& p) const;
    // Outside the selection rectangle or strictly inside it (not on its outline).
    bool OffOutline(const QPoint& p) const;
    // The marker follows the position inside the picture; beyond it, the far corner.
    void Follow(int marker, const QPoint& p);
    void MoveEdge(const QPoint& p, int tolerance);
};

} // namespace Components
} // namespace Mivo
