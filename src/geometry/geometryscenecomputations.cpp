// Small computations of the scene that the views draw or interact with: the manipulator's
// angle and axis under the pointer, the lower jaw's placement, the inverse scene rotation,
// the X-ray plane normal and the clip planes of an object.
#include "geometry/geometry.h"

#include <GL/gl.h>

#include <cmath>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenedrawingswitch.h"
#include "geometry/sceneplacement.h"
#include "math/plane.h"

namespace Mivo {
namespace Geometry {

namespace {

// Used both as the angle for a cosine below -1 and as the divisor that turns radians into degrees,
// so that case comes out as 180.
constexpr float kComputationsPi = 3.1415f;
// Measured in the coordinates the view matrix projects to, the same ones the pointer is given in,
// not in scene units.
constexpr float kHandleDistance = 0.03f;

float Distance2D(const Math::Point& a, const Math::Point& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// Follows the line under the pointer to the plane through the centre across the active axis and
// measures the angle there from the zero direction, in degrees. The flags are tested in the order
// 0x08, 0x10, 0x20 and the first one set wins. Without any of them, or with a view that has no
// inverse, the result is 0.
float ScenePlacement::GetManipulatorAngle(const Math::Matrix& view, const Math::Point& pointer,
                                          const Math::Point& centre) const
{
    Math::Point axis;
    Math::Point zero;
    Math::Point sign;
    if (manipulatorAxisFlags & 0x08) {
        axis = Math::Point(1, 0, 0);
        zero = Math::Point(0, 0, 1);
        sign = Math::Point(0, 1, 0);
    } else if (manipulatorAxisFlags & 0x10) {
        axis = Math::Point(0, 1, 0);
        zero = Math::Point(0, 0, 1);
        sign = Math::Point(1, 0, 0);
    } else if (manipulatorAxisFlags & 0x20) {
        axis = Math::Point(0, 0, 1);
        zero = Math::Point(0, 1, 0);
        sign = Math::Point(1, 0, 0);
    } else {
        return 0.0f;
    }
    Math::Plane plane;
    // The centre cancels out, which leaves the axis times 20 as the normal.
    plane.SetPlaneFromPointAndNormal(centre, Math::Vector(centre - (centre - axis * 20.0f)));
    Math::Matrix inverse = view;
    if (!inverse.Invert())
        return 0.0f;
    // Two depths at the same pointer position, taken back through the inverse view, give two
    // points of the line under the pointer.
    const Math::Point near = Math::Point(pointer.x, pointer.y, -0.75f).Transform(inverse);
    const Math::Point far = Math::Point(pointer.x, pointer.y, -0.5f).Transform(inverse);
    Math::Point d = plane.IntersectPlaneWithLine(near, far) - centre;
    d.Normalize();
    const double cosine = d.DotProduct(zero);
    // Rounding can push the product of two unit vectors slightly past 1 or -1, where acos gives no
    // number.
    float angle = cosine > 1.0 ? 0.0f : cosine < -1.0 ? kComputationsPi : static_cast<float>(std::acos(cosine));
    angle = angle * 180.0f / kComputationsPi;
    // acos only covers half a turn, so the sign direction picks the half. With flag 0x08 and d =
    // (0, -1, 0) the cosine is 0 and the angle about 90; the product with sign is -1, so about 270
    // is returned.
    if (d.DotProduct(sign) < 0.0)
        return 360.0f - angle;
    return angle;
}

// Returns 1, 2 or 4 for the x, y or z handle and 0 for none. Where handles overlap on screen, the
// earlier axis wins.
int ScenePlacement::HitTestManipulatorAxis(const Math::Point& centre, const Math::Matrix& view,
                                           const Math::Point& pointer, float length) const
{
    const Math::Point ends[3] = {centre - Math::Point(length, 0, 0), centre - Math::Point(0, length, 0),
                                 centre + Math::Point(0, 0, length)};
    static const int codes[3] = {1, 2, 4};
    Math::Point a = centre.Transform(view);
    a.z = 0.0f;
    const Math::Point s(pointer.x, pointer.y, 0.0f);
    for (int i = 0; i < 3; ++i) {
        Math::Point b = ends[i].Transform(view);
        b.z = 0.0f;
        const float segment = Distance2D(a, b);
        // A handle seen end-on projects to a point; skipping it also avoids the division by zero
        // below.
        if (segment <= 0.0f)
            continue;
        // Distance from the vertical plane through the projected handle.
        const float cross = (b.x - a.x) * (s.y - a.y) - (b.y - a.y) * (s.x - a.x);
        // The cross product over the length is the distance from the endless line. For a = (0, 0),
        // b = (0.5, 0) and the pointer at (0.2, 0.02) it is 0.01 / 0.5 = 0.02, which is a hit.
        if (std::fabs(cross) / segment >= kHandleDistance)
            continue;
        // Limits the endless line to the handle: a pointer at (0.6, 0) in that example is 0.6 from
        // a, more than the length 0.5, and misses.
        if (Distance2D(s, a) < segment && Distance2D(s, b) < segment)
            return codes[i];
    }
    return 0;
}

// Falls back to the object with code 0x10700 when 0x10000 is absent, and returns m unchanged when
// the scene has neither.
Math::Matrix ScenePlacement::GetMandibleMatrix(const Math::Matrix& m) const
{
    GeometryObject* jaw = Self().GetGeometryObjectOfType(0x10000);
    if (!jaw)
        jaw = Self().GetGeometryObjectOfType(0x10700);
    if (!jaw)
        return m;
    Math::Matrix result = m;
    result.Multiply(GeometryObjectIndirectMatrix(const_cast<Geometry*>(&Self()), 255).GetObjectMatrix(jaw));
    result.Multiply(jaw->GetCurrentMatrix());
    return result;
}

Math::Matrix ScenePlacement::GetInverseSceneRotation(int viewKind) const
{
    Math::Matrix m;
    if (!IsSceneDrawingEnabled())
        return m;
    if (viewKind == 4) {
        m.RotateX(-180.0f);
        m.RotateZ(-180.0f);
    } else if (viewKind == 5) {
        m.RotateZ(-180.0f);
    }
    Math::Point angles;
    Self().parameters.sceneMatrix.GetRotationAngles(angles);
    // The order of the three turns matters, since rotations about different axes do not commute.
    m.RotateX(-angles.x);
    m.RotateY(-angles.y);
    m.RotateZ(-angles.z);
    return m;
}

Math::Vector ScenePlacement::GetXRayImagePlaneNormal() const
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(xRayPictureCorners[0], xRayPictureCorners[1], xRayPictureCorners[2]);
    return Math::Vector(plane.normal);
}

bool ScenePlacement::SetClipPlanesForObject(int code) const
{
    // Enables one jaw plane and disables the other every time, because OpenGL keeps the state left
    // by the object drawn before.
    auto chooseJawPlane = [code]() {
        if (GeometryObjectTypes::IsLowerJawObject(code)) {
            glEnable(GL_CLIP_PLANE0);
            glDisable(GL_CLIP_PLANE1);
        } else {
            glDisable(GL_CLIP_PLANE0);
            glEnable(GL_CLIP_PLANE1);
        }
    };
    if (Self().parameters.planePoints.size() >= 3) {
        // Both refusals come before any OpenGL call, so an object answered with false leaves the
        // state as it was.
        if (code >= 0x20000)
            return false;
        if (Self().parameters.segmentationStage == 5 && !GeometryObjectTypes::IsToothOrAttachment(code))
            return false;
        glDisable(GL_CULL_FACE);
        glEnable(GL_LIGHT1);
        chooseJawPlane();
    } else if (Self().parameters.hideBases) {
        chooseJawPlane();
    }
    if (Self().parameters.hiddenSide != 0)
        glEnable(GL_CLIP_PLANE2);
    return true;
}

} // namespace Geometry
} // namespace Mivo
