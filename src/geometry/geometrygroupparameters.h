#pragma once

#include <cstdint>
#include <string>

#include "geometry/moveableparameters.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

// The undoable state of a group. Its group id (first field) is the parent group's id;
// ownId is the id its members carry.
struct GeometryGroupParameters : public MoveableParameters
{
    GeometryGroupParameters();

    std::wstring name;
    int32_t ownId = 0;
    bool spareFlag = false;
    bool beforeTreatment = true;
    bool afterTreatment = false;
    ColorRGBA secondColor;
};

} // namespace Geometry
} // namespace Mivo
