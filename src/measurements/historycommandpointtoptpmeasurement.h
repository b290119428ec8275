#pragma once

#include "geometry/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/measurementrecord.h"
#include "measurements/pointtoptpmeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a PointToPTPMeasurement finds its collection and copies its record.
struct PointToPTPMeasurementCommandTraits
{
    using Item = ::Mivo::Measurements::PointToPTPMeasurement;
    using Snapshot = ::Mivo::Measurements::MeasurementRecord<::Mivo::Measurements::PointToPTPMeasurement>;
    static constexpr int kDefaultIndex = -1;
    static constexpr bool kHasCollection = false;
    static constexpr bool kExchangeNeedsGeometry = false;
    static Snapshot Take(const Item& item) { return Snapshot::Take(item); }
    static void Exchange(Item& item, Snapshot& snapshot) { snapshot.ExchangeWith(item); }
    static void AfterExchange(::Mivo::Geometry::Geometry*, Item*) {}
    static void Insert(::Mivo::Geometry::Geometry&, Item*, int, Item*&) {}
    static void Remove(::Mivo::Geometry::Geometry&, Item*, int, Item*&) {}
    static void Destroy(Item*) {}
};

// Undo record of a PointToPTPMeasurement: kind 0 exchanges its data record (the measurement is not kept in
// a list of its own, so there is no taking out and putting back).
class HistoryCommandPointToPTPMeasurement : public HistoryCommandSceneItem<PointToPTPMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<PointToPTPMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandPointToPTPMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
