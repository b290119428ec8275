#pragma once
// Putting a rebuilt copy of an object in the scene in place of the object, as one undo step.

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;

// Puts fresh at the end of the scene's object list in place of old (which leaves the list)
// and records both as one undo step; then orders the list and asks for a repaint and an
// actions refresh. False, and fresh deleted, when old is not in the scene.
bool ReplaceObjectRecorded(Geometry& scene, GeometryObject* old, GeometryObject* fresh);

} // namespace Geometry
} // namespace Mivo
