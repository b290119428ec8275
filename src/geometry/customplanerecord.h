#pragma once

#include <cstdint>
#include <string>

#include "math/geometryobjectpoint.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

// The data of a custom plane as a plain value (everything but the scene it belongs to): what
// the plane's undo command copies whole and what the scene keeps of a plane the models were
// cut by. The measurements' code takes it from a plane and exchanges it with one
// (measurements/customplanerecord.h).
struct CustomPlaneRecord
{
    std::wstring name;
    Math::GeometryObjectPoint points[3];
    bool pointSet[3] = {false, false, false};
    bool visible = true;
    ColorRGBA colour;
    bool measurementsProjectionPlane = false;
    bool maxillaProjectionPlane = false;
    bool mandibleProjectionPlane = false;
    int32_t planeType = 0;
    int32_t trailingValues[2] = {0, 0};
};

} // namespace Geometry
} // namespace Mivo
