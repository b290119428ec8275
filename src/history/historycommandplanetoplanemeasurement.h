#pragma once

#include "history/historycommandsceneitem.h"
#include "history/historysceneitemcollections.h"
#include "measurements/measurementrecord.h"
#include "measurements/planetoplanemeasurement.h"

namespace Mivo {
namespace History {
namespace Measurements {

// How the undo command of a PlaneToPlaneMeasurement finds its collection and copies its record.
struct PlaneToPlaneMeasurementCommandTraits
{
    using Item = ::Mivo::Measurements::PlaneToPlaneMeasurement;
    using Snapshot = ::Mivo::Measurements::MeasurementRecord<::Mivo::Measurements::PlaneToPlaneMeasurement>;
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

// Undo record of a PlaneToPlaneMeasurement: kind 0 exchanges its data record; kind 1 holds it outside the
// scene (and destroys it with the command), kind 2 finds it inside.
class HistoryCommandPlaneToPlaneMeasurement
    : public HistoryCommandSceneItem<PlaneToPlaneMeasurementCommandTraits>
{
public:
    using HistoryCommandSceneItem<PlaneToPlaneMeasurementCommandTraits>::HistoryCommandSceneItem;
    ~HistoryCommandPlaneToPlaneMeasurement() override;
};

} // namespace Measurements
} // namespace History
} // namespace Mivo
