#pragma once

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {
class Geometry;
}

namespace Measurements {

// A user plane of the scene ("Sagittal plane", "Frontal plane", "Horizontal plane" or picked).
class CustomPlane
{
public:
    CustomPlane(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point,
                int planeType);
    virtual ~CustomPlane();

    // Types 0 and 1 need their first point, type 2 all three.
    bool IsDefined() const;
    bool IsActive() const { return active; }
    // The next defining point while the plane is not defined (types 0 and 1 need one,
    // type 2 three); the previous record goes into set, else its own undo step.
    bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // Defining point i (0 to 2) of the plane in world coordinates: the picked points of a
    // type 2 plane, or the picked point and two points along the scene's axes for types 0
    // and 1. False when i or the plane's points do not give one.
    bool GetPlanePoint(int i, Math::Point& out) const;

    std::wstring name;
    Math::GeometryObjectPoint points[3];
    bool pointSet[3];
    bool visible;
    Geometry::ColorRGBA colour;
    bool active; // first state flag
    bool flag2;  // second state flag
    bool flag3;  // third state flag
    Geometry::Geometry* geometry;
    int32_t planeType;
    int32_t trailingValues[2];
};

} // namespace Measurements
} // namespace Mivo
