#pragma once
// The fusion of one jaw as the view shows it, shared by the main window's fusing commands
// and the benchmark that times them.

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
} // namespace Mivo

// Fuses the shown teeth, then the shown attachments (recessed ones cut out, the others
// added), then the shown base model of the upper or lower jaw into one new object named
// "Upper atachement" or "Lower atachement", appended to the scene as one undo step. The
// fused objects stay as they were. Null without a scene.
Mivo::Geometry::GeometryObject* FuseJawFromView(Mivo::Geometry::Geometry* scene, bool upper);
