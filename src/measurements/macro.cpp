#include "measurements/macro.h"

#include "measurements/macroprogram.h"

namespace Mivo {
namespace Measurements {

Macro::Macro(Geometry::Geometry* geometry) : geometry(geometry), currentProgram(-1), currentItem(-1) {}

Macro::~Macro()
{
    Clear();
}

void Macro::Clear()
{
    for (MacroProgram* program : programs)
        delete program;
    programs.clear();
    currentProgram = -1;
    currentItem = -1;
}

} // namespace Measurements
} // namespace Mivo
