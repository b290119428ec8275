#pragma once

#include <cstdint>
#include <string>

#include "history/historycommand.h"
#include "measurements/macrostep.h"

namespace Mivo {
namespace Measurements {
class Macro;
class MacroProgram;
} // namespace Measurements
namespace History {
namespace Measurements {

// Undo record of the scene's macro programs. Kind 0: the current program and item;
// kinds 1 and 2: a program outside and inside the list; kinds 3 and 4: a step outside and
// inside its program; kind 5: a program's name; kind 6: a step's view, jaws and measurement. In kinds 1 and 3
// the command owns what it holds outside.
class HistoryCommandMacro : public HistoryCommand
{
public:
    // Kind 0: the current selection of the list.
    HistoryCommandMacro(HistorySet* set, ::Mivo::Measurements::Macro* programs);
    // Kind 5: the program's name.
    HistoryCommandMacro(HistorySet* set, ::Mivo::Measurements::Macro* programs,
                        ::Mivo::Measurements::MacroProgram* program);
    // Kind 6: the step's data.
    HistoryCommandMacro(HistorySet* set, ::Mivo::Measurements::Macro* programs,
                        ::Mivo::Measurements::MacroStep* step);
    // Kinds 1 and 2.
    HistoryCommandMacro(HistorySet* set, int kind, ::Mivo::Measurements::Macro* programs,
                        ::Mivo::Measurements::MacroProgram* program, int index);
    // Kinds 3 and 4.
    HistoryCommandMacro(HistorySet* set, int kind, ::Mivo::Measurements::Macro* programs,
                        ::Mivo::Measurements::MacroProgram* program, ::Mivo::Measurements::MacroStep* step,
                        int index);
    ~HistoryCommandMacro() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Measurements::Macro* programs;
    int kind;
    int index;
    ::Mivo::Measurements::MacroProgram* program;
    ::Mivo::Measurements::MacroStep* step;
    int32_t selection[2];
    std::wstring name;
    // Kind 6: the step's view, jaw flags and measurement (not owned: the measurement held
    // here after an exchange is left alone when the command goes).
    ::Mivo::Measurements::MacroProgramItemState stepState;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
