/*
 * Keeps a study's slice cells and the last mouse position, and turns them into context-menu
 * actions on the volume and the scene. Mouse and menu events store the position first; the cell
 * hit test, the implant request and the search for the curve point then read it. Cells start empty
 * and are dropped when the study changes, so a derived class has to fill them before an implant
 * can be placed. Implant requests leave as a signal, while point edits go straight to the active
 * scene's selected object.
 */
#include "components/dicom/panoramicimagewidget.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

PanoramicImageWidget::PanoramicImageWidget(float initialScale, QWidget* parent)
    : QWidget(parent), study(nullptr), lastMouseX(0), lastMouseY(0), specialPoint(-1)
{
    view.zoom = initialScale;
    // Without tracking, Qt sends move events only while a button is held, and the curve point
    // under a hovering cursor would not be followed.
    setMouseTracking(true);
    setMinimumSize(120, 90);
    setFocusPolicy(Qt::ClickFocus);
}

PanoramicImageWidget::~PanoramicImageWidget() = default;

// The old cells and point index refer to the previous study's slices and curve, so both are
// dropped. Zoom and pan stay as they were.
void PanoramicImageWidget::SetStudy(Studies::Study* value)
{
    study = value;
    cells.clear();
    specialPoint = -1;
    update();
}

bool PanoramicImageWidget::HasVolumeSlices() const
{
    // The slices stand along the current jaw's panoramic curve: a study without a volume,
    // or a volume without a curve of two points, leaves the widget empty.
    if (!study)
        return false;
    const Layers::LayerContainer& volume = study->GetLayers();
    if (volume.GetLayers().empty())
        return false;
    // Jaw value 1 picks curve 1; any other value falls back to curve 0, which keeps the index in
    // range.
    const Layers::ToothPositions& record = volume.parameters.toothPositions;
    return record.curves[record.currentJaw == 1 ? 1 : 0].size() >= 2;
}

bool PanoramicImageWidget::HasVolumeLayers() const
{
    return study && !study->GetLayers().GetLayers().empty();
}

void PanoramicImageWidget::SetLastMousePosition(int x, int y)
{
    lastMouseX = x;
    lastMouseY = y;
}

// The right and bottom edges are exclusive, so neighbouring cells share no pixel: with cells of
// width 100 at x 0 and x 100, mouse x 100 belongs to the second. If cells overlap, the first in
// the list wins.
int PanoramicImageWidget::CellAtLastMousePosition() const
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        if (lastMouseX >= c.x && lastMouseX < c.x + c.width && lastMouseY >= c.y &&
            lastMouseY < c.y + c.height)
            return int(i);
    }
    return -1;
}

void PanoramicImageWidget::AddImplantActionTriggered()
{
    AddImplantActionTriggered(true);
}

void PanoramicImageWidget::AddImplantActionTriggered(bool flag)
{
    if (!study)
        return;
    // Nothing happens with the mouse in no cell: a cell exists only where the volume laid
    // out a slice.
    const int index = CellAtLastMousePosition();
    if (index < 0)
        return;
    const Cell& cell = cells[size_t(index)];
    // The offset is counted in pixels from the cell's centre with the pan taken out. For a cell at
    // x 100 of width 200, a pan of 10 and the mouse at 230, x is 230 - 200 - 10 = 20. The scale
    // then turns pixels into millimetres.
    const Math::Point pan = CellPanOffset();
    const int32_t x = int32_t(float(lastMouseX - (cell.x + cell.width / 2)) - pan.x);
    const int32_t y = int32_t(float(lastMouseY - (cell.y + cell.height / 2)) - pan.y);
    const Math::Vector a(cell.points[1]);
    const Math::Vector b(cell.points[2]);
    Math::Point p;
    study->GetLayers().GetOffsetPoint(p, cell.points[0], a, b, x, y, GetScale());
    // Volume coordinates to scene coordinates: half a turn about y.
    p = Math::Point(-p.x, p.y, -p.z);
    emit AddImplantRequested(study, a, b, p, flag, this);
}

