/*
 * Builds the panel for choosing the visible value window of a volume or an image, making a 3D
 * object from the volume, and managing masks. The window is held by the study's layer container;
 * range widget, spin boxes, preset list and sliders are views of it that must be kept in step. An
 * edit in the range widget, a spin box or the preset list leaves as a signal, while the sliders
 * write to the container directly; SetRangeValues and UpdateRangeControls bring values back in.
 * Two flags, rangeUpdating and maskUpdating, stop controls filled by code from being taken for
 * user input. SetStudy picks the study and the image or volume mode, and without a study the slots
 * that act on it do nothing.
 */
#include "components/tabwidgets/filtertabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/volumethresholddialog.h"
#include "components/dicom/rangeselectwidget.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "layers/layermask.h"
#include "studies/study.h"
#include "utils/colorrgba.h"
#include "utils/progress.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// The spin boxes show the 16-bit values shifted into the signed range.
constexpr int kShift = 32768;

// Pins to 0..65535. The argument is long long so that callers can pass sums that lie below 0 or
// above the 16-bit range without wrapping first.
uint16_t Clamp16(long long value)
{
    return static_cast<uint16_t>(std::min<long long>(std::max<long long>(value, 0), 65535));
}

// Draws the value list the main window gives as a curve over the panel's width.
class GraphWidget : public QWidget
{
public:
    explicit GraphWidget(QWidget* parent) : QWidget(parent) { setMinimumHeight(40); }
    void SetValues(const QVector<double>& list)
    {
        values = list;
        update();
    }
    const QVector<double>& GetValues() const { return values; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().base());
        // One value would make the division by size() - 1 below a division by zero, so fewer than
        // two leave just the background.
        if (values.size() < 2)
            return;
        // Starting from 0 means negative values never set the scale; a list with nothing above 0
        // draws no curve, which also avoids dividing by zero.
        double top = 0.0;
        for (double v : values)
            top = std::max(top, v);
        if (top <= 0.0)
            return;
        QPainterPath path;
        const double w = width() - 1;
        const double h = height() - 1;
        for (int i = 0; i < values.size(); ++i) {
            // Values are spread evenly over the width and scaled so that the largest touches the
            // top edge. In a 101 by 41 widget, the list 0, 5, 10 gives the points (0, 40), (50,
            // 20) and (100, 0). Negative values are drawn on the bottom edge.
            const QPointF p(w * i / (values.size() - 1), h - h * std::max(values[i], 0.0) / top);
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawPath(path);
    }

private:
    QVector<double> values;
};

} // namespace

// When set, it gets the messages and questions of Ask in place of message boxes, and its result is
// taken as the answer. It is static, so one sink serves all panels.
std::function<bool(int, const QString&, const QString&)> FilterTabWidget::messageSink;

