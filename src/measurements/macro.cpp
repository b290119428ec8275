/*
 * Keeps a scene's macro programs and edits them undoably, with the current program and step held
 * as plain indices that the getters check against the lists. An edit builds its history commands
 * before the list, name, measurement or index concerned changes, because undo needs the old state,
 * and hands the set to the HistoryManager. The geometry is notified last, so that whatever reacts
 * finds list and indices agreeing. Selecting a step also applies its view and jaws to the scene.
 */
#include "measurements/macro.h"

#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/anglemeasurement.h"
#include "measurements/historycommandmacro.h"
#include "measurements/macroprogram.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtopointmeasurement.h"

namespace Mivo {
namespace Measurements {

using History::HistoryManager;
using History::HistorySet;
using History::Measurements::HistoryCommandMacro;

namespace {

// Takes ownership of command in both cases: the set gets it, or it is deleted when the set could
// not be allocated. An edit therefore still goes ahead without memory for its undo; deleting a
// null command does nothing.
void AddTo(HistorySet* set, History::HistoryCommand* command)
{
    if (set && command)
        set->Add(command);
    else
        delete command;
}

} // namespace

Macro::Macro(Geometry::Geometry* geometry) : geometry(geometry), currentProgram(-1), currentItem(-1) {}

Macro::~Macro()
{
    Clear();
}

// Empties the list without an undo step or a notification, unlike the editing methods. The indices
// go back to -1 so that no getter looks into the emptied list.
void Macro::Clear()
{
    for (MacroProgram* program : programs)
        delete program;
    programs.clear();
    currentProgram = -1;
    currentItem = -1;
}

// With two programs, 0 and 1 are valid, while -1 and 2 give null. Callers rely on this check,
// since a removal can leave index 0 on an empty list.
MacroProgram* Macro::GetCurrentProgram() const
{
    if (currentProgram < 0 || size_t(currentProgram) >= programs.size())
        return nullptr;
    return programs[size_t(currentProgram)];
}

MacroStep* Macro::GetCurrentItem() const
{
    const MacroProgram* program = GetCurrentProgram();
    if (!program || currentItem < 0 || size_t(currentItem) >= program->steps.size())
        return nullptr;
    return program->steps[size_t(currentItem)];
}

Measurement* Macro::GetCurrentMeasurement() const
{
    const MacroStep* item = GetCurrentItem();
    return item ? item->measurement : nullptr;
}

MacroMeasurementType Macro::GetCurrentMeasurementType() const
{
    return GetMeasurementType(GetCurrentMeasurement());
}

MacroMeasurementType Macro::GetMeasurementType(const Measurement* measurement)
{
    // Overbite and overjet measurements are angle measurements as well: they are told
    // apart first, or a step of theirs would be written and read back as an angle.
    if (dynamic_cast<const PointToPointMeasurement*>(measurement))
        return 0;
    if (dynamic_cast<const OverbiteMeasurement*>(measurement))
        return 3;
    if (dynamic_cast<const OverjetMeasurement*>(measurement))
        return 2;
    if (dynamic_cast<const AngleMeasurement*>(measurement))
        return 1;
    return 0;
}

// The inverse of GetMeasurementType for 0 to 3. Any other type, such as 7 read from a file, makes
// a point-to-point measurement, which reads back as 0. The caller owns the result until a step
// takes it.
Measurement* Macro::MakeMeasurement(MacroMeasurementType type, const std::wstring& name) const
{
    switch (type) {
    case 1:
        return new (std::nothrow) AngleMeasurement(geometry, name);
    case 2:
        return new (std::nothrow) OverjetMeasurement(geometry, name);
    case 3:
        return new (std::nothrow) OverbiteMeasurement(geometry, name);
    default:
        // A free distance: kind code 1.
        return new (std::nothrow) PointToPointMeasurement(geometry, name);
    }
}

void Macro::NotifyAll() const
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed2();
}

// Everything goes into the caller's set, so one undo reverts view, jaws and measuring mode
// together with the selection. A scale of 0, as an unreadable number in a macro file gives, leads
// to the fitted zoom; so does NaN, for which the comparison is false.
void Macro::ApplyItem(const MacroStep& item, HistorySet* set)
{
    if (!geometry)
        return;
    // The view reports its rotation as angles about Z, then Y, then X and its zoom as
    // shown: the step is applied in that form, so that it comes back as it was recorded
    // (the X, Y, Z request would turn it differently, and a perspective layout would
    // enlarge its zoom). A step without a usable zoom gets the fitted one.
    if (item.data.scale > 0.0f)
        geometry->SetActiveViewCameraZYX(item.data.translation, item.data.rotation, item.data.scale, set);
    else
        geometry->SetActiveViewCamera(item.data.translation, item.data.rotation, 0.0f, set);
    geometry->SetActiveViewJaws(item.maxilla, item.mandible, set);
    geometry->SetMacroMeasurementMode(set);
}

void Macro::TakeSceneView(MacroStep& item) const
{
    if (!geometry)
        return;
    geometry->GetViewCamera(&item.data.translation, &item.data.rotation, &item.data.scale);
    item.maxilla = geometry->IsUpperVisible();
    item.mandible = geometry->IsLowerVisible();
}

// The command gets the size before the append as its position: with two programs that is 2, which
// is also the new currentProgram. currentItem becomes 0 although the program has no step yet;
// GetCurrentItem gives null until one is added.
void Macro::NewProgram(const std::wstring& name)
{
    auto* program = new (std::nothrow) MacroProgram(this, name);
    if (!program)
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, 2, this, program, int(programs.size())));
    HistoryManager::Instance().AddSet(set);
    programs.push_back(program);
    currentProgram = int32_t(programs.size()) - 1;
    currentItem = 0;
    NotifyAll();
}

