// The selected arch of the scene and the arches panel's switch.
#include "geometry/geometry.h"

#include <new>

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

// A copy of the scene's record into set (nothing without a set).
void AddArchSelectionSnapshot(Geometry* scene, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
}

} // namespace

bool SceneSettersMembers::SetCurrentArch(Arches::Arch* arch, History::HistorySet* set)
{
    if (!arch || !set || arch == Self().parameters.currentArch)
        return false;
    AddArchSelectionSnapshot(&Self(), set);
    Self().parameters.currentArch = arch;
    return true;
}

void SceneSettersMembers::SelectMaxillaArch(bool upper)
{
    Arches::Arch* arch = upper ? static_cast<Arches::Arch*>(Self().archMaxilla)
                               : static_cast<Arches::Arch*>(Self().archMandible);
    if (arch == Self().parameters.currentArch)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    AddArchSelectionSnapshot(&Self(), set);
    Self().parameters.currentArch = arch;
    Self().SetActiveViewJaws(upper, !upper, set);
    Self().SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f),
                               upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 180.0f),
                               -1.0f, set);
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed2();
    Self().Changed1();
}

bool SceneQueriesMembers::IsCurrentArchMaxilla() const
{
    return Self().archMaxilla &&
           Self().parameters.currentArch == static_cast<const Arches::Arch*>(Self().archMaxilla);
}

} // namespace Geometry

namespace Arches {

void ArchScenePart::SelectArch(Arches::Arch* arch, History::HistorySet* set)
{
    using namespace Geometry;
    if (scene.parameters.currentArch == arch)
        return;
    auto* command = new History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    scene.parameters.currentArch = arch;
}

void ArchScenePart::ShowArchesTab(bool shown)
{
    using namespace Geometry;
    const uint8_t value = shown ? 1 : 0;
    if (scene.archesTabVisible == value)
        return;
    scene.archesTabVisible = value;
    scene.Changed2();
    scene.Changed1();
}

} // namespace Arches
} // namespace Mivo