// Creates the controls first, then connects them, and fills them last, so initial values set on
// the way reach no slot.
FilterTabWidget::FilterTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("FilterTabWidget"));
    // The controls scroll, so that the panel never widens or lengthens the side dock.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    rangeWidget = new RangeSelectWidget(this);
    layout->addWidget(rangeWidget);
    graphWidget = new GraphWidget(this);
    layout->addWidget(graphWidget);

    auto* spins = new QGridLayout();
    startSpinBox = new SpinBox(this);
    endSpinBox = new SpinBox(this);
    // Raw value 0 shows as -32768 and 65535 as 32767. These full limits hold just until the first
    // fill, which ties each box to the other's value.
    startSpinBox->setRange(-kShift, kShift - 1);
    endSpinBox->setRange(-kShift, kShift - 1);
    spins->addWidget(new QLabel(tr("Start:"), this), 0, 0);
    spins->addWidget(startSpinBox, 0, 1);
    spins->addWidget(new QLabel(tr("End:"), this), 1, 0);
    spins->addWidget(endSpinBox, 1, 1);
    predefinedComboBox = new QComboBox(this);
    spins->addWidget(new QLabel(tr("Predefined:"), this), 2, 0);
    spins->addWidget(predefinedComboBox, 2, 1);
    layout->addLayout(spins);

    // Entry 0 is the whole value range of the volume, refreshed by the window; the others
    // are the usual CBCT windows.
    predefinedValues = {{0, 4095}, {1500, 4095}, {2200, 4095}, {700, 1800}, {0, 600}};
    // The texts are matched to predefinedValues by position, so an entry added or moved in one
    // list needs the same change in the other.
    predefinedComboBox->addItems(
        {tr("Full range"), tr("Bone"), tr("Teeth"), tr("Soft tissue"), tr("Airways")});

    adjustmentsButton = new QToolButton(this);
    adjustmentsButton->setText(tr("Adjustments"));
    adjustmentsButton->setCheckable(true);
    adjustmentsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    adjustmentsButton->setArrowType(Qt::DownArrow);
    layout->addWidget(adjustmentsButton);
    adjustmentsFrame = new QWidget(this);
    auto* adjustments = new QGridLayout(adjustmentsFrame);
    adjustments->setContentsMargins(0, 0, 0, 0);
    brightnessSlider = new Slider(Qt::Horizontal, adjustmentsFrame);
    contrastSlider = new Slider(Qt::Horizontal, adjustmentsFrame);
    brightnessSlider->setRange(0, 100);
    contrastSlider->setRange(0, 100);
    adjustments->addWidget(new QLabel(tr("Brightness"), adjustmentsFrame), 0, 0);
    adjustments->addWidget(brightnessSlider, 0, 1);
    adjustments->addWidget(new QLabel(tr("Contrast"), adjustmentsFrame), 1, 0);
    adjustments->addWidget(contrastSlider, 1, 1);
    layout->addWidget(adjustmentsFrame);
    const bool collapsed = ApplicationSettings::ApplicationSettings::Instance().filterAdjustmentsColapse;
    adjustmentsButton->setChecked(!collapsed);
    adjustmentsFrame->setVisible(!collapsed);
    adjustmentsButton->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);

    create3DObjectGroup = new QGroupBox(tr("Create 3D object"), this);
    auto* quality = new QGridLayout(create3DObjectGroup);
    const QString qualityTexts[5] = {tr("Lowest"), tr("Low"), tr("Medium"), tr("High"), tr("Highest")};
    for (int i = 0; i < 5; ++i) {
        qualityButtons[i] = new QRadioButton(qualityTexts[i], create3DObjectGroup);
        // Three buttons to a row: index 4 goes to row 1, column 1. Row 2 is left for the create
        // button, which spans the three columns.
        quality->addWidget(qualityButtons[i], i / 3, i % 3);
    }
    qualityButtons[2]->setChecked(true);
    create3DObjectButton = new QToolButton(create3DObjectGroup);
    create3DObjectButton->setText(tr("Create 3D object"));
    quality->addWidget(create3DObjectButton, 2, 0, 1, 3);
    layout->addWidget(create3DObjectGroup);

    auto* masksBox = new QGroupBox(tr("Masks"), this);
    auto* masks = new QVBoxLayout(masksBox);
    auto* maskButtons = new QGridLayout();
    createMaskAction = new QAction(tr("Create mask"), this);
    createEmptyMaskAction = new QAction(tr("Create empty mask"), this);
    addMaskPointAction = new QAction(tr("Add mask points"), this);
    removeMaskPointAction = new QAction(tr("Remove mask points"), this);
    addMaskPointAction->setCheckable(true);
    removeMaskPointAction->setCheckable(true);
    int cell = 0;
    for (QAction* action :
         {createMaskAction, createEmptyMaskAction, addMaskPointAction, removeMaskPointAction}) {
        auto* button = new QToolButton(masksBox);
        button->setDefaultAction(action);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        maskButtons->addWidget(button, cell / 2, cell % 2);
        ++cell;
    }
    masks->addLayout(maskButtons);
    maskList = new QListWidget(masksBox);
    maskList->setMinimumHeight(80);
    maskList->setContextMenuPolicy(Qt::CustomContextMenu);
    masks->addWidget(maskList);
    auto* brush = new QHBoxLayout();
    brush->addWidget(new QLabel(tr("Brush size:"), masksBox));
    brushSizeComboBox = new QComboBox(masksBox);
    for (int i = 0; i < 9; ++i)
        brushSizeComboBox->addItem(QString::number(static_cast<double>(BrushSizeOf(i))));
    brush->addWidget(brushSizeComboBox);
    masks->addLayout(brush);
    layout->addWidget(masksBox, 1);

    changeMaskNameAction = new QAction(tr("Change name"), this);
    changeMaskColorAction = new QAction(tr("Change color"), this);
    removeMaskAction = new QAction(tr("Remove mask"), this);

    connect(rangeWidget, &RangeSelectWidget::RangeChangedSignal, this, &FilterTabWidget::RangeChangedSlot);
    connect(startSpinBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            [this](int value, bool) { RangeStartValueChangedSlot(value); });
    connect(endSpinBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            [this](int value, bool) { RangeEndValueChangedSlot(value); });
    // activated comes only from a user's choice, unlike currentIndexChanged, so the
    // setCurrentIndex call in SelectPredefined does not come back as a chosen preset.
    connect(predefinedComboBox, qOverload<int>(&QComboBox::activated), this,
            &FilterTabWidget::PredefinedValuesIndexChangedSlot);
    connect(create3DObjectButton, &QToolButton::clicked, this, &FilterTabWidget::Create3DObjectClickSlot);
    connect(createMaskAction, &QAction::triggered, this, &FilterTabWidget::CreateMaskActionTriggered);
    connect(createEmptyMaskAction, &QAction::triggered, this,
            &FilterTabWidget::CreatEmptyMaskActionTriggered);
    connect(addMaskPointAction, &QAction::triggered, this, &FilterTabWidget::AddMaskPointActionTriggered);
    connect(removeMaskPointAction, &QAction::triggered, this,
            &FilterTabWidget::RemoveMaskPointActionTriggered);
    // This signal also comes when code clears the list or sets its row, so the slot depends on
    // maskUpdating to tell a user's click from a refill.
    connect(maskList, &QListWidget::currentRowChanged, this, &FilterTabWidget::currentRowChanged);
    connect(brushSizeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FilterTabWidget::BrushSizeComboBoxChangedSlot);
    connect(maskList, &QListWidget::customContextMenuRequested, this,
            &FilterTabWidget::listCustomContextMenuRequestedSlot);
    connect(changeMaskNameAction, &QAction::triggered, this, &FilterTabWidget::ChangeMaskNameActionTriggered);
    connect(changeMaskColorAction, &QAction::triggered, this,
            &FilterTabWidget::ChangeMaskColorActionTriggered);
    connect(removeMaskAction, &QAction::triggered, this, &FilterTabWidget::RemoveMaskActionTriggered);
    connect(brightnessSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &FilterTabWidget::BrightnessSliderValueChangedSlot);
    connect(contrastSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &FilterTabWidget::ContrastSliderValueChangedSlot);
    connect(adjustmentsButton, &QToolButton::clicked, this, &FilterTabWidget::AdjustmentsColapseChanged);

    // Must stay last: it runs FillMaskControls, which uses the list, the actions and the brush box
    // made above.
    SetStudy(nullptr, true);
}

