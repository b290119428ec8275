/*
 * Builds a named program and deletes its steps along with it; the macro is not owned.
 */
#include "measurements/macroprogram.h"

#include "measurements/macrostep.h"

namespace Mivo {
namespace Measurements {

MacroProgram::MacroProgram(Macro* macro, const std::wstring& name) : macro(macro), name(name) {}

MacroProgram::~MacroProgram()
{
    for (MacroStep* step : steps)
        delete step;
}

} // namespace Measurements
} // namespace Mivo
