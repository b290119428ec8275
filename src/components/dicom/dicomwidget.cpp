/*
 * Shows one slice of a study's volume in a widget, draws the panoramic curve, nerve points and
 * implants over it, and turns mouse, wheel and menu input into edits of the view or the study. The
 * view's whole state sits in one record (two plane vectors, zoom, pan, flags), which undo commands
 * take before it changes. PlaneAxes and GetEffectiveZoom derive the projection that painting, hit
 * testing and clicks all share. Input handlers first store the mouse position and the point
 * indices under it, and the menu actions later work from those stored values.
 */
#include "components/dicom/dicomwidget.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "history/commandsset.h"
#include "history/historycommand.h"
#include "history/historycommanddicomwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "layers/historycommandlayercontainer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/toothpositions.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

using History::Components::HistoryCommandDICOMWidget;

// Rounding can push the dot product of two unit vectors just past 1, as in 1.0000000002, where
// std::acos would return NaN. Such values give the end angle instead: 0 above 1, pi below -1. A
// NaN input fails both comparisons and comes back as NaN.
double ClampedAcos(double x)
{
    if (x > 1.0)
        return 0.0;
    if (x < -1.0)
        return 3.141592653589793;
    return std::acos(x);
}

namespace {

// Pixels within which a point counts as under the mouse.
constexpr int kDICOMWidgetGrabDistance = 8;

Math::Vector ToVector(const double v[3])
{
    return Math::Vector(float(v[0]), float(v[1]), float(v[2]));
}

void FromVector(double out[3], const Math::Vector& v)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

// Volume coordinates from scene coordinates and back: half a turn about y.
Math::Point DICOMWidgetFlipped(const Math::Point& p)
{
    return Math::Point(-p.x, p.y, -p.z);
}

} // namespace

