#pragma once

#include <utility>

#include "geometry/customplanerecord.h"
#include "measurements/customplane.h"

namespace Mivo {
namespace Measurements {

// The data of a custom plane that its undo command copies whole; the record itself is a plain
// value of the scene's (it keeps one of each plane the models were cut by).
using CustomPlaneRecord = Geometry::CustomPlaneRecord;

inline CustomPlaneRecord TakeCustomPlaneRecord(const CustomPlane& plane)
{
    CustomPlaneRecord record;
    record.name = plane.name;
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

inline void ExchangeCustomPlaneRecord(CustomPlaneRecord& record, CustomPlane& plane)
{
    std::swap(record.name, plane.name);
    for (int i = 0; i < 3; ++i) {
        std::swap(record.points[i], plane.points[i]);
        std::swap(record.pointSet[i], plane.pointSet[i]);
    }
    std::swap(record.visible, plane.visible);
    std::swap(record.colour, plane.colour);
    std::swap(record.measurementsProjectionPlane, plane.measurementsProjectionPlane);
    std::swap(record.maxillaProjectionPlane, plane.maxillaProjectionPlane);
    std::swap(record.mandibleProjectionPlane, plane.mandibleProjectionPlane);
    std::swap(record.planeType, plane.planeType);
    std::swap(record.trailingValues[0], plane.trailingValues[0]);
    std::swap(record.trailingValues[1], plane.trailingValues[1]);
}

} // namespace Measurements
} // namespace Mivo
