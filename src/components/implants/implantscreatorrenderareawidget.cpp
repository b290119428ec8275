/*
 * Keeps columns of spin boxes and a painted section in step with one layer of the bound record.
 * SyncControls carries values from the record to the boxes, creating or deleting rows and placing
 * them at the scale of the drawing; valueChangedClickSlot carries edits back, and the syncing flag
 * keeps a refill of heights and diameters from being taken for an edit. paintEvent reads the
 * record, not the boxes. After a sync, n segments have n height boxes and n + 1 diameter boxes;
 * with no segments there are no boxes at all.
 */
#include "components/implants/implantscreatorrenderareawidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "components/widgets/doublespinbox.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace Components {

namespace {

// Starting at kDiameterColumn, 10, a header of 140 ends exactly where kHeightColumn begins, at
// 150.
constexpr int kHeaderWidth = 140;
constexpr int kBoxWidth = 70;

QString Header(const QString& word, const QString& unit)
{
    return word + QLatin1Char(' ') + unit;
}

// The corners of one drawn segment.
struct SegmentPoints
{
    // Widget pixels, with y growing downwards: y0 is the upper edge and y1 the lower one. The top
    // points may be shifted sideways by the angle, the bottom ones stay centred on the drawing
    // axis.
    QPoint topRight, topLeft, topCentre, bottomRight, bottomLeft, bottomCentre;
    int y0 = 0;
    int y1 = 0;
};

// Segment k lies between radii k and k + 1, so k must be below DrawableSegments. With y = 40, a
// height of 2 and a top radius of 1.5, y0 is 40, y1 is 80 and the untilted top edge runs from x =
// 550 to 610.
SegmentPoints ImplantsCreatorRenderAreaWidgetSegment(const Implants::ImplantLayer& layer, size_t k, double y)
{
    const double s = ImplantsCreatorRenderAreaWidget::kScale;
    const int x = ImplantsCreatorRenderAreaWidget::kDrawingAxis;
    SegmentPoints p;
    p.y0 = int(y);
    p.y1 = p.y0 + int(s * layer.heightVector[k]);
    // Only the first segment leans: its top edge moves sideways by the tangent of the angle times
    // its height. For 30 degrees and a height of 2 that is 23 pixels to the right; a negative
    // angle moves it left.
    const int t =
        k == 0 ? int(std::tan(layer.topSegmentAngle * M_PI / 180.0) * s * layer.heightVector[0]) : 0;
    const int rTop = int(s * layer.radiusVector[k]);
    const int rBottom = int(s * layer.radiusVector[k + 1]);
    p.topRight = QPoint(x + rTop + t, p.y0);
    p.topLeft = QPoint(x + t - rTop, p.y0);
    p.topCentre = QPoint(x + t, p.y0);
    p.bottomRight = QPoint(x + rBottom, p.y1);
    p.bottomLeft = QPoint(x - rBottom, p.y1);
    p.bottomCentre = QPoint(x, p.y1);
    return p;
}

// Segments whose vectors are complete; a record read from outside may fall short.
size_t DrawableSegments(const Implants::ImplantLayer& layer)
{
    // A negative count is taken as 0. Since n segments need n + 1 radii, 3 segments with 3 heights
    // but only 3 radii give 2. The test for an empty vector keeps the unsigned size() - 1 from
    // wrapping round to a huge number.
    const size_t n = size_t(std::max(layer.numberOfSegments, 0));
    return std::min(
        {n, layer.heightVector.size(), layer.radiusVector.empty() ? 0 : layer.radiusVector.size() - 1});
}

} // namespace

