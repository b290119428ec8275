// The keys the 3D view hands to the scene: Tab walks the brackets, the tooth measurements
// or the contour teeth by the work mode; the arrow keys turn the active bracket.
#include "geometry/geometry.h"

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/analyse.h"

#include <algorithm>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// The entry after value in order, cyclically; false when value is not in it.
bool NextInOrder(const std::vector<int32_t>& order, int32_t value, int32_t* next)
{
    const auto found = std::find(order.begin(), order.end(), value);
    if (found == order.end())
        return false;
    const size_t at = size_t(found - order.begin());
    *next = order[(at + 1) % order.size()];
    return true;
}

} // namespace

void Geometry::FillBracketTabOrder()
{
    std::vector<int32_t>& order = keyState.bracketTabOrder;
    order.clear();
    // Around the arch: 18 to 11, 21 to 28, 38 to 31, 41 to 48.
    auto take = [&](int tooth) {
        const Brackets::Bracket* bracket = GetToothBracket(tooth);
        if (bracket && bracket->IsComplete())
            order.push_back(tooth);
    };
    for (int tooth = 7; tooth >= 0; --tooth)
        take(tooth);
    for (int tooth = 8; tooth <= 15; ++tooth)
        take(tooth);
    for (int tooth = 23; tooth >= 16; --tooth)
        take(tooth);
    for (int tooth = 24; tooth <= 31; ++tooth)
        take(tooth);
}

void Geometry::FillToothMeasurementTabOrder()
{
    std::vector<int32_t>& order = keyState.toothMeasurementTabOrder;
    // Filled anew: filling twice must not walk every measurement twice.
    order.clear();
    auto up = [&](int first, int last) {
        for (int id = first; id <= last; ++id)
            order.push_back(id);
    };
    auto down = [&](int first, int last) {
        for (int id = first; id >= last; --id)
            order.push_back(id);
    };
    order.push_back(75);
    down(7, 0);
    up(8, 15);
    down(23, 16);
    up(24, 47);
    order.insert(order.end(), {49, 48, 129, 50, 51, 53, 52});
    down(83, 76);
    up(84, 91);
    down(99, 92);
    up(100, 107);
    up(54, 74);
}

void Geometry::SwapPictureOrder(int first, int second)
{
    // A position outside the order names no entry: nothing is exchanged.
    std::vector<int32_t>& order = keyState.pictureOrder;
    const int count = int(order.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(order[size_t(first)], order[size_t(second)]);
}

void Geometry::SwapInternalImages(int first, int second)
{
    const int count = int(internalImages.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(internalImages[size_t(first)], internalImages[size_t(second)]);
}

// Up and Down turn a refined bracket of the brackets mode about its axial axis; a turn
// the tooth does not allow is taken back by the bracket itself.
void Geometry::TurnBracketUp()
{
    if (mode != 1)
        return;
    Brackets::Bracket* bracket = GetToothBracket(parameters.activeBracketTooth);
    if (!bracket || !bracket->IsRefined())
        return;
    bracket->SetValueAroundAxial(bracket->GetValueAroundAxial() + 1.0f,
                                 GetToothObject(parameters.activeBracketTooth), false);
}

void Geometry::TurnBracketDown()
{
    if (mode != 1)
        return;
    Brackets::Bracket* bracket = GetToothBracket(parameters.activeBracketTooth);
    if (!bracket || !bracket->IsRefined())
        return;
    bracket->SetValueAroundAxial(bracket->GetValueAroundAxial() - 1.0f,
                                 GetToothObject(parameters.activeBracketTooth), false);
}

void Geometry::OnKeyLeft()
{
    RotateActiveBracketByKeyBack();
}

void Geometry::OnKeyRight()
{
    RotateActiveBracketByKey();
}

void Geometry::OnKeyTab()
{
    switch (mode) {
    case 1: {
        if (keyState.bracketTabOrder.empty())
            FillBracketTabOrder();
        int32_t next = 0;
        if (NextInOrder(keyState.bracketTabOrder, parameters.activeBracketTooth, &next))
            SetActiveBracket(next);
        return;
    }
    case 2:
        SelectNextAnalyseMeasurement();
        return;
    case 3:
        break;
    default:
        return;
    }

    const int stage = parameters.segmentationStage;
    if (stage != 0 && stage != 2 && stage != 3 && stage != 4)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (contourTeethOrder.empty())
        PrepareContourTeethOrder();
    const std::vector<int32_t>& order = contourTeethOrder;
    if (!order.empty()) {
        int32_t next = 0;
        // The current contour tooth is the one the contour panel last focused.
        if (stage == 0 || stage == 2) {
            if (!NextInOrder(order, focusedTooth, &next)) {
                next = order.front();
                SetToothContourMode(next, set);
            } else {
                SetToothContourMode(next, set);
                SetActiveTooth(next, set);
            }
            focusedTooth = next;
        } else if (NextInOrder(order, parameters.activeTooth, &next)) {
            // Editing the contours: the tooth left behind stays the contour tooth.
            const int32_t previous = parameters.activeTooth;
            SetActiveTooth(next, set);
            focusedTooth = previous;
        }
    }
    if (set) {
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
    }
    NotifyActionsChanged();
    NotifyViewsChanged();
}

} // namespace Geometry
} // namespace Mivo
