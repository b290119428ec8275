/*
 * Undoes and redoes changes to the macro programs with one command object whose kind selects what
 * Swap exchanges. Selection, name and step data are copied in the constructors and traded with the
 * live values; insertions and removals instead toggle between kinds 1 and 2, or 3 and 4, so the
 * next Swap goes the other way. BeforeSwap has to run before Swap and AfterSwap after it, as they
 * pair the geometry's Increment and Decrement. Release frees what the command holds outside the
 * lists.
 */
#include "measurements/historycommandmacro.h"

#include <utility>

#include "geometry/geometry.h"
#include "history/historysceneitemcollections.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"

namespace Mivo {
namespace History {
namespace Measurements {

using ::Mivo::Measurements::Macro;
using ::Mivo::Measurements::MacroProgram;
using ::Mivo::Measurements::MacroStep;

HistoryCommandMacro::HistoryCommandMacro(HistorySet* set, Macro* programs_)
    : HistoryCommand(set), programs(programs_), kind(0), index(-1), program(nullptr),
      step(nullptr), selection{-1, -1}
{
    if (programs) {
        selection[0] = programs->currentProgram;
        selection[1] = programs->currentItem;
    }
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* set, Macro* programs_, MacroProgram* program_)
    : HistoryCommand(set), programs(programs_), kind(5), index(-1), program(program_),
      step(nullptr), selection{-1, -1}
{
    if (program)
        name = program->name;
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* set, Macro* programs_, MacroStep* step_)
    : HistoryCommand(set), programs(programs_), kind(6), index(-1), program(nullptr),
      step(step_), selection{-1, -1}
{
    if (step) {
        stepState.data = step->data;
        stepState.maxilla = step->maxilla;
        stepState.mandible = step->mandible;
        stepState.measurement = step->measurement;
    }
}

// The caller picks the kind to match where the program is now: 2 if it is already in the list, 1
// if it is out.
HistoryCommandMacro::HistoryCommandMacro(HistorySet* set, int kind_, Macro* programs_, MacroProgram* program_,
                                         int index_)
    : HistoryCommand(set), programs(programs_), kind(kind_), index(index_), program(program_),
      step(nullptr), selection{-1, -1}
{
}

HistoryCommandMacro::HistoryCommandMacro(HistorySet* set, int kind_, Macro* programs_, MacroProgram* program_,
                                         MacroStep* step_, int index_)
    : HistoryCommand(set), programs(programs_), kind(kind_), index(index_), program(program_),
      step(step_), selection{-1, -1}
{
}

HistoryCommandMacro::~HistoryCommandMacro() = default;

void HistoryCommandMacro::BeforeSwap()
{
    if (programs && programs->geometry)
        programs->geometry->Increment();
}

void HistoryCommandMacro::Swap()
{
    if (!programs)
        return;
    switch (kind) {
    case 0:
        std::swap(programs->currentProgram, selection[0]);
        std::swap(programs->currentItem, selection[1]);
        break;
    // A program added and recorded as kind 2 is taken out by undo (kind 1, owned here) and put
    // back at index by redo (kind 2).
    case 1:
        if (program) {
            InsertIntoSceneList<MacroProgram>(programs->programs, program, index);
            kind = 2;
        }
        break;
    case 2:
        if (program) {
            RemoveFromSceneList<MacroProgram>(programs->programs, program);
            kind = 1;
        }
        break;
    case 3:
        if (program && step) {
            InsertIntoSceneList<MacroStep>(program->steps, step, index);
            kind = 4;
        }
        break;
    case 4:
        if (program && step) {
            // The step object survives outside its program, so from here on Release has to delete
            // it.
            RemoveFromSceneList<MacroStep>(program->steps, step);
            kind = 3;
        }
        break;
    case 5:
        if (program)
            std::swap(program->name, name);
        break;
    case 6:
        if (step) {
            std::swap(step->data, stepState.data);
            std::swap(step->maxilla, stepState.maxilla);
            std::swap(step->mandible, stepState.mandible);
            std::swap(step->measurement, stepState.measurement);
        }
        break;
    default:
        break;
    }
}

void HistoryCommandMacro::AfterSwap()
{
    if (programs && programs->geometry) {
        // The test matches the one in BeforeSwap, so each Increment gets its Decrement before the
        // changes are announced.
        programs->geometry->Decrement();
        programs->geometry->Changed1();
        programs->geometry->Changed2();
    }
}

void HistoryCommandMacro::Release()
{
    // Kinds 2 and 4 delete nothing, since the object is in a list that still uses it. Clearing the
    // pointer keeps a second call from deleting twice.
    if (kind == 1 && program) {
        delete program;
        program = nullptr;
    } else if (kind == 3 && step) {
        delete step;
        step = nullptr;
    }
}

} // namespace Measurements
} // namespace History
} // namespace Mivo
