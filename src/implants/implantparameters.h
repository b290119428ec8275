#pragma once

#include <cstdint>
#include <string>

#include "geometry/moveableparameters.h"

namespace Mivo {
namespace Implants {

// The undoable state of a placed implant: the placement record of every movable item
// (transform, reference points with the current index, colour, visible and locked flags)
// followed by the implant's own values. A plain value; the undo command keeps a whole
// copy.
struct ImplantParameters : public Geometry::MoveableParameters
{
    // The leading implant of the scene.
    bool leading = false;
    // 0 the upper jaw, 1 the lower jaw.
    int32_t mandibular = 0;
    // The leading abutment.
    bool leadingAbutment = false;
    std::wstring name;
    // FDI number of the tooth position the implant was placed on; -1 none.
    int32_t tooth = -1;
};

} // namespace Implants
} // namespace Mivo
