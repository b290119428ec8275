// Aligner steps: the movement of each tooth from the initial to the final position divided
// into steps no larger than the per-step limits, the step names of both jaws and the
// required-step jump forward.
#include "arches/alignersteps.h"

#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "arches/setupstepsjob.h"
#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "geometry/scenesetupsteps.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace Mivo {
namespace Arches {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;
using Scene = Geometry::Geometry;

namespace {

using StepList = std::vector<std::pair<int32_t, int32_t>>;

// The smallest float step: anything above it is a real movement.
constexpr float kNoMovement = 1.1920929e-07f;
// The step angles keep the four-digit pi the movement figures are shown with.
constexpr double kAlignerPi = 3.1415;
constexpr int32_t kFull = 1000;

QString AlignerText(const char* text)
{
    return QCoreApplication::translate("Mivo::Components::ContourTabWidget", text);
}

std::wstring StepName(bool upper, int32_t step)
{
    if (step == 0)
        return AlignerText(
                   upper ? QT_TRANSLATE_NOOP("Mivo::Components::ContourTabWidget", "Initial upper position")
                         : QT_TRANSLATE_NOOP("Mivo::Components::ContourTabWidget", "Initial lower position"))
            .toStdWString();
    return AlignerText(
               upper ? QT_TRANSLATE_NOOP("Mivo::Components::ContourTabWidget", "Upper Aligner position - %1")
                     : QT_TRANSLATE_NOOP("Mivo::Components::ContourTabWidget", "Lower Aligner position - %1"))
        .arg(step)
        .toStdWString();
}

bool IsAlignerTooth(const GeometryObject* object)
{
    return object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()) && !object->IsAttachment();
}

bool IsOfJaw(const GeometryObject* object, int jaws)
{
    const int code = object->GetType();
    if (jaws == AlignersUpperJaw)
        return GeometryObjectTypes::IsUpperJawObject(code);
    if (jaws == AlignersLowerJaw)
        return GeometryObjectTypes::IsLowerJawObject(code);
    return true;
}

// Walks one schedule and keeps the pairs at which the movement since the last kept pair
// reaches a limit.
class StepRecorder
{
public:
    StepRecorder(Scene& scene, int code, float maxDistance, float maxRotation)
        : scene(scene), code(code), maxDistance(maxDistance), maxRotation(maxRotation)
    {
    }
    void Evaluate(int32_t t, int32_t r)
    {
        float d = 0.0f;
        float c = 1.0f;
        GetToothMovement(scene, code, t, r, &d, &c);
        const double a = std::acos(std::max(-1.0, std::min(1.0, double(c)))) * 180.0 / kAlignerPi;
        if (d - dLast >= maxDistance || a - aLast >= maxRotation) {
            dLast = d;
            aLast = a;
            pairs.emplace_back(t, r);
        }
    }
    StepList pairs;

private:
    Scene& scene;
    int code;
    double maxDistance;
    double maxRotation;
    double dLast = 0.0;
    double aLast = 0.0;
};

// Translation first (or, exchanged, rotation first): the first fraction runs twice as fast
// as the second until it is complete, then the second finishes alone.
StepList FastFirst(Scene& scene, int code, float maxDistance, float maxRotation, bool translationFirst)
{
    StepRecorder recorder(scene, code, maxDistance, maxRotation);
    int32_t i = 0;
    int32_t j = 0;
    while (j < kFull) {
        if (translationFirst)
            recorder.Evaluate(i, j);
        else
            recorder.Evaluate(j, i);
        if (i < kFull) {
            ++i;
            if (i % 2 == 0)
                ++j;
        } else {
            ++j;
        }
    }
    return recorder.pairs;
}

StepList Together(Scene& scene, int code, float maxDistance, float maxRotation)
{
    StepRecorder recorder(scene, code, maxDistance, maxRotation);
    for (int32_t k = 0; k < kFull; ++k)
        recorder.Evaluate(k, k);
    return recorder.pairs;
}

StepList Framed(const StepList& recorded)
{
    StepList list;
    list.reserve(recorded.size() + 2);
    list.emplace_back(0, 0);
    list.insert(list.end(), recorded.begin(), recorded.end());
    if (list.back() != std::make_pair(kFull, kFull))
        list.emplace_back(kFull, kFull);
    return list;
}

// Every tooth of the jaw holds the step matrix 0 at its initial position, and the jaw's
// step 0 gets its name; used for the jaw that was not chosen and has no steps yet.
void GiveInitialStep(Scene& scene, bool upper)
{
    for (GeometryObject* object : GetAlignerTeeth(scene, upper ? AlignersUpperJaw : AlignersLowerJaw))
        object->GetParameters().stepMatrices[0] = object->GetToothCoordinateSystem(0, 0);
    auto& names = upper ? Arches::ItemsOf(scene).alignersData.upperPositions
                        : Arches::ItemsOf(scene).alignersData.lowerPositions;
    names[0] = StepName(upper, 0);
}

} // namespace

