#pragma once

#include "math/pointbase.h"

#include <QMetaType>

namespace Mivo {
namespace Math {

// A direction of three floats; the same layout and operations as Point.
class Vector : public PointBase<Vector>
{
public:
    using PointBase<Vector>::PointBase;
    Vector() = default;
};

static_assert(sizeof(Vector) == 12, "Vector must be three floats");

} // namespace Math
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Math::Vector)
