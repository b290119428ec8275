// Picking on a GeometryObject: the nearest point where the view ray meets its mesh.
#include "geometry/geometryobject.h"

#include "math/geometryobjectpoint.h"

namespace Mivo {
namespace Geometry {

bool GeometryObject::PickPoint(float x, float y, float* nearestDepth, const Math::Matrix& view,
                               Math::GeometryObjectPoint& hit,
                               const std::function<bool(const Math::Point&)>& accept)
{
    if (!nearestDepth || !IsVisible())
        return false;
    Math::Matrix m = view;
    m.Multiply(GetCurrentMatrix());
    Math::GeometryObjectPoint found;
    if (!FindLowestHit(x, y, *nearestDepth, m, found, accept))
        return false;
    hit.point = found.point;
    hit.typeCode = typeCode;
    hit.faceIndex = found.faceIndex;
    return true;
}

} // namespace Geometry
} // namespace Mivo
