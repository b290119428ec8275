// The selected arch of the scene and the arches panel's switch.
#include "geometry/geometry.h"

#include <new>

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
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

void Geometry::SelectArch(Arches::Arch* arch, History::HistorySet* set)
{
    if (parameters.currentArch == arch)
        return;
    auto* command = new History::Geometry::HistoryCommandGeometry(set, 0, this, nullptr);
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    parameters.currentArch = arch;
}

void Geometry::ShowArchesTab(bool shown)
{
    const uint8_t value = shown ? 1 : 0;
    if (archesTabVisible == value)
        return;
    archesTabVisible = value;
    Changed2();
    Changed1();
}

bool Geometry::SetCurrentArch(Arches::Arch* arch, History::HistorySet* set)
{
    if (!arch || !set || arch == parameters.currentArch)
        return false;
    AddArchSelectionSnapshot(this, set);
    parameters.currentArch = arch;
    return true;
}

void Geometry::SelectMaxillaArch(bool upper)
{
    Arches::Arch* arch =
        upper ? static_cast<Arches::Arch*>(archMaxilla) : static_cast<Arches::Arch*>(archMandible);
    if (arch == parameters.currentArch)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    AddArchSelectionSnapshot(this, set);
    parameters.currentArch = arch;
    SetActiveViewJaws(upper, !upper, set);
    SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f),
                        upper ? Math::Point(0.0f, 0.0f, 180.0f) : Math::Point(180.0f, 0.0f, 180.0f), -1.0f,
                        set);
    History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

bool Geometry::IsCurrentArchMaxilla() const
{
    return archMaxilla && parameters.currentArch == static_cast<const Arches::Arch*>(archMaxilla);
}

} // namespace Geometry
} // namespace Mivo