// The index is the row in the brush box, whose texts are made from this same table. An index out
// of range gives the smallest size, 0.25.
float FilterTabWidget::BrushSizeOf(int index)
{
    static const float sizes[9] = {0.25f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f};
    return index >= 0 && index < 9 ? sizes[index] : 0.25f;
}

// Moves the window without changing its width, unless the upper clamp cuts it. The slider spans
// the stretch from o = 2 * min - max up to max: 0 puts the start at max, 50 at min, 100 at o. With
// min 0, max 4000 and a window of 0..1000, v = 25 gives -4000 + 8000 * 75 / 100 = 2000, so the
// result is 2000..3000.
std::pair<uint16_t, uint16_t> FilterTabWidget::BrightnessWindow(int v, uint16_t start, uint16_t end,
                                                                uint16_t min, uint16_t max)
{
    const long long o = 2LL * min - max;
    // Clamped, not wrapped: a start below 0 would otherwise come out near the top.
    const uint16_t newStart = Clamp16(o + (2LL * (max - min) * (100 - v)) / 100);
    const uint16_t newEnd = Clamp16(static_cast<long long>(newStart) + (static_cast<long long>(end) - start));
    return {newStart, newEnd};
}

// Keeps the start and makes the width the remaining share of the value range, so the old end plays
// no part. With min 0, max 4000 and start 1000, v = 25 gives an end of 1000 + 3000 = 4000; v = 100
// closes the window to a single value.
std::pair<uint16_t, uint16_t> FilterTabWidget::ContrastWindow(int v, uint16_t start, uint16_t, uint16_t min,
                                                              uint16_t max)
{
    const uint16_t newEnd =
        Clamp16(static_cast<long long>(start) + (static_cast<long long>(max - min) * (100 - v)) / 100);
    return {start, newEnd};
}

