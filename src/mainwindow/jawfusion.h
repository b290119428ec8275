#pragma once
// The fusion of one jaw as the view shows it, shared by the main window's fusing commands
// and the benchmark that times them.
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
} // namespace Mivo

// Fuses the shown teeth, then the shown attachments (recessed ones cut out, the others
// added), then the shown base model of the upper or lower jaw into one new object named
// "Upper atachement" or "Lower atachement", appended to the scene as one undo step. The
// fused objects stay as they were. Null without a scene, and null when a boolean step
// failed (no result, or a result that does not close): then nothing is added and failed,
// when given, names the object the step failed on.
Mivo::Geometry::GeometryObject* FuseJawFromView(Mivo::Geometry::Geometry* scene, bool upper,
                                                std::wstring* failed = nullptr);