void Macro::AddItem(const MacroProgramItemDefinition& definition)
{
    MacroProgram* program = GetCurrentProgram();
    if (!program)
        return;
    Measurement* measurement = MakeMeasurement(definition.type, definition.name);
    if (!measurement)
        return;
    auto* item = new (std::nothrow) MacroStep(program, measurement);
    if (!item) {
        delete measurement;
        return;
    }
    TakeSceneView(*item);
    HistorySet* set = new (std::nothrow) HistorySet();
    if (geometry)
        geometry->SetMacroMeasurementMode(set);
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    // The step's position is taken before the append: with three steps it is 3, and currentItem
    // ends as 3.
    AddTo(set,
          new (std::nothrow) HistoryCommandMacro(set, 4, this, program, item, int(program->steps.size())));
    HistoryManager::Instance().AddSet(set);
    program->steps.push_back(item);
    currentItem = int32_t(program->steps.size()) - 1;
    NotifyAll();
}

void Macro::SetCurrentProgram(int index)
{
    if (index < 0 || size_t(index) >= programs.size())
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    // Built before the indices change, or undo would return to the new selection.
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    currentProgram = index;
    currentItem = 0;
    const MacroProgram* program = programs[size_t(index)];
    if (program && !program->steps.empty() && program->steps[0])
        ApplyItem(*program->steps[0], set);
    HistoryManager::Instance().AddSet(set);
    // Modified is not called here as it is in NotifyAll: the programs themselves stay as they
    // were.
    if (geometry) {
        geometry->Changed1();
        geometry->Changed2();
    }
}

// The view is recorded first here and the selection after it, but still before currentItem
// changes. An index out of range leaves view and selection alone.
void Macro::SetCurrentItem(int index)
{
    const MacroProgram* program = GetCurrentProgram();
    if (!program || index < 0 || size_t(index) >= program->steps.size())
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    if (program->steps[size_t(index)])
        ApplyItem(*program->steps[size_t(index)], set);
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    currentItem = index;
    HistoryManager::Instance().AddSet(set);
    if (geometry) {
        geometry->Changed1();
        geometry->Changed2();
    }
}