// Null when no study is set. CurrentWindow and SetWindow use the result unchecked, so their
// callers must have tested study first.
Layers::LayerContainer* FilterTabWidget::Container() const
{
    return study ? &study->GetLayers() : nullptr;
}

void FilterTabWidget::CurrentWindow(uint16_t* start, uint16_t* end) const
{
    Layers::LayerContainer* layers = Container();
    *start = imageMode ? layers->GetImageWindowLow() : layers->GetVolumeWindowLow();
    *end = imageMode ? layers->GetImageWindowHigh() : layers->GetVolumeWindowHigh();
}

void FilterTabWidget::SetWindow(uint16_t start, uint16_t end)
{
    Layers::LayerContainer* layers = Container();
    if (imageMode)
        layers->SetImageRange(start, end);
    else
        layers->SetVolumeRange(start, end);
}

// Takes the shifted values the spin boxes show and sends raw ones: a shown -31268 goes out as
// 1500. The mode decides which of the two signals carries them.
void FilterTabWidget::EmitRange(int start, int end)
{
    const ushort s = static_cast<ushort>(start + kShift);
    const ushort e = static_cast<ushort>(end + kShift);
    if (imageMode)
        emit ImageRangeChangedSignal(s, e);
    else
        emit VolumeRangeChangedSignal(s, e);
}

// Takes raw values, not shifted ones. The first exact match wins, and a window that matches no
// entry shows entry 0.
void FilterTabWidget::SelectPredefined(int start, int end)
{
    int index = 0;
    for (size_t i = 0; i < predefinedValues.size(); ++i)
        if (predefinedValues[i].first == start && predefinedValues[i].second == end) {
            index = static_cast<int>(i);
            break;
        }
    predefinedComboBox->setCurrentIndex(index);
}

// A null study is allowed and leaves the mask controls disabled. The range controls are not filled
// here; they wait for SetRangeValues or UpdateRangeControls. Making a 3D object is offered in
// volume mode only.
void FilterTabWidget::SetStudy(Studies::Study* value, bool image)
{
    maskUpdating = true;
    study = value;
    imageMode = image;
    maskUpdating = false;
    create3DObjectGroup->setEnabled(!imageMode);
    FillMaskControls();
}