// No record is bound yet, so SyncControls returns at once and the positions given here hold until
// the first layer is shown.
ImplantsCreatorRenderAreaWidget::ImplantsCreatorRenderAreaWidget(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto header = [this](const QString& text, int x) {
        auto* label = new QLabel(text, this);
        label->setGeometry(x, 0, kHeaderWidth, kControlHeight);
        return label;
    };
    header(Header(tr("Diameter"), tr("[mm]")), kDiameterColumn);
    header(Header(tr("Height"), tr("[mm]")), kHeightColumn);
    angleHeader = header(Header(tr("Angle"), tr("[deg]")), kAngleColumn);
    header(tr("Implant draw"), kDrawingAxis);

    totalHeightLabel = new QLabel(tr("Total height"), this);
    totalHeightLabel->setGeometry(kDiameterColumn, 40, kHeaderWidth, kControlHeight);
    totalHeightEdit = new QLineEdit(QStringLiteral("0.0"), this);
    // Read-only because the text is a sum that SyncControls works out from the height boxes.
    totalHeightEdit->setReadOnly(true);
    totalHeightEdit->setGeometry(kHeightColumn, 40, kHeaderWidth, kControlHeight);

    SyncControls();
    update();
}

QSize ImplantsCreatorRenderAreaWidget::sizeHint() const
{
    return QSize(400, 200);
}

QSize ImplantsCreatorRenderAreaWidget::minimumSizeHint() const
{
    return QSize(100, 100);
}

// With null there is no current layer: existing boxes stay as they are, and the next paint draws
// only the background.
void ImplantsCreatorRenderAreaWidget::SetImplantSettings(Implants::ImplantSettings* settings)
{
    implantSettings = settings;
    Refresh();
}

void ImplantsCreatorRenderAreaWidget::SetCurrentLayer(int layer)
{
    currentLayer = layer;
    Refresh();
}

void ImplantsCreatorRenderAreaWidget::SetShowAllLayers(bool show)
{
    showAllLayers = show;
    Refresh();
}

// update() merely queues a paint, so paintEvent runs later and several refreshes in a row may end
// in a single repaint.
void ImplantsCreatorRenderAreaWidget::Refresh()
{
    SyncControls();
    update();
}

// The negative test comes before the cast, which would turn an index of -1 into 4294967295.
Implants::ImplantLayer* ImplantsCreatorRenderAreaWidget::CurrentLayer() const
{
    if (!implantSettings || currentLayer < 0)
        return nullptr;
    return implantSettings->GetLayer(uint32_t(currentLayer));
}

// Only a negative lowest offset shifts the drawing. If it is -1.5, that layer starts at pixel 40
// and a layer at 0 starts at 70. With a lowest offset of 1 nothing shifts, and that layer starts
// at 60.
double ImplantsCreatorRenderAreaWidget::LayerTop(const Implants::ImplantLayer& layer) const
{
    const double lowest = implantSettings ? implantSettings->GetLowestOffset() : 0.0;
    const double shift = lowest < 0.0 ? -lowest : 0.0;
    return (layer.offset + shift) * kScale + kTopMargin;
}

DoubleSpinBox* ImplantsCreatorRenderAreaWidget::CreateBox(double minimum, double maximum, double value)
{
    auto* box = new DoubleSpinBox(this);
    box->setDecimals(3);
    box->setRange(minimum, maximum);
    box->setSingleStep(1.0);
    // Set before the connection is made, so the starting value cannot reach the slot and be
    // written into the record.
    box->SetValue(value);
    connect(box, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &ImplantsCreatorRenderAreaWidget::valueChangedClickSlot);
    // A child created after its parent became visible stays hidden until it is shown.
    box->show();
    return box;
}

// The first row brings two diameter boxes, the angle box and a height box; each later row adds one
// height and one diameter, as neighbouring segments share a boundary. Creation order is also the
// Tab order, which therefore runs down the profile.
void ImplantsCreatorRenderAreaWidget::AddSegmentRow()
{
    auto diameterBox = [this]() {
        DoubleSpinBox* box = CreateBox(0.0, 10.0, 1.0);
        box->setMinimumWidth(kBoxWidth);
        return box;
    };
    if (diameterBoxes.empty())
        diameterBoxes.push_back(diameterBox());
    if (!angleBox) {
        angleBox = CreateBox(-45.0, 45.0, 0.0);
        angleBox->setFixedWidth(kBoxWidth);
    }
    DoubleSpinBox* height = CreateBox(0.1, 70.0, 1.0);
    height->setFixedWidth(kBoxWidth);
    heightBoxes.push_back(height);
    diameterBoxes.push_back(diameterBox());
}

