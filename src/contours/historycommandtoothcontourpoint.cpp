/*
 * Undoes and redoes one edit of a contour by exchanging what the record holds with what the
 * contour holds, so one Swap serves both directions. Insertion and removal flip the kind when they
 * succeed, while a moved point and the state are plain exchanges that keep it. BeforeSwap and
 * AfterSwap bracket the exchange with the geometry's Increment and Decrement. The contour is held
 * by bare pointer and not deleted here.
 */
#include "contours/historycommandtoothcontourpoint.h"

#include <utility>

#include "contours/toothcontour.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Contours {

// For a removal this has to run while the point is still in the list, since the copy is taken
// here. An index out of range leaves the point default-constructed.
HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(HistorySet* set, int kind_,
                                                                 ::Mivo::Contours::ToothContour* contour_,
                                                                 int index_)
    : HistoryCommand(set), contour(contour_), kind(kind_), index(index_), state(0)
{
    if (contour && index >= 0 && static_cast<size_t>(index) < contour->points.size())
        point = contour->points[index];
}

HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(
    HistorySet* set, int kind_, ::Mivo::Contours::ToothContour* contour_, int index_,
    const ::Mivo::Math::GeometryObjectPoint& point_)
    : HistoryCommand(set), contour(contour_), kind(kind_), index(index_), point(point_), state(0)
{
}

// The index of -1 fails the range tests in Swap, so kinds 0 to 2 would do nothing here.
HistoryCommandToothContourPoint::HistoryCommandToothContourPoint(HistorySet* set,
                                                                 ::Mivo::Contours::ToothContour* contour_,
                                                                 int kind_, uint8_t state_)
    : HistoryCommand(set), contour(contour_), kind(kind_), index(-1), state(state_)
{
}

HistoryCommandToothContourPoint::~HistoryCommandToothContourPoint() = default;

void HistoryCommandToothContourPoint::BeforeSwap()
{
    if (contour && contour->GetGeometry())
        contour->GetGeometry()->Increment();
}

void HistoryCommandToothContourPoint::Swap()
{
    if (!contour)
        return;
    auto& points = contour->points;
    const bool inside = index >= 0 && static_cast<size_t>(index) < points.size();
    switch (kind) {
    case 0:
        if (inside)
            std::swap(points[index], point);
        break;
    case 1:
        // Inserting at the end is allowed; beyond it the list has changed meanwhile.
        if (index >= 0 && static_cast<size_t>(index) <= points.size()) {
            // With 5 points and index 5 the point is appended; the next Swap, now kind 2, takes it
            // out again.
            points.insert(points.begin() + index, point);
            kind = 2;
        }
        break;
    case 2:
        if (inside) {
            // Saved before the erase, so that the next Swap can put the same point back.
            point = points[index];
            points.erase(points.begin() + index);
            kind = 1;
        }
        break;
    case 3:
        std::swap(contour->state, state);
        break;
    default:
        break;
    }
}

void HistoryCommandToothContourPoint::AfterSwap()
{
    // The same condition as in BeforeSwap, so that each Increment gets its Decrement.
    if (contour && contour->GetGeometry()) {
        ::Mivo::Geometry::Geometry* geometry = contour->GetGeometry();
        geometry->Decrement();
        geometry->Changed1();
        geometry->Changed2();
    }
}

} // namespace Contours
} // namespace History
} // namespace Mivo
