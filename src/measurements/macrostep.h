#pragma once

#include <cstdint>
#include <string>

#include "math/point.h"

namespace Mivo {
namespace Measurements {

class MacroProgram;
class Measurement;

// The measurement kind of a macro step: 0 point to point, 1 angle, 2 overjet, 3 overbite;
// any other value makes a point-to-point step.
using MacroMeasurementType = int32_t;

// What the item dialog yields for a new or changed step.
struct MacroProgramItemDefinition
{
    std::wstring name;
    MacroMeasurementType type = 0;
};

// One step of a macro program: the view in which its measurement is picked.
class MacroStep
{
public:
    // Translation and rotation (0, 0, 0), scale 1, both jaws shown.
    MacroStep(MacroProgram* program, Measurement* measurement);
    virtual ~MacroStep();

    // The 3D view of the step: pan in model millimetres, rotation angles about X, Y and Z
    // in degrees, and the zoom factor.
    struct Data
    {
        Math::Point translation;
        Math::Point rotation;
        float scale = 1.0f;
    };

    MacroProgram* program;
    Measurement* measurement; // owned: the step's own measurement, outside the scene's list
    Data data;
    bool maxilla;
    bool mandible;

    MacroStep(const MacroStep&) = delete;
    MacroStep& operator=(const MacroStep&) = delete;
};

using MacroProgramItem = MacroStep;

// A step's fields without its owner, as the step-change undo record keeps them; the
// measurement pointer is not owned.
struct MacroProgramItemState
{
    MacroStep::Data data;
    bool maxilla = true;
    bool mandible = true;
    Measurement* measurement = nullptr;
};

} // namespace Measurements
} // namespace Mivo
