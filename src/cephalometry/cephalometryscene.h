#pragma once
// The scene's side of the tracings on its X-ray pictures.

namespace Mivo {
namespace Images {
class InternalImage;
}
namespace Geometry {
class Geometry;

// The cephalometry panel's help picture follows the landmark being placed (true) or goes
// (false); never held back.
void NotifyCephalometryHelp(Geometry& scene, bool shown);
// The cephalometry panel's result table is shown (a landmark was placed); never held back.
void NotifyCephalometryResults(Geometry& scene, bool shown);
// The picture at the scene's X-ray index among its own pictures; null when it names none.
Images::InternalImage* GetXRayPicture(const Geometry& scene);

} // namespace Geometry
} // namespace Mivo
