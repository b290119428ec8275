/*
 * Gathers eight arch measures from finished measurements and the two arch contours, shows them,
 * and lets the user pair each arch with a bracket library. The constructor reads the measures
 * once, builds a label for each and fills both choosers in one shared order, which libraryIds
 * mirrors. Start turns the chosen rows into library ids, writes the measures into the scene and
 * accepts; Cancel rejects and writes nothing.
 */
#include "components/setup/semiautomaticsetupdialog.h"

#include "arches/arch.h"
#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracketcatalog.h"
#include "geometry/geometry.h"
#include "math/point.h"
#include "math/segmentintersection.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

// A finished measurement's points and value, projected on the plane z = 0; zeros for an
// unfinished or missing one.
struct Measured
{
    Math::Point points[2];
    float value = 0.0f;
};

Measured SemiAutomaticSetupDialogRead(Geometry::Geometry* scene, int id)
{
    Measured result;
    Measurements::Measurement* measurement =
        scene ? Measurements::ItemsOf(scene).GetToothMeasurement(id) : nullptr;
    if (!measurement || !measurement->IsComplete())
        return result;
    for (int i = 0; i < 2; ++i)
        if (measurement->GetPoint(i, result.points[i]))
            result.points[i].z = 0.0f;
    // This is the measurement's own value, not one recomputed from the flattened points, so it
    // need not equal the distance between them.
    result.value = measurement->GetValue();
    return result;
}

// From the arch's top point along the direction of the front measure to the line of the
// molar measure.
float SemiAutomaticSetupDialogHeight(const Measured& front, const Measured& molars, const Measured& top)
{
    // With front points (0, 0) and (0, 40), d is (0, -40). From a top point (0, 35) the line then
    // runs to (0, -5) and meets a molar line along y = 0 at (0, 0), which gives a height of 35.
    // Only the first point of the top measurement is used.
    const Math::Point d = front.points[0] - front.points[1];
    Math::Point crossing(0.0f, 0.0f, 0.0f);
    Math::IntersectSegments2D(top.points[0], top.points[0] + d, molars.points[0], molars.points[1], crossing);
    crossing.z = 0.0f;
    // Parallel or degenerate lines (missing measurements) have no crossing: no height
    // rather than a value that is not a number.
    const float height = top.points[0].DistanceTo(crossing);
    return std::isfinite(height) ? height : 0.0f;
}

// The arch length without the parts clipped at its two ends: 120 with clippings of 5 and 7 gives
// 108. No arch gives 0.
float ContourLength(Arches::Arch* arch)
{
    return arch ? arch->GetLength() - arch->GetBeginClipping() - arch->GetEndClipping() : 0.0f;
}

