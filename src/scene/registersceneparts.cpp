// The one place that knows every subsystem with items in the scene: each scene gets their
// parts here, in the order in which the scene asks them.
#include "geometry/geometry.h"
#include "geometry/scenepart.h"
#include "measurements/measurementscenepart.h"

#include <memory>

namespace Mivo {
namespace Geometry {

void RegisterSceneParts(Geometry& scene)
{
    scene.AddScenePart(std::make_unique<Measurements::MeasurementScenePart>(scene));
}

} // namespace Geometry
} // namespace Mivo