void GetToothMovement(Scene& scene, int code, int translation, int rotation, float* displacement,
                      float* cosine)
{
    float d = 0.0f;
    float c = 1.0f;
    const Brackets::Bracket* bracket =
        scene.GetGeometryObjectOfType(code) ? scene.GetBracketOfType(code) : nullptr;
    if (bracket && GeometryObjectTypes::IsToothOrAttachment(code)) {
        scene.SetupSteps().GetToothMovementToStep(code, translation, rotation, &d, &c);
        // Without mid points no plane can be laid through the bracket: no rotation.
        if (!bracket->IsMidPointDefined())
            c = 1.0f;
    }
    if (displacement)
        *displacement = d;
    if (cosine)
        *cosine = c;
}

bool CalculateSetupSteps(Scene& scene)
{
    std::unique_ptr<Geometry::GeometryJobCalculateSetupSteps> job(
        new (std::nothrow) Geometry::GeometryJobCalculateSetupSteps(&scene));
    if (!job)
        return false;
    // The job takes the scene's step limits: the largest move (mm) and turn (degrees) per step.
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    job->SetParams(parameters.displayValues2[0], parameters.displayValues2[1]);
    const char* title = QT_TRANSLATE_NOOP("Geometry", "Calculating setup steps...");
    job->Run(scene.progress, QCoreApplication::translate("Geometry", title).toStdWString());
    if (!job->IsOk())
        return false;
    // One undo step holding the scene's record from before the change.
    if (auto* set = new (std::nothrow) History::HistorySet()) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        History::HistoryManager::Instance().AddSet(set);
    }
    parameters.setupSteps = job->GetSteps();
    scene.Modified();
    scene.Changed0();
    scene.Changed1();
    return true;
}

namespace {

// The move of the shown set-up position to another required step, as one undo step: the
// scene record and the shown position recorded, the colour map switched off.
void RecordRequiredStepMove(Scene& scene)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        scene.AddOcclusionRefreshCommand(set);
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
        // The shown set-up position lies outside the scene record.
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometry(set, 3, &scene, nullptr, nullptr));
    }
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    if (parameters.colourMapOn) {
        parameters.colourMapOn = false;
        parameters.colourMapMode = 0;
    }
    History::HistoryManager::Instance().AddSet(set);
}

// Shows the required step at both ends of the shown range and tells the views.
void ShowRequiredStep(Scene& scene, int32_t step)
{
    scene.initialNamedMatrix = step;
    scene.finalNamedMatrix = step;
    scene.Modified();
    scene.Changed0();
    scene.Changed1();
}

} // namespace

void NextRequiredStep(Scene& scene)
{
    RecordRequiredStepMove(scene);
    const std::vector<int32_t>& steps = scene.GetParameters().setupSteps;
    int32_t next = 0;
    if (!steps.empty()) {
        next = steps.back();
        for (const int32_t step : steps) {
            if (step > scene.initialNamedMatrix) {
                next = step;
                break;
            }
        }
    }
    ShowRequiredStep(scene, next);
}

void PreviousRequiredStep(Scene& scene)
{
    RecordRequiredStepMove(scene);
    int32_t previous = 0;
    for (const int32_t step : scene.GetParameters().setupSteps) {
        if (step >= scene.initialNamedMatrix)
            break;
        previous = step;
    }
    ShowRequiredStep(scene, previous);
}

