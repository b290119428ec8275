// The shown set-up position, the current named matrix set and the cutting planes that
// follow the objects when they move.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenepart.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesections.h"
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

std::function<void(Geometry& scene)> SceneArchesMembers::setupDistancesCalculator;

void SceneNamedMatrixSets::SetInitialNamedMatrix(int position, bool undoable)
{
    History::HistorySet* set = undoable ? StartPositionChange(Self()) : nullptr;
    Self().parameters.autoUpdateOcclusion = false;
    Self().initialNamedMatrix = position;
    Self().finalNamedMatrix = position;
    Self().Placement().CalculateSoftTissueMovement(true, true, set, undoable);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    ClearInterproximalContacts(&Self());
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

void SceneNamedMatrixSets::SetFinalNamedMatrix(int position, bool undoable)
{
    History::HistorySet* set = undoable ? StartPositionChange(Self()) : nullptr;
    Self().parameters.autoUpdateOcclusion = false;
    Self().finalNamedMatrix = position;
    Self().Placement().CalculateSoftTissueMovement(true, true, set, undoable);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    ClearInterproximalContacts(&Self());
    Self().Changed0();
    Self().Changed2();
    Self().Changed1();
}

void SceneNamedMatrixSets::SetCurrentNamedMatrix(int index, bool undoable, int dirty,
                                                 History::HistorySet* set)
{
    if (static_cast<uint32_t>(index) == Self().GetActiveId()) {
        Self().parameters.placementDirty = dirty;
        return;
    }
    History::HistorySet* own = nullptr;
    History::HistorySet* target = nullptr;
    if (undoable) {
        own = set ? nullptr : new (std::nothrow) History::HistorySet();
        target = set ? set : own;
        if (target)
            target->Add(new (std::nothrow)
                            History::Geometry::HistoryCommandGeometry(target, 0, &Self(), nullptr));
    }
    Self().parameters.placementDirty = dirty;
    // The manager's own step with a set, so that it does not commit or notify by itself.
    History::HistorySet discarded;
    Self().NamedMatricesManager::SetActiveId(static_cast<uint32_t>(index), target ? target : &discarded);
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

void SceneArchesMembers::ApplyCuttingPlanes(History::HistorySet* set)
{
    Self().ReplaceModifiedGeometryObjects(set, set != nullptr);
    // The sections the models were cut by, cut again where the objects stand now.
    const std::vector<GeometryParameters::SectionPlane> sections = Self().parameters.sectionPlanes;
    for (const GeometryParameters::SectionPlane& section : sections) {
        Math::Point p[3];
        bool found = false;
        for (const auto& part : Self().sceneParts)
            if (part->GetRecordPlanePoints(section.plane, p)) {
                found = true;
                break;
            }
        if (!found)
            continue;
        if (set)
            Self().Sections().CutObjectsByPlane(p[0], p[1], p[2], set);
        if (section.inverse)
            Self().SwapAlternativeGeometryObjects(set);
    }
    Self().Changed1();
    Self().Changed2();
}

void SceneArchesMembers::SetSetupOptionFlag(bool value)
{
    if (Self().parameters.setupOptionFlag == value)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    Self().parameters.setupOptionFlag = value;
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

} // namespace Geometry
} // namespace Mivo