// The widget starts without a study; SetStudy supplies it later, and until then painting shows
// only a message.
DICOMWidget::DICOMWidget(QWidget* parent, const Math::Vector& planePoint, const Math::Vector& planeDirection,
                         bool currentAxis)
    : ImageWidget(parent), study(nullptr), mouseX(0), mouseY(0), pendingClick(-1), curvePointIndex(-1),
      specialPointIndex(-1), panning(false), panRecorded(false)
{
    FromVector(record.position, planePoint);
    FromVector(record.direction, planeDirection);
    // A zoom of zero or less means that none is set, and GetEffectiveZoom then uses the scale that
    // fits the widget.
    record.zoomAndPan[0] = -1.0;
    record.zoomAndPan[1] = 0.0;
    record.zoomAndPan[2] = 0.0;
    record.currentAxis = currentAxis ? 1 : 0;
    const int32_t sharpen = ApplicationSettings::ApplicationSettings::Instance().sharpenFactor;
    // The setting is stored in one byte, so the factor is held to 0..255 before the cast: 300
    // becomes 255 and -5 becomes 0, where a bare cast would wrap around.
    record.setting = uint8_t(std::min(255, std::max(0, int(sharpen))));
    // Without tracking, Qt sends move events only while a button is down, and the points under the
    // mouse would not light up on hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(120, 90);
    // Qt no longer clears the background, so paintEvent has to cover the entire widget itself,
    // with either the black fill or the slice image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DICOMWidget::~DICOMWidget() = default;

// Both point indices refer to lists inside the previous study, so they are dropped with it. The
// plane, zoom and pan in the record are kept, and a null value leaves an empty view.
void DICOMWidget::SetStudy(Studies::Study* value)
{
    study = value;
    curvePointIndex = -1;
    specialPointIndex = -1;
    pendingClick = -1;
    update();
}

// Pan is in widget pixels, not volume units, and is added after the division by the zoom.
Math::Point DICOMWidget::GetPan() const
{
    return Math::Point(float(record.zoomAndPan[1]), float(record.zoomAndPan[2]), 0.0f);
}

Math::Point DICOMWidget::GetPlanePoint() const
{
    return Math::Point(float(record.position[0]), float(record.position[1]), float(record.position[2]));
}

Math::Vector DICOMWidget::GetPlaneDirection() const
{
    return ToVector(record.direction);
}

bool DICOMWidget::HasVolume() const
{
    return study && !study->GetLayers().GetLayers().empty();
}

// The zoom counts volume units per pixel, so a larger value gives a smaller picture. An unset zoom
// is worked out from the current widget size at each call and not stored. The result is positive
// and finite in every case, which callers rely on when they divide by it.
float DICOMWidget::GetEffectiveZoom()
{
    float zoom = GetZoom();
    if (zoom <= 0.0f && study)
        zoom = study->GetLayers().GetFitScale(std::max(1, width()), std::max(1, height()),
                                              ToVector(record.position), ToVector(record.direction),
                                              IsCurrentAxisPlane());
    return zoom > 0.0f && std::isfinite(zoom) ? zoom : 1.0f;
}

// Gives the directions that run across and down the widget, and the unit normal of the plane. The
// record's position and direction are the two vectors it starts from; GetAxisMatrix adjusts them
// in place and the matrix itself is not used. Without a study they are taken as they stand.
void DICOMWidget::PlaneAxes(Math::Vector& across, Math::Vector& down, Math::Vector& normal)
{
    across = ToVector(record.position);
    down = ToVector(record.direction);
    if (study) {
        Math::Matrix m;
        study->GetLayers().GetAxisMatrix(m, across, down, IsCurrentAxisPlane());
    }
    normal = across.CrossProduct(down);
    normal.Normalize();
}

// The command is made before the record is touched, because it has to hold the old view. With a
// set it becomes part of the caller's undo step, without one it goes to the history as a step of
// its own.
void DICOMWidget::SetZoomAndPan(float zoom, const Math::Point& pan, History::HistorySet* set)
{
    auto* command = new HistoryCommandDICOMWidget(set, 0, this);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    record.zoomAndPan[0] = zoom;
    record.zoomAndPan[1] = pan.x;
    record.zoomAndPan[2] = pan.y;
    update();
}

// A null set here means that no undo step is made, unlike in SetZoomAndPan. Without a study the
// zoom is stored as -1, so that the fit is worked out once a study is there.
void DICOMWidget::FitView(History::HistorySet* set)
{
    if (set)
        set->Add(new HistoryCommandDICOMWidget(set, 0, this));
    float zoom = -1.0f;
    if (study)
        zoom = study->GetLayers().GetFitScale(std::max(1, width()), std::max(1, height()),
                                              ToVector(record.position), ToVector(record.direction),
                                              IsCurrentAxisPlane());
    record.zoomAndPan[0] = zoom;
    record.zoomAndPan[1] = 0.0;
    record.zoomAndPan[2] = 0.0;
    update();
    // resizeEvent compares against this size to tell whether the view is still fitted.
    fitRect = rect();
}

// Sets the zoom from the implant's height, then shifts the pan until the centre of its bounding
// box falls on the widget centre. The zoom has to come first, since VolumeToScreen already
// projects with it.
void DICOMWidget::CentreOnImplant(Implants::Implant* implant)
{
    // Only a view of the implant axis follows the implant.
    if (record.currentAxis != 0 || !implant || !study)
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (!scene)
        return;
    History::CommandsSet set;
    set.Add(new HistoryCommandDICOMWidget(&set, 0, this));
    const Math::Matrix m = Implants::ItemsOf(scene).GetViewMatrix(implant);
    const int h = std::max(1, height());
    // Leaves 40 units of room beyond the body's height. A body of 10 in a widget 500 pixels high
    // gives 50 / 500 = 0.1 units per pixel, so the body takes up 100 pixels.
    record.zoomAndPan[0] = (implant->GetBodyHeight(true) + 40.0) / double(h);
    // The centre in scene coordinates, turned into the volume's.
    Math::Matrix toVolume;
    toVolume.Scale(-1.0f, 1.0f, -1.0f);
    toVolume.Multiply(m);
    const Math::Point s = VolumeToScreen(implant->GetBoundBox().GetBoundBoxCenter(), toVolume);
    // The projected point already contains the present pan, so the remaining distance is added to
    // it rather than replacing it. In a widget 400 wide, a point at x = 260 moves the pan by 200 -
    // 260 = -60.
    record.zoomAndPan[1] += double(width() / 2) - s.x;
    record.zoomAndPan[2] += double(height() / 2) - s.y;
    update();
}

// Changes which plane is shown and leaves zoom and pan alone. As in the other setters, the command
// is made while the record still holds the old plane.
void DICOMWidget::SetPlane(const Math::Point& planePoint, const Math::Vector& planeDirection, uint8_t flag,
                           bool currentAxis, History::HistorySet* set)
{
    if (set) {
        set->Add(new HistoryCommandDICOMWidget(set, 0, this));
    } else {
        History::CommandsSet own;
        own.Add(new HistoryCommandDICOMWidget(&own, 0, this));
    }
    FromVector(record.position, Math::Vector(planePoint.x, planePoint.y, planePoint.z));
    FromVector(record.direction, planeDirection);
    record.flag = flag;
    record.currentAxis = currentAxis ? 1 : 0;
    // With a caller's set the change is one part of a larger step, and the layout is not told from
    // here.
    if (!set)
        TellLayout();
    update();
}

// Replaces just the two plane vectors; the flag and the choice of axis stay as they were. Without
// a set the change leaves no undo step.
void DICOMWidget::SetViewPoints(const Math::Point& first, const Math::Point& second, History::HistorySet* set)
{
    if (set)
        set->Add(new HistoryCommandDICOMWidget(set, 0, this));
    FromVector(record.position, Math::Vector(first.x, first.y, first.z));
    FromVector(record.direction, Math::Vector(second.x, second.y, second.z));
    update();
}

// Without a study there is nothing to project, and the result is the pan alone.
Math::Point DICOMWidget::GetPlaneCentreOnScreen()
{
    const float zoom = GetEffectiveZoom();
    Math::Point centre(0.0f, 0.0f, 0.0f);
    if (study)
        study->GetLayers().ProjectToView(centre, ToVector(record.position), ToVector(record.direction), zoom,
                                         IsCurrentAxisPlane());
    return centre + GetPan();
}

// Maps a point, after the given matrix, to widget pixels in x and y. The z of the result is not a
// pixel value but the signed distance from the plane in volume units, which DrawImplants uses to
// find where a body meets the slice.
Math::Point DICOMWidget::VolumeToScreen(const Math::Point& volumePoint, const Math::Matrix& matrix)
{
    Math::Vector a, b, n;
    PlaneAxes(a, b, n);
    Math::Point position(0.0f, 0.0f, 0.0f);
    if (study)
        position = study->GetLayers().GetAxis(IsCurrentAxisPlane()).position;
    // The point of the plane nearest to the origin. It lies along the normal, at right angles to
    // both in-plane axes, so moving the plane along its normal changes the depth but does not
    // shift the picture sideways.
    const Math::Point centre(n * float(n.DotProduct(position)));
    const Math::Point q = volumePoint.Transform(matrix);
    const Math::Vector d(q - centre);
    const float zoom = GetEffectiveZoom();
    const Math::Point pan = GetPan();
    // With 30 units across, a zoom of 0.25, a width of 400 and a pan of 10, x is 30 / 0.25 + 200 +
    // 10 = 330.
    return Math::Point(float(a.DotProduct(d)) / zoom + float(width() / 2) + pan.x,
                       float(b.DotProduct(d)) / zoom + float(height() / 2) + pan.y, float(n.DotProduct(d)));
}

// The way back from VolumeToScreen for a point on the plane. Without a study the origin is
// returned.
Math::Point DICOMWidget::ScreenToVolume(int x, int y)
{
    Math::Point out(0.0f, 0.0f, 0.0f);
    if (!study)
        return out;
    const Math::Point pan = GetPan();
    // Takes off the same half width, an integer division, and the same pan that VolumeToScreen
    // adds, then drops any fraction of a pixel. In a widget 400 wide with a pan of 10, x = 330
    // gives 120.
    const int32_t dx = int32_t(float(x - width() / 2) - pan.x);
    const int32_t dy = int32_t(float(y - height() / 2) - pan.y);
    study->GetLayers().UnprojectFromView(out, ToVector(record.position), ToVector(record.direction), dx, dy,
                                         GetEffectiveZoom(), IsCurrentAxisPlane());
    return out;
}

// The position is kept because the menu actions have no event of their own: an implant or a
// panoramic point is placed where the mouse was last recorded.
void DICOMWidget::SetMousePosition(int x, int y)
{
    mouseX = x;
    mouseY = y;
    UpdateItemsUnderMouse();
}

// Finds the curve point and the nerve point nearest to the mouse, each -1 if none is close enough.
// It has to run again whenever the mouse, the widget size or the points change, or the indices
// would name the wrong point.
void DICOMWidget::UpdateItemsUnderMouse()
{
    curvePointIndex = -1;
    specialPointIndex = -1;
    if (!HasVolume())
        return;
    const Math::Matrix identity;
    const auto nearest = [&](const std::vector<Math::Point>& points, bool scene) {
        int found = -1;
        // Distances are compared squared, without a root. The extra half lets a point exactly 8
        // pixels away count, since 64 is below 64.5.
        float best = float(kDICOMWidgetGrabDistance * kDICOMWidgetGrabDistance) + 0.5f;
        for (size_t i = 0; i < points.size(); ++i) {
            // Nerve points are kept in scene coordinates and are turned first, curve points are
            // already in the volume's. The depth in s.z is not looked at, so a point far from the
            // slice can be picked where it is drawn.
            const Math::Point s = VolumeToScreen(scene ? DICOMWidgetFlipped(points[i]) : points[i], identity);
            const float dx = s.x - float(mouseX), dy = s.y - float(mouseY);
            const float d = dx * dx + dy * dy;
            // The strict comparison keeps the first of two points at equal distance.
            if (d < best) {
                best = d;
                found = int(i);
            }
        }
        return found;
    };
    // This local name hides the widget's own record for the rest of the method.
    const Layers::ToothPositions& record = study->GetLayers().parameters.toothPositions;
    // Just two curves are kept: a jaw value of 1 takes the second, any other value the first, so
    // the index stays in range.
    curvePointIndex = nearest(record.curves[record.currentJaw == 1 ? 1 : 0], false);
    Geometry::Geometry* scene = study->GetActiveGeometry();
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (object && object->IsCurveObject())
        specialPointIndex = nearest(object->GetParameters().curvePoints, true);
}

// Context actions ----------------------------------------------------------------------

void DICOMWidget::EditSpecialPoint(int mode)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    Geometry::GeometryObject* object = scene->GetSelectedGeometryObject();
    // Only a nerve object keeps a point list.
    if (object && object->IsCurveObject())
        object->InsertCurvePoint(specialPointIndex, mode);
}

