#pragma once

#include "math/point.h"

#include <QMetaType>

#include <cstdint>

namespace Mivo {
namespace Math {

// A point picked on a mesh object.
struct GeometryObjectPoint
{
    GeometryObjectPoint() : point(0.0f, 0.0f, 0.0f), typeCode(0), faceIndex(0) {}

    Point point;        // picked position
    int32_t typeCode;   // type code of the picked object
    uint32_t faceIndex; // index of the picked face in the object's face array
};

} // namespace Math
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::Math::GeometryObjectPoint)
