#include "measurements/macrostep.h"

namespace Mivo {
namespace Measurements {

MacroStep::MacroStep(MacroProgram* program_, Measurement* measurement_)
    : program(program_), measurement(measurement_), maxilla(false), mandible(false)
{
}

MacroStep::~MacroStep() = default;

} // namespace Measurements
} // namespace Mivo
