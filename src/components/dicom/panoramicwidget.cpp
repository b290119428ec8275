/*
 * Draws the panoramic picture of the study's volume at the widget's size, lays the selected curve
 * object, the current cross-section and the nearby implants over it, and reports an implant
 * clicked with the left button. Painting and picking both send scene points through SceneToImage,
 * so a mark is hit where it is drawn. That mapping needs a usable scale, which EnsureFitted
 * supplies on first use, while Refit replaces the scale and pan on request and can record an undo
 * step. Mouse events refresh specialPoint, which the next paint shows as a larger dot.
 */
#include "components/dicom/panoramicwidget.h"

#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historycommandpanoramicwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "implants/implantitems.h"
#include "layers/crosssection.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// How near (pixels) the mouse must come to an implant's axis or a nerve point to take it.
constexpr double kPanoramicWidgetGrabDistance = 6.0;

// Scene coordinates and the volume's are half a turn apart about y.
Math::Point PanoramicWidgetFlipped(const Math::Point& p)
{
    // Half a turn about y negates x and z, so (3, 5, -2) becomes (-3, 5, 2). The turn is its own
    // inverse: the same function converts in both directions.
    return Math::Point(-p.x, p.y, -p.z);
}

// Projects p onto the line through a and b and clamps the parameter t to the segment, so beyond an
// end the distance is the one to that end. For p (13, 4), a (0, 0) and b (10, 0), t is 1.3,
// clamped to 1, and the result is 5.
double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Coinciding ends would divide by zero; t = 0 then measures the distance to a.
    double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    const QPointF d = p - (a + ab * t);
    return std::sqrt(QPointF::dotProduct(d, d));
}

} // namespace

PanoramicWidget::PanoramicWidget(QWidget* parent) : PanoramicImageWidget(-1.0f, parent)
{
    setObjectName(QStringLiteral("PanoramicWidget"));
}

PanoramicWidget::~PanoramicWidget() = default;

