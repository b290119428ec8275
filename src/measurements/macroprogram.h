#pragma once

#include <string>

namespace Mivo {
namespace Measurements {

class Macro;

// One named measurement program of a scene's macro list.
class MacroProgram
{
public:
    MacroProgram(Macro* macro, const std::wstring& name);
    ~MacroProgram();

    Macro* macro;
    std::wstring name;
};

} // namespace Measurements
} // namespace Mivo
