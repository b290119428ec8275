// The selected and current arch of the scene and the arches panel's switch.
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
namespace Arches {

namespace {

// A copy of the scene's record into set (nothing without a set).
void AddArchSelectionSnapshot(Geometry::Geometry* scene, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
}

} // namespace

// Accepts a null arch, which clears the selection. Without a set the command goes to the history
// manager on its own. No change notice is sent from here, so that is left to the caller.
void ArchScenePart::SelectArch(Arches::Arch* arch, History::HistorySet* set)
{
    using namespace Geometry;
    if (scene.parameters.currentArch == arch)
        return;
    // Made before currentArch is overwritten, so that the record holds the old selection.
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
    // An unchanged state returns early and sends no notices; the switch itself is not recorded in
    // the history.
    if (scene.archesTabVisible == value)
        return;
    scene.archesTabVisible = value;
    scene.Changed2();
    scene.Changed1();
}

// Stricter than SelectArch: a null arch or a null set is refused. True means that the selection
// changed and was recorded in the caller's set.
bool ArchScenePart::SetCurrentArch(Arches::Arch* arch, History::HistorySet* set)
{
    if (!arch || !set || arch == scene.parameters.currentArch)
        return false;
    SelectArch(arch, set);
    return true;
}

void ArchScenePart::SelectMaxillaArch(bool upper)
{
    Arches::Arch* arch = upper ? static_cast<Arches::Arch*>(scene.archMaxilla)
                               : static_cast<Arches::Arch*>(scene.archMandible);
    // Choosing the current arch again leaves the jaws and camera as they are, too.
    if (arch == scene.parameters.currentArch)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Selection, visible jaws and camera share one set, so they form one history entry; the
    // snapshot comes first, while the old arch is still current.
    AddArchSelectionSnapshot(&scene, set);
    scene.parameters.currentArch = arch;
    scene.SetActiveViewJaws(upper, !upper, set);
    scene.SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f),
                              upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 180.0f),
                              -1.0f, set);
    History::HistoryManager::Instance().AddSet(set);
    scene.Changed2();
    scene.Changed1();
}

bool ArchScenePart::IsCurrentArchMaxilla() const
{
    // Without the null test, a scene with no upper arch and nothing selected would compare null
    // with null and answer true.
    return scene.archMaxilla &&
           scene.parameters.currentArch == static_cast<const Arches::Arch*>(scene.archMaxilla);
}

} // namespace Arches
} // namespace Mivo
