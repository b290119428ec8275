#include "arches/archcurve.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Arches {

ArchCurve::ArchCurve(Geometry::Geometry* geometry, int32_t first, int32_t second)
    : geometry(geometry), first(first), second(second)
{
}

float ArchCurve::GetToothValue(int32_t typeCode, int which) const
{
    if (!geometry)
        return 0.0f;
    const int index = geometry->GetToothNumber(typeCode);
    int entry = -1;
    if (index >= 0 && index <= 7)
        entry = 8 + index;
    else if (index >= 8 && index <= 15)
        entry = index - 8;
    else if (index >= 16 && index <= 31)
        entry = index - 16;
    if (entry < 0)
        return 0.0f;
    if (which == 1)
        return toothTable[entry][2];
    if (which == 2 && entry + 1 < 16)
        return toothTable[entry + 1][0];
    return 0.0f;
}

} // namespace Arches
} // namespace Mivo
