// The keys the 3D view hands to the scene: the parts take theirs first (the brackets' part
// walks and turns the brackets); Tab walks the tooth measurements or the contour teeth by
// the work mode.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/taborder.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>
#include <new>

namespace Mivo {
namespace Geometry {

void SceneMeasurementsMembers::FillToothMeasurementTabOrder()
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

void SceneMeasurementsMembers::SwapPictureOrder(int first, int second)
{
    // A position outside the order names no entry: nothing is exchanged.
    std::vector<int32_t>& order = keyState.pictureOrder;
    const int count = int(order.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(order[size_t(first)], order[size_t(second)]);
}

void ScenePicking::SwapInternalImages(int first, int second)
{
    const int count = int(Self().internalImages.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(Self().internalImages[size_t(first)], Self().internalImages[size_t(second)]);
}

bool ScenePicking::OfferKeyToParts(SceneKey key)
{
    for (const auto& part : Self().sceneParts)
        if (part->TakeKey(key))
            return true;
    return false;
}

void ScenePicking::TurnBracketUp()
{
    OfferKeyToParts(SceneKey::Up);
}

void ScenePicking::TurnBracketDown()
{
    OfferKeyToParts(SceneKey::Down);
}

void ScenePicking::OnKeyLeft()
{
    OfferKeyToParts(SceneKey::Left);
}

void ScenePicking::OnKeyRight()
{
    OfferKeyToParts(SceneKey::Right);
}

void ScenePicking::OnKeyTab()
{
    // Work mode 2's Tab (the next tooth measurement of the analysis) is the measurements'
    // part's, work mode 3's (the next contour tooth) the contours' part's.
    OfferKeyToParts(SceneKey::Tab);
}

} // namespace Geometry
} // namespace Mivo
