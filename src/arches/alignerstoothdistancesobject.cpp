/*
 * Measures how deep neighbouring teeth run into each other, one row per aligner step or per
 * set-up. A calculation gathers teeth with CollectTeeth, switches the scene to each state in turn,
 * lets FillRow build the row for it, then stores the rows in the scene's aligner record and puts
 * the changed settings back. The scene itself is the working state, so nothing else may alter it
 * during a run. A run ends with either returnError or, after progress 100, finished.
 */
#include "arches/alignerstoothdistancesobject.h"

#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/penetrationdepth.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenetoothrelations.h"

#include <algorithm>

namespace Mivo {
namespace Components {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

namespace {

// The named matrix the manager creates first: the teeth as they came.
constexpr uint32_t kInitialPositionId = 1;
// The step value that shows the final position.
constexpr int32_t kFinalStep = 1000;

} // namespace

// One hook shared by all instances, empty until assigned; calling it while empty throws
// std::bad_function_call.
std::function<void(AlignersToothDistancesObject*, QProgressDialog*)>
    AlignersToothDistancesObject::progressConnector;

// A null scene is accepted here: the three calculations check for it and report an error, while
// CollectTeeth and FillRow rely on that check.
AlignersToothDistancesObject::AlignersToothDistancesObject(Geometry::Geometry* scene) : scene(scene) {}

AlignersToothDistancesObject::~AlignersToothDistancesObject() = default;

// Jaw 1 keeps the upper teeth, 2 the lower ones and any other value, such as 0, both. Attachments
// are left out, and the scene's object order is kept.
std::vector<GeometryObject*> AlignersToothDistancesObject::CollectTeeth(int jaw) const
{
    std::vector<GeometryObject*> teeth;
    for (GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()) || object->IsAttachment())
            continue;
        if ((jaw == 1 && !GeometryObjectTypes::IsUpperJawObject(object->GetType())) ||
            (jaw == 2 && !GeometryObjectTypes::IsLowerJawObject(object->GetType())))
            continue;
        teeth.push_back(object);
    }
    return teeth;
}

// Measures the scene as it currently stands, so the caller must have set the step or placed the
// teeth beforehand. The step argument only decides which teeth are passed over when skip is set.
// Pairs that do not collide get no entry, so a row may stay empty.
ToothDistancesRow AlignersToothDistancesObject::FillRow(int32_t rowNumber,
                                                        const std::vector<GeometryObject*>& teeth, bool skip,
                                                        int32_t step)
{
    ToothDistancesRow row;
    row.rowNumber = rowNumber;
    const int32_t upperCount = int32_t(Arches::ItemsOf(scene).alignersData.upperPositions.size());
    const int32_t lowerCount = int32_t(Arches::ItemsOf(scene).alignersData.lowerPositions.size());
    for (GeometryObject* tooth : teeth) {
        const int32_t code = tooth->GetType();
        const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
        // A jaw with fewer steps drops out once its own are used up: with 5 upper and 8 lower
        // positions, step 5 passes the upper teeth and still measures from the lower ones.
        const bool passed = skip && ((upper && step >= upperCount) || (!upper && step >= lowerCount));
        if (!passed) {
            for (const int32_t neighbourCode : scene->ToothRelations().GetAdjacentTeeth(code)) {
                GeometryObject* neighbour = scene->GetGeometryObjectOfType(neighbourCode);
                if (!neighbour || neighbour == tooth ||
                    !scene->ToothRelations().IsCollisionBetween(neighbour, tooth))
                    continue;
                // Ordering the two codes gives a pair the same key from either side: 7 meeting 8
                // and 8 meeting 7 both become (7, 8), so the depth is calculated once.
                const std::pair<uint32_t, uint32_t> key(std::min(uint32_t(neighbourCode), uint32_t(code)),
                                                        std::max(uint32_t(neighbourCode), uint32_t(code)));
                if (row.distances.find(key) == row.distances.end())
                    row.distances[key] = Mesh::CalculatePenetrationDept(neighbour, tooth);
            }
        }
        // Passed teeth count too, otherwise the sum would not reach the 99 that the share was
        // worked out for.
        progressSum += progressStep;
        emit setProgress(qlonglong(progressSum));
    }
    return row;
}

