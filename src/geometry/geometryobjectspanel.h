#pragma once
// Scene operations of the 3D objects panel that the scene class does not carry itself.

namespace Mivo {
namespace Math {
struct GeometryObjectPoint;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// Selects the object with that type code (isObject) or the group with that id, as one undo
// step; nothing when it is already the selection or does not exist.
void SelectListItem(Geometry& scene, int id, bool isObject);
// The picks of the objects panel's point tools: tool mode 27 appends the point to the
// target curve (the nerve), tool mode 30 to the picked points of the selected object when
// it lies on it. Each pick is one undo step; false when the point is not taken.
bool AddObjectsPanelPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
// Stores the object's current placement as its initial position (named matrix 1); one
// undo step.
void SetInitialPosition(Geometry& scene, GeometryObject* object);
// Moves the selected visible object along the scene's vertical axis towards the other jaw
// (a lower-jaw object up, any other down) until it first touches a visible object of that
// jaw, within 20 mm; one undo step. False, nothing moved, when it already touches, nothing
// is met or there is no such object.
bool MoveUpToFirstContact(Geometry& scene);

} // namespace Geometry
} // namespace Mivo