QString SemiAutomaticSetupDialogLatin(const char* text)
{
    // Decodes with the system's local 8-bit encoding, whatever the function's name suggests. A
    // null text becomes an empty string, so the caller can join the parts without checking them.
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

SemiAutomaticSetupDialog::SemiAutomaticSetupDialog(Geometry::Geometry* geometry, QWidget* parent)
    : QDialog(parent), libraryIds(new std::vector<int32_t>()), scene(geometry)
{
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(400, 400);
    setWindowTitle(tr("Semi automatic setup settings"));
    auto* layout = new QVBoxLayout(this);

    // Must run before the labels are built: they format the numbers once and are not refreshed
    // later.
    ComputeMeasures();
    upperGroup = new QGroupBox(tr("Upper arch"), this);
    lowerGroup = new QGroupBox(tr("Lower arch"), this);
    // Same order as measures: entries 0-3 belong to the upper arch and 4-7 to the lower, which the
    // i < 4 tests below rely on.
    const QString captions[8] = {tr("Current contour length: "), tr("Current width 3-3: "),
                                 tr("Current width 6-6: "),      tr("Current height: "),
                                 tr("Current length: "),         tr("Current width 3-3: "),
                                 tr("Current width 6-6: "),      tr("Current height: ")};
    auto* upperLayout = new QVBoxLayout(upperGroup);
    auto* lowerLayout = new QVBoxLayout(lowerGroup);
    for (int i = 0; i < 8; ++i) {
        measureLabels[i] =
            new QLabel(captions[i] + QString::number(measures[i], 'f', 2), i < 4 ? upperGroup : lowerGroup);
        (i < 4 ? upperLayout : lowerLayout)->addWidget(measureLabels[i]);
    }
    upperChooser = new QComboBox(upperGroup);
    lowerChooser = new QComboBox(lowerGroup);
    upperLayout->addWidget(upperChooser);
    lowerLayout->addWidget(lowerChooser);
    startButton = new QPushButton(tr("Start"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    layout->addWidget(upperGroup);
    layout->addWidget(lowerGroup);
    layout->addWidget(startButton);
    layout->addWidget(cancelButton);

    for (QComboBox* chooser : {upperChooser, lowerChooser}) {
        chooser->clear();
        // This prompt takes row 0, so library k sits in row k + 1 of both choosers and at
        // libraryIds[k]. The three must be filled together and stay unsorted.
        chooser->addItem(tr("Select brackets library"));
    }
    const int count = Brackets::GetNumberOfLibrary();
    for (int k = 0; k < count; ++k) {
        const int id = Brackets::GetLibraryID(k);
        libraryIds->push_back(id);
        const QString text =
            SemiAutomaticSetupDialogLatin(Brackets::GetLibraryName(id)) + QLatin1Char(' ') + SemiAutomaticSetupDialogLatin(Brackets::GetLibraryVersion(id));
        upperChooser->addItem(text);
        lowerChooser->addItem(text);
    }

    connect(startButton, &QPushButton::clicked, this, &SemiAutomaticSetupDialog::OkButtonClickedSlot);
    // Connected after the choosers are filled, so the index changes caused by filling them do not
    // reach BracketsChange.
    connect(upperChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SemiAutomaticSetupDialog::BracketsChange);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

SemiAutomaticSetupDialog::~SemiAutomaticSetupDialog()
{
    delete libraryIds;
}

void SemiAutomaticSetupDialog::ComputeMeasures()
{
    // Ids 120-122 serve the upper arch, 123-125 the lower, and 126 and 127 give the top points. An
    // absent measurement reads as zeros, so nothing below needs a check.
    const Measured upperFront = SemiAutomaticSetupDialogRead(scene, 120);
    const Measured upper33 = SemiAutomaticSetupDialogRead(scene, 121);
    const Measured upper66 = SemiAutomaticSetupDialogRead(scene, 122);
    const Measured lowerFront = SemiAutomaticSetupDialogRead(scene, 123);
    const Measured lower33 = SemiAutomaticSetupDialogRead(scene, 124);
    const Measured lower66 = SemiAutomaticSetupDialogRead(scene, 125);
    const Measured upperTop = SemiAutomaticSetupDialogRead(scene, 126);
    const Measured lowerTop = SemiAutomaticSetupDialogRead(scene, 127);
    measures[0] = ContourLength(scene ? scene->GetArchMaxilla() : nullptr);
    measures[1] = upper33.value;
    measures[2] = upper66.value;
    measures[3] = SemiAutomaticSetupDialogHeight(upperFront, upper66, upperTop);
    measures[4] = ContourLength(scene ? scene->GetArchMandible() : nullptr);
    measures[5] = lower33.value;
    measures[6] = lower66.value;
    measures[7] = SemiAutomaticSetupDialogHeight(lowerFront, lower66, lowerTop);
}

// The lower arch follows the upper one, but not the reverse: a different lower library can be
// picked afterwards, and the next change of the upper chooser overwrites it.
void SemiAutomaticSetupDialog::BracketsChange(int index)
{
    lowerChooser->setCurrentIndex(index);
}

void SemiAutomaticSetupDialog::OkButtonClickedSlot()
{
    // Row 0 is the prompt and -1 means no current row; neither names a library.
    if (upperChooser->currentIndex() <= 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for upper arch"));
        return;
    }
    if (lowerChooser->currentIndex() <= 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for lower arch"));
        return;
    }
    // Row 1 stands for libraryIds[0]. The checks above keep both subtractions from going below
    // zero.
    upperLibraryId = (*libraryIds)[static_cast<size_t>(upperChooser->currentIndex() - 1)];
    lowerLibraryId = (*libraryIds)[static_cast<size_t>(lowerChooser->currentIndex() - 1)];
    if (scene) {
        // The scene keeps the lengths, then the widths, then the heights.
        const float ordered[8] = {measures[0], measures[1], measures[2], measures[4],
                                  measures[5], measures[6], measures[3], measures[7]};
        // The order differs from measures: the lower contour length moves from index 4 to 3, and
        // the upper height from 3 to 6. The target must hold at least eight floats.
        std::copy(ordered, ordered + 8, Arches::ItemsOf(scene).archParameters);
    }
    accept();
}

} // namespace Components
} // namespace Mivo
