/*
 * Shows eight tooth measurements and eight arch quantities derived from them and from the two
 * arches, next to a stored copy of those quantities. SetStudy is both the entry point and the
 * refresh: it reads the active scene, recomputes the current values and rewrites the texts. Focus
 * on a measurement edit switches the scene to picking that measurement, and the copy button writes
 * the current values into the scene. Two index orders are in play, one for the edits and one for
 * the quantities, and a third for the stored copy.
 */
#include "components/measurements/rorurotabwidget.h"

#include "arches/arch.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/findtoothmeasurement.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/phantomtooth.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "math/point.h"
#include "math/segmentintersection.h"
#include "measurements/measurement.h"
#include "studies/study.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Mivo {
namespace Components {

// Before C++17 a static constexpr array needs this definition outside the class as soon as it is
// indexed with a run-time value.
constexpr int32_t RoruroTabWidget::kMeasurementIds[8];

namespace {

const char kCurrentMeasurementStyle[] = "border-width: 2px;border-color: rgb(64, 64, 255);";

QLineEdit* MakeValueEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(50);
    return edit;
}

// QString::number ignores the locale and writes a decimal point, while the measurement edits are
// formatted through QLocale.
QString RoruroTabWidgetFixed(float value)
{
    return QString::number(static_cast<double>(value), 'f', 2);
}

// Where each quantity sits among the scene's arch parameters, which keep the lengths, then
// the 3-3 and 6-6 widths of each jaw, then the heights.
constexpr int kStoredIndex[8] = {0, 3, 1, 4, 2, 5, 6, 7};

// A reading that could not be taken keeps these defaults, value 0 and both points at the origin,
// so the formulas need no separate validity flag.
struct RoruroTabWidgetReading
{
    Math::Point points[2] = {Math::Point(0.0f, 0.0f, 0.0f), Math::Point(0.0f, 0.0f, 0.0f)};
    float value = 0.0f;
};

// A measurement counts only when complete; its points are laid onto the horizontal plane.
// Reading makes no measurement: a refresh must not add records to the study.
RoruroTabWidgetReading RoruroTabWidgetRead(Geometry::Geometry* scene, int32_t id)
{
    RoruroTabWidgetReading reading;
    Measurements::Measurement* measurement = Arches::FindToothMeasurement(scene, id);
    if (!measurement || !measurement->IsComplete())
        return reading;
    reading.value = measurement->GetValue();
    for (int i = 0; i < 2; ++i) {
        Math::Point point(0.0f, 0.0f, 0.0f);
        // A point that cannot be had stays at the origin. Otherwise only z is dropped: (3, 4, 7)
        // is kept as (3, 4, 0), which makes later distances horizontal ones.
        if (measurement->GetPoint(i, point))
            reading.points[i] = Math::Point(point.x, point.y, 0.0f);
    }
    return reading;
}

// Takes the clipped parts off both ends: a length of 120 with 10 clipped at the beginning and 8 at
// the end gives 102. A missing arch counts as 0.
float UsableLength(const Arches::Arch* arch)
{
    return arch ? arch->GetLength() - arch->GetBeginClipping() - arch->GetEndClipping() : 0.0f;
}

// From the arch's top point along the direction measurement to the line of the 6-6 width.
// Parallel lines (also every missing measurement, all at the origin) have no crossing:
// the height is 0 then rather than a value that is not a number.
float RoruroTabWidgetHeight(const RoruroTabWidgetReading& top, const RoruroTabWidgetReading& direction, const RoruroTabWidgetReading& width)
{
    const Math::Point from = top.points[0];
    // Only the direction of this measurement matters, not where it was taken, because the line is
    // moved to start at the top point. With the top at (0, 50), a direction along y and a width
    // line at y = 10, the lines cross at (0, 10) and the height is 40.
    const Math::Point d = direction.points[0] - direction.points[1];
    Math::Point crossing(0.0f, 0.0f, 0.0f);
    Math::IntersectSegments2D(from, from + d, width.points[0], width.points[1], crossing);
    // The distance below is three-dimensional, so z must be cleared here to match the flattened
    // points.
    crossing.z = 0.0f;
    const float height = from.DistanceTo(crossing);
    return std::isfinite(height) ? height : 0.0f;
}

} // namespace

