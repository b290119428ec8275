#include "components/dicom/panoramicsliceswidget.h"

#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/commandsset.h"
#include "history/historycommandpanoramicsliceswidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/crosssection.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// A curve point shows in a cell while it lies this close to the cell's slice (mm), and is
// taken as the point under the mouse within this many pixels.
constexpr float kCurvePointReach = 1.5f;
constexpr float kCurvePointPick = 6.0f;

Math::Vector PanoramicSlicesWidgetUnit(Math::Vector v)
{
    v.Normalize();
    return v;
}

} // namespace

PanoramicSlicesWidget::PanoramicSlicesWidget(QWidget* parent)
    : PanoramicImageWidget(1.0f, parent), lastSlicesPositionCommand(-1), implantSectionTurn(-1),
      picture(Images::PixelBuffer::FormatBGRA)
{
    setObjectName(QStringLiteral("PanoramicSlicesWidget"));
}

PanoramicSlicesWidget::~PanoramicSlicesWidget() = default;

int PanoramicSlicesWidget::SlicesMode() const
{
    return study ? study->GetLayers().parameters.slicesMode : 0;
}

bool PanoramicSlicesWidget::HasContents() const
{
    // The sections through the implant axis need only the layers; the slices along the
    // curve need the curve too.
    if (!HasVolumeLayers())
        return false;
    const int mode = SlicesMode();
    return implantSectionTurn >= 0 || mode == 1 || mode == 2 || HasVolumeSlices();
}

void PanoramicSlicesWidget::SetImplantSectionTurn(int degrees)
{
    implantSectionTurn = degrees < 0 ? -1 : degrees;
    update();
}

float PanoramicSlicesWidget::FitScale() const
{
    if (!study)
        return GetScale();
    const uint32_t w = uint32_t(std::max(1, width())), h = uint32_t(std::max(1, height()));
    const Layers::LayerContainer& volume = study->GetLayers();
    float scale;
    if (implantSectionTurn >= 0) {
        // One section filling the widget: the 1 x 1 grid's rule.
        const float size = volume.parameters.sliceSize;
        scale = std::fabs(size) < 0.0001f ? 1.0f : std::max(size / float(w), size / float(h));
    } else {
        scale = volume.GetSlicesScale(w, h);
    }
    // A widget narrower than its grid has no cell to fit: the scale stays.
    return std::isfinite(scale) && scale > 0.0f ? scale : GetScale();
}