void DICOMWidget::RemoveSpecialPointActionTriggered()
{
    EditSpecialPoint(0);
}

void DICOMWidget::AddPointBeforeSpecialPointActionTriggered()
{
    EditSpecialPoint(1);
}

void DICOMWidget::AddPointAfterSpecialPointActionTriggered()
{
    EditSpecialPoint(2);
}

void DICOMWidget::FinishSetNerveObjectPointsActionTriggered()
{
    // Ends whichever point tool runs (the nerve's points are picked with one of them): the
    // picked lists and the drill-guide region are emptied and the tool mode goes back to 0,
    // as one undo step; nothing when no tool runs.
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().CancelDrillGuide();
}

void DICOMWidget::AddImplantActionTriggered()
{
    AddImplantActionTriggered(true);
}

// Works out the volume point under the stored mouse position and asks for an implant there through
// a signal; the widget does not create one itself.
void DICOMWidget::AddImplantActionTriggered(bool flag)
{
    if (!study)
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    // Marked tooth positions of the current curve.
    const bool toothPositions = !volume.parameters.toothPositions.GetSelectedToothPositions().empty();
    Q_UNUSED(toothPositions);
    const Math::Point pan = GetPan();
    const int32_t x = int32_t(float(mouseX - width() / 2) - pan.x);
    const int32_t y = int32_t(float(mouseY - height() / 2) - pan.y);
    Math::Point p;
    volume.UnprojectFromView(p, ToVector(record.position), ToVector(record.direction), x, y,
                             GetEffectiveZoom(), IsCurrentAxisPlane());
    // The signal carries the point in scene coordinates, while UnprojectFromView gives it in the
    // volume's.
    p = DICOMWidgetFlipped(p);
    // Whichever slice it is placed from, the implant stands along the jaw's vertical axis into
    // the bone: the frame of the front slice as it runs across and up the layers.
    emit AddImplantRequested(study, Math::Vector(1.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, -1.0f), p, flag,
                             this);
    pendingClick = -1;
}

