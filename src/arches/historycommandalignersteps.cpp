/*
 * Keeps one copy of a scene's aligner state and trades it with the scene, so the same record
 * serves undo and redo in turn. The constructor fills the copy through Take; Swap reads the live
 * state, writes the stored one with Put and keeps the live one for the next exchange. AfterSwap
 * then updates the step movements and notifies the scene. With a null scene the record stays empty
 * and Differs, Swap and AfterSwap do nothing.
 */
#include "arches/historycommandalignersteps.h"

#include "arches/alignersteps.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace History {
namespace Arches {

namespace {

bool SameRows(const std::vector<::Mivo::Arches::ToothDistanceRow>& a,
              const std::vector<::Mivo::Arches::ToothDistanceRow>& b)
{
    if (a.size() != b.size())
        return false;
    // Rows are compared by position, so the same rows in another order count as different;
    // distances must match exactly, without a tolerance.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].rowNumber != b[i].rowNumber || a[i].distances != b[i].distances)
            return false;
    return true;
}

bool SameData(const ::Mivo::Arches::AlignersData& a, const ::Mivo::Arches::AlignersData& b)
{
    return a.upperPositions == b.upperPositions && a.lowerPositions == b.lowerPositions && a.steps == b.steps &&
           SameRows(a.alignerDistances, b.alignerDistances) && SameRows(a.setupDistances, b.setupDistances);
}

} // namespace

HistoryCommandAlignerSteps::HistoryCommandAlignerSteps(HistorySet* set, ::Mivo::Geometry::Geometry* scene_)
    : HistoryCommand(set), scene(scene_)
{
    if (scene)
        state = Take(*scene);
}

HistoryCommandAlignerSteps::~HistoryCommandAlignerSteps() = default;

HistoryCommandAlignerSteps::State HistoryCommandAlignerSteps::Take(::Mivo::Geometry::Geometry& scene)
{
    State taken;
    // Attachments are left out here and in Put, so a swap never touches their step matrices.
    for (::Mivo::Geometry::GeometryObject* object : scene.GetGeometryObjects())
        if (object && ::Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) &&
            !object->IsAttachment())
            taken.steps[object->GetType()] = object->GetParameters().stepMatrices;
    taken.data = Mivo::Arches::ItemsOf(scene).alignersData;
    taken.initialStep = scene.initialNamedMatrix;
    taken.finalStep = scene.finalNamedMatrix;
    return taken;
}

void HistoryCommandAlignerSteps::Put(::Mivo::Geometry::Geometry& scene, const State& state)
{
    for (::Mivo::Geometry::GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || !::Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) ||
            object->IsAttachment())
            continue;
        const auto found = state.steps.find(object->GetType());
        // A tooth without an entry in the record loses its step matrices, or it would keep steps
        // that belong to the other state.
        if (found != state.steps.end())
            object->GetParameters().stepMatrices = found->second;
        else
            object->GetParameters().stepMatrices.clear();
    }
    Mivo::Arches::ItemsOf(scene).alignersData = state.data;
    scene.initialNamedMatrix = state.initialStep;
    scene.finalNamedMatrix = state.finalStep;
}

bool HistoryCommandAlignerSteps::Differs() const
{
    if (!scene)
        return false;
    const State now = Take(*scene);
    // The shown step is not compared: a scene that differs only in initialStep or finalStep yields
    // false.
    return now.steps != state.steps || !SameData(now.data, state.data);
}

void HistoryCommandAlignerSteps::Swap()
{
    if (!scene)
        return;
    // The live state has to be taken before Put overwrites the scene, otherwise there would be
    // nothing to go back to.
    State live = Take(*scene);
    Put(*scene, state);
    state = std::move(live);
}

void HistoryCommandAlignerSteps::AfterSwap()
{
    // The movements are updated before the notifications, so that whoever reacts to those meets
    // the swapped state complete.
    if (!scene)
        return;
    ::Mivo::Arches::UpdateAlignerStepMovements(*scene);
    scene->Modified();
    scene->Changed0();
    scene->Changed1();
    scene->Changed2();
}

} // namespace Arches
} // namespace History
} // namespace Mivo
