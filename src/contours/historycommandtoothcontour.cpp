#include "contours/historycommandtoothcontour.h"

#include "contours/toothcontour.h"
#include "geometry/geometry.h"

namespace Mivo {
namespace History {
namespace Contours {

HistoryCommandToothContour::HistoryCommandToothContour(HistorySet* set, int kind_,
                                                       ::Mivo::Geometry::Geometry* geometry_,
                                                       ::Mivo::Contours::ToothContour* contour_, int32_t key_)
    : HistoryCommand(set), geometry(geometry_), contour(contour_), kind(kind_), key(key_)
{
}

HistoryCommandToothContour::~HistoryCommandToothContour() = default;

void HistoryCommandToothContour::Swap()
{
    if (!geometry || !contour)
        return;
    auto& contours = geometry->toothContours;
    if (kind == 0) {
        // A contour made meanwhile under the same key keeps its place; this one stays
        // outside (and is still owned by the command).
        if (contours.emplace(key, contour).second)
            kind = 1;
    } else if (kind == 1) {
        const auto it = contours.find(key);
        if (it != contours.end() && it->second == contour) {
            contours.erase(it);
            kind = 0;
        }
    }
}

void HistoryCommandToothContour::Release()
{
    if (kind == 0 && contour) {
        delete contour;
        contour = nullptr;
    }
}

} // namespace Contours
} // namespace History
} // namespace Mivo
