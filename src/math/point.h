#pragma once

#include "math/pointbase.h"

#include <QMetaType>

namespace Mivo {
namespace Math {

// A 3D position of three floats (millimetres in model coordinates).
class Point : public PointBase<Point>
{
public:
    using PointBase<Point>::PointBase;
    Point() = default;
};

static_assert(sizeof(Point) == 12, "Point must be three floats");

// Registers Point, Vector, GeometryObjectPoint and VolumePoint with Qt's meta-type system
// under their full names (done once at start-up; calling this only makes sure it is linked).
int RegisterMathMetaTypes();

} // namespace Math
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Math::Point)
