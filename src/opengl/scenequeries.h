#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace OpenGL {

// An axis-aligned box and the number of objects that contributed to it.
struct SceneBox
{
    Math::Point min;
    Math::Point max;
    int count = 0;
};

// What the views and the off-screen renderer ask of a scene for fitting and orienting.
// The scene's own queries take their place where it offers them.

// m applied to p with the division by w when w is not 1, in double precision.
Math::Point TransformPoint(const Math::Matrix& m, const Math::Point& p);

// The scene's type-range test (Geometry::IsTypeInRange).
bool IsTypeInRange(int code, int first, int last);

// Box of the visible objects of the type range in the frame of m: their vertices and box
// corners carried through m times the scene's world matrix of each object
// (Geometry::GetViewBoundBoxOfTypeRange).
SceneBox GetObjectsBoundBox(const Geometry::Geometry* scene, const Math::Matrix& m, int first, int last);
// The tight box of the same objects' vertices (Geometry::GetExactViewBoundBoxOfTypeRange).
SceneBox GetObjectsVertexBoundBox(const Geometry::Geometry* scene, const Math::Matrix& m, int first,
                                  int last);

// The scene's reference orientation; identity without a scene.
Math::Matrix GetReferenceOrientation(const Geometry::Geometry* scene);
// The tilt, in degrees, by which the front and oblique directions first turn; 0 unless the
// scene shows its volume with its tilt flag set.
float GetSceneTilt(const Geometry::Geometry* scene);

// Hands a view's jaw switches to the scene.
void ApplyJawsToScene(Geometry::Geometry* scene, bool upper, bool lower);

} // namespace OpenGL
} // namespace Mivo
