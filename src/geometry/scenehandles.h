#pragma once
// The geometry of the scene's drag handles, shared by the scene's pickers and drags and by
// the scene parts whose items have handles: axis handles (three arms from a point, one per
// axis, coded 1 x, 2 y, 4 z) and the moves of a point along one of them.
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

class Geometry;

namespace SceneHandles {

// Arm lengths of the axis handles: plane and condyle points, bracket handles.
constexpr float kLongArm = 21.5f;
constexpr float kShortArm = 7.0f;
// Mesh rays look no farther than this along the pick ray.
constexpr float kFarthestMeshHit = 10000.0f;

inline bool IsAxis(int axis)
{
    return axis == 1 || axis == 2 || axis == 4;
}

inline float Component(const Math::Point& p, int axis)
{
    return axis == 1 ? p.x : axis == 2 ? p.y : p.z;
}

inline void AddToComponent(Math::Point& p, int axis, float value)
{
    if (axis == 1)
        p.x += value;
    else if (axis == 2)
        p.y += value;
    else
        p.z += value;
}

inline Math::Matrix Times(const Math::Matrix& a, const Math::Matrix& b)
{
    Math::Matrix m = a;
    m.Multiply(b);
    return m;
}

// The arm of the axis handle at p (arms of the given length under m) that the device point
// (x, y) hits: 1, 2 or 4 for the first arm hit, 0 for none.
int HitAxisHandle(const Math::Matrix& m, const Math::Point& p, float length, float x, float y);

// The point p expressed in the frame that m maps to the scene: the handles stored in scene
// coordinates are taken back through the scene matrix and projected with it again.
inline Math::Point Unplaced(const Math::Point& p, const Math::Matrix& m)
{
    Math::Matrix inverse = m;
    if (!inverse.Invert())
        return p;
    return p.Transform(inverse);
}

// The lower jaw's world matrix (model, else its base); the scene matrix without either.
Math::Matrix LowerJawMatrix(const Geometry& scene);

// The point (scene coordinates) moved along the axis in the frame of m: taken into that
// frame, the axis component of the displacement added, taken back.
inline Math::Point MoveAlongAxis(const Math::Point& point, const Math::Matrix& m, int axis,
                                 const Math::Vector& d)
{
    Math::Matrix inverse = m;
    if (!inverse.Invert())
        return point;
    Math::Point local = point.Transform(inverse);
    AddToComponent(local, axis, Component(Math::Point(d.x, d.y, d.z), axis));
    return local.Transform(m);
}

} // namespace SceneHandles
} // namespace Geometry
} // namespace Mivo
