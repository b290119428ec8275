#pragma once

#include <string>
#include <vector>

namespace Mivo {
namespace Measurements {

class Macro;
class MacroStep;

// One named measurement program of a scene's macro list.
class MacroProgram
{
public:
    MacroProgram(Macro* macro, const std::wstring& name);
    ~MacroProgram();

    Macro* macro;
    std::wstring name;
    std::vector<MacroStep*> steps; // owned

    MacroProgram(const MacroProgram&) = delete;
    MacroProgram& operator=(const MacroProgram&) = delete;
};

} // namespace Measurements
} // namespace Mivo
