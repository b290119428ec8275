#pragma once

#include "geometry/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/measurementitems.h"
#include "measurements/measurementrecord.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a measurement kept in the scene's measurement list finds its
// collection and copies its record; the same for every such kind.
template <class M> struct MeasurementCommandTraits
{
    using Item = M;
    using Snapshot = ::Mivo::Measurements::MeasurementRecord<M>;
    static constexpr int kDefaultIndex = -1;
    static constexpr bool kHasCollection = true;
    static constexpr bool kExchangeNeedsGeometry = false;
    static Snapshot Take(const Item& item) { return Snapshot::Take(item); }
    static void Exchange(Item& item, Snapshot& snapshot) { snapshot.ExchangeWith(item); }
    static void AfterExchange(::Mivo::Geometry::Geometry*, Item*) {}
    static void Insert(::Mivo::Geometry::Geometry& geometry, Item* item, int index, Item*&)
    {
        InsertIntoSceneList<::Mivo::Measurements::Measurement>(
            Mivo::Measurements::ItemsOf(geometry).measurements, item, index);
    }
    static void Remove(::Mivo::Geometry::Geometry& geometry, Item* item, int, Item*&)
    {
        RemoveFromSceneList<::Mivo::Measurements::Measurement>(
            Mivo::Measurements::ItemsOf(geometry).measurements, item);
    }
    static void Destroy(Item* item) { delete item; }
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
