/*
 * Ties a measurement to its step and deletes it with the step; the program is not owned.
 */
#include "measurements/macrostep.h"

#include "measurements/measurement.h"

namespace Mivo {
namespace Measurements {

MacroStep::MacroStep(MacroProgram* program_, Measurement* measurement_)
    : program(program_), measurement(measurement_), maxilla(true), mandible(true)
{
}

MacroStep::~MacroStep()
{
    delete measurement;
}

} // namespace Measurements
} // namespace Mivo
