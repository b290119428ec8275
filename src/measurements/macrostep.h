#pragma once

#include "math/point.h"

namespace Mivo {
namespace Measurements {

class MacroProgram;
class Measurement;

// One step of a macro program: the view in which its measurement is picked.
class MacroStep
{
public:
    MacroStep(MacroProgram* program, Measurement* measurement);
    virtual ~MacroStep();

    // The part its undo command exchanges: the view translation and rotation and the scale.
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

} // namespace Measurements
} // namespace Mivo