void FilterTabWidget::FillMaskControls()
{
    // Restored at the end instead of being cleared, so a call made while an outer fill is running
    // does not drop that fill's guard. Without the guard, clearing the list or setting its row
    // would come back as a SelectMask call.
    const bool held = maskUpdating;
    maskUpdating = true;
    Layers::LayerContainer* layers = Container();
    // The list is rebuilt only when the masks changed: a refresh that comes while the list
    // reports its own change leaves its items alone.
    bool same = maskList->count() == 1 + (layers ? static_cast<int>(layers->masks.size()) : 0);
    // List row i stands for mask i - 1, because row 0 is the "No mask" entry. Without layers, same
    // can hold only for a list of one row, so the loop body never touches the null pointer.
    for (int i = 1; same && i < maskList->count(); ++i) {
        const Layers::LayerMask* mask = layers->masks[static_cast<size_t>(i - 1)];
        same = mask && maskList->item(i)->text() == QString::fromStdWString(mask->GetName());
    }
    if (!same) {
        maskList->clear();
        maskList->addItem(tr("No mask"));
    }
    if (layers) {
        for (Layers::LayerMask* mask : layers->masks) {
            if (same)
                break;
            auto* item =
                new QListWidgetItem(QString::fromStdWString(mask ? mask->GetName() : std::wstring()));
            if (mask) {
                const Geometry::ColorRGBA& c = mask->GetColor();
                QPixmap swatch(12, 12);
                // QColor::fromRgbF expects components within 0..1, so the mask's colour is clamped
                // before it is converted.
                swatch.fill(QColor::fromRgbF(std::min(std::max(static_cast<double>(c.red), 0.0), 1.0),
                                             std::min(std::max(static_cast<double>(c.green), 0.0), 1.0),
                                             std::min(std::max(static_cast<double>(c.blue), 0.0), 1.0)));
                item->setIcon(QIcon(swatch));
            }
            maskList->addItem(item);
        }
        // A selectedMask of -1 becomes row 0, "No mask", and an index past the list falls back
        // there too.
        const int row = layers->parameters.selectedMask + 1;
        maskList->setCurrentRow(row >= 0 && row < maskList->count() ? row : 0);
        // Edit mode 1 is adding and 2 is removing; in another mode both buttons are up. setChecked
        // does not emit triggered, so setting them here does not switch the mode again.
        addMaskPointAction->setChecked(layers->GetMaskEditMode() == 1);
        removeMaskPointAction->setChecked(layers->GetMaskEditMode() == 2);
        // The float comparison is exact, which works for sizes that SetBrushSize got from this
        // table. Another size shows as the first entry.
        int brush = 0;
        for (int i = 0; i < 9; ++i)
            if (BrushSizeOf(i) == layers->parameters.brushSize)
                brush = i;
        brushSizeComboBox->setCurrentIndex(brush);
    } else {
        addMaskPointAction->setChecked(false);
        removeMaskPointAction->setChecked(false);
    }
    // Masks need a study with at least one layer, while the list and the brush box need only the
    // study.
    for (QAction* action :
         {createMaskAction, createEmptyMaskAction, addMaskPointAction, removeMaskPointAction})
        action->setEnabled(layers && !layers->GetLayers().empty());
    maskList->setEnabled(layers != nullptr);
    brushSizeComboBox->setEnabled(layers != nullptr);
    maskUpdating = held;
}

void FilterTabWidget::SetRangeValues(const std::vector<uint32_t>& histogram, uint16_t start, uint16_t end,
                                     uint16_t minimum, uint16_t maximum)
{
    const bool held = rangeUpdating;
    rangeUpdating = true;
    // Entry 0 and the histogram must be in place before UpdateRangeControls runs: it looks the
    // window up among the presets and enables the boxes only when the range widget has data.
    predefinedValues[0] = {minimum, maximum};
    rangeWidget->SetData(histogram, start, end, minimum, maximum);
    rangeUpdating = held;
    UpdateRangeControls(start, end, minimum, maximum);
}

void FilterTabWidget::UpdateRangeControls(uint16_t start, uint16_t end, uint16_t min, uint16_t max)
{
    // Filling may come from a refresh inside one of the panel's own slots: the guard is
    // handed back as it was.
    const bool held = rangeUpdating;
    rangeUpdating = true;
    rangeWidget->SetRange(start, end);
    // Each box is limited by the other's value, so the start cannot be set above the end; equal
    // values are allowed.
    startSpinBox->setRange(-kShift, end - kShift);
    startSpinBox->SetValue(start - kShift);
    endSpinBox->setRange(start - kShift, kShift - 1);
    endSpinBox->SetValue(end - kShift);
    const bool hasHistogram = !rangeWidget->GetData().empty();
    startSpinBox->setEnabled(hasHistogram);
    endSpinBox->setEnabled(hasHistogram);
    predefinedComboBox->setEnabled(hasHistogram);
    SelectPredefined(start, end);
    // The inverse of ContrastWindow: a window of 1000..2000 in a range of 0..4000 gives -25 + 100
    // = 75. A window wider than the range comes out negative, and the slider holds it at 0. An
    // empty range is caught first because it would divide by zero.
    contrastSlider->setValue(min == max ? 0 : (int(start) - int(end)) * 100 / (int(max) - int(min)) + 100);
    // The inverse of BrightnessWindow, with the same o; max equals o only when min equals max. For
    // a range of 0..4000 and start 1000, above is 5000 and the slider gets 100 - 62 = 38. The
    // division drops the fraction, and 38 would turn back into a start of 960, so the guard must
    // keep the slider's own slot from rewriting the window here.
    const int o = 2 * int(min) - int(max);
    if (int(max) == o) {
        brightnessSlider->setValue(0);
    } else {
        const unsigned above = static_cast<unsigned>(std::max(int(start) - o, 0));
        brightnessSlider->setValue(100 -
                                   static_cast<int>(above * 100u / static_cast<unsigned>(int(max) - o)));
    }
    rangeUpdating = held;
}

