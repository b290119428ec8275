#pragma once

#include <cstdint>

#include "history/historycommand.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Contours {
class ToothContour;
}
namespace History {
namespace Contours {

// Undo record of a tooth contour's place in the scene's contour map: kind 0 holds the
// contour outside the map (and destroys it with the command), kind 1 finds it inside.
class HistoryCommandToothContour : public HistoryCommand
{
public:
    HistoryCommandToothContour(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                               ::Mivo::Contours::ToothContour* contour, int32_t key);
    ~HistoryCommandToothContour() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override {}
    void Release() override;

    int GetKind() const { return kind; }

private:
    ::Mivo::Geometry::Geometry* geometry;
    ::Mivo::Contours::ToothContour* contour;
    int kind;
    int32_t key;
};

} // namespace Contours
} // namespace History
} // namespace Mivo
