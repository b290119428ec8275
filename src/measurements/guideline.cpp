#include "measurements/guideline.h"

namespace Mivo {
namespace Measurements {

GuideLine::GuideLine(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point)
    : name(name), pointSet{false, false}, visible(true), geometry(geometry)
{
    points[0].point = point;
}

GuideLine::~GuideLine() = default;

} // namespace Measurements
} // namespace Mivo