// The cast relies on the constructor having stored a GraphWidget in graphWidget.
void FilterTabWidget::SetGraphValues(const QVector<double>& values)
{
    static_cast<GraphWidget*>(graphWidget)->SetValues(values);
}

// Takes raw values from the range widget. The limits are moved before the values, since a spin box
// clips a value outside its limits, and the values sent on are read back from the boxes.
void FilterTabWidget::RangeChangedSlot(ushort a, ushort b)
{
    if (!study || rangeUpdating)
        return;
    rangeUpdating = true;
    startSpinBox->setMaximum(b - kShift);
    startSpinBox->SetValue(a - kShift);
    endSpinBox->setMinimum(a - kShift);
    endSpinBox->SetValue(b - kShift);
    SelectPredefined(startSpinBox->value() + kShift, endSpinBox->value() + kShift);
    // Sent while the guard is still up, so a receiver that refreshes the panel at once through
    // UpdateRangeControls does not start a second round of signals.
    EmitRange(startSpinBox->value(), endSpinBox->value());
    rangeUpdating = false;
}

// Reads both boxes instead of using its argument, which lets the end box share it through
// RangeEndValueChangedSlot.
void FilterTabWidget::RangeStartValueChangedSlot(int)
{
    if (!study || rangeUpdating)
        return;
    rangeUpdating = true;
    const int start = startSpinBox->value();
    const int end = endSpinBox->value();
    rangeWidget->SetRange(static_cast<uint16_t>(start + kShift), static_cast<uint16_t>(end + kShift));
    SelectPredefined(start + kShift, end + kShift);
    EmitRange(start, end);
    rangeUpdating = false;
}

void FilterTabWidget::RangeEndValueChangedSlot(int value)
{
    RangeStartValueChangedSlot(value);
}

void FilterTabWidget::PredefinedValuesIndexChangedSlot(int index)
{
    if (!study || rangeUpdating)
        return;
    // Entry 0 and indexes outside the table leave the window as it is.
    if (index <= 0 || static_cast<size_t>(index) >= predefinedValues.size())
        return;
    rangeUpdating = true;
    const uint16_t s = predefinedValues[static_cast<size_t>(index)].first;
    const uint16_t e = predefinedValues[static_cast<size_t>(index)].second;
    rangeWidget->SetRange(s, e);
    // Both ranges opened first, so that neither value is clipped by the other's old end.
    startSpinBox->setRange(-kShift, kShift - 1);
    // Going from Teeth, 2200..4095, to Airways, 0..600, an end box still held to a minimum of 2200
    // would take 2200 in place of 600.
    endSpinBox->setRange(-kShift, kShift - 1);
    startSpinBox->SetValue(s - kShift);
    endSpinBox->SetValue(e - kShift);
    // The limits are tied to each other again once both values are in.
    startSpinBox->setMaximum(e - kShift);
    endSpinBox->setMinimum(s - kShift);
    EmitRange(startSpinBox->value(), endSpinBox->value());
    rangeUpdating = false;
}

// The level is the button's position, 0 for lowest to 4 for highest; with no button checked it is
// 0.
int FilterTabWidget::QualityLevel() const
{
    for (int i = 0; i < 5; ++i)
        if (qualityButtons[i]->isChecked())
            return i;
    return 0;
}

