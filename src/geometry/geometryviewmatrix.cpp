#include "geometry/geometry.h"

#include "implants/implant.h"

namespace Mivo {
namespace Geometry {

Math::Matrix Geometry::GetViewMatrix(const Implants::Implant* implant) const
{
    if (!implant)
        return Math::Matrix();
    Math::Matrix result = parameters.sceneMatrix;
    result.Multiply(implant->parameters.placement.transform);
    return result;
}

} // namespace Geometry
} // namespace Mivo
