// Whether two objects of the scene intersect where they are shown now.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenetoothrelations.h"

namespace Mivo {
namespace Geometry {

namespace {

// Placement x scene matrix x the object's current matrix.
Math::Matrix PlacedMatrix(Geometry* scene, GeometryObject* object, const Math::Matrix& sceneMatrix)
{
    Math::Matrix m = GeometryObjectIndirectMatrix(scene, 255).GetObjectMatrix(object);
    m.Multiply(sceneMatrix);
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

} // namespace

bool SceneToothRelations::IsCollisionBetween(GeometryObject* a, GeometryObject* b) const
{
    if (!a || !b)
        return false;
    Geometry* scene = const_cast<Geometry*>(&Self());
    const Math::Matrix ma = PlacedMatrix(scene, a, Self().parameters.sceneMatrix);
    const Math::Matrix mb = PlacedMatrix(scene, b, Self().parameters.sceneMatrix);
    // Built once per object and kept; an emptied grid counts as not built.
    a->UpdateBoundBoxGrid();
    b->UpdateBoundBoxGrid();
    return Self().IsGridCollision(a, a->GetBoundBoxGrid(), ma, b, b->GetBoundBoxGrid(), mb);
}

} // namespace Geometry
} // namespace Mivo
