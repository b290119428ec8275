#pragma once

#include <cstdint>

#include "history/historycommand.h"
#include "math/geometryobjectpoint.h"

namespace Mivo {
namespace Contours {
class ToothContour;
}
namespace History {
namespace Contours {

// Undo record of one point of a tooth contour: kind 0 a moved point, kind 1 a point taken
// out (inserted again at its index), kind 2 a point put in (removed again), kind 3 the
// contour's editing state.
class HistoryCommandToothContourPoint : public HistoryCommand
{
public:
    // Copies the contour's point at index (when there is one).
    HistoryCommandToothContourPoint(HistorySet* set, int kind, ::Mivo::Contours::ToothContour* contour,
                                    int index);
    // Takes the given point.
    HistoryCommandToothContourPoint(HistorySet* set, int kind, ::Mivo::Contours::ToothContour* contour,
                                    int index, const ::Mivo::Math::GeometryObjectPoint& point);
    // Kind 3: the state to put back.
    HistoryCommandToothContourPoint(HistorySet* set, ::Mivo::Contours::ToothContour* contour, int kind,
                                    uint8_t state);
    ~HistoryCommandToothContourPoint() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override {}

    int GetKind() const { return kind; }

private:
    ::Mivo::Contours::ToothContour* contour;
    int kind;
    int index;
    ::Mivo::Math::GeometryObjectPoint point;
    uint8_t state;
};

} // namespace Contours
} // namespace History
} // namespace Mivo