void PanoramicWidget::Refit(History::HistorySet* set, bool record)
{
    if (!study || !HasVolumeSlices())
        return;
    const float fit = study->GetLayers().GetPanoramicFitScale(uint32_t(std::max(1, width())),
                                                              uint32_t(std::max(1, height())));
    // The negated comparison also catches NaN. Leaving before the record step means that a failed
    // fit adds nothing to the history and keeps the old view.
    if (!(fit > 0.0f) || !std::isfinite(fit))
        return;
    if (record) {
        // The command is made before zoom and pan change, while the widget still has the view that
        // undo must bring back. With a set it becomes part of the caller's step, otherwise a step
        // of its own.
        auto* command = new History::Components::HistoryCommandPanoramicWidget(set, 0, this);
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    view.zoom = fit;
    view.pan[0] = view.pan[1] = 0.0;
    update();
}

// A scale that is zero, negative or not finite counts as not fitted yet. The fit made here is no
// undo step, leaves the pan alone and asks for no repaint, because paintEvent itself calls this.
// False means there is no usable scale, and callers must not divide by it or map with it.
bool PanoramicWidget::EnsureFitted()
{
    const float scale = GetScale();
    if (scale > 0.0f && std::isfinite(scale))
        return true;
    if (!study)
        return false;
    const float fit = study->GetLayers().GetPanoramicFitScale(uint32_t(std::max(1, width())),
                                                              uint32_t(std::max(1, height())));
    if (!(fit > 0.0f) || !std::isfinite(fit))
        return false;
    view.zoom = fit;
    return true;
}

void PanoramicWidget::OnHistoryViewRecordExchanged()
{
    AfterViewExchange();
}

// Only the vertical pan changes, and without an undo step. With the curve's centre at height 12
// and a scale of 0.3 the pan becomes -40, so the middle row shows (0 + 40) x 0.3 = 12.
void PanoramicWidget::CenterVerticalOffset()
{
    if (!study || !HasVolumeSlices() || !EnsureFitted())
        return;
    // The curve's height in the middle row: row r shows height (r - h/2 - pan) x scale.
    view.pan[1] = -double(study->GetLayers().GetPanoramicVerticalCentre(true)) / double(GetScale());
    update();
}

QString PanoramicWidget::EmptyText() const
{
    return tr("Panoramic image of the volume");
}

void PanoramicWidget::AddOwnMenuEntries(QMenu* menu)
{
    if (HasVolumeSlices())
        menu->addAction(tr("Center vertically"), this, &PanoramicWidget::CenterVerticalOffset);
}

// Takes a point in scene coordinates and gives its pixel with the present scale and pan; distance,
// which may be null, receives how far the point lies from the curve. On false neither output is
// written, so callers must not use them.
bool PanoramicWidget::SceneToImage(const Math::Point& p, QPointF& pixel, float* distance)
{
    if (!study || !HasVolumeSlices() || !EnsureFitted())
        return false;
    const Math::Point offset = ImageOffset();
    Math::Point at;
    if (!study->GetLayers().MapToPanoramicImage(PanoramicWidgetFlipped(p), uint32_t(std::max(1, width())),
                                                uint32_t(std::max(1, height())), GetScale(), &offset, true,
                                                at))
        return false;
    pixel = QPointF(at.x, at.y);
    if (distance)
        *distance = at.z;
    return true;
}

// The marks are worked out anew on each call, so they follow the present implants, scale and pan.
// They keep the scene's implant order, which decides what is painted on top.
std::vector<PanoramicWidget::ImplantMark> PanoramicWidget::GetImplantMarks()
{
    std::vector<ImplantMark> marks;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !HasVolumeSlices())
        return marks;
    // An implant shows when its axis comes within half a slice width of the curve: where a
    // cross-section at that place would show it too.
    const float reach = std::fabs(study->GetLayers().parameters.sliceSize) / 2.0f;
    for (Implants::Implant* implant : scene->implants) {
        if (!implant)
            continue;
        // The implant's axis runs down its own z from the neck at the origin.
        const Math::Matrix m = Implants::ItemsOf(scene).GetViewMatrix(implant);
        // A negative body height counts as 0; neck and apex then coincide, which DistanceToSegment
        // can handle.
        const float length = float(std::max(0.0, implant->GetBodyHeight(false)));
        const Math::Point neck = Math::Point(0.0f, 0.0f, 0.0f).Transform(m);
        const Math::Point apex = Math::Point(0.0f, 0.0f, -length).Transform(m);
        ImplantMark mark;
        float neckDistance = 0.0f, apexDistance = 0.0f;
        if (!SceneToImage(neck, mark.neck, &neckDistance) || !SceneToImage(apex, mark.apex, &apexDistance))
            continue;
        // One end within reach is enough. With a slice size of 20 the reach is 10: an implant with
        // its neck at 14 and its apex at 8 is shown, one with its ends at 14 and 11 is not.
        if (std::min(neckDistance, apexDistance) > reach)
            continue;
        mark.implant = implant;
        marks.push_back(mark);
    }
    return marks;
}

Implants::Implant* PanoramicWidget::ImplantAt(int x, int y)
{
    Implants::Implant* found = nullptr;
    double best = kPanoramicWidgetGrabDistance;
    for (const ImplantMark& mark : GetImplantMarks()) {
        const double d = DistanceToSegment(QPointF(x, y), mark.neck, mark.apex);
        // With <= a tie goes to the later mark, the one painted on top, and a distance of exactly
        // 6 pixels still counts as a hit.
        if (d <= best) {
            best = d;
            found = mark.implant;
        }
    }
    return found;
}

// Finds the point of the selected curve object nearest to the last mouse position, -1 when none is
// within the grab distance. A repaint is requested only when the index changes, not on every mouse
// move.
void PanoramicWidget::UpdateSpecialPoint()
{
    const int before = specialPoint;
    specialPoint = -1;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (object && object->IsCurveObject()) {
        double best = kPanoramicWidgetGrabDistance;
        const std::vector<Math::Point>& points = object->GetParameters().curvePoints;
        for (size_t i = 0; i < points.size(); ++i) {
            QPointF at;
            if (!SceneToImage(points[i], at, nullptr))
                break;
            const double d = std::hypot(at.x() - lastMouseX, at.y() - lastMouseY);
            if (d <= best) {
                best = d;
                specialPoint = int(i);
            }
        }
    }
    if (specialPoint != before)
        update();
}

void PanoramicWidget::mouseMoveEvent(QMouseEvent* event)
{
    // The base class goes first: UpdateSpecialPoint reads lastMouseX and lastMouseY, which this
    // class does not set itself.
    PanoramicImageWidget::mouseMoveEvent(event);
    UpdateSpecialPoint();
}

