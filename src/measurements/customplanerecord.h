/*
 * Holds a by-value snapshot of a custom plane for undo and redo. Take fills a fresh record from
 * the plane, and ExchangeWith later trades it with the plane field by field, so one record serves
 * both directions. The two methods must cover the same fields: one missing from either would keep
 * its edited value or come back wrong after an undo.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "math/geometryobjectpoint.h"
#include "measurements/customplane.h"
#include "utils/colorrgba.h"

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
    bool measurementsProjectionPlane = false;
    bool maxillaProjectionPlane = false;
    bool mandibleProjectionPlane = false;
    int32_t planeType = 0;
    int32_t trailingValues[2] = {0, 0};

    static CustomPlaneRecord Take(const CustomPlane& plane)
    {
        CustomPlaneRecord record;
        record.name = plane.name;
        // Unset points are copied too, so each flag stays matched to its coordinates.
        for (int i = 0; i < 3; ++i) {
            record.points[i] = plane.points[i];
            record.pointSet[i] = plane.pointSet[i];
        }
        record.visible = plane.visible;
        record.colour = plane.colour;
        record.measurementsProjectionPlane = plane.measurementsProjectionPlane;
        record.maxillaProjectionPlane = plane.maxillaProjectionPlane;
        record.mandibleProjectionPlane = plane.mandibleProjectionPlane;
        record.planeType = plane.planeType;
        record.trailingValues[0] = plane.trailingValues[0];
        record.trailingValues[1] = plane.trailingValues[1];
        return record;
    }

    // Each call leaves the plane's former state in the record, so a second call reverses the
    // first. With visible true in the record and false in the plane, the first call shows the
    // plane and keeps false for the next.
    void ExchangeWith(CustomPlane& plane)
    {
        std::swap(name, plane.name);
        for (int i = 0; i < 3; ++i) {
            std::swap(points[i], plane.points[i]);
            std::swap(pointSet[i], plane.pointSet[i]);
        }
        std::swap(visible, plane.visible);
        std::swap(colour, plane.colour);
        std::swap(measurementsProjectionPlane, plane.measurementsProjectionPlane);
        std::swap(maxillaProjectionPlane, plane.maxillaProjectionPlane);
        std::swap(mandibleProjectionPlane, plane.mandibleProjectionPlane);
        std::swap(planeType, plane.planeType);
        std::swap(trailingValues[0], plane.trailingValues[0]);
        std::swap(trailingValues[1], plane.trailingValues[1]);
    }
};

} // namespace Measurements
} // namespace Mivo