// Kind 0 informs, 1 reports an error, and any other kind asks yes or no. Only the question has a
// meaningful result; the first two return true once the box is closed.
bool FilterTabWidget::Ask(int kind, const QString& title, const QString& text)
{
    if (messageSink)
        return messageSink(kind, title, text);
    if (kind == 0) {
        QMessageBox::information(this, title, text);
        return true;
    }
    if (kind == 1) {
        QMessageBox::critical(this, title, text);
        return true;
    }
    return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Asks for a threshold, tries to build the object, and on failure offers one more try after
// clearing the undo history. Giving up in the threshold dialog ends it before anything is changed.
void FilterTabWidget::Create3DObjectClickSlot()
{
    if (!study || !study->GetActiveGeometry())
        return;
    const int level = QualityLevel();
    const std::wstring name = tr("Volume range ").toStdWString();
    // The surface's threshold is asked as the Tools menu asks it, from the volume's
    // histogram: the window's lower end is a display setting, which mostly lies in the
    // background and would make the volume's own box.
    Layers::LayerContainer& volume = study->GetLayers();
    int threshold = 0;
    if (!AskVolumeMeshThreshold(this, volume, threshold))
        return;
    // Stays in force for the second try as well, because reset is destroyed only when the slot
    // returns.
    volume.SetMeshThreshold(double(threshold));
    // Every way out of the slot puts the window's lower end back as the default.
    struct ThresholdReset
    {
        Layers::LayerContainer& volume;
        ~ThresholdReset() { volume.SetMeshThreshold(-1.0); }
    } reset{volume};
    // Null when the top-level window is not a Utils::Progress, and it is then passed on as null.
    Utils::Progress* progress = dynamic_cast<Utils::Progress*>(window());
    if (study->CreateObjectFromVolume(name, level, progress))
        return;
    // The volume could not make a mesh at all: no memory would help, so the history stays.
    const QString reason = study->GetLayers().GetJobError();
    if (!reason.isEmpty()) {
        Ask(0, tr("Creating 3D object"), reason);
        return;
    }
    const QString failed = tr("Not enough memory. Try to use lower quality settings.");
    History::HistoryManager& history = History::HistoryManager::Instance();
    // With no history to give up, a retry would have nothing more to work with, so the failure is
    // just reported.
    if (!history.CanUndo() && !history.CanRedo()) {
        Ask(1, tr("Creating 3D object error"), failed);
        return;
    }
    if (!Ask(2, tr("Creating 3D object error"),
             tr("Not enough memory. Do you want to clear undo history and try again ?")))
        return;
    // The undo steps are gone from here on, even if the second try fails too; hence the question
    // before it.
    history.Clear();
    study->NotifyActionsChanged();
    if (!study->CreateObjectFromVolume(name, level, progress))
        Ask(1, tr("Creating 3D object error"), failed);
}

void FilterTabWidget::visibilityChangedSlot(bool value)
{
    if (!study)
        return;
    visible = value;
}

void FilterTabWidget::CreateMaskActionTriggered()
{
    if (!study)
        return;
    Container()->CreateNewMaskFromFilter();
    FillMaskControls();
}

void FilterTabWidget::CreatEmptyMaskActionTriggered()
{
    if (!study)
        return;
    Container()->CreateNewemptyMask();
    FillMaskControls();
}

void FilterTabWidget::AddMaskPointActionTriggered()
{
    if (!study)
        return;
    Layers::LayerContainer* layers = Container();
    // A click on the active mode turns it off, and a click from any other mode, removing included,
    // switches to adding. Qt toggles only the clicked button, so the refill that follows is what
    // releases the other one.
    layers->SetMaskEditMode(layers->GetMaskEditMode() == 1 ? 0 : 1);
    FillMaskControls();
}

void FilterTabWidget::RemoveMaskPointActionTriggered()
{
    if (!study)
        return;
    Layers::LayerContainer* layers = Container();
    layers->SetMaskEditMode(layers->GetMaskEditMode() == 2 ? 0 : 2);
    FillMaskControls();
}

void FilterTabWidget::currentRowChanged(int row)
{
    if (!study || maskUpdating)
        return;
    // Row 0, "No mask", selects -1, the same offset FillMaskControls uses the other way round.
    Container()->SelectMask(row - 1);
}

void FilterTabWidget::BrushSizeComboBoxChangedSlot(int index)
{
    if (!study || maskUpdating)
        return;
    Container()->SetBrushSize(BrushSizeOf(index));
}

void FilterTabWidget::listCustomContextMenuRequestedSlot(QPoint pos)
{
    if (!study || Container()->masks.empty())
        return;
    QMenu menu(this);
    menu.addAction(changeMaskNameAction);
    menu.addAction(changeMaskColorAction);
    menu.addSeparator();
    menu.addAction(removeMaskAction);
    // exec blocks until the menu closes, so the local menu lives long enough. The actions belong
    // to the panel and outlive it.
    menu.exec(maskList->mapToGlobal(pos));
}

void FilterTabWidget::ChangeMaskNameActionTriggered()
{
    if (!study)
        return;
    Layers::LayerMask* mask = Container()->GetSelectedMask();
    if (!mask)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Change mask name"), tr("New name:"), QLineEdit::Normal,
                              QString::fromStdWString(mask->GetName()), &ok);
    // ok tells a cancelled dialog from an accepted empty text; an empty name that was confirmed is
    // passed on.
    if (!ok)
        return;
    mask->SetName(name.toStdWString());
    FillMaskControls();
}

