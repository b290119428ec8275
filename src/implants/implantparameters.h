#pragma once

#include <cstdint>
#include <string>

#include "geometry/moveableparameters.h"

namespace Mivo {
namespace Implants {

// The undoable state of an implant: its placement part and its own values. A plain value;
// the undo command keeps a whole copy.
struct ImplantParameters
{
    Geometry::MoveableParameters placement;
    int32_t values[3] = {0, 0, 0};
    std::wstring name;
    int32_t value = 0;
};

} // namespace Implants
} // namespace Mivo