void DICOMWidget::CreatePanoramicViewActionTriggered()
{
    emit CreatePanoramicView(this);
}

// Like the two insertions that follow, it acts on the index that CreateContextMenu found, and the
// menu offers all three only while a point is under the mouse.
void DICOMWidget::RemovePanoramicPointActionTriggered()
{
    if (study)
        study->GetLayers().RemoveCurvePoint(curvePointIndex);
}

void DICOMWidget::AddPointBeforePanoramicPointActionTriggered()
{
    if (study)
        study->GetLayers().InsertCurvePointBefore(curvePointIndex);
}

void DICOMWidget::AddPointAfterPanoramicPointActionTriggered()
{
    if (study)
        study->GetLayers().InsertCurvePointAfter(curvePointIndex);
}

// Compares the normal of the view with that of the current jaw's plane, which is built from the
// jaw's two reference points in the same way as PlaneAxes builds the view's.
bool DICOMWidget::ShowsJawPlane()
{
    if (!HasVolume())
        return false;
    Layers::LayerContainer& volume = study->GetLayers();
    const Layers::ToothPositions& record = volume.parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    Math::Vector a(record.referencePoints[jaw][0]), b(record.referencePoints[jaw][1]);
    Math::Matrix m;
    volume.GetAxisMatrix(m, a, b, true);
    Math::Vector jawNormal = a.CrossProduct(b);
    jawNormal.Normalize();
    Math::Vector across, down, normal;
    PlaneAxes(across, down, normal);
    // The curve is drawn on the arch seen from above: in a view of the jaw plane only.
    return std::fabs(jawNormal.DotProduct(normal)) > 0.99f;
}

// Appends the point under the mouse to the current jaw's curve. The plane and the limit of five
// points are tested here again, so the rule does not depend on the menu having hidden the action.
void DICOMWidget::AddPanoramicPointActionTriggered()
{
    if (!ShowsJawPlane())
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    const Math::Point pan = GetPan();
    const int32_t x = int32_t(float(mouseX - width() / 2) - pan.x);
    const int32_t y = int32_t(float(mouseY - height() / 2) - pan.y);
    Math::Point p;
    volume.UnprojectFromView(p, ToVector(record.position), ToVector(record.direction), x, y,
                             GetEffectiveZoom(), IsCurrentAxisPlane());
    Layers::ToothPositions& planning = volume.parameters.toothPositions;
    if (planning.curves[planning.currentJaw == 1 ? 1 : 0].size() >= 5)
        return;
    {
        // One undo step: the volume's settings as they were, then the point appended; the
        // jaw's teeth are laid out anew along the longer curve and the middle slice shown.
        History::CommandsSet set;
        set.Add(new History::Layers::HistoryCommandLayerContainer(&set, 0, &volume, nullptr));
        planning.AddCurvePoint(p);
        // The length is read after the new point has gone in, so that it covers the longer curve.
        // A length of 60 at a spacing of 2 gives 29, and the middle slice is 29 / 2 = 14.
        const double slices = double(volume.GetCurveLength()) / double(volume.parameters.sliceSpacing) - 1.0;
        // A spacing of zero makes the quotient infinite or NaN, and casting such a value, or one
        // beyond the int range, is undefined; those cases give slice 0. An empty length gives -1,
        // which the integer division also turns into 0.
        volume.parameters.currentSlice =
            std::isfinite(slices) && slices >= -1.0 && slices <= 2147483647.0 ? int32_t(slices) / 2 : 0;
    }
    study->NotifyActionsChanged();
    study->NotifyVolumeViewsChanged();
    // The curve has changed, so the stored index is found anew; the new point now lies under the
    // mouse.
    UpdateItemsUnderMouse();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* layout = qobject_cast<BaseViewWidget*>(w)) {
            layout->RepaintViews();
            layout->UpdateComponents();
            break;
        }
    update();
}

