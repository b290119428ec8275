#pragma once

#include "components/pictures/imagewidget.h"
#include "history/historydicomwidgettarget.h"
#include "math/point.h"
#include "math/vector.h"

#include <QImage>
#include <QRect>

#include <cstdint>

class QMenu;
class QPainter;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Implants {
class Implant;
}
namespace Math {
class Matrix;
}
namespace Studies {
class Study;
}
namespace Components {

// The arc cosine with its argument clamped to [-1, 1]: rounding may push a cosine
// computed from unit vectors just past the ends.
double ClampedAcos(double x);

// One slice view of the CBCT volume: a plane through the volume's axis frame, shown with
// its own zoom (millimetres per pixel; negative: fitted to the widget) and pan (pixels).
// Its context menu edits the panoramic curve and the selected nerve's points, places
// implants and asks for the panoramic view or another arrangement of the CBCT layout.
class DICOMWidget : public ImageWidget, public History::Components::HistoryDICOMWidgetTarget
{
    Q_OBJECT

public:
    using ViewRecord = History::Components::DICOMSliceRecord;

    // planePoint and planeDirection: the two in-plane directions (across and down) through
    // which the volume builds the plane; currentAxis: the plane follows the current curve
    // axis (else the third, implant axis).
    DICOMWidget(QWidget* parent, const Math::Vector& planePoint, const Math::Vector& planeDirection,
                bool currentAxis);
    ~DICOMWidget() override;

    void SetStudy(Studies::Study* value);
    Studies::Study* GetStudy() const { return study; }
    // Whether the study has volume layers to show.
    bool HasVolume() const;
    // Whether the view shows the current jaw's curve plane, where its panoramic curve is drawn.
    bool ShowsJawPlane();
    // The arrangement icons and the layout and panoramic-view entries of the context menu:
    // only a view of the CBCT layout, which answers them, shows them.
    void SetLayoutActionsShown(bool value) { layoutActionsShown = value; }

    // View state.
    const ViewRecord& GetViewRecord() const { return record; }
    float GetZoom() const { return float(record.zoomAndPan[0]); }
    Math::Point GetPan() const;
    Math::Point GetPlanePoint() const;
    Math::Vector GetPlaneDirection() const;
    bool IsCurrentAxisPlane() const { return record.currentAxis != 0; }
    // The zoom the view draws with: the stored one, or the fit zoom while that is negative.
    float GetEffectiveZoom();
    // Records the view state (into set, else as its own undo step) and sets zoom and pan.
    void SetZoomAndPan(float zoom, const Math::Point& pan, History::HistorySet* set);

    // The view operations the layouts use.
    void FitView(History::HistorySet* set);
    void ResetView(History::HistorySet* set) override { FitView(set); }
    void CentreOnImplant(Implants::Implant* implant);
    // Records the view state (into set; without one as an undo step of its own, after which
    // the owning layout refreshes its components), then takes the plane and its two flags.
    void SetPlane(const Math::Point& planePoint, const Math::Vector& planeDirection, uint8_t flag,
                  bool currentAxis, History::HistorySet* set);
    // The view-point setter of the panoramic layout: the view state recorded into set, then
    // the two points become the plane's two directions.
    void SetViewPoints(const Math::Point& first, const Math::Point& second, History::HistorySet* set);
    Math::Point GetPlaneCentreOnScreen();
    // The widget-pixel position of a volume point on this plane (z: its distance from the
    // plane in millimetres); matrix places the point first.
    Math::Point VolumeToScreen(const Math::Point& volumePoint, const Math::Matrix& matrix);
    // The volume point under widget pixel (x, y) on this plane.
    Math::Point ScreenToVolume(int x, int y);

    // The mouse position the context actions use, and what lies under it.
    void SetMousePosition(int x, int y);
    int GetCurvePointIndex() const { return curvePointIndex; }
    int GetSpecialPointIndex() const { return specialPointIndex; }
    int GetPendingClick() const { return pendingClick; }
    // Builds the context menu for the last mouse position (the caller owns it).
    QMenu* CreateContextMenu();
    // The slice as drawn: the volume window's greys of the plane, widget size.
    QImage RenderSlice();

    // HistoryDICOMWidgetTarget
    ViewRecord& GetHistorySliceRecord() override { return record; }
    void OnHistoryViewRecordExchanged() override;

signals:
    void CreatePanoramicView(Mivo::Components::DICOMWidget* widget);
    void SetFullScreenView(Mivo::Components::DICOMWidget* widget);
    void Set2x2View(Mivo::Components::DICOMWidget* widget);
    void Set1x3View(Mivo::Components::DICOMWidget* widget);
    void Set1x2View(Mivo::Components::DICOMWidget* widget);
    void ImplantSelected(Mivo::Implants::Implant* implant);
    void ToothPositionSelected(int tooth);
    void AddImplantFromLibrary();
    void PanoramicCurveTypeChanged();
    // The implant placing's request: the plane's two directions at the volume point p (scene
    // coordinates) with the action's flag; the window's implant inserter answers it.
    void AddImplantRequested(Mivo::Studies::Study* study, Mivo::Math::Vector a, Mivo::Math::Vector b,
                             Mivo::Math::Point p, bool upperJaw, QWidget* widget);

public slots:
    void RemoveSpecialPointActionTriggered();
    void AddPointBeforeSpecialPointActionTriggered();
    void AddPointAfterSpecialPointActionTriggered();
    void FinishSetNerveObjectPointsActionTriggered();
    void AddImplantActionTriggered(bool flag);
    void AddImplantActionTriggered();
    void CreatePanoramicViewActionTriggered();
    void RemovePanoramicPointActionTriggered();
    void AddPointBeforePanoramicPointActionTriggered();
    void AddPointAfterPanoramicPointActionTriggered();
    void RemoveAllPanoramicPointActionTriggered();
    // Appends the point under the mouse to the current jaw's panoramic curve (a view of the
    // jaw plane only).
    void AddPanoramicPointActionTriggered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The plane's directions after the volume's axis frame turned them, and its normal.
    void PlaneAxes(Math::Vector& across, Math::Vector& down, Math::Vector& normal);
    // The implants of the scene where they meet the plane shown: the body along its axis
    // when it lies in the plane, its section where its axis passes through.
    void DrawImplants(QPainter& painter, Geometry::Geometry& scene);
    void EditSpecialPoint(int mode);
    void UpdateItemsUnderMouse();
    void TellLayout();

    Studies::Study* study;
    ViewRecord record;
    int mouseX;
    int mouseY;
    int pendingClick;
    int curvePointIndex;
    int specialPointIndex;
    QRect fitRect;
    // Drag state: the pan at the press, and the press position; the wheel's last command.
    bool panning;
    bool panRecorded;
    QPoint pressPosition;
    Math::Point pressPan;
    QRect layoutIcons[3];
    bool layoutActionsShown = false;
    // The first command of the last wheel step (-1 none) and its kind (0 plane move, 1 zoom):
    // a turn of the wheel is one step.
    int lastWheelCommand = -1;
    int lastWheelKind = 0;
};

} // namespace Components
} // namespace Mivo