void AlignersToothDistancesObject::calculateAlignersDistances()
{
    if (!scene) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    alignerRows.clear();
    const int32_t upperCount = int32_t(Arches::ItemsOf(scene).alignersData.upperPositions.size());
    const int32_t lowerCount = int32_t(Arches::ItemsOf(scene).alignersData.lowerPositions.size());
    // The longer jaw sets the number of rows; FillRow's skip handles the shorter one.
    const int32_t n = std::max(upperCount, lowerCount);
    if (n == 0) {
        emit returnError(tr("No aligners"));
        return;
    }
    const std::vector<GeometryObject*> teeth = CollectTeeth(0);
    if (teeth.empty()) {
        emit returnError(tr("No teeth"));
        return;
    }
    // These values are restored after the loop. A return added in between would leave the scene
    // showing a measuring step.
    const uint8_t switchOn = scene->Placement().alignerStepsOn;
    const int32_t common = scene->Placement().commonAlignerStep;
    const int32_t initial = scene->initialNamedMatrix;
    scene->Placement().commonAlignerStep = -1;
    scene->Placement().alignerStepsOn = 1;
    scene->initialNamedMatrix = kFinalStep;
    progressSum = 0.0;
    // The steps share 99 points, leaving 100 for the end: 10 steps with 20 teeth give 0.495 per
    // tooth. The sum stays fractional and is cut to a whole number only when sent.
    progressStep = double(99.0f / float(n)) / double(teeth.size());
    for (int32_t m = 0; m < n; ++m) {
        scene->Placement().commonAlignerStep = m;
        reportTitleChange(tr("Calculating step %1").arg(m + 1).toStdWString());
        alignerRows.push_back(FillRow(m, teeth, true, m));
    }
    Arches::ItemsOf(scene).alignersData.alignerDistances = alignerRows;
    scene->Placement().alignerStepsOn = switchOn;
    scene->Placement().commonAlignerStep = common;
    scene->initialNamedMatrix = initial;
    emit setProgress(100);
    emit finished();
}

// Walks one jaw's own step value while the common step stays at -1. Only that jaw's teeth start a
// measurement, and the rows replace the same stored table that calculateAlignersDistances fills.
void AlignersToothDistancesObject::calculateOnePart(bool upper)
{
    if (!scene) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    const int32_t count = int32_t(upper ? Arches::ItemsOf(scene).alignersData.upperPositions.size()
                                        : Arches::ItemsOf(scene).alignersData.lowerPositions.size());
    if (count == 0) {
        emit returnError(tr("No aligners"));
        return;
    }
    alignerRows.clear();
    const std::vector<GeometryObject*> teeth = CollectTeeth(upper ? 1 : 2);
    if (teeth.empty()) {
        emit returnError(tr("No teeth"));
        return;
    }
    const uint8_t switchOn = scene->Placement().alignerStepsOn;
    const int32_t common = scene->Placement().commonAlignerStep;
    const int32_t upperStep = scene->Placement().upperAlignerStep;
    const int32_t lowerStep = scene->Placement().lowerAlignerStep;
    const int32_t initial = scene->initialNamedMatrix;
    scene->Placement().commonAlignerStep = -1;
    scene->Placement().alignerStepsOn = 1;
    scene->initialNamedMatrix = kFinalStep;
    progressSum = 0.0;
    progressStep = double(99.0f / float(count)) / double(teeth.size());
    for (int32_t e = 0; e < count; ++e) {
        (upper ? scene->Placement().upperAlignerStep : scene->Placement().lowerAlignerStep) = e;
        // The title counts from 1, whereas the row number stays zero-based like the step.
        reportTitleChange((upper ? tr("Calculating  upper step %1") : tr("Calculating  lower step %1"))
                              .arg(e + 1)
                              .toStdWString());
        // No skipping is needed, since the loop ends at this jaw's own count.
        alignerRows.push_back(FillRow(e, teeth, false, e));
    }
    Arches::ItemsOf(scene).alignersData.alignerDistances = alignerRows;
    scene->Placement().alignerStepsOn = switchOn;
    scene->Placement().commonAlignerStep = common;
    scene->Placement().upperAlignerStep = upperStep;
    scene->Placement().lowerAlignerStep = lowerStep;
    scene->initialNamedMatrix = initial;
    emit setProgress(100);
    emit finished();
}

