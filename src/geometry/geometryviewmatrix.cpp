#include "geometry/geometry.h"

#include "geometry/viewmodelsource.h"
#include "implants/implant.h"

namespace Mivo {
namespace Geometry {

Math::Matrix Geometry::GetViewMatrix(const Implants::Implant* implant) const
{
    if (!implant)
        return Math::Matrix();
    Math::Matrix result = parameters.sceneMatrix;
    result.Multiply(implant->parameters.transform);
    return result;
}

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
