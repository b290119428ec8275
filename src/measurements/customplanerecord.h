#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"
#include "measurements/customplane.h"

namespace Mivo {
namespace Measurements {

// The data of a custom plane that its undo command copies whole (everything but the scene
// it belongs to).
struct CustomPlaneRecord
{
    std::wstring name;
    Math::GeometryObjectPoint points[3];
    bool pointSet[3] = {false, false, false};
    bool visible = true;
    Geometry::ColorRGBA colour;
    bool active = false;
    bool flag2 = false;
    bool flag3 = false;
    int32_t planeType = 0;
    int32_t trailingValues[2] = {0, 0};

    static CustomPlaneRecord Take(const CustomPlane& plane)
    {
        CustomPlaneRecord record;
        record.name = plane.name;
        for (int i = 0; i < 3; ++i) {
            record.points[i] = plane.points[i];
            record.pointSet[i] = plane.pointSet[i];
        }
        record.visible = plane.visible;
        record.colour = plane.colour;
        record.active = plane.active;
        record.flag2 = plane.flag2;
        record.flag3 = plane.flag3;
        record.planeType = plane.planeType;
        record.trailingValues[0] = plane.trailingValues[0];
        record.trailingValues[1] = plane.trailingValues[1];
        return record;
    }

    void ExchangeWith(CustomPlane& plane)
    {
        std::swap(name, plane.name);
        for (int i = 0; i < 3; ++i) {
            std::swap(points[i], plane.points[i]);
            std::swap(pointSet[i], plane.pointSet[i]);
        }
        std::swap(visible, plane.visible);
        std::swap(colour, plane.colour);
        std::swap(active, plane.active);
        std::swap(flag2, plane.flag2);
        std::swap(flag3, plane.flag3);
        std::swap(planeType, plane.planeType);
        std::swap(trailingValues[0], plane.trailingValues[0]);
        std::swap(trailingValues[1], plane.trailingValues[1]);
    }
};

} // namespace Measurements
} // namespace Mivo
