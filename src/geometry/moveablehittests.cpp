// Scene objects and groups show a grabbable manipulator only while the scene's move or
// turn switch is on; otherwise a press on a handle must fall through to picking.
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Geometry {

namespace {

bool TransformationEnabled(const Geometry* scene)
{
    return scene && scene->IsTransformationEnabled();
}

} // namespace

int GeometryObject::HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings)
{
    if (!TransformationEnabled(GetGeometry()))
        return 0;
    return Moveable::HitTestManipulator(viewProjection, pointer, rings);
}

int GeometryObject::HitTestPlanarManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer,
                                             bool rings)
{
    if (!TransformationEnabled(GetGeometry()))
        return 0;
    return Moveable::HitTestPlanarManipulator(viewProjection, pointer, rings);
}

int GeometryGroup::HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings)
{
    if (!TransformationEnabled(GetGeometry()))
        return 0;
    return Moveable::HitTestManipulator(viewProjection, pointer, rings);
}

} // namespace Geometry
} // namespace Mivo
