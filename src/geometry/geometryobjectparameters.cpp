#include "geometry/geometryobjectparameters.h"

namespace Mivo {
namespace Geometry {

GeometryObjectParameters::GeometryObjectParameters()
{
    // Mesh objects are not placed through the model's base matrix unless asked to.
    followsBaseMatrix = false;
}

void InitGeometryObjectParameters(GeometryObjectParameters& parameters)
{
    parameters = GeometryObjectParameters();
}

void DestroyGeometryObjectParameters(GeometryObjectParameters& parameters)
{
    parameters.attachmentTooth = nullptr;
    parameters.attachments.clear();
    parameters.curvePoints.clear();
    parameters.specialPoints.clear();
    parameters.offsetControls.clear();
    parameters.name.clear();
}

} // namespace Geometry
} // namespace Mivo
