#include "geometry/geometryjob/geometryjobcontour.h"

namespace Mivo {
namespace Geometry {

// Placeholders until closing the cut teeth lands: every caller sees a failure.
bool GeometryJobContour::AddCones(History::HistorySet*)
{
    return false;
}

bool GeometryJobContour::AddConesToUpperTeeth(History::HistorySet*)
{
    return false;
}

bool GeometryJobContour::AddConesToLowerTeeth(History::HistorySet*)
{
    return false;
}

bool GeometryJobContour::CreateUpperSubObjectCliped(History::HistorySet*)
{
    return false;
}

bool GeometryJobContour::CreateLowerSubObjectCliped(History::HistorySet*)
{
    return false;
}

} // namespace Geometry
} // namespace Mivo