bool IsUpperJawMovingInStep(const Scene& scene, int step)
{
    return scene.SetupSteps().HasUpperTeethMovementInStep(&step);
}

bool IsLowerJawMovingInStep(const Scene& scene, int step)
{
    return scene.Jobs().HasLowerTeethMovementInStep(step);
}

std::vector<std::pair<int32_t, int32_t>> GetAlignerStepList(Scene& scene, int code, float maxDistance,
                                                            float maxRotation, bool togetherOnly)
{
    const StepList together = Together(scene, code, maxDistance, maxRotation);
    if (togetherOnly)
        return Framed(together);
    const StepList translation = FastFirst(scene, code, maxDistance, maxRotation, true);
    const StepList rotation = FastFirst(scene, code, maxDistance, maxRotation, false);
    const size_t t = translation.size();
    const size_t r = rotation.size();
    const size_t b = together.size();
    if (b <= t && b <= r)
        return Framed(together);
    if (r <= b && r <= t)
        return Framed(rotation);
    return Framed(translation);
}

std::vector<GeometryObject*> GetAlignerTeeth(const Scene& scene, int jaws)
{
    std::vector<GeometryObject*> teeth;
    for (GeometryObject* object : scene.objects)
        if (IsAlignerTooth(object) && IsOfJaw(object, jaws))
            teeth.push_back(object);
    return teeth;
}

void CreateAlignerSteps(Scene& scene, int jaws, float maxDistance, float maxRotation)
{
    std::vector<std::pair<GeometryObject*, StepList>> lists;
    int32_t upperCount = 0;
    int32_t lowerCount = 0;
    for (GeometryObject* object : GetAlignerTeeth(scene, jaws)) {
        object->GetParameters().stepMatrices.clear();
        StepList list = GetAlignerStepList(scene, object->GetType(), maxDistance, maxRotation, false);
        int32_t& count = GeometryObjectTypes::IsUpperJawObject(object->GetType()) ? upperCount : lowerCount;
        count = std::max(count, int32_t(list.size()));
        lists.emplace_back(object, std::move(list));
    }

    AlignersData& data = Arches::ItemsOf(scene).alignersData;
    const auto fill = [&](bool upper, int32_t count) {
        auto& names = upper ? data.upperPositions : data.lowerPositions;
        for (int32_t k = 0; k < count; ++k) {
            names[uint32_t(k)] = StepName(upper, k);
            for (auto& entry : lists) {
                if (GeometryObjectTypes::IsUpperJawObject(entry.first->GetType()) != upper ||
                    int32_t(entry.second.size()) <= k)
                    continue;
                const auto& pair = entry.second[size_t(k)];
                entry.first->GetParameters().stepMatrices[k] =
                    entry.first->GetToothCoordinateSystem(pair.first, pair.second);
            }
        }
    };
    if (jaws == AlignersBothJaws || jaws == AlignersUpperJaw)
        fill(true, upperCount);
    if (jaws == AlignersUpperJaw && data.lowerPositions.size() <= 1)
        GiveInitialStep(scene, false);
    if ((jaws == AlignersBothJaws || jaws == AlignersLowerJaw) && lowerCount >= 1)
        fill(false, lowerCount);
    if (jaws == AlignersLowerJaw && lowerCount == 0 && data.upperPositions.size() <= 1)
        GiveInitialStep(scene, true);

    UpdateAlignerStepMovements(scene);
    // Outside the undo history, but the steps must not be lost at close unasked.
    scene.Modified();
}

bool HasAlignerMovement(Scene& scene, int jaws, bool alongChain)
{
    const uint32_t first = scene.GetInitialId();
    const uint32_t last = scene.GetActiveId();
    if (alongChain && first == last)
        return false;
    for (GeometryObject* object : GetAlignerTeeth(scene, jaws)) {
        float d = 0.0f;
        float c = 1.0f;
        GetToothMovement(scene, object->GetType(), kFull, kFull, &d, &c);
        if (d > kNoMovement || c < 1.0f - kNoMovement)
            return true;
    }
    if (!alongChain)
        return false;
    // A chain that leaves and comes back moves the teeth on the way.
    bool moved = false;
    for (uint32_t id = std::min(first, last); id <= std::max(first, last) && !moved; ++id) {
        if (!scene.GetNames().count(id))
            continue;
        for (GeometryObject* object : GetAlignerTeeth(scene, jaws))
            if (object->GetNamedMatrix(id) != object->GetNamedMatrix(first)) {
                moved = true;
                break;
            }
        if (id == UINT32_MAX)
            break;
    }
    return moved;
}