void ImplantsCreatorRenderAreaWidget::SyncControls()
{
    Implants::ImplantLayer* layer = CurrentLayer();
    if (!layer)
        return;
    // Filling a box can emit valueChanged. Without the flag, the slot would write boxes that are
    // not filled yet over the record.
    syncing = true;
    const size_t segments = size_t(std::max(layer->numberOfSegments, 0));
    while (heightBoxes.size() < segments)
        AddSegmentRow();
    while (heightBoxes.size() > segments) {
        delete diameterBoxes.back();
        diameterBoxes.pop_back();
        delete heightBoxes.back();
        heightBoxes.pop_back();
        // A single diameter box left means that the last segment is gone, so that box and the
        // angle box go too. Shrinking from 3 segments to 1 leaves two diameter boxes and never
        // gets here.
        if (diameterBoxes.size() == 1) {
            delete diameterBoxes.back();
            diameterBoxes.pop_back();
            delete angleBox;
            angleBox = nullptr;
        }
    }

    const double top = LayerTop(*layer);
    double y = top;
    for (size_t i = 0; i < heightBoxes.size(); ++i) {
        DoubleSpinBox* box = heightBoxes[i];
        // A record read from outside may carry fewer values than segments: such a box keeps
        // what it shows.
        if (i < layer->heightVector.size())
            box->SetValue(layer->heightVector[i]);
        const double value = box->value();
        // Centres the box on its segment: a height of 3 is 60 pixels, which puts the 20 pixel box
        // 20 below the segment's top. For a segment lower than the box the result would be
        // negative, so the box then starts at the top edge.
        const int boxY = int(y + std::max(0.0, value * kScale / 2.0 - kControlHeight / 2.0));
        box->setGeometry(kHeightColumn, boxY, kBoxWidth, kControlHeight);
        if (i == 0 && angleBox)
            angleBox->setGeometry(kAngleColumn, boxY, kBoxWidth, kControlHeight);
        y += value * kScale;
    }
    y = top;
    for (size_t i = 0; i < diameterBoxes.size(); ++i) {
        DoubleSpinBox* box = diameterBoxes[i];
        if (i < layer->radiusVector.size())
            box->SetValue(2.0 * layer->radiusVector[i]);
        // Each diameter box is centred on a boundary, not on a segment. Heights of 1 and 2 from a
        // top of 40 give boundaries at 40, 60 and 100. The last box has no height to add, so y
        // ends on the bottom edge and the total goes 40 pixels below it.
        box->setGeometry(kDiameterColumn, int(y - kControlHeight / 2.0),
                         std::max(kBoxWidth, box->sizeHint().width()), kControlHeight);
        if (i < heightBoxes.size())
            y += heightBoxes[i]->value() * kScale;
    }
    const int totalY = int(y + 40.0);
    totalHeightEdit->setGeometry(kHeightColumn, totalY, 60, kControlHeight);
    totalHeightLabel->setGeometry(kDiameterColumn, totalY, kHeaderWidth, kControlHeight);
    float total = 0.0f;
    for (DoubleSpinBox* box : heightBoxes)
        total += float(box->value());
    // Six significant digits hide the float rounding, so 0.1 and 0.2 add up to a plain 0.3.
    totalHeightEdit->setText(QString::number(total, 'g', 6));

    syncing = false;
    if (angleBox) {
        angleBox->SetValue(layer->topSegmentAngle);
        // AddSegmentRow creates and shows the angle box for whichever layer is current, so it has
        // to be hidden again here for layers other than the abutment.
        angleBox->setVisible(currentLayer == 1);
    }
    angleHeader->setVisible(currentLayer == 1);
}

// The signal does not tell which box changed, so all of them are written back. Diameters are
// halved on the way, 4 becoming a radius of 2, and the sync that follows moves the boxes to fit
// the new heights.
void ImplantsCreatorRenderAreaWidget::valueChangedClickSlot(double, bool)
{
    Implants::ImplantLayer* layer = CurrentLayer();
    if (syncing || !layer)
        return;
    for (size_t i = 0; i < heightBoxes.size(); ++i)
        layer->SetHeight(int32_t(i), heightBoxes[i]->value());
    for (size_t i = 0; i < diameterBoxes.size(); ++i)
        layer->SetRadius(int32_t(i), diameterBoxes[i]->value() / 2.0);
    // The hidden angle box of the other layers must not overwrite their stored angle.
    if (currentLayer == 1 && angleBox)
        layer->topSegmentAngle = angleBox->value();
    SyncControls();
    update();
}

void ImplantsCreatorRenderAreaWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const Implants::ImplantLayer* current = CurrentLayer();
    if (!current)
        return;
    QPainter painter(this);
    auto pen = [](const QColor& colour, int width, Qt::PenStyle style) {
        QPen p(colour, width, style);
        // Outlines are drawn as separate lines, and round caps close the corners where these meet.
        p.setCapStyle(Qt::RoundCap);
        return p;
    };
    const QPen axisPen = pen(Qt::red, 2, Qt::DashDotLine);
    const QPen outlinePen = pen(Qt::red, 4, Qt::SolidLine);
    const QPen otherPen = pen(Qt::black, 1, Qt::SolidLine);
    const QPen innerPen = pen(Qt::red, 1, Qt::DashLine);
    const QPen dimensionPen = pen(Qt::gray, 1, Qt::DashDotDotLine);

    // The other layers are painted first, so the current one lies on top of them. They get a bare
    // silhouette: the top edge of the first segment, the bottom edge of the last and the sides,
    // without inner boundaries.
    if (showAllLayers) {
        painter.setPen(otherPen);
        for (int index = 0; index < 3; ++index) {
            const Implants::ImplantLayer* layer =
                index == currentLayer ? nullptr : implantSettings->GetLayer(uint32_t(index));
            if (!layer)
                continue;
            const size_t n = DrawableSegments(*layer);
            double y = LayerTop(*layer);
            for (size_t k = 0; k < n; ++k) {
                const SegmentPoints p = ImplantsCreatorRenderAreaWidgetSegment(*layer, k, y);
                if (k == 0) {
                    painter.drawLine(p.topCentre, p.topRight);
                    painter.drawLine(p.topCentre, p.topLeft);
                }
                painter.drawLine(p.topRight, p.bottomRight);
                painter.drawLine(p.topLeft, p.bottomLeft);
                if (k + 1 == n) {
                    painter.drawLine(p.bottomRight, p.bottomCentre);
                    painter.drawLine(p.bottomCentre, p.bottomLeft);
                }
                y += kScale * layer->heightVector[k];
            }
        }
    }

    const size_t n = DrawableSegments(*current);
    double y = LayerTop(*current);
    for (size_t k = 0; k < n; ++k) {
        const SegmentPoints p = ImplantsCreatorRenderAreaWidgetSegment(*current, k, y);
        // The top edge of the profile is part of the outline; the boundaries below it are thin and
        // dashed.
        painter.setPen(k == 0 ? outlinePen : innerPen);
        painter.drawLine(p.topCentre, p.topRight);
        painter.drawLine(p.topCentre, p.topLeft);
        painter.setPen(outlinePen);
        painter.drawLine(p.topRight, p.bottomRight);
        painter.drawLine(p.topLeft, p.bottomLeft);
        if (k + 1 == n) {
            painter.drawLine(p.bottomRight, p.bottomCentre);
            painter.drawLine(p.bottomCentre, p.bottomLeft);
        }
        // The axis is drawn piece by piece because in the first segment it leans with the top
        // edge.
        painter.setPen(axisPen);
        painter.drawLine(p.topCentre, p.bottomCentre);
        painter.setPen(dimensionPen);
        // Guide lines lead from just right of the diameter boxes to 30 pixels short of the
        // outline. The vertical one, at x = 230, marks the segment's height between the height
        // boxes and the angle column.
        painter.drawLine(kDiameterColumn + 80, p.y0, p.topLeft.x() - 30, p.y0);
        painter.drawLine(kDiameterColumn + 80, p.y1, p.bottomLeft.x() - 30, p.y1);
        painter.drawLine(kHeightColumn + 80, p.y0 + 5, kHeightColumn + 80, p.y1 - 5);
        // y stays fractional between segments, so truncation does not add up: ten heights of 1.03
        // advance it by 206 pixels, where whole-pixel steps would give 200.
        y += kScale * current->heightVector[k];
    }
}

} // namespace Components
} // namespace Mivo
