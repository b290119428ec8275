#pragma once

#include "geometry/colorrgba.h"
#include "math/geometryobjectpoint.h"

#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Measurements {

// A guide line ("Guide") drawn through two picked points.
class GuideLine
{
public:
    GuideLine(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point);
    virtual ~GuideLine();
    bool IsComplete() const { return pointSet[0] && pointSet[1]; }
    // The next point while the line is not complete; one undo step of its own.
    bool AddPoint(const Math::GeometryObjectPoint& point);

    std::wstring name;
    Math::GeometryObjectPoint points[2];
    bool pointSet[2];
    bool visible;
    Geometry::ColorRGBA colour;
    Geometry::Geometry* geometry;
};

} // namespace Measurements
} // namespace Mivo
