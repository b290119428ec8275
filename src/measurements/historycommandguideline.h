#pragma once

#include "geometry/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/guideline.h"
#include "measurements/guidelinerecord.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a guide line finds its collection and copies its record.
struct GuideLineCommandTraits
{
    using Item = ::Mivo::Measurements::GuideLine;
    using Snapshot = ::Mivo::Measurements::GuideLineRecord;
    static constexpr int kDefaultIndex = -1;
    static constexpr bool kHasCollection = true;
    static constexpr bool kExchangeNeedsGeometry = false;
    static Snapshot Take(const Item& item) { return Snapshot::Take(item); }
    static void Exchange(Item& item, Snapshot& snapshot) { snapshot.ExchangeWith(item); }
    static void AfterExchange(::Mivo::Geometry::Geometry*, Item*) {}
    static void Insert(::Mivo::Geometry::Geometry& geometry, Item* item, int index, Item*&)
    {
        InsertIntoSceneList<::Mivo::Measurements::GuideLine>(Mivo::Measurements::ItemsOf(geometry).guideLines,
                                                             item, index);
    }
    static void Remove(::Mivo::Geometry::Geometry& geometry, Item* item, int, Item*&)
    {
        RemoveFromSceneList<::Mivo::Measurements::GuideLine>(Mivo::Measurements::ItemsOf(geometry).guideLines,
                                                             item);
    }
    static void Destroy(Item* item) { delete item; }
};

// Undo record of a guide line: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandGuideLine : public HistoryCommandSceneItem<GuideLineCommandTraits>
{
public:
    using HistoryCommandSceneItem<GuideLineCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandGuideLine() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
