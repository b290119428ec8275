#pragma once

#include "history/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/measurementrecord.h"
#include "measurements/overjetmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a OverjetMeasurement finds its collection and copies its record.
struct OverjetMeasurementCommandTraits
{
    using Item = ::Mivo::Measurements::OverjetMeasurement;
    using Snapshot = ::Mivo::Measurements::MeasurementRecord<::Mivo::Measurements::OverjetMeasurement>;
    static constexpr int kDefaultIndex = -1;
    static constexpr bool kHasCollection = true;
    static constexpr bool kExchangeNeedsGeometry = false;
    static Snapshot Take(const Item& item) { return Snapshot::Take(item); }
    static void Exchange(Item& item, Snapshot& snapshot) { snapshot.ExchangeWith(item); }
    static void AfterExchange(::Mivo::Geometry::Geometry*, Item*) {}
    static void Insert(::Mivo::Geometry::Geometry& geometry, Item* item, int index, Item*&)
    {
        InsertIntoSceneList<::Mivo::Measurements::Measurement>(geometry.measurements, item, index);
    }
    static void Remove(::Mivo::Geometry::Geometry& geometry, Item* item, int, Item*&)
    {
        RemoveFromSceneList<::Mivo::Measurements::Measurement>(geometry.measurements, item);
    }
    static void Destroy(Item* item) { delete item; }
};

// Undo record of a OverjetMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandOverjetMeasurement : public HistoryCommandSceneItem<OverjetMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<OverjetMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandOverjetMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
