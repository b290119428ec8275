// The shown set-up position, the current named matrix set and the cutting planes that
// follow the objects when they move.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenemeasurementforwards.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// The undo record of a position change; the caller adds it to the history.
History::HistorySet* StartPositionChange(Geometry& scene)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return nullptr;
    scene.AddOcclusionRefreshCommand(set);
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    // The pair of positions lies outside the scene record; the end position alone needs
    // it too, or undoing its change would leave the new end position in place.
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 3, &scene, nullptr, nullptr));
    // A colour map of the old position would be wrong for the new one.
    if (scene.parameters.colourMapOn) {
        scene.parameters.colourMapOn = false;
        scene.parameters.colourMapMode = 0;
    }
    scene.ApplyCuttingPlanes(set);
    return set;
}

} // namespace

std::function<void(Geometry& scene)> Geometry::setupDistancesCalculator;

void Geometry::SetInitialNamedMatrix(int position, bool undoable)
{
    History::HistorySet* set = undoable ? StartPositionChange(*this) : nullptr;
    parameters.autoUpdateOcclusion = false;
    initialNamedMatrix = position;
    finalNamedMatrix = position;
    CalculateSoftTissueMovement(true, true, set, undoable);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    ClearInterproximalContacts(this);
    Changed0();
    Changed2();
    Changed1();
}

void Geometry::SetFinalNamedMatrix(int position, bool undoable)
{
    History::HistorySet* set = undoable ? StartPositionChange(*this) : nullptr;
    parameters.autoUpdateOcclusion = false;
    finalNamedMatrix = position;
    CalculateSoftTissueMovement(true, true, set, undoable);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    ClearInterproximalContacts(this);
    Changed0();
    Changed2();
    Changed1();
}

void Geometry::SetCurrentNamedMatrix(int index, bool undoable, int dirty, History::HistorySet* set)
{
    if (static_cast<uint32_t>(index) == GetActiveId()) {
        parameters.placementDirty = dirty;
        return;
    }
    History::HistorySet* own = nullptr;
    History::HistorySet* target = nullptr;
    if (undoable) {
        own = set ? nullptr : new (std::nothrow) History::HistorySet();
        target = set ? set : own;
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, this, nullptr));
    }
    parameters.placementDirty = dirty;
    // The manager's own step with a set, so that it does not commit or notify by itself.
    History::HistorySet discarded;
    NamedMatricesManager::SetActiveId(static_cast<uint32_t>(index), target ? target : &discarded);
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Modified();
    Changed1();
    Changed2();
}

void Geometry::ApplyCuttingPlanes(History::HistorySet* set)
{
    ReplaceModifiedGeometryObjects(set, set != nullptr);
    // The sections the models were cut by, cut again where the objects stand now.
    const std::vector<GeometryParameters::SectionPlane> sections = parameters.sectionPlanes;
    for (const GeometryParameters::SectionPlane& section : sections) {
        Math::Point p[3];
        if (!GetRecordPlanePoints(*this, section.plane, p))
            continue;
        if (set)
            CutObjectsByPlane(p[0], p[1], p[2], set);
        if (section.inverse)
            SwapAlternativeGeometryObjects(set);
    }
    Changed1();
    Changed2();
}

void Geometry::SetSetupOptionFlag(bool value)
{
    if (parameters.setupOptionFlag == value)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr));
    parameters.setupOptionFlag = value;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Modified();
    Changed1();
    Changed2();
}

} // namespace Geometry
} // namespace Mivo