void FilterTabWidget::ChangeMaskColorActionTriggered()
{
    if (!study)
        return;
    Layers::LayerMask* mask = Container()->GetSelectedMask();
    if (!mask)
        return;
    const Geometry::ColorRGBA& c = mask->GetColor();
    QColor initial = QColor::fromRgbF(std::min(std::max(static_cast<double>(c.red), 0.0), 1.0),
                                      std::min(std::max(static_cast<double>(c.green), 0.0), 1.0),
                                      std::min(std::max(static_cast<double>(c.blue), 0.0), 1.0));
    initial.setAlpha(255);
    const QColor chosen = QColorDialog::getColor(initial, this, QString());
    // A cancelled colour dialog returns an invalid colour, and the mask is then left alone. A
    // chosen one is stored with an alpha of 1.
    if (!chosen.isValid())
        return;
    mask->SetColor(Geometry::ColorRGBA(static_cast<float>(chosen.redF()), static_cast<float>(chosen.greenF()),
                                       static_cast<float>(chosen.blueF()), 1.0f));
    FillMaskControls();
}

void FilterTabWidget::RemoveMaskActionTriggered()
{
    if (!study)
        return;
    Container()->RemoveSelectedMask();
    FillMaskControls();
}

// Starts from the container's current window, not from the spin boxes, and writes the moved window
// straight back. The guard is up during the write, so a refresh it causes cannot re-enter through
// the sliders.
void FilterTabWidget::BrightnessSliderValueChangedSlot(int value, bool)
{
    if (!study || rangeUpdating)
        return;
    rangeUpdating = true;
    uint16_t start;
    uint16_t end;
    CurrentWindow(&start, &end);
    Layers::LayerContainer* layers = Container();
    const auto window = BrightnessWindow(value, start, end, layers->GetMinValue(), layers->GetMaxValue());
    SetWindow(window.first, window.second);
    rangeUpdating = false;
}

// Works like the brightness slot, but only the upper end moves.
void FilterTabWidget::ContrastSliderValueChangedSlot(int value, bool)
{
    if (!study || rangeUpdating)
        return;
    rangeUpdating = true;
    uint16_t start;
    uint16_t end;
    CurrentWindow(&start, &end);
    Layers::LayerContainer* layers = Container();
    const auto window = ContrastWindow(value, start, end, layers->GetMinValue(), layers->GetMaxValue());
    SetWindow(window.first, window.second);
    rangeUpdating = false;
}

void FilterTabWidget::AdjustmentsColapseChanged()
{
    // A checked button means the frame is open. Qt has already toggled it when clicked arrives, so
    // this reads the new state, which is stored for the constructor to restore next time.
    const bool collapsed = !adjustmentsButton->isChecked();
    adjustmentsFrame->setVisible(!collapsed);
    adjustmentsButton->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    ApplicationSettings::ApplicationSettings::Instance().SetFilterAdjustmentsColapse(collapsed);
}

} // namespace Components
} // namespace Mivo
