// The one place that knows every subsystem with items in the scene: each scene gets their
// parts here, in the order in which the scene asks them.
#include "arches/archscenepart.h"
#include "brackets/bracketscenepart.h"
#include "cephalometry/cephalometryscenepart.h"
#include "contours/contourscenepart.h"
#include "geometry/geometry.h"
#include "geometry/scenemousestate.h"
#include "geometry/scenepart.h"
#include "implants/implantscenepart.h"
#include "measurements/measurementscenepart.h"
#include "scene/registersceneparts.h"

#include <memory>

namespace Mivo {
namespace Geometry {

void RegisterSceneParts(Geometry& scene)
{
    scene.AddScenePart(std::make_unique<Measurements::MeasurementScenePart>(scene));
    scene.AddScenePart(std::make_unique<Implants::ImplantScenePart>(scene));
    scene.AddScenePart(std::make_unique<Cephalometry::CephalometryScenePart>(scene));
    // The arches before the brackets: a press tries the wires' points before the brackets'
    // handles.
    scene.AddScenePart(std::make_unique<Arches::ArchScenePart>(scene));
    scene.AddScenePart(std::make_unique<Brackets::BracketScenePart>(scene));
    // The contours last: a press tries their points after every other part's edit points.
    scene.AddScenePart(std::make_unique<Contours::ContourScenePart>(scene));
}

void InstallScenePartDragHooks()
{
    SceneDragHooks::dragImplant = Implants::ImplantScenePart::MoveByDrag;
    SceneDragHooks::endImplantDrag = Implants::ImplantScenePart::EndDrag;
    SceneDragHooks::dragCephalometry = Cephalometry::CephalometryScenePart::DragTracingElement;
}

} // namespace Geometry
} // namespace Mivo
