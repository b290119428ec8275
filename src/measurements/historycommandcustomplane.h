#pragma once

#include "geometry/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/customplane.h"
#include "measurements/customplanerecord.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a custom plane finds its collection and copies its record.
struct CustomPlaneCommandTraits
{
    using Item = ::Mivo::Measurements::CustomPlane;
    using Snapshot = ::Mivo::Measurements::CustomPlaneRecord;
    static constexpr int kDefaultIndex = -1;
    static constexpr bool kHasCollection = true;
    static constexpr bool kExchangeNeedsGeometry = false;
    static Snapshot Take(const Item& item) { return ::Mivo::Measurements::TakeCustomPlaneRecord(item); }
    static void Exchange(Item& item, Snapshot& snapshot)
    {
        ::Mivo::Measurements::ExchangeCustomPlaneRecord(snapshot, item);
    }
    static void AfterExchange(::Mivo::Geometry::Geometry*, Item*) {}
    static void Insert(::Mivo::Geometry::Geometry& geometry, Item* item, int index, Item*&)
    {
        InsertIntoSceneList<::Mivo::Measurements::CustomPlane>(Mivo::Measurements::ItemsOf(geometry).planes,
                                                               item, index);
    }
    static void Remove(::Mivo::Geometry::Geometry& geometry, Item* item, int, Item*&)
    {
        RemoveFromSceneList<::Mivo::Measurements::CustomPlane>(Mivo::Measurements::ItemsOf(geometry).planes,
                                                               item);
    }
    static void Destroy(Item* item) { delete item; }
};

// Undo record of a custom plane: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandCustomPlane : public HistoryCommandSceneItem<CustomPlaneCommandTraits>
{
public:
    using HistoryCommandSceneItem<CustomPlaneCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandCustomPlane() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
