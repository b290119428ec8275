#include "measurements/macroprogram.h"

namespace Mivo {
namespace Measurements {

MacroProgram::MacroProgram(Macro* macro, const std::wstring& name) : macro(macro), name(name) {}

MacroProgram::~MacroProgram() = default;

} // namespace Measurements
} // namespace Mivo
