#include "contours/toothcontour.h"

#include <new>

#include "history/historycommandtoothcontourpoint.h"
#include "history/historyset.h"

namespace Mivo {
namespace Contours {

ToothContour::ToothContour(Geometry::Geometry* geometry, int32_t toothIndex)
    : geometry(geometry), toothIndex(toothIndex)
{
}

ToothContour::~ToothContour() = default;

void ToothContour::SetNameFromToothIndex(int32_t index)
{
    toothIndex = index;
    const int32_t fdi = index >= 0 && index < 32 ? (index / 8 + 1) * 10 + index % 8 + 1 : index;
    name = L"Tooth: " + std::to_wstring(fdi);
}

void ToothContour::RemoveAllPoints(History::HistorySet* set)
{
    // From the back, so that undoing (newest first) puts them in at rising indices.
    while (!points.empty()) {
        const int index = static_cast<int>(points.size()) - 1;
        if (set)
            set->Add(new (std::nothrow) History::Contours::HistoryCommandToothContourPoint(set, 1, this, index));
        points.pop_back();
    }
}

} // namespace Contours
} // namespace Mivo