void Macro::RenameCurrentProgram(const std::wstring& name)
{
    MacroProgram* program = GetCurrentProgram();
    if (!program)
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    // Made while the program still has its old name, which undo needs.
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this, program));
    HistoryManager::Instance().AddSet(set);
    program->name = name;
    NotifyAll();
}

void Macro::UpdateCurrentItemMeasurement(const MacroProgramItemDefinition& definition)
{
    MacroStep* item = GetCurrentItem();
    if (!item)
        return;
    if (GetCurrentMeasurementType() == definition.type) {
        // The same kind keeps its points; the rename records its own step.
        if (item->measurement)
            item->measurement->SetName(definition.name);
        return;
    }
    Measurement* measurement = MakeMeasurement(definition.type, definition.name);
    if (!measurement)
        return;
    // The command keeps the old measurement, so that undo brings it back with its points.
    HistorySet* set = new (std::nothrow) HistorySet();
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this, item));
    HistoryManager::Instance().AddSet(set);
    // Only the pointer is replaced; deleting the old measurement here would leave the command with
    // a dangling one.
    item->measurement = measurement;
    NotifyAll();
}

void Macro::UpdateCurrentItemView()
{
    MacroStep* item = GetCurrentItem();
    if (!item)
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    // Must precede TakeSceneView, which overwrites the view and jaws that undo restores.
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this, item));
    HistoryManager::Instance().AddSet(set);
    TakeSceneView(*item);
    NotifyAll();
}

void Macro::RemoveCurrentProgram()
{
    MacroProgram* program = GetCurrentProgram();
    // The index is tested instead of the pointer, so a null entry within range can also be
    // removed.
    if (currentProgram < 0 || size_t(currentProgram) >= programs.size())
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, 1, this, program, currentProgram));
    HistoryManager::Instance().AddSet(set);
    // Takes the pointer out without deleting the program, which the command still needs for undo.
    // Index 0 then selects the new first program, or nothing when the list is empty.
    programs.erase(programs.begin() + currentProgram);
    currentProgram = 0;
    currentItem = 0;
    NotifyAll();
}

void Macro::RemoveCurrentItem()
{
    MacroProgram* program = GetCurrentProgram();
    MacroStep* item = GetCurrentItem();
    if (!program || !item)
        return;
    HistorySet* set = new (std::nothrow) HistorySet();
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, this));
    AddTo(set, new (std::nothrow) HistoryCommandMacro(set, 3, this, program, item, currentItem));
    HistoryManager::Instance().AddSet(set);
    // As with programs, the step is not deleted but left to the command. Index 0 selects the first
    // remaining step, if there is one.
    program->steps.erase(program->steps.begin() + currentItem);
    currentItem = 0;
    NotifyAll();
}

void Macro::ClearCurrentItemPoints()
{
    if (Measurement* measurement = GetCurrentMeasurement())
        measurement->ClearPoints(nullptr);
}

bool Macro::AppendPoint(const Math::GeometryObjectPoint& point)
{
    Measurement* measurement = GetCurrentMeasurement();
    return measurement ? measurement->AppendPoint(point) : false;
}

int Macro::PickPoint(float x, float y, const Math::Matrix& view, bool flag)
{
    Measurement* measurement = GetCurrentMeasurement();
    return measurement ? measurement->PickPoint(x, y, view, flag) : -1;
}

void Macro::MovePoint(int index, const Math::GeometryObjectPoint& point)
{
    if (Measurement* measurement = GetCurrentMeasurement())
        measurement->SetPoint(index, point);
}

void Macro::Draw()
{
    const MacroProgram* program = GetCurrentProgram();
    if (!program)
        return;
    // Steps without a measurement are passed over. No step is drawn as current when currentItem
    // matches none, as with -1.
    for (size_t i = 0; i < program->steps.size(); ++i) {
        const MacroStep* item = program->steps[i];
        if (item && item->measurement)
            item->measurement->Draw(int32_t(i) == currentItem);
    }
}

} // namespace Measurements
} // namespace Mivo
