#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Arches {

// The arch curve of one jaw in the scene: curve points and a per-tooth record.
class ArchCurve
{
public:
    // first and second select the jaw's entries of the per-tooth tables
    // ((8, 0) for the upper jaw, (16, 24) for the lower one).
    ArchCurve(Geometry::Geometry* geometry, int32_t first, int32_t second);

    // Per-tooth value of the jaw's tooth table: which = 1 the third float of the tooth's
    // entry, which = 2 the first float of the entry after it; 0 otherwise.
    float GetToothValue(int32_t typeCode, int which) const;

    Geometry::Geometry* geometry;
    int32_t first;
    int32_t second;
    std::vector<Math::Point> points;
    struct ToothRecord
    {
        int32_t marker1 = 99999;
        int32_t marker2 = 99999;
        Math::Point set1[8];
        Math::Point set2[8];
    } toothRecord;
    // Entries of three floats per tooth of the jaw.
    float toothTable[16][3] = {};
};

} // namespace Arches
} // namespace Mivo
