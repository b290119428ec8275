/*
 * Combines the scene matrix with a view's own model matrix, in that order; without a view it
 * returns a default-constructed matrix.
 */
#include "geometry/geometry.h"

#include "geometry/viewmodelsource.h"

namespace Mivo {
namespace Geometry {

Math::Matrix Geometry::GetViewMatrix(const ViewModelSource* view) const
{
    if (!view)
        return Math::Matrix();
    Math::Matrix result = parameters.sceneMatrix;
    result.Multiply(view->GetOwnModelMatrix());
    return result;
}

} // namespace Geometry
} // namespace Mivo