void DICOMWidget::RemoveAllPanoramicPointActionTriggered()
{
    if (study)
        study->GetLayers().ClearCurve(nullptr);
}

// Builds the menu for the stored mouse position, so SetMousePosition has to come first. The caller
// deletes the menu after use. Without a study it comes back empty, and contextMenuEvent then shows
// nothing.
QMenu* DICOMWidget::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    if (!study)
        return menu;
    UpdateItemsUnderMouse();
    const Layers::ToothPositions& positions = study->GetLayers().parameters.toothPositions;
    const std::vector<Math::Point>& curve = positions.curves[positions.currentJaw == 1 ? 1 : 0];
    if (HasVolume()) {
        // The action has two overloads, and qOverload picks the one without arguments.
        menu->addAction(tr("Add implant"), this, qOverload<>(&DICOMWidget::AddImplantActionTriggered));
        // A new point is offered only beside the existing ones; over a point, the entries further
        // down insert before or after it instead.
        if (curvePointIndex < 0 && curve.size() < 5 && ShowsJawPlane())
            menu->addAction(tr("Add panoramic point"), this, &DICOMWidget::AddPanoramicPointActionTriggered);
        // One point makes no line, so a panoramic view needs at least two.
        if (curve.size() >= 2 && layoutActionsShown)
            menu->addAction(tr("Create panoramic view"), this,
                            &DICOMWidget::CreatePanoramicViewActionTriggered);
    }
    if (curvePointIndex >= 0) {
        menu->addSeparator();
        menu->addAction(tr("Remove point"), this, &DICOMWidget::RemovePanoramicPointActionTriggered);
        QAction* before = menu->addAction(tr("Add point before"), this,
                                          &DICOMWidget::AddPointBeforePanoramicPointActionTriggered);
        QAction* after = menu->addAction(tr("Add point after"), this,
                                         &DICOMWidget::AddPointAfterPanoramicPointActionTriggered);
        // A curve holds at most five points.
        before->setEnabled(curve.size() < 5);
        after->setEnabled(curve.size() < 5);
    }
    if (!curve.empty())
        menu->addAction(tr("Remove all points"), this, &DICOMWidget::RemoveAllPanoramicPointActionTriggered);
    if (specialPointIndex >= 0) {
        menu->addSeparator();
        menu->addAction(tr("Remove nerve point"), this, &DICOMWidget::RemoveSpecialPointActionTriggered);
        menu->addAction(tr("Add nerve point before"), this,
                        &DICOMWidget::AddPointBeforeSpecialPointActionTriggered);
        menu->addAction(tr("Add nerve point after"), this,
                        &DICOMWidget::AddPointAfterSpecialPointActionTriggered);
    }
    Geometry::Geometry* scene = study->GetActiveGeometry();
    // Offered while a point tool has something to finish.
    const auto toolRuns = [](const Geometry::GeometryParameters& p) {
        return p.toolMode != 0 || !p.toolPoints.empty() || !p.viewLinePoints.empty() ||
               !p.pickedPoints.empty() || !p.planePoints.empty() || !p.drillGuideSettings.points.empty();
    };
    if (scene && toolRuns(scene->GetParameters())) {
        menu->addSeparator();
        menu->addAction(tr("Finish nerve points"), this,
                        &DICOMWidget::FinishSetNerveObjectPointsActionTriggered);
    }
    menu->addSeparator();
    if (layoutActionsShown) {
        menu->addAction(tr("Full screen"), this, [this]() { emit SetFullScreenView(this); });
        menu->addAction(tr("2 x 2 views"), this, [this]() { emit Set2x2View(this); });
        menu->addAction(tr("1 + 3 views"), this, [this]() { emit Set1x3View(this); });
    }
    menu->addAction(tr("Fit view"), this, [this]() { FitView(nullptr); });
    return menu;
}

// Drawing ------------------------------------------------------------------------------

QImage DICOMWidget::RenderSlice()
{
    const int w = std::max(1, width()), h = std::max(1, height());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!HasVolume())
        return image;
    Layers::LayerContainer& volume = study->GetLayers();
    Math::Vector a, b, n;
    PlaneAxes(a, b, n);
    const Math::Point& position = volume.GetAxis(IsCurrentAxisPlane()).position;
    const Math::Point centre(n * float(n.DotProduct(position)));
    // While the view is dragged it samples every few pixels only (the view's two step
    // values), so that the picture follows the mouse; the full picture comes at the release.
    const int stepX = panning ? std::min(8, std::max(1, int(record.values[0]))) : 1;
    const int stepY = panning ? std::min(8, std::max(1, int(record.values[1]))) : 1;
    // Rounded up so that the tile reaches the right and lower edges. A width of 401 at a step of 4
    // gives 101 columns, drawn 404 pixels wide, and the painter cuts off the last 3.
    const int tw = (w + stepX - 1) / stepX, th = (h + stepY - 1) / stepY;
    Images::PixelBuffer tile(Images::PixelBuffer::FormatBGRA);
    if (!tile.Allocate(uint32_t(tw), uint32_t(th)))
        return image;
    const float zoom = GetEffectiveZoom();
    const Math::Point pan = GetPan();
    // Tile pixel (c, r) shows widget pixel (c * stepX, r * stepY).
    const Math::Point offset(pan.x / float(stepX) + float(w / 2) / float(stepX) - float(tw / 2),
                             pan.y / float(stepY) + float(h / 2) / float(stepY) - float(th / 2), 0.0f);
    const Math::Vector thin(0.0f, 0.0f, 0.0f);
    // One tile pixel stands for several widget pixels while dragging, so the zoom is multiplied by
    // the step to keep the scale on screen.
    volume.RenderSlab(tile, a, b, thin, thin, zoom * float(stepX), zoom * float(stepY), &offset, centre, 0.0f,
                      record.setting);
    // This image only refers to the tile's memory and does not own it. The tile is gone when the
    // method returns, hence the deep copy in the undivided case; in the other case the pixels are
    // drawn into the image beforehand.
    QImage sampled(tile.GetPixels(), tw, th, tw * 4, QImage::Format_RGB32);
    if (stepX == 1 && stepY == 1)
        return sampled.copy();
    QPainter painter(&image);
    painter.drawImage(QRect(0, 0, tw * stepX, th * stepY), sampled);
    return image;
}