void CreateAlignerStepsAlongChain(Scene& scene, int jaws, float maxDistance, float maxRotation,
                                  History::HistorySet* set)
{
    const uint32_t first = scene.GetInitialId();
    const uint32_t last = scene.GetActiveId();
    if (first == last)
        return;
    // The positions between the two; ids of removed positions are passed over.
    std::vector<uint32_t> chain;
    const int64_t step = last > first ? 1 : -1;
    for (int64_t id = first;; id += step) {
        if (scene.GetNames().count(uint32_t(id)))
            chain.push_back(uint32_t(id));
        if (uint32_t(id) == last)
            break;
    }

    const std::vector<GeometryObject*> teeth = GetAlignerTeeth(scene, jaws);
    for (GeometryObject* object : teeth)
        object->GetParameters().stepMatrices.clear();
    // The legs end to end: each leg's step 0 is the previous leg's last step.
    int32_t upperCount = 0;
    int32_t lowerCount = 0;
    for (size_t leg = 0; leg + 1 < chain.size(); ++leg) {
        scene.SetInitialId(chain[leg], set);
        scene.SetActiveId(chain[leg + 1], set);
        std::vector<StepList> lists;
        int32_t upperLength = 0;
        int32_t lowerLength = 0;
        for (GeometryObject* object : teeth) {
            lists.push_back(GetAlignerStepList(scene, object->GetType(), maxDistance, maxRotation, true));
            int32_t& length =
                GeometryObjectTypes::IsUpperJawObject(object->GetType()) ? upperLength : lowerLength;
            length = std::max(length, int32_t(lists.back().size()));
        }
        for (size_t i = 0; i < teeth.size(); ++i) {
            const bool upper = GeometryObjectTypes::IsUpperJawObject(teeth[i]->GetType());
            const int32_t base = upper ? std::max(upperCount - 1, 0) : std::max(lowerCount - 1, 0);
            const int32_t length = upper ? upperLength : lowerLength;
            for (int32_t k = leg == 0 ? 0 : 1; k < length; ++k) {
                // A tooth with fewer steps holds its leg-end position for the rest of the leg.
                const auto pair =
                    k < int32_t(lists[i].size()) ? lists[i][size_t(k)] : std::make_pair(kFull, kFull);
                teeth[i]->GetParameters().stepMatrices[base + k] =
                    teeth[i]->GetToothCoordinateSystem(pair.first, pair.second);
            }
        }
        if (upperLength > 0)
            upperCount = std::max(upperCount - 1, 0) + upperLength;
        if (lowerLength > 0)
            lowerCount = std::max(lowerCount - 1, 0) + lowerLength;
    }
    scene.SetInitialId(first, set);
    scene.SetActiveId(last, set);
    AlignersData& data = Arches::ItemsOf(scene).alignersData;
    const auto name = [&](bool upper, int32_t count) {
        auto& names = upper ? data.upperPositions : data.lowerPositions;
        for (int32_t k = 0; k < count; ++k)
            names[uint32_t(k)] = StepName(upper, k);
    };
    if (jaws == AlignersBothJaws || jaws == AlignersUpperJaw)
        name(true, upperCount);
    if (jaws == AlignersUpperJaw && data.lowerPositions.size() <= 1)
        GiveInitialStep(scene, false);
    if ((jaws == AlignersBothJaws || jaws == AlignersLowerJaw) && lowerCount >= 1)
        name(false, lowerCount);
    if (jaws == AlignersLowerJaw && lowerCount == 0 && data.upperPositions.size() <= 1)
        GiveInitialStep(scene, true);

    UpdateAlignerStepMovements(scene);
    scene.Modified();
}

void UpdateAlignerStepMovements(Scene& scene)
{
    for (GeometryObject* object : scene.objects)
        if (IsAlignerTooth(object))
            scene.Jobs().CalculateStepMovements(object);
}

} // namespace Arches
} // namespace Mivo