// Makes a row for each named position except the initial one, numbered by the position's id rather
// than by a running index. With only the initial position present, an empty table is stored and
// the run still finishes.
void AlignersToothDistancesObject::calculateSetupDistances()
{
    if (!scene) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    setupRows.clear();
    const std::map<uint32_t, std::wstring> names = scene->GetNames();
    if (names.empty()) {
        emit returnError(tr("No setup"));
        return;
    }
    const std::vector<GeometryObject*> teeth = CollectTeeth(0);
    if (teeth.empty()) {
        emit returnError(tr("No teeth"));
        return;
    }
    const uint32_t current = scene->GetActiveId();
    const int32_t initial = scene->initialNamedMatrix;
    const uint8_t switchOn = scene->Placement().alignerStepsOn;
    scene->initialNamedMatrix = kFinalStep;
    // The set-ups are measured where the set-up puts the teeth, not at an aligner step.
    scene->Placement().alignerStepsOn = 0;
    // One share per measured set-up: a lone set-up that is not the initial position still
    // gets a finite share.
    const size_t measured = names.size() - names.count(kInitialPositionId);
    progressSum = 0.0;
    // With ids 1, 2 and 3 two set-ups are measured, so 10 teeth get 4.95 each. The lower bound of
    // 1 prevents a division by zero when only the initial position exists.
    progressStep = double(99.0f / float(std::max<size_t>(measured, 1))) / double(teeth.size());
    reportTitleChange(
        tr("Calculating stripping for \n%1").arg(QString::fromStdWString(scene->GetName())).toStdWString());
    // Each set-up is shown by putting the teeth at their matrices of it; the teeth's own
    // placements come back afterwards, and nothing else of the scene is touched.
    std::vector<Math::Matrix> own;
    // Saved in the order of teeth, because the loops below match both lists by index.
    for (GeometryObject* tooth : teeth)
        own.push_back(tooth->GetParameters().transform);
    for (const auto& entry : names) {
        if (entry.first == kInitialPositionId)
            continue;
        // The active set-up is measured at the placements saved above, the others at their stored
        // matrices. Every tooth is set anew each round, so nothing carries over from the previous
        // set-up.
        for (size_t i = 0; i < teeth.size(); ++i)
            teeth[i]->GetParameters().transform =
                entry.first == current ? own[i] : teeth[i]->GetNamedMatrix(entry.first);
        setupRows.push_back(FillRow(int32_t(entry.first), teeth, false, 0));
    }
    // Must follow the last FillRow, which measures the teeth at the placements set in the loop.
    for (size_t i = 0; i < teeth.size(); ++i)
        teeth[i]->GetParameters().transform = own[i];
    Arches::ItemsOf(scene).alignersData.setupDistances = setupRows;
    scene->initialNamedMatrix = initial;
    scene->Placement().alignerStepsOn = switchOn;
    emit setProgress(100);
    emit finished();
}

void AlignersToothDistancesObject::reportProgress(qlonglong value)
{
    emit setProgress(value);
}

void AlignersToothDistancesObject::reportTitleChange(std::wstring text)
{
    emit setWindowTitle(QString::fromStdWString(text));
}

} // namespace Components
} // namespace Mivo