// The slice goes down first since it fills the widget, then the curve, the nerve, the implants and
// last the icons and the focus frame, each over what came before.
void DICOMWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!HasVolume()) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("No volume loaded"));
    } else {
        painter.drawImage(0, 0, RenderSlice());
        const Math::Matrix identity;
        const int marker = 2;
        // The panoramic curve of the current jaw.
        const Layers::ToothPositions& positions = study->GetLayers().parameters.toothPositions;
        const std::vector<Math::Point>& curve = positions.curves[positions.currentJaw == 1 ? 1 : 0];
        QPolygonF line;
        for (const Math::Point& p : curve) {
            const Math::Point s = VolumeToScreen(p, identity);
            line << QPointF(s.x, s.y);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 210, 0), 1));
        painter.drawPolyline(line);
        painter.setBrush(QColor(255, 210, 0));
        for (int i = 0; i < line.size(); ++i) {
            // The polygon has one entry for each curve point in the same order, so the stored
            // index fits it directly. The point under the mouse is drawn 8 pixels wide instead of
            // 6.
            const int r = i == curvePointIndex ? marker + 2 : marker + 1;
            painter.drawRect(QRectF(line[i].x() - r, line[i].y() - r, 2 * r, 2 * r));
        }
        // The points of the selected nerve.
        Geometry::Geometry* scene = study->GetActiveGeometry();
        Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
        if (object && object->IsCurveObject()) {
            painter.setPen(QPen(QColor(60, 220, 90), 1));
            painter.setBrush(QColor(60, 220, 90));
            QPolygonF nerve;
            for (const Math::Point& p : object->GetParameters().curvePoints) {
                const Math::Point s = VolumeToScreen(DICOMWidgetFlipped(p), identity);
                nerve << QPointF(s.x, s.y);
            }
            painter.drawPolyline(nerve);
            for (int i = 0; i < nerve.size(); ++i) {
                const int r = i == specialPointIndex ? marker + 2 : marker + 1;
                painter.drawEllipse(nerve[i], r, r);
            }
        }
        if (scene && scene->GetParameters().showImplants)
            DrawImplants(painter, *scene);
        // The icons and the frame consist of straight one-pixel lines, which smoothing would blur.
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (!layoutActionsShown) {
        if (hasFocus()) {
            painter.setPen(QColor(90, 140, 255));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        return;
    }
    // The arrangement icons: full screen, one plus three, two by two.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(hasFocus() ? QColor(255, 255, 255) : QColor(170, 170, 170));
    const int w = width();
    for (int i = 0; i < 3; ++i) {
        // mousePressEvent tests clicks against these rectangles, so they are set anew with each
        // painting to follow the width. At a width of 400 they start at x = 386, 372 and 358, from
        // right to left.
        layoutIcons[i] = QRect(w - 14 - 14 * i, 4, 10, 10);
        // A one-pixel outline covers one pixel more than the size given, so 9 fills the 10 pixel
        // icon. The focus frame is made smaller by one for the same reason.
        painter.drawRect(layoutIcons[i].left(), layoutIcons[i].top(), 9, 9);
    }
    const QRect one = layoutIcons[1];
    const int split = one.left() + 6;
    painter.drawLine(split, one.top(), split, one.top() + 9);
    painter.drawLine(split, one.top() + 3, one.left() + 9, one.top() + 3);
    painter.drawLine(split, one.top() + 6, one.left() + 9, one.top() + 6);
    const QRect two = layoutIcons[2];
    painter.drawLine(two.left() + 5, two.top(), two.left() + 5, two.top() + 9);
    painter.drawLine(two.left(), two.top() + 5, two.left() + 9, two.top() + 5);
    if (hasFocus()) {
        painter.setPen(QColor(90, 140, 255));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Draws each visible implant that touches the slice in one of two ways: as a broad band if its
// axis lies in the plane, or as a disc if it passes through. The choice rests on the distances of
// the two axis ends from the plane, the z values of VolumeToScreen.
void DICOMWidget::DrawImplants(QPainter& painter, Geometry::Geometry& scene)
{
    const float zoom = GetEffectiveZoom();
    for (Implants::Implant* implant : scene.implants) {
        if (!implant || !implant->IsVisible())
            continue;
        // The body's axis in the implant's own frame (along z, the profiles running down),
        // taken into the volume's coordinates: half a turn about y from the scene's.
        const Math::BoundBox& body = implant->GetBodyBoundBox();
        Math::Matrix toVolume;
        toVolume.Scale(-1.0f, 1.0f, -1.0f);
        toVolume.Multiply(Implants::ItemsOf(scene).GetViewMatrix(implant));
        const Math::Point top = VolumeToScreen(Math::Point(0.0f, 0.0f, body.max.z), toVolume);
        const Math::Point apex = VolumeToScreen(Math::Point(0.0f, 0.0f, body.min.z), toVolume);
        const float radius =
            float(std::max(implant->GetBodyFirstRadius(), implant->GetBodyLastRadius()));
        // Only where the body meets the plane shown: z is the distance from it.
        const bool crosses = (top.z <= 0.0f && apex.z >= 0.0f) || (top.z >= 0.0f && apex.z <= 0.0f);
        // With both ends on one side, the body is left out once the nearer end is further off than
        // the radius. Ends at 5 and 3 with a radius of 2 are skipped, since 3 > 2.
        if (!crosses && std::min(std::fabs(top.z), std::fabs(apex.z)) > radius)
            continue;
        const bool selected = implant == scene.GetSelectedImplant();
        const QColor colour = selected ? QColor(255, 120, 40) : QColor(80, 200, 255);
        // The diameter in pixels: a radius of 2 at a zoom of 0.1 gives 40.
        const float across = 2.0f * radius / zoom;
        const QPointF a(top.x, top.y), b(apex.x, apex.y);
        if (std::fabs(top.z) <= radius && std::fabs(apex.z) <= radius) {
            // Lying in the plane: the body's outline along its axis.
            QColor fill = colour;
            fill.setAlpha(110);
            // The pen's width draws the body. Flat caps keep the band from running past the two
            // ends, and the minimum of 2 pixels keeps a thin body visible in a small picture.
            painter.setPen(QPen(fill, double(std::max(2.0f, across)), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(a, b);
        } else {
            // Passing through the plane: the body's section where the axis crosses it.
            const float t = crosses && top.z != apex.z ? top.z / (top.z - apex.z) : 0.0f;
            const QPointF at = a + (b - a) * double(t);
            QColor fill = colour;
            fill.setAlpha(110);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawEllipse(at, double(across / 2.0f), double(across / 2.0f));
        }
        painter.setPen(QPen(colour, 1));
        painter.drawLine(a, b);
    }
}

void DICOMWidget::resizeEvent(QResizeEvent* event)
{
    ImageWidget::resizeEvent(event);
    // A view still fitted to its last size (no pan, the fit zoom of that size) stays fitted,
    // without an undo step: the layouts refit and record when they change sizes themselves.
    if (study && fitRect.isValid() && fitRect.size() != size() && GetPan().x == 0.0f && GetPan().y == 0.0f) {
        Layers::LayerContainer& volume = study->GetLayers();
        const float old =
            volume.GetFitScale(std::max(1, fitRect.width()), std::max(1, fitRect.height()),
                               ToVector(record.position), ToVector(record.direction), IsCurrentAxisPlane());
        // The stored zoom is compared with the fit for the old size, and a difference means that
        // the zoom was changed since, so it is left alone. The small tolerance, relative for large
        // values, absorbs rounding.
        if (std::fabs(old - GetZoom()) <= 1e-6f * std::max(1.0f, std::fabs(old))) {
            record.zoomAndPan[0] =
                volume.GetFitScale(std::max(1, width()), std::max(1, height()), ToVector(record.position),
                                   ToVector(record.direction), IsCurrentAxisPlane());
            fitRect = rect();
        }
    }
    // Points move on the screen with the widget's centre, so those under the mouse may have
    // changed although the mouse stood still.
    UpdateItemsUnderMouse();
}

// Mouse ---------------------------------------------------------------------------------

void DICOMWidget::mousePressEvent(QMouseEvent* event)
{
    SetMousePosition(event->pos().x(), event->pos().y());
    if (event->button() == Qt::LeftButton && layoutActionsShown) {
        if (layoutIcons[0].contains(event->pos())) {
            emit SetFullScreenView(this);
            return;
        }
        if (layoutIcons[1].contains(event->pos())) {
            emit Set1x3View(this);
            return;
        }
        if (layoutIcons[2].contains(event->pos())) {
            emit Set2x2View(this);
            return;
        }
    }
    if (event->button() == Qt::LeftButton) {
        if (HasVolume()) {
            panning = true;
            // Nothing is recorded yet: a press without any movement leaves no undo step.
            panRecorded = false;
            pressPosition = event->pos();
            pressPan = GetPan();
        }
    }
    ImageWidget::mousePressEvent(event);
}

void DICOMWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (panning && (event->buttons() & Qt::LeftButton)) {
        const QPoint d = event->pos() - pressPosition;
        // The whole drag is one undo step: the view as it was at the press.
        if (!panRecorded) {
            // The zoom in use is passed rather than the stored one. An unset zoom thus becomes a
            // fixed number, and the scale no longer follows the fit once the view has been
            // dragged.
            SetZoomAndPan(GetEffectiveZoom(), pressPan, nullptr);
            panRecorded = true;
        }
        // Counted from the press and not from the last move, so no error builds up: a pan of 10 at
        // the press and a drag of 25 pixels give 35, however many events came between.
        record.zoomAndPan[1] = double(pressPan.x) + d.x();
        record.zoomAndPan[2] = double(pressPan.y) + d.y();
        update();
    }
    // The indices are compared before and after so that plain hovering repaints only when another
    // point is reached or left.
    const int before = curvePointIndex, beforeSpecial = specialPointIndex;
    SetMousePosition(event->pos().x(), event->pos().y());
    if (before != curvePointIndex || beforeSpecial != specialPointIndex)
        update();
    ImageWidget::mouseMoveEvent(event);
}

void DICOMWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (panning && event->button() == Qt::LeftButton) {
        panning = false;
        // Without any movement the view is unchanged and the layout needs no word of it.
        if (panRecorded)
            TellLayout();
    }
    ImageWidget::mouseReleaseEvent(event);
}

// Zooms with Ctrl held and moves the plane otherwise. The first turn of a series makes an undo
// set; the turns after it change the view without recording, so one undo goes back to the start of
// the series.
void DICOMWidget::wheelEvent(QWheelEvent* event)
{
    if (!HasVolume())
        return;
    // Qt reports 120 for one notch of a usual wheel; a turn that comes to less than a full step is
    // left without effect.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    History::HistoryManager& history = History::HistoryManager::Instance();
    // Successive turns of the wheel are one undo step while the newest step is their first.
    const int kind = (event->modifiers() & Qt::ControlModifier) ? 1 : 0;
    // A series goes on only if the same kind of turn came last and its first command is still in
    // the newest undo step. Any other recorded action in between therefore starts a new step.
    const bool continued =
        lastWheelCommand >= 0 && lastWheelKind == kind && history.TopUndoSetContains(lastWheelCommand);
    auto* set = continued ? nullptr : new History::HistorySet();
    if (kind == 1) {
        // Zooms about the widget centre.
        const float factor = std::pow(1.1f, float(-steps));
        const float zoom = GetEffectiveZoom() * factor;
        // The volume point at the widget centre depends on pan times zoom, so the pan is divided
        // by what the zoom is multiplied with. One step up gives a factor of about 0.909: the
        // picture grows and a pan of 10 becomes 11.
        const Math::Point pan = GetPan() / factor;
        if (set)
            set->Add(new HistoryCommandDICOMWidget(set, 0, this));
        record.zoomAndPan[0] = zoom;
        record.zoomAndPan[1] = pan.x;
        record.zoomAndPan[2] = pan.y;
    } else {
        // Moves the plane along its normal by whole voxels.
        Layers::LayerContainer& volume = study->GetLayers();
        Math::Vector a, b, n;
        PlaneAxes(a, b, n);
        float sx = 1.0f, sy = 1.0f, sz = 1.0f;
        volume.GetAxisVoxelSize(0, &sx, &sy, &sz);
        // The shortest voxel edge is the step, whatever the direction of the plane. Edges of 0.4,
        // 0.4 and 1.0 with two steps move it by 0.8.
        const float step = std::min({sx, sy, sz}) * float(steps);
        const Math::Point position = volume.GetAxis(IsCurrentAxisPlane()).position + Math::Point(n * step);
        volume.SetAxisPosition(position, set != nullptr, set, IsCurrentAxisPlane());
    }
    if (set) {
        // If nothing was recorded, the set is deleted here instead of reaching the history as an
        // empty undo step.
        if (set->IsEmpty()) {
            delete set;
        } else {
            // The id of the first command marks this series; the next turn of the wheel looks for
            // it in the newest undo step.
            lastWheelCommand = int(set->GetCommands().front()->GetId());
            lastWheelKind = kind;
            history.AddSet(set);
        }
    }
    // The other views show the moved plane's outline and their own planes anew.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* layout = qobject_cast<BaseViewWidget*>(w)) {
            layout->RepaintViews();
            layout->UpdateComponents();
            break;
        }
    update();
    event->accept();
}

// Stores the position before the menu is built, since both its entries and the actions chosen from
// it depend on it. exec returns only when the menu has closed, so it can be deleted right after.
void DICOMWidget::contextMenuEvent(QContextMenuEvent* event)
{
    SetMousePosition(event->pos().x(), event->pos().y());
    if (!study)
        return;
    QMenu* menu = CreateContextMenu();
    if (!menu->isEmpty())
        menu->exec(event->globalPos());
    delete menu;
}

// Undo ----------------------------------------------------------------------------------

void DICOMWidget::TellLayout()
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* layout = qobject_cast<BaseViewWidget*>(w)) {
            layout->UpdateComponents();
            break;
        }
    }
}

// A record exchanged as a whole bypasses the setters, so the layout and the picture are brought up
// to date from here.
void DICOMWidget::OnHistoryViewRecordExchanged()
{
    TellLayout();
    update();
}

} // namespace Components
} // namespace Mivo
