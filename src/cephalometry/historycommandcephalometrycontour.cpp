/*
 * Undoes and redoes edits of one traced contour by trading a stored point or parameter block with
 * the contour's own. The constructor copies both, so a command for a moved point or changed
 * parameters must be made before the change. Swap then turns an insertion into a removal and back,
 * and AfterSwap tells the scene. The contour and the tracing are not owned here and must still
 * exist whenever these run.
 */
#include "cephalometry/historycommandcephalometrycontour.h"

#include <utility>

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Cephalometry {

HistoryCommandCephalometryContour::HistoryCommandCephalometryContour(
    HistorySet* set, int kind_, ::Mivo::Cephalometry::Cephalometry* owner_,
    ::Mivo::Cephalometry::CephalometryContour* contour_, int index_)
    : HistoryCommand(set), kind(kind_), owner(owner_), contour(contour_), index(index_)
{
    if (contour) {
        if (index >= 0 && static_cast<size_t>(index) < contour->points.size())
            point = contour->points[static_cast<size_t>(index)];
        parameters = contour->parameters;
    }
}

HistoryCommandCephalometryContour::~HistoryCommandCephalometryContour() = default;

void HistoryCommandCephalometryContour::BeforeSwap() {}

void HistoryCommandCephalometryContour::Swap()
{
    if (!contour)
        return;
    std::vector<Math::GeometryObjectPoint>& points = contour->points;
    const bool inside = index >= 0 && static_cast<size_t>(index) < points.size();
    switch (kind) {
    case 0:
        // An index past the end (a stale command) appends rather than writing out of range.
        if (index >= 0 && static_cast<size_t>(index) <= points.size())
            points.insert(points.begin() + index, point);
        else
            points.push_back(point);
        kind = 1;
        break;
    case 1:
        if (inside) {
            // The point is saved before the erase: from A, B, C with index 1, B is kept and A, C
            // remain, and the next Swap inserts B before C again.
            point = points[static_cast<size_t>(index)];
            points.erase(points.begin() + index);
        }
        kind = 0;
        break;
    case 2:
        if (inside)
            std::swap(point, points[static_cast<size_t>(index)]);
        break;
    case 3:
        std::swap(parameters, contour->parameters);
        break;
    default:
        break;
    }
}

void HistoryCommandCephalometryContour::AfterSwap()
{
    if (owner && owner->GetGeometry()) {
        owner->GetGeometry()->Changed1();
        owner->GetGeometry()->Changed2();
    }
}

void HistoryCommandCephalometryContour::Release() {}

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
