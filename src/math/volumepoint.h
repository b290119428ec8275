#pragma once

#include "math/point.h"

#include <QMetaType>

#include <cstdint>

namespace Mivo {
namespace Math {

// A point picked in the volume view with the 16-bit value the volume picking fills in.
struct VolumePoint
{
    VolumePoint() : point(0.0f, 0.0f, 0.0f), value(0) {}

    Point point;
    int16_t value;
};

} // namespace Math
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Math::VolumePoint)
