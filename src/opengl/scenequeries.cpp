/*
 * Answers fitting and orientation questions about a scene, mostly by delegating to its placement
 * and picking helpers. A null scene is accepted by the functions that take one and yields an empty
 * box, a default matrix, a zero tilt or no action. Callers should look at a box's count before
 * using its corners.
 */
#include "opengl/scenequeries.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "math/boundbox.h"

namespace Mivo {
namespace OpenGL {

// The matrix is column-major: elements 12 to 14 hold the translation. With an identity matrix
// except m[12] = 5, the point (1, 2, 3) becomes (6, 2, 3).
Math::Point TransformPoint(const Math::Matrix& m, const Math::Point& p)
{
    const double x = p.x;
    const double y = p.y;
    const double z = p.z;
    double rx = m[0] * x + m[4] * y + m[8] * z + m[12];
    double ry = m[1] * x + m[5] * y + m[9] * z + m[13];
    double rz = m[2] * x + m[6] * y + m[10] * z + m[14];
    const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
    // A w of 1 needs no division, and a w of 0 would divide by zero, so the undivided values are
    // returned then.
    if (w != 1.0 && w != 0.0) {
        rx /= w;
        ry /= w;
        rz /= w;
    }
    return Math::Point(static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rz));
}

bool IsTypeInRange(int code, int first, int last)
{
    return Geometry::ScenePicking::IsTypeInRange(code, first, last);
}

namespace {

SceneBox ToSceneBox(const Math::BoundBox& box, int count)
{
    SceneBox out;
    // With no contributing object the corners keep their default values, so whatever the query
    // returned for an empty range is not passed on.
    if (count > 0) {
        out.min = box.min;
        out.max = box.max;
    }
    out.count = count;
    return out;
}

} // namespace

SceneBox GetObjectsBoundBox(const Geometry::Geometry* scene, const Math::Matrix& m, int first, int last)
{
    if (!scene)
        return SceneBox();
    int count = 0;
    const Math::BoundBox box = scene->Placement().GetViewBoundBoxOfTypeRange(first, last, &count, m);
    return ToSceneBox(box, count);
}

SceneBox GetObjectsVertexBoundBox(const Geometry::Geometry* scene, const Math::Matrix& m, int first, int last)
{
    if (!scene)
        return SceneBox();
    int count = 0;
    const Math::BoundBox box = scene->Placement().GetExactViewBoundBoxOfTypeRange(first, last, &count, m);
    return ToSceneBox(box, count);
}

Math::Matrix GetReferenceOrientation(const Geometry::Geometry* scene)
{
    return scene ? scene->Picking().GetReferenceOrientation() : Math::Matrix();
}

float GetSceneTilt(const Geometry::Geometry* scene)
{
    // The volume must be visible and the tilt flag set; otherwise a stored angle is ignored.
    if (!scene || !scene->IsVolumeVisible() || !scene->GetTiltFlag())
        return 0.0f;
    return static_cast<float>(scene->GetTiltAngle());
}

void ApplyJawsToScene(Geometry::Geometry* scene, bool upper, bool lower)
{
    if (!scene)
        return;
    scene->upperVisible = upper ? 1 : 0;
    scene->lowerVisible = lower ? 1 : 0;
}

} // namespace OpenGL
} // namespace Mivo