void PanoramicWidget::mousePressEvent(QMouseEvent* event)
{
    PanoramicImageWidget::mousePressEvent(event);
    UpdateSpecialPoint();
    if (event->button() != Qt::LeftButton || !study)
        return;
    // A click that hits no implant emits nothing. In the panoramic layout the signal leads to
    // ImplantSelectedSlot, which moves the slices and the implant axis to the implant.
    if (Implants::Implant* implant = ImplantAt(event->pos().x(), event->pos().y()))
        emit ImplantSelected(implant);
}

void PanoramicWidget::paintEvent(QPaintEvent* event)
{
    // The base class paints before a QPainter is opened here, since Qt allows only one active
    // painter on a widget at a time.
    if (!study || !HasVolumeSlices() || !EnsureFitted()) {
        cells.clear();
        PanoramicImageWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int w = std::max(1, width()), h = std::max(1, height());
    Layers::LayerContainer& volume = study->GetLayers();
    Images::PixelBuffer picture(Images::PixelBuffer::FormatBGRA);
    // Cleared before the allocation, so that a failure leaves a black widget without cells of an
    // earlier frame.
    cells.clear();
    if (!picture.Allocate(uint32_t(w), uint32_t(h))) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const Math::Point offset = ImageOffset();
    std::vector<Layers::CrossSection> columns;
    volume.ComputePanoramicImage(picture, GetScale(), &offset, columns, true);
    // One cell per drawn column: its point on the curve at the height of the jaw plane
    // through the volume's centre, the curve's direction, the jaw plane's normal (down the
    // image) and the offset it was drawn with.
    cells.reserve(columns.size());
    for (const Layers::CrossSection& column : columns) {
        Cell cell;
        cell.points[0] = column.centre;
        cell.points[1] = column.across;
        cell.points[2] = column.up;
        cell.points[3] = column.offset;
        cell.x = column.tileX;
        cell.y = column.tileY;
        cell.width = column.tileWidth;
        cell.height = column.tileHeight;
        cells.push_back(cell);
    }
    // QImage does not copy these pixels, so picture must outlive the call. Rows are packed at 4
    // bytes per pixel, hence the stride of w * 4.
    painter.drawImage(0, 0, QImage(picture.GetPixels(), w, h, w * 4, QImage::Format_RGB32));

    // The current cross-section along the curve.
    if (volume.parameters.slicesMode == 0) {
        // Only the centres are needed, so the sections are computed without a picture. A current
        // slice outside the list simply gets no line.
        std::vector<Layers::CrossSection> sections;
        volume.ComputeCrossSections(nullptr, 1.0f, nullptr, sections, 0, true);
        const int32_t current = volume.parameters.currentSlice;
        Math::Point at;
        if (current >= 0 && size_t(current) < sections.size() &&
            volume.MapToPanoramicImage(sections[size_t(current)].centre, uint32_t(w), uint32_t(h), GetScale(),
                                       &offset, true, at)) {
            painter.setPen(QPen(QColor(255, 210, 0, 160), 1));
            painter.drawLine(QPointF(at.x, 0.0), QPointF(at.x, h));
        }
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The points of the selected nerve.
    Geometry::Geometry* scene = study->GetActiveGeometry();
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (object && object->IsCurveObject()) {
        // Points that do not map are skipped, and the line joins their neighbours directly.
        QPolygonF nerve;
        for (const Math::Point& p : object->GetParameters().curvePoints) {
            QPointF at;
            if (SceneToImage(p, at, nullptr))
                nerve << at;
        }
        painter.setPen(QPen(QColor(60, 220, 90), 1));
        painter.setBrush(QColor(60, 220, 90));
        painter.drawPolyline(nerve);
        for (int i = 0; i < nerve.size(); ++i) {
            const double r = i == specialPoint ? 4.0 : 3.0;
            painter.drawEllipse(nerve[i], r, r);
        }
    }
    // The implants near the curve, the selected one brighter.
    const Implants::Implant* selected = scene ? scene->GetSelectedImplant() : nullptr;
    for (const ImplantMark& mark : GetImplantMarks()) {
        const QColor colour = mark.implant == selected ? QColor(255, 120, 40) : QColor(70, 170, 255);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mark.neck, mark.apex);
        painter.setBrush(colour);
        painter.drawEllipse(mark.neck, 3.0, 3.0);
    }
}

} // namespace Components
} // namespace Mivo