// Creates all widgets once; later refreshes change only texts, styles and visibility. The box
// starts hidden and appears when SetStudy finds an active scene.
RoruroTabWidget::RoruroTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), updating(false), phantomComboBox(nullptr),
      phantomAddButton(nullptr)
{
    setObjectName(QStringLiteral("RoruroTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    roruroBox = new QGroupBox(tr("Arch measurements"), this);
    roruroBox->setObjectName(QStringLiteral("RoruroBox"));
    auto* boxLayout = new QVBoxLayout(roruroBox);
    boxLayout->setContentsMargins(LayoutMargins());
    boxLayout->setSpacing(LayoutSpacing());

    // The measurements to pick: one row per kind, the upper jaw's edit left of the lower's.
    const QString measurementCaptions[8] = {tr("Upper width 6-6"),        tr("Upper width 3-3"),
                                            tr("Lower width 6-6"),        tr("Lower width 3-3"),
                                            tr("Lower height direction"), tr("Upper height direction"),
                                            tr("Lower arch top point"),   tr("Upper arch top point")};
    auto* measurements = new QGridLayout();
    measurements->setSpacing(LayoutSpacing());
    measurements->addWidget(new QLabel(tr("Upper"), roruroBox), 0, 1, Qt::AlignCenter);
    measurements->addWidget(new QLabel(tr("Lower"), roruroBox), 0, 2, Qt::AlignCenter);
    // The numbers are indices into measurementEdits, whose order differs from the rows shown: the
    // first row puts edit 1 under the upper jaw and edit 3 under the lower one. QT_TR_NOOP only
    // marks the texts for translation; tr translates them when the labels are made.
    const struct
    {
        const char* label;
        int upper;
        int lower;
    } rows[] = {{QT_TR_NOOP("Width 3-3"), 1, 3},
                {QT_TR_NOOP("Width 6-6"), 0, 2},
                {QT_TR_NOOP("Height direction"), 5, 4},
                {QT_TR_NOOP("Arch top point"), 7, 6}};
    // The edits are created in the order of kMeasurementIds and placed in the grid afterwards.
    // ComputeCurrentValues relies on this order, so it must not follow the layout.
    for (int i = 0; i < 8; ++i) {
        measurementEdits[i] = new MeasurementEdit(roruroBox);
        measurementEdits[i]->setObjectName(QStringLiteral("RoruroMeasurementEdit%1").arg(i + 1));
        measurementEdits[i]->SetType(measurementCaptions[i], kMeasurementIds[i]);
        connect(measurementEdits[i], &MeasurementEdit::FocusIn, this,
                &RoruroTabWidget::MeasurementFocusInSlot);
    }
    int row = 1;
    for (const auto& entry : rows) {
        measurements->addWidget(new QLabel(tr(entry.label), roruroBox), row, 0);
        measurements->addWidget(measurementEdits[entry.upper], row, 1);
        measurements->addWidget(measurementEdits[entry.lower], row, 2);
        ++row;
    }
    boxLayout->addLayout(measurements);

    // The quantities: stored copy, current value and their difference side by side.
    const QString quantityCaptions[8] = {
        tr("Upper arch length"), tr("Lower arch length"), tr("Upper width 3-3"), tr("Lower width 3-3"),
        tr("Upper width 6-6"),   tr("Lower width 6-6"),   tr("Upper height"),    tr("Lower height")};
    auto* values = new QGridLayout();
    values->setSpacing(LayoutSpacing());
    values->addWidget(new QLabel(tr("Stored"), roruroBox), 0, 1, Qt::AlignCenter);
    values->addWidget(new QLabel(tr("Current"), roruroBox), 0, 2, Qt::AlignCenter);
    values->addWidget(new QLabel(tr("Difference"), roruroBox), 0, 3, Qt::AlignCenter);
    // Row 0 holds the column headings, so quantity q goes into row q + 1. The captions must keep
    // the order in which ComputeCurrentValues fills its array.
    for (int q = 0; q < 8; ++q) {
        values->addWidget(new QLabel(quantityCaptions[q], roruroBox), q + 1, 0);
        storedValueEdits[q] = MakeValueEdit(roruroBox);
        currentValueEdits[q] = MakeValueEdit(roruroBox);
        differenceEdits[q] = MakeValueEdit(roruroBox);
        values->addWidget(storedValueEdits[q], q + 1, 1);
        values->addWidget(currentValueEdits[q], q + 1, 2);
        values->addWidget(differenceEdits[q], q + 1, 3);
    }
    boxLayout->addLayout(values);

    copyButton = new QPushButton(tr("Copy"), roruroBox);
    copyButton->setObjectName(QStringLiteral("RoruroCopyButton"));
    copyButton->setToolTip(tr("Store the current values as the reference"));
    connect(copyButton, &QPushButton::clicked, this, &RoruroTabWidget::CopyMeasurementsButtonClicked);
    boxLayout->addWidget(copyButton, 0, Qt::AlignLeft);

    // A missing tooth can be stood in by its phantom before the arch is measured.
    auto* phantomRow = new QHBoxLayout();
    phantomRow->setSpacing(LayoutSpacing());
    phantomComboBox = new QComboBox(roruroBox);
    phantomComboBox->setObjectName(QStringLiteral("RoruroPhantomComboBox"));
    phantomComboBox->addItem(tr("Phantom tooth"), 0);
    for (int32_t index = 0; index < PhantomTooth::kToothCount; ++index)
        phantomComboBox->addItem(tr("Tooth %1").arg(PhantomTooth::ToothNumber(index)),
                                 PhantomTooth::ToothValue(index));
    phantomAddButton = new QPushButton(tr("Add"), roruroBox);
    phantomAddButton->setObjectName(QStringLiteral("RoruroPhantomAddButton"));
    phantomAddButton->setEnabled(false);
    // Connected only after the box is filled and the button exists: adding the first item already
    // changes the index, and the slot uses the button.
    connect(phantomComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RoruroTabWidget::PhantomCurrentIndexChanged);
    connect(phantomAddButton, &QPushButton::clicked, this, &RoruroTabWidget::AddPhantomToothButtonClicked);
    phantomRow->addWidget(phantomComboBox, 1);
    phantomRow->addWidget(phantomAddButton);
    boxLayout->addLayout(phantomRow);

    layout->addWidget(roruroBox);
    layout->addStretch(1);
    roruroBox->hide();
}

void RoruroTabWidget::PhantomCurrentIndexChanged(int index)
{
    phantomAddButton->setEnabled(index > 0);
}

void RoruroTabWidget::AddPhantomToothButtonClicked()
{
    // An entry without data converts to 0, which the check below rejects together with the first
    // entry.
    const int32_t value = phantomComboBox->currentData().toInt();
    if (phantomComboBox->currentIndex() <= 0 || value <= 0 || !study)
        return;
    // Passing the study already shown is a plain refresh, done only when the tooth was added.
    if (PhantomTooth::Add(study, value, this))
        SetStudy(study);
}

void RoruroTabWidget::SetStudy(Studies::Study* value)
{
    // MeasurementFocusInSlot ignores focus changes while this flag is set. It is cleared at the
    // very end, so an early return added to this method would leave picking switched off.
    updating = true;
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    // Without a scene there is nothing to compare; values of an earlier study would mislead.
    roruroBox->setVisible(scene != nullptr);
    if (scene) {
        const int32_t current = scene->GetParameters().currentToothMeasurement;
        // At most the edits whose code equals the scene's current measurement get the frame; the
        // others have theirs removed, so a moved selection leaves no old mark.
        for (MeasurementEdit* edit : measurementEdits)
            edit->setStyleSheet(edit->GetCode() == current ? QString::fromLatin1(kCurrentMeasurementStyle)
                                                           : QString());
        FillMeasurementEdits();
        float stored[8];
        float now[8];
        // The stored copy has its own order, which kStoredIndex translates: slots 0 to 2 hold the
        // upper jaw's length, 3-3 and 6-6 widths, slots 3 to 5 the lower jaw's, and slots 6 and 7
        // the heights. Quantity 1, the lower length, is thus read from slot 3.
        for (int q = 0; q < 8; ++q)
            stored[q] = Arches::ItemsOf(scene).archParameters[kStoredIndex[q]];
        ComputeCurrentValues(now);
        for (int q = 0; q < 8; ++q) {
            storedValueEdits[q]->setText(RoruroTabWidgetFixed(stored[q]));
            currentValueEdits[q]->setText(RoruroTabWidgetFixed(now[q]));
            // Rounding comes after the subtraction, so the last digit can disagree with the two
            // shown numbers: 1.006 and 1.004 appear as 1.01 and 1.00, yet their difference appears
            // as 0.00.
            differenceEdits[q]->setText(RoruroTabWidgetFixed(now[q] - stored[q]));
        }
    }
    updating = false;
}

void RoruroTabWidget::FillMeasurementEdits()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const QLocale locale;
    for (MeasurementEdit* edit : measurementEdits) {
        Measurements::Measurement* measurement = Arches::FindToothMeasurement(scene, edit->GetCode());
        // An unfinished measurement (not taken yet, or its picking undone) shows no value.
        if (measurement && measurement->IsComplete())
            edit->setText(locale.toString(static_cast<double>(measurement->GetValue()), 'f', 1));
        else
            edit->clear();
    }
}

// Fills all eight values in the order of the quantity captions. Without an active scene they are
// all 0, so the caller never sees uninitialised numbers.
void RoruroTabWidget::ComputeCurrentValues(float values[8]) const
{
    for (int q = 0; q < 8; ++q)
        values[q] = 0.0f;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    RoruroTabWidgetReading e[8];
    for (int i = 0; i < 8; ++i)
        e[i] = RoruroTabWidgetRead(scene, measurementEdits[i]->GetCode());
    values[0] = UsableLength(scene->GetArchMaxilla());
    values[1] = UsableLength(scene->GetArchMandible());
    // From here on the indices of e follow the edits, not the quantities: e[1] and e[3] are the
    // 3-3 widths, e[0] and e[2] the 6-6 widths.
    values[2] = e[1].value;
    values[3] = e[3].value;
    values[4] = e[0].value;
    values[5] = e[2].value;
    // Each height combines three readings of the same jaw: top point, direction and 6-6 width. The
    // upper jaw uses edits 7, 5 and 0, the lower one 6, 4 and 2.
    values[6] = RoruroTabWidgetHeight(e[7], e[5], e[0]);
    values[7] = RoruroTabWidgetHeight(e[6], e[4], e[2]);
}

void RoruroTabWidget::MeasurementFocusInSlot(MeasurementEdit* edit)
{
    // Filling the panel moves the focus around; that is no request to pick.
    if (updating || !edit)
        return;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (scene)
        scene->ToolModes().SetToothMeasurementMode(edit->GetCode(), nullptr);
}

void RoruroTabWidget::CopyMeasurementsButtonClicked()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    FillMeasurementEdits();
    float values[8];
    // The values are computed afresh rather than read back from the edits, so the copy is not
    // rounded to the two decimals shown.
    ComputeCurrentValues(values);
    // This must use the same index table as the reading in SetStudy, or a value would be compared
    // with another quantity's copy.
    for (int q = 0; q < 8; ++q)
        Arches::ItemsOf(scene).archParameters[kStoredIndex[q]] = values[q];
    // The main window refreshes its panels, which shows the new copy and zero differences.
    study->NotifyActionsChanged();
}

} // namespace Components
} // namespace Mivo
