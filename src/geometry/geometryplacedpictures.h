#pragma once
// The four pictures placed around the models, drawn with the cephalometric tracing.

namespace Mivo {
namespace Geometry {
class Geometry;
class SceneOwner;

// Each placed picture that shows a picture of the study, loaded into its tile textures
// when that picture changed since the last load, with its axes. Nothing while the placed
// pictures are hidden or none is chosen.
void DrawPlacedPictures(Geometry& scene, SceneOwner* picturesStudy);

} // namespace Geometry
} // namespace Mivo
