#pragma once

#include "cephalometry/cephalometrycontour.h"
#include "history/historycommand.h"
#include "math/point.h"

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace History {
namespace Cephalometry {

// Undo record of one traced contour: kind 0 inserts the stored point before the
// index (then 1), kind 1 takes it out again (then 0), kind 2 exchanges the point at
// the index, kind 3 exchanges the parameter block.
class HistoryCommandCephalometryContour : public HistoryCommand
{
public:
    HistoryCommandCephalometryContour(HistorySet* set, int kind, ::Mivo::Cephalometry::Cephalometry* owner,
                                      ::Mivo::Cephalometry::CephalometryContour* contour, int index);
    ~HistoryCommandCephalometryContour() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const Math::GeometryObjectPoint& GetPoint() const { return point; }

private:
    int kind;
    ::Mivo::Cephalometry::Cephalometry* owner;
    ::Mivo::Cephalometry::CephalometryContour* contour;
    int index;
    Math::GeometryObjectPoint point;
    ::Mivo::Cephalometry::CephalometryContourParameters parameters;
};

} // namespace Cephalometry
} // namespace History
} // namespace Mivo