// The index is passed on as it stands, even when it is -1; the menu offers the point entries only
// for an index of 0 or more.
void PanoramicImageWidget::EditSpecialPoint(int mode)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (Geometry::GeometryObject* object = scene->GetSelectedGeometryObject())
        object->InsertCurvePoint(specialPoint, mode); // only a curve object keeps a point list
}

void PanoramicImageWidget::RemoveSpecialPointActionTriggered()
{
    EditSpecialPoint(0);
}

void PanoramicImageWidget::AddPointBeforeSpecialPointActionTriggered()
{
    EditSpecialPoint(1);
}

void PanoramicImageWidget::AddPointAfterSpecialPointActionTriggered()
{
    EditSpecialPoint(2);
}

void PanoramicImageWidget::FinishSetNerveObjectPointsActionTriggered()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Picking().FinishPointTool();
}

void PanoramicImageWidget::AfterViewExchange()
{
    // The walk stops at the nearest enclosing layout. Without one, only this widget repaints.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* layout = qobject_cast<BaseViewWidget*>(w)) {
            layout->UpdateComponents();
            break;
        }
    }
    update();
}

void PanoramicImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The mouse chooses the curve point that the point entries of the menu work on; the
    // widget repaints only when that point changes.
    SetLastMousePosition(event->pos().x(), event->pos().y());
    // The base search returns the stored index, so a class that doesn't override it never repaints
    // here.
    const int found = FindSpecialPoint(lastMouseX, lastMouseY);
    if (found != specialPoint) {
        specialPoint = found;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void PanoramicImageWidget::mousePressEvent(QMouseEvent* event)
{
    SetLastMousePosition(event->pos().x(), event->pos().y());
    QWidget::mousePressEvent(event);
}

void PanoramicImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (cells.empty()) {
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, EmptyText());
        return;
    }
    painter.setPen(QColor(90, 90, 90));
    // An outline drawn with a one-pixel pen covers one pixel more than the given size, hence the -
    // 1: a cell of width 100 at x 0 gets its frame on columns 0 to 99.
    for (const Cell& c : cells)
        painter.drawRect(c.x, c.y, c.width - 1, c.height - 1);
}

void PanoramicImageWidget::AddOwnMenuEntries(QMenu*) {}

void PanoramicImageWidget::contextMenuEvent(QContextMenuEvent* event)
{
    SetLastMousePosition(event->pos().x(), event->pos().y());
    if (!study)
        return;
    // The point is searched again because the menu can open at a position that no move event
    // reported.
    specialPoint = FindSpecialPoint(lastMouseX, lastMouseY);
    QMenu menu(this);
    AddOwnMenuEntries(&menu);
    if (HasContents()) {
        if (!menu.isEmpty())
            menu.addSeparator();
        // The overload without arguments is chosen so that the action's checked state isn't taken
        // for the jaw flag; it passes true.
        if (CellAtLastMousePosition() >= 0)
            menu.addAction(tr("Add implant"), this,
                           qOverload<>(&PanoramicImageWidget::AddImplantActionTriggered));
        if (specialPoint >= 0) {
            menu.addAction(tr("Remove point"), this,
                           &PanoramicImageWidget::RemoveSpecialPointActionTriggered);
            menu.addAction(tr("Add point before"), this,
                           &PanoramicImageWidget::AddPointBeforeSpecialPointActionTriggered);
            menu.addAction(tr("Add point after"), this,
                           &PanoramicImageWidget::AddPointAfterSpecialPointActionTriggered);
        }
    }
    // Ends the picking of the nerve's points in the scene, also without a volume.
    Geometry::Geometry* scene = study->GetActiveGeometry();
    // Any one of the three is enough, so points left behind after the tool mode went back to 0 can
    // still be finished.
    if (scene && (scene->GetParameters().toolMode != 0 || !scene->GetParameters().toolPoints.empty() ||
                  !scene->GetParameters().viewLinePoints.empty())) {
        if (!menu.isEmpty())
            menu.addSeparator();
        menu.addAction(tr("Finish nerve points"), this,
                       &PanoramicImageWidget::FinishSetNerveObjectPointsActionTriggered);
    }
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

} // namespace Components
} // namespace Mivo
