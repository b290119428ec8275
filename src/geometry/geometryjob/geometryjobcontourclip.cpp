#include "geometry/geometryjob/geometryjobcontour.h"

namespace Mivo {
namespace Geometry {

// Placeholders until the cut of the jaws into teeth lands: every caller sees a failure.
bool GeometryJobContour::ClipTeethByTeethContour(History::HistorySet*)
{
    return false;
}

bool GeometryJobContour::ClipUpperJawByTeethContour(History::HistorySet*, GeometryObject** remainder,
                                                    std::vector<GeometryObject*>&)
{
    if (remainder)
        *remainder = nullptr;
    return false;
}

bool GeometryJobContour::ClipLowerJawByTeethContour(History::HistorySet*, GeometryObject** remainder,
                                                    std::vector<GeometryObject*>&)
{
    if (remainder)
        *remainder = nullptr;
    return false;
}

void GeometryJobContour::UpdateMeasurements(int32_t, int32_t, History::HistorySet*) {}

bool GeometryJobContour::SmoothToothBorders()
{
    return false;
}

} // namespace Geometry
} // namespace Mivo