void PanoramicSlicesWidget::RecordView(History::HistorySet* set)
{
    auto* command = new History::Components::HistoryCommandPanoramicSlicesWidget(set, 0, this);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void PanoramicSlicesWidget::Refit(History::HistorySet* set, bool record)
{
    if (!HasVolumeLayers())
        return;
    if (record)
        RecordView(set);
    view.zoom = FitScale();
    view.pan[0] = view.pan[1] = 0.0;
    update();
}

void PanoramicSlicesWidget::MoveSlicesTo(int position)
{
    // The position along the curve belongs to the volume, which clamps it; a drag of the bar
    // continues its step while the newest undo set still holds the first move.
    if (!HasVolumeSlices())
        return;
    Layers::LayerContainer& volume = study->GetLayers();
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (lastSlicesPositionCommand >= 0 && history.TopUndoSetContains(lastSlicesPositionCommand))
        volume.SetCurrentSlice(position, false);
    else if (const uint32_t id = volume.SetCurrentSlice(position, true))
        lastSlicesPositionCommand = int(id);
    update();
}

void PanoramicSlicesWidget::SetLayout(int mode, int columns, int rows, History::HistorySet* set)
{
    if (!study)
        return;
    study->GetLayers().SetSlicesLayout(mode, columns, rows);
    RecordView(set);
    view.zoom = FitScale();
    update();
}

void PanoramicSlicesWidget::OnHistoryViewRecordExchanged()
{
    AfterViewExchange();
}

void PanoramicSlicesWidget::SetSlicesLayout(int columns, int rows)
{
    if (!HasVolumeLayers())
        return;
    History::CommandsSet set;
    SetLayout(0, columns, rows, &set);
    set.NotifyChange5();
    set.NotifyChange0();
}

void PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered()
{
    SetSlicesLayout(1, 1);
}

void PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered()
{
    SetSlicesLayout(2, 1);
}

void PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered()
{
    SetSlicesLayout(3, 2);
}

void PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered()
{
    SetSlicesLayout(4, 3);
}

void PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered()
{
    emit ImplantPositioningMaxilla();
}

void PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered()
{
    emit ImplantPositioningMandible();
}

// Drawing ---------------------------------------------------------------------------------

void PanoramicSlicesWidget::AddCell(const Layers::CrossSection& section, int x, int y, int width, int height)
{
    // The first three points are what the volume's mapping of a cell offset needs (the
    // slice's centre, its across and up directions); the fourth keeps the picture offset.
    Cell cell;
    cell.points[0] = section.centre;
    cell.points[1] = section.across;
    cell.points[2] = section.up;
    cell.points[3] = section.offset;
    cell.x = x;
    cell.y = y;
    cell.width = width;
    cell.height = height;
    cells.push_back(cell);
}

QImage PanoramicSlicesWidget::RenderSlices()
{
    cells.clear();
    const int w = std::max(1, width()), h = std::max(1, height());
    if (!picture.Allocate(uint32_t(w), uint32_t(h)))
        return QImage();
    // Opaque black where no slice lands.
    uint8_t* pixels = picture.GetPixels();
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
        pixels[4 * i + 3] = 255;
    if (HasContents()) {
        Layers::LayerContainer& volume = study->GetLayers();
        const Math::Point offset = GetPanOffset();
        const float scale = GetScale();
        const int mode = SlicesMode();
        Layers::CrossSection section;
        if (implantSectionTurn >= 0) {
            if (volume.ComputeImplantSection(&picture, scale, &offset, section, implantSectionTurn))
                AddCell(section, 0, 0, w, h);
        } else if (mode == 1 || mode == 2) {
            // Implant positioning: the section through the implant axis and the one across
            // it, side by side.
            const int tileWidth = w / 2;
            Images::PixelBuffer tile(Images::PixelBuffer::FormatBGRA);
            if (tileWidth > 0 && tile.Allocate(uint32_t(tileWidth), uint32_t(h))) {
                for (int k = 0; k < 2; ++k) {
                    if (!volume.ComputeImplantSection(&tile, scale, &offset, section, 90 * k))
                        break;
                    picture.Blit(k * tileWidth, 0, tile);
                    AddCell(section, k * tileWidth, 0, tileWidth, h);
                }
            }
        } else {
            const int32_t sharpen = ApplicationSettings::ApplicationSettings::Instance().sharpenFactor;
            std::vector<Layers::CrossSection> sections;
            volume.ComputeCrossSections(&picture, scale, &offset, sections,
                                        uint8_t(std::min(255, std::max(0, int(sharpen)))), false);
            // The slices come in model sense (what the 3D views outline); the cells map mouse
            // offsets to the volume, in its own sense: half a turn about y.
            const auto toVolume = [](const Math::Point& p) { return Math::Point(-p.x, p.y, -p.z); };
            for (Layers::CrossSection each : sections) {
                each.centre = toVolume(each.centre);
                each.across = toVolume(each.across);
                each.up = toVolume(each.up);
                AddCell(each, each.tileX, each.tileY, each.tileWidth, each.tileHeight);
            }
        }
    }
    return QImage(picture.GetPixels(), w, h, w * 4, QImage::Format_RGB32);
}

std::vector<Math::Point> PanoramicSlicesWidget::SelectedCurvePoints() const
{
    std::vector<Math::Point> points;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::GeometryObject* object = scene ? scene->GetSelectedGeometryObject() : nullptr;
    if (!object || !object->IsCurveObject())
        return points;
    for (const Math::Point& p : object->GetParameters().curvePoints)
        points.emplace_back(-p.x, p.y, -p.z); // scene to volume: half a turn about y
    return points;
}

bool PanoramicSlicesWidget::CurvePointOnScreen(const Math::Point& p, QPointF& out) const
{
    const float scale = GetScale();
    const Math::Point pan = GetPanOffset();
    float nearest = kCurvePointReach;
    bool found = false;
    for (const Cell& cell : cells) {
        const Math::Vector across(cell.points[1]), up(cell.points[2]);
        const Math::Vector d(p - cell.points[0]);
        const float depth = float(std::fabs(PanoramicSlicesWidgetUnit(across.CrossProduct(up)).DotProduct(d)));
        if (depth > nearest)
            continue;
        const float x = float(cell.x + cell.width / 2) + pan.x + float(across.DotProduct(d)) / scale;
        const float y = float(cell.y + cell.height / 2) + pan.y + float(up.DotProduct(d)) / scale;
        if (x < float(cell.x) || x >= float(cell.x + cell.width) || y < float(cell.y) ||
            y >= float(cell.y + cell.height))
            continue;
        nearest = depth;
        out = QPointF(x, y);
        found = true;
    }
    return found;
}

int PanoramicSlicesWidget::FindSpecialPoint(int x, int y) const
{
    const std::vector<Math::Point> points = SelectedCurvePoints();
    int index = -1;
    double best = double(kCurvePointPick);
    for (size_t i = 0; i < points.size(); ++i) {
        QPointF s;
        if (!CurvePointOnScreen(points[i], s))
            continue;
        const double distance = std::hypot(s.x() - x, s.y() - y);
        if (distance <= best) {
            best = distance;
            index = int(i);
        }
    }
    return index;
}

void PanoramicSlicesWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage image = RenderSlices();
    if (image.isNull() || cells.empty()) {
        painter.fillRect(rect(), Qt::black);
        painter.setPen(QColor(160, 160, 160));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, EmptyText());
        return;
    }
    painter.drawImage(0, 0, image);
    painter.setPen(QColor(90, 90, 90));
    for (const Cell& c : cells)
        painter.drawRect(c.x, c.y, c.width - 1, c.height - 1);
    // The selected curve's points near a slice, the one under the mouse larger.
    const std::vector<Math::Point> points = SelectedCurvePoints();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 220, 90), 1));
    painter.setBrush(QColor(60, 220, 90));
    for (size_t i = 0; i < points.size(); ++i) {
        QPointF s;
        if (!CurvePointOnScreen(points[i], s))
            continue;
        const double r = int(i) == specialPoint ? 5.0 : 3.0;
        painter.drawEllipse(s, r, r);
    }
}

void PanoramicSlicesWidget::AddOwnMenuEntries(QMenu* menu)
{
    // A widget showing one section of its own follows no slice layout.
    if (!HasVolumeLayers() || implantSectionTurn >= 0)
        return;
    menu->addAction(tr("1 x 1 slices"), this, &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered);
    menu->addAction(tr("2 x 1 slices"), this, &PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered);
    menu->addAction(tr("3 x 2 slices"), this, &PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered);
    menu->addAction(tr("4 x 3 slices"), this, &PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered);
    menu->addSeparator();
    menu->addAction(tr("Implant positioning in the maxilla"), this,
                    &PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered);
    menu->addAction(tr("Implant positioning in the mandible"), this,
                    &PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered);
}

QString PanoramicSlicesWidget::EmptyText() const
{
    return tr("Cross-sections of the volume along the panoramic curve");
}

} // namespace Components
} // namespace Mivo
